// The member roll in the report window, driven by clicks and typed text
// against a real database: the first click's defaults, the nine loads, the
// congregation matching, name order, totals, the mobile column, typing
// versus picking, and a failing load.

#include "relatorios_teste.h"

#include "controls/padraonumero.h"
#include "shell/conventions.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace tessavar;
using namespace tessavar::test;

// Registers OpcaoRel as a metatype so it can be used as a QTest data column in opcoes_data.
Q_DECLARE_METATYPE(tessavar::OpcaoRel)

class TestRolMembros : public QObject, public AmbienteRelatorios {
    Q_OBJECT

    // Members of several congregations, sexes and professing states, stored
    // out of name order.
    void semeia()
    {
        // SEDE holds seven listed members. BRUNO has a null professing value and contagem "0",
        // CARLA an empty professing value, ÉDSON lower-case fields, and ZECA is given NÃO as his
        // fifth argument and never appears. The other members sit in other congregations or, for
        // SEM LUGAR, in none.
        const QString sim = QStringLiteral("SIM");
        const QString nao = QStringLiteral("NÃO");
        membro(QStringLiteral("PEDRO"), QStringLiteral("SEDE"), QStringLiteral("M"), nao);
        membro(QStringLiteral("MARIA"), QStringLiteral("SEDE"), QStringLiteral("F"), sim);
        membro(QStringLiteral("JOÃO"), QStringLiteral("SEDE"), QStringLiteral("M"), sim);
        membro(QStringLiteral("CARLA"), QStringLiteral("SEDE"), QStringLiteral("F"), QString());
        membro(QStringLiteral("ANA"), QStringLiteral("SEDE"), QStringLiteral("F"), nao);
        membro(QStringLiteral("BRUNO"), QStringLiteral("SEDE"), QStringLiteral("M"), QVariant(), sim,
               QStringLiteral("0"));
        membro(QStringLiteral("ZECA"), QStringLiteral("SEDE"), QStringLiteral("M"), sim, nao);
        // ÉDSON still shows under SEDE, Homens and Sim, so the congregation, sex and professing
        // tests ignore case.
        membro(QStringLiteral("ÉDSON"), QStringLiteral("sede"), QStringLiteral("m"), QStringLiteral("sim"));
        membro(QStringLiteral("LUCAS"), QStringLiteral("SEDE 2"), QStringLiteral("M"), sim);
        membro(QStringLiteral("OTÁVIO"), QStringLiteral("JARDIM"), QStringLiteral("M"), sim);
        membro(QStringLiteral("DIRCE"), QStringLiteral("D'ÁVILA"), QStringLiteral("F"), sim);
        membro(QStringLiteral("SEM LUGAR"), QString(), QStringLiteral("F"), sim);
        // Only SEDE 2 and JARDIM go into TBCongregacoes, which is why SEDE is missing from the
        // combo list that escolhaNaListaFiltra checks.
        insere(QStringLiteral("TBCongregacoes"), {QStringLiteral("Congregacao")},
               {{QStringLiteral("SEDE 2")}, {QStringLiteral("JARDIM")}});
    }

    // Column 1 of LstMembros holds the names, and the qUANTOS box holds the formatted total.
    QStringList nomes(UsrRelAniversarioSede &w) const { return colunaDe(w.lista(ListaRel::LstMembros), 1); }
    QString total(UsrRelAniversarioSede &w) const { return w.caixa(CaixaRel::qUANTOS)->text(); }
    void clica(UsrRelAniversarioSede &w, OpcaoRel o) const { QTest::mouseClick(w.opcao(o), Qt::LeftButton); }

private slots:
    void init() { novoAmbiente(); }
    void cleanup() { fimAmbiente(); }

    void primeiroCliquePoeOsPadroes()
    {
        semeia();
        auto w = abre();
        QTest::mouseClick(w->botao(BotaoRel::relcr), Qt::LeftButton);
        QCOMPARE(w->combo(ComboRel::CBCongregacao)->currentText(), QStringLiteral("SEDE"));
        QVERIFY(w->opcao(OpcaoRel::OptTodos)->isChecked());
        QVERIFY(w->opcao(OpcaoRel::OptTodosProfessos)->isChecked());
        QCOMPARE(nomes(*w), (QStringList{QStringLiteral("ANA"), QStringLiteral("BRUNO"), QStringLiteral("CARLA"),
                                         QStringLiteral("ÉDSON"), QStringLiteral("JOÃO"), QStringLiteral("MARIA"),
                                         QStringLiteral("PEDRO")}));
        QCOMPARE(total(*w), QStringLiteral("06")); // BRUNO counts 0
        ListaRegistros *l = w->lista(ListaRel::LstMembros);
        QVERIFY(!l->isVisibleTo(w.get()));
        // The roll list stays hidden, but its geometry is still fixed, in twips() units.
        QCOMPARE(l->geometry(), QRect(twips(7200), twips(960), twips(12975), twips(8835)));
        // Each row: key, name, city, congregation, mobile, professing, head count.
        const int joao = nomes(*w).indexOf(QStringLiteral("JOÃO"));
        // Column 0 holds the member's database key, compared here with the value read straight
        // from the table.
        QCOMPARE(l->texto(joao, 0), pasta->query(QStringLiteral("SELECT codigo FROM TBMembros WHERE Membro = 'JOÃO'")));
        // VITÓRIA comes from the city that membro stores for JOÃO, and "1" is his contagem.
        QCOMPARE(l->texto(joao, 2), QStringLiteral("VITÓRIA"));
        QCOMPARE(l->texto(joao, 3), QStringLiteral("SEDE"));
        QCOMPARE(l->texto(joao, 5), QStringLiteral("SIM"));
        QCOMPARE(l->texto(joao, 6), QStringLiteral("1"));
        // A second click reloads the same roll.
        QTest::mouseClick(w->botao(BotaoRel::relcr), Qt::LeftButton);
        QCOMPARE(nomes(*w).size(), 7);
        QCOMPARE(total(*w), QStringLiteral("06"));
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(!cn().isOpen());
    }

    void opcoes_data()
    {
        QTest::addColumn<OpcaoRel>("sexo");
        QTest::addColumn<OpcaoRel>("professo");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QString>("soma");
        QTest::newRow("Todos, Todos") << OpcaoRel::OptTodos << OpcaoRel::OptTodosProfessos
                                      << QStringList{QStringLiteral("ANA"), QStringLiteral("BRUNO"),
                                                     QStringLiteral("CARLA"), QStringLiteral("ÉDSON"),
                                                     QStringLiteral("JOÃO"), QStringLiteral("MARIA"),
                                                     QStringLiteral("PEDRO")}
                                      << QStringLiteral("06");
        QTest::newRow("Todos, Sim") << OpcaoRel::OptTodos << OpcaoRel::OptSIM
                                    << QStringList{QStringLiteral("ÉDSON"), QStringLiteral("JOÃO"),
                                                   QStringLiteral("MARIA")}
                                    << QStringLiteral("03");
        QTest::newRow("Todos, Não") << OpcaoRel::OptTodos << OpcaoRel::OptNao
                                    << QStringList{QStringLiteral("ANA"), QStringLiteral("PEDRO")} << QStringLiteral("02");
        QTest::newRow("Homens, Todos") << OpcaoRel::OptHomens << OpcaoRel::OptTodosProfessos
                                       << QStringList{QStringLiteral("BRUNO"), QStringLiteral("ÉDSON"),
                                                      QStringLiteral("JOÃO"), QStringLiteral("PEDRO")}
                                       << QStringLiteral("03");
        QTest::newRow("Homens, Sim") << OpcaoRel::OptHomens << OpcaoRel::OptSIM
                                     << QStringList{QStringLiteral("ÉDSON"), QStringLiteral("JOÃO")}
                                     << QStringLiteral("02");
        QTest::newRow("Homens, Não") << OpcaoRel::OptHomens << OpcaoRel::OptNao << QStringList{QStringLiteral("PEDRO")}
                                     << QStringLiteral("01");
        QTest::newRow("Mulheres, Todos") << OpcaoRel::OptMulheres << OpcaoRel::OptTodosProfessos
                                         << QStringList{QStringLiteral("ANA"), QStringLiteral("CARLA"),
                                                        QStringLiteral("MARIA")}
                                         << QStringLiteral("03");
        QTest::newRow("Mulheres, Sim") << OpcaoRel::OptMulheres << OpcaoRel::OptSIM
                                       << QStringList{QStringLiteral("MARIA")} << QStringLiteral("01");
        QTest::newRow("Mulheres, Não") << OpcaoRel::OptMulheres << OpcaoRel::OptNao
                                       << QStringList{QStringLiteral("ANA")} << QStringLiteral("01");
    }

    void opcoes()
    {
        QFETCH(OpcaoRel, sexo);
        QFETCH(OpcaoRel, professo);
        QFETCH(QStringList, esperado);
        QFETCH(QString, soma);
        semeia();
        auto w = abre();
        // The first click fills in the other group's "Todos" and the congregation.
        clica(*w, sexo);
        QVERIFY(w->opcao(OpcaoRel::OptTodosProfessos)->isChecked());
        QCOMPARE(w->combo(ComboRel::CBCongregacao)->currentText(), QStringLiteral("SEDE"));
        clica(*w, professo);
        QVERIFY(w->opcao(sexo)->isChecked());
        QVERIFY(w->opcao(professo)->isChecked());
        QCOMPARE(nomes(*w), esperado);
        QCOMPARE(total(*w), soma);
        // The groups in the other order give the same roll.
        auto w2 = abre();
        clica(*w2, professo);
        QVERIFY(w2->opcao(OpcaoRel::OptTodos)->isChecked());
        clica(*w2, sexo);
        QCOMPARE(nomes(*w2), esperado);
    }

    // What is typed, what the combo shows after the OptTodos click, and the names expected.
    // Matching ignores case, accented letters included, and takes an apostrophe literally. "SED",
    // "SEDE%" and "SEDE " match nothing, and clearing the text brings back SEDE.
    void congregacao_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("noCombo");
        QTest::addColumn<QStringList>("esperado");
        const QStringList sede = {QStringLiteral("ANA"),  QStringLiteral("BRUNO"), QStringLiteral("CARLA"),
                                  QStringLiteral("ÉDSON"), QStringLiteral("JOÃO"),  QStringLiteral("MARIA"),
                                  QStringLiteral("PEDRO")};
        QTest::newRow("SEDE") << QStringLiteral("SEDE") << QStringLiteral("SEDE") << sede;
        QTest::newRow("sede") << QStringLiteral("sede") << QStringLiteral("sede") << sede;
        QTest::newRow("Sede") << QStringLiteral("Sede") << QStringLiteral("Sede") << sede;
        QTest::newRow("cleared") << QString() << QStringLiteral("SEDE") << sede;
        QTest::newRow("SEDE 2") << QStringLiteral("SEDE 2") << QStringLiteral("SEDE 2")
                                << QStringList{QStringLiteral("LUCAS")};
        QTest::newRow("sede 2") << QStringLiteral("sede 2") << QStringLiteral("sede 2")
                                << QStringList{QStringLiteral("LUCAS")};
        QTest::newRow("SED") << QStringLiteral("SED") << QStringLiteral("SED") << QStringList{};
        QTest::newRow("SEDE%") << QStringLiteral("SEDE%") << QStringLiteral("SEDE%") << QStringList{};
        QTest::newRow("SEDE ") << QStringLiteral("SEDE ") << QStringLiteral("SEDE ") << QStringList{};
        QTest::newRow("jardim") << QStringLiteral("jardim") << QStringLiteral("jardim")
                                << QStringList{QStringLiteral("OTÁVIO")};
        QTest::newRow("apostrophe") << QStringLiteral("D'ÁVILA") << QStringLiteral("D'ÁVILA")
                                    << QStringList{QStringLiteral("DIRCE")};
        QTest::newRow("d'ávila") << QStringLiteral("d'ávila") << QStringLiteral("d'ávila")
                                 << QStringList{QStringLiteral("DIRCE")};
    }

    // Loads the SEDE roll, clears the combo, types the text, then clicks OptTodos to run the load
    // with the typed congregation.
    void congregacao()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, noCombo);
        QFETCH(QStringList, esperado);
        semeia();
        auto w = abre();
        ComboEditavel *cb = w->combo(ComboRel::CBCongregacao);
        QTest::mouseClick(w->botao(BotaoRel::relcr), Qt::LeftButton);
        QCOMPARE(nomes(*w).size(), 7);
        // Select-all followed by Delete empties the line edit before typing.
        cb->lineEdit()->selectAll();
        QTest::keyClick(cb->lineEdit(), Qt::Key_Delete);
        // Sends each character as text with Key_unknown, so accented letters and apostrophes
        // arrive without needing a key code.
        for (const QChar c : digitado)
            QTest::sendKeyEvent(QTest::Click, cb->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(cb->lineEdit(), Qt::Key_Return);
        // Typing runs nothing: the roll is still the mother church's.
        QCOMPARE(nomes(*w).size(), 7);
        QCOMPARE(cb->currentText(), digitado);
        // The click runs the load. An empty combo is refilled with SEDE before the query, as the
        // "cleared" row shows.
        clica(*w, OpcaoRel::OptTodos);
        QCOMPARE(cb->currentText(), noCombo);
        QCOMPARE(nomes(*w), esperado);
        // The expected total is the number of names minus BRUNO, who counts 0. For SEDE that is 7
        // − 1 = 6, formatted as "06".
        QCOMPARE(total(*w), FormataNumero(QString::number(esperado.size() - esperado.count(QStringLiteral("BRUNO"))),
                                          padraoTotal()));
        QVERIFY(tela->messages.isEmpty());
    }

    void escolhaNaListaFiltra()
    {
        semeia();
        auto w = abre();
        ComboEditavel *cb = w->combo(ComboRel::CBCongregacao);
        QCOMPARE(itensDe(cb), (QStringList{QStringLiteral("SEDE 2"), QStringLiteral("JARDIM")}));
        escolheNaLista(cb, QStringLiteral("JARDIM"));
        QCOMPARE(nomes(*w), QStringList{QStringLiteral("OTÁVIO")});
        QCOMPARE(total(*w), QStringLiteral("01"));
        QVERIFY(w->opcao(OpcaoRel::OptTodos)->isChecked());
        QVERIFY(w->opcao(OpcaoRel::OptTodosProfessos)->isChecked());
        clica(*w, OpcaoRel::OptMulheres);
        QCOMPARE(nomes(*w), QStringList{});
        QCOMPARE(total(*w), QStringLiteral("00"));
    }

    void congregacaoVaziaSoOsSemCongregacao()
    {
        // The member sheet runs the "Todos" load with whatever the combo holds.
        semeia();
        auto w = abre();
        // Called directly while the combo is empty, the load lists only SEM LUGAR, the member with
        // no congregation. It does not set SEDE, and it leaves the sex group unchosen.
        LoadMembrosCongrega(*w);
        QCOMPARE(nomes(*w), QStringList{QStringLiteral("SEM LUGAR")});
        QCOMPARE(w->combo(ComboRel::CBCongregacao)->currentText(), QString());
        QVERIFY(!w->grupo(GrupoRel::Sexo)->escolhida());
    }

    // Rows counting "1" plus extra rows with other contagem values. Zero, empty, null, words and
    // "1,5" count 0, a number with spaces around it counts, and totals are at least two digits
    // with a dot every three, so 1234 becomes "1.234".
    void totais_data()
    {
        QTest::addColumn<int>("uns");
        QTest::addColumn<QStringList>("outros");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("none") << 0 << QStringList{} << QStringLiteral("00");
        QTest::newRow("seven") << 7 << QStringList{} << QStringLiteral("07");
        QTest::newRow("zeros count nothing") << 2 << QStringList{QStringLiteral("0"), QStringLiteral("0")}
                                             << QStringLiteral("02");
        QTest::newRow("empty, null and words count 0")
            << 3 << QStringList{QString(), QStringLiteral("<null>"), QStringLiteral("abc"), QStringLiteral("1,5")}
            << QStringLiteral("03");
        QTest::newRow("spaces around a number") << 0 << QStringList{QStringLiteral(" 1 ")} << QStringLiteral("01");
        QTest::newRow("ten") << 10 << QStringList{} << QStringLiteral("10");
        QTest::newRow("1234") << 1234 << QStringList{} << QStringLiteral("1.234");
    }

    void totais()
    {
        QFETCH(int, uns);
        QFETCH(QStringList, outros);
        QFETCH(QString, esperado);
        QList<QVariantList> linhas;
        for (int i = 0; i < uns; ++i)
            linhas << QVariantList{QStringLiteral("MEMBRO %1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("1")};
        for (const QString &o : outros)
            linhas << QVariantList{QStringLiteral("OUTRO ") + o,
                                   o == QStringLiteral("<null>") ? QVariant() : QVariant(o)};
        insere(QStringLiteral("TBMembros"), {QStringLiteral("Membro"), QStringLiteral("contagem")}, linhas);
        // Making every row active at SEDE lets the default relcr click list all of them.
        pasta->exec(QStringLiteral("UPDATE TBMembros SET Ativo = 'SIM', OndeCongrega = 'SEDE'"));
        auto w = abre();
        QTest::mouseClick(w->botao(BotaoRel::relcr), Qt::LeftButton);
        // Every row is listed, including those that count 0; only the total leaves them out.
        QCOMPARE(w->lista(ListaRel::LstMembros)->linhas(), uns + outros.size());
        QCOMPARE(total(*w), esperado);
        QVERIFY(tela->messages.isEmpty());
    }

    // Stored mobile value and how column 4 shows it. A leading zero is dropped, short numbers get
    // a "(00)" area, and extra leading digits widen the area: thirteen digits give "(5527)".
    // Values that hold a mask, placeholders or spaces are shown as stored, and empty or null shows
    // nothing.
    void celular_data()
    {
        QTest::addColumn<QVariant>("guardado");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("eleven digits") << QVariant(QStringLiteral("27999998888")) << QStringLiteral("(27)99999-8888");
        QTest::newRow("leading zero drops") << QVariant(QStringLiteral("027999998888"))
                                            << QStringLiteral("(27)99999-8888");
        QTest::newRow("nine digits") << QVariant(QStringLiteral("999998888")) << QStringLiteral("(00)99999-8888");
        QTest::newRow("ten digits") << QVariant(QStringLiteral("2733334444")) << QStringLiteral("(02)73333-4444");
        QTest::newRow("thirteen digits") << QVariant(QStringLiteral("5527999998888"))
                                         << QStringLiteral("(5527)99999-8888");
        QTest::newRow("four digits") << QVariant(QStringLiteral("8888")) << QStringLiteral("(00)-8888");
        QTest::newRow("masked") << QVariant(QStringLiteral("(27)99999-8888")) << QStringLiteral("(27)99999-8888");
        QTest::newRow("placeholder") << QVariant(QStringLiteral("(__)_____-____")) << QStringLiteral("(__)_____-____");
        QTest::newRow("spaces") << QVariant(QStringLiteral("27 99999 8888")) << QStringLiteral("27 99999 8888");
        QTest::newRow("empty") << QVariant(QString()) << QString();
        QTest::newRow("null") << QVariant() << QString();
    }

    void celular()
    {
        QFETCH(QVariant, guardado);
        QFETCH(QString, mostrado);
        membro(QStringLiteral("ANA"), QStringLiteral("SEDE"), QStringLiteral("F"), QStringLiteral("SIM"),
               QStringLiteral("SIM"), QStringLiteral("1"), guardado);
        auto w = abre();
        QTest::mouseClick(w->botao(BotaoRel::relcr), Qt::LeftButton);
        QCOMPARE(w->lista(ListaRel::LstMembros)->texto(0, 4), mostrado);
    }

    // The roll sorts names ignoring case and accents: abel before ANA, ÁUREA after ANA, and ÉRICA
    // after EDUARDO.
    void ordemDosNomes()
    {
        for (const char *n : {"ZULMIRA", "ÁUREA", "BEATRIZ", "abel", "ÉRICA", "ANA", "EDUARDO"})
            membro(QString::fromUtf8(n));
        auto w = abre();
        QTest::mouseClick(w->botao(BotaoRel::relcr), Qt::LeftButton);
        QCOMPARE(nomes(*w), (QStringList{QStringLiteral("abel"), QStringLiteral("ANA"), QStringLiteral("ÁUREA"),
                                         QStringLiteral("BEATRIZ"), QStringLiteral("EDUARDO"), QStringLiteral("ÉRICA"),
                                         QStringLiteral("ZULMIRA")}));
    }

    // After a good load ("06"), the table is rebuilt without Celular. The next click shows one
    // Critical message naming relcr_Click, empties the list, sets the total to "00" and closes the
    // connection.
    void falhaDeixaRolVazio()
    {
        semeia();
        auto w = abre();
        QTest::mouseClick(w->botao(BotaoRel::relcr), Qt::LeftButton);
        QCOMPARE(total(*w), QStringLiteral("06"));
        // A member table without the mobile column.
        pasta->exec(QStringLiteral("DROP TABLE TBMembros"));
        pasta->exec(QStringLiteral("CREATE TABLE TBMembros (codigo INTEGER PRIMARY KEY, Membro TEXT, Ativo TEXT, "
                                   "OndeCongrega TEXT, contagem TEXT)"));
        pasta->exec(QStringLiteral("INSERT INTO TBMembros (Membro, Ativo, OndeCongrega, contagem) "
                                   "VALUES ('ANA', 'SIM', 'SEDE', '1')"));
        QTest::mouseClick(w->botao(BotaoRel::relcr), Qt::LeftButton);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Critical);
        QVERIFY(tela->messages.constFirst().text.contains(QStringLiteral("Procedimento:\trelcr_Click")));
        QCOMPARE(w->lista(ListaRel::LstMembros)->linhas(), 0);
        QCOMPARE(total(*w), QStringLiteral("00"));
        QVERIFY(!cn().isOpen());
    }

    void imprimeORolDaHora()
    {
        // The print refreshes the roll from the choices standing at the click,
        // typed congregation included, and prints it under the church lines.
        semeia();
        // The church row supplies the header lines of the printed report.
        igreja(QStringLiteral("IPB"), QStringLiteral("SÍNODO"), QStringLiteral("PRESBITÉRIO"),
               QStringLiteral("IGREJA CENTRAL"));
        // LÚCIA joins LUCAS in SEDE 2, non-professing and with a mobile number, so the printed
        // rows show both the formatting and the professing column.
        membro(QStringLiteral("LÚCIA"), QStringLiteral("SEDE 2"), QStringLiteral("F"), QStringLiteral("NÃO"),
               QStringLiteral("SIM"), QStringLiteral("1"), QStringLiteral("27999998888"));
        auto w = abre();
        QTest::mouseClick(w->botao(BotaoRel::relcr), Qt::LeftButton);
        ComboEditavel *cb = w->combo(ComboRel::CBCongregacao);
        cb->lineEdit()->selectAll();
        // Typing alone does not reload the roll (see congregacao), so only the print click can
        // pick up "sede 2".
        QTest::keyClicks(cb->lineEdit(), QStringLiteral("sede 2"));
        QTest::mouseClick(w->botao(BotaoRel::ImprimirMembros), Qt::LeftButton);
        // Exactly one report, DRMembros, is printed, and no message is shown.
        QCOMPARE(tela->reports, QStringList{QStringLiteral("DRMembros")});
        QVERIFY(tela->messages.isEmpty());
        // Each row of TBRelMembros is read in insertion order, with its fields joined by "|".
        const QStringList linhas = pasta->rows(QStringLiteral("SELECT Membro, CIDADE, OndeCongrega, Celular, Professo "
                                                              "FROM TBRelMembros ORDER BY rowid"));
        // A blank line, the four church lines, another blank, the congregation exactly as typed,
        // and the total: LUCAS and LÚCIA count 1 each, giving "02".
        QCOMPARE(linhas.mid(0, 8),
                 (QStringList{QStringLiteral("||||"), QStringLiteral("IPB||||"), QStringLiteral("SÍNODO||||"),
                              QStringLiteral("PRESBITÉRIO||||"), QStringLiteral("IGREJA CENTRAL||||"),
                              QStringLiteral("||||"), QStringLiteral("CONGREGAÇÃO: sede 2||||"),
                              QStringLiteral("Total de Membros: 02||||")}));
        // Member rows carry the stored congregation, not the typed text, together with the
        // formatted mobile number and the professing value.
        QCOMPARE(linhas.mid(12),
                 (QStringList{QStringLiteral("LUCAS|VITÓRIA|SEDE 2||SIM"),
                              QStringLiteral("LÚCIA|VITÓRIA|SEDE 2|(27)99999-8888|NÃO")}));
        // The on-screen roll is refreshed as well, sorted by name.
        QCOMPARE(nomes(*w), (QStringList{QStringLiteral("LUCAS"), QStringLiteral("LÚCIA")}));
        QVERIFY(!cn().isOpen());
    }

    // FormataNumero with each pattern. The phone pattern turns ten digits into "(27)3333-4444" and
    // puts an eleventh digit into the area. The total pattern gives at least two digits with dot
    // separators, keeps the minus sign ("-05"), and returns non-numbers unchanged.
    void padraoNumero_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QString>("esperado");
        const QString fone = padraoTelefone();
        const QString total = padraoTotal();
        QTest::newRow("phone, ten digits") << QStringLiteral("2733334444") << fone << QStringLiteral("(27)3333-4444");
        QTest::newRow("phone, eight digits") << QStringLiteral("33334444") << fone << QStringLiteral("(00)3333-4444");
        QTest::newRow("phone, eleven digits") << QStringLiteral("27999998888") << fone << QStringLiteral("(279)9999-8888");
        QTest::newRow("phone, masked") << QStringLiteral("(27)3333-4444") << fone << QStringLiteral("(27)3333-4444");
        QTest::newRow("zero") << QStringLiteral("0") << padraoCelular() << QStringLiteral("(00)-");
        QTest::newRow("total 0") << QStringLiteral("0") << total << QStringLiteral("00");
        QTest::newRow("total 7") << QStringLiteral("7") << total << QStringLiteral("07");
        QTest::newRow("total 999") << QStringLiteral("999") << total << QStringLiteral("999");
        QTest::newRow("total 1234") << QStringLiteral("1234") << total << QStringLiteral("1.234");
        QTest::newRow("total 1234567") << QStringLiteral("1234567") << total << QStringLiteral("1.234.567");
        QTest::newRow("total -5") << QStringLiteral("-5") << total << QStringLiteral("-05");
        QTest::newRow("total, no number") << QStringLiteral("abc") << total << QStringLiteral("abc");
    }

    // Calls FormataNumero directly, with no window or database involved.
    void padraoNumero()
    {
        QFETCH(QString, valor);
        QFETCH(QString, padrao);
        QFETCH(QString, esperado);
        QCOMPARE(FormataNumero(valor, padrao), esperado);
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(TestRolMembros)
#include "test_rolmembros.moc"

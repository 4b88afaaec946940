// The birthday and wedding-anniversary lists in the report window, driven by
// clicks, picks and typed text against a real database: the orders (day
// code; wedding day), the filters, the staging rows of each print row by
// row, the guard, the shared list, and members with missing or odd values.

#include "calendario_teste.h"

#include "reports/calendar/aniversarios.h"
#include "reports/valoreslongos.h"

using namespace tessavar;
using namespace tessavar::test;

namespace {

const QString kGuarda = QStringLiteral("Não há relatório na lista. Clique no ícone Aniversários.");

} // namespace

class TestAniversarios : public QObject, public AmbienteCalendario {
    Q_OBJECT

    std::unique_ptr<UsrRelAniversarioSede> janela() const
    {
        return abre({instalaAniversarios, instalaCasamentos, instalaFichaMembro});
    }

    static QStringList nomes(const UsrRelAniversarioSede &w) { return colunaDe(w.lista(ListaRel::LstAniversario), 1); }

    // A member born on `dia` of `mes`, with its day code.
    void nascido(const QString &nome, const QVariant &dia, const QVariant &mes, const QVariant &nd,
                 const Colunas &outras = {}) const
    {
        pessoa(nome, Colunas{{col("Dia1"), dia}, {col("Mes1"), mes}, {col("nd"), nd}} + outras);
    }

    // A married member: spouse and wedding day and month.
    void casado(const QString &nome, const QVariant &conjuge, const QVariant &dia2, const QVariant &mes2,
                const Colunas &outras = {}) const
    {
        pessoa(nome, Colunas{{col("Ecivil"), col("CASADO")}, {col("Conjuge"), conjuge}, {col("Dia2"), dia2},
                             {col("Mes2"), mes2}} +
                         outras);
    }

    // The birthdays of several months and codes, stored out of order.
    void semeiaNascimentos() const
    {
        nascido(col("MAR DIA 10"), 10, col("MARÇO"), col("J"), {{col("Celular"), col("27999998888")}});
        nascido(col("JAN DIA 31"), 31, col("JANEIRO"), col("ZF"));
        nascido(col("FEV DIA 1"), 1, col("FEVEREIRO"), col("A"));
        nascido(col("SEM CÓDIGO"), 7, col("MAIO"), col(""));
        nascido(col("DEZ DIA 2"), 2, col("DEZEMBRO"), col("B"), {{col("OndeCongrega"), col("JARDIM")}});
        nascido(col("JAN DIA 1"), 1, col("JANEIRO"), col("A"), {{col("OndeCongrega"), col("JARDIM AMÉRICA")}});
        nascido(col("ABR DIA 26"), 26, col("ABRIL"), col("ZA"));
        nascido(col("SEM DATA"), QVariant(), QVariant(), QVariant());
        nascido(col("JUN DIA 25"), 25, col("JUNHO"), col("Z"));
        nascido(col("MAR DIA 2"), 2, col("MARÇO"), col("B"),
                {{col("OndeCongrega"), col("JARDIM")}, {col("Celular"), col("(27)98888-7777")}});
        nascido(col("INATIVO"), 1, col("MARÇO"), col("A"), {{col("Ativo"), col("NÃO")}});
        nascido(col("MINÚSCULO"), 3, col("março"), col("C"), {{col("Ativo"), col("sim")}});
        congregacoes({col("JARDIM"), col("JARDIM AMÉRICA"), col("CENTRO")});
    }

    // Married members whose birth codes run the other way from their wedding days.
    void semeiaCasamentos() const
    {
        const Colunas janeiro{{col("Mes1"), col("JANEIRO")}};
        casado(col("ANA"), col("PEDRO"), col("20"), col("MAIO"), janeiro + Colunas{{col("nd"), col("A")}, {col("Dia1"), 1}});
        casado(col("BIA"), col("JOÃO"), col("5"), col("MARÇO"),
               janeiro + Colunas{{col("nd"), col("B")}, {col("Dia1"), 2}, {col("OndeCongrega"), col("JARDIM")}});
        casado(col("CAIO"), col("RITA"), QVariant(), QVariant(), janeiro + Colunas{{col("nd"), col("C")}, {col("Dia1"), 3}});
        casado(col("DUDA"), QVariant(), col("05"), col("JANEIRO"),
               janeiro + Colunas{{col("nd"), col("D")}, {col("Dia1"), 4}, {col("OndeCongrega"), col("JARDIM AMÉRICA")}});
        casado(col("EVA"), col("LUÍS"), col("abc"), col("ABRIL"), janeiro + Colunas{{col("nd"), col("E")}, {col("Dia1"), 5}});
        casado(col("FÁBIO"), col("LIA"), col("31"), col("DEZEMBRO"),
               janeiro + Colunas{{col("nd"), col("F")}, {col("Dia1"), 6}});
        // Not listed: another civil status, or off the active roll.
        pessoa(col("CASADA"), {{col("Ecivil"), col("CASADA")}, {col("Dia2"), col("1")}, {col("Mes2"), col("MARÇO")}});
        pessoa(col("SOLTEIRO"), {{col("Ecivil"), col("SOLTEIRO")}, {col("Dia2"), col("1")}, {col("Mes2"), col("MARÇO")}});
        casado(col("INATIVO"), col("X"), col("1"), col("MARÇO"), {{col("Ativo"), col("NÃO")}});
        congregacoes({col("JARDIM"), col("JARDIM AMÉRICA")});
    }

    // Birthday filter steps: "mes:X" and "local:X" pick from the month and
    // congregation lists, "digita:X" types the month, "digitaLocal:X" the
    // congregation; "imprime" prints the birthdays, "icone" clicks their icon,
    // "casamentos" the wedding icon, and "ficha:X" picks the member X for the
    // member sheet, which writes the birth month into the month box.
    static void aplica(UsrRelAniversarioSede &w, const QStringList &passos)
    {
        for (const QString &p : passos) {
            const QString valor = p.section(QLatin1Char(':'), 1);
            if (p.startsWith(QLatin1String("mes:")))
                escolheNaLista(w.combo(ComboRel::CBMes), valor);
            else if (p.startsWith(QLatin1String("local:")))
                escolheNaLista(w.combo(ComboRel::CBCongregacao2), valor);
            else if (p.startsWith(QLatin1String("digitaLocal:")))
                digitaCombo(w.combo(ComboRel::CBCongregacao2), valor);
            else if (p.startsWith(QLatin1String("ficha:")))
                escolheNaLista(w.combo(ComboRel::CBMembro3), valor);
            else if (p == QLatin1String("imprime"))
                QTest::mouseClick(w.botao(BotaoRel::ImprimirAniversarios), Qt::LeftButton);
            else if (p == QLatin1String("icone"))
                QTest::mouseClick(w.botao(BotaoRel::cmdniversede), Qt::LeftButton);
            else if (p == QLatin1String("casamentos"))
                QTest::mouseClick(w.botao(BotaoRel::Casamentos), Qt::LeftButton);
            else
                digitaCombo(w.combo(ComboRel::CBMes), valor);
        }
    }

    // The names of a birthday print's member rows, from row 12 on.
    QStringList nomesImpressos() const
    {
        QStringList out;
        for (const QString &linha : preparo(col("TBRelNiver")).mid(11))
            out << linha.section(QLatin1Char('|'), 0, 0);
        return out;
    }

    void imprimeCasamentos(UsrRelAniversarioSede &w) const
    {
        QTest::mouseClick(w.botao(BotaoRel::ImprimeCasamentos), Qt::LeftButton);
    }

private slots:
    void init() { novoCalendario(); }
    void cleanup() { fimAmbiente(); }

    // ------------------------------------------------------------- birthdays

    void iconeOrdenaPeloCodigoDoDia()
    {
        semeiaNascimentos();
        auto w = janela();
        w->combo(ComboRel::CBMes)->setEditText(col("MAIO"));
        QTest::mouseClick(w->botao(BotaoRel::cmdniversede), Qt::LeftButton);
        QCOMPARE(w->combo(ComboRel::CBMes)->currentText(), QString());
        QCOMPARE(w->combo(ComboRel::CBCongregacao2)->currentText(), QString());
        // No code first (no month number before May); then day 1, January before
        // February; day 2, March before December; ...; day 31.
        QCOMPARE(nomes(*w), (QStringList{col("SEM DATA"), col("SEM CÓDIGO"), col("JAN DIA 1"), col("FEV DIA 1"),
                                         col("MAR DIA 2"), col("DEZ DIA 2"), col("MINÚSCULO"), col("MAR DIA 10"),
                                         col("JUN DIA 25"), col("ABR DIA 26"), col("JAN DIA 31")}));
        ListaRegistros *l = w->lista(ListaRel::LstAniversario);
        QVERIFY(!l->isVisibleTo(w.get()));
        const int i = nomes(*w).indexOf(col("MAR DIA 2"));
        QCOMPARE(l->texto(i, 0), pasta->query(col("SELECT codigo FROM TBMembros WHERE Membro = 'MAR DIA 2'")));
        QCOMPARE(l->texto(i, 2), col("(27)98888-7777"));
        QCOMPARE(l->texto(i, 3), QString());
        QCOMPARE(l->texto(i, 4), col("JARDIM"));
        QCOMPARE(l->texto(i, 5), col("2"));
        QCOMPARE(l->texto(i, 6), col("MARÇO"));
        QCOMPARE(l->texto(i, 7), col("B"));
        // A member with no birth date: empty day, month and key.
        QCOMPARE(l->texto(0, 5), QString());
        QCOMPARE(l->texto(0, 6), QString());
        QCOMPARE(l->texto(0, 7), QString());
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(!cn().isOpen());
    }

    void filtros_data()
    {
        QTest::addColumn<QStringList>("passos"); // "mes:X" picks, "local:X" picks, "digita:X" types the month
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("month") << QStringList{col("mes:MARÇO")}
                               << QStringList{col("MAR DIA 2"), col("MINÚSCULO"), col("MAR DIA 10")};
        QTest::newRow("month, then congregation")
            << QStringList{col("mes:MARÇO"), col("local:JARDIM")} << QStringList{col("MAR DIA 2")};
        QTest::newRow("congregation, then month: the month alone")
            << QStringList{col("local:JARDIM"), col("mes:MARÇO")}
            << QStringList{col("MAR DIA 2"), col("MINÚSCULO"), col("MAR DIA 10")};
        // With no month, a congregation lists its members of every month; a
        // member with no birth month never begins with the empty text.
        QTest::newRow("congregation alone, a prefix of two")
            << QStringList{col("local:JARDIM")} << QStringList{col("JAN DIA 1"), col("MAR DIA 2"), col("DEZ DIA 2")};
        QTest::newRow("congregation with no member") << QStringList{col("local:CENTRO")} << QStringList{};
        QTest::newRow("typed month that begins none")
            << QStringList{col("digita:MARCO"), col("local:JARDIM")} << QStringList{};
        QTest::newRow("typed month prefix") << QStringList{col("digita:DE"), col("local:CENTRO"), col("local:JARDIM")}
                                            << QStringList{col("DEZ DIA 2")};
    }

    void filtros()
    {
        QFETCH(QStringList, passos);
        QFETCH(QStringList, esperado);
        semeiaNascimentos();
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::cmdniversede), Qt::LeftButton);
        aplica(*w, passos);
        QCOMPARE(nomes(*w), esperado);
        // The narrowed loads leave the sort key empty.
        QCOMPARE(colunaDe(w->lista(ListaRel::LstAniversario), 7), QStringList(esperado.size(), QString()));
        QVERIFY(tela->messages.isEmpty());
    }

    void impressaoSegueOsFiltros_data()
    {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("impressos"); // empty: the guard's message instead
        const QString marco = col("ANIVERSARIANTES DO MÊS DE MARÇO|~|~|~|~");
        QTest::newRow("month picked") << QStringList{col("mes:MARÇO")} << marco
                                      << QStringList{col("MAR DIA 2"), col("MINÚSCULO"), col("MAR DIA 10")};
        // The list holds March, the box shows the typed month: its members.
        QTest::newRow("month typed after a pick")
            << QStringList{col("mes:MARÇO"), col("digita:DEZEMBRO")}
            << col("ANIVERSARIANTES DO MÊS DE DEZEMBRO|~|~|~|~") << QStringList{col("DEZ DIA 2")};
        // A month picked after a congregation: both boxes show, both apply.
        QTest::newRow("congregation, then month") << QStringList{col("local:JARDIM"), col("mes:MARÇO")} << marco
                                                  << QStringList{col("MAR DIA 2")};
        QTest::newRow("congregation typed") << QStringList{col("mes:MARÇO"), col("digitaLocal:JARDIM")} << marco
                                            << QStringList{col("MAR DIA 2")};
        // Apostrophes and accents typed are only text: nobody matches, the guard says so.
        QTest::newRow("typed month with an apostrophe")
            << QStringList{col("mes:MARÇO"), col("digita:MAR'ÇO")} << QString() << QStringList{};
        QTest::newRow("typed congregation nobody has")
            << QStringList{col("mes:MARÇO"), col("digitaLocal:SÃO JOÃO D'ÁGUA")} << QString() << QStringList{};
    }

    void impressaoSegueOsFiltros()
    {
        // The print loads the list by what the boxes show, picked or typed,
        // so that its rows are the birthdays of the month its title names.
        QFETCH(QStringList, passos);
        QFETCH(QString, titulo);
        QFETCH(QStringList, impressos);
        semeiaNascimentos();
        tessavar::test::insere(*pasta, col("TBRelNiver"), {{col("Membro"), col("IMPRESSÃO ANTERIOR")}});
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::cmdniversede), Qt::LeftButton);
        aplica(*w, passos);
        QTest::mouseClick(w->botao(BotaoRel::ImprimirAniversarios), Qt::LeftButton);
        if (impressos.isEmpty()) {
            QCOMPARE(tela->messages.size(), 1);
            QCOMPARE(tela->messages.constFirst().text, kGuarda);
            QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Information);
            QVERIFY(tela->reports.isEmpty());
            QCOMPARE(preparo(col("TBRelNiver")), QStringList{col("IMPRESSÃO ANTERIOR|~|~|~|~")});
        } else {
            QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
            QCOMPARE(preparo(col("TBRelNiver")).at(6), titulo);
            QCOMPARE(nomesImpressos(), impressos);
            QCOMPARE(nomes(*w), impressos);
        }
        QVERIFY(!cn().isOpen());
    }

    void digitarNaoRecarrega()
    {
        semeiaNascimentos();
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::cmdniversede), Qt::LeftButton);
        digitaCombo(w->combo(ComboRel::CBMes), col("MARÇO"));
        QTest::keyClick(w->combo(ComboRel::CBMes)->lineEdit(), Qt::Key_Return);
        digitaCombo(w->combo(ComboRel::CBCongregacao2), col("JARDIM"));
        QTest::keyClick(w->combo(ComboRel::CBCongregacao2)->lineEdit(), Qt::Key_Return);
        QCOMPARE(nomes(*w).size(), 11);
    }

    void impressoesSeguidas_data()
    {
        QTest::addColumn<QStringList>("passos"); // after the icon; a last print follows them
        QTest::addColumn<int>("avisos");         // guard messages before the last print
        QTest::addColumn<QString>("mes");        // the last print's month
        QTest::addColumn<QStringList>("impressos"); // empty: the last print stops at the guard
        const QStringList marco{col("MAR DIA 2"), col("MINÚSCULO"), col("MAR DIA 10")};
        const QStringList todos{col("SEM DATA"),  col("SEM CÓDIGO"), col("JAN DIA 1"),  col("FEV DIA 1"),
                                col("MAR DIA 2"), col("DEZ DIA 2"),  col("MINÚSCULO"), col("MAR DIA 10"),
                                col("JUN DIA 25"), col("ABR DIA 26"), col("JAN DIA 31")};
        // Boxes emptied or written by the program: the last load under its month.
        QTest::newRow("printed twice after a pick") << QStringList{col("mes:MARÇO"), col("imprime")} << 0
                                                    << col("MARÇO") << marco;
        QTest::newRow("printed twice after the icon") << QStringList{col("imprime")} << 0 << QString() << todos;
        QTest::newRow("a congregation's, printed twice")
            << QStringList{col("mes:MARÇO"), col("local:JARDIM"), col("imprime")} << 0 << col("MARÇO")
            << QStringList{col("MAR DIA 2")};
        QTest::newRow("the wedding icon in between")
            << QStringList{col("mes:MARÇO"), col("imprime"), col("casamentos")} << 0 << col("MARÇO") << marco;
        QTest::newRow("the member sheet's month")
            << QStringList{col("mes:MARÇO"), col("ficha:ABR DIA 26")} << 0 << col("MARÇO") << marco;
        QTest::newRow("the member sheet's month after a print")
            << QStringList{col("mes:MARÇO"), col("imprime"), col("ficha:ABR DIA 26")} << 0 << col("MARÇO") << marco;
        QTest::newRow("the icon again") << QStringList{col("digita:DEZEMBRO"), col("icone")} << 0 << QString()
                                        << todos;
        // A box the user changed: what the boxes show, the program's month too.
        QTest::newRow("a congregation typed beside the sheet's month")
            << QStringList{col("ficha:ABR DIA 26"), col("digitaLocal:SE")} << 0 << col("ABRIL")
            << QStringList{col("ABR DIA 26")};
        QTest::newRow("a month typed over the sheet's")
            << QStringList{col("ficha:ABR DIA 26"), col("digita:DEZEMBRO")} << 0 << col("DEZEMBRO")
            << QStringList{col("DEZ DIA 2")};
        QTest::newRow("typed back to the last load's month")
            << QStringList{col("mes:MARÇO"), col("imprime"), col("digita:MARÇO")} << 0 << col("MARÇO") << marco;
        // The month typed apart from letter case and blanks: its entry's
        // birthdays under the entry's own text.
        QTest::newRow("typed in lower case") << QStringList{col("digita:março")} << 0 << col("MARÇO") << marco;
        QTest::newRow("a typed beginning") << QStringList{col("digita:MAR")} << 0 << col("MAR") << marco;
        QTest::newRow("trailing blank") << QStringList{col("digita:MARÇO ")} << 0 << col("MARÇO") << marco;
        QTest::newRow("blanks around, printed twice")
            << QStringList{col("digita: março "), col("imprime")} << 0 << col("MARÇO") << marco;
        // After a typed month that matched nobody, a right one prints.
        QTest::newRow("apostrophe, then the month")
            << QStringList{col("digita:MAR'ÇO"), col("imprime"), col("digita:DEZEMBRO")} << 1 << col("DEZEMBRO")
            << QStringList{col("DEZ DIA 2")};
        QTest::newRow("500 characters, then a congregation")
            << QStringList{col("digita:") + QString(500, QChar(0x00C7)), col("imprime"), col("digita:"),
                           col("digitaLocal:JARDIM A")}
            << 1 << QString() << QStringList{col("JAN DIA 1")};
        QTest::newRow("a congregation nobody has, then the month alone")
            << QStringList{col("mes:MARÇO"), col("digitaLocal:SÃO JOÃO D'ÁGUA"), col("imprime"), col("digitaLocal:")}
            << 1 << col("MARÇO") << marco;
    }

    void impressoesSeguidas()
    {
        QFETCH(QStringList, passos);
        QFETCH(int, avisos);
        QFETCH(QString, mes);
        QFETCH(QStringList, impressos);
        semeiaNascimentos();
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::cmdniversede), Qt::LeftButton);
        aplica(*w, passos);
        QCOMPARE(tela->messages.size(), avisos);
        for (const MessageShown &m : tela->messages)
            QCOMPARE(m.text, kGuarda);
        const int previas = tela->reports.size();
        QTest::mouseClick(w->botao(BotaoRel::ImprimirAniversarios), Qt::LeftButton);
        if (impressos.isEmpty()) {
            QCOMPARE(tela->messages.size(), avisos + 1);
            QCOMPARE(tela->lastText(), kGuarda);
            QCOMPARE(tela->reports.size(), previas);
        } else {
            QVERIFY2(tela->messages.size() == avisos, qPrintable(tela->lastText()));
            QCOMPARE(tela->reports.size(), previas + 1);
            QCOMPARE(preparo(col("TBRelNiver")).at(6), col("ANIVERSARIANTES DO MÊS DE ") + mes + col("|~|~|~|~"));
            QCOMPARE(nomesImpressos(), impressos);
            QCOMPARE(nomes(*w), impressos);
        }
        QVERIFY(!cn().isOpen());
    }

    void imprimirAntesDeCarregarSoAvisa()
    {
        semeiaNascimentos();
        tessavar::test::insere(*pasta, col("TBRelNiver"), {{col("Membro"), col("IMPRESSÃO ANTERIOR")}});
        auto w = janela();
        escolheNaLista(w->combo(ComboRel::Combo2), col("MARÇO"));
        for (BotaoRel b : {BotaoRel::ImprimirAniversarios, BotaoRel::ImprimeCasamentos})
            QTest::mouseClick(w->botao(b), Qt::LeftButton);
        QCOMPARE(tela->messages.size(), 2);
        for (const MessageShown &m : tela->messages) {
            QCOMPARE(m.title, col("GARVENHOLT RIVEZEVU"));
            QCOMPARE(m.text, kGuarda);
            QCOMPARE(m.icon, MsgIcon::Information);
        }
        QVERIFY(tela->reports.isEmpty());
        QCOMPARE(preparo(col("TBRelNiver")), QStringList{col("IMPRESSÃO ANTERIOR|~|~|~|~")});
        QCOMPARE(w->combo(ComboRel::Combo2)->currentText(), col("MARÇO"));
        QVERIFY(!cn().isOpen());
    }

    void impressaoDoMes()
    {
        semeiaNascimentos();
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::cmdniversede), Qt::LeftButton);
        escolheNaLista(w->combo(ComboRel::CBMes), col("MARÇO"));
        QTest::mouseClick(w->botao(BotaoRel::ImprimirAniversarios), Qt::LeftButton);
        QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
        QCOMPARE(tela->reports, QStringList{col("DRNiver")});
        const QStringList esperado =
            cabecalhoPreparo(5) +
            QStringList{col("|~|~|~|~"),
                        col("ANIVERSARIANTES DO MÊS DE MARÇO|~|~|~|~"),
                        col("|~|~|~|~"),
                        col("|~|~|~|~"),
                        col("NOME|CELULAR|CONGREGA|DIA|MÊS"),
                        QStringList{regua(36), regua(40), regua(46), regua(49), regua(50)}.join(QLatin1Char('|')),
                        col("MAR DIA 2|(27)98888-7777|JARDIM|2|MARÇO"),
                        col("MINÚSCULO||SEDE|3|março"),
                        col("MAR DIA 10|(27)99999-8888|SEDE|10|MARÇO")};
        QCOMPARE(preparo(col("TBRelNiver")), esperado);
        // After the preview: both boxes empty, the list as it was.
        QCOMPARE(w->combo(ComboRel::CBMes)->currentText(), QString());
        QCOMPARE(w->combo(ComboRel::CBCongregacao2)->currentText(), QString());
        QCOMPARE(nomes(*w).size(), 3);
        QVERIFY(!cn().isOpen());
        const QString texto = textoDaPrevia(tela->previews.constFirst());
        QVERIFY2(texto.contains(col("ANIVERSARIANTES DO MÊS")), qPrintable(texto));
        QVERIFY(texto.contains(col("MAR DIA 10")));
        QVERIFY(texto.contains(col("Pág.")));

        // A second print: the boxes were emptied by the program, so the same
        // rows again under the same month.
        QTest::mouseClick(w->botao(BotaoRel::ImprimirAniversarios), Qt::LeftButton);
        QCOMPARE(preparo(col("TBRelNiver")), esperado);
        QCOMPARE(tela->reports.size(), 2);
    }

    void impressaoDoIconeTudo()
    {
        semeiaNascimentos();
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::cmdniversede), Qt::LeftButton);
        QTest::mouseClick(w->botao(BotaoRel::ImprimirAniversarios), Qt::LeftButton);
        const QStringList linhas = preparo(col("TBRelNiver"));
        QCOMPARE(linhas.size(), 11 + 11);
        QCOMPARE(linhas.at(6), col("ANIVERSARIANTES DO MÊS DE |~|~|~|~"));
        QCOMPARE(linhas.at(11), col("SEM DATA||SEDE||"));
        QCOMPARE(linhas.at(12), col("SEM CÓDIGO||SEDE|7|MAIO"));
        QCOMPARE(linhas.last(), col("JAN DIA 31||SEDE|31|JANEIRO"));
    }

    void celular_data()
    {
        QTest::addColumn<QVariant>("guardado");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("eleven digits") << QVariant(col("27999998888")) << col("(27)99999-8888");
        QTest::newRow("masked") << QVariant(col("(27)99999-8888")) << col("(27)99999-8888");
        QTest::newRow("placeholder") << QVariant(col("(__)_____-____")) << col("(__)_____-____");
        QTest::newRow("empty") << QVariant(col("")) << QString();
        QTest::newRow("null") << QVariant() << QString();
    }

    void celular()
    {
        QFETCH(QVariant, guardado);
        QFETCH(QString, mostrado);
        nascido(col("ANA"), 1, col("JANEIRO"), col("A"), {{col("Celular"), guardado}});
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::cmdniversede), Qt::LeftButton);
        QCOMPARE(w->lista(ListaRel::LstAniversario)->texto(0, 2), mostrado);
    }

    // ------------------------------------------------------------- weddings

    void casamentosPeloDiaDoCasamento()
    {
        semeiaCasamentos();
        auto w = janela();
        w->combo(ComboRel::Combo1)->setEditText(col("JARDIM"));
        w->combo(ComboRel::Combo2)->setEditText(col("MARÇO"));
        QTest::mouseClick(w->botao(BotaoRel::Casamentos), Qt::LeftButton);
        QCOMPARE(w->combo(ComboRel::Combo1)->currentText(), QString());
        QCOMPARE(w->combo(ComboRel::Combo2)->currentText(), QString());
        // No wedding day first (CAIO none, EVA "abc"), then by the wedding day,
        // January before March on the 5th; the birth codes (A to F) play no part.
        QCOMPARE(nomes(*w), (QStringList{col("CAIO"), col("EVA"), col("DUDA"), col("BIA"), col("ANA"), col("FÁBIO")}));
        ListaRegistros *l = w->lista(ListaRel::LstAniversario);
        const int bia = nomes(*w).indexOf(col("BIA"));
        QCOMPARE(l->texto(bia, 3), col("1")); // birth month number
        QCOMPARE(l->texto(bia, 4), col("JARDIM"));
        QCOMPARE(l->texto(bia, 5), col("2"));
        QCOMPARE(l->texto(bia, 6), col("JANEIRO"));
        QCOMPARE(l->texto(bia, 9), col("JOÃO"));
        QCOMPARE(l->texto(bia, 10), col("5"));
        QCOMPARE(l->texto(bia, 11), col("MARÇO"));
        QVERIFY(!cn().isOpen());
    }

    void chaveDoCasamento_data()
    {
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("chave");
        QTest::newRow("7 March") << col("7") << col("MARÇO") << col("0703");
        QTest::newRow("leading zero") << col("07") << col("MARÇO") << col("0703");
        QTest::newRow("31 December") << col("31") << col("DEZEMBRO") << col("3112");
        QTest::newRow("lower case month") << col("1") << col("março") << col("0103");
        QTest::newRow("no month") << col("12") << QString() << col("1200");
        QTest::newRow("month that names none") << col("12") << col("MARCO") << col("1200");
        QTest::newRow("no day") << QString() << col("MAIO") << QString();
        QTest::newRow("day no number") << col("abc") << col("MAIO") << QString();
        QTest::newRow("day 0") << col("0") << col("MAIO") << QString();
        QTest::newRow("day 32") << col("32") << col("MAIO") << QString();
    }

    void chaveDoCasamento()
    {
        QFETCH(QString, dia);
        QFETCH(QString, mes);
        QFETCH(QString, chave);
        QCOMPARE(chaveCasamento(dia, mes), chave);
    }

    void impressaoCasamentos()
    {
        semeiaCasamentos();
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::Casamentos), Qt::LeftButton);
        imprimeCasamentos(*w);
        QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
        QCOMPARE(tela->reports, QStringList{col("DRCasamentos")});
        const QStringList esperado =
            cabecalhoPreparo(5) +
            QStringList{col("|~|~|~|~"),
                        col("ANIVERSÁRIOS DE CASAMENTO|~|~|~|~"),
                        col("|~|~|~|~"),
                        col("|~|~|~|~"),
                        col("CASAL||ONDE CONGREGA|DIA|MÊS"),
                        QStringList{regua(49), regua(40), regua(46), regua(49), regua(50)}.join(QLatin1Char('|')),
                        col("CAIO|RITA|SEDE||"),
                        col("EVA|LUÍS|SEDE|abc|ABRIL"),
                        col("DUDA||JARDIM AMÉRICA|05|JANEIRO"),
                        col("BIA|JOÃO|JARDIM|5|MARÇO"),
                        col("ANA|PEDRO|SEDE|20|MAIO"),
                        col("FÁBIO|LIA|SEDE|31|DEZEMBRO")};
        QCOMPARE(preparo(col("TBRelNiver")), esperado);
        const QString texto = textoDaPrevia(tela->previews.constFirst());
        QVERIFY2(texto.contains(col("ANIVERSÁRIOS DE CASAMENTO")), qPrintable(texto));
        QVERIFY(texto.contains(col("FÁBIO")));
        QVERIFY(!cn().isOpen());
    }

    void filtrosCasamento_data()
    {
        QTest::addColumn<QString>("mes");   // "=X" picks X from the list, else typed
        QTest::addColumn<QString>("local");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("none") << QString() << QString()
                              << QStringList{col("CAIO"), col("EVA"), col("DUDA"), col("BIA"), col("ANA"), col("FÁBIO")};
        QTest::newRow("month picked") << col("=MARÇO") << QString() << QStringList{col("BIA")};
        QTest::newRow("month typed, a prefix") << col("MA") << QString() << QStringList{col("BIA"), col("ANA")};
        QTest::newRow("congregation picked, a prefix of two")
            << QString() << col("=JARDIM") << QStringList{col("DUDA"), col("BIA")};
        QTest::newRow("congregation typed, case ignored") << QString() << col("jardim a") << QStringList{col("DUDA")};
        QTest::newRow("both") << col("=JANEIRO") << col("=JARDIM") << QStringList{col("DUDA")};
        QTest::newRow("nobody") << col("=JUNHO") << QString() << QStringList{};
    }

    void filtrosCasamento()
    {
        QFETCH(QString, mes);
        QFETCH(QString, local);
        QFETCH(QStringList, esperado);
        semeiaCasamentos();
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::Casamentos), Qt::LeftButton);
        const QList<QPair<ComboRel, QString>> filtros = {{ComboRel::Combo2, mes}, {ComboRel::Combo1, local}};
        for (const auto &f : filtros) {
            if (f.second.startsWith(QLatin1Char('=')))
                escolheNaLista(w->combo(f.first), f.second.mid(1));
            else if (!f.second.isEmpty())
                digitaCombo(w->combo(f.first), f.second);
        }
        // Choosing changes nothing until "Imprimir".
        QCOMPARE(nomes(*w).size(), 6);
        imprimeCasamentos(*w);
        QCOMPARE(tela->reports.size(), 1);
        QCOMPARE(nomes(*w), esperado);
        const QStringList linhas = preparo(col("TBRelNiver"));
        const QString mesNoCombo = mes.startsWith(QLatin1Char('=')) ? mes.mid(1) : mes;
        const int titulos = mes.isEmpty() ? 11 : 12;
        QCOMPARE(linhas.size(), titulos + esperado.size());
        if (!mes.isEmpty())
            QCOMPARE(linhas.at(7), col("DO MÊS DE ") + mesNoCombo + col("|~|~|~|~"));
        else
            QCOMPARE(linhas.at(7), col("|~|~|~|~"));
        QStringList impressos;
        for (const QString &l : linhas.mid(titulos))
            impressos << l.section(QLatin1Char('|'), 0, 0);
        QCOMPARE(impressos, esperado);
        // After the preview both filters are empty.
        QCOMPARE(w->combo(ComboRel::Combo1)->currentText(), QString());
        QCOMPARE(w->combo(ComboRel::Combo2)->currentText(), QString());
        // A print that found nobody leaves the list empty: the next one stops at the guard.
        imprimeCasamentos(*w);
        if (esperado.isEmpty()) {
            QCOMPARE(tela->messages.size(), 1);
            QCOMPARE(tela->lastText(), kGuarda);
            QCOMPARE(tela->reports.size(), 1);
        } else {
            QVERIFY(tela->messages.isEmpty());
            QCOMPARE(nomes(*w).size(), 6);
        }
    }

    // ------------------------------------------------------------- the shared list

    void aniversarioDepoisDoIconeDeCasamentos()
    {
        // The wedding icon left the married members in the shared list; the
        // birthday print lists the birthdays of every active member all the
        // same, married or not, as its title says.
        semeiaCasamentos();
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::Casamentos), Qt::LeftButton);
        QCOMPARE(nomes(*w).size(), 6);
        QTest::mouseClick(w->botao(BotaoRel::ImprimirAniversarios), Qt::LeftButton);
        QCOMPARE(tela->reports, QStringList{col("DRNiver")});
        const QStringList linhas = preparo(col("TBRelNiver"));
        QCOMPARE(linhas.at(6), col("ANIVERSARIANTES DO MÊS DE |~|~|~|~"));
        QCOMPARE(linhas.at(9), col("NOME|CELULAR|CONGREGA|DIA|MÊS"));
        QStringList impressos = nomesImpressos();
        QCOMPARE(impressos.size(), 8);
        QVERIFY(impressos.contains(col("CASADA")) && impressos.contains(col("SOLTEIRO")));
        QVERIFY(!impressos.contains(col("INATIVO")));
        QVERIFY(linhas.contains(col("CAIO||SEDE|3|JANEIRO")));
    }

    void casamentoDepoisDoIconeDeAniversarios()
    {
        semeiaCasamentos();
        nascido(col("SÓ ANIVERSÁRIO"), 9, col("JULHO"), col("I"));
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::cmdniversede), Qt::LeftButton);
        QCOMPARE(nomes(*w).size(), 9); // every active member, married or not
        imprimeCasamentos(*w);
        QVERIFY(tela->messages.isEmpty());
        QCOMPARE(tela->reports, QStringList{col("DRCasamentos")});
        QCOMPARE(nomes(*w), (QStringList{col("CAIO"), col("EVA"), col("DUDA"), col("BIA"), col("ANA"), col("FÁBIO")}));
        QCOMPARE(preparo(col("TBRelNiver")).size(), 11 + 6);
    }

    // ------------------------------------------------------------- bad input

    void valoresRuinsNaoDerrubam()
    {
        const QString longo = QString(500, QLatin1Char('N'));
        const QString conjuge = QString(500, QChar(0x00C7)); // Ç
        // No birth date, no code, no month number; a wedding day that is no day.
        pessoa(longo, {{col("Ecivil"), col("CASADO")}, {col("Conjuge"), conjuge}, {col("Dia2"), col("99")},
                       {col("Mes2"), col("")}, {col("nd"), col("")}, {col("Dia1"), col("")}});
        nascido(col("CONTROLE"), 1, col("JANEIRO"), col("A"),
                {{col("Ecivil"), col("CASADO")}, {col("Dia2"), col("1")}, {col("Mes2"), col("JANEIRO")}});
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::cmdniversede), Qt::LeftButton);
        QCOMPARE(nomes(*w), (QStringList{longo, col("CONTROLE")}));
        QTest::mouseClick(w->botao(BotaoRel::ImprimirAniversarios), Qt::LeftButton);
        QCOMPARE(preparo(col("TBRelNiver")).at(11), longo + col("||SEDE||"));

        QTest::mouseClick(w->botao(BotaoRel::Casamentos), Qt::LeftButton);
        QCOMPARE(nomes(*w), (QStringList{longo, col("CONTROLE")}));
        imprimeCasamentos(*w);
        QCOMPARE(preparo(col("TBRelNiver")).at(11), longo + col("|") + conjuge + col("|SEDE|99|"));
        // A month filter leaves out the member with no wedding month.
        escolheNaLista(w->combo(ComboRel::Combo2), col("JANEIRO"));
        imprimeCasamentos(*w);
        QCOMPARE(nomes(*w), QStringList{col("CONTROLE")});
        QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
        QCOMPARE(tela->reports.size(), 3);
    }

    void falhaDaConsultaVaiAoRelatorioDeErro()
    {
        semeiaNascimentos();
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::cmdniversede), Qt::LeftButton);
        pasta->exec(col("DROP TABLE TBMembros"));
        pasta->exec(col("CREATE TABLE TBMembros (codigo INTEGER PRIMARY KEY, Membro TEXT, Ativo TEXT)"));
        escolheNaLista(w->combo(ComboRel::CBMes), col("MARÇO"));
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Critical);
        QVERIFY(tela->messages.constFirst().text.contains(col("Procedimento:\tCBMes_Click")));
        QCOMPARE(nomes(*w), QStringList{});
        QVERIFY(!cn().isOpen());
    }

    // The wedding list with names and spouses as long as real ones, two
    // congregations that begin alike and a church whose header lines are
    // long: every value reads whole from the PDF, apart from its neighbours,
    // and none is cut, so that the two congregations stay apart.
    void casamentosLongosLegiveis()
    {
        const QStringList casa = longos::igreja();
        pasta->exec(col("DELETE FROM TbIgrejas"));
        igreja(casa.at(0), casa.at(1), casa.at(2), casa.at(3));
        const QList<QStringList> casais = {
            {longos::nomes().at(0), longos::nomes().at(2), longos::congregacoes().at(0), col("20"), col("NOVEMBRO")},
            {longos::nomes().at(1), longos::nomes().at(3), longos::congregacoes().at(1), col("5"), col("NOVEMBRO")},
            {longos::nomes().at(3), longos::nomes().at(1), col("SEDE"), col("31"), col("DEZEMBRO")}};
        const QStringList codigos{col("A"), col("B"), col("C")};
        for (int i = 0; i < casais.size(); ++i)
            casado(casais.at(i).at(0), casais.at(i).at(1), casais.at(i).at(3), casais.at(i).at(4),
                   {{col("OndeCongrega"), casais.at(i).at(2)}, {col("nd"), codigos.at(i)}});
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::Casamentos), Qt::LeftButton);
        imprimeCasamentos(*w);
        QCOMPARE(tela->reports, QStringList{col("DRCasamentos")});
        const QString texto = textoDaPrevia(tela->previews.constFirst());
        const QStringList linhas = linhasPdf(texto);
        QVERIFY2(!texto.contains(col("…")), qPrintable(texto));
        for (const QString &l : casa)
            QVERIFY2(linhas.contains(l), qPrintable(l + col(" in\n") + texto));
        for (const QStringList &c : casais)
            for (const QString &v : c)
                QVERIFY2(leInteiro(linhas, v), qPrintable(v + col(" in\n") + texto));
    }
};

QTEST_MAIN(TestAniversarios)
#include "test_aniversarios.moc"

// The council window against a real database: candidates, checks, the row
// written by position, the year look-up and its stale state, bad input and a
// database failure.

#include "church/conselho.h"
#include "cargos_teste.h"

#include <QHeaderView>
#include <QTreeWidget>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// Each row comes back from pasta->rows as its columns joined by '|', in this order, so whole rows
// can be compared as strings; gravaPorPosicao also checks it against SELECT * to show that columns
// 1 to 6 of the table are these.
const QString sqlCargos = QStringLiteral("SELECT Codigo, Presidente, VicePresidente, \"Secretário\", Tesoureiro, ata, "
                                         "ano FROM TBCargosConselho ORDER BY Codigo");

} // namespace

// Private inheritance from Bancada gives the database handle pasta, the message recorder tela and
// the widget helpers. QtTest calls init before every test slot and cleanup after it, so each slot
// starts from a freshly opened, freshly seeded database.
class TestConselho : public QObject, private Bancada {
    Q_OBJECT

private:
    // Seeds rows so that each candidate filter has something to let in and something to keep out;
    // abreComCandidatos names the exact names expected.
    void semeia()
    {
        auto &f = *pasta;
        // Pastors: one serving titular, one serving assistant, one former titular.
        f.exec(QStringLiteral("INSERT INTO TBPastores (Pastor, Ativo, Titularidade, Campo, final) VALUES "
                              "('ZACARIAS LIMA', 'SIM', 'TITULAR', 'SEDE', '2028')"));
        // ABEL NUNES is serving but AUXILIAR, so he belongs in the council list yet must not be
        // offered as president.
        f.exec(QStringLiteral("INSERT INTO TBPastores (Pastor, Ativo, Titularidade, Campo, final) VALUES "
                              "('ABEL NUNES', 'SIM', 'AUXILIAR', 'VILA NOVA', '2027')"));
        // BENTO ROCHA is titular but not serving, so he must appear nowhere.
        f.exec(QStringLiteral("INSERT INTO TBPastores (Pastor, Ativo, Titularidade, Campo, final) VALUES "
                              "('BENTO ROCHA', 'NÃO', 'TITULAR', 'SEDE', '2010')"));
        // Officers: a serving elder, a former elder, a deacon, an office that
        // merely begins with the word, a flag that merely begins with SIM.
        oficial(QStringLiteral("CARLOS SOUZA"), QStringLiteral("PRESBÍTERO"), QStringLiteral("31/12/2028"),
                QStringLiteral("SIM"), QStringLiteral("SEDE"));
        // DAVI PRADO is an elder who no longer serves, so he must stay out of the vice and
        // secretary boxes and the council list.
        oficial(QStringLiteral("DAVI PRADO"), QStringLiteral("PRESBÍTERO"), QStringLiteral("31/12/2020"),
                QStringLiteral("NÃO"), QStringLiteral("SEDE"));
        // A deacon is not offered as vice or secretary, so the office filter is not just "any
        // officer".
        oficial(QStringLiteral("ELIAS MOURA"), QStringLiteral("DIÁCONO"), QStringLiteral("31/12/2027"),
                QStringLiteral("SIM"), QStringLiteral("SEDE"));
        // The office only begins with PRESBÍTERO. FABIO REIS is offered as vice and secretary but
        // is left out of the council list, which matches the office exactly. His end date is
        // empty.
        oficial(QStringLiteral("FABIO REIS"), QStringLiteral("PRESBÍTERO EMÉRITO"), QString(), QStringLiteral("SIM"),
                QStringLiteral("VILA NOVA"));
        // The flag "SIM " has a trailing space. GIL TAVARES is offered in the boxes but left out
        // of the council list, which wants the flag to be exactly SIM.
        oficial(QStringLiteral("GIL TAVARES"), QStringLiteral("PRESBÍTERO"), QStringLiteral("31/12/2029"),
                QStringLiteral("SIM "), QStringLiteral("SEDE"));
        // Members: a professing elder, a professing member, a non-professing one.
        f.exec(QStringLiteral("INSERT INTO TBMembros (Membro, Professo, Ativo) VALUES ('CARLOS SOUZA', 'SIM', 'SIM')"));
        // HELENA DIAS is a professing member but no officer, so she appears only among the
        // treasurer candidates.
        f.exec(QStringLiteral("INSERT INTO TBMembros (Membro, Professo, Ativo) VALUES ('HELENA DIAS', 'SIM', 'SIM')"));
        // IVO MATOS does not profess, so he appears in no box.
        f.exec(QStringLiteral("INSERT INTO TBMembros (Membro, Professo, Ativo) VALUES ('IVO MATOS', 'NÃO', 'SIM')"));
    }

    // The values are placed straight into the SQL text as %1 president, %2 year and %3 minutes, so
    // callers pass only plain words. The minutes value also tags the other three names, so "a26"
    // gives "VICE a26", and rows can be told apart.
    void conselho(const QString &ano, const QString &presidente, const QString &ata)
    {
        pasta->exec(QStringLiteral("INSERT INTO TBCargosConselho (Presidente, VicePresidente, \"Secretário\", "
                                   "Tesoureiro, ata, ano) VALUES ('%1', 'VICE %3', 'SEC %3', 'TES %3', '%3', '%2')")
                        .arg(presidente, ano, ata));
    }

    // Finds the generated Codigo of the row with the given minutes. Tests can then check cbcodigo
    // without knowing which keys the engine assigned, since every ata used in one test is
    // distinct.
    QString codigoDe(const QString &ata) const
    {
        return pasta->query(QStringLiteral("SELECT Codigo FROM TBCargosConselho WHERE ata = '%1'").arg(ata));
    }

private slots:
    // The database must be open before semeia writes through pasta.
    void init()
    {
        abre();
        semeia();
    }

    void cleanup() { fecha(); }

    void rodaSoComFoco()
    {
        UsrCargosConselho w;
        rodaSoNaCaixaComFoco(w);
    }

    void abreComCandidatos()
    {
        UsrCargosConselho w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Composição dos Cargos no Conselho"));
        QVERIFY(tela->messages.isEmpty());
        // Only a serving titular pastor may preside. ABEL (auxiliary) and BENTO (not serving) are
        // left out.
        QCOMPARE(itens(filho<ComboNomes>(w, "CBPresidente")), QStringList{QStringLiteral("ZACARIAS LIMA")});
        const QStringList presbiteros = {QStringLiteral("CARLOS SOUZA"), QStringLiteral("FABIO REIS"),
                                         QStringLiteral("GIL TAVARES")};
        // Vice and secretary draw on the same elders: CARLOS; FABIO through the office prefix; GIL
        // through the flag prefix. DAVI is out because he no longer serves, ELIAS because he is a
        // deacon.
        QCOMPARE(itens(filho<ComboNomes>(w, "CBVice")), presbiteros);
        QCOMPARE(itens(filho<ComboNomes>(w, "CBSecretario")), presbiteros);
        // Professing members and the elders, sorted; the professing elder twice.
        QCOMPARE(itens(filho<ComboNomes>(w, "CBTesoureiro")),
                 (QStringList{QStringLiteral("CARLOS SOUZA"), QStringLiteral("CARLOS SOUZA"),
                              QStringLiteral("FABIO REIS"), QStringLiteral("GIL TAVARES"),
                              QStringLiteral("HELENA DIAS")}));
        // Filling a box writes nothing into it.
        QCOMPARE(campos(w), camposVazios(w));

        // The council list: exact serving elders, then every serving pastor.
        const QString carlos =
            pasta->query(QStringLiteral("SELECT codigo FROM TBOficiais WHERE Membro = 'CARLOS SOUZA'"));
        const QString zacarias =
            pasta->query(QStringLiteral("SELECT codigo FROM TBPastores WHERE Pastor = 'ZACARIAS LIMA'"));
        const QString abel = pasta->query(QStringLiteral("SELECT codigo FROM TBPastores WHERE Pastor = 'ABEL NUNES'"));
        // Each row is code|name|congregation|end. Elders show a full date and pastors a year. ABEL
        // is listed although he cannot preside.
        QCOMPARE(linhas(filho<ListaRegistros>(w, "LstConselho")),
                 (QStringList{carlos + QStringLiteral("|CARLOS SOUZA|SEDE|31/12/2028"),
                              zacarias + QStringLiteral("|ZACARIAS LIMA|SEDE|2028"),
                              abel + QStringLiteral("|ABEL NUNES|VILA NOVA|2027")}));
        QCOMPARE(filho<ListaRegistros>(w, "LstConselho")->headerItem()->text(1), QStringLiteral("PRESBÍTERO"));
        QCOMPARE(filho<ListaRegistros>(w, "LstConselho")->headerItem()->text(2), QStringLiteral("CONGREGA"));
        QCOMPARE(filho<ListaRegistros>(w, "LstConselho")->headerItem()->text(3), QStringLiteral("FINAL MANDATO"));
        // Column 0 holds the code. It stays hidden, so the visible headers start at column 1.
        QVERIFY(filho<ListaRegistros>(w, "LstConselho")->isColumnHidden(0));
        QVERIFY(!filho<ListaRegistros>(w, "LstConselho1")->isVisible());

        // Years in table order, the current year in the box, no look-up run.
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->itemText(0), QStringLiteral("1900"));
        // The year box runs from 1900 to 2035 in table order. cbcodigo has one entry per year, so
        // the two boxes are filled together. It shows nothing because no council row exists yet.
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->itemText(filho<ComboEditavel>(w, "CBAno")->count() - 1), QStringLiteral("2035"));
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->currentText(), QStringLiteral("2026"));
        QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->count(), filho<ComboEditavel>(w, "CBAno")->count());
        QVERIFY(filho<ComboEditavel>(w, "cbcodigo")->currentText().isEmpty());
        QVERIFY(estadoNovo(w));
    }

    // A left click five pixels into the header of column 1 must leave the row order as it was, so
    // the list is not sorted by clicking a header.
    void cabecalhoNaoOrdena()
    {
        UsrCargosConselho w;
        w.show();
        const QStringList antes = linhas(filho<ListaRegistros>(w, "LstConselho"));
        QHeaderView *h = filho<ListaRegistros>(w, "LstConselho")->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(linhas(filho<ListaRegistros>(w, "LstConselho")), antes);
    }

    // The two 2026 rows are inserted a26 first, so a26 has the lower Codigo, and opening shows
    // that row. Its names come back in upper case although they were stored as "VICE a26". The
    // look-up run on opening keeps the window in the new state.
    void abreNoAnoComConselho()
    {
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        conselho(QStringLiteral("2026"), QStringLiteral("P2026"), QStringLiteral("a26"));
        conselho(QStringLiteral("2026"), QStringLiteral("SEGUNDO"), QStringLiteral("b26"));
        UsrCargosConselho w;
        QCOMPARE(campos(w), (QStringList{QStringLiteral("P2026"), QStringLiteral("VICE A26"),
                                          QStringLiteral("SEC A26"), QStringLiteral("TES A26"),
                                          QStringLiteral("a26")}));
        QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->currentText(), codigoDe(QStringLiteral("a26")));
        QVERIFY(estadoNovo(w));

        // Cadastrar adds another row for the year; the first row shows again.
        QTest::mouseClick(filho<BotaoImagem>(w, "cmdCadastroConselho"), Qt::LeftButton);
        umaMensagem(QStringLiteral("Cadastro dos Cargos no Conselho efetuado com sucesso"), MsgIcon::Exclamation);
        QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBCargosConselho WHERE ano = '2026'")),
                 QStringLiteral("3"));
        QCOMPARE(filho<ComboNomes>(w, "CBPresidente")->currentText(), QStringLiteral("P2026"));
        QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->currentText(), codigoDe(QStringLiteral("a26")));
        QVERIFY(estadoNovo(w));

        // Ver_Click loads the same row but moves to the edit state, unlike the look-up run on
        // opening.
        w.Ver_Click();
        QCOMPARE(filho<ComboNomes>(w, "CBPresidente")->currentText(), QStringLiteral("P2026"));
        QVERIFY(estadoEdicao(w));
    }

    // A row exists only for another year, so the look-up on opening finds nothing and leaves every
    // field empty.
    void abreNoAnoSemConselho()
    {
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        UsrCargosConselho w;
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->currentText(), QStringLiteral("2026"));
        QCOMPARE(campos(w), camposVazios(w));
        QVERIFY(estadoNovo(w));
    }

    void verificacoes_data()
    {
        // The order is president, vice, secretary, treasurer, minutes. An empty message means the
        // store is expected to succeed.
        QTest::addColumn<QStringList>("valores"); // president, vice, secretary, treasurer, minutes
        QTest::addColumn<QString>("mensagem");
        const QString cargos = QStringLiteral("Você precisa preencher todos os cargos do Conselho");
        const QString ata = QStringLiteral("Você precisa informar o número da ata");
        QTest::newRow("tudo vazio") << QStringList{QString(), QString(), QString(), QString(), QString()} << cargos;
        QTest::newRow("sem presidente") << QStringList{QString(), QStringLiteral("B"), QStringLiteral("C"),
                                                       QStringLiteral("D"), QStringLiteral("1")}
                                        << cargos;
        QTest::newRow("sem vice") << QStringList{QStringLiteral("A"), QString(), QStringLiteral("C"),
                                                 QStringLiteral("D"), QStringLiteral("1")}
                                  << cargos;
        QTest::newRow("sem secretario") << QStringList{QStringLiteral("A"), QStringLiteral("B"), QString(),
                                                       QStringLiteral("D"), QStringLiteral("1")}
                                        << cargos;
        // With only the treasurer and the minutes empty, the roles message still wins. So the
        // treasurer counts as a role, and the minutes message comes up only once all four roles
        // are filled.
        QTest::newRow("tesoureiro e ata vazios")
            << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString(), QString()}
            << cargos;
        QTest::newRow("sem ata") << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                                QStringLiteral("D"), QString()}
                                 << ata;
        // A single space is not treated as empty: the checks test for no text, not for text after
        // trimming.
        QTest::newRow("brancos contam") << QStringList{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                                       QStringLiteral(" "), QStringLiteral(" ")}
                                        << QString();
    }

    void verificacoes()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, mensagem);
        UsrCargosConselho w;
        // When no message is expected, the last text shown must be the store's success message.
        confereVerificacao(*this, w, QStringLiteral("TBCargosConselho"), valores, mensagem, MsgIcon::Exclamation);
        if (mensagem.isEmpty())
            QCOMPARE(tela->lastText(), QStringLiteral("Cadastro dos Cargos no Conselho efetuado com sucesso"));
    }

    void gravaPorPosicao()
    {
        UsrCargosConselho w;
        w.show();
        // Lower-case typing is shown in upper case. The secretary is free text that is in no
        // candidate list, and it is still stored.
        digita(filho<ComboNomes>(w, "CBPresidente"), QStringLiteral("zacarias lima"));
        escolheNaLista(filho<ComboNomes>(w, "CBVice"), QStringLiteral("GIL TAVARES"));
        digita(filho<ComboNomes>(w, "CBSecretario"), QStringLiteral("josé ção"));
        escolheNaLista(filho<ComboNomes>(w, "CBTesoureiro"), QStringLiteral("HELENA DIAS"));
        // The minutes keep their case and characters such as '/', as the stored row shows.
        digita(filho<QLineEdit>(w, "txtata"), QStringLiteral("12a/b"));
        digitaNoCombo(filho<ComboEditavel>(w, "CBAno"), QStringLiteral("2027"));
        QCOMPARE(filho<ComboNomes>(w, "CBPresidente")->currentText(), QStringLiteral("ZACARIAS LIMA"));
        QCOMPARE(filho<ComboNomes>(w, "CBSecretario")->currentText(), QStringLiteral("JOSÉ ÇÃO"));
        QTest::mouseClick(filho<BotaoImagem>(w, "cmdCadastroConselho"), Qt::LeftButton);
        QCOMPARE(tela->lastText(), QStringLiteral("Cadastro dos Cargos no Conselho efetuado com sucesso"));
        const QStringList r = pasta->rows(sqlCargos);
        QCOMPARE(r.size(), 1);
        const QString codigo = r[0].section(QLatin1Char('|'), 0, 0);
        // The row reads back exactly as typed or chosen, with the year typed into the year box.
        QCOMPARE(r[0], codigo + QStringLiteral("|ZACARIAS LIMA|GIL TAVARES|JOSÉ ÇÃO|HELENA DIAS|12a/b|2027"));
        // Positions 1 to 6 are the columns named, in that order.
        QCOMPARE(pasta->rows(QStringLiteral("SELECT * FROM TBCargosConselho"))[0], r[0]);
        // The fields show the year's first row again, with its code.
        QCOMPARE(filho<ComboNomes>(w, "CBPresidente")->currentText(), QStringLiteral("ZACARIAS LIMA"));
        QCOMPARE(filho<QLineEdit>(w, "txtata")->text(), QStringLiteral("12a/b"));
        QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->currentText(), codigo);
        // After the store the window shows the year's first row with its code, in the new state.
        QVERIFY(estadoNovo(w));
    }

    void caixaAltaMantemCursor()
    {
        UsrCargosConselho w;
        w.show();
        // Typing X with the cursor after A must give AXBC with the cursor at 2. The upper-case
        // conversion rewrites the text and must put the cursor back where it was, not at the end.
        filho<ComboNomes>(w, "CBVice")->setEditText(QStringLiteral("ABC"));
        filho<ComboNomes>(w, "CBVice")->lineEdit()->setCursorPosition(1);
        QTest::keyClick(filho<ComboNomes>(w, "CBVice")->lineEdit(), Qt::Key_X);
        QCOMPARE(filho<ComboNomes>(w, "CBVice")->currentText(), QStringLiteral("AXBC"));
        QCOMPARE(filho<ComboNomes>(w, "CBVice")->lineEdit()->cursorPosition(), 2);
        digita(filho<QLineEdit>(w, "txtata"), QStringLiteral("abc"));
        // The minutes field is not converted to upper case.
        QCOMPARE(filho<QLineEdit>(w, "txtata")->text(), QStringLiteral("abc"));
        // The year box has no case rule.
        digitaNoCombo(filho<ComboEditavel>(w, "CBAno"), QStringLiteral("ab"));
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->currentText(), QStringLiteral("ab"));
    }

    void consultaPorEscolhaEPorVer()
    {
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        UsrCargosConselho w;
        w.show();
        // Choosing a year from the list runs the look-up at once and moves to the edit state.
        escolheNaLista(filho<ComboEditavel>(w, "CBAno"), QStringLiteral("2025"));
        QCOMPARE(filho<ComboNomes>(w, "CBPresidente")->currentText(), QStringLiteral("P2025"));
        QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->currentText(), codigoDe(QStringLiteral("a25")));
        QVERIFY(estadoEdicao(w));

        // Cmdlimpar empties the role fields and goes back to the new state. It leaves the year,
        // cbcodigo and the three-row council list as they were.
        QTest::mouseClick(filho<BotaoImagem>(w, "Cmdlimpar"), Qt::LeftButton);
        QVERIFY(estadoNovo(w));
        QCOMPARE(campos(w), camposVazios(w));
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->currentText(), QStringLiteral("2025"));
        QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->currentText(), codigoDe(QStringLiteral("a25")));
        QCOMPARE(filho<ListaRegistros>(w, "LstConselho")->linhas(), 3);

        digitaNoCombo(filho<ComboEditavel>(w, "CBAno"), QStringLiteral("2025"));
        QVERIFY(campos(w)[0].isEmpty()); // typing runs nothing
        // Ver runs the look-up for whatever year is in the box.
        QTest::mouseClick(filho<BotaoImagem>(w, "Ver"), Qt::LeftButton);
        QCOMPARE(filho<ComboNomes>(w, "CBPresidente")->currentText(), QStringLiteral("P2025"));
        QVERIFY(estadoEdicao(w));
        QVERIFY(tela->messages.isEmpty());
    }

    void anoDigitadoNaoConsulta()
    {
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        UsrCargosConselho w;
        test::anoDigitadoNaoConsulta(w, QStringLiteral("2025"));
    }

    void consultaSemConselhoVoltaAoNovo()
    {
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        const QStringList antes = pasta->rows(sqlCargos);
        UsrCargosConselho w;
        // A look-up for a year without a row returns to the new state. It must neither write to
        // the table nor show any message.
        consultaSemLinhaVoltaAoNovo(w, QStringLiteral("2025"), QStringLiteral("2030"));
        QCOMPARE(pasta->rows(sqlCargos), antes);
        QVERIFY(tela->messages.isEmpty());
    }

    void consultaQueFalhaVoltaAoNovo()
    {
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        UsrCargosConselho w;
        w.show();
        escolheNaLista(filho<ComboEditavel>(w, "CBAno"), QStringLiteral("2025"));
        QVERIFY(estadoEdicao(w));
        // The council table can no longer be read by year.
        pasta->exec(QStringLiteral("ALTER TABLE TBCargosConselho RENAME TO TBCargosAntigo"));
        pasta->exec(QStringLiteral("CREATE TABLE TBCargosConselho (Codigo INTEGER PRIMARY KEY, Presidente TEXT)"));
        QTest::mouseClick(filho<BotaoImagem>(w, "Ver"), Qt::LeftButton);
        // The failure is reported with the class and method names. Afterwards the window is back
        // in the new state and cbcodigo is emptied.
        relatorioDeErro(QStringLiteral("UsrCargosConselho"), QStringLiteral("Ver_Click"));
        QVERIFY(estadoNovo(w));
        QVERIFY(filho<ComboEditavel>(w, "cbcodigo")->currentText().isEmpty());
    }

    void alterarMudaOAno()
    {
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        conselho(QStringLiteral("2024"), QStringLiteral("P2024"), QStringLiteral("a24"));
        // The 2024 row was inserted last, so it sorts last by Codigo. It must come through the
        // alteration unchanged.
        const QString outro = pasta->rows(sqlCargos).last();
        UsrCargosConselho w;
        w.show();
        escolheNaLista(filho<ComboEditavel>(w, "CBAno"), QStringLiteral("2025"));
        filho<ComboEditavel>(w, "CBAno")->setEditText(QStringLiteral("2028"));
        filho<ComboNomes>(w, "CBVice")->setEditText(QString());
        filho<QLineEdit>(w, "txtata")->setText(QStringLiteral("nova"));
        // The alteration writes to the loaded row, found by its code. It moves the row from 2025
        // to 2028 and is accepted with the vice emptied.
        QTest::mouseClick(filho<BotaoImagem>(w, "cmdAlterarConselho"), Qt::LeftButton);
        umaMensagem(QStringLiteral("Alteração do cadastro dos Cargos no Conselho efetuada com sucesso"),
                    MsgIcon::Exclamation);
        const QString codigo = codigoDe(QStringLiteral("nova"));
        // The untouched fields are written back from the boxes in upper case, so "SEC a25" is now
        // stored as "SEC A25".
        QCOMPARE(pasta->rows(sqlCargos).first(),
                 codigo + QStringLiteral("|P2025||SEC A25|TES A25|nova|2028"));
        QCOMPARE(pasta->rows(sqlCargos).last(), outro);
        QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBCargosConselho WHERE ano = '2025'")),
                 QStringLiteral("0"));
        // After altering, the window is in the new state, still showing the new year, the new
        // minutes and the same code.
        QVERIFY(estadoNovo(w));
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->currentText(), QStringLiteral("2028"));
        QCOMPARE(filho<QLineEdit>(w, "txtata")->text(), QStringLiteral("nova"));
        QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->currentText(), codigo);
    }

    void presidenteVazioNaoMudaBotoes()
    {
        conselho(QStringLiteral("2025"), QString(), QStringLiteral("a25"));
        conselho(QStringLiteral("2024"), QStringLiteral("P2024"), QStringLiteral("a24"));
        UsrCargosConselho w;
        // The 2025 row has an empty president. After the helper, cbcodigo must still hold that
        // row's code.
        test::presidenteVazioNaoMudaBotoes(w, QStringLiteral("2025"), QStringLiteral("a25"), QStringLiteral("2024"));
        QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->currentText(), codigoDe(QStringLiteral("a25")));
    }

    void anoVazio()
    {
        UsrCargosConselho w;
        // An empty year is stored as '' and not refused. After Cmdlimpar, Ver with an empty year
        // finds that row again.
        filho<ComboEditavel>(w, "CBAno")->setEditText(QString());
        preenche(w, QStringLiteral("X"), QStringLiteral("1"));
        w.cmdCadastroConselho_Click();
        QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBCargosConselho WHERE ano = ''")),
                 QStringLiteral("1"));
        w.Cmdlimpar_Click();
        w.Ver_Click();
        QCOMPARE(filho<QLineEdit>(w, "txtata")->text(), QStringLiteral("1"));
        QVERIFY(estadoEdicao(w));
    }

    void semPastorTitular()
    {
        // With no serving pastor, the president box is empty and the council list keeps only
        // CARLOS SOUZA.
        pasta->exec(QStringLiteral("UPDATE TBPastores SET Ativo = 'NÃO'"));
        UsrCargosConselho w;
        QCOMPARE(filho<ComboNomes>(w, "CBPresidente")->count(), 0);
        QCOMPARE(filho<ListaRegistros>(w, "LstConselho")->linhas(), 1);
    }

    void entradaRuim_data()
    {
        QTest::addColumn<QString>("ano");
        // The % and _ cases check that the year is not matched as a LIKE pattern. The quote case
        // checks that the quote cannot widen the query. With a 2025 row present, each must find
        // nothing.
        QTest::newRow("letras") << QStringLiteral("abcd");
        QTest::newRow("curinga") << QStringLiteral("%");
        QTest::newRow("sublinhado") << QStringLiteral("20_5");
        QTest::newRow("aspas") << QStringLiteral("2025' OR '1'='1");
    }

    void entradaRuim()
    {
        QFETCH(QString, ano);
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        const QStringList antes = pasta->rows(sqlCargos);
        UsrCargosConselho w;
        filho<ComboEditavel>(w, "CBAno")->setEditText(ano);
        // Nothing matches, so the minutes stay empty and the state stays new.
        w.Ver_Click();
        QVERIFY(filho<QLineEdit>(w, "txtata")->text().isEmpty());
        QVERIFY(estadoNovo(w));
        const QString longo(500, QLatin1Char('N'));
        // Both values are 500 characters. The stored president and the minutes come back cut to
        // 255 characters.
        preenche(w, longo, longo);
        w.cmdCadastroConselho_Click();
        QCOMPARE(tela->lastText(), QStringLiteral("Cadastro dos Cargos no Conselho efetuado com sucesso"));
        const QStringList depois = pasta->rows(sqlCargos);
        QCOMPARE(depois.size(), 2);
        QCOMPARE(depois.first(), antes.first());
        // The year is stored exactly as typed, wildcards and quote included.
        QCOMPARE(pasta->query(QStringLiteral("SELECT ano FROM TBCargosConselho WHERE Codigo <> %1")
                                  .arg(codigoDe(QStringLiteral("a25")))),
                 ano);
        QCOMPARE(pasta->query(QStringLiteral("SELECT LENGTH(Presidente) FROM TBCargosConselho WHERE ano <> '2025' "
                                             "OR ano IS NULL")),
                 QStringLiteral("255"));
        // The year is found again as typed, upper case or not.
        w.Cmdlimpar_Click();
        // Looking up the year in upper case still finds the row, while the box keeps showing the
        // year as it was stored.
        filho<ComboEditavel>(w, "CBAno")->setEditText(ano.toUpper());
        w.Ver_Click();
        QCOMPARE(filho<QLineEdit>(w, "txtata")->text(), longo.left(255));
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->currentText(), ano);
    }

    void falhaDoBancoChegaAoUsuario()
    {
        UsrCargosConselho w;
        // The store is refused by the engine.
        pasta->exec(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON TBCargosConselho BEGIN "
                                   "SELECT RAISE(ABORT, 'gravação recusada'); END"));
        preenche(w, QStringLiteral("X"), QStringLiteral("1"));
        w.cmdCadastroConselho_Click();
        // Exactly one message appears: an error report naming the class and method and carrying
        // the engine's text. Nothing is stored and the typed fields are kept.
        QCOMPARE(tela->messages.size(), 1);
        relatorioDeErro(QStringLiteral("UsrCargosConselho"), QStringLiteral("cmdCadastroConselho_Click"));
        QVERIFY(tela->lastText().contains(QStringLiteral("gravação recusada")));
        QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBCargosConselho")), QStringLiteral("0"));
        QCOMPARE(filho<ComboNomes>(w, "CBPresidente")->currentText(), QStringLiteral("X"));
        // The window goes on working.
        tela->clear();
        // With the trigger gone, the same click succeeds without refilling, so the failure left
        // the window usable.
        pasta->exec(QStringLiteral("DROP TRIGGER recusa"));
        w.cmdCadastroConselho_Click();
        QCOMPARE(tela->lastText(), QStringLiteral("Cadastro dos Cargos no Conselho efetuado com sucesso"));
    }

    void falhaAoAbrir()
    {
        // An officer table that lacks a column the council list reads.
        pasta->exec(
            QStringLiteral("CREATE TABLE TBOficiaisNova (codigo INTEGER PRIMARY KEY, Membro TEXT, CargoOficial TEXT, "
                           "DataInvestidura TEXT, DataInicial TEXT, DataFinal TEXT, ata TEXT, Ativo TEXT)"));
        pasta->exec(QStringLiteral("DROP TABLE TBOficiais"));
        pasta->exec(QStringLiteral("ALTER TABLE TBOficiaisNova RENAME TO TBOficiais"));
        // Opening shows one error report from Form_Load. The window is still built, in the new
        // state.
        UsrCargosConselho w;
        QCOMPARE(tela->messages.size(), 1);
        relatorioDeErro(QStringLiteral("UsrCargosConselho"), QStringLiteral("Form_Load"));
        QVERIFY(estadoNovo(w));
    }

    void focoEOrdemDeTab()
    {
        UsrCargosConselho w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Focus counts when it is on the target or on one of its children, such as a combo box's
        // line edit.
        auto focado = [](QWidget *alvo) {
            QWidget *f = QApplication::focusWidget();
            return f && (f == alvo || alvo->isAncestorOf(f));
        };
        // QTRY_VERIFY retries until a timeout, since focus may reach the year box after the window
        // becomes active.
        QTRY_VERIFY(focado(filho<ComboEditavel>(w, "CBAno")));
        // Tab from the year box goes through the four role boxes, then the minutes, then
        // Cadastrar.
        const QList<QWidget *> ordem = {filho<ComboNomes>(w, "CBPresidente"), filho<ComboNomes>(w, "CBVice"), filho<ComboNomes>(w, "CBSecretario"), filho<ComboNomes>(w, "CBTesoureiro"), filho<QLineEdit>(w, "txtata"),
                                        filho<BotaoImagem>(w, "cmdCadastroConselho")};
        for (QWidget *proximo : ordem) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(focado(proximo), qPrintable(proximo->objectName()));
        }
    }

    void fechamentoMostraFrame()
    {
        {
            UsrCargosConselho w;
            w.show();
            w.close();
            QCOMPARE(framesMostrados, 1);
        }
        UsrCargosConselho w;
        w.show();
        // Escape does not close the window and does not add a frame.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(framesMostrados, 1);
        w.close();
        QCOMPARE(framesMostrados, 2);
    }
};

// QTEST_MAIN builds the application and runs the slots. The moc include is needed because Q_OBJECT
// is declared in this file.
QTEST_MAIN(TestConselho)
#include "test_conselho.moc"

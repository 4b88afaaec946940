// The birthday list in the report window, driven by clicks, picks and typed
// text against a real database: the order by day code, the filters, the
// staging rows of each print row by row, the guard, and members with missing
// or odd values. The wedding anniversaries are in test_casamentos.cpp.

#include "aniversarios_teste.h"

using namespace tessavar;
using namespace tessavar::test;

class TestAniversarios : public QObject, public BancadaAniversarios {
    Q_OBJECT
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
        // A congregation typed apart from letter case and blanks loads as its
        // entry (or the mother church's word), which then begins others too.
        QTest::newRow("congregation with a trailing blank")
            << QStringList{col("digitaLocal:JARDIM ")} << 0 << QString()
            << QStringList{col("JAN DIA 1"), col("MAR DIA 2"), col("DEZ DIA 2")};
        QTest::newRow("congregation in lower case, blanks around")
            << QStringList{col("digitaLocal: jardim américa ")} << 0 << QString() << QStringList{col("JAN DIA 1")};
        QTest::newRow("the mother church with a blank, beside a month")
            << QStringList{col("digita:MARÇO"), col("digitaLocal:sede ")} << 0 << col("MARÇO")
            << QStringList{col("MINÚSCULO"), col("MAR DIA 10")};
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
};

QTEST_MAIN(TestAniversarios)
#include "test_aniversarios.moc"

// The wedding-anniversary list in the report window against a real
// database: the order by wedding day, the key of each row, the filters, the
// staging rows of the print, the list it shares with the birthdays, and
// long values on paper.

#include "aniversarios_teste.h"

using namespace tessavar;
using namespace tessavar::test;

// Each slot runs on a fresh calendar: QTest calls init before and cleanup after every slot, and
// once per row for data-driven slots, so no test sees another's members, staging rows or shown
// messages.
class TestCasamentos : public QObject, public BancadaAniversarios {
    Q_OBJECT
private slots:
    void init() { novoCalendario(); }
    void cleanup() { fimAmbiente(); }

    // ------------------------------------------------------------- weddings

    void casamentosPeloDiaDoCasamento()
    {
        semeiaCasamentos();
        auto w = janela();
        // Both boxes are filled before the icon is clicked, so the test proves the Casamentos
        // button empties them and lists all six couples instead of applying the typed congregation
        // and month.
        w->combo(ComboRel::Combo1)->setEditText(col("JARDIM"));
        w->combo(ComboRel::Combo2)->setEditText(col("MARÇO"));
        QTest::mouseClick(w->botao(BotaoRel::Casamentos), Qt::LeftButton);
        QCOMPARE(w->combo(ComboRel::Combo1)->currentText(), QString());
        QCOMPARE(w->combo(ComboRel::Combo2)->currentText(), QString());
        // No wedding day first (CAIO none, EVA "abc"), then by the wedding day,
        // January before March on the 5th; the birth codes (A to F) play no part.
        QCOMPARE(nomes(*w), (QStringList{col("CAIO"), col("EVA"), col("DUDA"), col("BIA"), col("ANA"), col("FÁBIO")}));
        ListaRegistros *l = w->lista(ListaRel::LstAniversario);
        // The row is found by name because its index follows the wedding-day order checked above;
        // the printed sheet reads BIA|JOÃO|JARDIM|5|MARÇO, and columns 9, 4, 10 and 11 hold those
        // same values here.
        const int bia = nomes(*w).indexOf(col("BIA"));
        QCOMPARE(l->texto(bia, 3), col("1")); // birth month number
        QCOMPARE(l->texto(bia, 4), col("JARDIM"));
        QCOMPARE(l->texto(bia, 5), col("2"));
        QCOMPARE(l->texto(bia, 6), col("JANEIRO"));
        QCOMPARE(l->texto(bia, 9), col("JOÃO"));
        QCOMPARE(l->texto(bia, 10), col("5"));
        QCOMPARE(l->texto(bia, 11), col("MARÇO"));
        // Loading the list must leave the shared database connection closed afterwards.
        QVERIFY(!cn().isOpen());
    }

    // The key is a two-digit day followed by a two-digit month, so 7 and MARÇO give 0703. A month
    // in any letter case is found. An empty or unknown month (MARCO lacks the cedilla) becomes 00.
    // A day that is empty, not a number, or outside 1 to 31 gives an empty key.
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

    // Calls chaveCasamento on its own, with no window or database, once per data row.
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
        // QVERIFY2 prints the last shown message, so a failure names the guard that fired.
        QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
        QCOMPARE(tela->reports, QStringList{col("DRCasamentos")});
        // Staging rows are '|'-joined cells, with '~' filling the empty cells of title rows. The
        // couples follow the list order, and day and month are printed as stored: DUDA keeps 05,
        // EVA keeps abc, and CAIO, who has no wedding day, shows two empty cells.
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
        // The preview is checked as text too, so both the title and the last couple must reach the
        // rendered pages, not only the staging table.
        const QString texto = textoDaPrevia(tela->previews.constFirst());
        QVERIFY2(texto.contains(col("ANIVERSÁRIOS DE CASAMENTO")), qPrintable(texto));
        QVERIFY(texto.contains(col("FÁBIO")));
        QVERIFY(!cn().isOpen());
    }

    // A leading '=' picks that entry from the drop-down; other non-empty text is typed; empty
    // leaves the box alone. Matching is by prefix: typed MA keeps MARÇO and MAIO (BIA, ANA),
    // picked JARDIM also keeps JARDIM AMÉRICA, and typed 'jardim a' keeps only DUDA whatever the
    // case.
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
        // The month box is set first and the congregation second, in every row.
        const QList<QPair<ComboRel, QString>> filtros = {{ComboRel::Combo2, mes}, {ComboRel::Combo1, local}};
        for (const auto &f : filtros) {
            if (f.second.startsWith(QLatin1Char('=')))
                escolheNaLista(w->combo(f.first), f.second.mid(1));
            else if (!f.second.isEmpty())
                digitaCombo(w->combo(f.first), f.second);
        }
        // Choosing changes nothing until "Imprimir".
        QCOMPARE(nomes(*w).size(), 6);
        // Setting the boxes left all six couples in the list; only this print applies the filters,
        // reloads the list with the matching couples and stages them.
        imprimeCasamentos(*w);
        QCOMPARE(tela->reports.size(), 1);
        QCOMPARE(nomes(*w), esperado);
        const QStringList linhas = preparo(col("TBRelNiver"));
        const QString mesNoCombo = mes.startsWith(QLatin1Char('=')) ? mes.mid(1) : mes;
        // Without a month the data start at staging row 11. A month adds one heading row, so
        // =MARÇO with one match gives 12 + 1 = 13 rows, and row 7 names the month exactly as it
        // stood in the box.
        const int titulos = mes.isEmpty() ? 11 : 12;
        QCOMPARE(linhas.size(), titulos + esperado.size());
        if (!mes.isEmpty())
            QCOMPARE(linhas.at(7), col("DO MÊS DE ") + mesNoCombo + col("|~|~|~|~"));
        else
            QCOMPARE(linhas.at(7), col("|~|~|~|~"));
        QStringList impressos;
        // The first cell of each data row is the name the list shows, so the printed order must
        // equal the expected list.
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
        // The wedding icon leaves six couples in the list that the birthday print also reads.
        QTest::mouseClick(w->botao(BotaoRel::Casamentos), Qt::LeftButton);
        QCOMPARE(nomes(*w).size(), 6);
        QTest::mouseClick(w->botao(BotaoRel::ImprimirAniversarios), Qt::LeftButton);
        QCOMPARE(tela->reports, QStringList{col("DRNiver")});
        const QStringList linhas = preparo(col("TBRelNiver"));
        QCOMPARE(linhas.at(6), col("ANIVERSARIANTES DO MÊS DE |~|~|~|~"));
        QCOMPARE(linhas.at(9), col("NOME|CELULAR|CONGREGA|DIA|MÊS"));
        QStringList impressos = nomesImpressos();
        // Eight birthdays are printed: every active member from the seed, CASADA and SOLTEIRO
        // included, but never INATIVO. CAIO's row uses his birth day and month, since he has no
        // wedding day.
        QCOMPARE(impressos.size(), 8);
        QVERIFY(impressos.contains(col("CASADA")) && impressos.contains(col("SOLTEIRO")));
        QVERIFY(!impressos.contains(col("INATIVO")));
        QVERIFY(linhas.contains(col("CAIO||SEDE|3|JANEIRO")));
    }

    void casamentoDepoisDoIconeDeAniversarios()
    {
        semeiaCasamentos();
        // One more active member with a birthday but no marriage, so the birthday icon loads nine
        // and the wedding print must keep only the six couples.
        nascido(col("SÓ ANIVERSÁRIO"), 9, col("JULHO"), col("I"));
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::cmdniversede), Qt::LeftButton);
        QCOMPARE(nomes(*w).size(), 9); // every active member, married or not
        imprimeCasamentos(*w);
        QVERIFY(tela->messages.isEmpty());
        QCOMPARE(tela->reports, QStringList{col("DRCasamentos")});
        QCOMPARE(nomes(*w), (QStringList{col("CAIO"), col("EVA"), col("DUDA"), col("BIA"), col("ANA"), col("FÁBIO")}));
        // With no month set there are 11 heading rows, plus one row per couple.
        QCOMPARE(preparo(col("TBRelNiver")).size(), 11 + 6);
    }

    void casamentosLongosLegiveis()
    {
        // Only the long church remains in TbIgrejas, so each of its four long values must print in
        // the sheet header.
        const QStringList casa = longos::igreja();
        pasta->exec(col("DELETE FROM TbIgrejas"));
        igreja(casa.at(0), casa.at(1), casa.at(2), casa.at(3));
        const QList<QStringList> casais = {
            {longos::nomes().at(0), longos::nomes().at(2), longos::congregacoes().at(0), col("20"), col("NOVEMBRO")},
            {longos::nomes().at(1), longos::nomes().at(3), longos::congregacoes().at(1), col("5"), col("NOVEMBRO")},
            {longos::nomes().at(3), longos::nomes().at(1), col("SEDE"), col("31"), col("DEZEMBRO")}};
        const QStringList codigos{col("A"), col("B"), col("C")};
        // Each couple is stored with long names, its congregation and its wedding day, plus a
        // distinct nd code (A, B, C).
        for (int i = 0; i < casais.size(); ++i)
            casado(casais.at(i).at(0), casais.at(i).at(1), casais.at(i).at(3), casais.at(i).at(4),
                   {{col("OndeCongrega"), casais.at(i).at(2)}, {col("nd"), codigos.at(i)}});
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::Casamentos), Qt::LeftButton);
        imprimeCasamentos(*w);
        QCOMPARE(tela->reports, QStringList{col("DRCasamentos")});
        const QString texto = textoDaPrevia(tela->previews.constFirst());
        const QStringList linhas = linhasPdf(texto);
        // No ellipsis may appear, so no long value was cut to fit its cell. Each church value must
        // be a whole line, and leInteiro must find every couple value readable in full.
        QVERIFY2(!texto.contains(col("…")), qPrintable(texto));
        for (const QString &l : casa)
            QVERIFY2(linhas.contains(l), qPrintable(l + col(" in\n") + texto));
        for (const QStringList &c : casais)
            for (const QString &v : c)
                QVERIFY2(leInteiro(linhas, v), qPrintable(v + col(" in\n") + texto));
    }
};

// QTEST_MAIN builds main for this class; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestCasamentos)
#include "test_casamentos.moc"

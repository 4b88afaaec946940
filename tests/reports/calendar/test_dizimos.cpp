// The tithe and offering sheet in the report window, driven by clicks, picks
// and typed text against a real database: the two guards, the members of
// the icon and of a picked or typed congregation, the title, the staging rows
// row by row, a second print, and members with missing or long names.

#include "calendario_teste.h"

#include "reports/calendar/dizimos.h"
#include "reports/gravador.h"
#include "reports/valoreslongos.h"

using namespace tessavar;
using namespace tessavar::test;

namespace {

// Both guard texts are compared verbatim against the shown message, so any change in wording or
// spacing must be made here too.
const QString kGuardaLista = col("Não há relatório na lista. Clique no ícone Relação de Dizimistas e Box Local.");
const QString kGuardaLocal = col("Você precisa definir se a relação é SEDE ou CONGREGAÇÃO.Clique no Box LOCAL.");

// Builds one staging row as stored in TBRelDizimistas: the name cell, then the three ruled cells
// of widths 30, 29 and 25 left under DÍZIMOS, OFERTAS and TOTAL.
QString regrada(const QString &nome)
{
    return QStringList{nome, regua(30), regua(29), regua(25)}.join(QLatin1Char('|'));
}

} // namespace

// Drives the tithes part of the report window through its buttons, its combo box and its hidden
// list, then reads the staging table, messages, reports and previews that tela collects.
class TestDizimos : public QObject, public AmbienteCalendario {
    Q_OBJECT

    std::unique_ptr<UsrRelAniversarioSede> janela() const { return abre({instalaDizimistas}); }

    // Reads the members as the list holds them: column 1 is the name.
    static QStringList nomes(const UsrRelAniversarioSede &w) { return colunaDe(w.lista(ListaRel::LstDizimistas), 1); }

    // Adds a professing member (Professo SIM) at the given congregation; any extra columns are
    // appended after these two.
    void professo(const QString &nome, const QString &congrega, const Colunas &outras = {}) const
    {
        pessoa(nome, Colunas{{col("OndeCongrega"), congrega}, {col("Professo"), col("SIM")}} + outras);
    }

    // The icon lists six of these members. BRENO's lower-case 'jardim' shows that the congregation
    // match ignores case. CÉLIA's JARDIM AMÉRICA shows that the match needs the whole name. CENTRO
    // is in the congregation list with nobody in it.
    void semeia() const
    {
        professo(col("ZILDA"), col("SEDE"));
        professo(col("ÁUREA"), col("JARDIM"));
        professo(col("BRENO"), col("jardim"));
        professo(col("CÉLIA"), col("JARDIM AMÉRICA"));
        professo(col("ANDRÉ"), col("SEDE"));
        professo(col("DANILO"), col("JARDIM"));
        // Never listed: not professing, or off the active roll.
        pessoa(col("NÃO PROFESSO"), {{col("OndeCongrega"), col("JARDIM")}, {col("Professo"), col("NÃO")}});
        pessoa(col("SEM PROFISSÃO"), {{col("OndeCongrega"), col("JARDIM")}});
        professo(col("INATIVO"), col("JARDIM"), {{col("Ativo"), col("NÃO")}});
        congregacoes({col("JARDIM"), col("JARDIM AMÉRICA"), col("CENTRO")});
    }

    void imprime(UsrRelAniversarioSede &w) const
    {
        QTest::mouseClick(w.botao(BotaoRel::imprimirdizimistas), Qt::LeftButton);
    }

    // The fixed rows that close every sheet.
    static QStringList fecho()
    {
        QStringList l{col("|~|~|~")};
        for (int i = 0; i < 5; ++i)
            l << regrada(regua(37));
        l << col("|~|~|~") << regrada(col("TOTAIS")) << col("|~|~|~") << col("|~|~|~")
          << col("ASSINATURAS DOS DIÁCONOS|") + regua(30) + col("|") + regua(29) + col("|~");
        return l;
    }

    // A sheet as stored: its title, then one ruled row per member between the
    // ten heading rows and the eleven closing ones.
    static void confereFolha(const QStringList &linhas, const QString &titulo, const QStringList &membros)
    {
        QCOMPARE(linhas.at(6), titulo + col("|~|~|~"));
        QStringList dados;
        for (const QString &m : membros)
            dados << regrada(m);
        QCOMPARE(linhas.mid(10, membros.size()), dados);
        // Ten heading rows, then the members, then eleven closing rows: three members give 24
        // rows.
        QCOMPARE(linhas.size(), 21 + membros.size());
    }

private slots:
    // QTest calls init and cleanup around every slot and data row, so staged rows, messages and
    // reports never carry over.
    void init() { novoCalendario(); }
    void cleanup() { fimAmbiente(); }

    void iconeListaOsProfessosAtivos()
    {
        semeia();
        auto w = janela();
        // Text typed before the icon is cleared by it; the list is then filled with all six active
        // professing members regardless of the box.
        w->combo(ComboRel::CBDizimos)->setEditText(col("JARDIM"));
        QTest::mouseClick(w->botao(BotaoRel::ChameleonBtn1), Qt::LeftButton);
        QCOMPARE(w->combo(ComboRel::CBDizimos)->currentText(), QString());
        // Accented initials sort beside their plain letters: ANDRÉ, then ÁUREA, then BRENO.
        QCOMPARE(nomes(*w), (QStringList{col("ANDRÉ"), col("ÁUREA"), col("BRENO"), col("CÉLIA"), col("DANILO"),
                                         col("ZILDA")}));
        ListaRegistros *l = w->lista(ListaRel::LstDizimistas);
        // The list is never shown; it only feeds the print.
        QVERIFY(!l->isVisibleTo(w.get()));
        // Column 0 carries each member's database code, and column 2 its congregation as stored.
        QCOMPARE(l->texto(3, 0), pasta->query(col("SELECT codigo FROM TBMembros WHERE Membro = 'CÉLIA'")));
        QCOMPARE(l->texto(3, 2), col("JARDIM AMÉRICA"));
        QVERIFY(!cn().isOpen());
    }

    void imprimirAntesDeCarregar()
    {
        semeia();
        // This marker row stands for an earlier sheet; the guard must leave TBRelDizimistas
        // untouched, so the row still reads the same afterwards.
        tessavar::test::insere(*pasta, col("TBRelDizimistas"), {{col("Membro"), col("FOLHA ANTERIOR")}});
        auto w = janela();
        // Picking CENTRO without the icon loads its members, of whom there are none.
        escolheNaLista(w->combo(ComboRel::CBDizimos), col("CENTRO")); // nobody there
        QCOMPARE(nomes(*w), QStringList{});
        imprime(*w);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages.constFirst().title, col("GARVENHOLT RIVEZEVU"));
        QCOMPARE(tela->messages.constFirst().text, kGuardaLista);
        QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Information);
        QVERIFY(tela->reports.isEmpty());
        QCOMPARE(preparo(col("TBRelDizimistas")), QStringList{col("FOLHA ANTERIOR|~|~|~")});
        // The refused print keeps the picked congregation in the box.
        QCOMPARE(w->combo(ComboRel::CBDizimos)->currentText(), col("CENTRO"));
    }

    void semLocalPedeOLocal()
    {
        semeia();
        tessavar::test::insere(*pasta, col("TBRelDizimistas"), {{col("Membro"), col("FOLHA ANTERIOR")}});
        auto w = janela();
        // The icon fills the list but leaves the box empty, so the place guard refuses the print
        // before anything is staged.
        QTest::mouseClick(w->botao(BotaoRel::ChameleonBtn1), Qt::LeftButton);
        imprime(*w);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages.constFirst().text, kGuardaLocal);
        QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Information);
        QVERIFY(tela->reports.isEmpty());
        QCOMPARE(preparo(col("TBRelDizimistas")), QStringList{col("FOLHA ANTERIOR|~|~|~")});
        // The list loaded by the icon survives the refusal.
        QCOMPARE(nomes(*w).size(), 6);
    }

    void folhaDaCongregacao()
    {
        semeia();
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::ChameleonBtn1), Qt::LeftButton);
        // Picking a congregation reloads the list with its members.
        escolheNaLista(w->combo(ComboRel::CBDizimos), col("JARDIM"));
        // The whole name, letter case ignored: not JARDIM AMÉRICA.
        QCOMPARE(nomes(*w), (QStringList{col("ÁUREA"), col("BRENO"), col("DANILO")}));
        imprime(*w);
        QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
        QCOMPARE(tela->reports, QStringList{col("DRDizimos")});
        // Five rows from cabecalhoPreparo(4), then a spacer, the title, a spacer, the column heads
        // and a rule row, put the first member at row 10, where confereFolha looks.
        const QStringList esperado = cabecalhoPreparo(4) +
                                     QStringList{col("|~|~|~"), col("DÍZIMOS DA CONGREGAÇÃO JARDIM|~|~|~"),
                                                 col("|~|~|~"), col("NOME DO MEMBRO|DÍZIMOS|OFERTAS|TOTAL"),
                                                 regrada(regua(50)), regrada(col("ÁUREA")), regrada(col("BRENO")),
                                                 regrada(col("DANILO"))} +
                                     fecho();
        QCOMPARE(preparo(col("TBRelDizimistas")), esperado);
        QCOMPARE(esperado.size(), 24);
        // Nothing follows the preview: the box and the list keep what they held.
        QCOMPARE(w->combo(ComboRel::CBDizimos)->currentText(), col("JARDIM"));
        QCOMPARE(nomes(*w).size(), 3);
        QVERIFY(!cn().isOpen());
        const QString texto = textoDaPrevia(tela->previews.constFirst());
        // The preview adds its own heading, a date line and the signatures, which are checked in
        // the rendered text.
        QVERIFY2(texto.contains(col("RELAÇÃO DE DÍZIMOS")), qPrintable(texto));
        QVERIFY(texto.contains(col("Data ____ /__________/____")));
        QVERIFY(texto.contains(col("ASSINATURAS DOS DIÁCONOS")));

        // A second print rewrites the same rows, no more.
        imprime(*w);
        // The table is replaced, not appended to: it holds the same 24 rows again.
        QCOMPARE(preparo(col("TBRelDizimistas")), esperado);
    }

    // tituloDizimos gives DÍZIMOS DA SEDE only for exact SEDE and appends any other text verbatim,
    // blanks and case kept. The staged title instead names SEDE or the congregation in its stored
    // spelling. So ' sede' yields 'DÍZIMOS DA CONGREGAÇÃO  sede' (two blanks) from the function,
    // yet prints DÍZIMOS DA SEDE.
    void tituloDaFolha_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("titulo");   // the title the text makes itself
        QTest::addColumn<QString>("impresso"); // the title printed
        QTest::addColumn<QStringList>("membros"); // empty: the guard's message instead
        const QStringList sede{col("ANDRÉ"), col("ZILDA")};
        const QStringList jardim{col("ÁUREA"), col("BRENO"), col("DANILO")};
        QTest::newRow("SEDE") << col("SEDE") << col("DÍZIMOS DA SEDE") << col("DÍZIMOS DA SEDE") << sede;
        // The database compares the name without regard to letter case; the
        // title names the mother church or the entry as written.
        QTest::newRow("Sede") << col("Sede") << col("DÍZIMOS DA CONGREGAÇÃO Sede") << col("DÍZIMOS DA SEDE") << sede;
        QTest::newRow("sede") << col("sede") << col("DÍZIMOS DA CONGREGAÇÃO sede") << col("DÍZIMOS DA SEDE") << sede;
        QTest::newRow("jardim") << col("jardim") << col("DÍZIMOS DA CONGREGAÇÃO jardim")
                                << col("DÍZIMOS DA CONGREGAÇÃO JARDIM") << jardim;
        // Blanks around the name too: the members of the church the title names.
        QTest::newRow("trailing blank") << col("SEDE ") << col("DÍZIMOS DA CONGREGAÇÃO SEDE ")
                                        << col("DÍZIMOS DA SEDE") << sede;
        QTest::newRow("leading blank, lower case") << col(" sede") << col("DÍZIMOS DA CONGREGAÇÃO  sede")
                                                   << col("DÍZIMOS DA SEDE") << sede;
        QTest::newRow("leading blank") << col(" JARDIM") << col("DÍZIMOS DA CONGREGAÇÃO  JARDIM")
                                       << col("DÍZIMOS DA CONGREGAÇÃO JARDIM") << jardim;
        QTest::newRow("blanks around, lower case")
            << col("  jardim américa ") << col("DÍZIMOS DA CONGREGAÇÃO   jardim américa ")
            << col("DÍZIMOS DA CONGREGAÇÃO JARDIM AMÉRICA") << QStringList{col("CÉLIA")};
        QTest::newRow("congregation") << col("JARDIM") << col("DÍZIMOS DA CONGREGAÇÃO JARDIM")
                                      << col("DÍZIMOS DA CONGREGAÇÃO JARDIM") << jardim;
        // Blanks alone match no congregation, so the list guard fires and nothing is staged.
        QTest::newRow("blanks pass") << col("  ") << col("DÍZIMOS DA CONGREGAÇÃO   ") << QString() << QStringList{};
        QTest::newRow("apostrophe and accents")
            << col("SÃO JOÃO D'ÁGUA") << col("DÍZIMOS DA CONGREGAÇÃO SÃO JOÃO D'ÁGUA")
            << col("DÍZIMOS DA CONGREGAÇÃO SÃO JOÃO D'ÁGUA") << QStringList{col("OLGA D'ÁVILA")};
        QTest::newRow("apostrophe and accents, lower case")
            << col("são joão d'água") << col("DÍZIMOS DA CONGREGAÇÃO são joão d'água")
            << col("DÍZIMOS DA CONGREGAÇÃO SÃO JOÃO D'ÁGUA") << QStringList{col("OLGA D'ÁVILA")};
        // A 500-letter name matches nobody, yet the built title still holds it whole.
        const QString longo = QString(500, QChar(0x00C7)); // Ç
        QTest::newRow("500 characters") << longo << col("DÍZIMOS DA CONGREGAÇÃO ") + longo << QString()
                                        << QStringList{};
    }

    void tituloDaFolha()
    {
        QFETCH(QString, local);
        QFETCH(QString, titulo);
        QFETCH(QString, impresso);
        QFETCH(QStringList, membros);
        // The title function is checked first, on its own, before any window exists.
        QCOMPARE(tituloDizimos(local), titulo);
        // Typed after the icon, without a pick: the members of the typed
        // congregation under its title, or the guard when it has none.
        semeia();
        // A congregation with an apostrophe and accents, with one member, for the rows that type
        // it.
        professo(col("OLGA D'ÁVILA"), col("SÃO JOÃO D'ÁGUA"));
        congregacoes({col("SÃO JOÃO D'ÁGUA")});
        // This marker row survives only when the guard refuses the print.
        tessavar::test::insere(*pasta, col("TBRelDizimistas"), {{col("Membro"), col("FOLHA ANTERIOR")}});
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::ChameleonBtn1), Qt::LeftButton);
        // The text is typed after the icon with no pick, and the box must keep exactly what was
        // typed.
        digitaCombo(w->combo(ComboRel::CBDizimos), local);
        QCOMPARE(w->combo(ComboRel::CBDizimos)->currentText(), local);
        imprime(*w);
        const QStringList linhas = preparo(col("TBRelDizimistas"));
        if (membros.isEmpty()) {
            QCOMPARE(tela->messages.size(), 1);
            QCOMPARE(tela->messages.constFirst().text, kGuardaLista);
            QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Information);
            QVERIFY(tela->reports.isEmpty());
            QCOMPARE(linhas, QStringList{col("FOLHA ANTERIOR|~|~|~")});
        } else {
            QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
            // A staged sheet replaces the marker; confereFolha's row count proves that nothing of
            // the marker remains.
            confereFolha(linhas, impresso, membros);
        }
        QCOMPARE(w->combo(ComboRel::CBDizimos)->currentText(), local);
        QVERIFY(!cn().isOpen());
    }

    void depoisDoAviso_data()
    {
        // Each entry is set and printed in turn. All entries but the last find nobody and are
        // refused; the last loads its members and prints.
        QTest::addColumn<QStringList>("locais"); // a print after each; "=X" picks X, else typed
        QTest::addColumn<QString>("titulo");     // the last print's
        QTest::addColumn<QStringList>("membros");
        const QStringList sede{col("ANDRÉ"), col("ZILDA")};
        QTest::newRow("SEDES, then SEDE") << QStringList{col("SEDES"), col("SEDE")} << col("DÍZIMOS DA SEDE") << sede;
        QTest::newRow("a congregation picked with nobody, then one typed")
            << QStringList{col("=CENTRO"), col("JARDIM AMÉRICA")} << col("DÍZIMOS DA CONGREGAÇÃO JARDIM AMÉRICA")
            << QStringList{col("CÉLIA")};
        QTest::newRow("apostrophe, 500 characters, then sede")
            << QStringList{col("D'ÁGUA"), QString(500, QChar(0x00C9)), col("sede")} << col("DÍZIMOS DA SEDE") << sede;
    }

    void depoisDoAviso()
    {
        // A box the user set after a sheet the guard refused is loaded and printed.
        QFETCH(QStringList, locais);
        QFETCH(QString, titulo);
        QFETCH(QStringList, membros);
        semeia();
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::ChameleonBtn1), Qt::LeftButton);
        for (const QString &l : locais) {
            if (l.startsWith(QLatin1Char('=')))
                escolheNaLista(w->combo(ComboRel::CBDizimos), l.mid(1));
            else
                digitaCombo(w->combo(ComboRel::CBDizimos), l);
            imprime(*w);
        }
        // One refusal for each entry but the last, all from the list guard, and a single report
        // for the final print.
        QCOMPARE(tela->messages.size(), locais.size() - 1);
        for (const MessageShown &m : tela->messages)
            QCOMPARE(m.text, kGuardaLista);
        QCOMPARE(tela->reports, QStringList{col("DRDizimos")});
        const QStringList linhas = preparo(col("TBRelDizimistas"));
        confereFolha(linhas, titulo, membros);
        QVERIFY(!cn().isOpen());
    }

    void sedeDigitadaDepoisDeUmaEscolha()
    {
        // "SEDE" is no entry of the list: typed after another congregation was
        // picked, it prints the mother church's members, not the last load's.
        semeia();
        auto w = janela();
        escolheNaLista(w->combo(ComboRel::CBDizimos), col("JARDIM AMÉRICA"));
        QCOMPARE(nomes(*w), QStringList{col("CÉLIA")});
        // findText returning -1 shows that SEDE is not among the combo's entries, so it can only
        // be typed.
        QCOMPARE(w->combo(ComboRel::CBDizimos)->findText(col("SEDE")), -1);
        digitaCombo(w->combo(ComboRel::CBDizimos), col("SEDE"));
        imprime(*w);
        const QStringList linhas = preparo(col("TBRelDizimistas"));
        QCOMPARE(linhas.at(6), col("DÍZIMOS DA SEDE|~|~|~"));
        QCOMPARE(linhas.mid(10, 2), (QStringList{regrada(col("ANDRÉ")), regrada(col("ZILDA"))}));
        // 21 fixed rows plus the two SEDE members; CÉLIA, from the earlier pick, must appear
        // nowhere.
        QCOMPARE(linhas.size(), 23);
        QVERIFY(!linhas.join(QLatin1Char('\n')).contains(col("CÉLIA")));
        // The print also reloads the list with the members it printed.
        QCOMPARE(nomes(*w), (QStringList{col("ANDRÉ"), col("ZILDA")}));
    }

    void nomesRuins()
    {
        // One member has a 500-letter name; a second is inserted with no Membro value at all.
        const QString longo = QString(500, QChar(0x00C9)); // É
        professo(longo, col("SEDE"));
        tessavar::test::insere(*pasta, col("TBMembros"),
                               {{col("Ativo"), col("SIM")}, {col("OndeCongrega"), col("SEDE")}, {col("Professo"), col("SIM")}});
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::ChameleonBtn1), Qt::LeftButton);
        // The nameless member sorts first and appears as an empty string.
        QCOMPARE(nomes(*w), (QStringList{QString(), longo}));
        digitaCombo(w->combo(ComboRel::CBDizimos), col("SEDE"));
        imprime(*w);
        QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
        const QStringList linhas = preparo(col("TBRelDizimistas"));
        // Both reach the staging table, the nameless one as an empty name cell.
        QCOMPARE(linhas.mid(10, 2), (QStringList{regrada(QString()), regrada(longo)}));
    }

    // Around the end of the first page, where the sheet's ten heading rows,
    // its members and its eleven closing rows cross to a second page: the
    // deacons' signatures print on the last page with the totals and the
    // last member, never on a page of their own; every member once.
    void assinaturasNuncaSozinhas_data()
    {
        QTest::addColumn<int>("membros");
        // One data row for each size from 18 to 33 members.
        for (int n = 18; n <= 33; ++n)
            QTest::addRow("%d membros", n) << n;
    }

    void assinaturasNuncaSozinhas()
    {
        QFETCH(int, membros);
        QList<QVariantList> linhas;
        // Names are zero-padded to three digits, e.g. MEMBRO 007 D'ÁVILA, so no name is contained
        // in another and each count below can be exactly 1.
        for (int i = 1; i <= membros; ++i)
            linhas << QVariantList{QStringLiteral("MEMBRO %1 D'ÁVILA").arg(i, 3, 10, QLatin1Char('0')), col("SIM"),
                                   col("SEDE"), col("SIM")};
        insere(col("TBMembros"), {col("Membro"), col("Ativo"), col("OndeCongrega"), col("Professo")}, linhas);
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::ChameleonBtn1), Qt::LeftButton);
        digitaCombo(w->combo(ComboRel::CBDizimos), col("SEDE"));
        imprime(*w);
        QCOMPARE(tela->reports, QStringList{col("DRDizimos")});
        // The preview text is split into pages on form feeds. An empty piece after the last page
        // is dropped so that the count matches pageCount.
        QStringList paginas = textoDaPrevia(tela->previews.constFirst()).split(QLatin1Char('\f'));
        if (paginas.constLast().trimmed().isEmpty())
            paginas.removeLast();
        QCOMPARE(paginas.size(), tela->previews.constFirst().pageCount);
        const QString ultimo = QStringLiteral("MEMBRO %1 D'ÁVILA").arg(membros, 3, 10, QLatin1Char('0'));
        const QString folha = paginas.constLast();
        // The last page must hold the signatures together with TOTAIS and the last member.
        QVERIFY2(folha.contains(col("ASSINATURAS DOS DIÁCONOS")), qPrintable(folha));
        QVERIFY2(folha.contains(col("TOTAIS")), qPrintable(folha));
        QVERIFY2(folha.contains(ultimo), qPrintable(folha));
        const QString tudo = paginas.join(QLatin1Char('\n'));
        // The signatures are printed once, and each member exactly once, across all pages.
        QCOMPARE(tudo.count(col("ASSINATURAS DOS DIÁCONOS")), 1);
        for (int i = 1; i <= membros; ++i)
            QCOMPARE(tudo.count(QStringLiteral("MEMBRO %1 D'ÁVILA").arg(i, 3, 10, QLatin1Char('0'))), 1);
    }

    // A long congregation's title and long names read whole, none cut, as
    // real text.
    void tituloENomesLongos()
    {
        const QString local = longos::congregacoes().at(0);
        professo(longos::nomes().at(0), local);
        professo(longos::nomes().at(1), local);
        professo(longos::nomes().at(2), local);
        congregacoes({local, longos::congregacoes().at(1)});
        auto w = janela();
        QTest::mouseClick(w->botao(BotaoRel::ChameleonBtn1), Qt::LeftButton);
        escolheNaLista(w->combo(ComboRel::CBDizimos), local);
        imprime(*w);
        const QString texto = textoDaPrevia(tela->previews.constFirst());
        const QStringList linhas = linhasPdf(texto);
        QVERIFY2(!texto.contains(col("…")), qPrintable(texto));
        // The long title must stand as a whole line, and no long name may be cut with an ellipsis.
        QVERIFY2(linhas.contains(col("DÍZIMOS DA CONGREGAÇÃO ") + local), qPrintable(texto));
        for (const QString &n : {longos::nomes().at(0), longos::nomes().at(1), longos::nomes().at(2)})
            QVERIFY2(leInteiro(linhas, n), qPrintable(n + col(" in\n") + texto));
        // And the paper shows what the text reads.
        Folha folha;
        {
            // The painter lives in its own block so that it is destroyed, which ends painting,
            // before folha.gravador is read.
            QPainter pintor(&folha);
            tela->previews.constFirst().paintPage(pintor, 1);
        }
        // What paintPage drew for page 1 is passed to foraDoTexto, whose result must be empty; the
        // result is printed on failure.
        QVERIFY2(foraDoTexto(folha.gravador).isEmpty(), qPrintable(foraDoTexto(folha.gravador)));
    }
};

// QTEST_MAIN builds main for this class; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestDizimos)
#include "test_dizimos.moc"

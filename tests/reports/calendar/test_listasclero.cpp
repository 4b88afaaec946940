// The pastors' and officers' lists in the program's report window, driven by
// clicks, picks and typed text against a real database: who each icon and
// filter lists, the staging rows of each print row by row, the guards, the
// pastors' and officers' prints filling their own lists by the filter's text,
// the office entry "TODOS", the filters emptied after a print, long names and
// a failing load.

#include "listas_teste.h"

#include "reports/calendar/listasclero.h"
#include "reports/valoreslongos.h"
#include "reports/status/inativos.h"
#include "shell/conventions.h"

#include <QRadioButton>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// Officers and pastors are stored with this value in their Ativo column to count as active; the
// lower-case "sim" rows below show that the lists match it without regard to letter case.
const QString kSim = QStringLiteral("SIM");
const QString kNao = QStringLiteral("NÃO");

} // namespace

// QObject gives QtTest its slots, and AmbienteListas gives the shared fixtures used throughout:
// pasta for the database, tela for the recorded messages and reports, abreDoPrograma, insere and
// preparo. Each slot seeds only the rows it needs into the calendar made by init.
class TestListasClero : public QObject, public AmbienteListas {
    Q_OBJECT

    void pastor(const QString &nome, const QVariant &ativo, const QVariant &campo, const QVariant &titularidade,
                const QVariant &inicio, const QVariant &final_) const
    {
        // Inserts one TBPastores row from six values. A null QVariant stores no value, as for REV.
        // JOEL's last year, which the list reads and the print writes as an empty field.
        insere(QStringLiteral("TBPastores"),
               {QStringLiteral("Pastor"), QStringLiteral("Ativo"), QStringLiteral("Campo"),
                QStringLiteral("Titularidade"), QStringLiteral("Inicio"), QStringLiteral("final")},
               {{nome, ativo, campo, titularidade, inicio, final_}});
    }

    // Stored out of name order; two in JARDIM, an auxiliary whose field
    // begins with "SEDE", a former pastor, one with no last year.
    void semeiaPastores() const
    {
        // Stored first but sorts last, so every expected list proves that the window orders
        // pastors by name, not by table order.
        pastor(QStringLiteral("REV. TITO"), kSim, QStringLiteral("SEDE"), QStringLiteral("TITULAR"),
               QStringLiteral("2020"), QStringLiteral("2030"));
        // Ativo is NÃO, so this pastor is left out of CBCampo's entries, the icon's list and every
        // print; only the former pastors' option lists him.
        pastor(QStringLiteral("REV. ANTIGO"), kNao, QStringLiteral("SEDE"), QStringLiteral("TITULAR"),
               QStringLiteral("1990"), QStringLiteral("2000"));
        // Has no last year, which checks that a null column loads and prints as an empty field,
        // not as a leftover value.
        pastor(QStringLiteral("REV. JOEL"), kSim, QStringLiteral("JARDIM"), QStringLiteral("AUXILIAR"),
               QStringLiteral("2021"), QVariant());
        // "SEDE NOVA" begins with "SEDE", so a field filter of "SEDE" picks up this pastor beside
        // REV. TITO.
        pastor(QStringLiteral("REV. BRENO"), kSim, QStringLiteral("SEDE NOVA"), QStringLiteral("AUXILIAR"),
               QStringLiteral("2022"), QStringLiteral("2024"));
        // Ativo in lower case still counts as active, and the accented name sorts before REV.
        // BRENO in every expected list.
        pastor(QStringLiteral("REV. ÁLVARO"), QStringLiteral("sim"), QStringLiteral("JARDIM"),
               QStringLiteral("AUXILIAR"), QStringLiteral("2019"), QStringLiteral("2023"));
    }

    // Inserts one TBOficiais row. The office, congregation and term end may each be a null
    // QVariant.
    void oficial(const QString &nome, const QVariant &cargo, const QVariant &onde, const QVariant &fim,
                 const QVariant &ativo) const
    {
        insere(QStringLiteral("TBOficiais"),
               {QStringLiteral("Membro"), QStringLiteral("CargoOficial"), QStringLiteral("OndeCongrega"),
                QStringLiteral("DataFinal"), QStringLiteral("Ativo")},
               {{nome, cargo, onde, fim, ativo}});
    }

    // Stores five officers out of name order: four active officers over two offices, plus one
    // inactive presbyter.
    void semeiaOficiais() const
    {
        // Stored first, yet sits at row 3 of the loaded list once it is sorted by name.
        oficial(QStringLiteral("PEDRO"), QStringLiteral("PRESBÍTERO"), QStringLiteral("SEDE"),
                QStringLiteral("31/12/2028"), kSim);
        oficial(QStringLiteral("MARCOS"), QStringLiteral("DIÁCONO"), QStringLiteral("JARDIM"),
                QStringLiteral("31/12/2027"), kSim);
        // Ativo NÃO: never listed and never printed, whatever office is chosen.
        oficial(QStringLiteral("ZACARIAS"), QStringLiteral("PRESBÍTERO"), QStringLiteral("SEDE"),
                QStringLiteral("31/12/2020"), kNao);
        // No congregation and no term end stored.
        oficial(QStringLiteral("ANDRÉ"), QStringLiteral("DIÁCONO"), QVariant(), QVariant(), kSim);
        // A second active presbyter, so the PRESBÍTERO filter must list two people while CBTipo
        // offers the office only once.
        oficial(QStringLiteral("JOSÉ"), QStringLiteral("PRESBÍTERO"), QStringLiteral("JARDIM"),
                QStringLiteral("31/12/2029"), kSim);
    }

    // Column 1 of the list holds the names; column 0 holds the table's codigo, as iconePastores
    // checks.
    QStringList pastores(UsrRelAniversarioSede &w) const { return colunaDe(w.lista(ListaRel::LstPastores), 1); }
    QStringList oficiais(UsrRelAniversarioSede &w) const { return colunaDe(w.lista(ListaRel::LstOficiais), 1); }
    // The staging table's rows as preparo gives them, one string per row with the columns joined
    // by '|'. Comparing these proves the print's contents row for row.
    QStringList preparoPastores() const { return preparo(QStringLiteral("TBRelPastores")); }
    QStringList preparoOficiais() const { return preparo(QStringLiteral("TBRelOficiais")); }

    // The ten heading rows of the pastors' print.
    static QStringList cabecalhoPastores()
    {
        // Five rows come from cabecalhoPreparo and five are added here: three blank rows, the
        // captions and a rule row. The rule row joins one regua per column, and each column's
        // width differs.
        return cabecalhoPreparo(5) + QStringList{QStringLiteral("|~|~|~|~"), QStringLiteral("|~|~|~|~"),
                                          QStringLiteral("|~|~|~|~"),
                                          QStringLiteral("NOME DO PASTOR|CAMPO|TITULARIDADE|PRIMEIRO ANO|ÚLTIMO ANO"),
                                          QStringList{regua(39), regua(38), regua(34), regua(34), regua(34)}.join(
                                              QLatin1Char('|'))};
    }

    // The four active pastors' data rows in name order. Tests take slices of it: mid(0,1) with
    // mid(2,1) gives the two JARDIM pastors, and mid(1,1) gives REV. BRENO alone.
    static QStringList todosAtivos()
    {
        return {QStringLiteral("REV. ÁLVARO|JARDIM|AUXILIAR|2019|2023"),
                QStringLiteral("REV. BRENO|SEDE NOVA|AUXILIAR|2022|2024"),
                QStringLiteral("REV. JOEL|JARDIM|AUXILIAR|2021|"), QStringLiteral("REV. TITO|SEDE|TITULAR|2020|2030")};
    }

    // The heading rows of the officers' print: with the office line when
    // `linhaOficial` is set, the one-office captions when `umCargo` is.
    static QStringList cabecalhoOficiais(const QString &linhaOficial, bool umCargo)
    {
        // The shared heading rows and one blank row start every officers' print.
        QStringList l = cabecalhoPreparo(4) << QStringLiteral("|~|~|~");
        // Only a non-null office text adds the office line and its blank row. The print made with
        // the box empty passes QString() and gets neither.
        if (!linhaOficial.isNull())
            l << linhaOficial + QStringLiteral("|~|~|~") << QStringLiteral("|~|~|~");
        // A blank row always comes before the captions.
        l << QStringLiteral("|~|~|~");
        // With one office chosen, the office column is dropped: three captions and a "~" in the
        // fourth place. Otherwise CARGO ELEITO stands second.
        if (umCargo)
            l << QStringLiteral("NOME DO OFICIAL|ONDE CONGREGA|MANDATO ATÉ|~")
              << QStringList{regua(41), regua(34), regua(34), QStringLiteral("~")}.join(QLatin1Char('|'));
        else
            l << QStringLiteral("NOME DO OFICIAL|CARGO ELEITO|ONDE CONGREGA|MANDATO ATÉ")
              << QStringList{regua(31), regua(29), regua(32), regua(35)}.join(QLatin1Char('|'));
        // The expected data rows are appended to this list by each caller.
        return l;
    }

    // The four active officers in name order. ANDRÉ's null congregation and term end print as two
    // empty fields.
    static QStringList todosOficiais()
    {
        return {QStringLiteral("ANDRÉ|DIÁCONO||"), QStringLiteral("JOSÉ|PRESBÍTERO|JARDIM|31/12/2029"),
                QStringLiteral("MARCOS|DIÁCONO|JARDIM|31/12/2027"), QStringLiteral("PEDRO|PRESBÍTERO|SEDE|31/12/2028")};
    }

private slots:
    // Runs before every slot, so no slot sees another slot's rows.
    void init() { novoCalendario(); }
    // Runs after every slot, even one whose checks failed.
    void cleanup() { fimAmbiente(); }

    // ---------------------------------------------------------------- pastors

    void iconePastores()
    {
        // Five pastors are stored, four of them active.
        semeiaPastores();
        // The window opens as the program opens it; the pastors' list is not loaded yet.
        auto w = abreDoPrograma();
        // CBCampo is filled as soon as the window opens, before any icon is clicked.
        ComboEditavel *campo = w->combo(ComboRel::CBCampo);
        // One entry per active pastor, in table order: a field can stand twice.
        QCOMPARE(itensDe(campo), (QStringList{QStringLiteral("SEDE"), QStringLiteral("JARDIM"),
                                              QStringLiteral("SEDE NOVA"), QStringLiteral("JARDIM")}));
        // A field is set before the icon is clicked. The click must empty it and list every active
        // pastor whatever the field said.
        campo->setEditText(QStringLiteral("JARDIM"));
        // This button acts as the pastors' icon.
        clica(w->botao(BotaoRel::ChameleonBtn4));
        QCOMPARE(campo->currentText(), QString());
        // Name order, with REV. ANTIGO left out because he is inactive.
        QCOMPARE(pastores(*w), (QStringList{QStringLiteral("REV. ÁLVARO"), QStringLiteral("REV. BRENO"),
                                            QStringLiteral("REV. JOEL"), QStringLiteral("REV. TITO")}));
        ListaRegistros *l = w->lista(ListaRel::LstPastores);
        // The list stays hidden inside the window even once loaded, so only its contents and
        // geometry are checked.
        QVERIFY(!l->isVisibleTo(w.get()));
        // Expected position and size in twips, converted by twips(): origin 7200,960 and size
        // 12975×8835.
        QCOMPARE(l->geometry(), QRect(twips(7200), twips(960), twips(12975), twips(8835)));
        // In name order, row 2 is REV. JOEL (after ÁLVARO and BRENO). His column 0 must equal his
        // stored codigo.
        QCOMPARE(l->texto(2, 0),
                 pasta->query(QStringLiteral("SELECT codigo FROM TBPastores WHERE Pastor = 'REV. JOEL'")));
        // Columns 2 to 5 hold the field, the titularidade and the first and last years; the null
        // last year reads as an empty string.
        QCOMPARE((QStringList{l->texto(2, 2), l->texto(2, 3), l->texto(2, 4), l->texto(2, 5)}),
                 (QStringList{QStringLiteral("JARDIM"), QStringLiteral("AUXILIAR"), QStringLiteral("2021"), QString()}));
        // A load that succeeds shows nothing.
        QVERIFY(tela->messages.isEmpty());
        // The load leaves the database connection closed.
        QVERIFY(!cn().isOpen());
    }

    // Each row gives a field picked from CBCampo and the active pastors it must list.
    void campo_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QStringList>("esperado");
        // "SEDE" begins "SEDE NOVA" too; the database ignores letter case ("sim").
        QTest::newRow("SEDE") << QStringLiteral("SEDE")
                              << QStringList{QStringLiteral("REV. BRENO"), QStringLiteral("REV. TITO")};
        // Lists REV. ÁLVARO, stored with "sim", and REV. JOEL, but not the inactive REV. ÁLVARO II
        // added in campo().
        QTest::newRow("JARDIM") << QStringLiteral("JARDIM")
                                << QStringList{QStringLiteral("REV. ÁLVARO"), QStringLiteral("REV. JOEL")};
        // The whole text "SEDE NOVA" no longer matches REV. TITO's "SEDE".
        QTest::newRow("SEDE NOVA") << QStringLiteral("SEDE NOVA") << QStringList{QStringLiteral("REV. BRENO")};
    }

    // Picks each field from the list and checks the load that the pick runs.
    void campo()
    {
        QFETCH(QString, entrada);
        QFETCH(QStringList, esperado);
        // Pastors are seeded before the extra one below.
        semeiaPastores();
        // An inactive pastor in JARDIM whose name begins like an active one's, to show that
        // activity, not the name, keeps him out.
        pastor(QStringLiteral("REV. ÁLVARO II"), kNao, QStringLiteral("JARDIM"), QStringLiteral("AUXILIAR"),
               QStringLiteral("2000"), QStringLiteral("2001"));
        auto w = abreDoPrograma();
        // Picking an entry from the list is what runs the field's load.
        escolheNaLista(w->combo(ComboRel::CBCampo), entrada);
        QCOMPARE(pastores(*w), esperado);
        // Typing runs nothing.
        digitaCombo(w->combo(ComboRel::CBCampo), QStringLiteral("XYZ"));
        // The list still holds the picked field's pastors after the typing.
        QCOMPARE(pastores(*w), esperado);
        // Neither the pick nor the typing shows a message.
        QVERIFY(tela->messages.isEmpty());
    }

    void imprimePastoresLinhaALinha()
    {
        // Pastors are seeded before the window opens.
        semeiaPastores();
        // The window is opened fresh for this print.
        auto w = abreDoPrograma();
        // The icon loads every active pastor, and no field is set.
        clica(w->botao(BotaoRel::ChameleonBtn4));
        // Set inside the preview callback, so it records the state while the report is on screen.
        bool abertaNaPrevia = false;
        tela->onReport = [&](const ReportRequest &) { abertaNaPrevia = cn().isOpen(); };
        // Printing with an empty field gives all four active pastors.
        clica(w->botao(BotaoRel::imprimipastores));
        // Exactly one report, named DRPastores, is shown.
        QCOMPARE(tela->reports, QStringList{QStringLiteral("DRPastores")});
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(abertaNaPrevia);
        QVERIFY(!cn().isOpen());
        // The ten heading rows followed by the four data rows.
        QCOMPARE(preparoPastores(), cabecalhoPastores() + todosAtivos());
        // A second print gives the same rows, none of the first left over.
        clica(w->botao(BotaoRel::imprimipastores));
        // The second print's staging rows equal the first's.
        QCOMPARE(preparoPastores(), cabecalhoPastores() + todosAtivos());
        // The on-screen list still holds the four pastors after two prints.
        QCOMPARE(pastores(*w).size(), 4);
    }

    void imprimePastoresDoCampo()
    {
        // Pastors are seeded before the window opens.
        semeiaPastores();
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        // The pick loads only JARDIM's two active pastors.
        escolheNaLista(w->combo(ComboRel::CBCampo), QStringLiteral("JARDIM"));
        QString campoNaPrevia;
        // Captures the field while the preview is open; it still reads JARDIM then.
        tela->onReport = [&](const ReportRequest &) { campoNaPrevia = w->combo(ComboRel::CBCampo)->currentText(); };
        // This print runs with JARDIM still in the box.
        clica(w->botao(BotaoRel::imprimipastores));
        QCOMPARE(campoNaPrevia, QStringLiteral("JARDIM"));
        QCOMPARE(preparoPastores(), cabecalhoPastores() + todosAtivos().mid(0, 1) + todosAtivos().mid(2, 1));
        // Emptied once the preview closed, by the program: the next print gives
        // the same rows again.
        QCOMPARE(w->combo(ComboRel::CBCampo)->currentText(), QString());
        // The box is empty now, yet the print still gives only JARDIM's rows.
        clica(w->botao(BotaoRel::imprimipastores));
        QCOMPARE(preparoPastores(), cabecalhoPastores() + todosAtivos().mid(0, 1) + todosAtivos().mid(2, 1));
        // Both prints reached the preview.
        QCOMPARE(tela->reports.size(), 2);
    }

    void campoDepoisDosExPastores()
    {
        // The former pastors' option fills the list between two prints: the
        // second still prints the field of the first.
        semeiaPastores();
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        // JARDIM is picked before the first print.
        escolheNaLista(w->combo(ComboRel::CBCampo), QStringLiteral("JARDIM"));
        // The first print is made with JARDIM loaded.
        clica(w->botao(BotaoRel::imprimipastores));
        // The first print's rows are kept to compare with the second's.
        const QStringList primeira = preparoPastores();
        // Option1 is the former pastors' option; clicking it reloads the list with REV. ANTIGO
        // alone.
        QTest::mouseClick(w->opcao(OpcaoRel::Option1), Qt::LeftButton);
        QCOMPARE(pastores(*w), QStringList{QStringLiteral("REV. ANTIGO")});
        // The second print comes after the list was refilled with former pastors.
        clica(w->botao(BotaoRel::imprimipastores));
        // It prints JARDIM's two again, not the former pastor on screen.
        QCOMPARE(preparoPastores(), primeira);
        // Confirms the kept rows were JARDIM's to begin with.
        QCOMPARE(primeira, cabecalhoPastores() + todosAtivos().mid(0, 1) + todosAtivos().mid(2, 1));
        // A field the user types is the next print's.
        digitaCombo(w->combo(ComboRel::CBCampo), QStringLiteral("sede n"));
        // Printing after the typing loads by the typed text.
        clica(w->botao(BotaoRel::imprimipastores));
        // "sede n" matches regardless of letter case and as a beginning, so only REV. BRENO's
        // "SEDE NOVA" row prints.
        QCOMPARE(preparoPastores(), cabecalhoPastores() + todosAtivos().mid(1, 1));
        // None of these prints shows a message.
        QVERIFY(tela->messages.isEmpty());
    }

    void pastoresNaoImprimeExPastores()
    {
        // The former pastors' option fills the same list; the pastors' print
        // lists the active pastors under its title all the same.
        semeiaPastores();
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        // Loads the former pastors straight into the pastors' list through carregaInativos,
        // without the option button.
        carregaInativos(tipoInativo(Inativo::ExPastores), *w->lista(ListaRel::LstPastores));
        // The list shows REV. ANTIGO before the print.
        QCOMPARE(pastores(*w), QStringList{QStringLiteral("REV. ANTIGO")});
        // The print runs with only the former pastor on screen.
        clica(w->botao(BotaoRel::imprimipastores));
        // It still reaches the pastors' report.
        QCOMPARE(tela->reports, QStringList{QStringLiteral("DRPastores")});
        // The print lists the active pastors, not what the list showed.
        QCOMPARE(preparoPastores(), cabecalhoPastores() + todosAtivos());
        // The former pastor's name appears in no staging row at all.
        QVERIFY(!preparoPastores().join(QLatin1Char('\n')).contains(QStringLiteral("ANTIGO")));
        // After the print the list shows the four active pastors again.
        QCOMPARE(pastores(*w).size(), 4);
    }

    // Two cases in which no active pastor exists: an empty table, or only a former pastor.
    void guardaPastores_data()
    {
        QTest::addColumn<bool>("comFormer");
        QTest::newRow("no pastor at all") << false;
        QTest::newRow("former pastors only") << true;
    }

    // Both cases must stop at the guard.
    void guardaPastores()
    {
        // Picks the case.
        QFETCH(bool, comFormer);
        // Only an inactive pastor is stored, so the icon still loads no rows.
        if (comFormer)
            pastor(QStringLiteral("REV. ANTIGO"), kNao, QStringLiteral("SEDE"), QStringLiteral("TITULAR"),
                   QStringLiteral("1990"), QStringLiteral("2000"));
        pasta->exec(QStringLiteral("INSERT INTO TBRelPastores (Pastor) VALUES ('LAST PRINT')"));
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        // The icon is clicked with no active pastor stored.
        clica(w->botao(BotaoRel::ChameleonBtn4));
        // The icon loads zero rows.
        QCOMPARE(w->lista(ListaRel::LstPastores)->linhas(), 0);
        // "SEDE" matches only the inactive pastor's field, so the print still finds nobody.
        digitaCombo(w->combo(ComboRel::CBCampo), QStringLiteral("SEDE"));
        // This print meets the guard.
        clica(w->botao(BotaoRel::imprimipastores));
        // The guard shows exactly one message.
        QCOMPARE(tela->messages.size(), 1);
        // The message carries the window's usual title.
        QCOMPARE(tela->messages.constFirst().title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        // The message tells the user to click the pastors' icon.
        QCOMPARE(tela->messages.constFirst().text, QStringLiteral("Não há relatório na lista. Clique no ícone Pastores."));
        // The message is informational, not an error.
        QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Information);
        // No report is shown.
        QVERIFY(tela->reports.isEmpty());
        // The staging table is left as it was.
        QCOMPARE(preparoPastores(), QStringList{QStringLiteral("LAST PRINT|~|~|~|~")});
        // The guard leaves the typed field in the box.
        QCOMPARE(w->combo(ComboRel::CBCampo)->currentText(), QStringLiteral("SEDE"));
        // The connection is closed again after the guard.
        QVERIFY(!cn().isOpen());
    }

    // ---------------------------------------------------------------- officers

    void iconeOficiais()
    {
        // Officers are seeded before the window opens.
        semeiaOficiais();
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        QCOMPARE(itensDe(w->combo(ComboRel::CBTipo)),
                 (QStringList{QStringLiteral("PRESBÍTERO"), QStringLiteral("DIÁCONO"), QStringLiteral("TODOS")}));
        // An office is set before the icon. The click must empty the box and list every active
        // officer.
        w->combo(ComboRel::CBTipo)->setEditText(QStringLiteral("DIÁCONO"));
        // This button acts as the officers' icon.
        clica(w->botao(BotaoRel::ChameleonBtn2));
        // The icon empties the office box.
        QCOMPARE(w->combo(ComboRel::CBTipo)->currentText(), QString());
        // The four active officers in name order; ZACARIAS is left out.
        QCOMPARE(oficiais(*w), (QStringList{QStringLiteral("ANDRÉ"), QStringLiteral("JOSÉ"), QStringLiteral("MARCOS"),
                                            QStringLiteral("PEDRO")}));
        // The officers' list widget, checked below.
        ListaRegistros *l = w->lista(ListaRel::LstOficiais);
        // Like the pastors' list, it stays hidden and has the same geometry.
        QVERIFY(!l->isVisibleTo(w.get()));
        // Same twips geometry as the pastors' list.
        QCOMPARE(l->geometry(), QRect(twips(7200), twips(960), twips(12975), twips(8835)));
        // Row 3 is PEDRO once the list is sorted; column 0 holds his codigo.
        QCOMPARE(l->texto(3, 0), pasta->query(QStringLiteral("SELECT codigo FROM TBOficiais WHERE Membro = 'PEDRO'")));
        // Columns 2 to 4 are the office, the congregation and the term end.
        QCOMPARE((QStringList{l->texto(3, 2), l->texto(3, 3), l->texto(3, 4)}),
                 (QStringList{QStringLiteral("PRESBÍTERO"), QStringLiteral("SEDE"), QStringLiteral("31/12/2028")}));
        // Row 0 is ANDRÉ, whose null congregation and term end read as empty.
        QCOMPARE((QStringList{l->texto(0, 3), l->texto(0, 4)}), (QStringList{QString(), QString()}));
        // The load shows no message.
        QVERIFY(tela->messages.isEmpty());
        // The connection is closed after the load.
        QVERIFY(!cn().isOpen());
    }

    // Each row gives an office picked from CBTipo and the officers it must list.
    void tipo_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QStringList>("esperado");
        // JOSÉ and PEDRO are listed; the inactive ZACARIAS is not.
        QTest::newRow("PRESBÍTERO") << QStringLiteral("PRESBÍTERO")
                                    << QStringList{QStringLiteral("JOSÉ"), QStringLiteral("PEDRO")};
        QTest::newRow("DIÁCONO") << QStringLiteral("DIÁCONO")
                                 << QStringList{QStringLiteral("ANDRÉ"), QStringLiteral("MARCOS")};
        // The delivered entry "TODOS" lists every office, not none.
        QTest::newRow("TODOS") << QStringLiteral("TODOS")
                               << QStringList{QStringLiteral("ANDRÉ"), QStringLiteral("JOSÉ"), QStringLiteral("MARCOS"),
                                              QStringLiteral("PEDRO")};
    }

    // The extra lower-case officer is added to every case but PRESBÍTERO.
    void tipo()
    {
        QFETCH(QString, entrada);
        QFETCH(QStringList, esperado);
        // Officers are seeded before the extra one below.
        semeiaOficiais();
        // Lower case in the table: the database ignores letter case.
        oficial(QStringLiteral("LUCAS"), QStringLiteral("diácono"), QStringLiteral("SEDE"),
                QStringLiteral("01/01/2030"), QStringLiteral("sim"));
        if (entrada != QStringLiteral("PRESBÍTERO"))
            esperado.insert(esperado.indexOf(QStringLiteral("MARCOS")), QStringLiteral("LUCAS"));
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        // The icon is clicked before the pick, as a user would.
        clica(w->botao(BotaoRel::ChameleonBtn2));
        // The pick runs the office's load.
        escolheNaLista(w->combo(ComboRel::CBTipo), entrada);
        // The list matches the expected officers, LUCAS included where he belongs.
        QCOMPARE(oficiais(*w), esperado);
        // No message is shown.
        QVERIFY(tela->messages.isEmpty());
    }

    void todosNaoApagaALista()
    {
        // An office of "TODOS…" no longer hides anyone.
        semeiaOficiais();
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        // Picked without clicking the icon first; the pick alone loads the four active officers.
        escolheNaLista(w->combo(ComboRel::CBTipo), QStringLiteral("TODOS"));
        // Four officers are listed.
        QCOMPARE(oficiais(*w).size(), 4);
        clica(w->botao(BotaoRel::imprimioficiais));
        // The officers' report is shown.
        QCOMPARE(tela->reports, QStringList{QStringLiteral("DROficiais")});
        QCOMPARE(preparoOficiais(), cabecalhoOficiais(QStringLiteral("OFICIAL: TODOS"), false) + todosOficiais());
    }

    void imprimeTodosOsCargos()
    {
        // Officers are seeded before the window opens.
        semeiaOficiais();
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        // The icon empties the office box.
        clica(w->botao(BotaoRel::ChameleonBtn2));
        // The print runs with the box empty.
        clica(w->botao(BotaoRel::imprimioficiais));
        // The officers' report is shown.
        QCOMPARE(tela->reports, QStringList{QStringLiteral("DROficiais")});
        // No message is shown.
        QVERIFY(tela->messages.isEmpty());
        // With the box empty there is no office line, and all four captions are used.
        QCOMPARE(preparoOficiais(), cabecalhoOficiais(QString(), false) + todosOficiais());
        // The connection is closed after the print.
        QVERIFY(!cn().isOpen());
    }

    void imprimeUmCargo()
    {
        // Officers are seeded before the window opens.
        semeiaOficiais();
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        // The icon is clicked first.
        clica(w->botao(BotaoRel::ChameleonBtn2));
        // The pick loads the deacons.
        escolheNaLista(w->combo(ComboRel::CBTipo), QStringLiteral("DIÁCONO"));
        // The print runs for DIÁCONO.
        clica(w->botao(BotaoRel::imprimioficiais));
        // ANDRÉ's row has empty congregation and term fields, and both rows end in "~" where the
        // dropped office column stood.
        QCOMPARE(preparoOficiais(), (cabecalhoOficiais(QStringLiteral("OFICIAL: DIÁCONO"), true) +
                                     QStringList{QStringLiteral("ANDRÉ|||~"), QStringLiteral("MARCOS|JARDIM|31/12/2027|~")}));
        // The office emptied after the preview by the program: the same
        // officers under the same office line.
        const QStringList primeira = preparoOficiais();
        // The box is empty once the preview closes.
        QCOMPARE(w->combo(ComboRel::CBTipo)->currentText(), QString());
        // A second print runs with the box empty.
        clica(w->botao(BotaoRel::imprimioficiais));
        // The second print still gives the deacons under the DIÁCONO line.
        QCOMPARE(preparoOficiais(), primeira);
        // Both prints reached the preview.
        QCOMPARE(tela->reports.size(), 2);
    }

    // Each row gives typed office text, the office the office line must show, whether the
    // one-office layout applies, and the expected rows.
    void textoDigitado_data()
    {
        // The text typed into CBTipo.
        QTest::addColumn<QString>("digitado");
        // The office shown on the office line.
        QTest::addColumn<QString>("cargo"); // the office line's office
        // Whether the one-office layout applies.
        QTest::addColumn<bool>("umCargo");
        // The expected data rows.
        QTest::addColumn<QStringList>("dados"); // empty: the guard's message instead
        // The deacons' two rows, shared by several cases.
        const QStringList diaconos{QStringLiteral("ANDRÉ|||~"), QStringLiteral("MARCOS|JARDIM|31/12/2027|~")};
        QTest::newRow("TODOS typed") << QStringLiteral("TODOS") << QStringLiteral("TODOS") << false << todosOficiais();
        // An entry typed apart from letter case or blanks prints as the entry.
        QTest::newRow("todos in lower case")
            << QStringLiteral("todos") << QStringLiteral("TODOS") << false << todosOficiais();
        // A beginning of an office is printed as typed on the office line, yet it selects both
        // presbyters in the one-office layout.
        QTest::newRow("an office's beginning")
            << QStringLiteral("PRESB") << QStringLiteral("PRESB") << true
            << QStringList{QStringLiteral("JOSÉ|JARDIM|31/12/2029|~"), QStringLiteral("PEDRO|SEDE|31/12/2028|~")};
        // Lower case prints under the entry's own spelling.
        QTest::newRow("lower case") << QStringLiteral("diácono") << QStringLiteral("DIÁCONO") << true << diaconos;
        // Blanks around the text are dropped.
        QTest::newRow("blanks around") << QStringLiteral(" DIÁCONO ") << QStringLiteral("DIÁCONO") << true << diaconos;
        // Lower case and a trailing blank together resolve to PRESBÍTERO.
        QTest::newRow("blanks, lower case") << QStringLiteral("presbítero ") << QStringLiteral("PRESBÍTERO") << true
                                            << QStringList{QStringLiteral("JOSÉ|JARDIM|31/12/2029|~"),
                                                           QStringLiteral("PEDRO|SEDE|31/12/2028|~")};
        // No officer holds this office, so the guard's message appears.
        QTest::newRow("an office nobody holds") << QStringLiteral("BISPO") << QString() << true << QStringList{};
        // The apostrophe matches nothing and must not break the load's query.
        QTest::newRow("apostrophe") << QStringLiteral("D'IÁCONO") << QString() << true << QStringList{};
        // 500 characters match no office and reach the guard.
        QTest::newRow("500 characters") << QString(500, QChar(0x00C9)) << QString() << true << QStringList{};
    }

    void textoDigitado()
    {
        // The print loads the list by the typed office: the officers printed
        // are those the office line names, whatever the last load held.
        QFETCH(QString, digitado);
        // Fetched for the office line.
        QFETCH(QString, cargo);
        // Fetched for the layout choice.
        QFETCH(bool, umCargo);
        // Fetched for the expected rows.
        QFETCH(QStringList, dados);
        // Officers are seeded before the window opens.
        semeiaOficiais();
        // A leftover staging row that only the guard's branch expects to survive.
        pasta->exec(QStringLiteral("INSERT INTO TBRelOficiais (Membro) VALUES ('LAST PRINT')"));
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        // The icon is clicked first.
        clica(w->botao(BotaoRel::ChameleonBtn2));
        // The office is typed into the box.
        digitaCombo(w->combo(ComboRel::CBTipo), digitado);
        // Typing alone does not reload: the list still holds the icon's four.
        QCOMPARE(oficiais(*w).size(), 4);
        // The print is what loads by the typed text.
        clica(w->botao(BotaoRel::imprimioficiais));
        // No expected rows means the typed text must reach the guard.
        if (dados.isEmpty()) {
            // The guard shows exactly one message.
            QCOMPARE(tela->messages.size(), 1);
            // The message tells the user to click the officers' icon.
            QCOMPARE(tela->messages.constFirst().text,
                     QStringLiteral("Não há relatório na lista. Clique no ícone Oficiais."));
            // No report is shown.
            QVERIFY(tela->reports.isEmpty());
            // The staging table is left as it was.
            QCOMPARE(preparoOficiais(), QStringList{QStringLiteral("LAST PRINT|~|~|~")});
            // The guard leaves the typed text in the box.
            QCOMPARE(w->combo(ComboRel::CBTipo)->currentText(), digitado);
            // A right office typed next is loaded and printed.
            digitaCombo(w->combo(ComboRel::CBTipo), QStringLiteral("DIÁCONO"));
            // The print now loads by the new text.
            clica(w->botao(BotaoRel::imprimioficiais));
            // Still one message, so this print added none.
            QCOMPARE(tela->messages.size(), 1);
            // The deacons' expected rows.
            const QStringList diaconos{QStringLiteral("ANDRÉ|||~"), QStringLiteral("MARCOS|JARDIM|31/12/2027|~")};
            // The deacons print under the DIÁCONO line.
            QCOMPARE(preparoOficiais(), cabecalhoOficiais(QStringLiteral("OFICIAL: DIÁCONO"), true) + diaconos);
        } else {
            // On failure the last message is printed.
            QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
            // The office line is "OFICIAL: " followed by the resolved office, with the case's
            // layout.
            QCOMPARE(preparoOficiais(), cabecalhoOficiais(QStringLiteral("OFICIAL: ") + cargo, umCargo) + dados);
        }
        // The connection is closed whichever branch ran.
        QVERIFY(!cn().isOpen());
    }

    // Two ways to reach the guard: print before any load, or load an office whose only holder is
    // inactive.
    void guardaOficiais_data()
    {
        // Whether the icon is clicked.
        QTest::addColumn<bool>("clicaIcone");
        // The office picked, or empty for none.
        QTest::addColumn<QString>("escolha");
        // Nothing is clicked or picked before the print.
        QTest::newRow("before the icon") << false << QString();
        // DIÁCONO matches only the inactive MARCOS.
        QTest::newRow("no office matches") << true << QStringLiteral("DIÁCONO");
    }

    // Both cases must stop at the guard.
    void guardaOficiais()
    {
        // Fetched for the case.
        QFETCH(bool, clicaIcone);
        // Fetched for the case.
        QFETCH(QString, escolha);
        // PEDRO is the only active officer.
        oficial(QStringLiteral("PEDRO"), QStringLiteral("PRESBÍTERO"), QStringLiteral("SEDE"),
                QStringLiteral("31/12/2028"), kSim);
        // MARCOS is the only deacon and is inactive.
        oficial(QStringLiteral("MARCOS"), QStringLiteral("DIÁCONO"), QStringLiteral("JARDIM"),
                QStringLiteral("31/12/2027"), kNao);
        // A leftover staging row the guard must keep.
        pasta->exec(QStringLiteral("INSERT INTO TBRelOficiais (Membro) VALUES ('LAST PRINT')"));
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        // The icon runs only when the case clicks it.
        if (clicaIcone)
            clica(w->botao(BotaoRel::ChameleonBtn2));
        // The pick runs only when the case names an office.
        if (!escolha.isEmpty())
            escolheNaLista(w->combo(ComboRel::CBTipo), escolha);
        // The print meets the guard.
        clica(w->botao(BotaoRel::imprimioficiais));
        // The guard shows exactly one message.
        QCOMPARE(tela->messages.size(), 1);
        // The message carries the window's usual title.
        QCOMPARE(tela->messages.constFirst().title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        // The message tells the user to click the officers' icon.
        QCOMPARE(tela->messages.constFirst().text, QStringLiteral("Não há relatório na lista. Clique no ícone Oficiais."));
        // The message is informational, not an error.
        QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Information);
        // No report is shown.
        QVERIFY(tela->reports.isEmpty());
        // The staging table is left as it was.
        QCOMPARE(preparoOficiais(), QStringList{QStringLiteral("LAST PRINT|~|~|~")});
        // The box keeps the choice, or stays empty when nothing was picked.
        QCOMPARE(w->combo(ComboRel::CBTipo)->currentText(), escolha);
    }

    // ---------------------------------------------------------------- awkward values

    void nomesLongos()
    {
        // "REV. " plus 495 characters makes a 500-character name.
        const QString pastorLongo = QStringLiteral("REV. ") + QString(495, QChar(0x00C9));
        // A 500-character officer's name.
        const QString oficialLongo = QString(500, QLatin1Char('W'));
        // The long-named pastor is stored as active.
        pastor(pastorLongo, kSim, QStringLiteral("SEDE"), QStringLiteral("TITULAR"), QStringLiteral("2020"),
               QStringLiteral("2030"));
        // A 500-character congregation beside the long officer's name.
        oficial(oficialLongo, QStringLiteral("PRESBÍTERO"), QString(500, QLatin1Char('C')), QStringLiteral("01/01/2030"),
                kSim);
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        // The pastors' print runs without the icon being clicked and still lists the active
        // pastor.
        clica(w->botao(BotaoRel::imprimipastores));
        // The last staging row holds the full name and the other fields.
        QCOMPARE(preparoPastores().constLast(),
                 pastorLongo + QStringLiteral("|SEDE|TITULAR|2020|2030"));
        // The icon loads the long-named officer.
        clica(w->botao(BotaoRel::ChameleonBtn2));
        // The officers' print runs.
        clica(w->botao(BotaoRel::imprimioficiais));
        // The last staging row holds the full name and the full 500-character congregation.
        QCOMPARE(preparoOficiais().constLast(), oficialLongo + QStringLiteral("|PRESBÍTERO|") +
                                                    QString(500, QLatin1Char('C')) + QStringLiteral("|01/01/2030"));
        // Both reports were shown, in order.
        QCOMPARE(tela->reports, (QStringList{QStringLiteral("DRPastores"), QStringLiteral("DROficiais")}));
        // Neither print shows a message.
        QVERIFY(tela->messages.isEmpty());
    }

    // Long names beside long fields and congregations, in the pastors' list
    // and in the officers' list of every office and of one: every value reads
    // whole from the PDF, apart from its neighbours, none cut.
    void valoresLongosLegiveis()
    {
        // Two pastors whose long names sit beside the long congregations that longos supplies.
        const QList<QStringList> pastores = {
            {QStringLiteral("REV. JOSÉ ROBERTO DE ALBUQUERQUE D'ÁVILA CAVALCANTI MOURÃO"), longos::congregacoes().at(0),
             QStringLiteral("AUXILIAR"), QStringLiteral("2001"), QStringLiteral("2010")},
            {QStringLiteral("REV. WALMIR MAXIMIANO D'ÁVILA MENDONÇA SANTOS MAGALHÃES"), longos::congregacoes().at(1),
             QStringLiteral("AUXILIAR"), QStringLiteral("2011"), QStringLiteral("2020")}};
        // Each pastor is stored as active.
        for (const QStringList &p : pastores)
            pastor(p.at(0), kSim, p.at(1), p.at(2), p.at(3), p.at(4));
        // Two deacons with long names and long congregations.
        const QList<QStringList> oficiais = {
            {longos::nomes().at(0), QStringLiteral("DIÁCONO"), longos::congregacoes().at(0), QStringLiteral("31/12/2027")},
            {longos::nomes().at(1), QStringLiteral("DIÁCONO"), longos::congregacoes().at(1), QStringLiteral("31/12/2028")}};
        // Each officer is stored as active.
        for (const QStringList &o : oficiais)
            oficial(o.at(0), o.at(1), o.at(2), o.at(3), kSim);
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        // The pastors' icon loads the long names.
        clica(w->botao(BotaoRel::ChameleonBtn4));
        // The pastors' print.
        clica(w->botao(BotaoRel::imprimipastores));
        // The officers' icon.
        clica(w->botao(BotaoRel::ChameleonBtn2));
        // The all-offices print.
        clica(w->botao(BotaoRel::imprimioficiais));
        // The icon again before the pick.
        clica(w->botao(BotaoRel::ChameleonBtn2));
        // DIÁCONO is picked for the one-office print.
        escolheNaLista(w->combo(ComboRel::CBTipo), QStringLiteral("DIÁCONO"));
        // The one-office print.
        clica(w->botao(BotaoRel::imprimioficiais));
        // Three reports were shown, in order.
        QCOMPARE(tela->reports,
                 (QStringList{QStringLiteral("DRPastores"), QStringLiteral("DROficiais"), QStringLiteral("DROficiais")}));
        // Previews 0, 1 and 2 are the pastors' print, the all-offices print and the one-office
        // print.
        for (int i = 0; i < 3; ++i) {
            // The preview's text, as read from the PDF.
            const QString texto = textoDaPrevia(tela->previews.at(i));
            // The text split into its lines.
            const QStringList linhas = linhasPdf(texto);
            // No ellipsis anywhere, so no value was cut.
            QVERIFY2(!texto.contains(QStringLiteral("…")), qPrintable(texto));
            // The pastors' values are checked on the first preview and the officers' values on the
            // others.
            for (const QStringList &l : i == 0 ? pastores : oficiais)
                for (const QString &v : l)
                    if (i < 2 || v != l.at(1))
                        QVERIFY2(leInteiro(linhas, v), qPrintable(v + QStringLiteral(" in\n") + texto));
        }
    }

    void filtroComCuringas()
    {
        // "%" and "_" typed into a field are letters, not wildcards.
        semeiaPastores();
        // A field holding "%" and "_" as letters.
        pastor(QStringLiteral("REV. CURINGA"), kSim, QStringLiteral("50%_ROÇA"), QStringLiteral("AUXILIAR"),
               QStringLiteral("2020"), QStringLiteral("2021"));
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        // Picking the exact text lists only this pastor.
        escolheNaLista(w->combo(ComboRel::CBCampo), QStringLiteral("50%_ROÇA"));
        // Only REV. CURINGA is listed.
        QCOMPARE(pastores(*w), QStringList{QStringLiteral("REV. CURINGA")});
        // A lone "%" is set without a pick, so nothing loads yet.
        w->combo(ComboRel::CBCampo)->setEditText(QStringLiteral("%"));
        // Runs the field's load directly with that text.
        LoadPastoresCampo(*w);
        // Nobody is listed, so "%" did not match every field.
        QCOMPARE(pastores(*w), QStringList{});
    }

    void falhaNaCargaDeixaListaVazia()
    {
        // Officers are seeded before the window opens.
        semeiaOficiais();
        // The window is opened fresh for this test.
        auto w = abreDoPrograma();
        // The icon is clicked first.
        clica(w->botao(BotaoRel::ChameleonBtn2));
        // A first load succeeds with four officers.
        QCOMPARE(oficiais(*w).size(), 4);
        // An officer table without the term's end.
        pasta->exec(QStringLiteral("DROP TABLE TBOficiais"));
        // The table is recreated without DataFinal, so the icon's next load cannot read the term
        // end.
        pasta->exec(QStringLiteral("CREATE TABLE TBOficiais (codigo INTEGER PRIMARY KEY, Membro TEXT, "
                                   "CargoOficial TEXT, OndeCongrega TEXT, Ativo TEXT)"));
        // One row is inserted into the recreated table.
        pasta->exec(QStringLiteral("INSERT INTO TBOficiais (Membro, Ativo) VALUES ('PEDRO', 'SIM')"));
        // The icon's load fails.
        clica(w->botao(BotaoRel::ChameleonBtn2));
        // The failure shows exactly one message.
        QCOMPARE(tela->messages.size(), 1);
        // A failure shows a Critical message naming the procedure ChameleonBtn2_Click.
        QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Critical);
        // The message text names the procedure.
        QVERIFY(tela->messages.constFirst().text.contains(QStringLiteral("Procedimento:\tChameleonBtn2_Click")));
        // The earlier four rows are cleared, not left on screen.
        QCOMPARE(oficiais(*w), QStringList{});
        // The connection is closed even after the failure.
        QVERIFY(!cn().isOpen());
    }
};

// Builds main to run every private slot in declaration order. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestListasClero)
#include "test_listasclero.moc"

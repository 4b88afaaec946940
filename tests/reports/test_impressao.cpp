// The print step against a real database: the guard, the staging rows in
// append order, reprinting, the preview's caption and close step, and the
// member roll print read back from its PDF.

#include "data/database.h"
#include "reports/impressao.h"
#include "reports/impressaorol.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"

#include "gravador.h"
#include "pdftexto.h"
#include "valoreslongos.h"

#include <QPainter>
#include <QPdfWriter>
#include <QtTest>
#include <memory>

using namespace tessavar;
using namespace tessavar::test;
using longos::linhas;

namespace {

const QString kTitulo = QStringLiteral("GARVENHOLT RIVEZEVU");

// A church header with all four names set and accented, so that readbacks test accents too; the
// tests compare staged rows against its fields, not against these literals.
Igreja igrejaTeste()
{
    return {QStringLiteral("IGREJA PRESBITERIANA DO BRASIL"), QStringLiteral("SÍNODO ESPÍRITO SANTO"),
            QStringLiteral("PRESBITÉRIO DE VITÓRIA"), QStringLiteral("IGREJA PRESBITERIANA DE SÃO JOSÉ")};
}

// A rule as the roll stages it above a column: sublinhados(47) is a string of 47 underscores, and
// a zero or negative count gives an empty string.
QString sublinhados(int n)
{
    return QString(n, QLatin1Char('_'));
}

} // namespace

// Each slot runs against a fresh database folder and a scripted interface that records messages,
// opened reports and previews instead of showing them; the checks read those records and the
// staging tables.
class TestImpressao : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void guardaNaoTocaATabela();
    void guardaDepoisDeLinhasAsDeixa();
    void rolDeMembrosEmOrdem();
    void rolVazioSemMensagem();
    void reimprimirNaoDeixaLinhas();
    void legendaDeCadaPrevia_data();
    void legendaDeCadaPrevia();
    void cabecalhoComIgrejaVazia();
    void conexaoAbertaSoDuranteAPrevia();
    void pdfDoRol();
    void textosLongosNoPapel();
    void cadaLayoutLegivel_data();
    void cadaLayoutLegivel();
    void linhasApartadas_data();
    void linhasApartadas();

private:
    // The roll's staged rows in append order, since rowid follows insertion; each row reads as its
    // six columns joined by '|', so a row with every column empty or unset reads "|||||".
    QStringList linhasRol() const
    {
        return tf->rows(QStringLiteral("SELECT Membro, CIDADE, OndeCongrega, Celular, Professo, Registro FROM "
                                       "TBRelMembros ORDER BY rowid"));
    }
    // Two members for the roll, the second with no phone, and the total as the two-digit text the
    // roll prints.
    RolMembros rolDeDois() const
    {
        RolMembros r;
        r.igreja = igrejaTeste();
        r.congregacao = QStringLiteral("SEDE");
        r.total = QStringLiteral("02");
        r.membros = {{QStringLiteral("ANA MARIA"), QStringLiteral("VITÓRIA"), QStringLiteral("SEDE"),
                      QStringLiteral("(27)99999-0001"), QStringLiteral("SIM"), QStringLiteral("1")},
                     {QStringLiteral("JOÃO DA CONCEIÇÃO"), QStringLiteral("SERRA"), QStringLiteral("SEDE"),
                      QString(), QStringLiteral("NÃO"), QStringLiteral("1")}};
        return r;
    }

    // Writes the one preview shown to a PDF file.
    bool previaEmPdf(const QString &pdf) const
    {
        // A single print yields exactly one preview; with none or several this returns false, so
        // the caller's check fails instead of painting the wrong one.
        if (ui->previews.size() != 1)
            return false;
        // The writer ends with this call, so the file is complete before any caller reads it.
        QPdfWriter w(pdf);
        return ui->previews.at(0).paint(&w);
    }

    // Prints the roll and reads its one preview's pages back from a PDF.
    QStringList paginasDoRol(const RolMembros &r) const
    {
        // The print goes through the scripted interface, which keeps the preview for previaEmPdf
        // to paint.
        imprimeRolMembros(r);
        // The directory and its PDF are removed on return, after paginasPdf has read the pages
        // into strings; with no single preview the list is empty, and callers' size or content
        // checks then fail.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("rol.pdf"));
        return previaEmPdf(pdf) ? paginasPdf(pdf) : QStringList();
    }

    // Prints `linhas` after the long church header, as a report's print does.
    static void imprimeComCabecalho(ImprimeRelatorio &p, const QList<QStringList> &linhas)
    {
        // The first four long lines make the header, in the order CabecalhoIgreja takes them.
        const QStringList casa = longos::igreja();
        // esvazia empties the staging table first, so a case never reads rows left by the one
        // before it.
        p.esvazia().CabecalhoIgreja({casa.at(0), casa.at(1), casa.at(2), casa.at(3)});
        for (const QStringList &l : linhas)
            p.linha(l);
        // mostra hands the staged rows to the preview that the tests then paint.
        p.mostra();
    }

    // Made anew in init and dropped in cleanup, so each test starts from its own database.
    std::unique_ptr<TestFolder> tf;
    // Also made per test, so the counts of messages, reports and previews always start at zero.
    std::unique_ptr<ScriptedUi> ui;
};

// Both objects are rebuilt before every slot and every data row, so no recorded call leaks between
// cases.
void TestImpressao::init()
{
    tf = std::make_unique<TestFolder>();
    ui = std::make_unique<ScriptedUi>();
}

// FechaDB runs before tf is reset, so the connection is closed before the folder it points into is
// dropped.
void TestImpressao::cleanup()
{
    FechaDB();
    ui.reset();
    tf.reset();
}

// A failing guard shows one Ok information box with the program's caption and the given text,
// opens no report and leaves the staging table as it found it; a passing guard adds no message.
void TestImpressao::guardaNaoTocaATabela()
{
    // A row left over from an earlier print, which the failing guard must not remove.
    tf->exec(QStringLiteral("INSERT INTO TBRelNiver (Membro) VALUES ('DA ÚLTIMA VEZ')"));
    ImprimeRelatorio p(QStringLiteral("DRNiver"));
    const QString texto = QStringLiteral("Não há relatório na lista. Clique no ícone Aniversários de Nascimento.");
    QVERIFY(!p.guarda(false, texto));
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages.at(0).title, kTitulo);
    QCOMPARE(ui->messages.at(0).text, texto);
    QCOMPARE(ui->messages.at(0).icon, MsgIcon::Information);
    QCOMPARE(ui->messages.at(0).buttons, MsgButtons::Ok);
    QVERIFY(ui->reports.isEmpty());
    // Still only the leftover row: the guard neither empties the table nor stages anything.
    QCOMPARE(tf->rows(QStringLiteral("SELECT Membro FROM TBRelNiver")), QStringList{QStringLiteral("DA ÚLTIMA VEZ")});
    // With the condition true the guard returns true silently; the message count stays at 1.
    QVERIFY(p.guarda(true, texto));
    QCOMPARE(ui->messages.size(), 1);
}

// A report's own guard after some rows: those rows stay until the next print.
void TestImpressao::guardaDepoisDeLinhasAsDeixa()
{
    // This leftover must be gone once esvazia runs, before the rows below are staged.
    tf->exec(QStringLiteral("INSERT INTO TBRelLista (Membro) VALUES ('ANTIGA')"));
    ImprimeRelatorio p(QStringLiteral("DRLista"));
    // Six rows are staged: the blank row CabecalhoIgreja begins with, its four names, then the
    // title.
    p.esvazia().CabecalhoIgreja(igrejaTeste()).titulo(QStringLiteral("LISTA"));
    QVERIFY(!p.guarda(false, QStringLiteral("Sem ata.")));
    // Those six rows stay after the guard fails, and 'ANTIGA' is gone because esvazia emptied the
    // table.
    QCOMPARE(tf->rows(QStringLiteral("SELECT Membro FROM TBRelLista ORDER BY rowid")),
             (QStringList{QString(), igrejaTeste().nacional, igrejaTeste().sinodo, igrejaTeste().presbiterio,
                          igrejaTeste().igreja, QStringLiteral("LISTA")}));
    // Failing the guard also leaves the database connection closed.
    QVERIFY(!cn().isOpen());
}

void TestImpressao::rolDeMembrosEmOrdem()
{
    // The roll reaches the preview without any message box and opens DRMembros once.
    imprimeRolMembros(rolDeDois());
    QVERIFY(ui->messages.isEmpty());
    QCOMPARE(ui->reports, QStringList{QStringLiteral("DRMembros")});
    const Igreja i = igrejaTeste();
    // v is the five separators of a row whose six columns are all empty or unset; a heading row
    // reads as its text plus v.
    const QString v = QStringLiteral("|||||");
    // Fourteen rows: a blank row, four names, a blank row, congregation, total, two blank rows,
    // captions, rules and the two members. The third caption and rule stay empty because no
    // caption stands over the congregation.
    QCOMPARE(linhasRol(),
             (QStringList{v, i.nacional + v, i.sinodo + v, i.presbiterio + v, i.igreja + v, v,
                          QStringLiteral("CONGREGAÇÃO: SEDE") + v, QStringLiteral("Total de Membros: 02") + v, v, v,
                          // each caption and its rule over its own column; none over the congregation
                          QStringLiteral("NOME DO MEMBRO|ONDE MORA||CELULAR|PROFESSO?|"),
                          sublinhados(47) + QLatin1Char('|') + sublinhados(38) + QStringLiteral("||") +
                              sublinhados(32) + QLatin1Char('|') + sublinhados(34) + QLatin1Char('|'),
                          QStringLiteral("ANA MARIA|VITÓRIA|SEDE|(27)99999-0001|SIM|"),
                          QStringLiteral("JOÃO DA CONCEIÇÃO|SERRA|SEDE||NÃO|")}));
    // Heading rows set the first column only; the rest stay unset.
    QCOMPARE(tf->query(QStringLiteral("SELECT count(*) FROM TBRelMembros WHERE CIDADE IS NULL")), QStringLiteral("10"));
    // Twelve rows leave OndeCongrega unset: the ten heading rows, plus the caption and rule rows
    // whose third box is empty.
    QCOMPARE(tf->query(QStringLiteral("SELECT count(*) FROM TBRelMembros WHERE OndeCongrega IS NULL")),
             QStringLiteral("12"));
    // The four blank spacer rows (the 1st, 6th, 9th and 10th) hold an empty string in Membro
    // rather than NULL, unlike the columns they leave unset.
    QCOMPARE(tf->query(QStringLiteral("SELECT count(*) FROM TBRelMembros WHERE Membro = ''")), QStringLiteral("4"));
    // The preview was given the table's rows as appended.
    QCOMPARE(ui->previews.size(), 1);
    // The roll's caption is "Membros", and fourteen rows fit on a single page.
    QCOMPARE(ui->previews.at(0).title, QStringLiteral("Membros"));
    QCOMPARE(ui->previews.at(0).pageCount, 1);
}

// A roll with no members still prints without a message and still stages its headings.
void TestImpressao::rolVazioSemMensagem()
{
    RolMembros r = rolDeDois();
    r.membros.clear();
    r.total = QStringLiteral("00");
    r.congregacao = QStringLiteral("CONGREGAÇÃO CENTRAL");
    imprimeRolMembros(r);
    QVERIFY(ui->messages.isEmpty());
    QCOMPARE(ui->reports.size(), 1);
    const QStringList l = linhasRol();
    // Twelve rows: the fourteen of rolDeDois minus its two members.
    QCOMPARE(l.size(), 12);
    QCOMPARE(l.at(6), QStringLiteral("CONGREGAÇÃO: CONGREGAÇÃO CENTRAL|||||"));
    QCOMPARE(l.at(7), QStringLiteral("Total de Membros: 00|||||"));
    // The last row is the rule row, which begins with the 47 underscores over the name column.
    QVERIFY(l.at(11).startsWith(sublinhados(47)));
}

// A second print starts from an empty table, also after the other report
// that shares it.
void TestImpressao::reimprimirNaoDeixaLinhas()
{
    // Another report sharing TBRelMembros stages rows first; with the map {1, 0, 0, 0, 0, 2} the
    // name lands in Membro and the date in Registro, as the query below confirms.
    ImprimeRelatorio outro(QStringLiteral("DRMembros"));
    outro.esvazia().CabecalhoIgreja(igrejaTeste()).titulo(QStringLiteral("MEMBROS TRANSFERIDOS"));
    outro.dados({{QStringLiteral("PEDRO"), QStringLiteral("01/01/2020")}}, {1, 0, 0, 0, 0, 2});
    outro.mostra();
    QCOMPARE(tf->query(QStringLiteral("SELECT Registro FROM TBRelMembros WHERE Membro = 'PEDRO'")),
             QStringLiteral("01/01/2020"));

    // Two roll prints in a row; only the second one's rows may remain.
    imprimeRolMembros(rolDeDois());
    RolMembros segundo = rolDeDois();
    segundo.membros.removeFirst();
    segundo.total = QStringLiteral("01");
    imprimeRolMembros(segundo);
    const QStringList l = linhasRol();
    // Thirteen rows: the twelve heading rows plus the second print's single member.
    QCOMPARE(l.size(), 13);
    QCOMPARE(l.at(7), QStringLiteral("Total de Membros: 01|||||"));
    QCOMPARE(l.at(12), QStringLiteral("JOÃO DA CONCEIÇÃO|SERRA|SEDE||NÃO|"));
    // No row remains from the other report or from the first roll.
    QCOMPARE(tf->query(QStringLiteral("SELECT count(*) FROM TBRelMembros WHERE Membro IN ('PEDRO', "
                                      "'MEMBROS TRANSFERIDOS', 'ANA MARIA')")),
             QStringLiteral("0"));
    // One report for each of the three prints.
    QCOMPARE(ui->reports.size(), 3);
}

// For each layout: the caption its preview bears and the staging table it fills. DRNiver and
// DRCasamentos share TBRelNiver.
void TestImpressao::legendaDeCadaPrevia_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<QString>("tabela");
    QTest::newRow("DRNiver") << QStringLiteral("DRNiver") << QStringLiteral("Lista Aniversariantes") << QStringLiteral("TBRelNiver");
    QTest::newRow("DRCasamentos") << QStringLiteral("DRCasamentos") << QStringLiteral("Casamentos") << QStringLiteral("TBRelNiver");
    QTest::newRow("DRDizimos") << QStringLiteral("DRDizimos") << QStringLiteral("Relação de Dizimistas") << QStringLiteral("TBRelDizimistas");
    QTest::newRow("DRPastores") << QStringLiteral("DRPastores") << QStringLiteral("Pastores") << QStringLiteral("TBRelPastores");
    QTest::newRow("DRMembros") << QStringLiteral("DRMembros") << QStringLiteral("Membros") << QStringLiteral("TBRelMembros");
    QTest::newRow("DRDados") << QStringLiteral("DRDados") << QStringLiteral("Dados Para Transferência") << QStringLiteral("TBRelDados");
    QTest::newRow("DRLista") << QStringLiteral("DRLista") << QStringLiteral("Lista de Presença") << QStringLiteral("TBRelLista");
    QTest::newRow("DROficiais") << QStringLiteral("DROficiais") << QStringLiteral("Oficiais") << QStringLiteral("TBRelOficiais");
}

// Every layout binds to the table it fills, and its preview bears its caption.
void TestImpressao::legendaDeCadaPrevia()
{
    QFETCH(QString, layout);
    QFETCH(QString, legenda);
    QFETCH(QString, tabela);
    ImprimeRelatorio p(layout);
    // The table is bound when the object is built, before anything is staged.
    QCOMPARE(p.tabela(), tabela);
    bool depoisRodou = false;
    // The callback given to mostra runs after the preview closes; it records that it ran and
    // checks that the connection is already closed by then.
    p.esvazia().titulo(QStringLiteral("PRIMEIRA LINHA")).mostra([&depoisRodou] {
        // After the preview has closed, and only then.
        QVERIFY(!cn().isOpen());
        depoisRodou = true;
    });
    // The callback has run by the time mostra returns.
    QVERIFY(depoisRodou);
    QCOMPARE(ui->previews.size(), 1);
    const ReportRequest &r = ui->previews.at(0);
    QCOMPARE(r.layoutName, layout);
    QCOMPARE(r.title, legenda);
    // The PDF's name is the caption plus ".pdf".
    QCOMPARE(r.pdfName, legenda + QStringLiteral(".pdf"));
    QCOMPARE(r.pageCount, 1);
    QVERIFY(p.documento());
    // The document holds one row, the title, since no header was staged.
    QCOMPARE(p.documento()->linhas(), 1);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    {
        QPdfWriter w(pdf);
        // The writer's scope closes before textoPdf reads the file.
        QVERIFY(r.paint(&w));
    }
    const QString texto = textoPdf(pdf);
    QVERIFY(texto.contains(QStringLiteral("PRIMEIRA LINHA")));
    // The text of the layout's own report-header item must be in the PDF: item 0 for DRDizimos,
    // item 1 for every other layout.
    QVERIFY(texto.contains(layoutPorNome(layout)->cabecalhoRelatorio.itens.at(layout == QLatin1String("DRDizimos") ? 0 : 1).texto));
}

void TestImpressao::cabecalhoComIgrejaVazia()
{
    // A header with only the synod set still stages all five header rows.
    ImprimeRelatorio p(QStringLiteral("DRPastores"));
    Igreja semNome;
    semNome.sinodo = QStringLiteral("SÍNODO");
    p.esvazia().CabecalhoIgreja(semNome).mostra();
    // Each row reads as Pastor and Campo joined by '|'; only the synod row has text, and Campo
    // stays empty throughout.
    QCOMPARE(tf->rows(QStringLiteral("SELECT Pastor, Campo FROM TBRelPastores ORDER BY rowid")),
             (QStringList{QStringLiteral("|"), QStringLiteral("|"), QStringLiteral("SÍNODO|"), QStringLiteral("|"),
                          QStringLiteral("|")}));
    // Four rows hold an empty string in Pastor: the leading blank row and the three unset names.
    QCOMPARE(tf->query(QStringLiteral("SELECT count(*) FROM TBRelPastores WHERE Pastor = ''")), QStringLiteral("4"));
}

void TestImpressao::conexaoAbertaSoDuranteAPrevia()
{
    bool abertaNaPrevia = false;
    bool lidaNaPrevia = false;
    // The hook runs while the preview is open; it records whether the connection and the recordset
    // are open at that moment.
    ui->onReport = [&](const ReportRequest &) {
        abertaNaPrevia = cn().isOpen();
        lidaNaPrevia = rs().isOpen();
    };
    imprimeRolMembros(rolDeDois());
    QVERIFY(abertaNaPrevia);
    QVERIFY(lidaNaPrevia);
    // After the print both are closed again, so they stay open only while the preview lasts.
    QVERIFY(!cn().isOpen());
    QVERIFY(!rs().isOpen());
}

// The roll's preview, printed to a PDF and read back: header, congregation,
// total, captions, rules and members in order, accents right.
void TestImpressao::pdfDoRol()
{
    RolMembros r = rolDeDois();
    // Sixty more members, numbered with three zero-padded digits ("MEMBRO 001" to "MEMBRO 060"),
    // bring the roll to 62 rows, which is too many for one page.
    for (int i = 0; i < 60; ++i)
        r.membros << QStringList{QStringLiteral("MEMBRO %1").arg(i + 1, 3, 10, QLatin1Char('0')), QStringLiteral("CARIACICA"),
                                 QStringLiteral("SEDE"), QStringLiteral("(27)98888-7777"), QStringLiteral("SIM")};
    r.total = QStringLiteral("62");
    const QStringList paginas = paginasDoRol(r);
    // Two pages, both in the PDF and in the preview's own page count.
    QCOMPARE(paginas.size(), 2);
    QCOMPARE(ui->previews.at(0).pageCount, 2);
    const QStringList p1 = linhasPdf(paginas.at(0));
    const QStringList esperado = {QStringLiteral("MEMBROS DA IGREJA"),
                                  igrejaTeste().nacional,
                                  igrejaTeste().sinodo,
                                  igrejaTeste().presbiterio,
                                  igrejaTeste().igreja,
                                  QStringLiteral("CONGREGAÇÃO: SEDE"),
                                  QStringLiteral("Total de Membros: 62")};
    // vistos keeps the expected lines in the order the page has them and skips all other lines, so
    // the comparison checks both their presence and their order.
    QStringList vistos;
    for (const QString &l : p1)
        if (esperado.contains(l))
            vistos << l;
    QCOMPARE(vistos, esperado);
    // The captions follow the total; "PROFESSO?", wider than its box, still reads whole.
    const int nomes = p1.indexOf(QStringLiteral("Total de Membros: 62")) + 1;
    QCOMPARE(p1.at(nomes), QStringLiteral("NOME DO MEMBRO ONDE MORA CELULAR PROFESSO?"));
    QVERIFY(p1.at(nomes + 1).startsWith(QStringLiteral("_____")));
    // Each member prints as one line with its boxes separated by spaces; an empty phone adds
    // nothing, so João's line goes straight from SEDE to NÃO.
    QCOMPARE(p1.at(nomes + 2), QStringLiteral("ANA MARIA VITÓRIA SEDE (27)99999-0001 SIM"));
    QCOMPARE(p1.at(nomes + 3), QStringLiteral("JOÃO DA CONCEIÇÃO SERRA SEDE NÃO"));
    // The last line of each page carries the date and the page number.
    QCOMPARE(p1.constLast(), QStringLiteral("terça-feira, 15 de dezembro de 2026 Pág. 1"));
    const QStringList p2 = linhasPdf(paginas.at(1));
    // The title and the captions appear on the first page only; the second page begins with
    // members.
    QVERIFY(!paginas.at(1).contains(QStringLiteral("MEMBROS DA IGREJA")));
    QVERIFY(!paginas.at(1).contains(QStringLiteral("NOME DO MEMBRO")));
    QVERIFY(p2.constFirst().startsWith(QStringLiteral("MEMBRO ")));
    QVERIFY(p2.contains(QStringLiteral("MEMBRO 060 CARIACICA SEDE (27)98888-7777 SIM")));
    QCOMPARE(p2.constLast(), QStringLiteral("terça-feira, 15 de dezembro de 2026 Pág. 2"));
}

// Long header lines, congregation and names read whole from the roll's PDF
// though wider than their boxes, each apart from its neighbours; a
// 500-character name ends in "…" on its second line and leaves its
// neighbours whole.
void TestImpressao::textosLongosNoPapel()
{
    // Long header lines, a long congregation and long names, all wider than their boxes.
    RolMembros r;
    const QStringList casa = longos::igreja();
    r.igreja = {casa.at(0), casa.at(1), casa.at(2), casa.at(3)};
    const QString congregacao = longos::congregacoes().at(0);
    r.congregacao = congregacao;
    r.total = QStringLiteral("03");
    // "ÂNGELA D'ÁVILA " has 15 characters; 34 repeats give 510, and left(500) keeps 33 whole
    // repeats plus "ÂNGEL".
    const QString longo = QStringLiteral("ÂNGELA D'ÁVILA ").repeated(34).left(500);
    r.membros = {{longos::nomes().at(0), QStringLiteral("SÃO JOSÉ DO CALÇADO"), congregacao, QStringLiteral("(27)99999-0001"),
                  QStringLiteral("SIM")},
                 {longo, QStringLiteral("SERRA"), QStringLiteral("SEDE"), QStringLiteral("(27)99999-0002"),
                  QStringLiteral("NÃO")}};
    // value(0) gives an empty string when there is no page, so the checks below fail and print the
    // text instead of indexing past the list.
    const QStringList linhas = linhasPdf(paginasDoRol(r).value(0));
    const QString todas = linhas.join(QLatin1Char('\n'));
    // Each header name and the congregation line must read as one whole line.
    for (const QString &l : casa + QStringList{QStringLiteral("CONGREGAÇÃO: ") + congregacao})
        QVERIFY2(linhas.contains(l), qPrintable(l + QStringLiteral(" in\n") + todas));
    // Every value of the first member, and every value of the second except the long name.
    for (const QString &v : r.membros.at(0) + r.membros.at(1).mid(1))
        QVERIFY2(leInteiro(linhas, v), qPrintable(v + QStringLiteral(" in\n") + todas));
    // The long name: its beginning, on two lines, the second ending in "…";
    // the rest of its row whole, after one of them or on the line below.
    const int primeira = static_cast<int>(linhas.indexOf(QRegularExpression(QStringLiteral("ÂNGELA .*"))));
    QVERIFY2(primeira > 0 && primeira + 1 < linhas.size(), qPrintable(todas));
    // The name's two lines, plus a third in case the rest of the row falls on the line below.
    QStringList nome = linhas.mid(primeira, 3);
    QVERIFY2(tiraVizinhos(nome, QStringLiteral("SERRA SEDE (27)99999-0002 NÃO")) >= 0, qPrintable(todas));
    // The name's two lines joined by a space, the way they read as one value.
    const QString lido = nome.at(0) + QLatin1Char(' ') + nome.at(1);
    QVERIFY2(lido.endsWith(reticencias()), qPrintable(lido));
    // Without its "…", what printed is the start of the 500-character name.
    QVERIFY(longo.startsWith(lido.chopped(1)));
    // The full name holds 33 "ÂNGELA"; fewer than 20 shows that it was cut well short rather than
    // printed whole.
    QVERIFY(lido.count(QStringLiteral("ÂNGELA")) < 20);
    // Only the long name is cut: its neighbours end with no "…".
    QCOMPARE(todas.count(reticencias()), 1);
}

// Every layout with rows shaped as its report prints them and values as long
// as real ones get: every value reads whole in the PDF's text, apart from its
// neighbours, and none ends in "…", so that values that begin alike stay apart.
void TestImpressao::cadaLayoutLegivel_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QList<QStringList>>("linhas"); // the rows after the church header

    // These lengths are pinned so that the rows below test values as long as the comment above
    // says.
    QCOMPARE(longos::nomes().at(1).size(), 60);
    QCOMPARE(longos::nomes().at(2).size(), 60);
    QCOMPARE(longos::congregacoes().at(0).size(), 55);
    QCOMPARE(longos::congregacoes().at(1).size(), 55);
    QCOMPARE(longos::destinos().at(1).size(), 70);
    const QString pastor1 = QStringLiteral("REV. JOSÉ ROBERTO DE ALBUQUERQUE D'ÁVILA CAVALCANTI MOURÃO");
    const QString pastor2 = QStringLiteral("REV. WALMIR MAXIMIANO D'ÁVILA MENDONÇA SANTOS MAGALHÃES");
    const QString pastor3 = QStringLiteral("REV. MÁRCIA APARECIDA CONCEIÇÃO MENDES DOS SANTOS FALCÃO");

    // Rows go through linhas(), with '|' parting the boxes; values beginning with '_' are rules
    // and are left out of the read-back in cadaLayoutLegivel.
    QTest::newRow("DRNiver") << QStringLiteral("DRNiver")
                             << linhas({QString(), QStringLiteral("ANIVERSARIANTES DO MÊS DE SETEMBRO"), QString(),
                                        QString(), QStringLiteral("NOME|CELULAR|CONGREGA|DIA|MÊS"),
                                        QStringLiteral("_36|_40|_46|_49|_50"),
                                        QStringLiteral("N1|(27)99999-0001|C1|15|SETEMBRO"),
                                        QStringLiteral("N2|(27)98888-0002|C2|9|SETEMBRO"),
                                        QStringLiteral("N3||SEDE|31|SETEMBRO")});
    QTest::newRow("DRCasamentos") << QStringLiteral("DRCasamentos")
                                  << linhas({QString(), QStringLiteral("ANIVERSÁRIOS DE CASAMENTO"), QString(),
                                             QStringLiteral("DO MÊS DE NOVEMBRO"), QString(),
                                             QStringLiteral("CASAL||ONDE CONGREGA|DIA|MÊS"),
                                             QStringLiteral("_49|_40|_46|_49|_50"), QStringLiteral("N1|N3|C1|20|NOVEMBRO"),
                                             QStringLiteral("N2|N4|C2|5|NOVEMBRO"),
                                             QStringLiteral("N4|N2|SEDE|31|NOVEMBRO")});
    QTest::newRow("DRDizimos") << QStringLiteral("DRDizimos")
                               << linhas({QString(), QStringLiteral("DÍZIMOS DA CONGREGAÇÃO ") + longos::congregacoes().at(0),
                                          QString(), QStringLiteral("NOME DO MEMBRO|DÍZIMOS|OFERTAS|TOTAL"),
                                          QStringLiteral("_50|_30|_29|_25"), QStringLiteral("N1|_30|_29|_25"),
                                          QStringLiteral("N2|_30|_29|_25"), QStringLiteral("N3|_30|_29|_25"),
                                          QStringLiteral("N4|_30|_29|_25"), QString(), QStringLiteral("_37|_30|_29|_25"),
                                          QString(), QStringLiteral("TOTAIS|_30|_29|_25"), QString(), QString(),
                                          QStringLiteral("ASSINATURAS DOS DIÁCONOS|_30|_29")});
    QTest::newRow("DRPastores") << QStringLiteral("DRPastores")
                                << linhas({QString(), QString(), QString(),
                                           QStringLiteral("NOME DO PASTOR|CAMPO|TITULARIDADE|PRIMEIRO ANO|ÚLTIMO ANO"),
                                           QStringLiteral("_39|_38|_34|_34|_34"),
                                           pastor1 + QStringLiteral("|C1|AUXILIAR|2001|2010"),
                                           pastor2 + QStringLiteral("|C2|AUXILIAR|2011|"),
                                           pastor3 + QStringLiteral("|SEDE|TITULAR|1990|2000")});
    // The roll's caption row leaves its third box empty, as the roll print stages it.
    QTest::newRow("DRMembros, rol") << QStringLiteral("DRMembros")
                                    << linhas({QString(), QStringLiteral("CONGREGAÇÃO: ") + longos::congregacoes().at(0),
                                               QStringLiteral("Total de Membros: 04"), QString(), QString(),
                                               QStringLiteral("NOME DO MEMBRO|ONDE MORA||CELULAR|PROFESSO?"),
                                               QStringLiteral("_47|_38||_32|_34"),
                                               QStringLiteral("N1|SÃO JOSÉ DO CALÇADO|C1|(27)99999-0001|SIM"),
                                               QStringLiteral("N2|CACHOEIRO DE ITAPEMIRIM|C1|(27)99999-0002|NÃO"),
                                               QStringLiteral("N3|VITÓRIA|C1||SIM"),
                                               QStringLiteral("N4|D'ÁGUA BOA|C1|(27)99999-0004|SIM")});
    // The transferred-members report shares DRMembros but has its own captions and no rules.
    QTest::newRow("DRMembros, transferidos")
        << QStringLiteral("DRMembros")
        << linhas({QString(), QStringLiteral("M E M B R O S   T R A N S F E R I D O S"), QString(),
                   QStringLiteral("NOME DO MEMBRO|DATA TRANSFERÊNCIA|Nº. ATA|DESTINO"),
                   QStringLiteral("N1|01/02/2020|Nº 12/2020|D1"), QStringLiteral("N2|03/04/2021|13|D2"),
                   QStringLiteral("N3|05/06/2022|Nº 1.234/2022|C2")});
    // Label and value pairs, one value being a long street address.
    QTest::newRow("DRDados") << QStringLiteral("DRDados")
                             << linhas({QStringLiteral("_88"), QString(), QStringLiteral("NOME DO MEMBRO:|N3"),
                                        QStringLiteral("SEXO: (M=MASCULINO / F=FEMININO):|M"),
                                        QStringLiteral("NOME DO PAI:|N2"), QStringLiteral("NOME DA MÃE:|N4"),
                                        QStringLiteral("ENDEREÇO: RUA:|RUA PROFESSOR WALMIR MAXIMIANO DE MENDONÇA, "
                                                       "1234, APTO. 501"),
                                        QStringLiteral("CÔNJUGE:|N1"), QStringLiteral("ONDE CONGREGA:|C2"),
                                        QStringLiteral("NÚMERO DA ATA DE ARROLAMENTO:|Nº 12/2020")});
    QTest::newRow("DRLista") << QStringLiteral("DRLista")
                             << linhas({QString(), QStringLiteral("ATA Nº  1.234/2026"),
                                        QStringLiteral("DATA DA ASSEMBLÉIA:  15/12/2026"),
                                        QStringLiteral("TOTAL DE MEMBROS:  1.234"),
                                        QStringLiteral("QUÓRUM NECESSÁRIO:  411"), QString(), QString(),
                                        QStringLiteral("NOME DO MEMBRO|ASSINATURA"), QStringLiteral("_50|_49"),
                                        QStringLiteral("N1|_81"), QStringLiteral("N2|_81"), QStringLiteral("N3|_81"),
                                        QStringLiteral("N4|_81")});
    QTest::newRow("DROficiais") << QStringLiteral("DROficiais")
                                << linhas({QString(), QString(),
                                           QStringLiteral("NOME DO OFICIAL|CARGO ELEITO|ONDE CONGREGA|MANDATO ATÉ"),
                                           QStringLiteral("_31|_29|_32|_35"),
                                           QStringLiteral("N1|PRESBÍTERO|C1|31/12/2027"),
                                           QStringLiteral("N2|DIÁCONO|C2|31/12/2028"),
                                           QStringLiteral("N3|PRESBÍTERO|SEDE|")});
    // A single-office list leaves the second box empty in its caption, rule and member rows.
    QTest::newRow("DROficiais, um cargo")
        << QStringLiteral("DROficiais")
        << linhas({QString(), QStringLiteral("OFICIAL: DIÁCONO"), QString(), QString(),
                   QStringLiteral("NOME DO OFICIAL||ONDE CONGREGA|MANDATO ATÉ"), QStringLiteral("_41||_34|_34"),
                   QStringLiteral("N1||C1|31/12/2027"), QStringLiteral("N4||C2|31/12/2028")});
}

void TestImpressao::cadaLayoutLegivel()
{
    QFETCH(QString, layout);
    QFETCH(QList<QStringList>, linhas);
    ImprimeRelatorio p(layout);
    imprimeComCabecalho(p, linhas);
    QCOMPARE(ui->previews.size(), 1);
    // Each row set fits on one page.
    QCOMPARE(ui->previews.at(0).pageCount, 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    QVERIFY(previaEmPdf(pdf));
    const QString texto = textoPdf(pdf);
    const QStringList lidas = linhasPdf(texto);
    // No "…" anywhere: nothing was cut.
    QVERIFY2(!texto.contains(reticencias()), qPrintable(texto));
    // The values to read back are the header lines plus every non-empty value in the rows, leaving
    // out the rules that begin with '_'.
    QStringList valores = longos::igreja();
    for (const QStringList &l : linhas)
        for (const QString &v : l)
            if (!v.isEmpty() && !v.startsWith(QLatin1Char('_')))
                valores << v;
    for (const QString &v : valores)
        QVERIFY2(leInteiro(lidas, v), qPrintable(v + QStringLiteral(" in\n") + texto));
    // What reads is what shows: the ink is text drawn with a visible pen,
    // no outlines, nothing hidden.
    Folha folha;
    {
        // The painter's scope ends before foraDoTexto inspects what the page recorded.
        QPainter pintor(&folha);
        ui->previews.at(0).paintPage(pintor, 1);
    }
    // foraDoTexto is empty when every mark was text drawn with a visible pen; otherwise its text
    // shows the failure.
    QVERIFY2(foraDoTexto(folha.gravador).isEmpty(), qPrintable(foraDoTexto(folha.gravador)));
}

// Rows on paper stand apart, rendered from the PDF: each row's ink inside
// its own row, a blank band of at least half a point between it and the
// next, and inside a row no blank as high as the bands around it, so that a
// value's two lines read as one value. Two-line values follow each other
// (in the officers' list "…ASSUMPÇÃO" stands over "MAGALHÃES"), and single
// lines with accents and cedillas stand under and over them.
void TestImpressao::linhasApartadas_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("escritas"); // the rows after the church header, as linhas() reads them
    // Prefixed to a row, e fills the first box with a single accented line, so that e +
    // "DIÁCONO|SEDE|" becomes "ÉDER ÁVILA|DIÁCONO|SEDE|", a row with four boxes.
    const QString e = QStringLiteral("ÉDER ÁVILA|");
    QTest::newRow("DROficiais")
        << QStringLiteral("DROficiais")
        << QStringList{QStringLiteral("NOME DO OFICIAL|CARGO ELEITO|ONDE CONGREGA|MANDATO ATÉ"),
                       QStringLiteral("_31|_29|_32|_35"), QStringLiteral("Q1|PRESBÍTERO|Q4|31/12/2027"),
                       QStringLiteral("Q2|DIÁCONO|Q4|31/12/2028"), e + QStringLiteral("DIÁCONO|SEDE|"),
                       QStringLiteral("Q3|DIÁCONO|SÃO JOÃO|31/12/2029"), QStringLiteral("JOÃO QUEIROZ|PRESBÍTERO|QUINTÃO|"),
                       QStringLiteral("Q2|PRESBÍTERO|Q4|31/12/2030")};
    QTest::newRow("DRPastores")
        << QStringLiteral("DRPastores")
        << QStringList{QStringLiteral("Q1|Q4|AUXILIAR|2001|2010"), QStringLiteral("Q2|Q4|TITULAR|2011|"),
                       e + QStringLiteral("SEDE|AUXILIAR|1990|2000"), QStringLiteral("Q3|QUINTÃO|TITULAR|2020|2030"),
                       QStringLiteral("JOÃO QUEIROZ|SÃO JOÃO|AUXILIAR|2021|"), QStringLiteral("Q1|Q4|AUXILIAR|2001|2010")};
    QTest::newRow("DRNiver")
        << QStringLiteral("DRNiver")
        << QStringList{QStringLiteral("Q1|(27)99999-0001|Q4|15|SETEMBRO"), QStringLiteral("Q2|(27)99999-0002|Q4|9|SETEMBRO"),
                       e + QStringLiteral("|SEDE|31|SETEMBRO"), QStringLiteral("Q3|(27)98888-0002|Q4|1|SETEMBRO")};
    QTest::newRow("DRCasamentos")
        << QStringLiteral("DRCasamentos")
        << QStringList{QStringLiteral("Q1|Q2|Q4|20|NOVEMBRO"), QStringLiteral("Q3|Q1|Q4|5|NOVEMBRO"),
                       e + QStringLiteral("JOÃO QUEIROZ|SEDE|7|NOVEMBRO"), QStringLiteral("Q2|Q3|Q4|31|NOVEMBRO")};
    QTest::newRow("DRMembros")
        << QStringLiteral("DRMembros")
        << QStringList{QStringLiteral("Q5|SÃO JOSÉ DO CALÇADO|Q4|(27)99999-0001|SIM"),
                       QStringLiteral("Q5|VITÓRIA|Q4|(27)99999-0002|NÃO"), e + QStringLiteral("SERRA|SEDE||SIM"),
                       QStringLiteral("Q5|CARIACICA|Q4|(27)99999-0004|SIM")};
    // DRDados prints label and value pairs, one per row.
    QTest::newRow("DRDados") << QStringLiteral("DRDados")
                             << QStringList{QStringLiteral("NOME DO MEMBRO:|Q5"), QStringLiteral("NOME DO PAI:|Q5"),
                                            QStringLiteral("SEXO:|M"), QStringLiteral("NOME DA MÃE:|Q5")};
    QTest::newRow("DRLista") << QStringLiteral("DRLista")
                             << QStringList{QStringLiteral("Q5|_81"), QStringLiteral("Q5|_81"), e + QStringLiteral("_81"),
                                            QStringLiteral("Q5|_81")};
    QTest::newRow("DRDizimos") << QStringLiteral("DRDizimos")
                               << QStringList{QStringLiteral("Q5|_30|_29|_25"), QStringLiteral("Q5|_30|_29|_25"),
                                              e + QStringLiteral("_30|_29|_25"), QStringLiteral("Q5|_30|_29|_25")};
}

void TestImpressao::linhasApartadas()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, escritas);
    // The same linhas() reading that the written rows go through in cadaLayoutLegivel.
    const QList<QStringList> impressas = linhas(escritas);
    ImprimeRelatorio p(layout);
    imprimeComCabecalho(p, impressas);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    QVERIFY(previaEmPdf(pdf));
    // The long values do take two lines: they read whole, but not on one line.
    const QStringList lidas = linhasPdf(textoPdf(pdf));
    // Only the values in longos::cedilhas() are checked: each must read whole across lines, yet
    // never appear whole on a single line of text.
    for (const QStringList &l : impressas)
        for (const QString &v : l)
            if (longos::cedilhas().contains(v))
                QVERIFY2(leInteiro(lidas, v) && !lidas.join(QLatin1Char('\n')).contains(v), qPrintable(v));

    // The rows and a little more around them, rendered at 600 dpi.
    const LinhasNoPapel papel = linhasNoPapel(*p.documento(), pdf, 600);
    // A null page means the render failed, and the pixel checks would mean nothing.
    QVERIFY(!papel.pagina.isNull());
    // Half a point at 600 dpi: 10 / 1440 inch × 600 is about 4.17, which rounds to 4 pixel lines.
    const int meioPonto = qRound(10 * 600 / 1440.0);
    // linhasJuntas returns empty when every row stands apart by at least that band; otherwise its
    // text says which rows touch.
    const QString juntas = linhasJuntas(papel.pagina, papel.topos, papel.colunas, meioPonto);
    QVERIFY2(juntas.isEmpty(), qPrintable(juntas));
}

// The class is declared in this file, so its moc output is included here for Q_OBJECT.
QTEST_MAIN(TestImpressao)
#include "test_impressao.moc"

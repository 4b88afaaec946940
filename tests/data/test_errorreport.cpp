// The central error report: its exact text, the church name it carries, and
// what a failing procedure leaves behind.

#include "data/database.h"
#include "data/erro.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"

#include <QtTest>

using namespace tessavar;
using test::ScriptedUi;
using test::TestFolder;

namespace {
// Builds the whole report with CRLF line ends. The church goes on the Usuário line and the Estação
// line stays empty. The label, procedure and church fill %1 to %3 in one call, then line, number
// and description are added one by one.
QString expected(const QString &church, const QString &label, const QString &proc, int line, int number,
                 const QString &description)
{
    return QStringLiteral("!!! ATENÇÃO !!!\r\n"
                          "\r\n"
                          "Usuário:\t%1\r\n"
                          "Estação:\t\r\n"
                          "Data:\t15/12/2026\r\n"
                          "Hora:\t10:30:00\r\n"
                          "Projeto:\tGARVENHOLT RIVEZEVU\r\n"
                          "\r\n"
                          "Módulo:\t\t%2\r\n"
                          "Procedimento:\t%3\r\n"
                          "Linha:\t\t%4\r\n"
                          "Número:\t\t%5\r\n"
                          "Descrição:\t%6\r\n")
        .arg(church, label, proc)
        .arg(line)
        .arg(number)
        .arg(description);
}
} // namespace

class TestErrorReport : public QObject {
    Q_OBJECT

private slots:
    void reportTextIsExact_data()
    {
        QTest::addColumn<QStringList>("churches");
        QTest::addColumn<QString>("shown");
        // With no church rows, the Usuário line is empty.
        QTest::newRow("no church") << QStringList() << QString();
        QTest::newRow("one church") << QStringList{QStringLiteral("IGREJA PRESBITERIANA CENTRAL")}
                                    << QStringLiteral("IGREJA PRESBITERIANA CENTRAL");
        // With two church rows, the last one inserted is the one shown.
        QTest::newRow("last row wins") << QStringList{QStringLiteral("PRIMEIRA"), QStringLiteral("SEGUNDA")}
                                       << QStringLiteral("SEGUNDA");
    }
    void reportTextIsExact()
    {
        QFETCH(QStringList, churches);
        QFETCH(QString, shown);
        TestFolder folder;
        for (const QString &c : churches)
            folder.exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('%1')").arg(c));
        ScriptedUi ui;
        TrataErro(QStringLiteral("Formulário USRIgrejas"), QStringLiteral("cmdCadastrar_Click"), -2147217900,
                  QStringLiteral("Falha qualquer"), 42);
        QCOMPARE(ui.messages.size(), 1);
        const test::MessageShown &m = ui.messages[0];
        // This title ends with "!", unlike the title of the restore notice.
        QCOMPARE(m.title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
        QCOMPARE(m.icon, MsgIcon::Critical);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(m.text, expected(shown, QStringLiteral("Formulário USRIgrejas"), QStringLiteral("cmdCadastrar_Click"), 42,
                                  -2147217900, QStringLiteral("Falha qualquer")));
        // Reporting an error also closes the shared connection and recordset.
        QVERIFY(!cn().isOpen());
        QVERIFY(!rs().isOpen());
    }

    // A failing procedure: its tail reports the database's own negative
    // number and the line of the failing call, and everything is closed.
    void errorTailReportsAndEnds()
    {
        TestFolder folder;
        ScriptedUi ui;
        bool ranPastFailure = false;
        int failingLine = 0;
        // comTratamento runs the lambda and returns false when it throws. It then shows exactly
        // one report and closes the shared objects.
        const bool ok = comTratamento(QStringLiteral("Formulário UsrTeste"), QStringLiteral("Carrega"), [&] {
            AbreDB();
            rs().open(QStringLiteral("select * from TBMeses"), cn(), adOpenDynamic, adLockBatchOptimistic);
            // __LINE__ + 1 records the line of the failing call below, which the report must name.
            failingLine = __LINE__ + 1;
            rs().open(QStringLiteral("select * from TabelaQueNaoExiste"), cn(), adOpenDynamic, adLockBatchOptimistic);
            ranPastFailure = true;
        });
        QVERIFY(!ok);
        // The throw from the second open stops the lambda before its last step runs.
        QVERIFY(!ranPastFailure);
        QVERIFY(!cn().isOpen());
        QVERIFY(!rs().isOpen());
        QCOMPARE(ui.messages.size(), 1);
        const QString text = ui.messages[0].text;
        QVERIFY2(text.contains(QStringLiteral("Linha:\t\t%1\r\n").arg(failingLine)), qPrintable(text));
        // The number the database gives is negative, shown with its minus sign.
        QVERIFY(text.contains(QStringLiteral("Número:\t\t-")));
        QVERIFY(text.contains(QStringLiteral("Procedimento:\tCarrega\r\n")));
        // The engine's own message text reaches the report's description.
        QVERIFY(text.contains(QStringLiteral("no such table")));
    }

    void skippedStepsSayNothing()
    {
        TestFolder folder;
        ScriptedUi ui;
        int steps = 0;
        // A DbError makes ignorandoFalha return false, and it shows no message.
        QVERIFY(!ignorandoFalha([] { throw DbError(-1, QStringLiteral("x")); }));
        // A step that finishes makes it return true, and the step runs exactly once.
        QVERIFY(ignorandoFalha([&] { ++steps; }));
        QCOMPARE(steps, 1);
        QVERIFY(ui.messages.isEmpty());
    }
};

QTEST_MAIN(TestErrorReport)
#include "test_errorreport.moc"

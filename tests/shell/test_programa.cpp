// The real program, started from a fresh program folder with the delivered
// database beside it: the login window must come up and stay up.

#include "data/database.h"
#include "data/settings.h"
#include "pastaprograma_teste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessavar;

namespace {

// A fresh program folder: the built program and what the build lays out
// beside it (the build's own folder may hold the user's records by now).
bool novaPasta(const QString &destino)
{
    const QString programa = QStringLiteral("tessavar");
    if (!QFile::copy(QDir(QStringLiteral(TESSAVAR_PROGRAM_DIR)).filePath(programa), QDir(destino).filePath(programa)))
        return false;
    QString saida;
    if (!test::dispoePastaPrograma(destino, &saida)) {
        qWarning("%s", qPrintable(saida));
        return false;
    }
    return true;
}

} // namespace

class TestPrograma : public QObject {
    Q_OBJECT

private slots:
    void loginWindowComesUpOnTheDeliveredDatabase()
    {
        const QString entregue = QStringLiteral(TESSAVAR_PROGRAM_DIR);
        QVERIFY2(QFileInfo::exists(QDir(entregue).filePath(QStringLiteral("tessavar"))), "build the target 'programa' first");
        QTemporaryDir dir;
        QVERIFY(novaPasta(dir.path()));
        QVERIFY(QFileInfo(QDir(dir.path()).filePath(QStringLiteral("BDACORVANDEL.mdb"))).isFile());
        QVERIFY(QFileInfo(QDir(dir.path()).filePath(QStringLiteral("Tessavar.ini"))).isFile());

        Configuracao c;
        QString mensagem;
        QVERIFY2(carregaConfiguracao(QDir(dir.path()).filePath(QStringLiteral("Tessavar.ini")), c, mensagem),
                 qPrintable(mensagem));
        // The program may be writing at that moment: a busy file reads as "not yet".
        auto tabelaExiste = [&](const QString &tabela) {
            try {
                Connection cx;
                cx.open(QDir(dir.path()).filePath(QStringLiteral("BDACORVANDEL.mdb")), c.senhaBanco);
                return cx.tableExists(tabela);
            } catch (const DbError &) {
                return false;
            }
        };
        // The login's load step creates this table: its presence afterwards
        // shows the window loaded against the delivered file.
        QVERIFY(!tabelaExiste(QStringLiteral("TBAvisoUsando")));

        QProcess programa;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programa.setProcessEnvironment(ambiente);
        programa.setWorkingDirectory(dir.path());
        programa.start(QDir(dir.path()).filePath(QStringLiteral("tessavar")), QStringList());
        QVERIFY2(programa.waitForStarted(10000), qPrintable(programa.errorString()));

        // Up and waiting for the user after two seconds, with nothing alarming said.
        QVERIFY(!programa.waitForFinished(2000));
        QCOMPARE(programa.state(), QProcess::Running);
        QTRY_VERIFY_WITH_TIMEOUT(tabelaExiste(QStringLiteral("TBAvisoUsando")), 10000);
        QCOMPARE(programa.state(), QProcess::Running);

        programa.kill();
        programa.waitForFinished(5000);
        const QString saida = QString::fromLocal8Bit(programa.readAllStandardError() + programa.readAllStandardOutput());
        QVERIFY2(!saida.contains(QStringLiteral("fatal"), Qt::CaseInsensitive), qPrintable(saida));
        QVERIFY2(!saida.contains(QStringLiteral("critical"), Qt::CaseInsensitive), qPrintable(saida));
    }

    void missingSettingsAreToldInsteadOfCrashing()
    {
        QTemporaryDir dir;
        QVERIFY(novaPasta(dir.path()));
        QVERIFY(QFile::remove(QDir(dir.path()).filePath(QStringLiteral("Tessavar.ini"))));
        QProcess programa;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programa.setProcessEnvironment(ambiente);
        programa.start(QDir(dir.path()).filePath(QStringLiteral("tessavar")), QStringList());
        QVERIFY(programa.waitForStarted(10000));
        // The message box waits for OK: the program neither crashes nor opens the login.
        QVERIFY(!programa.waitForFinished(1500));
        programa.kill();
        programa.waitForFinished(5000);
    }
};

QTEST_GUILESS_MAIN(TestPrograma)
#include "test_programa.moc"

// The tool that writes the delivered database: its file is the owner's alone,
// whatever the umask it was started with.

#include "data/database.h"
#include "data/settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace tessavar;

namespace {

// Gives the permission bits of the file, or -1 when stat fails. Masking with 0777 drops the
// file-type and set-id bits, so a regular file that only its owner can read and write gives 0600.
int modo(const QString &caminho)
{
    struct stat st {};
    if (::stat(QFile::encodeName(caminho).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 0777);
}

} // namespace

class TestCriaBanco : public QObject {
    Q_OBJECT

private slots:
    // This umask clears only the group and other write bits. A file the tool creates with the
    // default mode would come out 0644, so getting 0600 shows the tool sets the mode itself rather
    // than taking it from the umask.
    void initTestCase() { ::umask(S_IWGRP | S_IWOTH); }

    void writesAnOwnerOnlyDatabase()
    {
        QTemporaryDir dir;
        const QString ini = QStringLiteral(TESSAVAR_SOURCE_DIR "/config/Tessavar.ini");
        const QString saida = dir.filePath(QStringLiteral("BDACORVANDEL.mdb"));
        QProcess ferramenta;
        ferramenta.setProcessChannelMode(QProcess::MergedChannels);
        ferramenta.start(QStringLiteral(TESSAVAR_CRIABANCO),
                         {ini, QStringLiteral(TESSAVAR_SOURCE_DIR "/config/entrega.ini"), saida});
        // The tool gets up to 120000 ms to write and key the whole database.
        QVERIFY(ferramenta.waitForFinished(120000));
        QVERIFY2(ferramenta.exitStatus() == QProcess::NormalExit && ferramenta.exitCode() == 0,
                 ferramenta.readAll().constData());

        QCOMPARE(modo(saida), 0600);
        // The output file must be the only thing left in the folder, with no journal or scratch
        // file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("BDACORVANDEL.mdb")});
        Configuracao c;
        QString mensagem;
        QVERIFY2(carregaConfiguracao(ini, c, mensagem), qPrintable(mensagem));
        Connection cx;
        // The file is opened with the password from the delivered settings, so the tool and the
        // program must key it the same way.
        cx.open(saida, c.senhaBanco);
        QVERIFY(ehBancoDoPrograma(cx));
    }
};

QTEST_GUILESS_MAIN(TestCriaBanco)
#include "test_criabanco.moc"

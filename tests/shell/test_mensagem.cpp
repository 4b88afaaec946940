// The exit question and the backup copy it leaves in "BKP".

#include "janelas_teste.h"
#include "shell/conventions.h"
#include "data/arquivos.h"
#include "shell/mensagem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray conteudo(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// QVERIFY in a void helper returns only from the helper on failure; the calling test goes on, and
// only the recorded failure shows it.
void escreve(const QString &path, const QByteArray &dados)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

} // namespace

// Each slot starts with a fresh environment; tela records program ends and messages, and pasta
// holds the database file that the backups copy.
class TestMensagem : public QObject, public AmbienteJanelas {
    Q_OBJECT

    QPushButton *botao(uSRmENSAGEM &d, const char *nome)
    {
        return d.findChild<QPushButton *>(QString::fromLatin1(nome));
    }
    // The exit question, shown as "Sair" shows it.
    void abre(uSRmENSAGEM &d)
    {
        // Turns the dialog into the exit question, as Sair does, before it is shown and made
        // active.
        d.perguntaSaida();
        QVERIFY(mostraAtiva(&d));
    }
    // Folders are listed along with files, so a left-over entry beside the copy would show in the
    // comparisons.
    QStringList arquivosBkp() { return QDir(pastaBackup()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

private slots:
    void init() { novoAmbiente(); }
    void cleanup() { fimAmbiente(); }

    void dialogAsDesignedAndAsTheExitQuestion()
    {
        uSRmENSAGEM d;
        QCOMPARE(d.windowTitle(), QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(filho<QLabel>(d, "Label")->text(), QStringLiteral("Teste mensagem"));
        QVERIFY(botao(d, "Commandok")->isVisibleTo(&d));
        QVERIFY(!botao(d, "Commandsim")->isVisibleTo(&d));
        QVERIFY(!botao(d, "Commandnao")->isVisibleTo(&d));
        // The dialog's designed size is given through twips().
        QCOMPARE(d.size(), QSize(twips(7260), twips(2280)));
        QVERIFY(filho<QLabel>(d, "Label")->font().bold());
        QVERIFY(filho<QLabel>(d, "Label")->font().underline());

        // After the switch, the title gains a trailing space, the text turns green, OK hides and
        // SIM takes the focus.
        abre(d);
        QCOMPARE(d.windowTitle(), QStringLiteral("GARVENHOLT RIVEZEVU "));
        QCOMPARE(filho<QLabel>(d, "Label")->text(), QStringLiteral("Deseja sair do Programa Tessavar?"));
        QCOMPARE(filho<QLabel>(d, "Label")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QVERIFY(botao(d, "Commandsim")->isVisible());
        QVERIFY(botao(d, "Commandnao")->isVisible());
        QVERIFY(!botao(d, "Commandok")->isVisible());
        QCOMPARE(botao(d, "Commandsim")->text(), QStringLiteral("SIM"));
        QCOMPARE(botao(d, "Commandnao")->text(), QStringLiteral("NÃO"));
        QCOMPARE(QApplication::focusWidget(), botao(d, "Commandsim"));
        QCOMPARE(botao(d, "Commandsim")->palette().color(QPalette::Button), QColor(192, 255, 255));
        QCOMPARE(botao(d, "Commandnao")->palette().color(QPalette::Button), QColor(192, 192, 255));
    }

    void simMakesTheFolderAndAByteEqualCopy()
    {
        // The backup folder does not exist before the first exit, so the click must create it.
        QVERIFY(!QFileInfo::exists(pastaBackup()));
        uSRmENSAGEM d;
        abre(d);
        QTest::mouseClick(botao(d, "Commandsim"), Qt::LeftButton);
        QCOMPARE(tela->ended, 1);
        QVERIFY(tela->messages.isEmpty());
        QCOMPARE(arquivosBkp(), QStringList{QStringLiteral("BDACORVANDEL.mdb")});
        QCOMPARE(conteudo(caminhoBackup()), conteudo(pasta->dbPath()));
        // conteudo returns empty for a missing file; this check keeps two missing files from
        // passing as equal.
        QVERIFY(!conteudo(caminhoBackup()).isEmpty());
    }

    void aSecondExitLeavesExactlyOneCurrentCopy()
    {
        {
            uSRmENSAGEM d;
            abre(d);
            QTest::mouseClick(botao(d, "Commandsim"), Qt::LeftButton);
        }
        const QByteArray primeira = conteudo(caminhoBackup());
        pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA NOVA')"));
        // The insert must change the file's bytes, or the later equality would not show that the
        // copy was made again.
        QVERIFY(conteudo(pasta->dbPath()) != primeira);
        {
            uSRmENSAGEM d;
            abre(d);
            QTest::keyClick(&d, Qt::Key_Return); // Enter answers "SIM"
        }
        QCOMPARE(tela->ended, 2);
        // Still one entry: the second copy replaced the first instead of being added beside it.
        QCOMPARE(arquivosBkp(), QStringList{QStringLiteral("BDACORVANDEL.mdb")});
        QCOMPARE(conteudo(caminhoBackup()), conteudo(pasta->dbPath()));
    }

    void aFailedCopyKeepsTheEarlierOne_data()
    {
        QTest::addColumn<QString>("falha");
        QTest::newRow("database file missing") << QStringLiteral("semBanco");
        QTest::newRow("new copy cannot be written") << QStringLiteral("semEscrita");
    }
    void aFailedCopyKeepsTheEarlierOne()
    {
        QFETCH(QString, falha);
        QVERIFY(QDir().mkpath(pastaBackup()));
        const QByteArray anterior = QByteArrayLiteral("a good earlier copy");
        // A known earlier copy is placed first, so a failed exit can be checked to have kept it.
        escreve(caminhoBackup(), anterior);
        if (falha == QStringLiteral("semBanco"))
            QVERIFY(QFile::remove(pasta->dbPath()));
        else
            QVERIFY(QDir().mkpath(caminhoBackup() + QStringLiteral(".novo")));

        uSRmENSAGEM d;
        abre(d);
        QTest::mouseClick(botao(d, "Commandsim"), Qt::LeftButton);
        QCOMPARE(tela->ended, 1); // the program ends anyway, silently
        QVERIFY(tela->messages.isEmpty());
        // Both kinds of failure leave the earlier copy's bytes as they were.
        QCOMPARE(conteudo(caminhoBackup()), anterior);
        // Only the missing-database row leaves the folder listing as it was; in the other row the
        // ".novo" folder remains.
        if (falha == QStringLiteral("semBanco"))
            QCOMPARE(arquivosBkp(), QStringList{QStringLiteral("BDACORVANDEL.mdb")});
    }

    void aBackupFolderThatCannotBeMadeIsPassedOver()
    {
        // A plain file at the folder's path keeps the backup folder from being created.
        escreve(pastaBackup(), QByteArrayLiteral("a file where the folder should be"));
        uSRmENSAGEM d;
        abre(d);
        QTest::mouseClick(botao(d, "Commandsim"), Qt::LeftButton);
        QCOMPARE(tela->ended, 1);
        QVERIFY(tela->messages.isEmpty());
        // The file in the way is neither removed nor replaced by a folder.
        QVERIFY(QFileInfo(pastaBackup()).isFile());
    }

    void naoEscapeAndCloseBoxMakeNoCopy_data()
    {
        QTest::addColumn<int>("como");
        QTest::newRow("NÃO") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
        QTest::newRow("Enter on NÃO") << 3;
    }
    void naoEscapeAndCloseBoxMakeNoCopy()
    {
        QFETCH(int, como);
        uSRmENSAGEM d;
        abre(d);
        switch (como) {
        case 0:
            QTest::mouseClick(botao(d, "Commandnao"), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(&d, Qt::Key_Escape);
            break;
        case 2:
            d.close();
            break;
        default:
            // Focus starts on SIM, and Tab must land on NÃO.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // past the hidden "OK"
            QCOMPARE(QApplication::focusWidget(), botao(d, "Commandnao"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QVERIFY(!d.isVisible());
        QCOMPARE(tela->ended, 0);
        // No answer but SIM creates the backup folder.
        QVERIFY(!QFileInfo::exists(pastaBackup()));
    }

    void safeCopyOfALargeFile()
    {
        QTemporaryDir dir;
        const QString origem = dir.filePath(QStringLiteral("origem.bin"));
        const QString destino = dir.filePath(QStringLiteral("destino.bin"));
        // Random bytes from a fixed seed are the same on every run, and a size in the megabytes
        // takes more than a small copy.
        QByteArray dados(3 * 1024 * 1024 + 17, '\0');
        QRandomGenerator gerador(42);
        for (char &c : dados)
            c = static_cast<char>(gerador.bounded(256));
        escreve(origem, dados);
        // The destination already holds other content, which the copy must replace completely.
        escreve(destino, QByteArrayLiteral("old"));
        QVERIFY(copiaSegura(origem, destino));
        QCOMPARE(conteudo(destino), dados);
        // On success no temporary ".novo" file is left beside the destination.
        QVERIFY(!QFileInfo::exists(destino + QStringLiteral(".novo")));
        // A missing source makes copiaSegura return false and leaves the destination as the
        // earlier copy wrote it.
        QVERIFY(!copiaSegura(dir.filePath(QStringLiteral("missing.bin")), destino));
        QCOMPARE(conteudo(destino), dados);
    }
};

QTEST_MAIN(TestMensagem)
#include "test_mensagem.moc"

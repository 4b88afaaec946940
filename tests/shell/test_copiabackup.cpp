// The exit backup after an earlier one was cut short: a partial copy left in
// "BKP" is replaced by a whole, owner-only copy, and the restore never takes
// it for a backup.

#include "janelas_teste.h"
#include "data/database.h"
#include "shell/mensagem.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <sys/stat.h>

using namespace tessavar;
using namespace tessavar::test;

namespace {

QByteArray conteudo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool escreve(const QString &caminho, const QByteArray &dados)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dados) == dados.size();
}

// The file's mode bits, -1 when it cannot be read.
int modo(const QString &caminho)
{
    struct stat st {};
    if (::stat(QFile::encodeName(caminho).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 0777);
}

QString copiaParcial()
{
    return caminhoBackup() + QStringLiteral(".novo");
}

} // namespace

class TestCopiaBackup : public QObject, public AmbienteJanelas {
    Q_OBJECT

    QStringList arquivosBkp() const
    {
        return QDir(pastaBackup()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // "SIM" of the exit question, as the user answers it.
    void saiComSim()
    {
        uSRmENSAGEM d;
        d.perguntaSaida();
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("Commandsim")), Qt::LeftButton);
    }

private slots:
    // As a desktop session usually starts: files are made readable by all
    // unless the program says otherwise.
    void initTestCase() { ::umask(S_IWGRP | S_IWOTH); }
    void init() { novoAmbiente(); }
    void cleanup() { fimAmbiente(); }

    void aLeftoverPartialCopyGivesWayToAWholeOne_data()
    {
        QTest::addColumn<QString>("sobra");
        QTest::addColumn<bool>("comAnterior");
        QTest::newRow("garbage, no earlier copy") << QStringLiteral("lixo") << false;
        QTest::newRow("garbage beside an earlier copy") << QStringLiteral("lixo") << true;
        QTest::newRow("first pages of the database") << QStringLiteral("inicio") << true;
        QTest::newRow("empty") << QStringLiteral("vazia") << true;
    }
    void aLeftoverPartialCopyGivesWayToAWholeOne()
    {
        QFETCH(QString, sobra);
        QFETCH(bool, comAnterior);
        pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA DEPOIS DA QUEDA')"));
        QVERIFY(QDir().mkpath(pastaBackup()));
        QByteArray parcial;
        if (sobra == QLatin1String("lixo")) {
            parcial = QByteArray(70000, '\0');
            QRandomGenerator gerador(7);
            for (char &c : parcial)
                c = static_cast<char>(gerador.bounded(256));
        } else if (sobra == QLatin1String("inicio")) {
            parcial = conteudo(pasta->dbPath()).left(3 * 1024);
        }
        QVERIFY(escreve(copiaParcial(), parcial));
        if (comAnterior) {
            // An earlier copy, as an earlier version left it: readable by all.
            QVERIFY(escreve(caminhoBackup(), QByteArrayLiteral("an earlier copy")));
            QVERIFY(::chmod(QFile::encodeName(caminhoBackup()).constData(), 0644) == 0);
        }

        saiComSim();
        QCOMPARE(tela->ended, 1);
        QVERIFY(tela->messages.isEmpty());
        QCOMPARE(arquivosBkp(), QStringList{QStringLiteral("BDACORVANDEL.mdb")});
        QVERIFY(!conteudo(caminhoBackup()).isEmpty());
        QCOMPARE(conteudo(caminhoBackup()), conteudo(pasta->dbPath()));
        QCOMPARE(modo(caminhoBackup()), 0600);
        Connection copia;
        copia.open(caminhoBackup(), senhaTeste());
        QCOMPARE(copia.scalar(QStringLiteral("select Igreja from TbIgrejas")).toString(),
                 QStringLiteral("IGREJA DEPOIS DA QUEDA"));
    }

    // The database lost after a backup that was cut short: the restore's
    // database filter does not list the partial copy, a pick of it through
    // "all files" is refused like any bad pick, and the whole copy restores.
    void theRestoreNeverTakesThePartialCopy()
    {
        pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA DO BACKUP')"));
        saiComSim();
        QCOMPARE(modo(caminhoBackup()), 0600);
        const QByteArray inteira = conteudo(caminhoBackup());
        QVERIFY(escreve(copiaParcial(), inteira.left(inteira.size() / 2)));
        QVERIFY(QFile::remove(pasta->dbPath()));

        // Refused, and the pick offered again at once: the whole copy restores.
        tela->clear();
        tela->files << copiaParcial() << caminhoBackup();
        AbreDB();
        QCOMPARE(tela->fileDialogs.size(), 2);
        const OpenFileRequest pedido = tela->fileDialogs.at(0);
        QCOMPARE(pedido.filters.value(0).patterns, QStringLiteral("*.mdb"));
        QCOMPARE(QDir(pastaBackup()).entryList({pedido.filters.at(0).patterns}, QDir::Files),
                 QStringList{QStringLiteral("BDACORVANDEL.mdb")});
        QCOMPARE(tela->messages.size(), 2); // the notice, then the refusal
        QVERIFY(tela->messages.at(1).text.startsWith(QStringLiteral("Ocorreu um erro ao acessar o banco de dados")));
        QCOMPARE(tela->messages.at(1).icon, MsgIcon::Exclamation);
        QCOMPARE(tela->ended, 0);
        QVERIFY(cn().isOpen());
        FechaDB();
        QCOMPARE(conteudo(pasta->dbPath()), inteira);
        QCOMPARE(modo(pasta->dbPath()), 0600);
        QCOMPARE(QDir(pasta->path()).entryList({QStringLiteral("*.restaurando")}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }
};

QTEST_MAIN(TestCopiaBackup)
#include "test_copiabackup.moc"

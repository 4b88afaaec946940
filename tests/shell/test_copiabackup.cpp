// The exit backup after an earlier one was cut short: a partial copy left in
// "BKP" is replaced by a whole, owner-only copy, and the restore never takes
// it for a backup. A damaged database file never replaces the copy. The
// whole copy a restore cut short leaves beside the database, picked, is the
// database the start goes on with.

#include "janelas_teste.h"
#include "data/database.h"
#include "data/settings.h"
#include "support/danifica.h"
#include "shell/login.h"
#include "shell/mensagem.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

#include <sys/stat.h>

using namespace tessavar;
using namespace tessavar::test;

namespace {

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

// Members on file, as a church has them.
void insereMembros(const TestFolder &pasta, int quantos)
{
    Connection c;
    c.open(pasta.dbPath(), senhaTeste());
    c.execute(QStringLiteral("BEGIN"));
    for (int i = 1; i <= quantos; ++i)
        c.execute(QStringLiteral("insert into TBMembros (Membro, Mae, Ativo, contagem) values (?, 'MARIA', 'SIM', '1')"),
                  {QStringLiteral("MEMBRO %1").arg(i)});
    c.execute(QStringLiteral("COMMIT"));
}

// What the exit says of a damaged database file.
QString avisoDanificado(const QString &banco, bool haviaCopia)
{
    QString texto = QStringLiteral("O arquivo do banco de dados está danificado:\n") + banco + QStringLiteral("\n\n");
    if (haviaCopia)
        texto += QStringLiteral("Por isso ele não substituiu a cópia de segurança da pasta BKP: a cópia que já estava "
                                "lá foi mantida, como estava.\n\nPara voltar a ela, basta abrir o programa de novo "
                                "depois que ele fechar: ele avisará que o arquivo está danificado e abrirá uma janela "
                                "de arquivos; nela, suba um nível, abra a pasta BKP e escolha o arquivo "
                                "BDACORVANDEL.mdb. O arquivo danificado não será apagado: ficará guardado na pasta do "
                                "programa.\n\n");
    else
        texto += QStringLiteral("Por isso ele não foi copiado para a pasta BKP, onde ainda não há cópia de "
                                "segurança.\n\n");
    return texto + QStringLiteral("Para maiores informações contate o nosso suporte:\nSuporte: (11) 1111-2222");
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
    void cleanup()
    {
        fechaPrincipais();
        fimAmbiente();
    }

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

    // A database file that is no sound database of this program never takes
    // the backup's place: the earlier copy stays byte for byte, one message
    // says so and how to go back to it, and the program ends as usual.
    void aDamagedFileNeverReplacesTheCopy_data()
    {
        QTest::addColumn<QString>("dano");
        QTest::addColumn<bool>("comAnterior");
        QTest::newRow("a page of TBMembros") << QStringLiteral("membros") << true;
        QTest::newRow("a page of TBMembros, no copy yet") << QStringLiteral("membros") << false;
        QTest::newRow("first page") << QStringLiteral("primeira") << true;
        QTest::newRow("cut to half") << QStringLiteral("metade") << true;
        QTest::newRow("last page cut short") << QStringLiteral("final") << true;
        QTest::newRow("emptied") << QStringLiteral("vazio") << true;
        // The session opened the file with the settings' key: a file that
        // key no longer opens was damaged since, or is not the same file.
        QTest::newRow("not opened by the settings' key") << QStringLiteral("chave") << true;
    }
    void aDamagedFileNeverReplacesTheCopy()
    {
        QFETCH(QString, dano);
        QFETCH(bool, comAnterior);
        insereMembros(*pasta, 600);
        QByteArray boa;
        if (comAnterior) {
            saiComSim();
            boa = conteudo(caminhoBackup());
            QCOMPARE(boa, conteudo(pasta->dbPath()));
        }
        if (dano == QLatin1String("membros"))
            QVERIFY(danificaTabela(*pasta, QStringLiteral("TBMembros")));
        else if (dano == QLatin1String("primeira"))
            QVERIFY(danificaPrimeiraPagina(pasta->dbPath()));
        else if (dano == QLatin1String("metade"))
            QVERIFY(truncaArquivo(pasta->dbPath()));
        else if (dano == QLatin1String("final"))
            QVERIFY(truncaArquivo(pasta->dbPath(), 100));
        else if (dano == QLatin1String("vazio"))
            QVERIFY(escreve(pasta->dbPath(), QByteArray()));
        else {
            Configuracao c = configuracao();
            c.senhaBanco = QStringLiteral("000000");
            defineConfiguracao(c);
        }
        const QByteArray banco = conteudo(pasta->dbPath());

        tela->clear();
        saiComSim();
        QCOMPARE(tela->ended, 1);
        QCOMPARE(tela->messages.size(), 1);
        const MessageShown &m = tela->messages.constFirst();
        QCOMPARE(m.title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(m.text, avisoDanificado(pasta->dbPath(), comAnterior));
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(conteudo(pasta->dbPath()), banco);
        if (!comAnterior) {
            QCOMPARE(arquivosBkp(), QStringList());
            return;
        }
        QCOMPARE(arquivosBkp(), QStringList{QStringLiteral("BDACORVANDEL.mdb")});
        QCOMPARE(conteudo(caminhoBackup()), boa);
        // The kept copy brings every member back.
        Connection copia;
        copia.open(caminhoBackup(), senhaTeste());
        QCOMPARE(copia.scalar(QStringLiteral("select count(*) from TBMembros")).toInt(), 600);
        QCOMPARE(copia.scalar(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
    }

    // A copy that cannot be written still has the database looked at: a
    // damaged one gets the same message, a sound one ends without a word,
    // and the earlier copy stays byte for byte in both.
    void aCopyThatCannotBeWrittenStillChecksTheDatabase_data()
    {
        QTest::addColumn<QString>("bloqueio"); // "pasta": BKP takes no writes; "lugar": the copy's place is taken
        QTest::addColumn<bool>("danificado");
        QTest::newRow("BKP not writable, a page of TBMembros") << QStringLiteral("pasta") << true;
        QTest::newRow("BKP not writable, sound") << QStringLiteral("pasta") << false;
        QTest::newRow("the copy's place taken, a page of TBMembros") << QStringLiteral("lugar") << true;
        QTest::newRow("the copy's place taken, sound") << QStringLiteral("lugar") << false;
    }
    void aCopyThatCannotBeWrittenStillChecksTheDatabase()
    {
        QFETCH(QString, bloqueio);
        QFETCH(bool, danificado);
        insereMembros(*pasta, 600);
        saiComSim();
        const QByteArray boa = conteudo(caminhoBackup());
        QCOMPARE(boa, conteudo(pasta->dbPath()));
        pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA DEPOIS DA COPIA')"));
        if (danificado)
            QVERIFY(danificaTabela(*pasta, QStringLiteral("TBMembros")));
        const QByteArray banco = conteudo(pasta->dbPath());
        const auto devolve = qScopeGuard([] {
            QFile::setPermissions(pastaBackup(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        if (bloqueio == QLatin1String("lugar")) {
            QVERIFY(QDir().mkpath(copiaParcial()));
        } else {
            QVERIFY(QFile::setPermissions(pastaBackup(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            QFile sonda(QDir(pastaBackup()).filePath(QStringLiteral("sonda")));
            if (sonda.open(QIODevice::WriteOnly)) {
                sonda.remove();
                QSKIP("running with rights that write into any folder");
            }
        }

        tela->clear();
        saiComSim();
        QCOMPARE(tela->ended, 1);
        if (danificado) {
            QCOMPARE(tela->messages.size(), 1);
            QCOMPARE(tela->messages.constFirst().text, avisoDanificado(pasta->dbPath(), true));
            QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Exclamation);
        } else {
            QVERIFY(tela->messages.isEmpty());
        }
        QCOMPARE(conteudo(caminhoBackup()), boa);
        QCOMPARE(conteudo(pasta->dbPath()), banco);
    }

    // The same file, sound again, replaces the copy at the next exit.
    void aSoundFileAfterADamagedOneReplacesTheCopy()
    {
        insereMembros(*pasta, 600);
        saiComSim();
        const QByteArray boa = conteudo(pasta->dbPath());
        QVERIFY(danificaTabela(*pasta, QStringLiteral("TBMembros")));
        saiComSim();
        QCOMPARE(conteudo(caminhoBackup()), boa);
        QVERIFY(escreve(pasta->dbPath(), boa));
        pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA RESTAURADA')"));
        tela->clear();
        saiComSim();
        QVERIFY(tela->messages.isEmpty());
        QCOMPARE(tela->ended, 1);
        QVERIFY(conteudo(caminhoBackup()) != boa);
        QCOMPARE(conteudo(caminhoBackup()), conteudo(pasta->dbPath()));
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

    // A restore killed once its copy was whole leaves that copy beside the
    // database, and it may be the only good one (BKP empty). Picked through
    // "all files" at the start, the database missing or found damaged, it
    // takes the database's place as it is, and the login goes on with it;
    // a copy in BKP stays as it was.
    void theRestoresLeftoverCopyPickedIsTheDatabase_data()
    {
        QTest::addColumn<bool>("faltando");
        QTest::addColumn<bool>("comBackup");
        QTest::addColumn<QStringList>("fim"); // the program folder afterwards
        const QString banco = QStringLiteral("BDACORVANDEL.mdb");
        const QString guardado = QStringLiteral("BDACORVANDEL.danificado.mdb");
        const QString bkp = QStringLiteral("BKP");
        QTest::newRow("missing, no copy in BKP") << true << false << QStringList{banco};
        QTest::newRow("missing, a copy in BKP") << true << true << QStringList{banco, bkp};
        QTest::newRow("damaged, no copy in BKP") << false << false << QStringList{guardado, banco};
        QTest::newRow("damaged, a copy in BKP") << false << true << QStringList{guardado, banco, bkp};
    }
    void theRestoresLeftoverCopyPickedIsTheDatabase()
    {
        QFETCH(bool, faltando);
        QFETCH(bool, comBackup);
        QFETCH(QStringList, fim);
        QByteArray backup;
        if (comBackup) {
            // An older copy, of before the church was registered.
            QVERIFY(QDir().mkpath(pastaBackup()));
            QVERIFY(QFile::copy(pasta->dbPath(), caminhoBackup()));
            backup = conteudo(caminhoBackup());
        }
        pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA DA COPIA')"));
        const QString resto = pasta->dbPath() + QStringLiteral(".restaurando");
        const QByteArray copia = conteudo(pasta->dbPath());
        QVERIFY(escreve(resto, copia));
        QVERIFY(QFile::setPermissions(resto, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QByteArray danificado;
        if (faltando) {
            QVERIFY(QFile::remove(pasta->dbPath()));
        } else {
            pasta->exec(QStringLiteral("insert into TBMembros (Membro) values ('MEMBRO DEPOIS DA COPIA')"));
            QVERIFY(danificaTabela(*pasta, QStringLiteral("TBMembros")));
            danificado = conteudo(pasta->dbPath());
        }
        tela->files << resto;

        UsrLogin w;
        QCOMPARE(tela->fileDialogs.size(), 1);
        QCOMPARE(tela->messages.size(), 1); // the notice, or what the start found
        QCOMPARE(tela->ended, 0);
        QVERIFY(!cn().isOpen());
        QCOMPARE(w.textoIgreja(), QStringLiteral("IGREJA DA COPIA"));
        QCOMPARE(w.contaEscolhida(), QStringLiteral("secretaria"));
        QVERIFY(mostraAtiva(&w));
        digita(w.findChild<QLineEdit *>(QStringLiteral("txtSenha")), QStringLiteral("igreja"));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdLogin")), Qt::LeftButton);
        QVERIFY(w.principal());
        QCOMPARE(tela->messages.size(), 1);

        QCOMPARE(QDir(pasta->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), fim);
        // The leftover itself, as the load step's upgrade left it: its salt, its church.
        QCOMPARE(conteudo(pasta->dbPath()).left(16), copia.left(16));
        QCOMPARE(pasta->query(QStringLiteral("select group_concat(Igreja, '|') from TbIgrejas")),
                 QStringLiteral("IGREJA DA COPIA"));
        QCOMPARE(pasta->query(QStringLiteral("PRAGMA quick_check")), QStringLiteral("ok"));
        QCOMPARE(modo(pasta->dbPath()), 0600);
        if (!faltando)
            QCOMPARE(conteudo(pasta->file(QStringLiteral("BDACORVANDEL.danificado.mdb"))), danificado);
        if (comBackup) {
            QCOMPARE(arquivosBkp(), QStringList{QStringLiteral("BDACORVANDEL.mdb")});
            QCOMPARE(conteudo(caminhoBackup()), backup);
        }
    }
};

QTEST_MAIN(TestCopiaBackup)
#include "test_copiabackup.moc"

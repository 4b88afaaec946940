// The restore that a damaged database leads to at the start, watched step by
// step on real files: at every moment the database's name holds the damaged
// file or the whole picked copy, a refused step leaves the damaged file where
// it was and nothing of the attempt beside it, and the copy in "BKP" is never
// touched. Also a restore killed at random moments in a child process.

#include "data/arquivos.h"
#include "data/database.h"
#include "support/danifica.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessavar;
using namespace tessavar::test;

namespace {

const QString kSemLugar = QStringLiteral("Ocorreu um erro ao acessar o banco de dados\nPara maiores informações "
                                         "consulte o nosso suporte:\nSuporte: (11) 1111-2222\n\nNão foi possível "
                                         "gravar na pasta do programa (ela pode não permitir gravação, ou o disco "
                                         "pode estar cheio): por isso a cópia escolhida não pôde ser colocada no "
                                         "lugar do banco de dados.");
const QString kCancelado = QStringLiteral("Nenhuma cópia foi escolhida. O arquivo danificado do banco de dados foi "
                                          "deixado como estava, e o programa será encerrado.\nPara maiores "
                                          "informações contate o nosso suporte:\nSuporte: (11) 1111-2222");

QString nomePasso(PassoArquivo passo)
{
    switch (passo) {
    case PassoArquivo::Copia:
        return QStringLiteral("Copia");
    case PassoArquivo::Liga:
        return QStringLiteral("Liga");
    case PassoArquivo::CopiaAoLado:
        return QStringLiteral("CopiaAoLado");
    case PassoArquivo::NomeiaAoLado:
        return QStringLiteral("NomeiaAoLado");
    case PassoArquivo::Troca:
        return QStringLiteral("Troca");
    }
    return QString();
}

// The watch set for a scope.
class Vigia {
public:
    explicit Vigia(VigiaArquivos v) { defineVigiaArquivos(std::move(v)); }
    ~Vigia() { defineVigiaArquivos({}); }
    Vigia(const Vigia &) = delete;
    Vigia &operator=(const Vigia &) = delete;
};

} // namespace

class TestTrocaDanificado : public QObject {
    Q_OBJECT

    std::unique_ptr<TestFolder> pasta;
    std::unique_ptr<ScriptedUi> tela;
    QByteArray danificado; // the database file's bytes, damaged
    QByteArray escolhido;  // the copy in BKP, which is picked
    QByteArray outro;      // a third file a test names

    // The files of the program folder, each named with what it holds:
    // "danificado", "escolhido", "outro", or its length when none.
    QString estado() const
    {
        QStringList partes;
        const QDir dir(pasta->path());
        for (const QString &nome : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            const QByteArray bytes = conteudo(dir.filePath(nome));
            const QString o_que = bytes == danificado             ? QStringLiteral("danificado")
                                  : bytes == escolhido           ? QStringLiteral("escolhido")
                                  : !outro.isEmpty() && bytes == outro ? QStringLiteral("outro")
                                                                 : QStringLiteral("%1 bytes").arg(bytes.size());
            partes << nome + QLatin1Char('=') + o_que;
        }
        return partes.join(QStringLiteral(", "));
    }

    // A copy in BKP, made when the church was registered; then a member
    // stored after it, and the database's members page damaged.
    void prepara(int membrosNaCopia = 0)
    {
        pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA DA COPIA')"));
        if (membrosNaCopia > 0)
            pasta->exec(QStringLiteral("insert into TBMembros (Membro) with recursive n(i) as (select 1 union all "
                                       "select i + 1 from n where i < %1) select hex(randomblob(300)) from n")
                            .arg(membrosNaCopia));
        QVERIFY(QDir().mkpath(pastaBackup()));
        QVERIFY(QFile::copy(pasta->dbPath(), caminhoBackup()));
        escolhido = conteudo(caminhoBackup());
        pasta->exec(QStringLiteral("insert into TBMembros (Membro) values ('MEMBRO DEPOIS DA COPIA')"));
        QVERIFY(danificaTabela(*pasta, QStringLiteral("TBMembros")));
        danificado = conteudo(pasta->dbPath());
        QVERIFY(!escolhido.isEmpty() && !danificado.isEmpty() && escolhido != danificado);
    }

    // What a restore run in a child process did: how long it took from its
    // copy's first step to its end or its kill, whether it was killed before
    // its end, and how many file steps it reached.
    struct Filho {
        qint64 micros = 0;
        bool morto = false;
        int passos = 0;
    };
    // The damaged start again (a leftover copy beside it stays), and its
    // restore in a child, killed `atraso` microseconds into its copy (never
    // when negative). The child writes one byte for each file step it
    // reaches, and one more at its end.
    Filho restauraNoFilho(qint64 atraso)
    {
        Filho r;
        for (const QString &nome :
             QDir(pasta->path()).entryList({QStringLiteral("*danificado*")}, QDir::Files | QDir::Hidden))
            QFile::remove(pasta->file(nome));
        QFile::remove(pasta->dbPath());
        int canal[2];
        if (!escreve(pasta->dbPath(), danificado) || ::pipe(canal) != 0)
            return r;
        tela->clear();
        tela->files << caminhoBackup();
        const pid_t filho = ::fork();
        if (filho == 0) {
            ::close(canal[0]);
            defineVigiaArquivos([&](PassoArquivo, const QString &) {
                (void)!::write(canal[1], "p", 1);
                return true;
            });
            AbreDBAoIniciar();
            (void)!::write(canal[1], "f", 1);
            ::_exit(0);
        }
        ::close(canal[1]);
        QElapsedTimer relogio;
        QByteArray lidos;
        char c = 0;
        // The first byte: the copy begins.
        pollfd espera{canal[0], POLLIN, 0};
        if (filho > 0 && ::poll(&espera, 1, 20000) == 1 && ::read(canal[0], &c, 1) == 1) {
            relogio.start();
            lidos += c;
            if (atraso >= 0) {
                ::usleep(static_cast<useconds_t>(atraso));
                ::kill(filho, SIGKILL);
            }
            // The rest, up to the end or the kill.
            while (::read(canal[0], &c, 1) == 1) {
                lidos += c;
                if (c == 'f')
                    r.micros = relogio.nsecsElapsed() / 1000;
            }
            if (!lidos.endsWith('f'))
                r.micros = relogio.nsecsElapsed() / 1000;
        }
        if (filho > 0) {
            ::kill(filho, SIGKILL);
            ::waitpid(filho, nullptr, 0);
        }
        ::close(canal[0]);
        r.morto = !lidos.endsWith('f');
        r.passos = static_cast<int>(lidos.count('p'));
        return r;
    }

private slots:
    void init()
    {
        outro.clear();
        pasta = std::make_unique<TestFolder>();
        tela = std::make_unique<ScriptedUi>();
    }
    void cleanup()
    {
        defineVigiaArquivos({});
        tela.reset();
        pasta.reset();
    }

    // What the folder holds just before each step, and what it holds in the
    // end, when the steps named are refused as the system would refuse them.
    void everyMomentHoldsTheDamagedFileOrTheCopy_data()
    {
        QTest::addColumn<QStringList>("recusados");
        QTest::addColumn<bool>("restoAntes"); // a leftover copy of an interrupted restore
        QTest::addColumn<QStringList>("momentos");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<bool>("trocou");
        // What the folder holds at each moment, by name and content.
        const QString antes = QStringLiteral("Copia: BDACORVANDEL.mdb=danificado");
        const QString copiada = QStringLiteral("Liga: BDACORVANDEL.mdb=danificado, "
                                               "BDACORVANDEL.mdb.restaurando=escolhido");
        const QString semLigacao = QStringLiteral("CopiaAoLado: BDACORVANDEL.mdb=danificado, "
                                                  "BDACORVANDEL.mdb.restaurando=escolhido");
        // The whole copy aside, under its own name until it takes the kept one.
        const QString copiaGuardada = QStringLiteral("NomeiaAoLado: BDACORVANDEL.danificado.mdb.copiando=danificado, "
                                                     "BDACORVANDEL.mdb=danificado, "
                                                     "BDACORVANDEL.mdb.restaurando=escolhido");
        const QString guardado = QStringLiteral("Troca: BDACORVANDEL.danificado.mdb=danificado, "
                                                "BDACORVANDEL.mdb=danificado, BDACORVANDEL.mdb.restaurando=escolhido");
        const QString trocado = QStringLiteral("BDACORVANDEL.danificado.mdb=danificado, BDACORVANDEL.mdb=escolhido");
        const QString comoEstava = QStringLiteral("BDACORVANDEL.mdb=danificado");
        const QString copia = QStringLiteral("Copia");
        const QString liga = QStringLiteral("Liga");
        const QString troca = QStringLiteral("Troca");
        QTest::newRow("nothing refused") << QStringList() << false << QStringList{antes, copiada, guardado} << trocado
                                         << true;
        QTest::newRow("a leftover copy, nothing refused")
            << QStringList() << true << QStringList{antes, copiada, guardado} << trocado << true;
        QTest::newRow("the copy refused") << QStringList{copia} << false << QStringList{antes} << comoEstava << false;
        QTest::newRow("a leftover copy, the copy refused")
            << QStringList{copia} << true << QStringList{antes} << comoEstava << false;
        // A file system without hard links: the damaged file copied aside.
        QTest::newRow("no hard link") << QStringList{liga} << false
                                      << QStringList{antes, copiada, semLigacao, copiaGuardada, guardado} << trocado
                                      << true;
        QTest::newRow("neither a hard link nor a copy aside")
            << QStringList{liga, QStringLiteral("CopiaAoLado")} << false << QStringList{antes, copiada, semLigacao}
            << comoEstava << false;
        QTest::newRow("the rename refused") << QStringList{troca} << false << QStringList{antes, copiada, guardado}
                                            << comoEstava << false;
        // Refused as it would take the kept name: neither that name nor the
        // copy's own is left, and the damaged file keeps its name.
        QTest::newRow("no hard link, the copy aside not renamed")
            << QStringList{liga, QStringLiteral("NomeiaAoLado")} << false
            << QStringList{antes, copiada, semLigacao, copiaGuardada} << comoEstava << false;
        QTest::newRow("no hard link, the rename refused")
            << QStringList{liga, troca} << false << QStringList{antes, copiada, semLigacao, copiaGuardada, guardado}
            << comoEstava << false;
    }
    void everyMomentHoldsTheDamagedFileOrTheCopy()
    {
        QFETCH(QStringList, recusados);
        QFETCH(bool, restoAntes);
        QFETCH(QStringList, momentos);
        QFETCH(QString, fim);
        QFETCH(bool, trocou);
        prepara();
        if (QTest::currentTestFailed())
            return;
        if (restoAntes)
            QVERIFY(escreve(pasta->dbPath() + QStringLiteral(".restaurando"), escolhido.left(5000)));
        QStringList vistos;
        Vigia vigia([&](PassoArquivo passo, const QString &) {
            vistos << nomePasso(passo) + QStringLiteral(": ") + estado();
            return !recusados.contains(nomePasso(passo));
        });
        tela->files << caminhoBackup();

        AbreDBAoIniciar();
        QCOMPARE(vistos, momentos);
        QCOMPARE(estado(), fim);
        QCOMPARE(conteudo(caminhoBackup()), escolhido);
        QCOMPARE(QDir(pastaBackup()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("BDACORVANDEL.mdb")});
        // The damaged start's message, then, for a copy not put in place,
        // why, and the pick offered again (cancelled here).
        QCOMPARE(tela->messages.size(), trocou ? 1 : 3);
        QCOMPARE(tela->ended, trocou ? 0 : 1);
        if (trocou) {
            QCOMPARE(cn().path(), pasta->dbPath());
            FechaDB();
            QCOMPARE(pasta->query(QStringLiteral("select Igreja from TbIgrejas")), QStringLiteral("IGREJA DA COPIA"));
        } else {
            QCOMPARE(tela->messages.at(1).text, kSemLugar);
            QCOMPARE(tela->messages.at(2).text, kCancelado);
            QVERIFY(!cn().isOpen());
        }
    }

    // A copy left beside the database by an interrupted restore is never
    // taken as the database, whether the database is there or missing.
    void aLeftoverCopyIsNeverTheDatabase()
    {
        prepara();
        if (QTest::currentTestFailed())
            return;
        const QString resto = pasta->dbPath() + QStringLiteral(".restaurando");
        QVERIFY(QFile::copy(caminhoBackup(), resto));
        // The damaged file is there: its own message, naming it, and the dialog.
        AbreDBAoIniciar();
        QCOMPARE(tela->messages.size(), 2);
        QVERIFY(tela->messages.at(0).text.startsWith(
            QStringLiteral("O arquivo do banco de dados está danificado e não pode ser usado:\n") + pasta->dbPath() +
            QStringLiteral("\n")));
        QCOMPARE(tela->messages.at(1).text, kCancelado);
        QCOMPARE(conteudo(pasta->dbPath()), danificado);

        // The database missing: the notice, and the picked copy put in place.
        tela->clear();
        QVERIFY(QFile::remove(pasta->dbPath()));
        QVERIFY(escreve(resto, danificado));
        tela->files << caminhoBackup();
        AbreDBAoIniciar();
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages.at(0).text, QStringLiteral("O banco de dados não foi encontrado, por favor "
                                                           "localize-o clicando na última linha de backup."));
        QCOMPARE(cn().path(), pasta->dbPath());
        FechaDB();
        QCOMPARE(estado(), QStringLiteral("BDACORVANDEL.mdb=escolhido"));
    }

    // A restore killed once its copy was whole leaves that copy beside the
    // database, where it may be the only good one. Picked, it is looked at as
    // any pick: a sound one is renamed into place, never copied (no step
    // writes it) and the database opens on it; any other is refused and left
    // as it was, byte for byte. A second name of it is a pick like any other.
    void aPickedLeftoverCopyIsCheckedThenRenamed_data()
    {
        QTest::addColumn<bool>("faltando");     // the database missing (or found damaged at the start)
        QTest::addColumn<QString>("resto");     // what the leftover holds
        QTest::addColumn<bool>("pelaLigacao");  // picked through a second name of it, in BKP_Dados
        QTest::addColumn<QStringList>("passos"); // the file steps, in order
        QTest::addColumn<QString>("porque");    // why it is refused; empty when taken
        QTest::addColumn<QString>("fim");       // the program folder in the end
        const QString danificada = QStringLiteral("O arquivo escolhido está danificado.");
        const QString alheia = QStringLiteral("O arquivo escolhido não é um banco de dados deste programa.");
        const QString trocado = QStringLiteral("BDACORVANDEL.mdb=escolhido");
        const QString trocadoGuardado = QStringLiteral("BDACORVANDEL.danificado.mdb=danificado, BDACORVANDEL.mdb=escolhido");
        const QString restoFalta = QStringLiteral("BDACORVANDEL.mdb.restaurando=outro");
        const QString restoDanificado = QStringLiteral("BDACORVANDEL.mdb=danificado, BDACORVANDEL.mdb.restaurando=outro");
        const QStringList troca{QStringLiteral("Troca")};
        QTest::newRow("missing, sound") << true << QStringLiteral("sao") << false << troca << QString() << trocado;
        QTest::newRow("damaged, sound") << false << QStringLiteral("sao") << false
                                        << QStringList{QStringLiteral("Liga"), QStringLiteral("Troca")} << QString()
                                        << trocadoGuardado;
        QTest::newRow("missing, a page damaged") << true << QStringLiteral("pagina") << false << QStringList()
                                                 << danificada << restoFalta;
        QTest::newRow("damaged, a page damaged") << false << QStringLiteral("pagina") << false << QStringList()
                                                 << danificada << restoDanificado;
        QTest::newRow("missing, cut short") << true << QStringLiteral("cortado") << false << QStringList() << danificada
                                            << restoFalta;
        QTest::newRow("damaged, cut short") << false << QStringLiteral("cortado") << false << QStringList()
                                            << danificada << restoDanificado;
        QTest::newRow("missing, foreign") << true << QStringLiteral("alheio") << false << QStringList() << alheia
                                          << restoFalta;
        QTest::newRow("damaged, foreign") << false << QStringLiteral("alheio") << false << QStringList() << alheia
                                          << restoDanificado;
        // The leftover's own name is removed as any leftover's; the pick's stays.
        QTest::newRow("missing, a second name of it")
            << true << QStringLiteral("sao") << true << QStringList{QStringLiteral("Copia"), QStringLiteral("Troca")}
            << QString() << trocado;
    }
    void aPickedLeftoverCopyIsCheckedThenRenamed()
    {
        QFETCH(bool, faltando);
        QFETCH(QString, resto);
        QFETCH(bool, pelaLigacao);
        QFETCH(QStringList, passos);
        QFETCH(QString, porque);
        QFETCH(QString, fim);
        prepara();
        if (QTest::currentTestFailed())
            return;
        const QString copia = pasta->dbPath() + QStringLiteral(".restaurando");
        if (resto == QLatin1String("alheio")) {
            Connection c;
            c.create(copia, senhaTeste());
            c.execute(QStringLiteral("create table outra (x)"));
        } else {
            QVERIFY(escreve(copia, resto == QLatin1String("cortado") ? escolhido.left(escolhido.size() - 100) : escolhido));
            if (resto == QLatin1String("pagina"))
                QVERIFY(danificaTabela(copia, QStringLiteral("TBMembros")));
        }
        // What the copy holds as a restore left it: by our own copy, owner-only.
        QVERIFY(QFile::setPermissions(copia, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        if (resto != QLatin1String("sao"))
            outro = conteudo(copia);
        QString escolha = copia;
        if (pelaLigacao) {
            QVERIFY(QDir().mkpath(pasta->file(QStringLiteral("BKP_Dados"))));
            escolha = pasta->file(QStringLiteral("BKP_Dados/ligada.mdb"));
            QVERIFY(::link(QFile::encodeName(copia).constData(), QFile::encodeName(escolha).constData()) == 0);
        }
        if (faltando)
            QVERIFY(QFile::remove(pasta->dbPath()));
        QStringList vistos;
        Vigia vigia([&](PassoArquivo passo, const QString &) {
            vistos << nomePasso(passo);
            return true;
        });
        tela->files << escolha;

        AbreDBAoIniciar();
        QCOMPARE(vistos, passos);
        QCOMPARE(tela->ended, porque.isEmpty() ? 0 : 1);
        QCOMPARE(tela->messages.size(), porque.isEmpty() ? 1 : 3);
        QCOMPARE(tela->messages.at(0).text.startsWith(QStringLiteral("O banco de dados não foi encontrado")), faltando);
        if (porque.isEmpty()) {
            // The action that found the file missing goes on with the pick,
            // now in place, as every later one does.
            QCOMPARE(cn().path(), pasta->dbPath());
            QCOMPARE(cn().scalar(QStringLiteral("select Igreja from TbIgrejas")).toString(),
                     QStringLiteral("IGREJA DA COPIA"));
            FechaDB();
            AbreDB();
            QCOMPARE(cn().path(), pasta->dbPath());
            QCOMPARE(cn().scalar(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
            QCOMPARE(cn().scalar(QStringLiteral("select Igreja from TbIgrejas")).toString(),
                     QStringLiteral("IGREJA DA COPIA"));
            FechaDB();
            QCOMPARE(tela->messages.size(), 1);
        } else {
            QCOMPARE(tela->messages.at(1).text,
                     QStringLiteral("Ocorreu um erro ao acessar o banco de dados\nPara maiores informações consulte o "
                                    "nosso suporte:\nSuporte: (11) 1111-2222\n\n") +
                         porque);
            QVERIFY(!cn().isOpen());
            QCOMPARE(conteudo(copia), outro);
        }
        QCOMPARE(estado(), fim);
        if (pelaLigacao) {
            // The pick is its own file, apart from the database: a write there does not reach it.
            pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA DEPOIS')"));
            QCOMPARE(conteudo(escolha), escolhido);
        }
        QCOMPARE(conteudo(caminhoBackup()), escolhido);
        QCOMPARE(QDir(pastaBackup()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("BDACORVANDEL.mdb")});
    }

    // Where no hard link can be made, a file that takes the kept name while
    // the damaged file's copy is written is never replaced by that copy: the
    // copy is removed, the damaged file keeps its name, and the restore says
    // the copy could not be put in place.
    void theCopyAsideNeverReplacesAFileUnderTheKeptName()
    {
        prepara();
        if (QTest::currentTestFailed())
            return;
        outro = QByteArrayLiteral("um arquivo que tomou o nome");
        bool tomou = false;
        Vigia vigia([&](PassoArquivo passo, const QString &caminho) {
            if (passo == PassoArquivo::NomeiaAoLado)
                tomou = escreve(caminho, outro);
            return passo != PassoArquivo::Liga;
        });
        tela->files << caminhoBackup();
        AbreDBAoIniciar();
        QVERIFY(tomou);
        QCOMPARE(estado(), QStringLiteral("BDACORVANDEL.danificado.mdb=outro, BDACORVANDEL.mdb=danificado"));
        QCOMPARE(tela->messages.size(), 3);
        QCOMPARE(tela->messages.at(1).text, kSemLugar);
        QCOMPARE(tela->messages.at(2).text, kCancelado);
        QCOMPARE(tela->ended, 1);
        QCOMPARE(conteudo(caminhoBackup()), escolhido);
    }

    // Where no hard link can be made, the damaged file's whole copy stopped
    // once part of it is written (in a child, through a limit on the size of
    // the files it writes, set as the copy begins): killed there, or its write
    // refused. The kept name never shows part of it, the damaged file keeps
    // its own, and after a kill the next restore goes through, the copy the
    // kill left removed first.
    void aCopyAsideStoppedWhileWrittenLeavesNothingUnderTheKeptName_data()
    {
        QTest::addColumn<qint64>("limite"); // bytes of the copy written when it stops
        QTest::addColumn<bool>("morre");    // killed there; else the write is refused
        QTest::addColumn<QString>("fim");   // the program folder after it
        const QString damaged = QStringLiteral("BDACORVANDEL.mdb=danificado");
        const QString restoCopia = QStringLiteral(", BDACORVANDEL.mdb.restaurando=escolhido");
        QTest::newRow("killed after 64 KiB")
            << qint64(65536) << true
            << QStringLiteral("BDACORVANDEL.danificado.mdb.copiando=65536 bytes, ") + damaged + restoCopia;
        QTest::newRow("killed after 768 KiB")
            << qint64(786432) << true
            << QStringLiteral("BDACORVANDEL.danificado.mdb.copiando=786432 bytes, ") + damaged + restoCopia;
        QTest::newRow("refused after 64 KiB") << qint64(65536) << false << damaged;
        QTest::newRow("refused after 768 KiB") << qint64(786432) << false << damaged;
    }
    void aCopyAsideStoppedWhileWrittenLeavesNothingUnderTheKeptName()
    {
        QFETCH(qint64, limite);
        QFETCH(bool, morre);
        QFETCH(QString, fim);
        prepara(2000);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(danificado.size() > 1024 * 1024);
        tela->files << caminhoBackup();
        const pid_t filho = ::fork();
        if (filho == 0) {
            // No hard link here: the copy aside is what is stopped.
            defineVigiaArquivos([&](PassoArquivo passo, const QString &) {
                if (passo == PassoArquivo::CopiaAoLado) {
                    // Past the limit the system sends its signal: the process
                    // ends right there, as a kill ends it; ignored, the write fails.
                    if (morre)
                        ::signal(SIGXFSZ, [](int) { ::_exit(9); });
                    else
                        ::signal(SIGXFSZ, SIG_IGN);
                    rlimit tamanho{};
                    ::getrlimit(RLIMIT_FSIZE, &tamanho);
                    tamanho.rlim_cur = static_cast<rlim_t>(limite);
                    ::setrlimit(RLIMIT_FSIZE, &tamanho);
                }
                return passo != PassoArquivo::Liga;
            });
            AbreDBAoIniciar();
            ::_exit(cn().isOpen() ? 0 : 3);
        }
        QVERIFY(filho > 0);
        tela->files.clear(); // the child's pick
        int status = 0;
        QCOMPARE(::waitpid(filho, &status, 0), filho);
        QVERIFY(WIFEXITED(status));
        // Killed mid-write (9), or the copy not put in place and the pick offered again (3).
        QCOMPARE(WEXITSTATUS(status), morre ? 9 : 3);
        QCOMPARE(estado(), fim);
        QCOMPARE(conteudo(caminhoBackup()), escolhido);
        if (!morre)
            return;

        Vigia semLigacao([](PassoArquivo passo, const QString &) { return passo != PassoArquivo::Liga; });
        tela->files << caminhoBackup();
        AbreDBAoIniciar();
        FechaDB();
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(estado(), QStringLiteral("BDACORVANDEL.danificado.mdb=danificado, BDACORVANDEL.mdb=escolhido"));
    }

    // A restore of a large copy killed at random moments of its copy, rename
    // and syncs: after each kill the database's name holds the damaged file
    // or the whole copy, the damaged file is still in the folder, and BKP is
    // as it was.
    void aKilledRestoreLeavesOneWholeFile()
    {
        prepara(12000);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(escolhido.size() > 10 * 1000 * 1000);

        // How long the copy takes here, run to its end as the kills will run;
        // the first run also waits for the disk to take the files made above.
        Filho inteiro;
        for (int vez = 0; vez < 2; ++vez) {
            const Filho f = restauraNoFilho(-1);
            QVERIFY(!f.morto);
            QCOMPARE(f.passos, 3); // the copy, the hard link, the rename
            QCOMPARE(conteudo(pasta->dbPath()), escolhido);
            QCOMPARE(conteudo(pasta->file(QStringLiteral("BDACORVANDEL.danificado.mdb"))), danificado);
            if (vez == 0 || f.micros < inteiro.micros)
                inteiro = f;
        }

        const int vezes = 12;
        int comDanificado = 0;
        int mortosNaCopia = 0; // killed before the damaged file's second name
        int mortosDepois = 0;  // killed from then on
        for (int vez = 0; vez < vezes; ++vez) {
            // One slice per kill, over the copy and a little past its end.
            const double fatia = 1.25 * static_cast<double>(inteiro.micros) / vezes;
            const double quando = fatia * (vez + QRandomGenerator::global()->generateDouble());
            const Filho f = restauraNoFilho(static_cast<qint64>(quando));
            QVERIFY(f.passos > 0);
            if (f.morto)
                ++(f.passos > 1 ? mortosDepois : mortosNaCopia);
            const QByteArray banco = conteudo(pasta->dbPath());
            QVERIFY2(banco == danificado || banco == escolhido, qPrintable(estado()));
            if (banco == escolhido)
                QCOMPARE(conteudo(pasta->file(QStringLiteral("BDACORVANDEL.danificado.mdb"))), danificado);
            else
                ++comDanificado;
            QCOMPARE(conteudo(caminhoBackup()), escolhido);
        }
        qInfo("%d kills (%d while copying, %d from the second name on, the rest after the end): %d left the damaged "
              "file, the others the copy (the copy takes %lld us)",
              vezes, mortosNaCopia, mortosDepois, comDanificado, inteiro.micros);
        QVERIFY(mortosNaCopia > 0);
    }
};

QTEST_MAIN(TestTrocaDanificado)
#include "test_trocadanificado.moc"

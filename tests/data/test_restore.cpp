// The open step and its restore from a picked copy, on real files in a
// temporary program folder.

#include "data/database.h"
#include "data/settings.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tessavar;
using test::ScriptedUi;
using test::TestFolder;

namespace {
const QString kNotice =
    QStringLiteral("O banco de dados não foi encontrado, por favor localize-o clicando na última linha de backup.");

QString cancelledText()
{
    return QStringLiteral("O banco de dados não foi localizado!\nPara maiores informações contate o nosso suporte:\n") +
           configuracao().contatoSuporte;
}

QString failureText()
{
    return QStringLiteral("Ocorreu um erro ao acessar o banco de dados\nPara maiores informações consulte o nosso suporte:\n") +
           configuracao().contatoSuporte;
}

// A refused pick: the failure's text, then why.
QString refusalText(const QString &why)
{
    return failureText() + QStringLiteral("\n\n") + why;
}

const QString kDamaged = QStringLiteral("O arquivo escolhido está danificado.");
const QString kKeyOpensNothing = QStringLiteral("O arquivo escolhido está danificado ou não é um banco de dados deste "
                                                "programa, ou então a senha do banco de dados nas configurações não é "
                                                "a dele.");
const QString kForeign = QStringLiteral("O arquivo escolhido não é um banco de dados deste programa.");
const QString kUnreadable = QStringLiteral("O arquivo escolhido não pôde ser lido.");

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A folder's entries, hidden ones too.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The copy `destino` as a kill leaves a database in the middle of a write:
// part of an unfinished transaction written into it, and its journal beside
// it, which any opening that may write rolls back into the file.
bool escritaInterrompida(const QString &origem, const QString &destino)
{
    Connection c;
    c.open(origem, test::senhaTeste());
    // A cache of a few pages spills the transaction into the file before its end.
    c.execute(QStringLiteral("PRAGMA cache_size = 4"));
    c.execute(QStringLiteral("BEGIN"));
    c.execute(QStringLiteral("insert into TBMembros (Membro) with recursive n(i) as (select 1 union all select i + 1 "
                             "from n where i < 2000) select hex(randomblob(300)) from n"));
    const bool copiada = QFile::copy(origem, destino) && QFile::copy(origem + QStringLiteral("-journal"),
                                                                     destino + QStringLiteral("-journal"));
    c.execute(QStringLiteral("ROLLBACK"));
    return copiada && bytes(destino) != bytes(origem);
}
} // namespace

class TestRestore : public QObject {
    Q_OBJECT

    // A missing database, `picked` refused with `why` and the pick offered
    // again; cancelled this time, which ends the program as a first cancel does.
    void refusedThenCancelled(ScriptedUi &ui, const TestFolder &folder, const QString &picked, const QString &why)
    {
        ui.files << picked;
        AbreDB();
        QCOMPARE(ui.fileDialogs.size(), 2);
        QCOMPARE(ui.messages.size(), 3);
        QCOMPARE(ui.messages[0].text, kNotice);
        QCOMPARE(ui.messages[1].text, refusalText(why));
        QCOMPARE(ui.messages[1].icon, MsgIcon::Exclamation);
        QCOMPARE(ui.messages[2].text, cancelledText());
        QCOMPARE(ui.ended, 1);
        QVERIFY(!cn().isOpen());
        QVERIFY(!QFileInfo::exists(folder.dbPath()));
    }

private slots:
    void presentFileOpensWithoutAWord()
    {
        TestFolder folder;
        ScriptedUi ui;
        AbreDB();
        QVERIFY(cn().isOpen());
        QCOMPARE(CaminhoDB(), folder.dbPath());
        AbreDB(); // already open: closed and opened again, nothing said
        QVERIFY(cn().isOpen());
        QVERIFY(ui.messages.isEmpty());
        FechaDB();
    }

    void cancelledRestoreEndsTheProgram()
    {
        TestFolder folder(false);
        ScriptedUi ui;
        AbreDB();
        QCOMPARE(ui.messages.size(), 2);
        QCOMPARE(ui.messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(ui.messages[0].text, kNotice);
        QCOMPARE(ui.messages[0].icon, MsgIcon::None);
        QCOMPARE(ui.messages[0].buttons, MsgButtons::Ok);
        QCOMPARE(ui.fileDialogs.size(), 1);
        const OpenFileRequest &dialog = ui.fileDialogs[0];
        QCOMPARE(dialog.title, QStringLiteral("Procurar Arquivos .mdb"));
        QCOMPARE(QDir::cleanPath(dialog.initialFolder), QDir::cleanPath(folder.file(QStringLiteral("BKP_Dados"))));
        QCOMPARE(dialog.filters.size(), 2);
        QCOMPARE(dialog.filters[0].caption, QStringLiteral("Arqs. MDB(*.mdb)"));
        QCOMPARE(dialog.filters[0].patterns, QStringLiteral("*.mdb"));
        QCOMPARE(dialog.filters[1].caption, QStringLiteral("Todos Arqs. (.)"));
        QCOMPARE(dialog.filters[1].patterns, QStringLiteral("*.*"));
        QCOMPARE(dialog.selectedFilter, 0);
        QVERIFY(dialog.fileMustExist);
        QCOMPARE(ui.messages[1].text, cancelledText());
        QCOMPARE(ui.messages[1].icon, MsgIcon::Exclamation);
        QCOMPARE(ui.ended, 1);
        QVERIFY(!cn().isOpen());
        QVERIFY(!QFile::exists(folder.dbPath()));
    }

    // The action that found the file missing goes on with the copy in place:
    // what it writes reaches the database, and the pick stays as it was.
    void pickedFileIsCopiedAndTheActionGoesOnWithTheCopy()
    {
        TestFolder folder(false);
        QDir(folder.path()).mkdir(QStringLiteral("BKP_Dados"));
        const QString picked = folder.file(QStringLiteral("BKP_Dados/copia.mdb"));
        TestFolder::writeDatabase(picked);
        TestFolder::exec(picked, QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA DA COPIA')"));
        ScriptedUi ui;
        ui.files << picked;

        AbreDB();
        QCOMPARE(ui.messages.size(), 1); // the notice only
        QCOMPARE(ui.ended, 0);
        QVERIFY(cn().isOpen());
        QCOMPARE(CaminhoDB(), folder.dbPath());
        QCOMPARE(cn().path(), folder.dbPath());
        QCOMPARE(bytes(folder.dbPath()), bytes(picked));
        const QByteArray pick = bytes(picked);
        cn().execute(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA DA ACAO')"));
        FechaDB();
        QCOMPARE(bytes(picked), pick);

        AbreDB();
        QCOMPARE(cn().path(), folder.dbPath());
        QCOMPARE(cn().scalar(QStringLiteral("select group_concat(Igreja, ', ') from (select Igreja from TbIgrejas "
                                            "order by Igreja)"))
                     .toString(),
                 QStringLiteral("IGREJA DA ACAO, IGREJA DA COPIA"));
        FechaDB();
        QCOMPARE(ui.fileDialogs.size(), 1);
        QCOMPARE(ui.messages.size(), 1);
    }

    // A pick that is no sound database of this program is not put in place:
    // the database stays missing and the pick is offered again at once.
    void badPickLeavesTheDatabaseMissing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        // A text file and a wrong key both read as "no database": nothing
        // tells them apart, and the reason says so.
        QTest::newRow("text file") << QStringLiteral("text") << kKeyOpensNothing;
        QTest::newRow("empty file") << QStringLiteral("empty") << kForeign;
        QTest::newRow("other sqlcipher file") << QStringLiteral("foreign") << kForeign;
        QTest::newRow("wrong password") << QStringLiteral("password") << kKeyOpensNothing;
        QTest::newRow("directory") << QStringLiteral("directory") << kUnreadable;
        QTest::newRow("unreadable") << QStringLiteral("unreadable") << kUnreadable;
        QTest::newRow("flipped byte, last page") << QStringLiteral("flip-last") << kDamaged;
        QTest::newRow("flipped byte, middle page") << QStringLiteral("flip-middle") << kDamaged;
    }
    void badPickLeavesTheDatabaseMissing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        TestFolder folder(false);
        QString picked = folder.file(QStringLiteral("escolhido.mdb"));
        if (kind == QLatin1String("text")) {
            QFile f(picked);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("não é um banco\n").repeated(100));
        } else if (kind == QLatin1String("empty")) {
            QFile f(picked);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("foreign")) {
            Connection c;
            c.create(picked, test::senhaTeste());
            c.execute(QStringLiteral("create table outra (x)"));
        } else if (kind == QLatin1String("password")) {
            Connection c;
            c.create(picked, QStringLiteral("999999"));
            c.execute(QStringLiteral("create table TBSenha (x)"));
        } else if (kind == QLatin1String("directory")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("escolhido.mdb")));
        } else if (kind.startsWith(QLatin1String("flip"))) {
            // One byte changed inside a data page: the file still opens and
            // lists every table.
            TestFolder::writeDatabase(picked);
            QByteArray content = bytes(picked);
            const int pagina = 1024;
            const int paginas = content.size() / pagina;
            QVERIFY(paginas > 4);
            const int alvo = kind == QLatin1String("flip-last") ? paginas - 1 : paginas / 2;
            content[alvo * pagina + 200] = static_cast<char>(content.at(alvo * pagina + 200) ^ 0x10);
            QFile f(picked);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
            f.close();
            Connection c;
            c.open(picked, test::senhaTeste());
            QVERIFY(ehBancoDoPrograma(c));
        } else {
            TestFolder::writeDatabase(picked);
            QFile::setPermissions(picked, QFileDevice::Permissions());
            if (QFile(picked).open(QIODevice::ReadOnly))
                QSKIP("running with rights that read any file");
        }
        ScriptedUi ui;
        refusedThenCancelled(ui, folder, picked, why);
        if (QTest::currentTestFailed())
            return;

        // Refused, then a good copy picked: the action goes on with it, and
        // the copy takes the database file's place.
        ui.clear();
        QDir(folder.path()).mkdir(QStringLiteral("BKP_Dados"));
        const QString good = folder.file(QStringLiteral("BKP_Dados/cópia d'Ávila.mdb"));
        TestFolder::writeDatabase(good);
        ui.files << picked << good;
        AbreDB();
        QCOMPARE(ui.fileDialogs.size(), 2);
        QCOMPARE(ui.messages.size(), 2);
        QCOMPARE(ui.messages[0].text, kNotice);
        QCOMPARE(ui.messages[1].text, refusalText(why));
        QCOMPARE(ui.ended, 0);
        QVERIFY(cn().isOpen());
        QCOMPARE(cn().path(), folder.dbPath());
        QCOMPARE(bytes(folder.dbPath()), bytes(good));
        FechaDB();
        QFile::setPermissions(picked, QFile::ReadOwner | QFile::WriteOwner);
    }

    // The pick is only ever read: looked at, opened, copied, and read by the
    // action that found the database missing, it stays byte for byte with
    // nothing made beside it. A write in that action fails rather than land
    // in the pick; a copy whose journal says a write was cut short in it is
    // refused, since opening it so that the journal is rolled back would
    // write it.
    void thePickIsNeverWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("beside"); // the pick's folder, written by hand
        QTest::addColumn<bool>("taken");
        QTest::newRow("read by the action") << QStringLiteral("read") << QStringList{QStringLiteral("copia.mdb")}
                                            << true;
        QTest::newRow("written by the action") << QStringLiteral("write") << QStringList{QStringLiteral("copia.mdb")}
                                               << true;
        QTest::newRow("a write cut short in it")
            << QStringLiteral("journal") << QStringList{QStringLiteral("copia.mdb"), QStringLiteral("copia.mdb-journal")}
            << false;
    }
    void thePickIsNeverWritten()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, beside);
        QFETCH(bool, taken);
        TestFolder folder(false);
        const QString dados = folder.file(QStringLiteral("BKP_Dados"));
        QVERIFY(QDir().mkpath(dados));
        const QString picked = folder.file(QStringLiteral("BKP_Dados/copia.mdb"));
        if (kind == QLatin1String("journal")) {
            const QString origem = folder.file(QStringLiteral("origem.mdb"));
            TestFolder::writeDatabase(origem);
            QVERIFY(escritaInterrompida(origem, picked));
            QVERIFY(QFile::remove(origem));
        } else {
            TestFolder::writeDatabase(picked);
        }
        const QByteArray before = bytes(picked);
        const QByteArray journal = bytes(picked + QStringLiteral("-journal"));
        QCOMPARE(entries(dados), beside);
        ScriptedUi ui;
        ui.files << picked;

        AbreDB();
        if (taken) {
            QCOMPARE(ui.messages.size(), 1); // the notice
            QCOMPARE(cn().path(), folder.dbPath());
            QCOMPARE(bytes(folder.dbPath()), before);
            QCOMPARE(cn().scalar(QStringLiteral("select count(*) from TBSenha")).toInt(), 1);
            // A write goes to the copy in place, the database.
            if (kind == QLatin1String("write"))
                cn().execute(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA NA COPIA')"));
            FechaDB();
            QCOMPARE(folder.query(QStringLiteral("select count(*) from TbIgrejas")),
                     kind == QLatin1String("write") ? QStringLiteral("1") : QStringLiteral("0"));
        } else {
            QCOMPARE(ui.messages.size(), 3);
            QCOMPARE(ui.messages[1].text, refusalText(kUnreadable));
            QCOMPARE(ui.ended, 1);
            QVERIFY(!QFileInfo::exists(folder.dbPath()));
        }
        QCOMPARE(bytes(picked), before);
        QCOMPARE(bytes(picked + QStringLiteral("-journal")), journal);
        QCOMPARE(entries(dados), beside);
        const QStringList program = taken ? QStringList{QStringLiteral("BDACORVANDEL.mdb"), QStringLiteral("BKP_Dados")}
                                          : QStringList{QStringLiteral("BKP_Dados")};
        QCOMPARE(entries(folder.path()), program);
    }

    // A sound copy whose copy cannot be written into the program folder
    // (here its place beside the database file is taken): the refusal says
    // so, and the database stays missing.
    void aCopyThatCannotBePutInPlaceSaysWhy()
    {
        TestFolder folder(false);
        const QString good = folder.file(QStringLiteral("boa.mdb"));
        TestFolder::writeDatabase(good);
        QVERIFY(QDir().mkpath(folder.dbPath() + QStringLiteral(".restaurando")));
        ScriptedUi ui;
        refusedThenCancelled(ui, folder, good,
                             QStringLiteral("Não foi possível gravar na pasta do programa (ela pode não permitir "
                                            "gravação, ou o disco pode estar cheio): por isso a cópia escolhida não "
                                            "pôde ser colocada no lugar do banco de dados."));
    }

    void unusableDatabaseFileIsReportedAndKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("wrong password") << QStringLiteral("password");
        QTest::newRow("empty file") << QStringLiteral("empty");
        QTest::newRow("truncated") << QStringLiteral("truncated");
        QTest::newRow("not a database") << QStringLiteral("text");
    }
    void unusableDatabaseFileIsReportedAndKept()
    {
        QFETCH(QString, kind);
        TestFolder folder;
        if (kind == QLatin1String("password")) {
            Configuracao c = configuracao();
            c.senhaBanco = QStringLiteral("000000");
            defineConfiguracao(c);
        } else {
            QFile f(folder.dbPath());
            QByteArray content = bytes(folder.dbPath());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (kind == QLatin1String("truncated"))
                f.write(content.left(1000));
            else if (kind == QLatin1String("text"))
                f.write("uma lista de compras\n");
        }
        const QByteArray before = bytes(folder.dbPath());
        ScriptedUi ui;
        for (int i = 0; i < 2; ++i) {
            AbreDB();
            QVERIFY(!cn().isOpen());
        }
        QCOMPARE(ui.messages.size(), 2);
        for (const auto &m : ui.messages) {
            QCOMPARE(m.text, failureText());
            QCOMPARE(m.icon, MsgIcon::Exclamation);
        }
        QVERIFY(ui.fileDialogs.isEmpty());
        QCOMPARE(bytes(folder.dbPath()), before);
    }

    void missingSettingsAreNamed()
    {
        QTemporaryDir dir;
        Configuracao c;
        QString message;
        QVERIFY(!carregaConfiguracao(dir.filePath(QStringLiteral("Tessavar.ini")), c, message));
        QVERIFY(message.contains(QStringLiteral("não foi encontrado")));

        QFile f(dir.filePath(QStringLiteral("Tessavar.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Banco]\nSenha=123456\n[Suporte]\nContato=Fulano, tel. 1234\nLinkChat=a\nPaginaDownload=b\n"
                "EnderecoWeb=c\nEmail=d\n");
        f.close();
        QVERIFY(!carregaConfiguracao(f.fileName(), c, message));
        QVERIFY(message.contains(QStringLiteral("Suporte/Telefones")));

        QVERIFY(f.open(QIODevice::Append));
        f.write("Telefones=(11) 1234-5678\n");
        f.close();
        QVERIFY(carregaConfiguracao(f.fileName(), c, message));
        QCOMPARE(c.senhaBanco, QStringLiteral("123456"));
        QCOMPARE(c.contatoSuporte, QStringLiteral("Fulano, tel. 1234"));

        // The delivered settings read back whole, addresses with "?", "=" and "#" included.
        QVERIFY2(carregaConfiguracao(QStringLiteral(TESSAVAR_SOURCE_DIR "/config/Tessavar.ini"), c, message),
                 qPrintable(message));
        QCOMPARE(c.senhaBanco.size(), 6);
        QVERIFY(c.linkChat.contains(QStringLiteral("/send?phone=")));
        QVERIFY(c.paginaDownload.endsWith(QStringLiteral("/presbiterianos/tessavar#baixar")));
        QCOMPARE(c.telefonesSuporte.split(QLatin1Char('/')).size(), 2);
    }
};

QTEST_MAIN(TestRestore)
#include "test_restore.moc"

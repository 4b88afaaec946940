// The data layer against real encrypted files: keying, order, case folding,
// number columns and the failures that must reach the caller.

#include "data/database.h"
#include "support/arquivoexterno.h"
#include "support/testfolder.h"

#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <future>
#include <thread>

using namespace tessavar;

namespace {
const QString kPass = QStringLiteral("135790");

// Builds an encrypted file with table T and seven names, inserted in list order so AUTOINCREMENT
// gives them codigo 1 to 7. The names cover accents, the LIKE wildcards % and _, and shared
// prefixes ("50% OFF", "500"). The connection is closed so each test opens a finished file.
QString makeFile(const QTemporaryDir &dir, const QString &name = QStringLiteral("t.mdb"))
{
    const QString path = dir.filePath(name);
    Connection c;
    c.create(path, kPass);
    c.execute(QStringLiteral("CREATE TABLE T (codigo INTEGER PRIMARY KEY AUTOINCREMENT, "
                             "nome VARCHAR(60) COLLATE NOCASE, n INTEGER, \"DataExclusão\" VARCHAR(60) COLLATE NOCASE)"));
    c.execute(QStringLiteral("CREATE INDEX ix ON T (nome)"));
    const QStringList names = {QStringLiteral("ZÉ"), QStringLiteral("MARÇO"), QStringLiteral("ANA"),
                               QStringLiteral("50% OFF"), QStringLiteral("500"), QStringLiteral("A_B"), QStringLiteral("AXB")};
    for (const QString &n : names)
        c.execute(QStringLiteral("INSERT INTO T (nome) VALUES (?)"), {n});
    c.close();
    return path;
}

// Reads the named field from the current row up to eof and leaves r at eof. It starts at whatever
// row r is on now, not at the first row.
QStringList column(Recordset &r, const QString &name)
{
    QStringList out;
    while (!r.eof()) {
        out << r.field(name);
        r.moveNext();
    }
    return out;
}
} // namespace

class TestDatabase : public QObject {
    Q_OBJECT

private slots:
    void fileIsKeyedInTheStandardWay()
    {
        QTemporaryDir dir;
        const QString path = makeFile(dir);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file's first 16 bytes are not the plain SQLite header, so what reaches the disk is
        // encrypted.
        QVERIFY(!f.read(16).startsWith("SQLite format 3"));
        f.close();

        // The engine's own passphrase keying opens what the layer wrote.
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "PRAGMA key = '135790';", nullptr, nullptr, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "SELECT count(*) FROM T;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        // No key: the file does not read.
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr), SQLITE_NOTADB);
        sqlite3_close(db);
    }

    void keyIsDerivedOncePerFile()
    {
        QTemporaryDir dir;
        const QString path = makeFile(dir);
        Connection c;
        c.open(path, kPass);
        // The counter is read after the first opening has derived the key. Three more openings of
        // the same path with the same password must leave it unchanged.
        const int after = derivacoesDeChave();
        for (int i = 0; i < 3; ++i) {
            c.open(path, kPass);
            // Each reopening still reads the seven rows that makeFile wrote.
            QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 7);
        }
        QCOMPARE(derivacoesDeChave(), after);
    }

    void wrongPasswordAndForeignFilesFail_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("wrongPassword");
        // This row ignores the content and uses a good file from makeFile with the wrong password.
        QTest::newRow("wrong password") << QByteArray() << true;
        // The text is repeated 40 times so this case is a file of some size, not just a short one.
        QTest::newRow("text file") << QByteArray("isto não é um banco de dados, apenas texto qualquer\n").repeated(40) << false;
        // Three bytes is shorter than any database header.
        QTest::newRow("short file") << QByteArray("abc") << false;
    }
    void wrongPasswordAndForeignFilesFail()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, wrongPassword);
        QTemporaryDir dir;
        QString path;
        if (wrongPassword) {
            path = makeFile(dir);
        } else {
            path = dir.filePath(QStringLiteral("x.mdb"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Connection c;
        try {
            // Only the first row uses the wrong password. The foreign files get the right one, so
            // their content alone makes them fail.
            c.open(path, wrongPassword ? QStringLiteral("000000") : kPass);
            QFAIL("opened");
        } catch (const DbError &e) {
            // The number is engine code 26 (SQLITE_NOTADB) added to erro::BaseMotor. All three
            // rows give the same number, so a caller cannot tell a wrong password from a foreign
            // file. The test also requires the result to be negative.
            QCOMPARE(e.number(), erro::BaseMotor + 26);
            QVERIFY(e.number() < 0);
        }
        // A failed opening leaves the connection closed, not half open.
        QVERIFY(!c.isOpen());
    }

    void reopeningReadsTheFileAsItStands_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<qlonglong>("rows");
        // Rows: makeFile writes 7 and the insert below adds 1, giving 8. "write" adds NOVO, giving
        // 9. Both copy cases restore the backup taken before the insert, giving 7 again.
        QTest::newRow("left alone") << QStringLiteral("none") << 8LL;
        QTest::newRow("written by another handle") << QStringLiteral("write") << 9LL;
        QTest::newRow("an older copy put over it") << QStringLiteral("copy") << 7LL;
        QTest::newRow("an older copy written in place") << QStringLiteral("overwrite") << 7LL;
    }

    void reopeningReadsTheFileAsItStands()
    {
        // A closed connection's handle may serve the next opening; what that
        // opening reads is still the file as it stands now.
        QFETCH(QString, change);
        QFETCH(qlonglong, rows);
        QTemporaryDir dir;
        const QString path = makeFile(dir);
        // A backup of the same file, as a restore puts back: same key.
        const QString other = dir.filePath(QStringLiteral("copia.mdb"));
        // The backup is taken before the insert, so it holds 7 rows under the same key.
        QVERIFY(QFile::copy(path, other));
        {
            Connection c;
            c.open(path, kPass);
            // The doubled quote stores the name D'ÁVILA.
            c.execute(QStringLiteral("INSERT INTO T (nome) VALUES ('D''ÁVILA')"));
            QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM T")).toLongLong(), 8LL);
            c.close();
        }
        if (change == QLatin1String("write")) {
            sqlite3 *db = nullptr;
            // The engine is opened directly, without the data layer, so this write comes from a
            // handle the layer knows nothing about.
            QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, "PRAGMA key = '135790';", nullptr, nullptr, nullptr), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, "INSERT INTO T (nome) VALUES ('NOVO');", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        } else if (change == QLatin1String("copy")) {
            // Removing the file and copying puts a new file at the same path. "overwrite" instead
            // keeps the same file and rewrites its content. Both must read 7 rows.
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::copy(other, path));
        } else if (change == QLatin1String("overwrite")) {
            QFile from(other);
            QVERIFY(from.open(QIODevice::ReadOnly));
            QFile to(path);
            QVERIFY(to.open(QIODevice::WriteOnly | QIODevice::Truncate));
            to.write(from.readAll());
        }
        Connection c;
        c.open(path, kPass);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM T")).toLongLong(), rows);
        c.close();
        // And a wrong password never rides on the handle a good one left.
        try {
            // After a good opening has been closed, a wrong password must still fail with the same
            // number as a cold opening.
            c.open(path, QStringLiteral("000000"));
            QFAIL("opened");
        } catch (const DbError &e) {
            QCOMPARE(e.number(), erro::BaseMotor + 26);
        }
        QVERIFY(!c.isOpen());
    }

    void anOpeningWaitsOutAnotherProgramsCommit()
    {
        // Another program holds the file locked as it commits, for a moment:
        // the opening's first read waits for it instead of failing at once.
        test::TestFolder folder;
        // The promise is only set after BEGIN EXCLUSIVE has been tried, so the opening below
        // starts while the lock is held.
        std::promise<void> travou;
        std::thread outro([&travou, path = folder.dbPath()] {
            test::OutroPrograma programa(path);
            // If the lock cannot be taken, ok is false and the insert is skipped. The final count
            // then finds 0 rows and the test fails.
            const bool ok = programa.executa("BEGIN EXCLUSIVE;");
            travou.set_value();
            // The lock is held for 300 ms. The opening must wait this out rather than fail on its
            // first read.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (ok)
                programa.executa("INSERT INTO TBAnos (ano) VALUES ('3001'); COMMIT;");
        });
        travou.get_future().wait();
        Connection c;
        try {
            c.open(folder.dbPath(), test::senhaTeste());
        } catch (const DbError &e) {
            // The thread is joined before QFAIL returns, because destroying a std::thread that is
            // still joinable calls std::terminate.
            outro.join();
            QFAIL(e.what());
        }
        outro.join();
        // A count of 1 shows the opening read the file after the other program's commit.
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM TBAnos WHERE ano = '3001'")).toInt(), 1);
    }

    void tableOpenReadsInKeyOrder()
    {
        QTemporaryDir dir;
        Connection c;
        c.open(makeFile(dir), kPass);
        Recordset r;
        // Opening by table name alone reads rows in codigo order, which here is insertion order,
        // even though index ix sorts by nome.
        r.open(QStringLiteral("T"), c, adOpenDynamic, adLockBatchOptimistic);
        QCOMPARE(column(r, QStringLiteral("nome")),
                 QStringList({QStringLiteral("ZÉ"), QStringLiteral("MARÇO"), QStringLiteral("ANA"), QStringLiteral("50% OFF"),
                              QStringLiteral("500"), QStringLiteral("A_B"), QStringLiteral("AXB")}));
        // Names match without regard to case.
        r.open(QStringLiteral("select * from t where NOME = ?"), c, adOpenStatic, adLockOptimistic, {QStringLiteral("ana")});
        // ANA was the third name inserted, so its codigo is 3.
        QCOMPARE(r.field(QStringLiteral("CODIGO")), QStringLiteral("3"));
    }

    void textComparisonsFoldAccents_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("param");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("equality") << QStringLiteral("nome = ?") << QStringLiteral("março") << QStringList{QStringLiteral("MARÇO")};
        QTest::newRow("equality é") << QStringLiteral("nome = ?") << QStringLiteral("zé") << QStringList{QStringLiteral("ZÉ")};
        // Plain ASCII on both sides compares as the accented texts do.
        QTest::newRow("equality ascii") << QStringLiteral("nome = ?") << QStringLiteral("ana") << QStringList{QStringLiteral("ANA")};
        // A_B is expected below "axb" even though '_' comes after 'X' in plain code order. So the
        // comparison cannot be a byte comparison of the upper-case text. ZÉ and MARÇO sort above.
        QTest::newRow("order ascii") << QStringLiteral("nome < ?") << QStringLiteral("axb")
                                     << QStringList{QStringLiteral("ANA"), QStringLiteral("50% OFF"), QStringLiteral("500"),
                                                    QStringLiteral("A_B")};
        // MARÇO is above "marc" because it starts with the same letters once Ç is folded and is
        // longer. ZÉ is above as well. Digits and the other A names sort below.
        QTest::newRow("order ascii and accents") << QStringLiteral("nome > ?") << QStringLiteral("marc")
                                                 << QStringList{QStringLiteral("ZÉ"), QStringLiteral("MARÇO")};
        // "50% OFF" and "500" begin with "50" and are longer, so they are greater. Every letter
        // name is greater too, so all seven rows match.
        QTest::newRow("prefix shorter") << QStringLiteral("nome > ?") << QStringLiteral("50")
                                        << QStringList{QStringLiteral("ZÉ"), QStringLiteral("MARÇO"), QStringLiteral("ANA"),
                                                       QStringLiteral("50% OFF"), QStringLiteral("500"), QStringLiteral("A_B"),
                                                       QStringLiteral("AXB")};
        // An upper-case Ç in the pattern matches MARÇO, so LIKE folds case beyond ASCII.
        QTest::newRow("like") << QStringLiteral("nome LIKE ?") << QStringLiteral("marÇ%") << QStringList{QStringLiteral("MARÇO")};
        // Only "50% OFF" matches, not "500". So the % from likePrefix is taken literally, and the
        // match still covers the rest of the name.
        QTest::newRow("prefix percent") << QStringLiteral("nome LIKE ? ESCAPE '\\'") << likePrefix(QStringLiteral("50%"))
                                        << QStringList{QStringLiteral("50% OFF")};
        // AXB does not match, so likePrefix keeps the underscore literal instead of letting it
        // match any single character.
        QTest::newRow("prefix underscore") << QStringLiteral("nome LIKE ? ESCAPE '\\'") << likePrefix(QStringLiteral("a_"))
                                           << QStringList{QStringLiteral("A_B")};
        QTest::newRow("prefix plain") << QStringLiteral("nome LIKE ? ESCAPE '\\'") << likePrefix(QStringLiteral("5"))
                                      << QStringList{QStringLiteral("50% OFF"), QStringLiteral("500")};
        // An empty prefix matches every row.
        QTest::newRow("prefix empty") << QStringLiteral("nome LIKE ? ESCAPE '\\'") << likePrefix(QString())
                                      << QStringList{QStringLiteral("ZÉ"), QStringLiteral("MARÇO"), QStringLiteral("ANA"),
                                                     QStringLiteral("50% OFF"), QStringLiteral("500"), QStringLiteral("A_B"),
                                                     QStringLiteral("AXB")};
    }
    void textComparisonsFoldAccents()
    {
        QFETCH(QString, where);
        QFETCH(QString, param);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        Connection c;
        c.open(makeFile(dir), kPass);
        Recordset r;
        // Ordering by codigo makes each expected list follow insertion order.
        r.open(QStringLiteral("select * from T where %1 order by codigo").arg(where), c, adOpenDynamic, adLockBatchOptimistic,
               {param});
        QCOMPARE(column(r, QStringLiteral("nome")), expected);
        // upper() also folds letters outside ASCII.
        QCOMPARE(c.scalar(QStringLiteral("select upper('ação')")).toString(), QStringLiteral("AÇÃO"));
    }

    void writesThroughTheRecordset()
    {
        QTemporaryDir dir;
        const QString path = makeFile(dir);
        Connection c;
        c.open(path, kPass);
        Recordset r;
        r.open(QStringLiteral("T"), c, adOpenStatic, adLockOptimistic);
        r.addNew();
        // Position 0 is codigo, so position 1 is nome.
        r.setField(1, QStringLiteral("O'BRIEN"));          // by position: the table's column order
        // The value reads back as 1234 below, so the dot here is a thousands separator, not a
        // decimal point.
        r.setField(QStringLiteral("n"), QStringLiteral("1.234")); // a number as the windows show it
        r.setField(QStringLiteral("DataExclusão"), QStringLiteral("01/02/2026"));
        r.update();
        // The new row gets codigo 8 after makeFile's seven, and it can be read as soon as update
        // returns.
        QCOMPARE(r.field(QStringLiteral("codigo")), QStringLiteral("8"));
        r.close();

        r.open(QStringLiteral("select * from T where codigo = ?"), c, adOpenStatic, adLockOptimistic, {8});
        QCOMPARE(r.field(1), QStringLiteral("O'BRIEN"));
        QCOMPARE(r.value(QStringLiteral("n")).toLongLong(), 1234);
        // Empty text stores NULL in the number column, which the scalar check below confirms.
        r.setField(QStringLiteral("n"), QString());
        r.update();
        r.close();
        QVERIFY(c.scalar(QStringLiteral("select n from T where codigo = 8")).isNull());

        r.open(QStringLiteral("select nome from T where codigo = 1"), c, adOpenStatic, adLockOptimistic);
        // The row can be deleted through a select that returns only nome.
        r.deleteRow();
        r.close();
        // 8 rows minus the one deleted leaves 7.
        QCOMPARE(c.scalar(QStringLiteral("select count(*) from T")).toInt(), 7);
        // A null reads as the empty text.
        r.open(QStringLiteral("select * from T where codigo = 2"), c, adOpenStatic, adLockOptimistic);
        // Row 2 never had DataExclusão set, so the NULL in it reads as an empty string.
        QCOMPARE(r.field(QStringLiteral("DataExclusão")), QString());
    }

    void failuresReachTheCaller()
    {
        QTemporaryDir dir;
        Connection c;
        c.open(makeFile(dir), kPass);
        Recordset r;
        // Runs f and requires a DbError with exactly this number and a positive line, and fails if
        // nothing is thrown. A failing check inside the lambda returns only from the lambda, but
        // QtTest still records the failure.
        auto expectError = [&](int number, const std::function<void()> &f) {
            try {
                f();
            } catch (const DbError &e) {
                QCOMPARE(e.number(), number);
                QVERIFY(e.line() > 0);
                return;
            }
            QFAIL("no failure");
        };
        r.open(QStringLiteral("select * from T where codigo = 2"), c, adOpenStatic, adLockOptimistic);
        // "abc" for the integer column n fails at setField, before any update.
        expectError(erro::TipoIncompativel, [&] { r.setField(QStringLiteral("n"), QStringLiteral("abc")); });
        r.close();

        r.open(QStringLiteral("select * from T where codigo = 999"), c, adOpenStatic, adLockOptimistic);
        // No row has codigo 999, so the recordset is at eof from the start.
        QVERIFY(r.eof());
        expectError(erro::SemRegistroAtual, [&] { r.setField(QStringLiteral("nome"), QStringLiteral("X")); });
        expectError(erro::SemRegistroAtual, [&] { r.update(); });
        expectError(erro::SemRegistroAtual, [&] { r.deleteRow(); });
        expectError(erro::SemRegistroAtual, [&] { r.field(QStringLiteral("nome")); });
        expectError(erro::CampoInexistente, [&] { r.field(QStringLiteral("naoexiste")); });
        r.close();

        // A row deleted behind the recordset's back is not silently "updated".
        r.open(QStringLiteral("select * from T where codigo = 3"), c, adOpenStatic, adLockOptimistic);
        // The row is removed through the connection while the recordset still holds it.
        c.execute(QStringLiteral("delete from T where codigo = 3"));
        r.setField(QStringLiteral("nome"), QStringLiteral("OUTRO"));
        // The update must raise this error instead of quietly changing zero rows.
        expectError(-2147217864, [&] { r.update(); });
        r.close();

        // A missing table gives engine code 1 (SQLITE_ERROR) added to erro::BaseMotor.
        expectError(erro::BaseMotor + 1, [&] { c.execute(QStringLiteral("select * from naoexiste")); });
        // Closing the connection closes what was open on it.
        r.open(QStringLiteral("T"), c, adOpenStatic, adLockOptimistic);
        c.close();
        QVERIFY(!r.isOpen());
        // Once its connection is closed, opening a recordset on it fails with ObjetoFechado and
        // does not reopen anything.
        expectError(erro::ObjetoFechado, [&] { r.open(QStringLiteral("T"), c); });
    }

    void sharedObjectsCloseTogether()
    {
        test::TestFolder folder;
        // AbreDB opens the shared connection cn() on the test folder's database file.
        AbreDB();
        QVERIFY(cn().isOpen());
        rs().open(QStringLiteral("TBMeses"), cn(), adOpenDynamic, adLockBatchOptimistic);
        // The first row of TBMeses in the test folder's data is JANEIRO.
        QCOMPARE(rs().field(QStringLiteral("meses")), QStringLiteral("JANEIRO"));
        AbreDB(); // ends whatever was open
        QVERIFY(!rs().isOpen());
        QVERIFY(cn().isOpen());
        FechaDB();
        QVERIFY(!cn().isOpen());
        FechaDB(); // nothing open: nothing happens
        QVERIFY(!cn().isOpen());
    }
};

QTEST_MAIN(TestDatabase)
#include "test_database.moc"

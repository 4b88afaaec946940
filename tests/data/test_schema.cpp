// The delivered database: its tables, the column order of the tables written
// by position, the rows it must hold; and the stored password forms.

#include "data/database.h"
#include "data/password.h"
#include "data/schema.h"
#include "support/testfolder.h"

#include <QtTest>

using namespace tessavar;
using tessavar::test::TestFolder;

// Each record test builds its own TestFolder, so no case sees rows another case wrote; hashForm
// and storedForms use no database at all and only check the password functions.
class TestSchema : public QObject {
    Q_OBJECT

private slots:
    void deliveredTables();
    void positionalColumnOrder_data();
    void positionalColumnOrder();
    void upgradeColumnsNotDelivered();
    void lookupAndCounterRows_data();
    void lookupAndCounterRows();
    void years();
    void account();
    void stagingRowsReadBackInAppendOrder();
    void keysCountUp();

    void hashForm();
    void storedForms_data();
    void storedForms();
};

namespace {

// Opens a Connection on the folder's database with the test password just for this lookup and
// returns the column names in the order the table declares them, which is the order that
// positional writes depend on.
QStringList columnsOf(const TestFolder &f, const QString &table)
{
    Connection c;
    c.open(f.dbPath(), test::senhaTeste());
    return c.columns(table);
}

} // namespace

void TestSchema::deliveredTables()
{
    TestFolder f;
    // sqlite_sequence is made by SQLite itself once a table uses AUTOINCREMENT, so it is left out
    // of the delivered list being compared.
    QStringList tables = f.rows(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence'"));
    QStringList expected = tabelasObrigatorias();
    // Both lists are sorted the same way, so only the set of names matters and not the order of
    // creation or of tabelasObrigatorias.
    tables.sort(Qt::CaseInsensitive);
    expected.sort(Qt::CaseInsensitive);
    QCOMPARE(tables, expected);

    // A second list of the twenty names written out here, so that a change made to
    // tabelasObrigatorias alone still fails this test instead of passing against itself.
    const QStringList required = {QStringLiteral("TBMembros"),         QStringLiteral("TbIgrejas"),
                                  QStringLiteral("TBCongregacoes"),    QStringLiteral("TBPastores"),
                                  QStringLiteral("TBOficiais"),        QStringLiteral("TBSenha"),
                                  QStringLiteral("TBCargosConselho"),  QStringLiteral("TBdias"),
                                  QStringLiteral("TBMeses"),           QStringLiteral("TBAnos"),
                                  QStringLiteral("TBTipoOficial"),     QStringLiteral("TBNumeracao"),
                                  QStringLiteral("TBNumeracaoPastor"), QStringLiteral("TBRelNiver"),
                                  QStringLiteral("TBRelDizimistas"),   QStringLiteral("TBRelPastores"),
                                  QStringLiteral("TBRelMembros"),      QStringLiteral("TBRelDados"),
                                  QStringLiteral("TBRelLista"),        QStringLiteral("TBRelOficiais")};
    QStringList sortedRequired = required;
    sortedRequired.sort(Qt::CaseInsensitive);
    QCOMPARE(tables, sortedRequired);
    // The deacons' board and the auxiliary tables come from the upgrade steps.
    for (const char *t : {"TBJunta", "TBFalecido", "TBAvisoOutros", "TBAvisoUsando", "TBInstrucao"})
        QVERIFY2(!tables.contains(QLatin1String(t), Qt::CaseInsensitive), t);
}

// Each row names a table and its full column list; the comparison is exact, so order, case and
// accents must all match, for example "Secretário" with its accent.
void TestSchema::positionalColumnOrder_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("TBSenha") << "TBSenha"
                             << QStringList{QStringLiteral("codigo"), QStringLiteral("Usuario"),
                                            QStringLiteral("senha")};
    QTest::newRow("TBOficiais") << "TBOficiais"
                                << QStringList{QStringLiteral("codigo"),       QStringLiteral("Membro"),
                                               QStringLiteral("CargoOficial"), QStringLiteral("DataInvestidura"),
                                               QStringLiteral("DataInicial"),  QStringLiteral("DataFinal"),
                                               QStringLiteral("ata"),          QStringLiteral("Ativo"),
                                               QStringLiteral("OndeCongrega"), QStringLiteral("ano")};
    QTest::newRow("TBCargosConselho") << "TBCargosConselho" << QStringList{QStringLiteral("Codigo"),
                                                                           QStringLiteral("Presidente"),
                                                                           QStringLiteral("VicePresidente"),
                                                                           QStringLiteral("Secretário"),
                                                                           QStringLiteral("Tesoureiro"),
                                                                           QStringLiteral("ata"),
                                                                           QStringLiteral("ano")};
    QTest::newRow("TBNumeracao") << "TBNumeracao" << QStringList{QStringLiteral("codigo"), QStringLiteral("Numeracao")};
    QTest::newRow("TBNumeracaoPastor") << "TBNumeracaoPastor"
                                       << QStringList{QStringLiteral("Codigo"), QStringLiteral("Numeracao")};
    QTest::newRow("TBRelMembros") << "TBRelMembros"
                                  << QStringList{QStringLiteral("Membro"),       QStringLiteral("CIDADE"),
                                                 QStringLiteral("OndeCongrega"), QStringLiteral("Celular"),
                                                 QStringLiteral("Professo"),     QStringLiteral("Registro")};
}

// The whole list is compared rather than a membership check, so an added column anywhere fails
// too, not only a moved one.
void TestSchema::positionalColumnOrder()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    TestFolder f;
    QCOMPARE(columnsOf(f, table), columns);
}

void TestSchema::upgradeColumnsNotDelivered()
{
    TestFolder f;
    Connection c;
    c.open(f.dbPath(), test::senhaTeste());
    const QStringList membros = c.columns(QStringLiteral("TBMembros"));
    // Exactly 38 columns: none of the names checked below may be present, while the accented names
    // must be, spelled as delivered.
    QCOMPARE(membros.size(), 38);
    for (const char *col : {"falecido", "disciplina", "nd", "Dia2", "NumeroMes", "Nascimento"})
        QVERIFY2(!membros.contains(QLatin1String(col), Qt::CaseInsensitive), col);
    QVERIFY(membros.contains(QStringLiteral("profissão")));
    QVERIFY(membros.contains(QStringLiteral("DataExclusão")));
    // Delivered as text, so that the member upgrade step really retypes it.
    QVERIFY(c.columnType(QStringLiteral("TBMembros"), QStringLiteral("Dia1")).startsWith(QLatin1String("VARCHAR")));
    QCOMPARE(c.columns(QStringLiteral("TBCongregacoes")),
             QStringList({QStringLiteral("codigo"), QStringLiteral("Congregacao")}));
    QCOMPARE(c.columns(QStringLiteral("TbIgrejas")),
             QStringList({QStringLiteral("codigo"), QStringLiteral("Igreja"), QStringLiteral("Presbiterio"),
                          QStringLiteral("Sinodo"), QStringLiteral("Nacional")}));
    // Only the count of TBPastores columns is pinned, 25, not their names or order.
    QCOMPARE(c.columns(QStringLiteral("TBPastores")).size(), 25);
    QCOMPARE(c.columnType(QStringLiteral("TBNumeracao"), QStringLiteral("Numeracao")), QStringLiteral("INTEGER"));
}

void TestSchema::lookupAndCounterRows_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("expected");
    // ORDER BY rowid checks the order the rows were inserted in, not just that the values exist;
    // each row comes back as its columns joined by '|'.
    QTest::newRow("TBMeses") << "SELECT codigo, meses FROM TBMeses ORDER BY rowid"
                             << QStringList{QStringLiteral("1|JANEIRO"),   QStringLiteral("2|FEVEREIRO"),
                                            QStringLiteral("3|MARÇO"),     QStringLiteral("4|ABRIL"),
                                            QStringLiteral("5|MAIO"),      QStringLiteral("6|JUNHO"),
                                            QStringLiteral("7|JULHO"),     QStringLiteral("8|AGOSTO"),
                                            QStringLiteral("9|SETEMBRO"),  QStringLiteral("10|OUTUBRO"),
                                            QStringLiteral("11|NOVEMBRO"), QStringLiteral("12|DEZEMBRO")};
    // Builds the expected "1" to "31", one row per day.
    QStringList dias;
    for (int d = 1; d <= 31; ++d)
        dias << QString::number(d);
    QTest::newRow("TBdias") << "SELECT Dia FROM TBdias ORDER BY rowid" << dias;
    QTest::newRow("TBTipoOficial") << "SELECT Cargo FROM TBTipoOficial ORDER BY rowid"
                                   << QStringList{QStringLiteral("PRESBÍTERO"), QStringLiteral("DIÁCONO"),
                                                  QStringLiteral("TODOS")};
    // typeof checks that the counter starts as the integer 0 and not the text '0', which would
    // read back the same through the value alone.
    QTest::newRow("TBNumeracao") << "SELECT Numeracao, typeof(Numeracao) FROM TBNumeracao"
                                 << QStringList{QStringLiteral("0|integer")};
    QTest::newRow("TBNumeracaoPastor") << "SELECT Codigo, Numeracao FROM TBNumeracaoPastor"
                                       << QStringList{QStringLiteral("1|0")};
    // One sum of six counts, so a single row "0" proves all six record tables are delivered empty.
    QTest::newRow("empty record tables")
        << "SELECT (SELECT count(*) FROM TBMembros) + (SELECT count(*) FROM TbIgrejas)"
           " + (SELECT count(*) FROM TBCongregacoes) + (SELECT count(*) FROM TBPastores)"
           " + (SELECT count(*) FROM TBOficiais) + (SELECT count(*) FROM TBCargosConselho)"
        << QStringList{QStringLiteral("0")};
}

void TestSchema::lookupAndCounterRows()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, expected);
    TestFolder f;
    QCOMPARE(f.rows(sql), expected);
}

void TestSchema::years()
{
    TestFolder f;
    const QStringList anos = f.rows(QStringLiteral("SELECT ano FROM TBAnos ORDER BY codigo"));
    // 2035 - 1900 + 1 = 136 rows, checked one by one below so a gap or a repeated year fails.
    QCOMPARE(anos.size(), 2035 - 1900 + 1);
    QCOMPARE(anos.first(), QStringLiteral("1900"));
    QCOMPARE(anos.last(), QStringLiteral("2035"));
    for (int i = 0; i < anos.size(); ++i)
        QCOMPARE(anos.at(i), QString::number(1900 + i));
}

void TestSchema::account()
{
    TestFolder f;
    const QStringList contas = f.rows(QStringLiteral("SELECT codigo, Usuario, senha FROM TBSenha"));
    QCOMPARE(contas.size(), 1);
    // Fields come back joined by '|', so index 1 is Usuario and everything from index 2 on is the
    // stored password.
    const QStringList conta = contas.first().split(QLatin1Char('|'));
    QCOMPARE(conta.at(1), QStringLiteral("secretaria"));
    // Joining the rest again keeps the stored form whole even if it held a '|' itself.
    const QString senha = conta.mid(2).join(QLatin1Char('|'));
    QVERIFY(ehHashSenha(senha));
    QVERIFY(confereSenha(QStringLiteral("igreja"), senha));
    // A trailing space is not trimmed away; it makes a different password.
    QVERIFY(!confereSenha(QStringLiteral("igreja "), senha));
    // Typing the stored hash itself must not match, so the hash is never compared as if it were
    // clear text.
    QVERIFY(!confereSenha(senha, senha));
}

void TestSchema::stagingRowsReadBackInAppendOrder()
{
    TestFolder f;
    Connection c;
    c.open(f.dbPath(), test::senhaTeste());
    // Names in non-alphabetical order, so reading them back in append order cannot be mistaken for
    // a sorted read.
    for (const char *nome : {"ZACARIAS", "ABEL", "MARIA"}) {
        Recordset r;
        r.open(QStringLiteral("TBRelNiver"), c);
        r.addNew();
        r.setField(QStringLiteral("Membro"), QString::fromLatin1(nome));
        r.update();
    }
    Recordset r;
    // Reopened read-only after the three updates, so every row read comes from what was actually
    // written.
    r.open(QStringLiteral("TBRelNiver"), c, adOpenDynamic, adLockReadOnly);
    QStringList lidos;
    for (; !r.eof(); r.moveNext())
        lidos << r.field(QStringLiteral("Membro"));
    QCOMPARE(lidos, QStringList({QStringLiteral("ZACARIAS"), QStringLiteral("ABEL"), QStringLiteral("MARIA")}));
}

void TestSchema::keysCountUp()
{
    TestFolder f;
    f.exec(QStringLiteral("INSERT INTO TBAnos (ano) VALUES ('2036')"));
    // The 136 delivered years take keys 1 to 136, so the next insert gets 137.
    QCOMPARE(f.query(QStringLiteral("SELECT codigo FROM TBAnos WHERE ano = '2036'")), QStringLiteral("137"));
    // A deleted key is not given again.
    f.exec(QStringLiteral("DELETE FROM TBAnos WHERE ano = '2036'"));
    // With plain rowid keys, deleting 137 and inserting again would give 137 back; getting 138
    // shows the highest key given is remembered.
    f.exec(QStringLiteral("INSERT INTO TBAnos (ano) VALUES ('2036')"));
    QCOMPARE(f.query(QStringLiteral("SELECT codigo FROM TBAnos WHERE ano = '2036'")), QStringLiteral("138"));
}

void TestSchema::hashForm()
{
    // Hashing the same password twice must give two different strings, each of which still
    // verifies.
    const QString a = hashSenha(QStringLiteral("segredo"));
    const QString b = hashSenha(QStringLiteral("segredo"));
    QVERIFY(a.startsWith(QLatin1String("$argon2id$")));
    QVERIFY(ehHashSenha(a));
    QVERIFY(a != b); // salted
    QVERIFY(!a.contains(QLatin1String("segredo")));
    QVERIFY(confereSenha(QStringLiteral("segredo"), a));
    QVERIFY(confereSenha(QStringLiteral("segredo"), b));
    QVERIFY(!ehHashSenha(QStringLiteral("segredo")));
    // Accented input is hashed as typed; "oracao" without accents must fail, so no accent folding
    // takes place.
    const QString acentuada = hashSenha(QStringLiteral("oração"));
    QVERIFY(confereSenha(QStringLiteral("oração"), acentuada));
    QVERIFY(!confereSenha(QStringLiteral("oracao"), acentuada));
}

void TestSchema::storedForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("matches");
    // The hash is made once here and shared by the rows that use it, and the truncated and
    // overlong rows are cut from or built on it.
    const QString hash = hashSenha(QStringLiteral("igreja"));
    QTest::newRow("hash, right password") << "igreja" << hash << true;
    QTest::newRow("hash, wrong password") << "igreja1" << hash << false;
    QTest::newRow("hash, empty typed") << "" << hash << false;
    // A stored value that is not a hash is compared as clear text, exactly and case-sensitively,
    // as the next two rows require.
    QTest::newRow("clear text, equal") << "123456" << "123456" << true;
    QTest::newRow("clear text, different") << "12345" << "123456" << false;
    QTest::newRow("clear text, other case") << "IGREJA" << "igreja" << false;
    // An empty stored value never matches, not even when the typed password is empty too.
    QTest::newRow("empty stored, empty typed") << "" << "" << false;
    QTest::newRow("empty stored") << "igreja" << "" << false;
    // A value that starts like a hash but cannot be parsed fails rather than falling back to a
    // clear-text comparison, as the next row confirms with identical strings.
    QTest::newRow("malformed hash") << "igreja" << "$argon2id$v=19$lixo" << false;
    QTest::newRow("malformed hash typed as is") << "$argon2" << "$argon2" << false;
    // Removing 5 characters from the end or appending 200 'A's must both fail, so the whole
    // encoded form has to be intact.
    QTest::newRow("truncated hash") << "igreja" << hash.left(hash.size() - 5) << false;
    QTest::newRow("overlong hash") << "igreja" << hash + QString(200, QLatin1Char('A')) << false;
}

void TestSchema::storedForms()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, matches);
    QCOMPARE(confereSenha(typed, stored), matches);
}

// QTEST_MAIN supplies main and runs every private slot; the .moc include is needed because
// Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestSchema)
#include "test_schema.moc"

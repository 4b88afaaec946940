// The schema-upgrade steps on a real delivered file: what they add and retype,
// that a second run changes nothing, and that failures pass silently.

#include "data/database.h"
#include "data/schema.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"

#include <QtTest>

using namespace tessavar;
using tessavar::test::ScriptedUi;
using tessavar::test::TestFolder;

using Passo = void (*)();
Q_DECLARE_METATYPE(Passo)

class TestUpgrade : public QObject {
    Q_OBJECT

private slots:
    // Each *_data slot fills a table of rows, and QtTest runs the slot of the same name once per
    // row, fetching that row's values with QFETCH.
    void eachStepTwiceChangesNothing_data();
    void eachStepTwiceChangesNothing();
    void allStepsTwiceChangeNothing();
    void resultingColumns_data();
    void resultingColumns();
    void existingColumnDoesNotStopTheStep();
    void dia1BecomesInteger();
    void retypeSkippedWhenAValueDoesNotConvert();
    void missingColumnsAreSilent();
    void juntaCreatedWhole();
    void missingDatabaseFile();
};

namespace {

const QList<QPair<const char *, Passo>> &passos()
{
    // A function-local static is built on the first call and shared by every test after that.
    // Returning a reference hands out the one list without copying it.
    static const QList<QPair<const char *, Passo>> lista = {
        {"AtualizaTBJunta", AtualizaTBJunta},
        {"AtualizaTBPastores", AtualizaTBPastores},
        {"AtualizaTBMembros", AtualizaTBMembros},
        {"AtualizaTBCongregacoes", AtualizaTBCongregacoes},
        {"CriaTabelasAviso", CriaTabelasAviso},
        {"CriaTBInstrucao", CriaTBInstrucao},
        {"AtualizaTbIgrejas", AtualizaTbIgrejas},
        {"AtualizaTBMeses", AtualizaTBMeses},
    };
    return lista;
}

void todos()
{
    for (const auto &p : passos())
        p.second();
}

// Some rows in the tables the steps rebuild, so that a rebuild shows.
void semeia(const TestFolder &f)
{
    // Keys come out as ANA 1, BRUNO 2, CARLA 3, DANIEL 4 and EVA 5. Dia1 is stored as text, so
    // '10' sorts before '7' and '9'. After a retype to integer the order becomes 7, 9, 10, which
    // is ANA, CARLA, BRUNO.
    f.exec(QStringLiteral("INSERT INTO TBMembros (Membro, Dia1, Mes1) VALUES ('ANA', '7', 'MARÇO')"));
    f.exec(QStringLiteral("INSERT INTO TBMembros (Membro, Dia1, Mes1) VALUES ('BRUNO', '10', 'MAIO')"));
    f.exec(QStringLiteral("INSERT INTO TBMembros (Membro, Dia1, Mes1) VALUES ('CARLA', '9', 'MAIO')"));
    // An empty-string day: dia1BecomesInteger expects it to come out as null after the retype, not
    // as 0 or ''.
    f.exec(QStringLiteral("INSERT INTO TBMembros (Membro, Dia1) VALUES ('DANIEL', '')"));
    f.exec(QStringLiteral("INSERT INTO TBMembros (Membro, Dia1) VALUES ('EVA', '31')"));
    // Deleting EVA leaves the highest codigo in the table at 4 while key 5 has already been used.
    // A new row gets 6 only if the key sequence survives the rebuild; otherwise it could get 5.
    f.exec(QStringLiteral("DELETE FROM TBMembros WHERE Membro = 'EVA'"));
    // The registro is text that looks like a number. Deleting LINHA 2 leaves rowids 1 and 3, so a
    // rebuild that renumbers the rows shows up as 1 and 2.
    f.exec(QStringLiteral("INSERT INTO TBRelMembros (Membro, Registro) VALUES ('LINHA 1', '1.234')"));
    f.exec(QStringLiteral("INSERT INTO TBRelMembros (Membro) VALUES ('LINHA 2')"));
    f.exec(QStringLiteral("INSERT INTO TBRelMembros (Membro) VALUES ('LINHA 3')"));
    f.exec(QStringLiteral("DELETE FROM TBRelMembros WHERE Membro = 'LINHA 2'"));
}

// The whole file: every schema object, and every row of every table with the
// storage class of each value.
QStringList retrato(const TestFolder &f)
{
    // Schema entries come first, sorted by type and name, so the snapshot does not depend on
    // creation order. The sql column makes any change to a declared type or collation visible.
    QStringList out = f.rows(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"));
    // This second connection is only used to list each table's columns. The rows themselves are
    // read through f.rows.
    Connection c;
    c.open(f.dbPath(), test::senhaTeste());
    const QStringList tabelas = f.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const QString &t : tabelas) {
        // rowid is included so a rebuild that keeps the values but renumbers the rows still
        // changes the snapshot. quote() renders each value as an SQL literal, so text '7' and
        // integer 7 differ.
        QStringList exprs{QStringLiteral("rowid")};
        for (const QString &col : c.columns(t))
            exprs << QStringLiteral("quote(\"%1\")").arg(col);
        // For sqlite_sequence the rowid is dropped, so only its name and seq values take part, and
        // ORDER BY 1 then sorts by name.
        if (t == QLatin1String("sqlite_sequence"))
            exprs.removeFirst();
        // Table and column names are double-quoted, so names with accents such as profissão still
        // parse. Each row is prefixed with its table name, e.g. "TBMembros:" followed by the row.
        for (const QString &row : f.rows(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY 1")
                                             .arg(exprs.join(QStringLiteral(", ")), t)))
            out << t + QLatin1Char(':') + row;
    }
    return out;
}

// "name TYPE" for every column, in position order.
QStringList colunasComTipo(const TestFolder &f, const QString &tabela)
{
    // Pairs each column with the type that columnType reports. The tests expect "Membro
    // VARCHAR(255)" for a column declared VARCHAR(255) COLLATE NOCASE, so the collation is not
    // part of this string.
    Connection c;
    c.open(f.dbPath(), test::senhaTeste());
    QStringList out;
    for (const QString &col : c.columns(tabela))
        out << col + QLatin1Char(' ') + c.columnType(tabela, col);
    return out;
}

// Gives every name the same type, keeping order. For example, {"Ano", "NumeroProg"} with
// "VARCHAR(60)" yields "Ano VARCHAR(60)" and "NumeroProg VARCHAR(60)".
QStringList tipados(const QStringList &nomes, const QString &tipo)
{
    QStringList out;
    for (const QString &n : nomes)
        out << n + QLatin1Char(' ') + tipo;
    return out;
}

// The key column followed by 24 VARCHAR(255) columns. resultingColumns appends the four
// VARCHAR(60) columns it expects after the steps.
QStringList colunasPastoresEntregues()
{
    return QStringList{QStringLiteral("codigo INTEGER")} +
           tipados(
               QStringList{QStringLiteral("Pastor"),   QStringLiteral("Ativo"),         QStringLiteral("Titularidade"),
                           QStringLiteral("Campo"),    QStringLiteral("Dia"),           QStringLiteral("mes"),
                           QStringLiteral("ano"),      QStringLiteral("Pai"),           QStringLiteral("Mae"),
                           QStringLiteral("Ecivil"),   QStringLiteral("Rua"),           QStringLiteral("bairro"),
                           QStringLiteral("CIDADE"),   QStringLiteral("Telefone"),      QStringLiteral("Celular"),
                           QStringLiteral("Email"),    QStringLiteral("Nacionalidade"), QStringLiteral("Data"),
                           QStringLiteral("registro"), QStringLiteral("Naturalidade"),  QStringLiteral("Dataeleicao"),
                           QStringLiteral("Inicio"),   QStringLiteral("final"),         QStringLiteral("atapastor")},
               QStringLiteral("VARCHAR(255)"));
}

} // namespace

// One row per step, tagged with the step's name, so a failure names the step.
void TestUpgrade::eachStepTwiceChangesNothing_data()
{
    QTest::addColumn<Passo>("passo");
    for (const auto &p : passos())
        QTest::newRow(p.first) << p.second;
}

void TestUpgrade::eachStepTwiceChangesNothing()
{
    QFETCH(Passo, passo);
    TestFolder f;
    ScriptedUi ui;
    semeia(f);
    // Snapshot of the seeded file before the step, with no step run yet.
    const QStringList antes = retrato(f);
    passo();
    // cn() is the shared connection; the step is expected to leave it closed when it returns.
    QVERIFY(!cn().isOpen());
    const QStringList umaVez = retrato(f);
    // Guards against a vacuous pass: if a step did nothing, the second-run comparison below would
    // hold trivially.
    QVERIFY(umaVez != antes); // every step has something to do on a delivered file
    passo();
    // Idempotence: the second run must leave every schema entry, row, rowid and storage class
    // exactly as the first run left them.
    QCOMPARE(retrato(f), umaVez);
    // ScriptedUi records any message shown. An empty list means neither run reported an error to
    // the user.
    QCOMPARE(ui.messages.size(), 0);
}

void TestUpgrade::allStepsTwiceChangeNothing()
{
    TestFolder f;
    ScriptedUi ui;
    semeia(f);
    f.exec(QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN Mes1 VARCHAR(255) COLLATE NOCASE"));
    f.exec(QStringLiteral("INSERT INTO TBCongregacoes (Congregacao, Mes1) VALUES ('VILA NOVA', '15/03/2020')"));
    todos();
    const QStringList umaVez = retrato(f);
    QCOMPARE(f.query(QStringLiteral("SELECT Mes1 FROM TBCongregacoes")), QStringLiteral("15/03/2020"));
    QCOMPARE(colunasComTipo(f, QStringLiteral("TBCongregacoes")).at(2), QStringLiteral("Mes1 DATE"));
    todos();
    QCOMPARE(retrato(f), umaVez);
    QCOMPARE(ui.messages.size(), 0);
}

// The expected column list for each table after all steps, in position order. tx and v60 are the
// two text types the lists use.
void TestUpgrade::resultingColumns_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QStringList>("colunas");
    const QString tx = QStringLiteral("VARCHAR(255)");
    const QString v60 = QStringLiteral("VARCHAR(60)");

    // Dia1 appears as INTEGER among the VARCHAR(255) columns. Groups of VARCHAR(60) columns
    // follow, plus NumeroMes INTEGER, and the list ends with the two DATE columns.
    QStringList membros =
        tipados(QStringList{QStringLiteral("codigo")}, QStringLiteral("INTEGER")) +
        tipados(QStringList{QStringLiteral("Membro")}, tx) + QStringList{QStringLiteral("Dia1 INTEGER")} +
        tipados(QStringList{QStringLiteral("Mes1"),
                            QStringLiteral("Ano1"),
                            QStringLiteral("Pai"),
                            QStringLiteral("Mae"),
                            QStringLiteral("Ecivil"),
                            QStringLiteral("Rua"),
                            QStringLiteral("bairro"),
                            QStringLiteral("CIDADE"),
                            QStringLiteral("Telefone"),
                            QStringLiteral("Celular"),
                            QStringLiteral("Email"),
                            QStringLiteral("profissão"),
                            QStringLiteral("alfabetizacao"),
                            QStringLiteral("Nacionalidade"),
                            QStringLiteral("Professo"),
                            QStringLiteral("OndeCongrega"),
                            QStringLiteral("dataCadastro"),
                            QStringLiteral("registro"),
                            QStringLiteral("Sexo"),
                            QStringLiteral("Naturalidade"),
                            QStringLiteral("AtaArrolamento"),
                            QStringLiteral("Ativo"),
                            QStringLiteral("contagem"),
                            QStringLiteral("Transferido"),
                            QStringLiteral("DataTransferecia"),
                            QStringLiteral("AtaTransferencia"),
                            QStringLiteral("Destino"),
                            QStringLiteral("excluido"),
                            QStringLiteral("DataExclusão"),
                            QStringLiteral("AtaExclusão"),
                            QStringLiteral("RolSeparado"),
                            QStringLiteral("DataRol"),
                            QStringLiteral("AtaRol"),
                            QStringLiteral("DataProfesso"),
                            QStringLiteral("AtaProfesso")},
                tx) +
        tipados(QStringList{QStringLiteral("falecido"), QStringLiteral("disciplina"), QStringLiteral("AtaDisciplina"),
                            QStringLiteral("nd"), QStringLiteral("nd2"), QStringLiteral("Ano")},
                v60) +
        QStringList{QStringLiteral("NumeroMes INTEGER")} +
        tipados(QStringList{QStringLiteral("Dia2"), QStringLiteral("Mes2"), QStringLiteral("Ano2"),
                            QStringLiteral("Conjuge")},
                v60) +
        QStringList{QStringLiteral("Nascimento DATE"), QStringLiteral("CAsamento DATE")};
    QTest::newRow("TBMembros") << "TBMembros" << membros;

    // Mes1 is absent here because semeia, unlike allStepsTwiceChangeNothing, does not add it to
    // TBCongregacoes.
    QTest::newRow("TBCongregacoes")
        << "TBCongregacoes"
        << QStringList{QStringLiteral("codigo INTEGER"), QStringLiteral("Congregacao ") + tx} +
               tipados(QStringList{QStringLiteral("numero"), QStringLiteral("Igreja"), QStringLiteral("Endereco"),
                                   QStringLiteral("Complemento"), QStringLiteral("Bairro"), QStringLiteral("Cidade"),
                                   QStringLiteral("UF"), QStringLiteral("DDD"), QStringLiteral("CEP"),
                                   QStringLiteral("Fone"), QStringLiteral("Celular"), QStringLiteral("Email"),
                                   QStringLiteral("Ano"), QStringLiteral("NumeroProg")},
                       v60);

    QStringList igrejas =
        QStringList{QStringLiteral("codigo INTEGER")} +
        tipados(QStringList{QStringLiteral("Igreja"), QStringLiteral("Presbiterio"), QStringLiteral("Sinodo"),
                            QStringLiteral("Nacional")},
                tx) +
        tipados(QStringList{QStringLiteral("Endereco"), QStringLiteral("num"), QStringLiteral("complemento"),
                            QStringLiteral("bairro"), QStringLiteral("cidade"), QStringLiteral("uf"),
                            QStringLiteral("cep"), QStringLiteral("cp"), QStringLiteral("cep2"), QStringLiteral("ddd"),
                            QStringLiteral("foneresidencial"), QStringLiteral("fonecelular"), QStringLiteral("email")},
                v60) +
        QStringList{QStringLiteral("DataOrganização DATE")} +
        tipados(QStringList{QStringLiteral("ordem"), QStringLiteral("cnpj"), QStringLiteral("homepage"),
                            QStringLiteral("ano"), QStringLiteral("NumeroProg"), QStringLiteral("foneigreja")},
                v60);
    QTest::newRow("TbIgrejas") << "TbIgrejas" << igrejas;

    QStringList pastores = colunasPastoresEntregues();
    QTest::newRow("TBPastores") << "TBPastores"
                                << pastores +
                                       tipados(QStringList{QStringLiteral("Conjuge"), QStringLiteral("DiaCasamento"),
                                                           QStringLiteral("MesCasamento"),
                                                           QStringLiteral("AnoCasamento")},
                                               v60);

    // A short table: the key, a VARCHAR(255) name and a VARCHAR(60) NumeroMes.
    QTest::newRow("TBMeses") << "TBMeses"
                             << QStringList{QStringLiteral("codigo INTEGER"), QStringLiteral("meses ") + tx,
                                            QStringLiteral("NumeroMes ") + v60};
    // TBJunta comes out as a key plus five VARCHAR(60) columns.
    QTest::newRow("TBJunta") << "TBJunta"
                             << QStringList{QStringLiteral("Codigo INTEGER")} +
                                    tipados(QStringList{QStringLiteral("Presidente"), QStringLiteral("Secretario"),
                                                        QStringLiteral("Tesoureiro"), QStringLiteral("Ata"),
                                                        QStringLiteral("Ano")},
                                            v60);
    QTest::newRow("TBFalecido") << "TBFalecido"
                                << QStringList{QStringLiteral("Codigo INTEGER"), QStringLiteral("Ajuste ") + v60};
    QTest::newRow("TBAvisoOutros") << "TBAvisoOutros"
                                   << QStringList{QStringLiteral("Codigo INTEGER"), QStringLiteral("Aviso ") + v60,
                                                  QStringLiteral("AvisoVelmora ") + v60};
    QTest::newRow("TBAvisoUsando") << "TBAvisoUsando"
                                   << QStringList{QStringLiteral("Codigo INTEGER"), QStringLiteral("AvisoUsando ") + v60};
    QTest::newRow("TBInstrucao") << "TBInstrucao"
                                 << QStringList{QStringLiteral("Codigo INTEGER"), QStringLiteral("Instrucao ") + v60};
    // TBRelMembros has no key column, unlike every other table listed here. Its Registro column is
    // VARCHAR(200).
    QTest::newRow("TBRelMembros") << "TBRelMembros"
                                  << tipados(QStringList{QStringLiteral("Membro"), QStringLiteral("CIDADE"),
                                                         QStringLiteral("OndeCongrega"), QStringLiteral("Celular"),
                                                         QStringLiteral("Professo")},
                                             tx) +
                                         QStringList{QStringLiteral("Registro VARCHAR(200)")};
}

void TestUpgrade::resultingColumns()
{
    QFETCH(QString, tabela);
    QFETCH(QStringList, colunas);
    TestFolder f;
    ScriptedUi ui;
    semeia(f);
    todos();
    QCOMPARE(colunasComTipo(f, tabela), colunas);
    // Text columns added by the steps compare like the delivered ones.
    const QString sql = f.query(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(tabela));
    // Every VARCHAR(60) in the table's sql must carry COLLATE NOCASE. The sql is printed on
    // failure.
    QVERIFY2(!sql.contains(QLatin1String("VARCHAR(60)")) || sql.contains(QLatin1String("VARCHAR(60) COLLATE NOCASE")),
             qPrintable(sql));
    // "VARCHAR(60)," would mean a column ended with no collation before the next one began.
    QVERIFY(!sql.contains(QLatin1String("VARCHAR(60),")));
}

// Adds falecido before the step runs, so the step's own attempt to add it fails. The rest of
// AtualizaTBMembros must still run.
void TestUpgrade::existingColumnDoesNotStopTheStep()
{
    TestFolder f;
    ScriptedUi ui;
    f.exec(QStringLiteral("ALTER TABLE TBMembros ADD COLUMN falecido VARCHAR(60) COLLATE NOCASE"));
    f.exec(QStringLiteral("INSERT INTO TBMembros (Membro, falecido) VALUES ('ANA', '1')"));
    AtualizaTBMembros();
    const QStringList cols = colunasComTipo(f, QStringLiteral("TBMembros"));
    // The match ignores case, because a second column differing only in case would also be a
    // duplicate.
    QCOMPARE(cols.filter(QRegularExpression(QStringLiteral("^falecido "), QRegularExpression::CaseInsensitiveOption)).size(), 1);
    QVERIFY(cols.contains(QStringLiteral("disciplina VARCHAR(60)")));
    QVERIFY(cols.contains(QStringLiteral("CAsamento DATE")));
    // CAsamento must still be the last column after the failed add.
    QCOMPARE(cols.last(), QStringLiteral("CAsamento DATE"));
    // The expectation on TBCongregacoes shows AtualizaTBMembros also changes that table.
    QVERIFY(colunasComTipo(f, QStringLiteral("TBCongregacoes")).contains(QStringLiteral("numero VARCHAR(60)")));
    // The pre-existing column keeps its value through the step.
    QCOMPARE(f.query(QStringLiteral("SELECT falecido FROM TBMembros WHERE Membro = 'ANA'")), QStringLiteral("1"));
    QCOMPARE(ui.messages.size(), 0);
}

void TestUpgrade::dia1BecomesInteger()
{
    TestFolder f;
    ScriptedUi ui;
    semeia(f);
    // ANA's key is read before the rebuild, to prove the rebuild keeps it.
    const QString codigoAna = f.query(QStringLiteral("SELECT codigo FROM TBMembros WHERE Membro = 'ANA'"));
    AtualizaTBMembros();
    QCOMPARE(f.rows(QStringLiteral("SELECT Dia1, typeof(Dia1) FROM TBMembros WHERE Membro = 'ANA'")),
             QStringList{QStringLiteral("7|integer")});
    QCOMPARE(f.query(QStringLiteral("SELECT typeof(Dia1) FROM TBMembros WHERE Membro = 'DANIEL'")),
             QStringLiteral("null"));
    // Ordering as integers gives 7, 9, 10, which is ANA, CARLA, BRUNO. DANIEL's null is excluded
    // by the filter.
    QCOMPARE(f.rows(QStringLiteral("SELECT Membro FROM TBMembros WHERE Dia1 IS NOT NULL ORDER BY Dia1")),
             QStringList({QStringLiteral("ANA"), QStringLiteral("CARLA"), QStringLiteral("BRUNO")}));
    // Rows, keys and the key sequence survive the rebuild: a new member does not
    // take the deleted member's key.
    QCOMPARE(f.query(QStringLiteral("SELECT codigo FROM TBMembros WHERE Membro = 'ANA'")), codigoAna);
    QCOMPARE(f.query(QStringLiteral("SELECT Mes1 FROM TBMembros WHERE Membro = 'ANA'")), QStringLiteral("MARÇO"));
    f.exec(QStringLiteral("INSERT INTO TBMembros (Membro, Dia1) VALUES ('FABIO', 3)"));
    // 6 rather than 5 shows the deleted EVA's key stays used after the rebuild.
    QCOMPARE(f.query(QStringLiteral("SELECT codigo FROM TBMembros WHERE Membro = 'FABIO'")), QStringLiteral("6"));
    // Still 7 after a second run, and text columns still fold accented letters.
    AtualizaTBMembros();
    QCOMPARE(f.query(QStringLiteral("SELECT typeof(Dia1) || Dia1 FROM TBMembros WHERE Membro = 'ANA'")),
             QStringLiteral("integer7"));
    // Lower-case 'março' must match the stored 'MARÇO', so the rebuilt Mes1 keeps a collation that
    // folds ç and Ç.
    QCOMPARE(f.query(QStringLiteral("SELECT Membro FROM TBMembros WHERE Mes1 = 'março'")), QStringLiteral("ANA"));
    // The staging table keeps its rows in append order through its own rebuild.
    CriaTBInstrucao();
    // LINHA 3 keeps rowid 3, and its missing Registro prints as empty.
    QCOMPARE(f.rows(QStringLiteral("SELECT rowid, Membro, Registro FROM TBRelMembros ORDER BY rowid")),
             QStringList({QStringLiteral("1|LINHA 1|1.234"), QStringLiteral("3|LINHA 3|")}));
    QCOMPARE(ui.messages.size(), 0);
}

// A single value that cannot become an integer, 'sete', abandons the whole retype. Dia1 stays
// VARCHAR(255), and even '7' stays text.
void TestUpgrade::retypeSkippedWhenAValueDoesNotConvert()
{
    TestFolder f;
    ScriptedUi ui;
    f.exec(QStringLiteral("INSERT INTO TBMembros (Membro, Dia1) VALUES ('ANA', '7')"));
    f.exec(QStringLiteral("INSERT INTO TBMembros (Membro, Dia1) VALUES ('BRUNO', 'sete')"));
    AtualizaTBMembros();
    QVERIFY(colunasComTipo(f, QStringLiteral("TBMembros")).contains(QStringLiteral("Dia1 VARCHAR(255)")));
    QCOMPARE(f.rows(QStringLiteral("SELECT Dia1, typeof(Dia1) FROM TBMembros ORDER BY codigo")),
             QStringList({QStringLiteral("7|text"), QStringLiteral("sete|text")}));
    // The statements after the failed one still ran.
    QVERIFY(colunasComTipo(f, QStringLiteral("TBMembros")).contains(QStringLiteral("CAsamento DATE")));
    // The failed conversion is not reported to the user.
    QCOMPARE(ui.messages.size(), 0);
}

void TestUpgrade::missingColumnsAreSilent()
{
    TestFolder f;
    ScriptedUi ui;
    // A staging table without Registro and a congregation table without Mes1.
    f.exec(QStringLiteral("DROP TABLE TBRelMembros"));
    // Rebuilt with Membro only, so any step statement that uses Registro fails.
    f.exec(QStringLiteral("CREATE TABLE TBRelMembros (Membro VARCHAR(255) COLLATE NOCASE)"));
    // Precondition: the delivered TBCongregacoes has no Mes1.
    QVERIFY(!colunasComTipo(f, QStringLiteral("TBCongregacoes")).join(QLatin1Char(' ')).contains(QLatin1String("Mes1")));
    todos();
    QCOMPARE(ui.messages.size(), 0);
    // TBRelMembros is left exactly as created here.
    QCOMPARE(colunasComTipo(f, QStringLiteral("TBRelMembros")), QStringList{QStringLiteral("Membro VARCHAR(255)")});
    // No step adds Mes1 when it is missing; the retype only applies to an existing column.
    QVERIFY(!colunasComTipo(f, QStringLiteral("TBCongregacoes")).join(QLatin1Char(' ')).contains(QLatin1String("Mes1")));
    // The statement before the missing column's one still ran.
    QVERIFY(colunasComTipo(f, QStringLiteral("TBInstrucao")).contains(QStringLiteral("Instrucao VARCHAR(60)")));
}

void TestUpgrade::juntaCreatedWhole()
{
    TestFolder f;
    ScriptedUi ui;
    // Run on a fresh file, the step must leave a complete TBJunta.
    AtualizaTBJunta();
    // The lookup uses 'TBjUNTA', so the expected result relies on table names resolving regardless
    // of case.
    QCOMPARE(colunasComTipo(f, QStringLiteral("TBjUNTA")),
             QStringList({QStringLiteral("Codigo INTEGER"), QStringLiteral("Presidente VARCHAR(60)"),
                          QStringLiteral("Secretario VARCHAR(60)"), QStringLiteral("Tesoureiro VARCHAR(60)"),
                          QStringLiteral("Ata VARCHAR(60)"), QStringLiteral("Ano VARCHAR(60)")}));
    // Written by position, the key counting up.
    Connection c;
    c.open(f.dbPath(), test::senhaTeste());
    // Each pass opens a fresh Recordset. Fields are set by position, 1 = Presidente and 5 = Ano.
    // Codigo is never set, and the expected 1 and 2 show it counts up by itself.
    for (const char *ano : {"2025", "2026"}) {
        Recordset r;
        r.open(QStringLiteral("TBJunta"), c);
        r.addNew();
        r.setField(1, QStringLiteral("JOSÉ"));
        r.setField(5, QString::fromLatin1(ano));
        r.update();
    }
    // The connection is closed before the file is read through f.rows.
    c.close();
    // SecretArio differs only in case from the column name, and Secretario, never set, prints as
    // empty.
    QCOMPARE(f.rows(QStringLiteral("SELECT Codigo, Presidente, SecretArio, Ano FROM TBJunta ORDER BY rowid")),
             QStringList({QStringLiteral("1|JOSÉ||2025"), QStringLiteral("2|JOSÉ||2026")}));
    // A second run on an existing TBJunta must keep its rows.
    AtualizaTBJunta();
    QCOMPARE(f.query(QStringLiteral("SELECT count(*) FROM TBJunta")), QStringLiteral("2"));
    QCOMPARE(ui.messages.size(), 0);
}

void TestUpgrade::missingDatabaseFile()
{
    // TestFolder(false) is expected to have no database file at dbPath(), as the last check
    // asserts.
    TestFolder f(false);
    ScriptedUi ui; // cancels the restore dialog
    AtualizaTBMembros();
    // The step leads to exactly one file dialog and one end call, with the UI cancelling the
    // restore.
    QCOMPARE(ui.fileDialogs.size(), 1);
    QCOMPARE(ui.ended, 1);
    // Exactly two messages are expected, and the shared connection must end up closed.
    QCOMPARE(ui.messages.size(), 2); // the restore's own notice and its end message
    QVERIFY(!cn().isOpen());
    // Cancelling must not leave a new, empty database file behind.
    QVERIFY(!QFileInfo::exists(f.dbPath()));
}

QTEST_MAIN(TestUpgrade)
#include "test_upgrade.moc"

// The read and write helpers over the shared connection: what they read,
// what they store, the checks they keep, and that they close what they open.

#include "data/arquivos.h"
#include "data/consulta.h"
#include "data/database.h"
#include "data/erro.h"
#include "support/ambiente.h"
#include "support/arquivoexterno.h"
#include "support/danifica.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// The statements the engine runs on a connection, as their text.
int gravaComando(unsigned, void *contexto, void *, void *x)
{
    // The engine calls this for each statement it starts on the connection, with contexto being
    // the QStringList registered with sqlite3_trace_v2 and x the statement's SQL text as UTF-8;
    // the text is appended unchanged.
    auto *lista = static_cast<QStringList *>(contexto);
    lista->append(QString::fromUtf8(static_cast<const char *>(x)));
    return 0;
}

} // namespace

// Each test starts from the environment novoAmbiente builds in init and ends with fimAmbiente in
// cleanup, so every test sees the same database contents. The tests use pasta for direct access to
// the database file and tela for the messages the windows would show.
class TestConsulta : public QObject, public AmbienteJanelas {
    Q_OBJECT

    // A member save as a window's button runs it (`preparo` on the connection
    // it opened, then a year `ano` stored), refused: one critical error report
    // naming the procedure and the description ("<arquivo>" is the file's
    // path), and the connection closed for the next try.
    void gravacaoRecusada(const QString &ano, QString descricao, const std::function<void()> &preparo = {})
    {
        // comTratamento returns whether the block finished. Here the block is expected to throw,
        // so the result must be false and exactly one message must be recorded.
        const bool gravou = comTratamento(QStringLiteral("Formulário UsrCadMembros"),
                                          QStringLiteral("cmdCadMembro_Click"), [&] {
                                              // preparo runs after the connection is open and
                                              // before the insert, so it can change the
                                              // connection's settings for this save only.
                                              AbreDB();
                                              if (preparo)
                                                  preparo();
                                              insereLinha(QStringLiteral("TBAnos"), {{QStringLiteral("ano"), ano}});
                                              // This line is not reached when the insert throws.
                                              // The check that the connection is closed therefore
                                              // tests the error path, not this call.
                                              FechaDB();
                                          });
        QVERIFY(!gravou);
        QVERIFY(!cn().isOpen());
        QCOMPARE(tela->messages.size(), 1);
        const MessageShown m = tela->messages.constFirst();
        QCOMPARE(m.icon, MsgIcon::Critical);
        QVERIFY2(m.text.contains(QStringLiteral("Procedimento:\tcmdCadMembro_Click\r\n")), qPrintable(m.text));
        // The expected descriptions come from data rows that cannot know the temporary database
        // path, so the "<arquivo>" placeholder is filled in here before comparing.
        descricao.replace(QStringLiteral("<arquivo>"), pasta->dbPath());
        QVERIFY2(m.text.contains(QStringLiteral("Descrição:\t") + descricao + QStringLiteral("\r\n")),
                 qPrintable(m.text));
    }

private slots:
    void init()
    {
        novoAmbiente();
        // This adds three accounts after the delivered one. Two of them share the user 'ana', so
        // the later tests can tell "first row of the key" apart from "every matching row". In
        // codigo order the accounts are the delivered one, ana/a1, bia/b1, ana/a2.
        pasta->exec(QStringLiteral("INSERT INTO TBSenha (Usuario, senha) VALUES ('ana', 'a1'), ('bia', 'b1'), "
                                   "('ana', 'a2')"));
    }
    void cleanup() { fimAmbiente(); }

    void leLinhasReadsEveryRowInOrderAndCloses()
    {
        QStringList lidas;
        // The pattern 'an%' matches both ana rows, and ordering by codigo gives a1 before a2. The
        // row step reads one field by index and the other by name.
        leLinhas(QStringLiteral("select Usuario, senha from TBSenha where Usuario like ? order by codigo"),
                 {QStringLiteral("an%")},
                 [&](Recordset &r) { lidas << r.field(0) + QLatin1Char('=') + r.field(QStringLiteral("senha")); });
        QCOMPARE(lidas, QStringList({QStringLiteral("ana=a1"), QStringLiteral("ana=a2")}));
        // leLinhas opened the connection itself, so both the connection and the recordset must be
        // closed after it returns.
        QVERIFY(!cn().isOpen());
        QVERIFY(!rs().isOpen());
        QVERIFY(tela->messages.isEmpty());
    }

    void aFailureClosesAndCarriesTheCallersLine()
    {
        int linha = 0;
        try {
            // This records the line of the leLinhas call below. The DbError must carry the
            // caller's line, not a line inside leLinhas.
            linha = __LINE__ + 1;
            // The column nada does not exist, so the query fails before any row is delivered; that
            // is why the row step can be empty.
            leLinhas(QStringLiteral("select nada from TBSenha"), {}, {});
            QFAIL("no failure");
        } catch (const DbError &e) {
            QCOMPARE(e.line(), linha);
        }
        QVERIFY(!cn().isOpen());
        // A failure inside the row step closes the connection too.
        QVERIFY_THROWS_EXCEPTION(DbError, leLinhas(QStringLiteral("TBSenha"), {}, [](Recordset &r) {
                                     // The query is a bare table name, which leLinhas accepts. The
                                     // failure comes only from asking for a column that does not
                                     // exist inside the row step.
                                     r.field(QStringLiteral("inexistente"));
                                 }));
        QVERIFY(!cn().isOpen());
    }

    // The forward-only pass reads each value as a whole read of the same
    // query does: nulls, empty texts, numbers kept as text and texts kept
    // as numbers, long texts.
    void passReadsAsTheWholeRead_data()
    {
        // In each row, coluna picks t, n or r; valor is the SQL literal inserted; texto is the
        // text expected from field(); nulo says whether the value is NULL.
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("nulo");
        QTest::newRow("null text") << "t" << "NULL" << "" << true;
        QTest::newRow("null number") << "n" << "NULL" << "" << true;
        QTest::newRow("empty text") << "t" << "''" << "" << false;
        // Because of SQLite's column affinity, 'abc' stays text in the INTEGER column while '12'
        // is stored as the integer 12; both must still read back as their text.
        QTest::newRow("letters in a number column") << "n" << "'abc'" << "abc" << false;
        QTest::newRow("digits in a number column") << "n" << "'12'" << "12" << false;
        QTest::newRow("number in a text column") << "t" << "5" << "5" << false;
        // A real 2.0 must read as "2" and not as "2.0".
        QTest::newRow("whole real") << "r" << "2.0" << "2" << false;
        QTest::newRow("real") << "r" << "2.5" << "2.5" << false;
        QTest::newRow("real kept as text") << "t" << "'2.50'" << "2.50" << false;
        // 2,000 copies of Ç are 4,000 UTF-8 bytes, so this row tests long, multi-byte text.
        QTest::newRow("2,000 characters") << "t" << QStringLiteral("'%1'").arg(QString(2000, QChar(0x00C7)))
                                          << QString(2000, QChar(0x00C7)) << false;
    }
    void passReadsAsTheWholeRead()
    {
        QFETCH(QString, coluna);
        QFETCH(QString, valor);
        QFETCH(QString, texto);
        QFETCH(bool, nulo);
        // The declared types give the three affinities: text for t, integer for n and real for r.
        pasta->exec(QStringLiteral("CREATE TABLE TBLeitura (t VARCHAR(255), n INTEGER, r DOUBLE)"));
        pasta->exec(QStringLiteral("INSERT INTO TBLeitura (%1) VALUES (%2)").arg(coluna, valor));
        const QString consulta = QStringLiteral("select %1 from TBLeitura").arg(coluna);
        QStringList lidos;
        QVariant lido;
        leLinhas(consulta, {}, [&](Recordset &r) {
            // field() is read both by index and by name, and both must give texto.
            lidos << r.field(0) << r.field(coluna);
            lido = r.value(0);
        });
        QCOMPARE(lidos, QStringList({texto, texto}));
        QCOMPARE(lido.isNull(), nulo);
        // A NULL must give a null QString, not only an empty one. This is what tells the "null
        // text" row apart from "empty text".
        QCOMPARE(lidos.first().isNull(), nulo);
        // The engine's own text, where it is the same: texts, whole numbers
        // and nulls; a real is left to field().
        bool direto = false;
        bool nuloDireto = false;
        QString doMotor;
        leLinhas(consulta, {}, [&](Recordset &r) {
            QByteArrayView v;
            // fieldUtf8 returns false when the engine's own text would differ from field(). Only a
            // non-null r value is refused. For example, the engine writes 2.0 as "2.0" while
            // field() gives "2".
            direto = r.fieldUtf8(0, v);
            // For a NULL the view handed back is null, not merely empty.
            nuloDireto = direto && v.isNull();
            doMotor = direto ? QString::fromUtf8(v) : r.field(0);
        });
        QCOMPARE(direto, nulo || coluna != QStringLiteral("r"));
        QCOMPARE(nuloDireto, nulo);
        QCOMPARE(doMotor, texto);
        // The same as the recordset read whole gives.
        AbreDB();
        // A static, whole-recordset read of the same query must match what the forward-only pass
        // read, both as text and as a QVariant.
        rs().open(consulta, cn(), adOpenStatic, adLockOptimistic);
        QCOMPARE(rs().field(0), texto);
        QCOMPARE(rs().value(0), lido);
        FechaDB();
    }

    // A row that fails half-way through the pass: the rows before it were
    // read, the connection is closed and the report is the engine's, with
    // the caller's line.
    void aFailureInTheMiddleOfThePass()
    {
        // Every row but the last returns Usuario. The last row computes abs of the smallest 64-bit
        // integer, which SQLite rejects with "integer overflow". With four rows, three are
        // delivered before the failure.
        const QString consulta = QStringLiteral(
            "select case when codigo = (select max(codigo) from TBSenha) then abs(-9223372036854775807 - 1) "
            "else Usuario end from TBSenha order by codigo");
        int lidas = 0;
        int linha = 0;
        const bool ok = comTratamento(QStringLiteral("Formulário UsrTeste"), QStringLiteral("Carrega"), [&] {
            linha = __LINE__ + 1;
            leLinhas(consulta, {}, [&](Recordset &) { ++lidas; });
        });
        QVERIFY(!ok);
        QCOMPARE(lidas, 3); // the delivered account and two more
        QVERIFY(!cn().isOpen());
        QVERIFY(!rs().isOpen());
        QCOMPARE(tela->messages.size(), 1);
        const QString texto = tela->messages.at(0).text;
        QVERIFY2(texto.contains(QStringLiteral("Linha:\t\t%1\r\n").arg(linha)), qPrintable(texto));
        // The reported number is the engine's result code shifted by erro::BaseMotor.
        QVERIFY2(texto.contains(QStringLiteral("Número:\t\t%1\r\n").arg(erro::BaseMotor + SQLITE_ERROR)),
                 qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Descrição:\tinteger overflow")), qPrintable(texto));
    }

    void leLinhaReadsTheFirstRowOnly()
    {
        int vezes = 0;
        QString senha;
        // Two rows match 'ana', yet the row step runs once, with the first row by codigo (a1), and
        // leLinha returns true.
        QVERIFY(leLinha(QStringLiteral("select * from TBSenha where Usuario = ? order by codigo"),
                        {QStringLiteral("ana")}, [&](Recordset &r) {
                            ++vezes;
                            senha = r.field(QStringLiteral("senha"));
                        }));
        QCOMPARE(vezes, 1);
        QCOMPARE(senha, QStringLiteral("a1"));
        // When no row matches, leLinha returns false and does not call the row step, so vezes
        // stays at 1.
        QVERIFY(!leLinha(QStringLiteral("select * from TBSenha where Usuario = ?"), {QStringLiteral("zé")},
                         [&](Recordset &) { ++vezes; }));
        QCOMPARE(vezes, 1);
        QVERIFY(!cn().isOpen());
    }

    void percorreLinhasLeavesTheConnectionOpen()
    {
        AbreDB();
        int linhas = 0;
        // The connection was opened by the caller, so percorreLinhas must leave it open; it still
        // closes its own recordset.
        percorreLinhas(QStringLiteral("TBSenha"), {}, [&](Recordset &) { ++linhas; });
        QCOMPARE(linhas, 4); // the delivered account and three more
        QVERIFY(cn().isOpen());
        QVERIFY(!rs().isOpen());
        FechaDB();
    }

    void insertBindsValuesWithoutReadingTheTable()
    {
        AbreDB();
        QStringList comandos;
        // This records every statement the engine starts on this handle while the insert runs.
        sqlite3_trace_v2(cn().handle(), SQLITE_TRACE_STMT, gravaComando, &comandos);
        // The value contains a quote and SQL text. It must be stored literally as a bound value,
        // and TBSenha must survive.
        const QString estranho = QStringLiteral("o'; DROP TABLE TBSenha; --");
        const qint64 chave = insereLinha(QStringLiteral("TBSenha"),
                                         {{QStringLiteral("usuario"), estranho}, {QStringLiteral("senha"), QVariant()}});
        // A zero mask removes the callback, so FechaDB and later statements on this handle are not
        // recorded.
        sqlite3_trace_v2(cn().handle(), 0, nullptr, nullptr);
        FechaDB();
        // One insert; nothing reads the table's rows (its layout may be looked up).
        QCOMPARE(comandos.filter(QStringLiteral("INSERT INTO")).size(), 1);
        QCOMPARE(comandos.filter(QStringLiteral("SELECT"), Qt::CaseInsensitive), QStringList());
        // insereLinha returns the new row's key. The stored row must hold the value unchanged and
        // a NULL senha, which "senha is null" turns into 1.
        QCOMPARE(pasta->rows(QStringLiteral("select codigo, Usuario, senha is null from TBSenha where codigo = %1")
                                 .arg(chave)),
                 QStringList(QStringLiteral("%1|%2|1").arg(chave).arg(estranho)));
    }

    void numberColumnsAndUnknownColumns_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<int>("erro");
        QTest::addColumn<QString>("guardado");
        // "1.234" is stored as 1234, reading the dot as a thousands mark. An empty QString is
        // stored as NULL. Letters are refused with erro::TipoIncompativel and store nothing.
        QTest::newRow("whole number as text") << QVariant(QStringLiteral("12")) << 0 << QStringLiteral("12");
        QTest::newRow("as the windows show it") << QVariant(QStringLiteral("1.234")) << 0 << QStringLiteral("1234");
        QTest::newRow("empty is null") << QVariant(QString()) << 0 << QString();
        QTest::newRow("letters") << QVariant(QStringLiteral("abc")) << erro::TipoIncompativel << QString();
    }
    void numberColumnsAndUnknownColumns()
    {
        QFETCH(QVariant, valor);
        QFETCH(int, erro);
        QFETCH(QString, guardado);
        // Emptying the table first means the rows read back below come only from this insert.
        pasta->exec(QStringLiteral("DELETE FROM TBNumeracao"));
        AbreDB();
        int numero = 0;
        try {
            insereLinha(QStringLiteral("TBNumeracao"), {{QStringLiteral("Numeracao"), valor}});
        } catch (const DbError &e) {
            numero = e.number();
        }
        FechaDB();
        QCOMPARE(numero, erro);
        QCOMPARE(pasta->rows(QStringLiteral("select Numeracao from TBNumeracao")),
                 erro ? QStringList() : QStringList(guardado));

        AbreDB();
        // Naming a column that does not exist must fail both on insert and on rewrite; the
        // rewrite's error number is erro::CampoInexistente.
        QVERIFY_THROWS_EXCEPTION(DbError, insereLinha(QStringLiteral("TBNumeracao"), {{QStringLiteral("semColuna"), 1}}));
        try {
            regravaLinha(QStringLiteral("TBNumeracao"), QStringLiteral("codigo"), 1, {{QStringLiteral("semColuna"), 1}});
        } catch (const DbError &e) {
            QCOMPARE(e.number(), erro::CampoInexistente);
        }
        FechaDB();
    }

    void rewriteAndDeleteTheFirstRowOfTheKey()
    {
        AbreDB();
        // The key "ANA" finds 'ana', so the key comparison ignores case. Only the first ana row
        // (a1) is rewritten, and apagaLinha then deletes that same first row. The result is that
        // a2 remains and the password "nova" no longer appears.
        regravaLinha(QStringLiteral("TBSenha"), QStringLiteral("Usuario"), QStringLiteral("ANA"),
                     {{QStringLiteral("senha"), QStringLiteral("nova")}});
        apagaLinha(QStringLiteral("TBSenha"), QStringLiteral("Usuario"), QStringLiteral("ana"));
        FechaDB();
        // The delivered account's password is read from the file rather than written into the
        // test.
        QCOMPARE(pasta->rows(QStringLiteral("select Usuario, senha from TBSenha order by codigo")),
                 QStringList({QStringLiteral("secretaria|") + pasta->query(QStringLiteral(
                                  "select senha from TBSenha where Usuario = 'secretaria'")),
                              QStringLiteral("bia|b1"), QStringLiteral("ana|a2")}));
    }

    void aKeyThatMatchesNoRowFailsAndWritesNothing()
    {
        const QStringList antes = pasta->rows(QStringLiteral("select * from TBSenha order by codigo"));
        AbreDB();
        // Three steps each expect erro::SemRegistroAtual. The first rewrites with values, the
        // second rewrites with no values (the key is still checked), and the third deletes with
        // the key "1 OR 1=1", which is compared as a value and so matches no codigo.
        for (int passo = 0; passo < 3; ++passo) {
            int numero = 0;
            try {
                if (passo == 0)
                    regravaLinha(QStringLiteral("TBSenha"), QStringLiteral("codigo"), 999,
                                 {{QStringLiteral("senha"), QStringLiteral("x")}});
                else if (passo == 1)
                    regravaLinha(QStringLiteral("TBSenha"), QStringLiteral("codigo"), 999, {});
                else
                    apagaLinha(QStringLiteral("TBSenha"), QStringLiteral("codigo"), QStringLiteral("1 OR 1=1"));
            } catch (const DbError &e) {
                numero = e.number();
            }
            QCOMPARE(numero, erro::SemRegistroAtual);
        }
        FechaDB();
        // None of the three attempts may have changed any row.
        QCOMPARE(pasta->rows(QStringLiteral("select * from TBSenha order by codigo")), antes);
    }

    void writesOnAClosedConnectionFail()
    {
        // No connection is open at this point. The write must fail with erro::ObjetoFechado rather
        // than open one.
        FechaDB();
        try {
            insereLinha(QStringLiteral("TBSenha"), {{QStringLiteral("Usuario"), QStringLiteral("x")}});
            QFAIL("no failure");
        } catch (const DbError &e) {
            QCOMPARE(e.number(), erro::ObjetoFechado);
        }
    }

    void transactionCommitsOrRollsBack()
    {
        AbreDB();
        {
            // This transaction goes out of scope without commit, so both of its inserts, in two
            // tables, must be undone.
            Transacao t;
            insereLinha(QStringLiteral("TBAnos"), {{QStringLiteral("ano"), QStringLiteral("3001")}});
            insereLinha(QStringLiteral("TBNumeracao"), {{QStringLiteral("Numeracao"), 7}});
        } // left uncommitted
        {
            Transacao t;
            insereLinha(QStringLiteral("TBAnos"), {{QStringLiteral("ano"), QStringLiteral("3002")}});
            t.commit();
        }
        FechaDB();
        // Only the committed 3002 may remain, and the uncommitted 7 is absent from TBNumeracao.
        QCOMPARE(pasta->rows(QStringLiteral("select ano from TBAnos where ano > '3000' order by ano")),
                 QStringList(QStringLiteral("3002")));
        QCOMPARE(pasta->query(QStringLiteral("select count(*) from TBNumeracao where Numeracao = 7")),
                 QStringLiteral("0"));
    }

    void aFileRenamedOverTheDatabaseIsTheOneUsed_data()
    {
        // The three cases differ in when the rename happens. In "aberta" it happens while the
        // connection is open, which is closed afterwards. In "reaberta" AbreDB is called again
        // over the open connection. In "fechada" the connection is closed before the rename.
        QTest::addColumn<QString>("quando");
        QTest::newRow("while open, then closed") << QStringLiteral("aberta");
        QTest::newRow("while open, opened again over it") << QStringLiteral("reaberta");
        QTest::newRow("while the closed handle is kept") << QStringLiteral("fechada");
    }

    void aFileRenamedOverTheDatabaseIsTheOneUsed()
    {
        // A sync tool writes the newer file beside the database and renames
        // it over; a report preview may hold the connection open meanwhile.
        // Every opening after it reads the newer file and writes into it.
        QFETCH(QString, quando);
        const QString aoLado = pasta->file(QStringLiteral("BDACORVANDEL.mdb.sincronizando"));
        QVERIFY(QFile::copy(pasta->dbPath(), aoLado));
        // Another program adds 3001 to the copy only, so the count tells which file a connection
        // reads.
        QVERIFY(OutroPrograma(aoLado).executa("INSERT INTO TBAnos (ano) VALUES ('3001');"));
        const QString contagem = QStringLiteral("select count(*) from TBAnos where ano > '3000'");
        AbreDB();
        // Before the rename, the open connection still reads the old file.
        QCOMPARE(cn().scalar(contagem).toInt(), 0);
        if (quando == QLatin1String("fechada"))
            FechaDB();
        QVERIFY(renomeiaSobre(aoLado, pasta->dbPath()));
        if (quando == QLatin1String("aberta"))
            FechaDB();
        AbreDB();
        // After the rename, every case must see the row that exists only in the newer file.
        QCOMPARE(cn().scalar(contagem).toInt(), 1);
        const bool gravou = comTratamento(QStringLiteral("Formulário UsrTeste"), QStringLiteral("Grava"), [] {
            // The saved value has an apostrophe and an accented letter, and it must land in the
            // renamed file.
            insereLinha(QStringLiteral("TBAnos"), {{QStringLiteral("ano"), QStringLiteral("3002 D'ÁVILA")}});
        });
        FechaDB();
        QVERIFY2(gravou, qPrintable(tela->lastText()));
        QVERIFY(tela->messages.isEmpty());
        // Another program reading the file on disk confirms that both rows are in the same file.
        QCOMPARE(OutroPrograma(pasta->dbPath()).consulta("select group_concat(ano, '|') from "
                                                         "(select ano from TBAnos where ano > '3000' order by ano)"),
                 QStringLiteral("3001|3002 D'ÁVILA"));
    }

    void aFileThatTakesNoWriteSaysSo_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("write-locked by another program")
            << QStringLiteral("travado")
            << QStringLiteral("O banco de dados está em uso por outro programa. Tente de novo em instantes.");
        QTest::newRow("read-only") << QStringLiteral("somente leitura")
                                   << QStringLiteral("O arquivo do banco de dados \"<arquivo>\" é somente leitura e "
                                                     "não pôde ser gravado.");
    }

    void aFileThatTakesNoWriteSaysSo()
    {
        // A save refused by the file as a whole: one error report that names
        // the cause in the user's words, nothing stored, and the connection
        // closed for the next try.
        QFETCH(QString, estado);
        QFETCH(QString, descricao);
        const QString antes = pasta->query(QStringLiteral("select count(*) from TBAnos"));
        // The file is put in the requested state for the duration of the save; ativo() confirms
        // the state took effect before anything depends on it.
        ArquivoSemGravacao semGravacao(pasta->dbPath(), estado);
        QVERIFY(semGravacao.ativo());
        gravacaoRecusada(QStringLiteral("3001"), descricao);
        // The file is released before the count is read back directly.
        semGravacao.libera();
        QCOMPARE(pasta->query(QStringLiteral("select count(*) from TBAnos")), antes);
    }

    void aFullDiskOrADamagedFileSaysWhatToDo_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("descricao");
        // Each row pairs a file state with the engine result code expected in the report, plus the
        // description shown to the user.
        QTest::newRow("full disk") << QStringLiteral("disco cheio") << SQLITE_FULL
                                   << QStringLiteral("O disco está cheio: o banco de dados \"<arquivo>\" não pôde ser "
                                                     "gravado. Libere espaço no disco e tente de novo.");
        QTest::newRow("damaged page") << QStringLiteral("danificado") << SQLITE_CORRUPT
                                      << QStringLiteral("O arquivo do banco de dados \"<arquivo>\" está danificado. "
                                                        "Para voltar à cópia de segurança que o programa faz ao sair, "
                                                        "na pasta \"BKP\" ao lado dele, feche o programa e abra-o de "
                                                        "novo: ele levará a essa cópia. O botão \"Sair\" não troca "
                                                        "essa cópia por um arquivo danificado.");
    }

    void aFullDiskOrADamagedFileSaysWhatToDo()
    {
        // A save the file cannot take: one error report with the engine's
        // number, whose description says what the user can do.
        QFETCH(QString, estado);
        QFETCH(int, codigo);
        QFETCH(QString, descricao);
        // group_concat gives all years as one text, so "nothing stored" is one comparison.
        const QString anos = QStringLiteral("select group_concat(ano, '|') from TBAnos");
        const QString antes = pasta->query(anos);
        // The table is damaged before the save, so the insert meets the damaged page.
        if (estado == QLatin1String("danificado"))
            QVERIFY(danificaTabela(*pasta, QStringLiteral("TBAnos")));
        // Larger than a page: the file has to grow.
        gravacaoRecusada(QString(3000, QLatin1Char('9')), descricao, [&estado] {
            // No room on the disk for one more page of the file.
            if (estado == QLatin1String("disco cheio"))
                cn().execute(QStringLiteral("PRAGMA max_page_count = 1"));
        });
        // The report keeps the engine's number.
        QVERIFY2(tela->lastText().contains(QStringLiteral("Número:\t\t%1\r\n").arg(erro::BaseMotor + codigo)),
                 qPrintable(tela->lastText()));
        // Only the full-disk case reads the years back; the damaged table is not read again.
        if (estado == QLatin1String("disco cheio"))
            QCOMPARE(pasta->query(anos), antes);
    }

    // copiaSegura is expected to write through destino plus ".parte" and only then replace
    // destino.
    void fileReplaceKeepsTheEarlierFileUntilTheCopyIsWhole()
    {
        QTemporaryDir dir;
        const QString origem = dir.filePath(QStringLiteral("a.bin"));
        const QString destino = dir.filePath(QStringLiteral("b.bin"));
        // Three files are created: a source, an older destination, and a stale ".parte" file that
        // the copy must overwrite and then remove.
        for (const auto &[arquivo, dados] : {qMakePair(origem, QByteArrayLiteral("novo")),
                                             qMakePair(destino, QByteArrayLiteral("antigo")),
                                             qMakePair(destino + QStringLiteral(".parte"), QByteArrayLiteral("x"))}) {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(dados);
        }
        // The permissions given here are owner read and write only.
        QVERIFY(copiaSegura(origem, destino, QStringLiteral(".parte"), QFile::ReadOwner | QFile::WriteOwner));
        QFile f(destino);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArrayLiteral("novo"));
        // The copied file must not be readable by the group or by others.
        QCOMPARE(QFileInfo(destino).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFileDevice::Permissions());
        // No ".parte" file may be left beside the destination.
        QVERIFY(!QFileInfo::exists(destino + QStringLiteral(".parte")));
    }
};

// QTEST_MAIN supplies main() and runs every private slot of TestConsulta as a test, with init and
// cleanup around each one.
QTEST_MAIN(TestConsulta)
#include "test_consulta.moc"

// The month numbers the report window refreshes as it opens: each member's
// number from its birth month, a row the file refuses passed over, a file
// that takes no write left as it is after one wait, and a table without the
// column.

#include "relatorios_teste.h"

#include "reports/numeromes.h"
#include "support/arquivoexterno.h"

using namespace tessavar;
using namespace tessavar::test;

namespace {

// The month-number writes the engine began, on every handle this process
// opens.
int escritasDeNumero = 0;

int contaEscrita(unsigned, void *, void *, void *sql)
{
    if (QByteArray(static_cast<const char *>(sql)).startsWith("UPDATE TBMembros SET NumeroMes"))
        ++escritasDeNumero;
    return 0;
}

int rastreia(sqlite3 *db, const char **, const sqlite3_api_routines *)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, contaEscrita, nullptr);
    return SQLITE_OK;
}

} // namespace

class TestNumeroMes : public QObject, public AmbienteRelatorios {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(sqlite3_auto_extension(reinterpret_cast<void (*)()>(rastreia)), SQLITE_OK);
        QVERIFY(instalaDiscoQueEnche());
    }
    void cleanupTestCase() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(rastreia)); }
    void init() { novoAmbiente(); }
    void cleanup() { fimAmbiente(); }

    void numeroMes_data()
    {
        QTest::addColumn<QVariant>("mes");
        QTest::addColumn<QVariant>("antes");
        QTest::addColumn<QVariant>("ativo");
        QTest::addColumn<QString>("depois");
        const QVariant nulo;
        const QVariant sim = QStringLiteral("SIM");
        QTest::newRow("MARÇO") << QVariant(QStringLiteral("MARÇO")) << nulo << sim << QStringLiteral("3");
        QTest::newRow("março") << QVariant(QStringLiteral("março")) << nulo << sim << QStringLiteral("3");
        QTest::newRow("Março") << QVariant(QStringLiteral("Março")) << QVariant(9) << sim << QStringLiteral("3");
        QTest::newRow("DEZEMBRO ") << QVariant(QStringLiteral("DEZEMBRO ")) << nulo << sim << QStringLiteral("12");
        QTest::newRow("JANEIRO DE 1980") << QVariant(QStringLiteral("JANEIRO DE 1980")) << nulo << sim
                                         << QStringLiteral("1");
        QTest::newRow("JUNHO, was MAIO") << QVariant(QStringLiteral("JUNHO")) << QVariant(5) << sim << QStringLiteral("6");
        QTest::newRow("inactive") << QVariant(QStringLiteral("AGOSTO")) << nulo << QVariant(QStringLiteral("NÃO"))
                                  << QStringLiteral("8");
        QTest::newRow("XYZ keeps 7") << QVariant(QStringLiteral("XYZ")) << QVariant(7) << sim << QStringLiteral("7");
        QTest::newRow(" MARÇO keeps 4") << QVariant(QStringLiteral(" MARÇO")) << QVariant(4) << sim
                                        << QStringLiteral("4");
        QTest::newRow("MAR keeps empty") << QVariant(QStringLiteral("MAR")) << nulo << sim << QString();
        QTest::newRow("empty") << QVariant(QString()) << nulo << sim << QString();
        QTest::newRow("null") << nulo << nulo << sim << QString();
    }

    void numeroMes()
    {
        QFETCH(QVariant, mes);
        QFETCH(QVariant, antes);
        QFETCH(QVariant, ativo);
        QFETCH(QString, depois);
        insere(QStringLiteral("TBMembros"),
               {QStringLiteral("Membro"), QStringLiteral("Mes1"), QStringLiteral("NumeroMes"), QStringLiteral("Ativo")},
               {{QStringLiteral("FULANO"), mes, antes, ativo}, {QStringLiteral("OUTRO"), QStringLiteral("ABRIL"), 1, ativo}});
        auto w = abre();
        QCOMPARE(pasta->query(QStringLiteral("SELECT NumeroMes FROM TBMembros WHERE Membro = 'FULANO'")), depois);
        QCOMPARE(pasta->query(QStringLiteral("SELECT NumeroMes FROM TBMembros WHERE Membro = 'OUTRO'")),
                 QStringLiteral("4"));
        QVERIFY(tela->messages.isEmpty());
    }

    void linhaRecusadaEhPassada_data()
    {
        QTest::addColumn<QString>("quando");
        QTest::addColumn<QString>("como");
        QTest::addColumn<QStringList>("depois");
        // M1 comes before B and C after it, all of March.
        const QStringList umaRecusada{QStringLiteral("A|2"), QStringLiteral("B|9"), QStringLiteral("C|3"),
                                      QStringLiteral("D|4"), QStringLiteral("M1|3")};
        for (const char *como : {"ABORT", "FAIL", "ROLLBACK"})
            QTest::newRow(como) << QStringLiteral("OLD.Membro = 'B'") << QString::fromLatin1(como) << umaRecusada;
        // Every row of March refused: March keeps its numbers, the others go on.
        QTest::newRow("a whole month") << QStringLiteral("NEW.NumeroMes = 3") << QStringLiteral("ABORT")
                                       << QStringList{QStringLiteral("A|2"), QStringLiteral("B|9"),
                                                      QStringLiteral("C|"), QStringLiteral("D|4"),
                                                      QStringLiteral("M1|")};
    }

    void linhaRecusadaEhPassada()
    {
        // A row the database refuses to write keeps its old number; the rows
        // after it, in its month and the next, are numbered all the same.
        QFETCH(QString, quando);
        QFETCH(QString, como);
        QFETCH(QStringList, depois);
        insere(QStringLiteral("TBMembros"), {QStringLiteral("Membro"), QStringLiteral("Mes1"), QStringLiteral("NumeroMes")},
               {{QStringLiteral("A"), QStringLiteral("FEVEREIRO"), QVariant()},
                {QStringLiteral("M1"), QStringLiteral("MARÇO"), QVariant()},
                {QStringLiteral("B"), QStringLiteral("MARÇO"), 9},
                {QStringLiteral("C"), QStringLiteral("março"), QVariant()},
                {QStringLiteral("D"), QStringLiteral("ABRIL"), QVariant()}});
        pasta->exec(QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE OF NumeroMes ON TBMembros WHEN %1 "
                                   "BEGIN SELECT RAISE(%2, 'recusado'); END")
                        .arg(quando, como));
        auto w = abre();
        QCOMPARE(pasta->rows(QStringLiteral("SELECT Membro, NumeroMes FROM TBMembros ORDER BY Membro")), depois);
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(!cn().isOpen());
        // The window opened whole after it.
        QCOMPARE(itensDe(w->combo(ComboRel::CBMes)), kMeses);
    }

    void arquivoSemGravacaoDeixaOsNumeros_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::newRow("write-locked by another program") << QStringLiteral("travado");
        QTest::newRow("read-only") << QStringLiteral("somente leitura");
        QTest::newRow("full disk") << QStringLiteral("disco cheio");
    }

    void arquivoSemGravacaoDeixaOsNumeros()
    {
        // A file that takes no write is no member refused: the refresh gives
        // up at its first write (one wait for the lock, not one per month
        // and row), every number stays as it was, and the window opens whole.
        QFETCH(QString, estado);
        QList<QVariantList> linhas;
        QStringList numerados;
        for (int i = 0; i < 30; ++i) {
            const QString nome = QStringLiteral("MEMBRO D'ÁVILA %1").arg(i, 2, 10, QLatin1Char('0'));
            linhas << QVariantList{nome, kMeses.at(i % 12), i % 3 == 0 ? QVariant() : QVariant(12 - i % 12),
                                   QStringLiteral("SIM")};
            numerados << nome + QLatin1Char('|') + QString::number(i % 12 + 1);
        }
        insere(QStringLiteral("TBMembros"),
               {QStringLiteral("Membro"), QStringLiteral("Mes1"), QStringLiteral("NumeroMes"), QStringLiteral("Ativo")},
               linhas);
        // As a window opened before would have left it.
        CriaTBInstrucao();
        const QString numeros = QStringLiteral("SELECT Membro, NumeroMes FROM TBMembros ORDER BY Membro");
        const QStringList antes = pasta->rows(numeros);
        ArquivoSemGravacao semGravacao(pasta->dbPath(), estado);
        QVERIFY(semGravacao.ativo());
        escritasDeNumero = 0;
        {
            auto w = abre();
            QCOMPARE(escritasDeNumero, 1);
            QCOMPARE(itensDe(w->combo(ComboRel::CBMes)), kMeses);
            QCOMPARE(w->combo(ComboRel::CBMembro3)->count(), 30);
            QVERIFY(tela->messages.isEmpty());
            QVERIFY(!cn().isOpen());
        }
        semGravacao.libera();
        QCOMPARE(pasta->rows(numeros), antes);
        // Once the file takes writes again, the next opening numbers them all.
        abre();
        QCOMPARE(pasta->rows(numeros), numerados);
    }

    void semColunaNumeroMes()
    {
        // A file whose member table lacks the column: the refresh fails
        // silently and the window opens all the same.
        pasta->exec(QStringLiteral("DROP TABLE TBMembros"));
        pasta->exec(QStringLiteral("CREATE TABLE TBMembros (codigo INTEGER PRIMARY KEY, Membro TEXT, Mes1 TEXT, "
                                   "Ativo TEXT)"));
        pasta->exec(QStringLiteral("INSERT INTO TBMembros (Membro, Mes1, Ativo) VALUES ('ANA', 'MAIO', 'SIM')"));
        igreja(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("I"));
        auto w = abre();
        QVERIFY(tela->messages.isEmpty());
        QCOMPARE(itensDe(w->combo(ComboRel::CBMembro3)), QStringList{QStringLiteral("ANA")});
        QCOMPARE(w->combo(ComboRel::CBIGREJA)->currentText(), QStringLiteral("I"));
    }
};

QTEST_MAIN(TestNumeroMes)
#include "test_numeromes.moc"

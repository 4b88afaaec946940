// The report window on a database of 10,000 active members: opening it
// (schema step, every combo fill and header pass with their own openings, the
// month-number refresh) and one option click on a 10,000-member roll, each
// next to the same SQL run on one connection kept open. Prints the figures
// and their ratios (goal: each at most 150 ms and at most 5 times its floor).

#include "pastabench.h"

#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"
#include "reports/numeromes.h"
#include "reports/relatorios.h"
#include "reports/rolmembros.h"

#include "coletor.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace tessavar;

namespace {

const QString kPassword = QStringLiteral("482913");
constexpr int kMembros = 10000;
QTemporaryDir *pasta = nullptr;

void prepara()
{
    pasta = novaPastaBench(kPassword);
    const QString path = QDir(pasta->path()).filePath(nomeArquivoBanco());
    AtualizaTBMembros();
    AtualizaTbIgrejas();
    AtualizaTBPastores();
    Connection c;
    c.open(path, kPassword);
    c.execute(QStringLiteral("BEGIN"));
    c.execute(QStringLiteral("INSERT INTO TbIgrejas (Igreja, Presbiterio, Sinodo, Nacional) VALUES "
                             "('IGREJA CENTRAL', 'PRESBITÉRIO', 'SÍNODO', 'IGREJA PRESBITERIANA')"));
    for (int i = 1; i <= 20; ++i)
        c.execute(QStringLiteral("INSERT INTO TBCongregacoes (Congregacao) VALUES (?)"),
                  {QStringLiteral("CONGREGAÇÃO %1").arg(i)});
    for (int i = 1; i <= 10; ++i)
        c.execute(QStringLiteral("INSERT INTO TBPastores (Pastor, Ativo, Campo) VALUES (?, 'SIM', 'SEDE')"),
                  {QStringLiteral("PASTOR %1").arg(i)});
    const QList<QPair<QString, int>> &meses = mesesDoAno();
    for (int i = 1; i <= kMembros; ++i) {
        // Names out of order, every month (and some lower-case ones), all at the mother church.
        const int n = (i * 7919) % kMembros;
        const QString mes = meses.at(i % 12).first;
        c.execute(QStringLiteral("INSERT INTO TBMembros (Membro, Mes1, Ativo, contagem, OndeCongrega, Sexo, Professo, "
                                 "Celular, CIDADE) VALUES (?, ?, 'SIM', '1', 'SEDE', ?, 'SIM', '27999998888', "
                                 "'VITÓRIA')"),
                  {QStringLiteral("MEMBRO %1 DA SILVA").arg(n, 5, 10, QLatin1Char('0')),
                   i % 5 == 0 ? mes.toLower() : mes, i % 2 ? QStringLiteral("M") : QStringLiteral("F")});
    }
    c.execute(QStringLiteral("COMMIT"));
    c.close();
}

// ---------------------------------------------------------------- the floor: one open connection

void leTudo(sqlite3 *db, const char *sql, const QByteArray &parametro = QByteArray())
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (!parametro.isNull())
        sqlite3_bind_text(st, 1, parametro.constData(), parametro.size(), SQLITE_TRANSIENT);
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize(sqlite3_column_text(st, i));
    }
    sqlite3_finalize(st);
}

void BM_AbreJanela_Piso(benchmark::State &state)
{
    Connection c;
    c.open(QDir(pasta->path()).filePath(nomeArquivoBanco()), kPassword);
    sqlite3 *db = c.handle();
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i)
            leTudo(db, "SELECT Congregacao FROM TBCongregacoes ORDER BY rowid");
        leTudo(db, "SELECT Membro FROM TBMembros WHERE Ativo = 'SIM' ORDER BY rowid");
        leTudo(db, "SELECT Campo FROM TBPastores WHERE Ativo = 'SIM' ORDER BY rowid");
        leTudo(db, "SELECT Cargo FROM TBTipoOficial ORDER BY rowid");
        leTudo(db, "SELECT meses FROM TBMeses ORDER BY rowid");
        for (const char *col : {"Nacional", "Sinodo", "Presbiterio", "Igreja"})
            leTudo(db, QByteArray("SELECT ").append(col).append(" FROM TbIgrejas ORDER BY rowid").constData());
        c.execute(QStringLiteral("BEGIN"));
        for (const auto &mes : mesesDoAno()) {
            c.execute(QStringLiteral("SAVEPOINT mes"));
            c.execute(QStringLiteral("UPDATE TBMembros SET NumeroMes = ? "
                                     "WHERE substr(Mes1, 1, ?) = ? COLLATE NOCASE AND NumeroMes IS NOT ?"),
                      {mes.second, mes.first.size(), mes.first, mes.second});
            c.execute(QStringLiteral("RELEASE mes"));
        }
        c.execute(QStringLiteral("COMMIT"));
    }
    c.close();
}

void BM_CliqueOpcao_Piso(benchmark::State &state)
{
    Connection c;
    c.open(QDir(pasta->path()).filePath(nomeArquivoBanco()), kPassword);
    for (auto _ : state)
        leTudo(c.handle(),
               "SELECT codigo, Membro, CIDADE, OndeCongrega, Celular, Professo, contagem FROM TBMembros "
               "WHERE Ativo = 'SIM' COLLATE NOCASE AND OndeCongrega = ? COLLATE NOCASE ORDER BY rowid",
               QByteArray("SEDE"));
    c.close();
}

// ---------------------------------------------------------------- the window

void BM_AbreJanela(benchmark::State &state)
{
    for (auto _ : state) {
        UsrRelAniversarioSede janela({instalaRolMembros});
        benchmark::DoNotOptimize(janela.combo(ComboRel::CBMembro3)->count());
    }
}

void BM_CliqueOpcao(benchmark::State &state)
{
    UsrRelAniversarioSede janela({instalaRolMembros});
    for (auto _ : state) {
        janela.opcao(OpcaoRel::OptTodos)->click();
        benchmark::DoNotOptimize(janela.lista(ListaRel::LstMembros)->linhas());
    }
    if (janela.lista(ListaRel::LstMembros)->linhas() != kMembros)
        state.SkipWithError("the roll does not hold every member");
}

BENCHMARK(BM_AbreJanela)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AbreJanela_Piso)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CliqueOpcao)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CliqueOpcao_Piso)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void imprime(const char *nome, double t, double piso)
{
    if (t > 0 && piso > 0)
        std::printf("%-34s %7.1f ms, floor %6.1f ms, ratio %4.2f (goal <= 150 ms and <= 5)\n", nome, t, piso,
                    t / piso);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    benchmark::Initialize(&argc, argv);
    prepara();
    Coletor coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    std::printf("\n");
    imprime("Opening the report window", coletor.porIteracao["BM_AbreJanela/min_time:2.000"],
            coletor.porIteracao["BM_AbreJanela_Piso/min_time:2.000"]);
    imprime("One option click, 10,000 members", coletor.porIteracao["BM_CliqueOpcao/min_time:2.000"],
            coletor.porIteracao["BM_CliqueOpcao_Piso/min_time:2.000"]);
    delete pasta;
    return 0;
}

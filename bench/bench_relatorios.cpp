// The report window on a database of 10,000 active members: opening it
// (schema step, every combo fill and header pass with their own openings, the
// month-number refresh) and one option click on a 10,000-member roll, each
// next to its two floors, the same SQL on one connection kept open through
// the recordset and through the bare C interface. Prints the figures, the
// floors and the ratios.

#include "pastabench.h"

#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"
#include "reports/numeromes.h"
#include "reports/relatorios.h"
#include "reports/rolmembros.h"

#include "coletor.h"
#include "pisos.h"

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
// BM_CliqueOpcao checks that the roll holds exactly this many rows.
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
    // Twenty congregations and, below, ten active pastors give the opening's combo reads some
    // rows.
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
        // i % 12 picks one of the twelve months in turn; every fifth member gets the name
        // lower-cased and odd i are written as M, even as F.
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

// ---------------------------------------------------------------- the floors: one open connection

// The opening's reads and the month-number refresh, each read through `le`.
template <typename Le>
void abertura(Connection &c, Le &&le)
{
    for (int i = 0; i < 3; ++i)
        le(QStringLiteral("SELECT Congregacao FROM TBCongregacoes ORDER BY rowid"), QVariantList{});
    le(QStringLiteral("SELECT Membro FROM TBMembros WHERE Ativo = 'SIM' ORDER BY rowid"), QVariantList{});
    le(QStringLiteral("SELECT Campo FROM TBPastores WHERE Ativo = 'SIM' ORDER BY rowid"), QVariantList{});
    le(QStringLiteral("SELECT Cargo FROM TBTipoOficial ORDER BY rowid"), QVariantList{});
    le(QStringLiteral("SELECT meses FROM TBMeses ORDER BY rowid"), QVariantList{});
    for (const char *col : {"Nacional", "Sinodo", "Presbiterio", "Igreja"})
        le(QStringLiteral("SELECT %1 FROM TbIgrejas ORDER BY rowid").arg(QLatin1String(col)), QVariantList{});
    // All twelve month updates share one transaction, each in its own savepoint.
    c.execute(QStringLiteral("BEGIN"));
    for (const auto &mes : mesesDoAno()) {
        c.execute(QStringLiteral("SAVEPOINT mes"));
        // Matches the first N characters of Mes1, N being the month name's length, ignoring case;
        // IS NOT leaves out rows that already hold the number, so a row with a NULL NumeroMes is
        // still updated.
        c.execute(QStringLiteral("UPDATE TBMembros SET NumeroMes = ? "
                                 "WHERE substr(Mes1, 1, ?) = ? COLLATE NOCASE AND NumeroMes IS NOT ?"),
                  {mes.second, mes.first.size(), mes.first, mes.second});
        c.execute(QStringLiteral("RELEASE mes"));
    }
    c.execute(QStringLiteral("COMMIT"));
}

// The roll behind the option click; with every seeded member active at SEDE, it returns all
// 10,000.
const QString kRol = QStringLiteral("SELECT codigo, Membro, CIDADE, OndeCongrega, Celular, Professo, contagem FROM TBMembros "
                                    "WHERE Ativo = 'SIM' COLLATE NOCASE AND OndeCongrega = ? COLLATE NOCASE ORDER BY rowid");

// `le(connection, sql, params)` on one connection opened once.
template <typename Le>
void pisoAbertura(benchmark::State &state, Le le)
{
    // The connection is opened once, outside the timed loop, so the floor leaves out the open and
    // close that the window pays for its reads.
    Connection c;
    c.open(QDir(pasta->path()).filePath(nomeArquivoBanco()), kPassword);
    for (auto _ : state)
        abertura(c, [&](const QString &sql, const QVariantList &p) { le(c, sql, p); });
    c.close();
}

template <typename Le>
void pisoClique(benchmark::State &state, Le le)
{
    Connection c;
    c.open(QDir(pasta->path()).filePath(nomeArquivoBanco()), kPassword);
    // Only the roll query is repeated here, the statement behind one option click.
    for (auto _ : state)
        le(c, kRol, {QStringLiteral("SEDE")});
    c.close();
}

// The recordset floor reads every row through the program's recordset, while cru reads them
// through the bare sqlite3 handle.
void porRecordset(Connection &c, const QString &sql, const QVariantList &p)
{
    leTudoRecordset(c, sql, p);
}

void cru(Connection &c, const QString &sql, const QVariantList &p)
{
    leTudoCru(c.handle(), sql, p);
}

void BM_AbreJanela_PisoRecordset(benchmark::State &state)
{
    pisoAbertura(state, porRecordset);
}

void BM_AbreJanela_Piso(benchmark::State &state)
{
    pisoAbertura(state, cru);
}

void BM_CliqueOpcao_PisoRecordset(benchmark::State &state)
{
    pisoClique(state, porRecordset);
}

void BM_CliqueOpcao_Piso(benchmark::State &state)
{
    pisoClique(state, cru);
}

// ---------------------------------------------------------------- the window

void BM_AbreJanela(benchmark::State &state)
{
    for (auto _ : state) {
        // Built and destroyed in each iteration, so every timing includes the constructor's reads
        // and the teardown.
        UsrRelAniversarioSede janela({instalaRolMembros});
        benchmark::DoNotOptimize(janela.combo(ComboRel::CBMembro3)->count());
    }
}

void BM_CliqueOpcao(benchmark::State &state)
{
    // Built once, so the loop times the click alone.
    UsrRelAniversarioSede janela({instalaRolMembros});
    for (auto _ : state) {
        janela.opcao(OpcaoRel::OptTodos)->click();
        benchmark::DoNotOptimize(janela.lista(ListaRel::LstMembros)->linhas());
    }
    if (janela.lista(ListaRel::LstMembros)->linhas() != kMembros)
        state.SkipWithError("the roll does not hold every member");
}

// MinTime makes the library append "/min_time:2.000" to each name; the figures are looked up under
// those names.
BENCHMARK(BM_AbreJanela)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AbreJanela_PisoRecordset)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AbreJanela_Piso)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CliqueOpcao)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CliqueOpcao_PisoRecordset)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CliqueOpcao_Piso)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void imprime(Coletor &coletor, const char *nome, const std::string &bench, const char *metas)
{
    // Must match the MinTime(2.0) given at registration, or the lookups below find no figure.
    const std::string sufixo = "/min_time:2.000";
    // The floors are found by adding _PisoRecordset and _Piso to the window benchmark's name.
    imprimeComPisos(nome, coletor.porIteracao[bench + sufixo], coletor.porIteracao[bench + "_PisoRecordset" + sufixo],
                    coletor.porIteracao[bench + "_Piso" + sufixo], metas);
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets QApplication and the window start with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Sets Brazilian Portuguese as the default locale for every QLocale made afterwards.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    benchmark::Initialize(&argc, argv);
    prepara();
    Coletor coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    std::printf("\n");
    // Figures are read only after RunSpecifiedBenchmarks has filled the collector.
    imprime(coletor, "Opening the report window", "BM_AbreJanela", "goal: no slower than before");
    imprime(coletor, "One option click, 10,000 members", "BM_CliqueOpcao", "goal <= 5 x bare C");
    delete pasta;
    return 0;
}

// The exit's "SIM" on a file with 10,000 members: the backup copy with its
// check that the copy is a sound database (every page read), against the
// same copy made alone. Prints both figures and their difference; the exit
// should stay under a second.
// The start on the same file: its look at every page with the opening that
// follows it, against its look at what opening reads only and against the
// opening alone (a window's AbreDB, on the handle an earlier one left). The
// start should stay under 0.3 s.

#include "data/arquivos.h"
#include "data/database.h"
#include "shell/mensagem.h"

#include "coletor.h"
#include "pastabench.h"
#include "primeirapagina.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using namespace tessavar;

namespace {

const QString kSenha = QStringLiteral("482913");
QTemporaryDir *pasta = nullptr;
PrimeiraPagina *tela = nullptr;

void prepara()
{
    pasta = novaPastaBench(kSenha);
    Connection c;
    c.open(QDir(pasta->path()).filePath(nomeArquivoBanco()), kSenha);
    c.execute(QStringLiteral("BEGIN"));
    // Every text column filled as a long record has it: about 2 kB a member,
    // the size of the files the exit was measured on.
    QStringList colunas;
    for (const QString &coluna : c.columns(QStringLiteral("TBMembros")))
        if (coluna.compare(QStringLiteral("codigo"), Qt::CaseInsensitive) != 0)
            colunas << coluna;
    const QString sql = QStringLiteral("INSERT INTO TBMembros (%1) VALUES (%2)")
                            .arg(colunas.join(QLatin1Char(',')), QStringList(colunas.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    for (int i = 1; i <= 10000; ++i) {
        QVariantList valores;
        for (int k = 0; k < colunas.size(); ++k)
            valores << QStringLiteral("MEMBRO %1 CAMPO %2 ").arg(i).arg(k).leftJustified(56, QLatin1Char('X'));
        c.execute(sql, valores);
    }
    c.execute(QStringLiteral("COMMIT"));
    c.close();
    tela = new PrimeiraPagina;
    installUiServices(tela);
}

void BM_SaidaComExame(benchmark::State &state)
{
    for (auto _ : state) {
        uSRmENSAGEM d;
        d.Commandsim_Click();
    }
    if (tela->mensagens != 0)
        state.SkipWithError("the exit found the file damaged");
}

void BM_SoCopia(benchmark::State &state)
{
    const QString banco = QDir(pasta->path()).filePath(nomeArquivoBanco());
    for (auto _ : state) {
        CriaBKP();
        benchmark::DoNotOptimize(copiaSegura(banco, caminhoBackup()));
    }
}

void BM_PartidaComExame(benchmark::State &state)
{
    for (auto _ : state) {
        AbreDBAoIniciar();
        FechaDB();
    }
    if (tela->mensagens != 0)
        state.SkipWithError("the start found the file damaged");
}

void BM_ExameDaAbertura(benchmark::State &state)
{
    const QString banco = QDir(pasta->path()).filePath(nomeArquivoBanco());
    for (auto _ : state) {
        benchmark::DoNotOptimize(examinaBanco(banco, kSenha, Exame::Abertura));
        AbreDB();
        FechaDB();
    }
}

void BM_SoAbertura(benchmark::State &state)
{
    for (auto _ : state) {
        AbreDB();
        FechaDB();
    }
}

BENCHMARK(BM_SaidaComExame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoCopia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartidaComExame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExameDaAbertura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoAbertura)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    prepara();
    Coletor reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double saida = reporter.porIteracao["BM_SaidaComExame"];
    const double copia = reporter.porIteracao["BM_SoCopia"];
    const double mb = QFileInfo(QDir(pasta->path()).filePath(nomeArquivoBanco())).size() / 1e6;
    if (saida > 0 && copia > 0)
        std::printf("\nExit on %.1f MB: with its check %.0f ms, the copy alone %.0f ms, the check %.0f ms "
                    "(goal: exit < 1000 ms)\n",
                    mb, saida, copia, saida - copia);
    const double partida = reporter.porIteracao["BM_PartidaComExame"];
    const double exameAbertura = reporter.porIteracao["BM_ExameDaAbertura"];
    const double abertura = reporter.porIteracao["BM_SoAbertura"];
    if (partida > 0 && exameAbertura > 0 && abertura > 0)
        std::printf("Start on %.1f MB: every page read %.1f ms, what opening reads %.2f ms, the opening alone "
                    "%.3f ms; the check of every page adds %.1f ms (goal: start < 300 ms)\n",
                    mb, partida, exameAbertura, abertura, partida - exameAbertura);
    installUiServices(nullptr);
    delete tela;
    delete pasta;
    return 0;
}

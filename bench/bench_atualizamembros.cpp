// The member upgrade step that the movement window runs on every "Registar",
// on a file with 10,000 members that is already up to date: what each click
// pays before the movement itself is recorded.

#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace tessavar;

namespace {

QTemporaryDir *pasta = nullptr;

void prepara()
{
    pasta = new QTemporaryDir;
    Configuracao config;
    config.senhaBanco = QStringLiteral("482913");
    config.contatoSuporte = QStringLiteral("suporte");
    defineConfiguracao(config);
    definePastaPrograma(pasta->path());
    Connection c;
    c.create(QDir(pasta->path()).filePath(nomeArquivoBanco()), config.senhaBanco);
    criaBancoEntregue(c, QStringLiteral("secretaria"), QStringLiteral("igreja"), 2026);
    c.execute(QStringLiteral("BEGIN"));
    for (int i = 1; i <= 10000; ++i)
        c.execute(QStringLiteral("INSERT INTO TBMembros (Membro, Dia1, Mes1, Ano1, Mae, Ativo, contagem, OndeCongrega) "
                                 "VALUES (?, ?, 'MARÇO', '1980', 'MARIA', 'SIM', '1', 'SEDE')"),
                  {QStringLiteral("MEMBRO %1").arg(i), QString::number(i % 28 + 1)});
    c.execute(QStringLiteral("COMMIT"));
    c.close();
    // The first run adds the columns and retypes Dia1 over the 10,000 rows;
    // every later run finds the file up to date.
    AtualizaTBMembros();
}

void BM_AtualizaTBMembrosEmDia(benchmark::State &state)
{
    for (auto _ : state)
        AtualizaTBMembros();
}
BENCHMARK(BM_AtualizaTBMembrosEmDia)->Unit(benchmark::kMicrosecond);

// The same file opened and closed once, as every database action does: the
// part of the step's cost that is no upgrade work.
void BM_AbreEFecha(benchmark::State &state)
{
    for (auto _ : state) {
        AbreDB();
        FechaDB();
    }
}
BENCHMARK(BM_AbreEFecha)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    prepara();
    benchmark::RunSpecifiedBenchmarks();
    delete pasta;
    return 0;
}

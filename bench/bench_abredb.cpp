// One database action as every window does it (AbreDB, one single-row read,
// FechaDB) on a file with 10,000 members, encrypted and as a plain copy.
// Prints both figures and their ratio.

#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"

#include "coletor.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

using namespace tessavar;

namespace {
// The key that creates the encrypted file and that the encrypted run gives the window layer as its
// database password; the plain run gives an empty password instead.
const QString kPassword = QStringLiteral("482913");
// Both folders are created in prepare and deleted at the end of main; each holds its file under
// the same nomeArquivoBanco() name, so the folder that cycle passes to definePastaPrograma decides
// which file is measured.
QTemporaryDir *encryptedDir = nullptr;
QTemporaryDir *plainDir = nullptr;

void prepare()
{
    encryptedDir = new QTemporaryDir;
    plainDir = new QTemporaryDir;
    const QString path = QDir(encryptedDir->path()).filePath(nomeArquivoBanco());
    Connection c;
    c.create(path, kPassword);
    criaBancoEntregue(c, QStringLiteral("secretaria"), QStringLiteral("igreja"), 2026);
    // One transaction around the 10,000 inserts, so they are committed once instead of once per
    // row.
    c.execute(QStringLiteral("BEGIN"));
    for (int i = 1; i <= 10000; ++i)
        c.execute(QStringLiteral("INSERT INTO TBMembros (Membro, Mes1, Ano1, Mae, Ativo, contagem, OndeCongrega) "
                                 "VALUES (?, 'MARÇO', '1980', 'MARIA', 'SIM', '1', 'SEDE')"),
                  {QStringLiteral("MEMBRO %1").arg(i)});
    c.execute(QStringLiteral("COMMIT"));
    // The plain copy: the same rows exported without a key.
    const QString plain = QDir(plainDir->path()).filePath(nomeArquivoBanco());
    // An empty KEY makes the attached file unencrypted; sqlcipher_export then copies the main
    // file's schema and rows into it.
    c.execute(QStringLiteral("ATTACH DATABASE ? AS plaintext KEY ''"), {plain});
    c.scalar(QStringLiteral("SELECT sqlcipher_export('plaintext')"));
    c.execute(QStringLiteral("DETACH DATABASE plaintext"));
    c.close();
}

void cycle(benchmark::State &state, QTemporaryDir *dir, const QString &password)
{
    Configuracao config;
    config.senhaBanco = password;
    config.contatoSuporte = QStringLiteral("suporte");
    defineConfiguracao(config);
    definePastaPrograma(dir->path());
    // Cycles through the keys 1 to 10,000: key % 10000 + 1 turns 1 into 2 and 10,000 back into 1.
    qint64 key = 1;
    for (auto _ : state) {
        AbreDB();
        rs().open(QStringLiteral("select * from TBMembros where codigo = ?"), cn(), adOpenStatic, adLockOptimistic,
                  {key});
        // Keeps the field read from being dropped as unused.
        benchmark::DoNotOptimize(rs().field(QStringLiteral("Membro")));
        FechaDB();
        key = key % 10000 + 1;
    }
}

void BM_Encrypted(benchmark::State &state)
{
    cycle(state, encryptedDir, kPassword);
}
void BM_Plain(benchmark::State &state)
{
    cycle(state, plainDir, QString());
}
BENCHMARK(BM_Encrypted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plain)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    prepare();
    Coletor reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double enc = reporter.porIteracao["BM_Encrypted"];
    const double plain = reporter.porIteracao["BM_Plain"];
    // The line prints only when both figures are positive, which also keeps enc / plain from
    // dividing by zero.
    if (enc > 0 && plain > 0)
        std::printf("\nAbreDB + one row + FechaDB: encrypted %.1f us, plain %.1f us, ratio %.2f (goal <= 3)\n", enc, plain,
                    enc / plain);
    // Deleting a QTemporaryDir removes the folder and the files in it.
    delete encryptedDir;
    delete plainDir;
    return 0;
}

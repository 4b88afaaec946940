#pragma once
// What every benchmark here sets up the same way: a fresh program folder
// with its settings and a delivered database, and the run itself (headless,
// pt_BR, the data prepared before the first benchmark).

#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <functional>

namespace tessavar {

// The folder becomes the program's folder, `senha` the database password.
inline QTemporaryDir *novaPastaBench(const QString &senha)
{
    auto *pasta = new QTemporaryDir;
    Configuracao config;
    config.senhaBanco = senha;
    config.contatoSuporte = QStringLiteral("suporte");
    defineConfiguracao(config);
    definePastaPrograma(pasta->path());
    Connection c;
    c.create(QDir(pasta->path()).filePath(nomeArquivoBanco()), senha);
    criaBancoEntregue(c, QStringLiteral("secretaria"), QStringLiteral("igreja"), 2026);
    c.close();
    return pasta;
}

inline int rodaBenchmarks(int argc, char **argv, const std::function<void()> &prepara)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    prepara();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tessavar

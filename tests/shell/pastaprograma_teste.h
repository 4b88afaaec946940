#pragma once
// Lays out a program folder as the build does (settings, delivered database,
// restore folder), by running the build's own step on another folder.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tessavar::test {

// Runs the build's layout step on `pasta`; false (with what it said) when it failed.
inline bool dispoePastaPrograma(const QString &pasta, QString *saida = nullptr)
{
    QProcess passo;
    passo.setProcessChannelMode(QProcess::MergedChannels);
    passo.start(QStringLiteral(TESSAVAR_CMAKE),
                {QStringLiteral("-DPASTA=") + pasta,
                 QStringLiteral("-DCONFIGURACAO=" TESSAVAR_SOURCE_DIR "/config/Tessavar.ini"),
                 QStringLiteral("-DENTREGA=" TESSAVAR_SOURCE_DIR "/config/entrega.ini"),
                 QStringLiteral("-DCRIABANCO=" TESSAVAR_CRIABANCO),
                 QStringLiteral("-P"), QStringLiteral(TESSAVAR_SOURCE_DIR "/scripts/pastaprograma.cmake")});
    const bool terminou = passo.waitForFinished(120000);
    if (saida)
        *saida = QString::fromLocal8Bit(passo.readAll());
    return terminou && passo.exitStatus() == QProcess::NormalExit && passo.exitCode() == 0;
}

} // namespace tessavar::test

// tessavar-criabanco <settings.ini> <entrega.ini> <output.mdb>
//
// Writes the database file a delivery carries: keyed with the database password
// of the settings file, holding the account and the years of entrega.ini. The
// file (and whatever the engine writes beside it) is readable by its owner only.

#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <sys/stat.h>

namespace {

int falhou(const QString &mensagem)
{
    std::fprintf(stderr, "tessavar-criabanco: %s\n", mensagem.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Every file made from here on is the owner's alone: the database holds the records.
    ::umask(S_IRWXG | S_IRWXO);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return falhou(QStringLiteral("usage: tessavar-criabanco <settings.ini> <entrega.ini> <output.mdb>"));
    const QString arquivoConfiguracao = args.at(1);
    const QString arquivoEntrega = args.at(2);
    const QString saida = args.at(3);

    tessavar::Configuracao configuracao;
    QString mensagem;
    if (!tessavar::carregaConfiguracao(arquivoConfiguracao, configuracao, mensagem))
        return falhou(QStringLiteral("%1: %2").arg(arquivoConfiguracao, mensagem));
    if (configuracao.senhaBanco.isEmpty())
        return falhou(QStringLiteral("%1: the database password is empty").arg(arquivoConfiguracao));

    if (!QFileInfo(arquivoEntrega).isFile())
        return falhou(QStringLiteral("%1: no such file").arg(arquivoEntrega));
    QSettings entrega(arquivoEntrega, QSettings::IniFormat);
    if (entrega.status() != QSettings::NoError)
        return falhou(QStringLiteral("%1: cannot be read").arg(arquivoEntrega));
    const QString usuario = entrega.value(QStringLiteral("Entrega/Usuario")).toString().trimmed();
    const QString senha = entrega.value(QStringLiteral("Entrega/Senha")).toString();
    bool anoOk = false;
    const int ano = entrega.value(QStringLiteral("Entrega/Ano")).toString().trimmed().toInt(&anoOk);
    if (usuario.isEmpty() || senha.isEmpty())
        return falhou(QStringLiteral("%1: [Entrega] needs Usuario and Senha").arg(arquivoEntrega));
    if (!anoOk || ano < 1900 || ano > 9990)
        return falhou(QStringLiteral("%1: [Entrega] Ano must be a four-digit year").arg(arquivoEntrega));

    if (QFileInfo::exists(saida))
        return falhou(QStringLiteral("%1: already exists; remove it first").arg(saida));

    try {
        tessavar::Connection conexao;
        conexao.create(saida, configuracao.senhaBanco);
        tessavar::criaBancoEntregue(conexao, usuario, senha, ano);
        conexao.close();
        if (!QFile::setPermissions(saida, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw std::runtime_error("its mode cannot be set to owner-only");
    } catch (const std::exception &e) {
        QFile::remove(saida); // never leave a half-written database behind
        return falhou(QStringLiteral("%1: %2").arg(saida, QString::fromUtf8(e.what())));
    }
    return 0;
}

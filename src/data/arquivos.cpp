#include "data/arquivos.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace tessavar {

namespace {

constexpr qint64 bloco = 1 << 20;

bool mesmosBytes(const QString &a, const QString &b)
{
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    if (fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray da = fa.read(bloco);
        const QByteArray db = fb.read(bloco);
        if (da.isEmpty() || da != db)
            return false;
    }
    return fb.atEnd();
}

bool escreveCopia(const QString &origem, const QString &destino, QFileDevice::Permissions permissoes)
{
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly))
        return false;
    QFile saida(destino);
    // Created with its final mode, so that no one else can open it while it is written.
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::NewOnly, permissoes))
        return false;
    while (!entrada.atEnd()) {
        const QByteArray dados = entrada.read(bloco);
        if (dados.isEmpty() && entrada.error() != QFileDevice::NoError)
            return false;
        if (saida.write(dados) != dados.size())
            return false;
    }
    if (entrada.error() != QFileDevice::NoError || !saida.flush())
        return false;
    // On the disk before it replaces the earlier copy.
    return ::fsync(saida.handle()) == 0;
}

} // namespace

bool copiaSegura(const QString &origem, const QString &destino, const QString &sufixo, QFileDevice::Permissions permissoes,
                 const std::function<bool(const QString &)> &aceita)
{
    const QString novo = destino + sufixo;
    QFile::remove(novo);
    if (!QFileInfo(origem).isFile() || !escreveCopia(origem, novo, permissoes) || !mesmosBytes(origem, novo)) {
        QFile::remove(novo);
        return false;
    }
    // The creation mode passes through the umask: the mode is set exactly.
    if (!QFile::setPermissions(novo, permissoes) || (aceita && !aceita(novo))) {
        QFile::remove(novo);
        return false;
    }
    // rename() replaces the earlier copy in one step: there is always one good copy.
    if (std::rename(QFile::encodeName(novo).constData(), QFile::encodeName(destino).constData()) != 0) {
        QFile::remove(novo);
        return false;
    }
    return true;
}

} // namespace tessavar

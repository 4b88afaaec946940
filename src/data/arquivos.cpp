#include "data/arquivos.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tessavar {

namespace {

constexpr qint64 bloco = 1 << 20;

VigiaArquivos &vigia()
{
    static VigiaArquivos v;
    return v;
}

// Whether the step may run: the watch, when one is set, is asked first.
bool podeSeguir(PassoArquivo passo, const QString &caminho)
{
    return !vigia() || vigia()(passo, caminho);
}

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

bool sincronizaArquivo(const QString &caminho)
{
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool feito = ::fsync(fd) == 0;
    ::close(fd);
    return feito;
}

// A new or changed name lasts a power cut only once its folder is on the
// disk too. Some file systems take no sync of a folder: the name is then as
// lasting as they make it, and nothing is undone for that.
void sincronizaPasta(const QString &caminho)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(caminho).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool escreveCopia(const QString &origem, const QString &destino, QFileDevice::Permissions permissoes)
{
    if (!podeSeguir(PassoArquivo::Copia, destino))
        return false;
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

void defineVigiaArquivos(VigiaArquivos v)
{
    vigia() = std::move(v);
}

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
    if (!podeSeguir(PassoArquivo::Troca, destino)
        || std::rename(QFile::encodeName(novo).constData(), QFile::encodeName(destino).constData()) != 0) {
        QFile::remove(novo);
        return false;
    }
    sincronizaPasta(destino);
    return true;
}

bool guardaComOutroNome(const QString &arquivo, const QString &nome)
{
    // link() never replaces an existing name, and writes no byte.
    if (podeSeguir(PassoArquivo::Liga, nome)) {
        if (::link(QFile::encodeName(arquivo).constData(), QFile::encodeName(nome).constData()) == 0) {
            sincronizaPasta(nome);
            return true;
        }
        if (errno == EEXIST)
            return false;
    }
    // No hard link here (a file system without them, a file with too many):
    // a whole copy, which QFile::copy writes under a name of its own and
    // never puts over an existing one.
    if (!podeSeguir(PassoArquivo::CopiaAoLado, nome) || !QFile::copy(arquivo, nome))
        return false;
    if (!sincronizaArquivo(nome) || !mesmosBytes(arquivo, nome)) {
        QFile::remove(nome);
        return false;
    }
    sincronizaPasta(nome);
    return true;
}

} // namespace tessavar

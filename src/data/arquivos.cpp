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

// Writes `origem` whole into a new file `destino`, never over an existing
// one, on the disk before it returns and read back byte for byte. False when
// it could not; a file it began is removed then.
bool escreveCopia(const QString &origem, const QString &destino, QFileDevice::Permissions permissoes,
                  PassoArquivo passo = PassoArquivo::Copia)
{
    if (!podeSeguir(passo, destino))
        return false;
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly))
        return false;
    QFile saida(destino);
    // Created with its final mode, so that no one else can open it while it is written.
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::NewOnly, permissoes))
        return false;
    const auto escreve = [&] {
        while (!entrada.atEnd()) {
            const QByteArray dados = entrada.read(bloco);
            if (dados.isEmpty() && entrada.error() != QFileDevice::NoError)
                return false;
            if (saida.write(dados) != dados.size())
                return false;
        }
        // On the disk before it replaces the earlier copy.
        return entrada.error() == QFileDevice::NoError && saida.flush() && ::fsync(saida.handle()) == 0;
    };
    const bool escrita = escreve();
    saida.close();
    if (escrita && mesmosBytes(origem, destino))
        return true;
    QFile::remove(destino);
    return false;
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
    if (!QFileInfo(origem).isFile() || !escreveCopia(origem, novo, permissoes))
        return false;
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
    // a whole copy under the new name, with the file's own mode.
    if (!escreveCopia(arquivo, nome, QFile::permissions(arquivo), PassoArquivo::CopiaAoLado))
        return false;
    sincronizaPasta(nome);
    return true;
}

} // namespace tessavar

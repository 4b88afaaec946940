#include "data/arquivos.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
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

// rename() that never replaces `para`. Where the file system takes no such
// flag (some network ones do not), `para` is looked for first: the program
// serves one user on one machine, and nothing else makes that name meanwhile.
bool renomeiaSemSubstituir(const QByteArray &de, const QByteArray &para)
{
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, para.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat st {};
    if (::lstat(para.constData(), &st) == 0 || errno != ENOENT)
        return false;
    return std::rename(de.constData(), para.constData()) == 0;
}

// A whole file beside `destino` takes that name in one step, `aceita` asked
// first; an earlier `destino` is replaced, or never when `substitui` is false.
// Nothing is written into `copia`, and a refusal leaves both names as they were.
bool trocaNome(const QString &copia, const QString &destino, const std::function<bool(const QString &)> &aceita,
               PassoArquivo passo, bool substitui)
{
    if (aceita && !aceita(copia))
        return false;
    if (!podeSeguir(passo, destino))
        return false;
    const QByteArray de = QFile::encodeName(copia);
    const QByteArray para = QFile::encodeName(destino);
    // rename() replaces an earlier file in one step: the name always holds one whole file.
    if (!(substitui ? std::rename(de.constData(), para.constData()) == 0 : renomeiaSemSubstituir(de, para)))
        return false;
    sincronizaPasta(destino);
    return true;
}

// `origem` written whole under `destino` + `sufixo`, with exactly `permissoes`,
// and then renamed to `destino`: whatever moment a kill comes at, `destino`
// holds its earlier file (or none) or the whole copy. A leftover copy of an
// interrupted run is removed first, and the copy is removed when a step fails.
bool copiaComOutroNome(const QString &origem, const QString &destino, const QString &sufixo,
                       QFileDevice::Permissions permissoes, const std::function<bool(const QString &)> &aceita,
                       PassoArquivo passoCopia, PassoArquivo passoTroca, bool substitui)
{
    const QString novo = destino + sufixo;
    QFile::remove(novo);
    if (!QFileInfo(origem).isFile() || !escreveCopia(origem, novo, permissoes, passoCopia))
        return false;
    // The creation mode passes through the umask: the mode is set exactly.
    if (!QFile::setPermissions(novo, permissoes) || !trocaNome(novo, destino, aceita, passoTroca, substitui)) {
        QFile::remove(novo);
        return false;
    }
    return true;
}

} // namespace

void defineVigiaArquivos(VigiaArquivos v)
{
    vigia() = std::move(v);
}

bool copiaSegura(const QString &origem, const QString &destino, const QString &sufixo, QFileDevice::Permissions permissoes,
                 const std::function<bool(const QString &)> &aceita)
{
    return copiaComOutroNome(origem, destino, sufixo, permissoes, aceita, PassoArquivo::Copia, PassoArquivo::Troca, true);
}

bool renomeiaNoLugar(const QString &copia, const QString &destino, const std::function<bool(const QString &)> &aceita)
{
    return trocaNome(copia, destino, aceita, PassoArquivo::Troca, true);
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
    // a whole copy with the file's own mode, which takes the new name only
    // once it is whole on the disk, so that the name never shows part of it.
    return copiaComOutroNome(arquivo, nome, QStringLiteral(".copiando"), QFile::permissions(arquivo), {},
                             PassoArquivo::CopiaAoLado, PassoArquivo::NomeiaAoLado, false);
}

} // namespace tessavar

#include "data/database.h"

#include "base/titulo.h"
#include "base/uiservices.h"
#include "data/arquivos.h"
#include "data/schema.h"
#include "data/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <sys/stat.h>

namespace tessavar {

Connection &cn()
{
    static Connection connection;
    return connection;
}

Recordset &rs()
{
    static Recordset recordset;
    return recordset;
}

QString &CaminhoDB()
{
    static QString path;
    return path;
}

namespace {
QString &programFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString pastaPrograma()
{
    if (programFolder().isEmpty())
        return QCoreApplication::applicationDirPath();
    return programFolder();
}

void definePastaPrograma(const QString &folder)
{
    programFolder() = folder;
}

QString nomeArquivoBanco()
{
    return QStringLiteral("BDACORVANDEL.mdb");
}

QString pastaBackup()
{
    return QDir(pastaPrograma()).filePath(QStringLiteral("BKP"));
}

QString caminhoBackup()
{
    return QDir(pastaBackup()).filePath(nomeArquivoBanco());
}

namespace {

// Step 6: any failure while opening; `porque`, when given, is one more
// paragraph that says why.
void falhaAoAbrir(const QString &porque = QString())
{
    cn().close();
    QString texto = QStringLiteral("Ocorreu um erro ao acessar o banco de dados") + QLatin1Char('\n') +
                    QStringLiteral("Para maiores informações consulte o nosso suporte:") + QLatin1Char('\n') +
                    configuracao().contatoSuporte;
    if (!porque.isEmpty())
        texto += QStringLiteral("\n\n") + porque;
    ui().messageBox(tituloAplicacao(), texto, MsgIcon::Exclamation, MsgButtons::Ok);
}

// Opens `cn` on a file that must hold this program's tables; for reading
// only, a file the user picked, which is never written.
void abreBanco(const QString &path, Acesso acesso = Acesso::Escrita)
{
    if (acesso == Acesso::SoLeitura)
        cn().openReadOnly(path, configuracao().senhaBanco);
    else
        cn().open(path, configuracao().senhaBanco);
    if (!ehBancoDoPrograma(cn())) {
        cn().close();
        throw DbError(erro::NaoEhBanco, QStringLiteral("O arquivo não é um banco de dados deste programa."));
    }
}

bool arquivoPresente(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

// Puts a picked file in the database file's place; false when it could not.
using PoeNoLugar = std::function<bool(const QString &picked)>;

// Why a picked file was not taken, in the words of the paragraph after the refusal.
QString porqueRecusado(Achado achado)
{
    switch (achado) {
    case Achado::Paginas:
        return QStringLiteral("O arquivo escolhido está danificado.");
    case Achado::NaoAbre:
        return QStringLiteral("O arquivo escolhido está danificado ou não é um banco de dados deste programa, ou "
                              "então a senha do banco de dados nas configurações não é a dele.");
    case Achado::Alheio:
        return QStringLiteral("O arquivo escolhido não é um banco de dados deste programa.");
    default:
        return QStringLiteral("O arquivo escolhido não pôde ser lido.");
    }
}

QString porqueSemLugar()
{
    return QStringLiteral("Não foi possível gravar na pasta do programa (ela pode não permitir gravação, ou o disco "
                          "pode estar cheio): por isso a cópia escolhida não pôde ser colocada no lugar do banco de "
                          "dados.");
}

// The picked file checked and opened, then put in the database file's place,
// and `cn` opened on it there. Empty when it was taken; otherwise why it was
// refused, `cn` closed. The pick is only read.
QString abreEscolhido(const QString &picked, const PoeNoLugar &poeNoLugar)
{
    CaminhoDB() = picked;
    // A copy with a damaged page opens and lists its tables all the same, and
    // would fail later in the middle of work: every page is read first.
    Achado achado = Achado::Ilegivel;
    if (examinaBanco(picked, configuracao().senhaBanco, Exame::Paginas, &achado, Acesso::SoLeitura) !=
        EstadoBanco::Sao)
        return porqueRecusado(achado);
    try {
        abreBanco(picked, Acesso::SoLeitura);
    } catch (...) {
        cn().close();
        return porqueRecusado(Achado::Ilegivel);
    }
    if (!poeNoLugar(picked)) {
        cn().close();
        return porqueSemLugar();
    }
    // The action that found the file missing goes on with the copy in its
    // place: what it writes is the database's. Written into the pick (often
    // the copy in BKP), it would never reach the database.
    cn().close();
    CaminhoDB() = QDir(pastaPrograma()).filePath(nomeArquivoBanco());
    abreBanco(CaminhoDB());
    return QString();
}

// Which start the restore serves: the file missing, or found damaged (whose
// own message, shown before, names the file and leads to the dialog).
enum class Falta { Arquivo, Integridade };

void restaura(const PoeNoLugar &poeNoLugar, Falta falta = Falta::Arquivo)
{
    if (falta == Falta::Arquivo)
        ui().messageBox(tituloAplicacao(),
                        QStringLiteral("O banco de dados não foi encontrado, por favor localize-o clicando na última "
                                       "linha de backup."),
                        MsgIcon::None, MsgButtons::Ok);
    OpenFileRequest request;
    request.title = QStringLiteral("Procurar Arquivos .mdb");
    request.initialFolder = QDir(pastaPrograma()).filePath(QStringLiteral("BKP_Dados"));
    request.filters = {{QStringLiteral("Arqs. MDB(*.mdb)"), QStringLiteral("*.mdb")},
                       {QStringLiteral("Todos Arqs. (.)"), QStringLiteral("*.*")}};
    request.selectedFilter = 0;
    request.fileMustExist = true;
    request.hideReadOnly = true;
    // Only a file that opens as this program's database is put in place. A
    // refused pick is said so, with why, and the pick offered again, until a
    // good file or a cancel: going on without a database would only fail
    // further on.
    for (;;) {
        const QString picked = ui().openFileName(request);
        if (picked.isEmpty()) {
            const QString cancelado =
                falta == Falta::Arquivo
                    ? QStringLiteral("O banco de dados não foi localizado!")
                    : QStringLiteral("Nenhuma cópia foi escolhida. O arquivo danificado do banco de dados foi deixado "
                                     "como estava, e o programa será encerrado.");
            ui().messageBox(tituloAplicacao(),
                            cancelado + QLatin1Char('\n') + QStringLiteral("Para maiores informações contate o nosso "
                                                                           "suporte:") +
                                QLatin1Char('\n') + configuracao().contatoSuporte,
                            MsgIcon::Exclamation, MsgButtons::Ok);
            ui().endProgram(0);
            return;
        }
        QString porque;
        try {
            porque = abreEscolhido(picked, poeNoLugar);
            if (porque.isEmpty())
                return;
        } catch (...) {
            porque = porqueRecusado(Achado::Ilegivel);
        }
        falhaAoAbrir(porque);
    }
}

constexpr QFileDevice::Permissions soDoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The restore's copy beside the database file, while it is written, is the
// file's name with this after it.
QString sufixoCopia()
{
    return QStringLiteral(".restaurando");
}

// Whether the picked file is that copy itself, under that name (reached
// through a symbolic link or not). A second name of it (a hard link) is
// another file's name here: it keeps the file when the copy's name goes.
bool ehACopiaAoLado(const QString &picked, const QString &target)
{
    struct stat copia {};
    struct stat escolhido {};
    return ::lstat(QFile::encodeName(target + sufixoCopia()).constData(), &copia) == 0 && S_ISREG(copia.st_mode) &&
           copia.st_nlink == 1 && ::stat(QFile::encodeName(picked).constData(), &escolhido) == 0 &&
           copia.st_dev == escolhido.st_dev && copia.st_ino == escolhido.st_ino;
}

// The picked file takes the database file's place only as a whole copy. Its
// copy beside the place is never taken as the database unless it is picked:
// a leftover one of an interrupted restore gives way to the next copy. Picked
// (and found sound, as any pick), it already is the copy and is renamed into
// place: removing it to copy it again would lose the very file picked, maybe
// the only good one. `antesDaTroca`, when given, is asked before the copy is
// renamed into place.
bool copiaNoLugar(const QString &picked, const QString &target,
                  const std::function<bool(const QString &copia)> &antesDaTroca = {})
{
    if (!ehACopiaAoLado(picked, target))
        return copiaSegura(picked, target, sufixoCopia(), soDoDono, antesDaTroca);
    if (!renomeiaNoLugar(target + sufixoCopia(), target, antesDaTroca))
        return false;
    // Owner-only, as every copy the restore makes. The leftover was created
    // so; a kill before its mode was set exactly leaves the umask's part of
    // it, and the database is in place whether this takes or not.
    QFile::setPermissions(target, soDoDono);
    return true;
}

// The picked copy takes the damaged file's place, and the damaged file is
// kept under a free name, never over another file. Whatever moment a kill or
// a power cut comes at, the database's name holds the damaged file or the
// whole copy: the copy is written beside it, synced and read back; only then
// does the damaged file get its second name (its own stays), and one rename
// puts the copy over the database's name. Should anything fail, what this
// attempt made is removed and the damaged file is where it was.
bool trocaDanificado(const QString &picked, const QString &target)
{
    const QString guardado = QDir(pastaPrograma()).filePath(nomeDanificadoLivre());
    bool guardou = false;
    const bool trocou = copiaNoLugar(picked, target, [&](const QString &) {
        guardou = guardaComOutroNome(target, guardado);
        return guardou;
    });
    // The copy did not take its place: the damaged file still has its own name.
    if (!trocou && guardou)
        QFile::remove(guardado);
    return trocou;
}

// The one message before the restore that a damaged file leads to.
void avisaDanificadoAoIniciar(const QString &arquivo, Achado achado)
{
    const QString bkp = caminhoBackup();
    const QString copia =
        arquivoPresente(bkp)
            ? QStringLiteral("A cópia de segurança que o programa faz ao sair pelo botão \"Sair\" está em:\n") +
                  QDir::toNativeSeparators(bkp) + QStringLiteral("\nPara voltar a ela, na janela de arquivos que se "
                                                                "abrirá a seguir suba um nível, abra a pasta BKP e "
                                                                "escolha o arquivo %1.")
                                                     .arg(nomeArquivoBanco())
            : QStringLiteral("Não há cópia de segurança na pasta BKP (o programa a faz ao sair pelo botão \"Sair\"). "
                             "Se tiver outra cópia do banco de dados, escolha-a na janela de arquivos que se abrirá a "
                             "seguir.");
    // A file the key does not open may be another key's: only then is that said.
    const QString dano =
        achado == Achado::NaoAbre
            ? QStringLiteral("O arquivo do banco de dados está danificado (ou a senha do banco de dados nas "
                             "configurações não é a dele) e não pode ser aberto:\n")
            : QStringLiteral("O arquivo do banco de dados está danificado e não pode ser usado:\n");
    ui().messageBox(tituloAplicacao(),
                    dano + QDir::toNativeSeparators(arquivo) + QStringLiteral("\n\n") + copia +
                        QStringLiteral("\n\nO arquivo danificado não será apagado: depois que uma cópia boa for "
                                       "escolhida, ele ficará guardado na mesma pasta como %1. Se a escolha for "
                                       "cancelada, o programa será encerrado sem mudar nada.")
                            .arg(nomeDanificadoLivre()),
                    MsgIcon::Exclamation, MsgButtons::Ok);
}

} // namespace

QString nomeDanificadoLivre()
{
    const QString base = QFileInfo(nomeArquivoBanco()).completeBaseName() + QStringLiteral(".danificado");
    const QString sufixo = QLatin1Char('.') + QFileInfo(nomeArquivoBanco()).suffix();
    const QDir pasta(pastaPrograma());
    for (int n = 1;; ++n) {
        const QString nome = base + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + sufixo;
        const QFileInfo info(pasta.filePath(nome));
        if (!info.exists() && !info.isSymLink())
            return nome;
    }
}

namespace {
int aberturas = 0;
} // namespace

int aberturasDB()
{
    return aberturas;
}

bool bancoPresente()
{
    return arquivoPresente(QDir(pastaPrograma()).filePath(nomeArquivoBanco()));
}

void AbreDB()
{
    ++aberturas;
    try {
        CaminhoDB() = QDir(pastaPrograma()).filePath(nomeArquivoBanco());
        if (!arquivoPresente(CaminhoDB())) {
            const QString target = CaminhoDB();
            restaura([target](const QString &picked) { return copiaNoLugar(picked, target); });
            return;
        }
        rs().close();
        cn().close();
        abreBanco(CaminhoDB());
    } catch (...) {
        falhaAoAbrir();
    }
}

void AbreDBAoIniciar()
{
    const QString arquivo = QDir(pastaPrograma()).filePath(nomeArquivoBanco());
    // Met once, as the program starts, every page read as the exit reads
    // them: a file damaged anywhere leads to the copy before the login. A
    // file damaged later, during the work, is reported where it is read.
    Achado achado = Achado::Sao;
    if (!arquivoPresente(arquivo) ||
        examinaBanco(arquivo, configuracao().senhaBanco, Exame::Paginas, &achado) != EstadoBanco::Danificado) {
        AbreDB();
        return;
    }
    ++aberturas;
    rs().close();
    cn().close();
    CaminhoDB() = arquivo;
    try {
        avisaDanificadoAoIniciar(arquivo, achado);
        // Nothing is moved before a sound copy is picked: a wrong key in the
        // settings reads the same as a damaged first page.
        restaura([arquivo](const QString &picked) { return trocaDanificado(picked, arquivo); }, Falta::Integridade);
    } catch (...) {
        falhaAoAbrir();
    }
}

void FechaDB()
{
    if (rs().isOpen())
        rs().close();
    if (cn().isOpen())
        cn().close();
}

} // namespace tessavar

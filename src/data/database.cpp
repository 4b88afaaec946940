#include "data/database.h"

#include "base/titulo.h"
#include "base/uiservices.h"
#include "data/arquivos.h"
#include "data/schema.h"
#include "data/settings.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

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

// Step 6: any failure while opening.
void falhaAoAbrir()
{
    cn().close();
    ui().messageBox(tituloAplicacao(),
                    QStringLiteral("Ocorreu um erro ao acessar o banco de dados") + QLatin1Char('\n') +
                        QStringLiteral("Para maiores informações consulte o nosso suporte:") + QLatin1Char('\n') +
                        configuracao().contatoSuporte,
                    MsgIcon::Exclamation, MsgButtons::Ok);
}

// Opens `cn` on a file that must hold this program's tables.
void abreBanco(const QString &path)
{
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

// The picked file checked and opened, then put in the database file's place;
// raises when it is no sound database of this program or cannot be put there.
void abreEscolhido(const QString &picked, const PoeNoLugar &poeNoLugar)
{
    CaminhoDB() = picked;
    // A copy with a damaged page opens and lists its tables all the same, and
    // would fail later in the middle of work: every page is read first.
    if (examinaBanco(picked, configuracao().senhaBanco, Exame::Paginas) != EstadoBanco::Sao)
        throw DbError(erro::NaoEhBanco, QStringLiteral("O arquivo não é um banco de dados íntegro deste programa."));
    abreBanco(picked);
    if (!poeNoLugar(picked)) {
        cn().close();
        throw DbError(erro::BaseMotor + SQLITE_CANTOPEN, QStringLiteral("A cópia do banco de dados não pôde ser feita."));
    }
}

void restaura(const PoeNoLugar &poeNoLugar)
{
    ui().messageBox(tituloAplicacao(),
                    QStringLiteral("O banco de dados não foi encontrado, por favor localize-o clicando na última linha de backup."),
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
    // refused pick is said so and the pick offered again, until a good file
    // or a cancel: going on without a database would only fail further on.
    for (;;) {
        const QString picked = ui().openFileName(request);
        if (picked.isEmpty()) {
            ui().messageBox(tituloAplicacao(),
                            QStringLiteral("O banco de dados não foi localizado!") + QLatin1Char('\n') +
                                QStringLiteral("Para maiores informações contate o nosso suporte:") + QLatin1Char('\n') +
                                configuracao().contatoSuporte,
                            MsgIcon::Exclamation, MsgButtons::Ok);
            ui().endProgram(0);
            return;
        }
        try {
            abreEscolhido(picked, poeNoLugar);
            return;
        } catch (...) {
            falhaAoAbrir();
        }
    }
}

// The picked file takes the database file's place only as a whole copy.
bool copiaNoLugar(const QString &picked, const QString &target)
{
    return copiaSegura(picked, target, QStringLiteral(".restaurando"));
}

// The damaged file moves aside under a free name, never over another file,
// and the picked copy takes its place; should the copy fail, the damaged file
// goes back where it was.
bool trocaDanificado(const QString &picked, const QString &target)
{
    const QString guardado = QDir(pastaPrograma()).filePath(nomeDanificadoLivre());
    // QFile::rename never replaces an existing file.
    if (!QFile::rename(target, guardado))
        return false;
    if (copiaNoLugar(picked, target))
        return true;
    QFile::rename(guardado, target);
    return false;
}

// The one message before the restore that a damaged file leads to.
void avisaDanificadoAoIniciar(const QString &arquivo)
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
    ui().messageBox(tituloAplicacao(),
                    QStringLiteral("O arquivo do banco de dados está danificado (ou a senha do banco de dados nas "
                                   "configurações não é a dele) e não pode ser aberto:\n") +
                        QDir::toNativeSeparators(arquivo) + QStringLiteral("\n\n") + copia +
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
    // Met once, as the program starts: a file damaged later, in a page the
    // opening does not read, is reported where it is read, as before.
    if (!arquivoPresente(arquivo) ||
        examinaBanco(arquivo, configuracao().senhaBanco, Exame::Abertura) != EstadoBanco::Danificado) {
        AbreDB();
        return;
    }
    ++aberturas;
    rs().close();
    cn().close();
    CaminhoDB() = arquivo;
    try {
        avisaDanificadoAoIniciar(arquivo);
        // Nothing is moved before a sound copy is picked: a wrong key in the
        // settings reads the same as a damaged first page.
        restaura([arquivo](const QString &picked) { return trocaDanificado(picked, arquivo); });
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

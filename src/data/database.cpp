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

} // namespace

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

void FechaDB()
{
    if (rs().isOpen())
        rs().close();
    if (cn().isOpen())
        cn().close();
}

} // namespace tessavar

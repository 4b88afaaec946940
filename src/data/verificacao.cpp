#include "data/verificacao.h"

#include "data/arquivos.h"
#include "data/connection.h"
#include "data/recordset.h"
#include "data/schema.h"

#include <sqlite3.h>

#include <QFileInfo>

namespace tessavar {

bool ehBancoDoPrograma(Connection &connection)
{
    if (!connection.isOpen())
        return false;
    QStringList present;
    Recordset tables;
    tables.open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), connection, adOpenForwardOnly,
                adLockReadOnly);
    for (; !tables.eof(); tables.moveNext())
        present << tables.field(0).toCaseFolded();
    const QStringList needed = tabelasObrigatorias();
    for (const QString &t : needed)
        if (!present.contains(t.toCaseFolded()))
            return false;
    return true;
}

namespace {

// A file cut short inside its last page still opens and lists its tables:
// it must hold every page it counts, whole (bytes past them the engine never
// reads).
bool paginasInteiras(Connection &c, const QString &caminho)
{
    const qint64 pagina = c.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
    const qint64 paginas = c.scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
    return pagina > 0 && QFileInfo(caminho).size() >= pagina * paginas;
}

// What a failure says of the file: the engine finding a page damaged, or no
// database it opens with the key (a wrong key reads the same as a damaged
// first page: nothing tells them apart).
Achado achadoDe(const DbError &e)
{
    if (e.number() == erro::BaseMotor + SQLITE_CORRUPT)
        return Achado::Paginas;
    // A page of the table list that fails its check reads back as zeros, and
    // the statements kept in it come out cut short: the engine says the list
    // is malformed, as an error of their text, not as a damaged page.
    if (e.number() == erro::BaseMotor + SQLITE_ERROR
        && e.description().startsWith(QLatin1String("malformed database schema")))
        return Achado::Paginas;
    if (e.number() == erro::BaseMotor + SQLITE_NOTADB)
        return Achado::NaoAbre;
    return Achado::Ilegivel;
}

Achado examina(const QString &caminho, const QString &senha, Exame exame, Acesso acesso)
{
    try {
        Connection c;
        if (acesso == Acesso::SoLeitura)
            c.openReadOnly(caminho, senha);
        else
            c.openFresh(caminho, senha);
        if (!ehBancoDoPrograma(c))
            return Achado::Alheio;
        if (!paginasInteiras(c, caminho))
            return Achado::Paginas;
        // A damaged page shows only when it is read: every page is read here.
        if (exame == Exame::Paginas && c.scalar(QStringLiteral("PRAGMA quick_check(1)")).toString() != QLatin1String("ok"))
            return Achado::Paginas;
        return Achado::Sao;
    } catch (const DbError &e) {
        return achadoDe(e);
    } catch (...) {
        return Achado::Ilegivel;
    }
}

} // namespace

EstadoBanco examinaBanco(const QString &caminho, const QString &senha, Exame exame, Achado *achado, Acesso acesso)
{
    const Achado a = examina(caminho, senha, exame, acesso);
    if (achado)
        *achado = a;
    switch (a) {
    case Achado::Sao:
        return EstadoBanco::Sao;
    case Achado::Ilegivel:
        return EstadoBanco::Incerto;
    default:
        return EstadoBanco::Danificado;
    }
}

EstadoBanco copiaBancoSao(const QString &origem, const QString &destino, const QString &senha)
{
    // What is looked at is the copy itself, beside the earlier one: the very
    // bytes that are kept, read from the disk.
    EstadoBanco estado = EstadoBanco::Incerto;
    bool olhada = false;
    const bool feita = copiaSegura(origem, destino, QStringLiteral(".novo"),
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner, [&](const QString &copia) {
                                       olhada = true;
                                       estado = examinaBanco(copia, senha, Exame::Paginas);
                                       return estado == EstadoBanco::Sao;
                                   });
    if (feita)
        return EstadoBanco::Sao;
    // No copy to look at: the database itself is, so that a damaged one is
    // said so all the same.
    if (!olhada)
        return examinaBanco(origem, senha, Exame::Paginas) == EstadoBanco::Danificado ? EstadoBanco::Danificado
                                                                                       : EstadoBanco::Incerto;
    // A sound copy that could not take its place was still not made.
    return estado == EstadoBanco::Sao ? EstadoBanco::Incerto : estado;
}

} // namespace tessavar

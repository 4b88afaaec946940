/*
 * Turns the shared cn() connection and rs() recordset into one-call reads and single-row writes.
 * Every read goes through percorre, which opens a source on rs() and hands each current row to a
 * callback. leLinhas and leLinha wrap that in AbreDB and a guard that calls FechaDB, while
 * percorreLinhas closes only rs(). Writes check each column against the schema first, convert
 * values by declared type, and bind them as positional parameters. Transacao issues BEGIN when
 * built, COMMIT on commit(), and ROLLBACK when destroyed uncommitted.
 */
#include "data/consulta.h"

#include "data/statement.h"

#include <QStringList>

namespace tessavar {

using namespace detail;

namespace {

// Closes the shared connection when the reading scope is left, by a failure too.
struct FechaAoSair {
    FechaAoSair() = default;
    FechaAoSair(const FechaAoSair &) = delete;
    FechaAoSair &operator=(const FechaAoSair &) = delete;
    // The destructor also runs while an exception unwinds, so a throw inside percorre still closes
    // the connection.
    ~FechaAoSair() { FechaDB(); }
};

// With soPrimeira the loop breaks after the first callback, without moveNext. A non-empty source
// therefore gives exactly one call, and an empty source gives none.
void percorre(const QString &fonte, const QVariantList &params, const std::function<void(Recordset &)> &porLinha,
              CursorType cursor, LockType lock, int line, bool soPrimeira)
{
    Recordset &r = rs();
    r.open(fonte, cn(), cursor, lock, params, line);
    while (!r.eof()) {
        if (porLinha)
            porLinha(r);
        if (soPrimeira)
            break;
        r.moveNext(line);
    }
}

DbError semCampo(const QString &coluna, int line)
{
    return DbError(erro::CampoInexistente,
                   QStringLiteral("O item não pode ser encontrado na coleção correspondente ao nome ou ao "
                                  "ordinal solicitado (%1).")
                       .arg(coluna),
                   line);
}

// The columns, quoted, and their values converted for their declared types.
void preparaValores(Connection &c, const QString &tabela, const ValoresLinha &valores, QStringList &colunas,
                    QVariantList &convertidos, int line)
{
    // The closed-connection check comes before any schema lookup, so that case is reported as its
    // own error.
    if (!c.isOpen())
        throw closedObject(line);
    const QStringList existentes = c.columns(tabela);
    // Names match case-insensitively but are quoted as the caller spelled them. colunas and
    // convertidos stay index-aligned, one entry per pair. A bad second pair throws before anything
    // is executed.
    for (const auto &par : valores) {
        if (!existentes.contains(par.first, Qt::CaseInsensitive))
            throw semCampo(par.first, line);
        colunas << quoteIdent(par.first);
        convertidos << convertFor(c.columnType(tabela, par.first), par.second, par.first, line);
    }
}

// The first row, in table order, whose key column holds the key.
QString linhaDaChave(const QString &tabela, const QString &colunaChave)
{
    // The key is the only placeholder here, so callers bind it last. With duplicate keys only the
    // lowest rowid is touched. When no row matches, the subquery yields NULL, rowid = NULL matches
    // nothing, and the change count is 0.
    return QStringLiteral("rowid = (SELECT rowid FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1)")
        .arg(quoteIdent(tabela), quoteIdent(colunaChave));
}

void exigeColuna(Connection &c, const QString &tabela, const QString &coluna, int line)
{
    if (!c.isOpen())
        throw closedObject(line);
    if (!c.columns(tabela).contains(coluna, Qt::CaseInsensitive))
        throw semCampo(coluna, line);
}

} // namespace

void leLinhas(const QString &fonte, const QVariantList &params, const std::function<void(Recordset &)> &porLinha,
              int line)
{
    AbreDB();
    FechaAoSair fecha;
    percorre(fonte, params, porLinha, adOpenForwardOnly, adLockReadOnly, line, false);
}

bool leLinha(const QString &fonte, const QVariantList &params, const std::function<void(Recordset &)> &naLinha,
             CursorType cursor, LockType lock, int line)
{
    // Distinguishes an empty source from a row whose callback is null.
    bool achou = false;
    AbreDB();
    FechaAoSair fecha;
    percorre(
        fonte, params,
        [&](Recordset &r) {
            achou = true;
            if (naLinha)
                naLinha(r);
        },
        cursor, lock, line, true);
    return achou;
}

void percorreLinhas(const QString &fonte, const QVariantList &params,
                    const std::function<void(Recordset &)> &porLinha, CursorType cursor, LockType lock, int line)
{
    // The pass is ended however the reading ends: no statement outlives it.
    struct FechaRs {
        // Only rs() is closed; cn() stays with the caller who opened it.
        ~FechaRs() { rs().close(); }
    } fecha;
    percorre(fonte, params, porLinha, cursor, lock, line, false);
}

qint64 insereLinha(const QString &tabela, const ValoresLinha &valores, int line)
{
    Connection &c = cn();
    QStringList colunas;
    QVariantList convertidos;
    preparaValores(c, tabela, valores, colunas, convertidos, line);
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    // An empty ValoresLinha has no column list to write, so DEFAULT VALUES is used instead of an
    // empty "()".
    const QString sql = colunas.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(tabela))
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(quoteIdent(tabela), colunas.join(QStringLiteral(", ")),
                                       marcas.join(QStringLiteral(", ")));
    c.execute(sql, convertidos, line);
    // execute succeeded just before, so this is the rowid of the row it inserted on this handle.
    return sqlite3_last_insert_rowid(c.handle());
}

void regravaLinha(const QString &tabela, const QString &colunaChave, const QVariant &chave,
                  const ValoresLinha &valores, int line)
{
    Connection &c = cn();
    exigeColuna(c, tabela, colunaChave, line);
    QStringList colunas;
    QVariantList convertidos;
    preparaValores(c, tabela, valores, colunas, convertidos, line);
    // With no columns an UPDATE would have no SET clause, so a SELECT checks the key instead. A
    // missing key still fails as SemRegistroAtual.
    if (colunas.isEmpty()) {
        // Nothing to write; the row must still be there.
        if (c.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(quoteIdent(tabela), linhaDaChave(tabela, colunaChave)),
                     {chave}, line)
                .isNull())
            throw noCurrentRow(line);
        return;
    }
    QStringList atribuicoes;
    for (const QString &coluna : colunas)
        atribuicoes << coluna + QStringLiteral(" = ?");
    // The key is appended after the SET values to match the order of the placeholders: SET first,
    // then the WHERE clause.
    convertidos << chave;
    const int mudou = c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                    .arg(quoteIdent(tabela), atribuicoes.join(QStringLiteral(", ")),
                                         linhaDaChave(tabela, colunaChave)),
                                convertidos, line);
    if (mudou == 0)
        throw noCurrentRow(line);
}

void apagaLinha(const QString &tabela, const QString &colunaChave, const QVariant &chave, int line)
{
    Connection &c = cn();
    exigeColuna(c, tabela, colunaChave, line);
    const int mudou = c.execute(
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoteIdent(tabela), linhaDaChave(tabela, colunaChave)), {chave},
        line);
    if (mudou == 0)
        throw noCurrentRow(line);
}

Transacao::Transacao(Connection &conexao, int line) : conexao_(conexao)
{
    conexao_.execute(QStringLiteral("BEGIN"), {}, line);
    // Set only once BEGIN succeeds. A failing BEGIN throws out of the constructor, so the
    // destructor never runs.
    ativa_ = true;
}

Transacao::~Transacao()
{
    if (!ativa_)
        return;
    // Errors are swallowed because this may run during unwinding, where a second throw would
    // terminate the program.
    try {
        conexao_.execute(QStringLiteral("ROLLBACK"));
    } catch (...) {
        // The connection may be gone; the engine rolls back on close.
    }
}

void Transacao::commit(int line)
{
    conexao_.execute(QStringLiteral("COMMIT"), {}, line);
    // Cleared only after COMMIT succeeds. A failing COMMIT leaves ativa_ set, so the destructor
    // tries a ROLLBACK.
    ativa_ = false;
}

} // namespace tessavar

#pragma once
// The database steps every window repeats, written once.
//
// Reading: leLinhas() is the whole protocol "AbreDB, open a source on rs(),
// read every row, FechaDB" in one call (one AbreDB, one FechaDB), as one
// forward-only, read-only pass: each row is read from the engine while it is
// current and only what the caller keeps of it stays; leLinha() reads the
// first row only; percorreLinhas() reads on the connection the caller opened
// and leaves it open (a pass too, unless the caller asks for a cursor whose
// rows it writes).
//
// Writing one row on the connection the caller opened (AbreDB ... FechaDB
// around them): insereLinha() appends a row without reading the table;
// regravaLinha() and apagaLinha() find the row by its key. They keep the
// recordset's checks: a text that is no number into a number column fails
// (erro::TipoIncompativel), a column the table lacks fails
// (erro::CampoInexistente), a key that matches no row fails
// (erro::SemRegistroAtual) and nothing is written.
//
// Every failure is a DbError carrying the caller's line.

#include "data/database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

namespace tessavar {

// Column names and the values to store in them.
using ValoresLinha = QList<QPair<QString, QVariant>>;

// AbreDB, then `fonte` (a table name or a select with `params`) on rs() as a
// forward-only, read-only pass; `porLinha` runs for each row while it is
// current; then FechaDB. The connection is closed however it ends (a failure
// is raised after it; the rows before a failing one have been read).
void leLinhas(const QString &fonte, const QVariantList &params,
              const std::function<void(Recordset &)> &porLinha, int line = TESSAVAR_CALLER_LINE);

// As leLinhas, for the first row only; false when the source has none.
bool leLinha(const QString &fonte, const QVariantList &params,
             const std::function<void(Recordset &)> &naLinha, CursorType cursor = adOpenStatic,
             LockType lock = adLockOptimistic, int line = TESSAVAR_CALLER_LINE);

// As leLinhas on the connection the caller opened: rs() is closed after, cn()
// is left open. A cursor and lock that write (static, optimistic) give
// `porLinha` rows it can set and update.
void percorreLinhas(const QString &fonte, const QVariantList &params,
                    const std::function<void(Recordset &)> &porLinha, CursorType cursor = adOpenForwardOnly,
                    LockType lock = adLockReadOnly, int line = TESSAVAR_CALLER_LINE);

// Appends one row to `tabela` (columns not given take their defaults); the
// new row's rowid (its key when the key is an INTEGER PRIMARY KEY).
qint64 insereLinha(const QString &tabela, const ValoresLinha &valores, int line = TESSAVAR_CALLER_LINE);

// Writes the columns given into the first row, in table order, whose
// `colunaChave` equals `chave`.
void regravaLinha(const QString &tabela, const QString &colunaChave, const QVariant &chave,
                  const ValoresLinha &valores, int line = TESSAVAR_CALLER_LINE);

// Deletes the first row, in table order, whose `colunaChave` equals `chave`.
void apagaLinha(const QString &tabela, const QString &colunaChave, const QVariant &chave,
                int line = TESSAVAR_CALLER_LINE);

// A transaction on a connection: BEGIN when made, COMMIT on commit(), ROLLBACK
// when it is left uncommitted (a failure on the way out is passed over). For
// windows that write two tables as one step.
class Transacao {
public:
    explicit Transacao(Connection &conexao = cn(), int line = TESSAVAR_CALLER_LINE);
    ~Transacao();
    Transacao(const Transacao &) = delete;
    Transacao &operator=(const Transacao &) = delete;

    void commit(int line = TESSAVAR_CALLER_LINE);

private:
    Connection &conexao_;
    bool ativa_ = false;
};

} // namespace tessavar

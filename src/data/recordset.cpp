/*
 * Implements the recordset over SQLite in two modes. A forward-only, read-only open keeps one
 * prepared statement in pass_ and steps it row by row. Every other open runs the query once,
 * copies all rows into rows_ and moves current_ over them. Writable buffered opens keep each row's
 * rowid, so setField, update and deleteRow can write back to table_ with INSERT, UPDATE and DELETE
 * statements keyed on it. Each open registers the recordset with its connection, close detaches
 * it, and open always starts by closing.
 */
#include "data/recordset.h"

#include "data/statement.h"

#include <sqlite3.h>

#include <QRegularExpression>

namespace tessavar {

using namespace detail;

namespace {
// Alias of the rowid column added at the front of writable selects; it is read as column 0 and
// never appears as a field.
const QString kRowid = QStringLiteral("__tessavar_rowid");

bool isTableName(const QString &source)
{
    // A source made only of letters, digits and underscores, with optional surrounding spaces, is
    // a table name: " TbIgrejas " is one, "select * from TbIgrejas" is not.
    static const QRegularExpression re(QStringLiteral("^\\s*[\\p{L}\\p{N}_]+\\s*$"));
    return re.match(source).hasMatch();
}
} // namespace

Recordset::Recordset() = default;

Recordset::~Recordset()
{
    close();
}

void Recordset::open(const QString &source, Connection &connection, CursorType cursor, LockType lock,
                     const QVariantList &params, int line)
{
    // Any earlier open is dropped first, so a failure below leaves the recordset closed.
    close();
    if (!connection.isOpen())
        throw closedObject(line);
    sqlite3 *db = connection.handle();
    const bool writable = lock != adLockReadOnly;

    QString sql;
    QString table;
    if (isTableName(source)) {
        table = source.trimmed();
        sql = QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quoteIdent(table));
    } else {
        sql = source;
    }
    // Only this combination takes the single pass; a forward-only cursor with a writable lock is
    // buffered like a static one.
    if (cursor == adOpenForwardOnly && !writable) {
        openPass(sql, connection, params, line);
        return;
    }

    // Find the one table the source reads; its rows can then be written back
    // through their rowid. Each text is prepared once: the statement that
    // answered the question is the one that runs.
    sqlite3_stmt *ready = nullptr;
    if (writable && table.isEmpty()) {
        // For a writable select, every result column must come from the same table, compared
        // without case. An expression column has no table and disqualifies the select, as do
        // DISTINCT, GROUP BY and compound selects.
        Statement probe(db, sql, line);
        const int n = sqlite3_column_count(probe.st);
        QString only;
        bool single = n > 0;
        for (int i = 0; i < n && single; ++i) {
            const char *t = sqlite3_column_table_name(probe.st, i);
            if (!t) {
                single = false;
                break;
            }
            const QString name = QString::fromUtf8(t);
            if (only.isEmpty())
                only = name;
            else if (only.compare(name, Qt::CaseInsensitive) != 0)
                single = false;
        }
        static const QRegularExpression plainSelect(QStringLiteral("^\\s*select\\s+(?!distinct\\b)"),
                                                    QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression grouped(QStringLiteral("\\b(group\\s+by|union|intersect|except)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
        // When the select qualifies, the probe is set aside because a new text with the rowid is
        // prepared below; otherwise its prepared statement is kept and run as it is.
        if (single && plainSelect.match(sql).hasMatch() && !grouped.match(sql).hasMatch())
            table = only;
        else
            ready = probe.release();
    }

    QString runSql = sql;
    bool withRowid = false;
    if (writable && !table.isEmpty()) {
        static const QRegularExpression lead(QStringLiteral("^\\s*select\\s+"), QRegularExpression::CaseInsensitiveOption);
        const auto m = lead.match(sql);
        if (m.hasMatch()) {
            // For example "select Nome from T" becomes "select " + quoteIdent(T) + ".rowid AS
            // __tessavar_rowid, Nome from T".
            const QString candidate = sql.left(m.capturedEnd()) + quoteIdent(table) + QStringLiteral(".rowid AS ") + kRowid +
                                      QStringLiteral(", ") + sql.mid(m.capturedEnd());
            // If the rowid text does not prepare, withRowid stays false and the table is cleared,
            // so the rows still open but any write fails with 3251.
            ready = Statement::tryPrepare(db, candidate);
            if (ready) {
                runSql = candidate;
                withRowid = true;
            }
        }
    }
    if (!withRowid)
        table.clear();

    Statement s(ready, db, runSql, line);
    bindAll(db, s.st, params, line);
    const int n = sqlite3_column_count(s.st);
    const int first = withRowid ? 1 : 0;
    // Field lists skip the rowid column, so field positions match the source's own columns. An
    // expression column gets an empty origin and type, which later bars setField on it.
    for (int i = first; i < n; ++i) {
        names_ << QString::fromUtf8(sqlite3_column_name(s.st, i));
        const char *origin = sqlite3_column_origin_name(s.st, i);
        const char *tab = sqlite3_column_table_name(s.st, i);
        const QString originName = origin ? QString::fromUtf8(origin) : QString();
        origins_ << originName;
        types_ << ((tab && !originName.isEmpty()) ? connection.columnType(QString::fromUtf8(tab), originName) : QString());
    }
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
        Row row;
        row.values.reserve(n - first);
        if (withRowid)
            row.rowid = sqlite3_column_int64(s.st, 0);
        for (int i = first; i < n; ++i)
            row.values << columnValue(s.st, i);
        row.changed = QVector<bool>(n - first, false);
        rows_.append(std::move(row));
    }
    // A stepping error discards the rows read so far, so the recordset stays closed.
    if (rc != SQLITE_DONE) {
        const DbError e = engineError(db, rc, line);
        names_.clear();
        origins_.clear();
        types_.clear();
        rows_.clear();
        throw e;
    }
    table_ = table;
    connection_ = &connection;
    connection.attach(this);
    open_ = true;
    // The first row, if any, is current; with no rows, eof() is already true.
    current_ = 0;
}

void Recordset::openPass(const QString &sql, Connection &connection, const QVariantList &params, int line)
{
    sqlite3 *db = connection.handle();
    Statement s(db, sql, line);
    bindAll(db, s.st, params, line);
    const int n = sqlite3_column_count(s.st);
    for (int i = 0; i < n; ++i)
        names_ << QString::fromUtf8(sqlite3_column_name(s.st, i));
    // pass_ is set and open_ raised before the first step, so close() can finalize the statement
    // if that step fails.
    pass_ = s.release();
    connection_ = &connection;
    open_ = true;
    try {
        stepPass(line);
    } catch (...) {
        close();
        throw;
    }
    // On a pass, bof() reports whether the query gave no row at all, fixed once by this first
    // step.
    passEmpty_ = !passOnRow_;
    connection.attach(this);
}

void Recordset::stepPass(int line)
{
    const int rc = sqlite3_step(pass_);
    passOnRow_ = rc == SQLITE_ROW;
    // SQLITE_DONE just ends the pass, making eof() true; any code other than SQLITE_ROW is raised.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw engineError(connection_->handle(), rc, line);
}

void Recordset::close()
{
    // sqlite3_finalize on a null pointer does nothing, so buffered and already closed recordsets
    // pass through here.
    sqlite3_finalize(pass_);
    pass_ = nullptr;
    passOnRow_ = false;
    passEmpty_ = true;
    if (connection_)
        connection_->detach(this);
    connection_ = nullptr;
    open_ = false;
    table_.clear();
    names_.clear();
    origins_.clear();
    types_.clear();
    rows_.clear();
    current_ = 0;
    adding_ = false;
    pending_ = Row();
}

void Recordset::requireOpen(int line) const
{
    if (!open_)
        throw closedObject(line);
}

void Recordset::requireCurrent(int line) const
{
    requireOpen(line);
    if (pass_) {
        if (!passOnRow_)
            throw noCurrentRow(line);
        return;
    }
    // A deleted row keeps its place in rows_ but no longer counts as current, so reading or
    // writing it fails.
    if (current_ < 0 || current_ >= rows_.size() || rows_.at(current_).deleted)
        throw noCurrentRow(line);
}

void Recordset::requireWritable(int line) const
{
    requireOpen(line);
    // Error 3251 comes from any source without a single table: read-only locks, passes, and
    // selects that did not qualify.
    if (table_.isEmpty())
        throw DbError(3251, QStringLiteral("O recordset atual não dá suporte à atualização."), line);
    if (!connection_ || !connection_->isOpen())
        throw DbError(erro::ObjetoFechado, QStringLiteral("A operação não é permitida quando o objeto está fechado."), line);
}

bool Recordset::eof() const
{
    if (pass_)
        return !passOnRow_;
    // Buffered, eof() is true once current_ passes the last row; a closed recordset is both eof
    // and bof.
    return !open_ || current_ >= rows_.size();
}

bool Recordset::bof() const
{
    if (pass_)
        return passEmpty_;
    // Here bof() only tells whether there are no rows at all, not whether the position is before
    // the first row.
    return !open_ || rows_.isEmpty();
}

void Recordset::moveNext(int line)
{
    requireOpen(line);
    if (pass_) {
        // A pass can only move from a row; current_ counts the rows stepped over.
        requireCurrent(line);
        stepPass(line);
        ++current_;
        return;
    }
    // A pending addNew is written first; update then makes the new row current at the end, so this
    // step lands on eof.
    if (adding_)
        update(line);
    // Moving from eof fails. Deleted rows are not skipped.
    if (current_ >= rows_.size())
        throw noCurrentRow(line);
    ++current_;
}

void Recordset::moveFirst(int line)
{
    requireOpen(line);
    if (pass_) {
        // A single pass starts again by running its query again.
        sqlite3_reset(pass_);
        current_ = 0;
        stepPass(line);
        return;
    }
    if (adding_)
        update(line);
    current_ = 0;
}

int Recordset::recordCount() const
{
    // -1 when closed or on a pass; deleted rows are still counted.
    return open_ && !pass_ ? rows_.size() : -1;
}

int Recordset::fieldCount() const
{
    return names_.size();
}

QString Recordset::fieldName(int position) const
{
    return position >= 0 && position < names_.size() ? names_.at(position) : QString();
}

int Recordset::indexOf(const QString &name, int line) const
{
    requireOpen(line);
    // Names match without case; with duplicate names the first one wins.
    for (int i = 0; i < names_.size(); ++i)
        if (names_.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw DbError(erro::CampoInexistente,
                  QStringLiteral("O item não pode ser encontrado na coleção correspondente ao nome ou ao "
                                 "ordinal solicitado (%1).")
                      .arg(name),
                  line);
}

void Recordset::requireField(int position, int line) const
{
    requireOpen(line);
    if (position < 0 || position >= names_.size())
        throw DbError(erro::CampoInexistente,
                      QStringLiteral("O item não pode ser encontrado na coleção correspondente ao nome ou ao "
                                     "ordinal solicitado (%1).")
                          .arg(position),
                      line);
}

QVariant Recordset::value(int position, int line) const
{
    requireField(position, line);
    // While adding, fields read from the pending row, which is null until set, whatever row is
    // current.
    if (adding_)
        return pending_.values.at(position);
    requireCurrent(line);
    if (pass_)
        return columnValue(pass_, position);
    return rows_.at(current_).values.at(position);
}

QVariant Recordset::value(const QString &name, int line) const
{
    return value(indexOf(name, line), line);
}

QString Recordset::field(int position, int line) const
{
    // Buffered rows and fields read by name go through value() and asText; only positional reads
    // on a pass take the engine's text directly.
    if (!pass_)
        return asText(value(position, line));
    // Straight from the engine's row: no value is made on the way.
    requireField(position, line);
    requireCurrent(line);
    return columnText(pass_, position);
}

bool Recordset::fieldUtf8(int position, QByteArrayView &texto, int line) const
{
    if (!pass_)
        return false;
    // The checks run only when one of them can fail, in the order field() runs them, so both
    // report the same error.
    if (!passOnRow_ || position < 0 || position >= names_.size()) {
        // The failures field() reports.
        requireField(position, line);
        requireCurrent(line);
    }
    return columnUtf8(pass_, position, texto);
}

QString Recordset::field(const QString &name, int line) const
{
    return asText(value(name, line));
}

QVariant Recordset::convertFor(int column, const QVariant &v, int line) const
{
    // On a pass, types_ is empty, so value() gives an empty string and the conversion gets no
    // declared type.
    return detail::convertFor(types_.value(column), v, names_.value(column), line);
}

void Recordset::setField(int position, const QVariant &v, int line)
{
    requireWritable(line);
    // Only fields read from a table column can be set; an expression column fails like a missing
    // one.
    if (position < 0 || position >= names_.size() || origins_.at(position).isEmpty())
        throw DbError(erro::CampoInexistente,
                      QStringLiteral("O item não pode ser encontrado na coleção correspondente ao nome ou ao "
                                     "ordinal solicitado (%1).")
                          .arg(position),
                      line);
    // The value is converted before any row is touched, so a value that does not fit the column's
    // type fails and leaves the row as it was.
    const QVariant converted = convertFor(position, v, line);
    Row *row = &pending_;
    if (!adding_) {
        requireCurrent(line);
        row = &rows_[current_];
    }
    row->values[position] = converted;
    // Only the columns flagged here go into the next INSERT or UPDATE.
    row->changed[position] = true;
}

void Recordset::setField(const QString &name, const QVariant &v, int line)
{
    setField(indexOf(name, line), v, line);
}

void Recordset::addNew(int line)
{
    requireWritable(line);
    // An earlier pending row is written before a new one starts.
    if (adding_)
        update(line);
    pending_ = Row();
    pending_.values = QVector<QVariant>(names_.size());
    pending_.changed = QVector<bool>(names_.size(), false);
    adding_ = true;
}

void Recordset::update(int line)
{
    requireWritable(line);
    sqlite3 *db = connection_->handle();
    if (adding_) {
        QStringList cols, marks;
        QVariantList params;
        for (int i = 0; i < names_.size(); ++i) {
            if (!pending_.changed.at(i))
                continue;
            cols << quoteIdent(origins_.at(i));
            marks << QStringLiteral("?");
            params << pending_.values.at(i);
        }
        // Only the columns that were set are inserted, so the others take the table's defaults;
        // with none set, the row is inserted with DEFAULT VALUES.
        const QString sql = cols.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(table_))
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(quoteIdent(table_), cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        connection_->execute(sql, params, line);
        Row row;
        row.rowid = sqlite3_last_insert_rowid(db);
        row.changed = QVector<bool>(names_.size(), false);
        // Read the stored row back, key included.
        QStringList all;
        for (const QString &o : origins_)
            all << (o.isEmpty() ? QStringLiteral("NULL") : quoteIdent(o));
        Statement s(db, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(all.join(QStringLiteral(", ")), quoteIdent(table_)), line);
        bindAll(db, s.st, {row.rowid}, line);
        if (sqlite3_step(s.st) == SQLITE_ROW) {
            for (int i = 0; i < names_.size(); ++i)
                row.values << columnValue(s.st, i);
        } else {
            // If the row cannot be read back, the values that were set are kept as they are.
            row.values = pending_.values;
        }
        adding_ = false;
        pending_ = Row();
        rows_.append(std::move(row));
        // The new row goes at the end and becomes current, whatever row was current before.
        current_ = rows_.size() - 1;
        return;
    }
    requireCurrent(line);
    Row &row = rows_[current_];
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < names_.size(); ++i) {
        if (!row.changed.at(i))
            continue;
        sets << quoteIdent(origins_.at(i)) + QStringLiteral(" = ?");
        params << row.values.at(i);
    }
    // With nothing changed, no statement runs.
    if (sets.isEmpty())
        return;
    // The rowid goes last because it fills the WHERE placeholder, which comes after the SET ones.
    params << row.rowid;
    const int changed = connection_->execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoteIdent(table_), sets.join(QStringLiteral(", "))), params, line);
    // Zero changed rows means the row is no longer in the table. The flags are cleared only after
    // success, so a failed update keeps them.
    if (changed == 0)
        throw rowVanished(line);
    row.changed.fill(false);
}

void Recordset::deleteRow(int line)
{
    requireWritable(line);
    if (adding_) {
        // Deleting while adding only drops the pending row; nothing reaches the table.
        adding_ = false;
        pending_ = Row();
        return;
    }
    requireCurrent(line);
    Row &row = rows_[current_];
    const int changed = connection_->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdent(table_)), {row.rowid}, line);
    if (changed == 0)
        throw rowVanished(line);
    // The row stays in rows_ marked deleted, so positions and recordCount do not shift and
    // current_ stays on it.
    row.deleted = true;
}

} // namespace tessavar

#pragma once
// A recordset: the rows of a table or of a select, read whole when opened,
// with the current row, its fields and the writes back through rowid.
//
// Opened forward-only and read-only (adOpenForwardOnly with adLockReadOnly),
// it is a single pass instead: each row is read from the engine when it
// becomes current and nothing of it is kept once the pass moves on; fields
// read as for any other open, the record count is unknown (-1), MoveFirst
// runs the query again and no row can be written.

#include "data/connection.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct sqlite3_stmt;

namespace tessavar {

class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    // Opens a source: a table name (every row, key order) or a select statement
    // with its bound parameters. Optimistic locking on a single-table source
    // makes the rows writable.
    void open(const QString &source, Connection &connection, CursorType cursor = adOpenStatic,
              LockType lock = adLockOptimistic, const QVariantList &params = {},
              int line = TESSAVAR_CALLER_LINE);
    void close();
    bool isOpen() const { return open_; }

    bool eof() const;
    bool bof() const;
    void moveNext(int line = TESSAVAR_CALLER_LINE);
    void moveFirst(int line = TESSAVAR_CALLER_LINE);
    int recordCount() const;

    int fieldCount() const;
    QString fieldName(int position) const;
    // Field values: a null reads as the empty text.
    QString field(const QString &name, int line = TESSAVAR_CALLER_LINE) const;
    QString field(int position, int line = TESSAVAR_CALLER_LINE) const;
    // On a forward-only pass, a field's text as the engine holds it (UTF-8,
    // valid until the pass moves on) for text, whole numbers and nulls (the
    // empty text): what field() gives, not yet made a QString. False for other
    // kinds and other cursors: field() then gives the text.
    bool fieldUtf8(int position, QByteArrayView &texto, int line = TESSAVAR_CALLER_LINE) const;
    QVariant value(const QString &name, int line = TESSAVAR_CALLER_LINE) const;
    QVariant value(int position, int line = TESSAVAR_CALLER_LINE) const;

    // Sets a field of the current (or new) row; written by update().
    void setField(const QString &name, const QVariant &value, int line = TESSAVAR_CALLER_LINE);
    void setField(int position, const QVariant &value, int line = TESSAVAR_CALLER_LINE);

    void addNew(int line = TESSAVAR_CALLER_LINE);
    void update(int line = TESSAVAR_CALLER_LINE);
    void deleteRow(int line = TESSAVAR_CALLER_LINE);

private:
    friend class Connection;
    int indexOf(const QString &name, int line) const;
    void requireOpen(int line) const;
    void requireCurrent(int line) const;
    void requireWritable(int line) const;
    void requireField(int position, int line) const;
    void openPass(const QString &sql, Connection &connection, const QVariantList &params, int line);
    void stepPass(int line);
    QVariant convertFor(int column, const QVariant &value, int line) const;

    struct Row {
        qint64 rowid = 0;
        QVector<QVariant> values;
        QVector<bool> changed;
        bool deleted = false;
    };

    Connection *connection_ = nullptr;
    bool open_ = false;
    QString table_;           // the one table a writable source reads, else empty
    QStringList names_;       // field names, in the source's order
    QStringList origins_;     // the table column each field reads ("" when none)
    QStringList types_;       // declared types of those columns
    QVector<Row> rows_;
    int current_ = 0;
    bool adding_ = false;
    Row pending_;
    // The forward-only pass: its statement, and whether it stands on a row.
    sqlite3_stmt *pass_ = nullptr;
    bool passOnRow_ = false;
    bool passEmpty_ = true;
};

} // namespace tessavar

#pragma once
// Inside the data layer only: the engine calls the connection and the
// recordset share (errors in the layer's numbering, bound values, column
// values, quoted names and one prepared statement per scope).

#include "data/connection.h"

#include <sqlite3.h>

#include <QByteArrayView>
#include <QString>
#include <QVariant>

namespace tessavar::detail {

DbError engineError(sqlite3 *db, int code, int line, const QString &context = QString());
DbError noCurrentRow(int line);
DbError rowVanished(int line);
DbError closedObject(int line);

QString quoteIdent(const QString &name);

void bindAll(sqlite3 *db, sqlite3_stmt *st, const QVariantList &params, int line);
QVariant columnValue(sqlite3_stmt *st, int i);
// A value as the windows read it: a null is the empty text, a whole double has no decimals.
QString asText(const QVariant &v);
// A column of the statement's current row as asText(columnValue()) gives it.
QString columnText(sqlite3_stmt *st, int i);
// The same text as the engine holds it (UTF-8, valid until the statement
// moves on; a null view for NULL), for text and whole numbers; false for the
// other kinds, whose text only columnText() gives.
bool columnUtf8(sqlite3_stmt *st, int i, QByteArrayView &texto);
bool isNumberType(const QString &declared);
// The value to store in a column of the declared type: a text that is no
// number into a number column fails (TipoIncompativel, naming `field`).
QVariant convertFor(const QString &declared, const QVariant &v, const QString &field, int line);

// The statement prepared and released in one scope.
struct Statement {
    sqlite3_stmt *st = nullptr;
    Statement(sqlite3 *db, const QString &sql, int line) : st(prepare(db, sql, line)) {}
    // Takes over a statement already prepared, or prepares the text when none.
    Statement(sqlite3_stmt *ready, sqlite3 *db, const QString &sql, int line)
        : st(ready ? ready : prepare(db, sql, line))
    {
    }
    // A prepared statement, or null when the text does not prepare.
    static sqlite3_stmt *tryPrepare(sqlite3 *db, const QString &sql)
    {
        sqlite3_stmt *out = nullptr;
        const QByteArray s = sql.toUtf8();
        if (sqlite3_prepare_v2(db, s.constData(), s.size(), &out, nullptr) != SQLITE_OK) {
            sqlite3_finalize(out);
            return nullptr;
        }
        return out;
    }
    static sqlite3_stmt *prepare(sqlite3 *db, const QString &sql, int line)
    {
        sqlite3_stmt *out = nullptr;
        const QByteArray s = sql.toUtf8();
        const int rc = sqlite3_prepare_v2(db, s.constData(), s.size(), &out, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(out);
            throw engineError(db, rc, line);
        }
        return out;
    }
    sqlite3_stmt *release()
    {
        sqlite3_stmt *out = st;
        st = nullptr;
        return out;
    }
    ~Statement() { sqlite3_finalize(st); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
};

} // namespace tessavar::detail

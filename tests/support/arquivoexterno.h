#pragma once
// What other programs do to the database file while this one runs: hold it
// through a handle of their own (a write transaction, a lock) or put another
// file over it by a rename.

#include "support/testfolder.h"

#include <sqlite3.h>

#include <QFile>
#include <QString>

#include <stdio.h>

namespace tessavar::test {

// An engine handle of another program on the file, keyed with the test
// password; closed when it goes.
class OutroPrograma {
public:
    explicit OutroPrograma(const QString &arquivo)
    {
        if (sqlite3_open_v2(QFile::encodeName(arquivo).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return;
        const QByteArray chave = "PRAGMA key = '" + senhaTeste().toUtf8() + "';";
        sqlite3_exec(db_, chave.constData(), nullptr, nullptr, nullptr);
    }
    ~OutroPrograma() { sqlite3_close_v2(db_); }
    OutroPrograma(const OutroPrograma &) = delete;
    OutroPrograma &operator=(const OutroPrograma &) = delete;

    // Runs statements; true when they all ran.
    bool executa(const char *sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The first column of the first row, as text ("" when none or failed).
    QString consulta(const char *sql)
    {
        QString out;
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3 *db_ = nullptr;
};

// A file put over another by a rename, as copy and sync tools replace a file.
inline bool renomeiaSobre(const QString &novo, const QString &arquivo)
{
    return ::rename(QFile::encodeName(novo).constData(), QFile::encodeName(arquivo).constData()) == 0;
}

} // namespace tessavar::test

#pragma once
// The two floors a window's figure is set beside, both on one connection
// opened once: the same SQL through the program's recordset, every field
// read as text (the floor before the forward-only pass), and the bare C
// interface, each query prepared, bound and stepped with every column's text
// taken and nothing kept.

#include "data/database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdio>

namespace tessavar {

// Through the recordset, read whole when opened (a static cursor).
inline void leTudoRecordset(Connection &c, const QString &sql, const QVariantList &params = {})
{
    Recordset r;
    r.open(sql, c, adOpenStatic, adLockOptimistic, params);
    qsizetype n = 0;
    for (; !r.eof(); r.moveNext()) {
        for (int i = 0; i < r.fieldCount(); ++i)
            n += r.field(i).size();
    }
    benchmark::DoNotOptimize(n);
}

// Through the C interface alone; a table name reads every row in key order.
inline void leTudoCru(sqlite3 *db, const QString &fonte, const QVariantList &params = {})
{
    const bool tabela = !fonte.contains(QLatin1Char(' '));
    const QByteArray sql =
        (tabela ? QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(fonte) : fonte).toUtf8();
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor query refused: %s\n", sqlite3_errmsg(db));
        sqlite3_finalize(st);
        return;
    }
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params.at(i);
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        } else {
            const QByteArray t = v.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
    }
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize(sqlite3_column_text(st, i));
    }
    sqlite3_finalize(st);
}

// One figure with its floors and the ratios to each ("-" for a floor not run).
inline void imprimeComPisos(const char *nome, double t, double pisoRecordset, double pisoCru, const char *metas)
{
    if (t <= 0)
        return;
    std::printf("%-44s %7.1f ms | same SQL, recordset %6.1f ms, ratio %5.2f | bare C %6.1f ms, ratio %5.2f | %s\n",
                nome, t, pisoRecordset, pisoRecordset > 0 ? t / pisoRecordset : 0.0, pisoCru,
                pisoCru > 0 ? t / pisoCru : 0.0, metas);
}

} // namespace tessavar

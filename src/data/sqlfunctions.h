#pragma once
// The text functions every connection gets: equality through the columns'
// NOCASE collation, LIKE, upper() and lower() fold accented letters as well as
// ASCII ones; and the "begins with" pattern for typed text.

#include <QString>

struct sqlite3;

namespace tessavar {

// A "begins with" LIKE pattern for typed text: "%", "_" and "\" are escaped.
// Use with `LIKE ? ESCAPE '\'`.
QString likePrefix(const QString &typed);

namespace detail {
// Registers the collation and the functions on an open handle.
void registerTextFunctions(sqlite3 *db);
} // namespace detail

} // namespace tessavar

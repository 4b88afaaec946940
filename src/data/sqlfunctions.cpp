/*
 * Replaces SQLite's ASCII-only case handling with Qt's Unicode rules on a connection handle: a
 * NOCASE collation, a two- and a three-argument like(), upper() and lower(). registerTextFunctions
 * installs all of them on one handle. Each callback turns the engine's UTF-8 bytes into QString
 * and works there. The collation first tries a plain byte comparison and converts to QString only
 * when either side has a byte with the high bit set. likePrefix builds patterns for the like()
 * registered here, using backslash as the escape character.
 */
#include "data/sqlfunctions.h"

#include <sqlite3.h>

#include <QByteArray>

namespace tessavar {

namespace {

// An SQL NULL gives a null pointer and so a null QString; the byte count is read after the text,
// so it is the length of that UTF-8 text.
QString argText(sqlite3_value *v)
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return t ? QString::fromUtf8(t, sqlite3_value_bytes(v)) : QString();
}

bool soAscii(const unsigned char *p, int n)
{
    for (int i = 0; i < n; ++i)
        if (p[i] & 0x80)
            return false;
    return true;
}

// Plain ASCII on both sides (flags, codes, most names): compared as the
// Unicode folding below compares them, without making a text of either.
bool asciiCompare(int la, const unsigned char *a, int lb, const unsigned char *b, int &result)
{
    if (!soAscii(a, la) || !soAscii(b, lb))
        return false;
    const int n = la < lb ? la : lb;
    for (int i = 0; i < n; ++i) {
        const int ca = a[i] >= 'A' && a[i] <= 'Z' ? a[i] + ('a' - 'A') : a[i];
        const int cb = b[i] >= 'A' && b[i] <= 'Z' ? b[i] + ('a' - 'A') : b[i];
        if (ca != cb) {
            result = ca < cb ? -1 : 1;
            return true;
        }
    }
    result = la == lb ? 0 : (la < lb ? -1 : 1);
    return true;
}

// The sign of QString::compare is reduced to -1, 0 or 1, the same range the ASCII path returns.
int foldedCompare(void *, int la, const void *a, int lb, const void *b)
{
    int ascii = 0;
    if (asciiCompare(la, static_cast<const unsigned char *>(a), lb, static_cast<const unsigned char *>(b), ascii))
        return ascii;
    const QString sa = QString::fromUtf8(static_cast<const char *>(a), la);
    const QString sb = QString::fromUtf8(static_cast<const char *>(b), lb);
    const int c = sa.compare(sb, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// LIKE with Unicode case folding: "%" any run, "_" one character, the escape
// character (when given) makes the next one literal.
bool likeMatch(const QString &pattern, const QString &text, QChar escape, bool hasEscape)
{
    const QString p = pattern.toCaseFolded();
    const QString t = text.toCaseFolded();
    int pi = 0, ti = 0;
    int starP = -1, starT = 0;
    while (ti < t.size()) {
        if (pi < p.size()) {
            QChar pc = p.at(pi);
            if (hasEscape && pc == escape && pi + 1 < p.size()) {
                if (p.at(pi + 1) == t.at(ti)) {
                    pi += 2;
                    ++ti;
                    continue;
                }
            } else if (pc == QLatin1Char('%')) {
                starP = pi++;
                starT = ti;
                continue;
            } else if (pc == QLatin1Char('_') || pc == t.at(ti)) {
                ++pi;
                ++ti;
                continue;
            }
        }
        if (starP < 0)
            return false;
        pi = starP + 1;
        ti = ++starT;
    }
    // Once the text is used up, only trailing "%" may remain: "ab%" matches "ab", but "ab_" does
    // not.
    while (pi < p.size() && p.at(pi) == QLatin1Char('%'))
        ++pi;
    return pi == p.size();
}

void likeFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // The engine passes the pattern first and the text second; a NULL in either gives NULL.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    QChar escape;
    bool hasEscape = false;
    if (argc == 3) {
        const QString e = argText(argv[2]);
        if (e.size() != 1)
            return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
        // The escape is case-folded like the pattern, so it still matches its own folded copy
        // inside the pattern.
        escape = e.at(0).toCaseFolded();
        hasEscape = true;
    }
    sqlite3_result_int(ctx, likeMatch(argText(argv[0]), argText(argv[1]), escape, hasEscape) ? 1 : 0);
}

void caseFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // One callback serves both names: a non-null user-data pointer marks upper().
    const bool upper = sqlite3_user_data(ctx) != nullptr;
    const QByteArray out = (upper ? argText(argv[0]).toUpper() : argText(argv[0]).toLower()).toUtf8();
    sqlite3_result_text(ctx, out.constData(), out.size(), SQLITE_TRANSIENT);
}

} // namespace

// For example, typed text "50%_" becomes "50\%\_%", which matches only text that begins with those
// four literal characters.
QString likePrefix(const QString &typed)
{
    QString out;
    out.reserve(typed.size() + 2);
    for (const QChar c : typed) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('%');
    return out;
}

namespace detail {

void registerTextFunctions(sqlite3 *db)
{
    // Equality through the columns' NOCASE collation, LIKE, upper() and lower()
    // fold accented letters as well as ASCII ones.
    sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr, foldedCompare);
    // Registering both arities covers "x LIKE y" and "x LIKE y ESCAPE z".
    sqlite3_create_function(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_function(db, "like", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction, nullptr, nullptr);
    // Only the address is used, as the non-null marker for upper(); being static, it outlives
    // every handle it is registered on.
    static int upperTag = 1;
    sqlite3_create_function(db, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, &upperTag, caseFunction, nullptr, nullptr);
    sqlite3_create_function(db, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, caseFunction, nullptr, nullptr);
}

} // namespace detail
} // namespace tessavar

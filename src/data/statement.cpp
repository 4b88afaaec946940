/*
 * Shared engine helpers of the data layer: they build DbError values in the layer's numbering,
 * bind QVariant parameters, read column values back and convert values bound for number columns.
 * Engine codes become erro::BaseMotor plus the primary code, so falhaDoArquivo can recognize busy,
 * locked, read-only and full-disk failures from the number alone. Failures of the file as a whole
 * get messages written here, and other engine failures keep the engine's own text. The column
 * readers follow asText's rules, a null as empty text and a whole double without decimals, whether
 * they go through QVariant or read the engine's UTF-8 directly.
 */
#include "data/statement.h"

#include <QDir>
#include <QLocale>

#include <cmath>

namespace tessavar {

// The text is formatted as "number: description" and kept as UTF-8 bytes inside the object.
DbError::DbError(int number, QString description, int line)
    : number_(number), description_(std::move(description)), line_(line),
      what_(QStringLiteral("%1: %2").arg(number).arg(description_).toUtf8())
{
}

// Compares against the same sum engineError produces, BaseMotor plus the primary code, so a
// failure reported under an extended code still matches here.
bool falhaDoArquivo(const DbError &e)
{
    for (const int code : {SQLITE_BUSY, SQLITE_LOCKED, SQLITE_READONLY, SQLITE_FULL}) {
        if (e.number() == erro::BaseMotor + code)
            return true;
    }
    return false;
}

namespace detail {

namespace {

// A failure of the file as a whole is said in the user's words, with what the
// user can do about it: the engine's text names no cause a user can act on.
QString textoDoArquivo(sqlite3 *db, int primary)
{
    // The file name comes from the handle itself; with no handle, the messages name an empty file.
    const char *nome = db ? sqlite3_db_filename(db, "main") : nullptr;
    const QString arquivo = QDir::toNativeSeparators(QString::fromUtf8(nome ? nome : ""));
    switch (primary) {
    case SQLITE_BUSY:
        return QStringLiteral("O banco de dados está em uso por outro programa. Tente de novo em instantes.");
    case SQLITE_FULL:
        return QStringLiteral("O disco está cheio: o banco de dados \"%1\" não pôde ser gravado. Libere espaço no "
                              "disco e tente de novo.")
            .arg(arquivo);
    case SQLITE_CORRUPT:
        // The exit keeps that copy rather than copy a damaged file over it,
        // and the next start finds the damage and leads to it.
        return QStringLiteral("O arquivo do banco de dados \"%1\" está danificado. Para voltar à cópia de "
                              "segurança que o programa faz ao sair, na pasta \"BKP\" ao lado dele, feche o "
                              "programa e abra-o de novo: ele levará a essa cópia. O botão \"Sair\" não troca essa "
                              "cópia por um arquivo danificado.")
            .arg(arquivo);
    case SQLITE_READONLY:
        if (db && sqlite3_extended_errcode(db) == SQLITE_READONLY_DBMOVED)
            return QStringLiteral("O arquivo do banco de dados foi substituído enquanto estava aberto e não pôde "
                                  "ser gravado. Tente de novo.");
        return QStringLiteral("O arquivo do banco de dados \"%1\" é somente leitura e não pôde ser gravado.")
            .arg(arquivo);
    default:
        return QString();
    }
}

} // namespace

DbError engineError(sqlite3 *db, int code, int line, const QString &context)
{
    // An extended code holds its primary code in the low byte, so SQLITE_READONLY_DBMOVED reduces
    // to SQLITE_READONLY. textoDoArquivo then checks the extended code on the handle to tell the
    // two cases apart.
    const int primary = code & 0xff;
    QString text = textoDoArquivo(db, primary);
    if (text.isEmpty())
        text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    if (!context.isEmpty())
        text += QStringLiteral(" (%1)").arg(context);
    return DbError(erro::BaseMotor + primary, text, line);
}

DbError noCurrentRow(int line)
{
    return DbError(erro::SemRegistroAtual,
                   QStringLiteral("BOF ou EOF é verdadeiro, ou o registro atual foi excluído. "
                                  "A operação solicitada requer um registro atual."),
                   line);
}

DbError rowVanished(int line)
{
    return DbError(-2147217864,
                   QStringLiteral("Não foi possível localizar a linha para atualização. "
                                  "Alguns valores podem ter sido alterados desde a última leitura."),
                   line);
}

DbError closedObject(int line)
{
    return DbError(erro::ObjetoFechado, QStringLiteral("A operação não é permitida quando o objeto está fechado."), line);
}

// Each embedded quote is doubled, so a name with a quote inside, such as my"col, becomes
// "my""col".
QString quoteIdent(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Binds by position, params[0] to ?1. Integer-like types, including bool as 0 or 1, bind as 64-bit
// integers. Any type not listed binds as its toString() text. SQLITE_TRANSIENT makes the engine
// copy the bytes, which is needed because `b` and `t` are destroyed at the end of each case.
void bindAll(sqlite3 *db, sqlite3_stmt *st, const QVariantList &params, int line)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params.at(i);
        int rc;
        if (v.isNull() || !v.isValid()) {
            rc = sqlite3_bind_null(st, i + 1);
        } else {
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(st, i + 1, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(st, i + 1, b.constData(), b.size(), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray t = v.toString().toUtf8();
                rc = sqlite3_bind_text(st, i + 1, t.constData(), t.size(), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        // The first failing bind throws; the parameters bound before it stay on the statement.
        if (rc != SQLITE_OK)
            throw engineError(db, rc, line);
    }
}

QVariant columnValue(sqlite3_stmt *st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, i));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(st, i)),
                                   sqlite3_column_bytes(st, i)));
    case SQLITE_NULL: return QVariant();
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                                          sqlite3_column_bytes(st, i)));
    }
}

QString asText(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return QString();
    // For example, 3.0 gives "3" and 2.5 gives "2.5". The 1e15 limit keeps the cast to qlonglong
    // exact, and larger values are written with 15 significant digits.
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(static_cast<qlonglong>(d));
        return QString::number(d, 'g', 15);
    }
    return v.toString();
}

bool columnUtf8(sqlite3_stmt *st, int i, QByteArrayView &texto)
{
    // The column's value read once (one thread uses the handle): its kind,
    // then its text.
    sqlite3_value *valor = sqlite3_column_value(st, i);
    // Integers and text come back as the engine's own UTF-8 without a copy. Floats and blobs
    // return false, so that 3.0 reads as "3" through asText.
    switch (sqlite3_value_type(valor)) {
    case SQLITE_NULL:
        texto = QByteArrayView();
        return true;
    case SQLITE_INTEGER:
    case SQLITE_TEXT: {
        // A whole number's text from the engine is the decimal asText() writes.
        const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(valor));
        texto = QByteArrayView(p, p ? sqlite3_value_bytes(valor) : 0);
        return true;
    }
    default:
        return false;
    }
}

QString columnText(sqlite3_stmt *st, int i)
{
    QByteArrayView v;
    if (!columnUtf8(st, i, v))
        return asText(columnValue(st, i));
    return v.isNull() ? QString() : QString::fromUtf8(v);
}

// A substring test on the upper-cased declared type: "INTEGER" matches INT, while "VARCHAR(255)
// COLLATE NOCASE" matches nothing and counts as text.
bool isNumberType(const QString &declared)
{
    const QString t = declared.toUpper();
    static const char *const kinds[] = {"INT", "REAL", "DOUB", "FLOA", "NUM", "DEC", "COUNTER", "MONEY", "LONG", "BYTE"};
    for (const char *k : kinds)
        if (t.contains(QLatin1String(k)))
            return true;
    return false;
}

// Attempts in order: native numbers and nulls pass unchanged, blank text becomes NULL, then a
// whole number, then Brazilian format, then C format. For example, "1.234" becomes the integer
// 1234, "1,5" becomes 1.5, and "abc" throws TipoIncompativel.
QVariant convertFor(const QString &declared, const QVariant &v, const QString &field, int line)
{
    if (!isNumberType(declared) || v.isNull() || !v.isValid())
        return v;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return v;
    default: break;
    }
    const QString text = v.toString().trimmed();
    if (text.isEmpty())
        return QVariant();
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok)
        return whole;
    // Numbers as the windows show them ("1.234") and as typed ("1,5").
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    double d = br.toDouble(text, &ok);
    if (!ok)
        d = QLocale::c().toDouble(text, &ok);
    if (ok && std::isfinite(d)) {
        // A whole value below 9e15 is stored as an integer, so "2,0" is stored as 2.
        if (d == std::floor(d) && std::fabs(d) < 9e15)
            return static_cast<qlonglong>(d);
        return d;
    }
    throw DbError(erro::TipoIncompativel,
                  QStringLiteral("Tipo de dados incompatível: \"%1\" não é um número (campo %2).").arg(text, field),
                  line);
}

} // namespace detail
} // namespace tessavar

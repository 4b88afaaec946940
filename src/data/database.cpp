#include "data/database.h"

#include "data/schema.h"
#include "data/settings.h"
#include "shell/uiservices.h"

#include <sqlite3.h>

#include <openssl/evp.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace tessavar {

// ---------------------------------------------------------------- errors

DbError::DbError(int number, QString description, int line)
    : number_(number), description_(std::move(description)), line_(line),
      what_(QStringLiteral("%1: %2").arg(number).arg(description_).toUtf8())
{
}

namespace {

DbError engineError(sqlite3 *db, int code, int line, const QString &context = QString())
{
    QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    if (!context.isEmpty())
        text += QStringLiteral(" (%1)").arg(context);
    const int primary = code & 0xff;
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

QString quoteIdent(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// ---------------------------------------------------------------- key derivation

// The passphrase key of SQLCipher 3: PBKDF2-HMAC-SHA1, 64,000 iterations, salt
// = the file's first 16 bytes. Derived once per salt and password, then handed
// to the engine as a raw key, so the file stays keyed in the standard way while
// every open after the first costs no derivation.
constexpr int kKdfIterations = 64000;
constexpr int kKeyBytes = 32;
constexpr int kSaltBytes = 16;

int derivations = 0;

QByteArray rawKeyPragma(const QByteArray &salt, const QString &password)
{
    static QHash<QByteArray, QByteArray> cache;
    const QByteArray pass = password.toUtf8();
    const QByteArray id = salt + QByteArray(1, '\0') + pass;
    auto it = cache.constFind(id);
    if (it != cache.constEnd())
        return it.value();
    unsigned char key[kKeyBytes];
    if (PKCS5_PBKDF2_HMAC_SHA1(pass.constData(), pass.size(),
                               reinterpret_cast<const unsigned char *>(salt.constData()), salt.size(),
                               kKdfIterations, kKeyBytes, key) != 1)
        return QByteArray();
    ++derivations;
    const QByteArray hex = QByteArray(reinterpret_cast<const char *>(key), kKeyBytes).toHex() + salt.toHex();
    const QByteArray pragma = "PRAGMA key = \"x'" + hex + "'\";";
    cache.insert(id, pragma);
    return pragma;
}

QByteArray passphrasePragma(const QString &password)
{
    QString p = password;
    p.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("PRAGMA key = '%1';").arg(p).toUtf8();
}

// ---------------------------------------------------------------- Unicode text functions

QString argText(sqlite3_value *v)
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return t ? QString::fromUtf8(t, sqlite3_value_bytes(v)) : QString();
}

int foldedCompare(void *, int la, const void *a, int lb, const void *b)
{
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
    while (pi < p.size() && p.at(pi) == QLatin1Char('%'))
        ++pi;
    return pi == p.size();
}

void likeFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    QChar escape;
    bool hasEscape = false;
    if (argc == 3) {
        const QString e = argText(argv[2]);
        if (e.size() != 1)
            return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
        escape = e.at(0).toCaseFolded();
        hasEscape = true;
    }
    sqlite3_result_int(ctx, likeMatch(argText(argv[0]), argText(argv[1]), escape, hasEscape) ? 1 : 0);
}

void caseFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const bool upper = sqlite3_user_data(ctx) != nullptr;
    const QByteArray out = (upper ? argText(argv[0]).toUpper() : argText(argv[0]).toLower()).toUtf8();
    sqlite3_result_text(ctx, out.constData(), out.size(), SQLITE_TRANSIENT);
}

// ---------------------------------------------------------------- values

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
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(static_cast<qlonglong>(d));
        return QString::number(d, 'g', 15);
    }
    return v.toString();
}

bool isNumberType(const QString &declared)
{
    const QString t = declared.toUpper();
    static const char *const kinds[] = {"INT", "REAL", "DOUB", "FLOA", "NUM", "DEC", "COUNTER", "MONEY", "LONG", "BYTE"};
    for (const char *k : kinds)
        if (t.contains(QLatin1String(k)))
            return true;
    return false;
}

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

} // namespace

int derivacoesDeChave()
{
    return derivations;
}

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

// ---------------------------------------------------------------- Connection

Connection::Connection() = default;

Connection::~Connection()
{
    close();
}

void Connection::fail(int line, const QString &context)
{
    const int code = db_ ? sqlite3_errcode(db_) : SQLITE_ERROR;
    DbError e = engineError(db_, code, line, context);
    throw e;
}

void Connection::openHandle(const QString &path, int flags, int line)
{
    const QByteArray native = QFile::encodeName(path);
    const int rc = sqlite3_open_v2(native.constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        DbError e = engineError(db_, rc, line);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw e;
    }
    path_ = path;
}

void Connection::run(const char *sql, int line)
{
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(line);
}

void Connection::open(const QString &path, const QString &password, int line)
{
    close();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw DbError(erro::BaseMotor + SQLITE_CANTOPEN,
                      QStringLiteral("O arquivo \"%1\" não foi encontrado.").arg(QDir::toNativeSeparators(path)), line);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(erro::BaseMotor + SQLITE_CANTOPEN,
                      QStringLiteral("O arquivo \"%1\" não pôde ser lido.").arg(QDir::toNativeSeparators(path)), line);
    const qint64 size = file.size();
    const QByteArray salt = file.read(kSaltBytes);
    file.close();
    if (size > 0 && salt.size() < kSaltBytes)
        throw DbError(erro::BaseMotor + SQLITE_NOTADB, QStringLiteral("file is encrypted or is not a database"), line);

    openHandle(path, SQLITE_OPEN_READWRITE, line);
    try {
        // An empty password opens a plain, unkeyed file (used to measure the
        // cost of the encryption; the settings never hold an empty one).
        if (!password.isEmpty()) {
            const QByteArray pragma = size > 0 ? rawKeyPragma(salt, password) : passphrasePragma(password);
            if (pragma.isEmpty())
                throw DbError(erro::NaoEhBanco, QStringLiteral("A chave do banco de dados não pôde ser calculada."), line);
            run(pragma.constData(), line);
        }
        // A wrong key or a foreign file only shows at the first read.
        run("SELECT count(*) FROM sqlite_master;", line);
        registerFunctions();
        sqlite3_busy_timeout(db_, 2000);
    } catch (...) {
        close();
        throw;
    }
}

void Connection::create(const QString &path, const QString &password, int line)
{
    close();
    if (QFileInfo::exists(path))
        throw DbError(erro::BaseMotor + SQLITE_CANTOPEN,
                      QStringLiteral("O arquivo \"%1\" já existe.").arg(QDir::toNativeSeparators(path)), line);
    openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, line);
    try {
        run(passphrasePragma(password).constData(), line);
        // Writing the first page lays down the salt.
        run("PRAGMA user_version = 1;", line);
        registerFunctions();
    } catch (...) {
        close();
        throw;
    }
}

void Connection::registerFunctions()
{
    // Equality through the columns' NOCASE collation, LIKE, upper() and lower()
    // fold accented letters as well as ASCII ones.
    sqlite3_create_collation(db_, "NOCASE", SQLITE_UTF8, nullptr, foldedCompare);
    sqlite3_create_function(db_, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_function(db_, "like", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction, nullptr, nullptr);
    static int upperTag = 1;
    sqlite3_create_function(db_, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, &upperTag, caseFunction, nullptr, nullptr);
    sqlite3_create_function(db_, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, caseFunction, nullptr, nullptr);
}

void Connection::close()
{
    const QVector<Recordset *> open = recordsets_;
    for (Recordset *r : open)
        r->close();
    recordsets_.clear();
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    path_.clear();
    layouts_.clear();
}

void Connection::attach(Recordset *r)
{
    if (!recordsets_.contains(r))
        recordsets_.append(r);
}

void Connection::detach(Recordset *r)
{
    recordsets_.removeAll(r);
}

int Connection::execute(const QString &sql, const QVariantList &params, int line)
{
    if (!db_)
        throw DbError(erro::ObjetoFechado, QStringLiteral("A operação não é permitida quando o objeto está fechado."), line);
    layouts_.clear();
    Statement s(db_, sql, line);
    bindAll(db_, s.st, params, line);
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(line);
    return sqlite3_changes(db_);
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params, int line)
{
    if (!db_)
        throw DbError(erro::ObjetoFechado, QStringLiteral("A operação não é permitida quando o objeto está fechado."), line);
    Statement s(db_, sql, line);
    bindAll(db_, s.st, params, line);
    const int rc = sqlite3_step(s.st);
    if (rc == SQLITE_ROW)
        return columnValue(s.st, 0);
    if (rc != SQLITE_DONE)
        fail(line);
    return QVariant();
}

bool Connection::tableExists(const QString &table)
{
    return db_ && !tableInfo(table).isEmpty();
}

const QVector<Connection::ColumnInfo> &Connection::tableInfo(const QString &table)
{
    const QString id = table.toCaseFolded();
    auto it = layouts_.find(id);
    if (it != layouts_.end())
        return it.value();
    QVector<ColumnInfo> info;
    if (db_) {
        Statement s(db_, QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdent(table)), 0);
        while (sqlite3_step(s.st) == SQLITE_ROW)
            info.append({QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s.st, 1))),
                         QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s.st, 2)))});
    }
    return layouts_.insert(id, info).value();
}

QStringList Connection::columns(const QString &table)
{
    QStringList out;
    for (const ColumnInfo &c : tableInfo(table))
        out << c.name;
    return out;
}

QString Connection::columnType(const QString &table, const QString &column)
{
    for (const ColumnInfo &c : tableInfo(table))
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return c.type;
    return QString();
}

// ---------------------------------------------------------------- Recordset

namespace {
const QString kRowid = QStringLiteral("__tessavar_rowid");

bool isTableName(const QString &source)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[\\p{L}\\p{N}_]+\\s*$"));
    return re.match(source).hasMatch();
}
} // namespace

Recordset::Recordset() = default;

Recordset::~Recordset()
{
    close();
}

void Recordset::open(const QString &source, Connection &connection, CursorType, LockType lock,
                     const QVariantList &params, int line)
{
    close();
    if (!connection.isOpen())
        throw DbError(erro::ObjetoFechado, QStringLiteral("A operação não é permitida quando o objeto está fechado."), line);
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

    // Find the one table the source reads; its rows can then be written back
    // through their rowid. Each text is prepared once: the statement that
    // answered the question is the one that runs.
    sqlite3_stmt *ready = nullptr;
    if (writable && table.isEmpty()) {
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
            const QString candidate = sql.left(m.capturedEnd()) + quoteIdent(table) + QStringLiteral(".rowid AS ") + kRowid +
                                      QStringLiteral(", ") + sql.mid(m.capturedEnd());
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
    current_ = 0;
}

void Recordset::close()
{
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
        throw DbError(erro::ObjetoFechado, QStringLiteral("A operação não é permitida quando o objeto está fechado."), line);
}

void Recordset::requireCurrent(int line) const
{
    requireOpen(line);
    if (current_ < 0 || current_ >= rows_.size() || rows_.at(current_).deleted)
        throw noCurrentRow(line);
}

void Recordset::requireWritable(int line) const
{
    requireOpen(line);
    if (table_.isEmpty())
        throw DbError(3251, QStringLiteral("O recordset atual não dá suporte à atualização."), line);
    if (!connection_ || !connection_->isOpen())
        throw DbError(erro::ObjetoFechado, QStringLiteral("A operação não é permitida quando o objeto está fechado."), line);
}

bool Recordset::eof() const
{
    return !open_ || current_ >= rows_.size();
}

bool Recordset::bof() const
{
    return !open_ || rows_.isEmpty();
}

void Recordset::moveNext(int line)
{
    requireOpen(line);
    if (adding_)
        update(line);
    if (current_ >= rows_.size())
        throw noCurrentRow(line);
    ++current_;
}

void Recordset::moveFirst(int line)
{
    requireOpen(line);
    if (adding_)
        update(line);
    current_ = 0;
}

int Recordset::recordCount() const
{
    return open_ ? rows_.size() : -1;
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
    for (int i = 0; i < names_.size(); ++i)
        if (names_.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw DbError(erro::CampoInexistente,
                  QStringLiteral("O item não pode ser encontrado na coleção correspondente ao nome ou ao "
                                 "ordinal solicitado (%1).")
                      .arg(name),
                  line);
}

QVariant Recordset::value(int position, int line) const
{
    requireOpen(line);
    if (position < 0 || position >= names_.size())
        throw DbError(erro::CampoInexistente,
                      QStringLiteral("O item não pode ser encontrado na coleção correspondente ao nome ou ao "
                                     "ordinal solicitado (%1).")
                          .arg(position),
                      line);
    if (adding_)
        return pending_.values.at(position);
    requireCurrent(line);
    return rows_.at(current_).values.at(position);
}

QVariant Recordset::value(const QString &name, int line) const
{
    return value(indexOf(name, line), line);
}

QString Recordset::field(int position, int line) const
{
    return asText(value(position, line));
}

QString Recordset::field(const QString &name, int line) const
{
    return asText(value(name, line));
}

QVariant Recordset::convertFor(int column, const QVariant &v, int line) const
{
    if (!isNumberType(types_.value(column)) || v.isNull() || !v.isValid())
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
        if (d == std::floor(d) && std::fabs(d) < 9e15)
            return static_cast<qlonglong>(d);
        return d;
    }
    throw DbError(erro::TipoIncompativel,
                  QStringLiteral("Tipo de dados incompatível: \"%1\" não é um número (campo %2).").arg(text, names_.value(column)),
                  line);
}

void Recordset::setField(int position, const QVariant &v, int line)
{
    requireWritable(line);
    if (position < 0 || position >= names_.size() || origins_.at(position).isEmpty())
        throw DbError(erro::CampoInexistente,
                      QStringLiteral("O item não pode ser encontrado na coleção correspondente ao nome ou ao "
                                     "ordinal solicitado (%1).")
                          .arg(position),
                      line);
    const QVariant converted = convertFor(position, v, line);
    Row *row = &pending_;
    if (!adding_) {
        requireCurrent(line);
        row = &rows_[current_];
    }
    row->values[position] = converted;
    row->changed[position] = true;
}

void Recordset::setField(const QString &name, const QVariant &v, int line)
{
    setField(indexOf(name, line), v, line);
}

void Recordset::addNew(int line)
{
    requireWritable(line);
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
            row.values = pending_.values;
        }
        adding_ = false;
        pending_ = Row();
        rows_.append(std::move(row));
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
    if (sets.isEmpty())
        return;
    params << row.rowid;
    const int changed = connection_->execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoteIdent(table_), sets.join(QStringLiteral(", "))), params, line);
    if (changed == 0)
        throw rowVanished(line);
    row.changed.fill(false);
}

void Recordset::deleteRow(int line)
{
    requireWritable(line);
    if (adding_) {
        adding_ = false;
        pending_ = Row();
        return;
    }
    requireCurrent(line);
    Row &row = rows_[current_];
    const int changed = connection_->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdent(table_)), {row.rowid}, line);
    if (changed == 0)
        throw rowVanished(line);
    row.deleted = true;
}

// ---------------------------------------------------------------- shared objects and the open step

Connection &cn()
{
    static Connection connection;
    return connection;
}

Recordset &rs()
{
    static Recordset recordset;
    return recordset;
}

QString &CaminhoDB()
{
    static QString path;
    return path;
}

namespace {
QString &programFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString pastaPrograma()
{
    if (programFolder().isEmpty())
        return QCoreApplication::applicationDirPath();
    return programFolder();
}

void definePastaPrograma(const QString &folder)
{
    programFolder() = folder;
}

QString nomeArquivoBanco()
{
    return QStringLiteral("BDACORVANDEL.mdb");
}

bool ehBancoDoPrograma(Connection &connection)
{
    if (!connection.isOpen())
        return false;
    QStringList present;
    Recordset tables;
    tables.open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), connection, adOpenForwardOnly,
                adLockReadOnly);
    for (; !tables.eof(); tables.moveNext())
        present << tables.field(0).toCaseFolded();
    const QStringList needed = tabelasObrigatorias();
    for (const QString &t : needed)
        if (!present.contains(t.toCaseFolded()))
            return false;
    return true;
}

namespace {

QString titulo()
{
    return QStringLiteral("GARVENHOLT RIVEZEVU");
}

// Step 6: any failure while opening.
void falhaAoAbrir()
{
    cn().close();
    ui().messageBox(titulo(),
                    QStringLiteral("Ocorreu um erro ao acessar o banco de dados") + QLatin1Char('\n') +
                        QStringLiteral("Para maiores informações consulte o nosso suporte:") + QLatin1Char('\n') +
                        configuracao().contatoSuporte,
                    MsgIcon::Exclamation, MsgButtons::Ok);
}

// Opens `cn` on a file that must hold this program's tables.
void abreBanco(const QString &path)
{
    cn().open(path, configuracao().senhaBanco);
    if (!ehBancoDoPrograma(cn())) {
        cn().close();
        throw DbError(erro::NaoEhBanco, QStringLiteral("O arquivo não é um banco de dados deste programa."));
    }
}

bool arquivoPresente(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

// The picked file takes the database file's place: copied beside it first and
// renamed over it only when the copy is whole.
bool copiaParaLugar(const QString &picked, const QString &target)
{
    const QString temp = target + QStringLiteral(".restaurando");
    QFile::remove(temp);
    if (!QFile::copy(picked, temp))
        return false;
    if (QFileInfo(temp).size() != QFileInfo(picked).size()) {
        QFile::remove(temp);
        return false;
    }
    QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        QFile::remove(temp);
        return false;
    }
    if (!QFile::rename(temp, target)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

void restaura()
{
    ui().messageBox(titulo(),
                    QStringLiteral("O banco de dados não foi encontrado, por favor localize-o clicando na última linha de backup."),
                    MsgIcon::None, MsgButtons::Ok);
    OpenFileRequest request;
    request.title = QStringLiteral("Procurar Arquivos .mdb");
    request.initialFolder = QDir(pastaPrograma()).filePath(QStringLiteral("BKP_Dados"));
    request.filters = {{QStringLiteral("Arqs. MDB(*.mdb)"), QStringLiteral("*.mdb")},
                       {QStringLiteral("Todos Arqs. (.)"), QStringLiteral("*.*")}};
    request.selectedFilter = 0;
    request.fileMustExist = true;
    request.hideReadOnly = true;
    const QString picked = ui().openFileName(request);
    if (picked.isEmpty()) {
        ui().messageBox(titulo(),
                        QStringLiteral("O banco de dados não foi localizado!") + QLatin1Char('\n') +
                            QStringLiteral("Para maiores informações contate o nosso suporte:") + QLatin1Char('\n') +
                            configuracao().contatoSuporte,
                        MsgIcon::Exclamation, MsgButtons::Ok);
        ui().endProgram(0);
        return;
    }
    // Only a file that opens as this program's database is put in place; any
    // other pick leaves the database missing, so the next open offers the
    // restore again.
    const QString target = CaminhoDB();
    CaminhoDB() = picked;
    abreBanco(picked);
    if (!copiaParaLugar(picked, target)) {
        cn().close();
        throw DbError(erro::BaseMotor + SQLITE_CANTOPEN, QStringLiteral("A cópia do banco de dados não pôde ser feita."));
    }
}

} // namespace

void AbreDB()
{
    try {
        CaminhoDB() = QDir(pastaPrograma()).filePath(nomeArquivoBanco());
        if (!arquivoPresente(CaminhoDB())) {
            restaura();
            return;
        }
        rs().close();
        cn().close();
        abreBanco(CaminhoDB());
    } catch (...) {
        falhaAoAbrir();
    }
}

void FechaDB()
{
    if (rs().isOpen())
        rs().close();
    if (cn().isOpen())
        cn().close();
}

} // namespace tessavar

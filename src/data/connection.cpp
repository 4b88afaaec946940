#include "data/connection.h"

#include "data/keyderivation.h"
#include "data/recordset.h"
#include "data/sqlfunctions.h"
#include "data/statement.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace tessavar {

using namespace detail;

namespace {

// Pages kept decrypted per handle: the member table of a large church is
// read whole several times per window, and at the engine's default 2 MB each
// read decrypts it again.
constexpr const char *kTamanhoCache = "PRAGMA cache_size = -32768;";

// The file as it stands on disk: a copy or restore put over it changes
// its inode, size or modification time; a change of rights its status time.
QByteArray marcaDoArquivo(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArray();
    return QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino)) + ':' +
           QByteArray::number(qlonglong(st.st_size)) + ':' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + ':' +
           QByteArray::number(qlonglong(st.st_ctim.tv_sec)) + '.' + QByteArray::number(qlonglong(st.st_ctim.tv_nsec)) +
           ':' + QByteArray::number(uint(st.st_mode));
}

// How long a statement waits for a lock another connection holds (another
// program committing) before it fails as busy.
constexpr int kEsperaOcupado = 2000;

// Whether the file at the handle's path is still the file the handle has
// open. Copy and sync tools replace a file by writing beside it and renaming
// over it: a handle left on the old file would read it and fail every write.
bool aindaNoCaminho(sqlite3 *db)
{
    int movido = 1;
    return sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &movido) == SQLITE_OK && movido == 0;
}

// The windows open and close the database around every read. The last handle
// closed stays open, idle, with its page cache, and the next opening of the
// same file with the same key takes it instead of reading every page again.
// It is taken only if nobody touched the file since and the path still leads
// to the file it has open (the engine itself also rereads its pages when
// another connection changed them).
struct HandleOcioso {
    sqlite3 *db = nullptr;
    QString path;
    QByteArray chave;
    QByteArray marca;

    // The handle, given up to the connection that takes it.
    sqlite3 *toma()
    {
        sqlite3 *d = db;
        db = nullptr;
        fecha();
        return d;
    }
    void fecha()
    {
        if (db)
            sqlite3_close_v2(db);
        db = nullptr;
        path.clear();
        chave.clear();
        marca.clear();
    }
    ~HandleOcioso() { fecha(); }
};

HandleOcioso &ocioso()
{
    static HandleOcioso h;
    return h;
}

} // namespace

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
    // A handle serves only the thread that opened it (the program has one):
    // no lock is taken around every engine call.
    const int rc = sqlite3_open_v2(native.constData(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        DbError e = engineError(db_, rc, line);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw e;
    }
    // Before the first read: the wait covers only the calls made after it.
    sqlite3_busy_timeout(db_, kEsperaOcupado);
    path_ = path;
}

void Connection::run(const char *sql, int line)
{
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(line);
}

void Connection::open(const QString &path, const QString &password, int line)
{
    openKeyed(path, password, true, false, line);
}

void Connection::openFresh(const QString &path, const QString &password, int line)
{
    openKeyed(path, password, false, false, line);
}

void Connection::openReadOnly(const QString &path, const QString &password, int line)
{
    openKeyed(path, password, false, true, line);
}

void Connection::openKeyed(const QString &path, const QString &password, bool mayReuse, bool readOnly, int line)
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

    QByteArray pragma;
    // An empty password opens a plain, unkeyed file (used to measure the
    // cost of the encryption; the settings never hold an empty one).
    if (!password.isEmpty()) {
        pragma = size > 0 ? rawKeyPragma(salt, password) : passphrasePragma(password);
        if (pragma.isEmpty())
            throw DbError(erro::NaoEhBanco, QStringLiteral("A chave do banco de dados não pôde ser calculada."), line);
    }
    const QByteArray chave =
        size > 0 ? QCryptographicHash::hash(pragma, QCryptographicHash::Sha256) : QByteArray();
    HandleOcioso &h = ocioso();
    const bool reusa = mayReuse && h.db && !chave.isEmpty() && h.path == path && h.chave == chave &&
                       h.marca == marcaDoArquivo(path) && aindaNoCaminho(h.db);
    if (reusa) {
        db_ = h.toma();
        path_ = path;
    } else {
        openHandle(path, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, line);
    }
    try {
        if (!reusa && !pragma.isEmpty())
            run(pragma.constData(), line);
        // A wrong key or a foreign file only shows at the first read.
        run("SELECT count(*) FROM sqlite_master;", line);
        if (!reusa) {
            run(kTamanhoCache, line);
            registerFunctions();
        }
    } catch (...) {
        close();
        throw;
    }
    // A handle for reading only is never kept for a later opening, which may write.
    reuso_ = readOnly ? QByteArray() : chave;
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
    registerTextFunctions(db_);
}

void Connection::close()
{
    const QVector<Recordset *> open = recordsets_;
    for (Recordset *r : open)
        r->close();
    recordsets_.clear();
    if (db_) {
        // Kept only when idle (no transaction open and no statement left) and
        // still on the file at its path.
        if (!reuso_.isEmpty() && sqlite3_get_autocommit(db_) && !sqlite3_next_stmt(db_, nullptr) &&
            aindaNoCaminho(db_)) {
            HandleOcioso &h = ocioso();
            h.fecha();
            h.marca = marcaDoArquivo(path_);
            if (!h.marca.isEmpty()) {
                h.db = db_;
                h.path = path_;
                h.chave = reuso_;
                db_ = nullptr;
            }
        }
        if (db_)
            sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    reuso_.clear();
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

bool Connection::emTransacao() const
{
    return db_ != nullptr && sqlite3_get_autocommit(db_) == 0;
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

} // namespace tessavar

#pragma once
// A connection to one encrypted database file, the layer's errors and the
// cursor and lock kinds the windows pass.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <exception>

struct sqlite3;

// The line of the statement that called a data-layer function, for the error report.
#define TESSAVAR_CALLER_LINE __builtin_LINE()

namespace tessavar {

// Cursor and lock kinds, with the values the windows pass.
enum CursorType { adOpenForwardOnly = 0, adOpenKeyset = 1, adOpenDynamic = 2, adOpenStatic = 3 };
enum LockType { adLockReadOnly = 1, adLockPessimistic = 2, adLockOptimistic = 3, adLockBatchOptimistic = 4 };

// Error numbers of the layer's own checks.
namespace erro {
constexpr int TipoIncompativel = -2147217913; // a text that is no number into a number column
constexpr int SemRegistroAtual = 3021;        // no current row to update or delete
constexpr int ObjetoFechado = 3704;           // operation on a closed connection or recordset
constexpr int CampoInexistente = 3265;        // no field of that name or position
constexpr int NaoEhBanco = -2147467259;       // the file is not this program's database
// An engine failure is reported as BaseMotor minus... plus the engine's code (negative).
constexpr int BaseMotor = -2147217920;
} // namespace erro

class DbError : public std::exception {
public:
    DbError(int number, QString description, int line = 0);
    int number() const { return number_; }
    const QString &description() const { return description_; }
    int line() const { return line_; }
    const char *what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    int line_;
    QByteArray what_;
};

// Whether a failure is the file's as a whole, not of what was written:
// another program holds it locked, it takes no writes, or its disk is full
// (the journal every write begins with finds no room).
bool falhaDoArquivo(const DbError &e);

class Recordset;

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens an existing database file with the database password. Fails (DbError)
    // when the file is missing, is no database, or the password does not open it.
    void open(const QString &path, const QString &password, int line = TESSAVAR_CALLER_LINE);
    // Opens as open() does, on a handle of its own that reads the file as it
    // lies on the disk: never the idle handle an earlier connection left,
    // whose cached pages may no longer be what the file holds.
    void openFresh(const QString &path, const QString &password, int line = TESSAVAR_CALLER_LINE);
    // Opens as openFresh() does, for reading only: nothing is ever written
    // into the file nor beside it. A file whose journal says a write was left
    // unfinished in it (a kill while it was being written) is then not
    // opened, since opening it would undo that write in the file.
    void openReadOnly(const QString &path, const QString &password, int line = TESSAVAR_CALLER_LINE);
    // Creates a new, empty, keyed database file (the file must not exist).
    void create(const QString &path, const QString &password, int line = TESSAVAR_CALLER_LINE);
    // Closes the connection and every recordset open on it; nothing when closed.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // True while a transaction is open: between BEGIN and its end, and not
    // after a failure that rolled the whole transaction back.
    bool emTransacao() const;
    QString path() const { return path_; }

    // Runs one statement that returns no rows; the number of rows it changed.
    int execute(const QString &sql, const QVariantList &params = {}, int line = TESSAVAR_CALLER_LINE);
    // Runs one query and gives the first column of its first row (null when none).
    QVariant scalar(const QString &sql, const QVariantList &params = {}, int line = TESSAVAR_CALLER_LINE);

    bool tableExists(const QString &table);
    // The table's columns in position order, as the schema spells them.
    QStringList columns(const QString &table);
    // The declared type of a column ("" when the table or column is missing).
    QString columnType(const QString &table, const QString &column);

    sqlite3 *handle() const { return db_; }

private:
    friend class Recordset;
    void attach(Recordset *r);
    void detach(Recordset *r);
    void registerFunctions();
    void openHandle(const QString &path, int flags, int line);
    void openKeyed(const QString &path, const QString &password, bool mayReuse, bool readOnly, int line);
    void run(const char *sql, int line);
    [[noreturn]] void fail(int line, const QString &context = QString());

    struct ColumnInfo {
        QString name;
        QString type;
    };
    const QVector<ColumnInfo> &tableInfo(const QString &table);

    sqlite3 *db_ = nullptr;
    QString path_;
    // What the handle was keyed with (a digest), when it may be kept for
    // the next opening of the same file; empty otherwise.
    QByteArray reuso_;
    // Table layouts read once per connection; any statement run through
    // execute() may change them and clears the cache.
    QHash<QString, QVector<ColumnInfo>> layouts_;
    QVector<Recordset *> recordsets_;
};

} // namespace tessavar

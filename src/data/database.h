#pragma once
// The data layer: one shared connection `cn` and one shared recordset `rs` over
// the encrypted database file, with the open and close steps every database
// action of every window follows (AbreDB ... FechaDB).
//
// What the windows may rely on here:
// - a whole-table open reads the rows in key order (rowid order); staging
//   tables therefore read back in the order their rows were appended;
// - table and column names match without regard to case; text equality and
//   LIKE inside statements fold case for accented letters too, and
//   likePrefix() turns typed text into a "begins with" pattern that takes "%"
//   and "_" literally (use it as `col LIKE ? ESCAPE '\'`);
// - a value that is no number written into a number column fails, as do an
//   update or a delete without a current row;
// - fields by position follow the table's column order;
// - every failure is a DbError carrying the line of the caller's call.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <exception>
#include <functional>
#include <memory>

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
    // Creates a new, empty, keyed database file (the file must not exist).
    void create(const QString &path, const QString &password, int line = TESSAVAR_CALLER_LINE);
    // Closes the connection and every recordset open on it; nothing when closed.
    void close();
    bool isOpen() const { return db_ != nullptr; }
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
    void run(const char *sql, int line);
    [[noreturn]] void fail(int line, const QString &context = QString());

    struct ColumnInfo {
        QString name;
        QString type;
    };
    const QVector<ColumnInfo> &tableInfo(const QString &table);

    sqlite3 *db_ = nullptr;
    QString path_;
    // Table layouts read once per connection; any statement run through
    // execute() may change them and clears the cache.
    QHash<QString, QVector<ColumnInfo>> layouts_;
    QVector<Recordset *> recordsets_;
};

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
};

// The process's one connection and one recordset.
Connection &cn();
Recordset &rs();

// The path AbreDB opens; during a restore, the picked file until the next AbreDB.
QString &CaminhoDB();

// The program's folder (beside the binary; tests point it elsewhere).
QString pastaPrograma();
void definePastaPrograma(const QString &folder);
// The database file's name in the program folder.
QString nomeArquivoBanco();

// Opens `cn` on the database file, restoring it from a picked copy when it is
// missing. Reports its own failures and never raises one.
void AbreDB();
// Closes and releases `rs` and then `cn` when they are open.
void FechaDB();

// Whether a connection holds this program's tables.
bool ehBancoDoPrograma(Connection &connection);

// A "begins with" LIKE pattern for typed text: "%", "_" and "\" are escaped.
// Use with `LIKE ? ESCAPE '\'`.
QString likePrefix(const QString &typed);

// The key derivation cache: how many times a key was derived (benchmarks, tests).
int derivacoesDeChave();

} // namespace tessavar

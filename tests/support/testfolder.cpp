/*
 * Builds a fresh program folder for each test. The constructor sets the pt_BR default locale,
 * fixes the clock and installs a configuration with the test password and placeholder contacts. It
 * then points the program folder at a temporary directory and optionally copies the template
 * database into it. The template is created once per process and afterwards only copied. exec,
 * query and rows each open their own connection with the test password and close it again.
 */
#include "support/testfolder.h"

#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"
#include "programa/programa.h"
#include "base/clock.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QLocale>
#include <QtTest>

namespace tessavar::test {

QString senhaTeste()
{
    return QStringLiteral("135790");
}

namespace {

// Every test process starts as the program does: the Qt seam as the default
// one and the windows behind the main window's buttons.
void preparaComoPrograma()
{
    preparaPrograma();
}
// Qt runs this as soon as the QCoreApplication is constructed, so it happens before any test
// starts.
Q_COREAPP_STARTUP_FUNCTION(preparaComoPrograma)

// The delivered database is written once per test process and copied: the
// password hash and the key derivation are not repeated for every test.
QString modelo()
{
    static QTemporaryDir dir;
    static QString path;
    // An empty path marks the first call. The static directory lives until the process exits, so
    // later copies all read the same file.
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("modelo.mdb"));
        Connection c;
        c.create(path, senhaTeste());
        criaBancoEntregue(c, QStringLiteral("secretaria"), QStringLiteral("igreja"), 2026);
        c.close();
    }
    return path;
}
} // namespace

void TestFolder::writeDatabase(const QString &path)
{
    // QFile::copy fails when the target already exists, so any old file is removed first.
    QFile::remove(path);
    if (!QFile::copy(modelo(), path))
        qFatal("could not copy the test database");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TestFolder::TestFolder(bool withDatabase, const QDateTime &now)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    fixaRelogio(now);
    Configuracao c;
    c.senhaBanco = senhaTeste();
    c.contatoSuporte = QStringLiteral("Suporte: (11) 1111-2222");
    c.linkChat = QStringLiteral("https://chat.example.invalid/suporte");
    c.paginaDownload = QStringLiteral("https://example.invalid/download");
    c.enderecoWeb = QStringLiteral("www.example.invalid");
    c.emailSuporte = QStringLiteral("suporte@example.invalid");
    c.telefonesSuporte = QStringLiteral("(11) 1111-2222");
    defineConfiguracao(c);
    definePastaPrograma(dir_.path());
    if (withDatabase)
        writeDatabase(dbPath());
}

TestFolder::~TestFolder()
{
    // The body runs before dir_ is destroyed, so the database is closed before the temporary
    // folder is deleted.
    FechaDB();
}

QString TestFolder::dbPath() const
{
    return dir_.filePath(nomeArquivoBanco());
}

QString TestFolder::file(const QString &name) const
{
    return dir_.filePath(name);
}

void TestFolder::exec(const QString &dbPath, const QString &sql)
{
    Connection c;
    c.open(dbPath, senhaTeste());
    c.execute(sql);
    c.close();
}

QString TestFolder::query(const QString &sql) const
{
    const QStringList all = rows(sql);
    if (all.isEmpty())
        return QString();
    // Takes the first '|'-separated field of the first row: "7|Ana" gives "7". A value that itself
    // contains '|' would be cut at that point.
    return all.constFirst().section(QLatin1Char('|'), 0, 0);
}

QStringList TestFolder::rows(const QString &sql) const
{
    Connection c;
    c.open(dbPath(), senhaTeste());
    Recordset r;
    r.open(sql, c, adOpenDynamic, adLockReadOnly);
    QStringList out;
    // Each row's fields are joined with '|', so fields 7 and Ana become "7|Ana". A query that
    // returns no rows yields an empty list.
    while (!r.eof()) {
        QStringList cols;
        for (int i = 0; i < r.fieldCount(); ++i)
            cols << r.field(i);
        out << cols.join(QLatin1Char('|'));
        r.moveNext();
    }
    r.close();
    c.close();
    return out;
}

} // namespace tessavar::test

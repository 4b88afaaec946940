#pragma once
// A fresh program folder per test: a temporary folder holding its own copy of
// a small delivered database, its own settings, the pt_BR locale and a fixed
// clock.

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

namespace tessavar::test {

// The settings every test runs with.
QString senhaTeste();

class TestFolder {
public:
    // withDatabase: write a delivered database into the folder.
    explicit TestFolder(bool withDatabase = true,
                        const QDateTime &now = QDateTime(QDate(2026, 12, 15), QTime(10, 30, 0)));
    ~TestFolder();

    QString path() const { return dir_.path(); }
    QString dbPath() const;
    QString file(const QString &name) const;

    // Runs one statement on the folder's database (own connection, then closed).
    static void exec(const QString &dbPath, const QString &sql);
    void exec(const QString &sql) const { exec(dbPath(), sql); }
    // First column of the first row of a query, as text ("" when no row).
    QString query(const QString &sql) const;
    // Every row of a query, columns joined by "|".
    QStringList rows(const QString &sql) const;

    // Writes a delivered database at a path with the test password.
    static void writeDatabase(const QString &path);

private:
    QTemporaryDir dir_;
};

} // namespace tessavar::test

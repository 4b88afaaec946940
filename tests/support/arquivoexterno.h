#pragma once
// What other programs do to the database file while this one runs: hold it
// through a handle of their own (a write transaction, a lock), put another
// file over it by a rename, make it read-only, or fill its disk.

#include "support/discocheio.h"
#include "support/testfolder.h"

#include <sqlite3.h>

#include <QFile>
#include <QString>

#include <memory>

#include <linux/capability.h>
#include <stdio.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tessavar::test {

// An engine handle of another program on the file, keyed with the test
// password; closed when it goes.
class OutroPrograma {
public:
    explicit OutroPrograma(const QString &arquivo)
    {
        if (sqlite3_open_v2(QFile::encodeName(arquivo).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return;
        const QByteArray chave = "PRAGMA key = '" + senhaTeste().toUtf8() + "';";
        sqlite3_exec(db_, chave.constData(), nullptr, nullptr, nullptr);
    }
    ~OutroPrograma() { sqlite3_close_v2(db_); }
    OutroPrograma(const OutroPrograma &) = delete;
    OutroPrograma &operator=(const OutroPrograma &) = delete;

    // Runs statements; true when they all ran.
    bool executa(const char *sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The first column of the first row, as text ("" when none or failed).
    QString consulta(const char *sql)
    {
        QString out;
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3 *db_ = nullptr;
};

// A file put over another by a rename, as copy and sync tools replace a file.
inline bool renomeiaSobre(const QString &novo, const QString &arquivo)
{
    return ::rename(QFile::encodeName(novo).constData(), QFile::encodeName(arquivo).constData()) == 0;
}

// The file read-only for the scope: its write bits taken away, and for a
// test run as root (whom file modes do not stop) the right to pass over
// them dropped from this thread meanwhile.
class SomenteLeitura {
public:
    explicit SomenteLeitura(const QString &arquivo) : arquivo_(arquivo), antes_(QFile::permissions(arquivo))
    {
        QFile::setPermissions(arquivo, antes_ & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup |
                                                  QFile::WriteOther));
        if (geteuid() == 0 && syscall(SYS_capget, &cabecalho_, direitos_) == 0) {
            __user_cap_data_struct sem[2] = {direitos_[0], direitos_[1]};
            sem[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            tirou_ = syscall(SYS_capset, &cabecalho_, sem) == 0;
        }
    }
    ~SomenteLeitura()
    {
        if (tirou_)
            syscall(SYS_capset, &cabecalho_, direitos_);
        QFile::setPermissions(arquivo_, antes_);
    }
    SomenteLeitura(const SomenteLeitura &) = delete;
    SomenteLeitura &operator=(const SomenteLeitura &) = delete;

    // Whether the file now refuses to be opened for writing.
    bool recusaGravar() const
    {
        QFile f(arquivo_);
        return !f.open(QIODevice::ReadWrite);
    }

private:
    QString arquivo_;
    QFile::Permissions antes_;
    __user_cap_header_struct cabecalho_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct direitos_[2]{};
    bool tirou_ = false;
};

// The file taking no write for the scope, in one of three ways: "travado",
// another program holds a write transaction on it; "somente leitura", it is
// read-only; "disco cheio", its disk is full (the disk installed first).
class ArquivoSemGravacao {
public:
    ArquivoSemGravacao(const QString &arquivo, const QString &estado) : outro_(arquivo)
    {
        if (estado == QLatin1String("travado"))
            ativo_ = outro_.executa("BEGIN IMMEDIATE;");
        else if (estado == QLatin1String("somente leitura"))
            ativo_ = (somenteLeitura_ = std::make_unique<SomenteLeitura>(arquivo))->recusaGravar();
        else if (estado == QLatin1String("disco cheio"))
            ativo_ = (discoCheio_ = std::make_unique<DiscoCheio>())->ativo();
    }
    ~ArquivoSemGravacao() { libera(); }

    // Whether the file refuses writes as asked.
    bool ativo() const { return ativo_; }
    // The file takes writes again.
    void libera()
    {
        outro_.executa("ROLLBACK;");
        somenteLeitura_.reset();
        discoCheio_.reset();
        ativo_ = false;
    }

private:
    OutroPrograma outro_;
    std::unique_ptr<SomenteLeitura> somenteLeitura_;
    std::unique_ptr<DiscoCheio> discoCheio_;
    bool ativo_ = false;
};

} // namespace tessavar::test

#pragma once
// What the shell's window tests share: the test support, and adding an
// account straight into the folder's database.

#include "data/database.h"
#include "shell/principal.h"
#include "support/ambiente.h"
#include "support/gestos.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace tessavar::test {

// An account row as an earlier program version or another tool left it.
inline void insereConta(const TestFolder &pasta, const QString &nome, const QVariant &armazenada)
{
    Connection c;
    c.open(pasta.dbPath(), senhaTeste());
    c.execute(QStringLiteral("insert into TBSenha (Usuario, senha) values (?, ?)"), {nome, armazenada});
    c.close();
}

// Deletes every main window a login left open.
inline void fechaPrincipais()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<UsrPrincipal *>(w))
            delete w;
    }
}

} // namespace tessavar::test

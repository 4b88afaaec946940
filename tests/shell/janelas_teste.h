#pragma once
// What the shell's window tests share: a fresh program folder and a scripted
// seam per test, typing as a user types, showing a window active, and adding
// an account straight into the folder's database.

#include "data/database.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace tessavar::test {

// A test class's folder and seam; init() and cleanup() call the two steps.
class AmbienteJanelas {
protected:
    void novoAmbiente()
    {
        pasta = std::make_unique<TestFolder>();
        tela = std::make_unique<ScriptedUi>();
    }
    void fimAmbiente()
    {
        tela.reset();
        pasta.reset();
    }

    std::unique_ptr<TestFolder> pasta;
    std::unique_ptr<ScriptedUi> tela;
};

// Types text key by key, letters outside ASCII included; very long text is
// pasted in one go.
inline void digitaTexto(QWidget *box, const QString &texto)
{
    if (texto.size() > 100) {
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            edit->insert(texto);
        return;
    }
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Shows a window and makes it the active one, so that focus moves can be seen.
inline bool mostraAtiva(QWidget *janela)
{
    janela->show();
    QApplication::setActiveWindow(janela);
    return QTest::qWaitForWindowActive(janela);
}

// An account row as an earlier program version or another tool left it.
inline void insereConta(const TestFolder &pasta, const QString &nome, const QVariant &armazenada)
{
    Connection c;
    c.open(pasta.dbPath(), senhaTeste());
    c.execute(QStringLiteral("insert into TBSenha (Usuario, senha) values (?, ?)"), {nome, armazenada});
    c.close();
}

} // namespace tessavar::test

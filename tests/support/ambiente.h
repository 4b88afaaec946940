#pragma once
// A test class's fresh program folder and scripted seam, and the times a
// window gave the main window's launch buttons back; init() and cleanup()
// call novoAmbiente() and fimAmbiente(). Also the checks every window of the
// main window passes alike: how it closes and which button opens it.

#include "shell/lancamento.h"
#include "support/gestos.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"

#include <QDateTime>
#include <QDialog>
#include <QtTest>

#include <memory>

namespace tessavar::test {

class AmbienteJanelas {
public:
    // agora: the fixed clock (the folder's usual one when not given).
    void novoAmbiente(const QDateTime &agora = QDateTime());
    void fimAmbiente();

    // Esc leaves the window open and runs no closing step; the close box
    // runs it, which gives the main window's launch buttons back, and asks
    // nothing.
    template <typename Janela>
    void confereFechamento() const
    {
        const int antes = framesMostrados;
        auto w = abreJanela<Janela>();
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QCOMPARE(framesMostrados, antes);
        QVERIFY(w->isVisible());
        w->close();
        QCOMPARE(framesMostrados, antes + 1);
        QVERIFY(!w->isVisible());
        w = abreJanela<Janela>();
        w->close();
        QCOMPARE(framesMostrados, antes + 2);
        QVERIFY(tela->messages.isEmpty());
    }

    std::unique_ptr<TestFolder> pasta;
    std::unique_ptr<ScriptedUi> tela;
    int framesMostrados = 0;
};

// The main window's button opens this window.
template <typename Janela>
void confereLancamento(const QString &botao)
{
    const FabricaJanela fabrica = fabricaJanela(botao);
    QVERIFY(fabrica);
    std::unique_ptr<QDialog> w(fabrica(nullptr));
    QVERIFY(qobject_cast<Janela *>(w.get()));
}

} // namespace tessavar::test

#pragma once
// What the officer and pastor tests share: finding a control by its name,
// typing key by key, clicking, a pick in a combo's drop-down list, opening a
// window on screen, and reading the error report.

#include "shell/lancamento.h"
#include "support/scriptedui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QtTest>

#include <memory>

namespace tessavar::test {

template <typename T>
T *filho(const QWidget *w, const char *nome)
{
    T *c = w->findChild<T *>(QString::fromUtf8(nome));
    if (!c)
        qFatal("no control %s", nome);
    return c;
}

// Types text key by key, accented letters included.
inline void tecla(QWidget *w, const QString &texto)
{
    for (const QChar c : texto) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

inline void clica(QWidget *b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

// A pick of the entry at a position of the combo's drop-down list.
inline void escolheIndice(QComboBox *combo, int i)
{
    combo->showPopup();
    QAbstractItemView *v = combo->view();
    QTRY_VERIFY(v->isVisible());
    v->setCurrentIndex(v->model()->index(i, 0));
    QTest::keyClick(v, Qt::Key_Return);
    QTRY_VERIFY(!v->isVisible());
}

inline QStringList itens(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Creates the window (its load step runs), shows and activates it.
template <typename Janela>
std::unique_ptr<Janela> abreNaTela()
{
    auto w = std::make_unique<Janela>();
    w->show();
    QApplication::setActiveWindow(w.get());
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("window not active");
    return w;
}

// The procedure an error report names ("" when the box is no report).
inline QString procedimentoDoRelatorio(const MessageShown &m)
{
    if (m.title != QStringLiteral("GARVENHOLT RIVEZEVU!") || m.icon != MsgIcon::Critical)
        return QString();
    for (const QString &linha : m.text.split(QStringLiteral("\r\n"))) {
        if (linha.startsWith(QStringLiteral("Procedimento:\t")))
            return linha.mid(14);
    }
    return QString();
}

// Esc and a close from code both run the closing step, which gives the main
// window's launch frame back, and ask nothing.
template <typename Janela>
void confereFechamento(const ScriptedUi &tela, const int &frames)
{
    auto w = abreNaTela<Janela>();
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QCOMPARE(frames, 1);
    w = abreNaTela<Janela>();
    w->close();
    QCOMPARE(frames, 2);
    QVERIFY(tela.messages.isEmpty());
}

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

#pragma once
// What the tests of the church and congregation windows share: typing into a
// box, clicking, picking a list row, the register buttons' state, opening a
// window and closing it both ways.

#include "church/janelaendereco.h"
#include "shell/conventions.h"

#include <QApplication>
#include <QtTest>
#include <memory>

namespace tessavar::test {

// Types text into a box as key events (accented letters included).
inline void digita(QWidget *w, const QString &texto)
{
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

inline void clica(QWidget *b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks a row of the list, as the user picks it.
inline void escolhe(ListaRegistros *l, int linha)
{
    QTreeWidgetItem *item = l->linha(linha);
    QVERIFY(item);
    // Near the left edge: the row is wider than the viewport.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(10, l->visualItemRect(item).center().y()));
}

// "C", "A", "E" for "Cadastrar", "Alterar", "Excluir" enabled, "-" disabled.
inline QString estado(const JanelaEndereco &w)
{
    return QStringLiteral("%1%2%3")
        .arg(w.Cadastrar->isEnabled() ? 'C' : '-')
        .arg(w.Alterar->isEnabled() ? 'A' : '-')
        .arg(w.Excluir->isEnabled() ? 'E' : '-');
}

// Creates the window (its load step runs), shows and activates it.
template <typename Janela>
std::unique_ptr<Janela> abreJanela()
{
    auto w = std::make_unique<Janela>();
    w->show();
    QApplication::setActiveWindow(w.get());
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("window not active");
    return w;
}

// Esc and a close from code both run the closing step, which shows the main
// window's buttons again.
template <typename Janela>
void confereFechamento()
{
    int mostrou = 0;
    defineMostraFramePrincipal([&] { ++mostrou; });
    auto w = abreJanela<Janela>();
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QCOMPARE(mostrou, 1);
    QVERIFY(!w->isVisible());
    w = abreJanela<Janela>();
    w->close();
    QCOMPARE(mostrou, 2);
    defineMostraFramePrincipal({});
}

} // namespace tessavar::test

#pragma once
// What the tests of the church and congregation windows share: the register
// buttons' state and closing a window both ways.

#include "church/janelaendereco.h"
#include "shell/conventions.h"
#include "support/ambiente.h"
#include "support/gestos.h"

#include <QApplication>
#include <QtTest>
#include <memory>

namespace tessavar::test {

// "C", "A", "E" for "Cadastrar", "Alterar", "Excluir" enabled, "-" disabled.
inline QString estado(const JanelaEndereco &w)
{
    return QStringLiteral("%1%2%3")
        .arg(filho<BotaoImagem>(w, "Cadastrar")->isEnabled() ? 'C' : '-')
        .arg(filho<BotaoImagem>(w, "Alterar")->isEnabled() ? 'A' : '-')
        .arg(filho<BotaoImagem>(w, "Excluir")->isEnabled() ? 'E' : '-');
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

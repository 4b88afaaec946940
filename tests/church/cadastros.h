#pragma once
// What the tests of the church and congregation windows share: the register
// buttons' state.

#include "controls/janelaendereco.h"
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

} // namespace tessavar::test

#pragma once
// What the pastor and officer registers share beyond the church controls:
// option buttons, picture buttons and date boxes placed in twips, option
// groups that stand for stored words, and a value a registration stores in
// place of its box.

#include "controls/formulario.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

class QRadioButton;
class QWidget;

namespace tessavar {

class BotaoImagem;
class GrupoOpcoes;
class SeletorData;

// An option button and a register button (1800 by 615 unless given), placed
// in twips and named.
QRadioButton *criaOpcao(QWidget *pai, const QString &nome, const QString &legenda, int left, int top, int width);
BotaoImagem *criaBotao(QWidget *pai, const QString &nome, const QString &legenda, int left, int top,
                       int width = 1800);
// A date box placed in twips.
SeletorData *criaSeletor(QWidget *pai, const QString &nome, int left, int top, int width, int height);

// An option group as a form box, each option standing for a word: a save
// writes the chosen option's word, or leaves the column as it is when none is
// chosen; showing a stored word chooses the option of exactly that word (and
// runs `aoEscolher` for it, as the option's click does), any other text
// leaves the group as it was.
CaixaFormulario caixaOpcoes(GrupoOpcoes *grupo, const QList<QPair<QRadioButton *, QString>> &palavras,
                            const std::function<void(QRadioButton *)> &aoEscolher = {});

// Sets a column's value in what a save writes (added when missing): a
// registration stores a value where an alteration reads the box.
void defineValor(ValoresLinha &valores, const QString &coluna, const QVariant &valor);

} // namespace tessavar

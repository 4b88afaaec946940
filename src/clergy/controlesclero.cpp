/*
 * Creates radio buttons, image buttons and date boxes, each named and placed in twips on its
 * parent. It also ties a group of radio buttons to a form field that is read and written as words,
 * and sets a column's value in a row's list of pairs.
 */
#include "clergy/controlesclero.h"

#include "controls/combos.h"
#include "controls/seletordata.h"
#include "shell/conventions.h"

#include <QRadioButton>

namespace tessavar {

QRadioButton *criaOpcao(QWidget *pai, const QString &nome, const QString &legenda, int left, int top, int width)
{
    auto *o = new QRadioButton(legenda, pai);
    o->setObjectName(nome);
    posicionaTwips(o, left, top, width, 255);
    return o;
}

BotaoImagem *criaBotao(QWidget *pai, const QString &nome, const QString &legenda, int left, int top, int width)
{
    auto *b = new BotaoImagem(legenda, pai);
    b->setObjectName(nome);
    posicionaTwips(b, left, top, width, 615);
    return b;
}

SeletorData *criaSeletor(QWidget *pai, const QString &nome, int left, int top, int width, int height)
{
    auto *s = new SeletorData(pai);
    s->setObjectName(nome);
    posicionaTwips(s, left, top, width, height);
    return s;
}

// Reading gives the word of the chosen button, or nothing when no listed button is chosen. Writing
// a word chooses the first button listed with it and then calls aoEscolher; an unlisted word
// changes nothing.
CaixaFormulario caixaOpcoes(GrupoOpcoes *grupo, const QList<QPair<QRadioButton *, QString>> &palavras,
                            const std::function<void(QRadioButton *)> &aoEscolher)
{
    return CaixaFormulario(
        [grupo, palavras]() -> std::optional<QString> {
            for (const auto &p : palavras) {
                if (grupo->escolhida() == p.first)
                    return p.second;
            }
            return std::nullopt;
        },
        [grupo, palavras, aoEscolher](const QString &texto) {
            for (const auto &p : palavras) {
                if (p.second == texto) {
                    grupo->escolhe(p.first);
                    if (aoEscolher)
                        aoEscolher(p.first);
                    return;
                }
            }
        },
        palavras.isEmpty() ? nullptr : palavras.constFirst().first);
}

// Replaces the value of the first pair with that column, or appends the pair when the column is
// absent.
void defineValor(ValoresLinha &valores, const QString &coluna, const QVariant &valor)
{
    for (auto &p : valores) {
        if (p.first == coluna) {
            p.second = valor;
            return;
        }
    }
    valores << qMakePair(coluna, valor);
}

} // namespace tessavar

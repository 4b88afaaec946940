#include "controls/acessodata.h"

#include "controls/seletordata.h"

#include <QLineEdit>

namespace tessavar {

AcessoData::AcessoData(SeletorData *caixa) : AcessoTexto(caixa, caixa->lineEdit())
{
}

QAccessibleInterface *AcessoData::fabrica(const QString &, QObject *objeto)
{
    if (auto *caixa = qobject_cast<SeletorData *>(objeto))
        return new AcessoData(caixa);
    return nullptr;
}

void AcessoData::instala()
{
    // The one for every text box stays asked first: it silences a control
    // hidden from readers, a date box too.
    AcessoTexto::poeAdiante(&AcessoData::fabrica);
    AcessoTexto::instala();
}

SeletorData *AcessoData::caixa() const
{
    return qobject_cast<SeletorData *>(widget());
}

void AcessoData::pelaFerramenta(const std::function<void(EdicaoData &)> &acao)
{
    SeletorData *box = caixa();
    if (!box || !linha() || linha()->parentWidget() != box)
        return;
    box->pelaFerramenta(acao);
}

// ---------------------------------------------------------------------------
// What is written: through the box, with its place

void AcessoData::setText(QAccessible::Text t, const QString &texto)
{
    if (t != QAccessible::Value) {
        AcessoTexto::setText(t, texto);
        return;
    }
    pelaFerramenta([&](EdicaoData &e) { e.escreveInteira(texto); });
}

void AcessoData::insertText(int lugar, const QString &texto)
{
    pelaFerramenta([&](EdicaoData &e) { e.insereEm(lugar, texto); });
}

void AcessoData::deleteText(int inicio, int fim)
{
    pelaFerramenta([&](EdicaoData &e) { e.apagaEntre(inicio, fim); });
}

void AcessoData::replaceText(int inicio, int fim, const QString &texto)
{
    pelaFerramenta([&](EdicaoData &e) { e.trocaEntre(inicio, fim, texto); });
}

// A caret or a selection a tool sets goes into a part, as a click does; the
// box selects the whole text only when all of it is asked for.
void AcessoData::setCursorPosition(int lugar)
{
    pelaFerramenta([&](EdicaoData &e) { e.entra(EdicaoData::parteNaPosicao(lugar)); });
}

void AcessoData::setSelection(int indice, int inicio, int fim)
{
    if (indice != 0)
        return;
    const int tamanho = characterCount();
    pelaFerramenta([&](EdicaoData &e) {
        if (qMin(inicio, fim) <= 0 && qMax(inicio, fim) >= tamanho)
            e.selecionaTudo();
        else
            e.entra(EdicaoData::parteNaPosicao(qMin(inicio, fim)));
    });
}

void AcessoData::addSelection(int inicio, int fim)
{
    setSelection(0, inicio, fim);
}

void AcessoData::removeSelection(int)
{
    // The box always shows the part the caret is in selected or being typed.
}

void AcessoData::scrollToSubstring(int, int)
{
    // The box shows its whole date; moving the caret to scroll would move it
    // out of the part the rules have it in.
}

} // namespace tessavar

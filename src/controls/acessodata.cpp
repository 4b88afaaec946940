#include "controls/acessodata.h"

#include "controls/seletordata.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextLayout>

namespace tessavar {

AcessoData::AcessoData(QLineEdit *texto) : QAccessibleWidget(texto, QAccessible::EditableText)
{
    // Tied to the same signals as Qt's interface for a line edit.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QAccessibleInterface *AcessoData::fabrica(const QString &classe, QObject *objeto)
{
    // The box's line edit has no class name of its own; it is the line edit
    // whose parent is a date box (already while the box is being built).
    if (classe != QLatin1String("QLineEdit"))
        return nullptr;
    auto *texto = qobject_cast<QLineEdit *>(objeto);
    if (!texto || !qobject_cast<SeletorData *>(texto->parentWidget()))
        return nullptr;
    return new AcessoData(texto);
}

void AcessoData::instala()
{
    // Installed after Qt's own factory, so asked first.
    static const bool instalada = [] {
        QAccessible::installFactory(&AcessoData::fabrica);
        return true;
    }();
    Q_UNUSED(instalada);
}

QLineEdit *AcessoData::linha() const
{
    return static_cast<QLineEdit *>(widget());
}

SeletorData *AcessoData::caixa() const
{
    return qobject_cast<SeletorData *>(linha()->parentWidget());
}

void *AcessoData::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

// ---------------------------------------------------------------------------
// What is read: the line edit as it shows the rules

QString AcessoData::text(QAccessible::Text t) const
{
    QString s;
    if (t == QAccessible::Value)
        s = linha()->text();
    if (s.isEmpty())
        s = QAccessibleWidget::text(t);
    if (s.isEmpty() && t == QAccessible::Description)
        s = linha()->placeholderText();
    return s;
}

QAccessible::State AcessoData::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !linha()->isReadOnly();
    s.readOnly = linha()->isReadOnly();
    s.selectableText = true;
    return s;
}

QString AcessoData::attributes(int lugar, int *inicio, int *fim) const
{
    // A line edit has no text attributes.
    *inicio = *fim = lugar;
    return QString();
}

int AcessoData::cursorPosition() const
{
    return linha()->cursorPosition();
}

int AcessoData::selectionCount() const
{
    return linha()->hasSelectedText() ? 1 : 0;
}

void AcessoData::selection(int indice, int *inicio, int *fim) const
{
    *inicio = *fim = 0;
    if (indice != 0)
        return;
    *inicio = linha()->selectionStart();
    *fim = *inicio + int(linha()->selectedText().size());
}

QString AcessoData::text(int inicio, int fim) const
{
    if (inicio > fim)
        return QString();
    return linha()->text().mid(inicio, fim - inicio);
}

// An offset of -2 stands for the caret, as in Qt's interface.
QString AcessoData::textBeforeOffset(int lugar, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    return QAccessibleTextInterface::textBeforeOffset(lugar == -2 ? cursorPosition() : lugar, tipo, inicio, fim);
}

QString AcessoData::textAfterOffset(int lugar, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    return QAccessibleTextInterface::textAfterOffset(lugar == -2 ? cursorPosition() : lugar, tipo, inicio, fim);
}

QString AcessoData::textAtOffset(int lugar, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    if (lugar == -2)
        lugar = cursorPosition();
    // Qt's helper does not return for the word or the sentence at the end of
    // the text, where the caret stands after the year: there they are the
    // last ones, as the line and the paragraph are.
    const int tamanho = characterCount();
    if (lugar == tamanho && tamanho > 0
        && (tipo == QAccessible::WordBoundary || tipo == QAccessible::SentenceBoundary))
        lugar = tamanho - 1;
    return QAccessibleTextInterface::textAtOffset(lugar, tipo, inicio, fim);
}

int AcessoData::characterCount() const
{
    return int(linha()->text().size());
}

QRect AcessoData::characterRect(int lugar) const
{
    // Where the line edit lays the character out, on the screen, measured
    // as Qt's interface measures it.
    const QString c = text(lugar, lugar + 1);
    if (c.isEmpty())
        return QRect();
    QTextLayout leiaute(linha()->text(), linha()->font());
    QTextOption opcao;
    opcao.setFlags(QTextOption::IncludeTrailingSpaces);
    leiaute.setTextOption(opcao);
    leiaute.beginLayout();
    const QTextLine l = leiaute.createLine();
    leiaute.endLayout();
    const int x = static_cast<int>(l.cursorToX(lugar));
    const int y = linha()->textMargins().top();
    const QFontMetrics fm(linha()->font());
    QRect r(x, y, fm.horizontalAdvance(c), fm.height());
    r.moveTo(linha()->mapToGlobal(r.topLeft()));
    return r;
}

int AcessoData::offsetAtPoint(const QPoint &ponto) const
{
    return linha()->cursorPositionAt(linha()->mapFromGlobal(ponto));
}

// ---------------------------------------------------------------------------
// What is written: through the box, with its place

void AcessoData::setText(QAccessible::Text t, const QString &texto)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, texto);
        return;
    }
    caixa()->pelaFerramenta([&](EdicaoData &e) { e.escreveInteira(texto); });
}

void AcessoData::insertText(int lugar, const QString &texto)
{
    caixa()->pelaFerramenta([&](EdicaoData &e) { e.insereEm(lugar, texto); });
}

void AcessoData::deleteText(int inicio, int fim)
{
    caixa()->pelaFerramenta([&](EdicaoData &e) { e.apagaEntre(inicio, fim); });
}

void AcessoData::replaceText(int inicio, int fim, const QString &texto)
{
    caixa()->pelaFerramenta([&](EdicaoData &e) { e.trocaEntre(inicio, fim, texto); });
}

// A caret or a selection a tool sets goes into a part, as a click does; the
// box selects the whole text only when all of it is asked for.
void AcessoData::setCursorPosition(int lugar)
{
    caixa()->pelaFerramenta([&](EdicaoData &e) { e.entra(EdicaoData::parteNaPosicao(lugar)); });
}

void AcessoData::setSelection(int indice, int inicio, int fim)
{
    if (indice != 0)
        return;
    const int tamanho = characterCount();
    caixa()->pelaFerramenta([&](EdicaoData &e) {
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

#pragma once
// What a box shows of a text wider than itself: its start (the caret at 0
// and the first character at the box's left edge) or not, and long texts
// with apostrophes and accents to fill boxes with.

#include <QComboBox>
#include <QLineEdit>
#include <QString>

namespace tessavar::test {

// A text of `tamanho` characters made of `trecho` over and over, cut to size.
inline QString textoLongo(const QString &trecho, int tamanho = 500)
{
    return trecho.repeated(tamanho / trecho.size() + 1).left(tamanho);
}

// The box's text for the tests (a combo's edit box, or the box itself).
inline QLineEdit *edicao(QWidget *caixa)
{
    if (auto *combo = qobject_cast<QComboBox *>(caixa))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(caixa);
}

// Whether a box shows its text from the start: the caret at 0 and, once the
// box has been painted, the first character at its left edge. "" when it
// does; otherwise what it shows instead.
inline QString semInicio(QWidget *caixa)
{
    QLineEdit *e = edicao(caixa);
    if (!e)
        return QStringLiteral("%1 has no text box").arg(caixa->objectName());
    if (e->cursorPosition() != 0)
        return QStringLiteral("%1: caret at %2 of %3").arg(caixa->objectName()).arg(e->cursorPosition()).arg(e->text().size());
    if (!e->isVisible())
        return QString();
    // The box scrolls its text to the caret as it paints.
    e->grab();
    const QRect area = e->contentsRect();
    const int inicio = e->cursorPositionAt(QPoint(area.left() + 1, area.center().y()));
    if (inicio != 0)
        return QStringLiteral("%1: shows from character %2 of %3").arg(caixa->objectName()).arg(inicio).arg(e->text().size());
    return QString();
}

} // namespace tessavar::test

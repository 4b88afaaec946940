#pragma once
// A date box's text as a screen reader or a voice-control program reads and
// writes it, through the box's accessible interface: the box is its text.

#include "controls/seletordata.h"
#include "support/gestos.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QLineEdit>
#include <QString>
#include <QStringList>

namespace tessavar::test {

// The accessible interface of a date box.
inline QAccessibleInterface *caixaAcessivel(SeletorData *d)
{
    return QAccessible::queryAccessibleInterface(d);
}

// The text shown, then the selection as "[start,end)" or the caret as "|place".
inline QString estadoAcessivel(QAccessibleInterface *a)
{
    QAccessibleTextInterface *t = a->textInterface();
    const QString texto = a->text(QAccessible::Value);
    if (t->selectionCount() > 0) {
        int inicio = 0;
        int fim = 0;
        t->selection(0, &inicio, &fim);
        return QStringLiteral("%1 [%2,%3)").arg(texto).arg(inicio).arg(fim);
    }
    return QStringLiteral("%1 |%2").arg(texto).arg(t->cursorPosition());
}

// A write as the tests script it: "set:<text>", "ins:<place>:<text>",
// "del:<start>:<end>", "rep:<start>:<end>:<text>", or "key:<keys>" typed
// into `caixa`.
inline void escritaAcessivel(QAccessibleInterface *a, const QString &escrita, QWidget *caixa = nullptr)
{
    QAccessibleEditableTextInterface *e = a->editableTextInterface();
    const QStringList p = escrita.split(QLatin1Char(':'));
    const QString resto = p.mid(p[0] == QLatin1String("rep") ? 3 : 2).join(QLatin1Char(':'));
    if (p[0] == QLatin1String("set"))
        a->setText(QAccessible::Value, escrita.mid(4));
    else if (p[0] == QLatin1String("ins"))
        e->insertText(p[1].toInt(), resto);
    else if (p[0] == QLatin1String("del"))
        e->deleteText(p[1].toInt(), p[2].toInt());
    else if (p[0] == QLatin1String("rep"))
        e->replaceText(p[1].toInt(), p[2].toInt(), resto);
    else
        teclas(escrita.mid(4), caixa);
}

} // namespace tessavar::test

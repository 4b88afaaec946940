#include "shell/janelamodal.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QShowEvent>

namespace tessavar {

JanelaModal::JanelaModal(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The windows are laid out in twips for 8-point captions, whatever size
    // the desktop's font has: at 10 or 11 points captions would run past
    // their boxes and rows.
    QFont fonte = font();
    fonte.setPointSizeF(8.25);
    setFont(fonte);
}

void JanelaModal::fechamento()
{
    // reject() reaches done() without a closeEvent, the close box closeEvent
    // then done(): run the step on the first of them only.
    if (fechando_)
        return;
    fechando_ = true;
    aoFechar();
}

void JanelaModal::done(int result)
{
    fechamento();
    QDialog::done(result);
}

void JanelaModal::showEvent(QShowEvent *event)
{
    fechando_ = false;
    QDialog::showEvent(event);
}

void JanelaModal::keyPressEvent(QKeyEvent *event)
{
    // The dialog's own handling would reject() on Esc; Enter still presses
    // the default button, as before.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void JanelaModal::closeEvent(QCloseEvent *event)
{
    fechamento();
    QDialog::closeEvent(event);
}

} // namespace tessavar

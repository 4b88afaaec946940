#include "shell/janelamodal.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

namespace tessavar {

JanelaModal::JanelaModal(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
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

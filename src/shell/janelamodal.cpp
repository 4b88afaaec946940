#include "shell/janelamodal.h"

#include "shell/acessotexto.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShowEvent>
#include <QTimer>

namespace tessavar {

namespace {

// A focus that reaches or leaves a box, unlike a message box, a menu or a
// drop-down list coming and going over the window.
bool visita(Qt::FocusReason motivo)
{
    return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason
           && motivo != Qt::MenuBarFocusReason;
}

// Keeps a box the user is not in showing the start of its text. Qt puts the
// caret at the end of every text set from code, also of a text set again
// unchanged, so a value wider than the box would show only its end. From the
// moment the focus, a key, a click or a drop reaches the box until the focus
// leaves it, the caret is the user's and is left where it is; so is a
// selection. A box the user leaves shows its start again.
class InicioVisivel : public QObject {
public:
    explicit InicioVisivel(QLineEdit *caixa) : QObject(caixa), caixa_(caixa)
    {
        caixa->installEventFilter(this);
        // An editable combo takes the focus and the keys for its line edit.
        auto *combo = qobject_cast<QComboBox *>(caixa->parentWidget());
        if (combo && combo->lineEdit() == caixa)
            combo->installEventFilter(this);
        connect(caixa, &QLineEdit::textChanged, this, [this] { mostraInicio(); });
        connect(caixa, &QLineEdit::cursorPositionChanged, this, [this](int, int posicao) {
            if (posicao == caixa_->text().size() && !caixa_->hasSelectedText())
                mostraInicio();
        });
        mostraInicio();
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (visita(static_cast<QFocusEvent *>(evento)->reason())) {
                const bool sai = evento->type() == QEvent::FocusOut;
                entra(!sai);
                // A box the user leaves shows its start again: a value kept
                // for the next record reads as the one the next save stores.
                // Not at once: a box that hands the focus on from inside a
                // key (a complete phone number) still takes that key.
                if (sai)
                    QTimer::singleShot(0, this, [this] { mostraInicio(); });
            }
            break;
        case QEvent::KeyPress:
        case QEvent::InputMethod:
            // A key that reaches the box while the user is not in it (the
            // focus a window's activation gave it, or the box a complete
            // phone number just left) goes where the caret stood before the
            // start was shown.
            if (!dentro_) {
                const int caret = caretAnterior_;
                entra(true);
                if (caret >= 0 && caixa_->cursorPosition() == 0 && !caixa_->hasSelectedText())
                    caixa_->setCursorPosition(caret);
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Drop:
            entra(true);
            break;
        case QEvent::Show:
            // A box filled while hidden (a combo that an option shows).
            if (objeto == caixa_)
                mostraInicio();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void entra(bool dentro)
    {
        dentro_ = dentro;
        caretAnterior_ = -1;
    }

    void mostraInicio()
    {
        if (dentro_ || !caixa_->isVisible() || caixa_->cursorPosition() == 0)
            return;
        caretAnterior_ = caixa_->cursorPosition();
        caixa_->setCursorPosition(0);
    }

    QLineEdit *caixa_;
    bool dentro_ = false;     // the user is in the box
    int caretAnterior_ = -1;  // where the caret stood before the start was shown
};

} // namespace

JanelaModal::JanelaModal(QWidget *parent) : QDialog(parent)
{
    // A screen reader reads the window's boxes through the program's own interfaces.
    AcessoTexto::instala();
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
    if (!caixasSeguidas_) {
        // Every text box and every editable combo's box, filled or not by
        // the load step. A date box keeps its own caret, part by part: its
        // text takes no focus of its own and hands it to the box around it.
        caixasSeguidas_ = true;
        for (QLineEdit *caixa : findChildren<QLineEdit *>()) {
            if (caixa->focusPolicy() != Qt::NoFocus || !caixa->focusProxy())
                new InicioVisivel(caixa);
        }
    }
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

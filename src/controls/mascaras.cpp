#include "controls/mascaras.h"

#include "shell/acessotexto.h"

#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>

namespace tessavar {

namespace {

struct Regras {
    QString mascara;
    int colchetes = -1; // length before the key at which the text is put in brackets
    int hifen = -1;     // length before the key at which "-" is appended
    int salto = -1;     // length before the key at which the focus moves on
};

Regras regrasDe(Mascara v)
{
    switch (v) {
    case Mascara::DDD:
        return {QStringLiteral("(  )"), -1, -1, 3};
    case Mascara::Fone:
        return {QStringLiteral("____-____"), -1, 4, 8};
    case Mascara::Celular:
        return {QStringLiteral("_____-____"), -1, 5, 9};
    case Mascara::Cep:
        return {QStringLiteral("__.___-___"), -1, -1, -1};
    case Mascara::TelefoneDDD:
        return {QStringLiteral("(__)____-____"), 2, 8, 12};
    case Mascara::CelularDDD:
        return {QStringLiteral("(__)_____-____"), 2, 9, 13};
    }
    return {};
}

bool ignoraMotivo(Qt::FocusReason motivo)
{
    // A message box or a context menu taking the focus for a moment is no
    // visit to another box: the placeholder must not come and go with it.
    return motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason;
}

} // namespace

void fundoBranco(QWidget *box)
{
    QPalette p = box->palette();
    if (p.color(QPalette::Base) != Qt::white) {
        p.setColor(QPalette::Base, Qt::white);
        box->setPalette(p);
    }
}

MascaraEntrada::MascaraEntrada(Mascara variante, QWidget *parent)
    : QLineEdit(parent), variante_(variante)
{
    AcessoTexto::instala();
    setText(mascara());
    if (variante_ == Mascara::DDD)
        connect(this, &QLineEdit::textChanged, this, &MascaraEntrada::aoMudarTexto);
}

QString MascaraEntrada::mascaraDe(Mascara variante)
{
    return regrasDe(variante).mascara;
}

QString MascaraEntrada::mascara() const
{
    return mascaraDe(variante_);
}

int MascaraEntrada::codigoTecla(const QKeyEvent *event)
{
    const int k = event->key();
    switch (k) {
    case Qt::Key_Backspace:
        // Ctrl+Backspace is a control character of its own, not a Backspace.
        return (event->modifiers() & Qt::ControlModifier) ? 127 : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return -1;
    default:
        break;
    }
    // Ctrl+letter arrives as a shortcut key, not as its control character.
    if ((event->modifiers() & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
        return k - Qt::Key_A + 1;
    const QString t = event->text();
    if (t.isEmpty())
        return -1;
    const QChar c = t.at(0);
    if (c.unicode() == 127)
        return -1;
    return c.unicode();
}

bool MascaraEntrada::teclaAceita(int codigo)
{
    switch (codigo) {
    case 3:  // Ctrl+C
    case 8:  // Backspace
    case 22: // Ctrl+V
    case 23: // Ctrl+W
    case 24: // Ctrl+X
    case 44: // ","
        return true;
    default:
        return codigo >= '0' && codigo <= '9';
    }
}

void MascaraEntrada::keyPressEvent(QKeyEvent *event)
{
    if (variante_ == Mascara::Cep) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int codigo = codigoTecla(event);
    if (codigo < 0) {
        // Arrows, Home, End, Delete: neither filtered nor punctuated.
        QLineEdit::keyPressEvent(event);
        return;
    }
    fundoBranco(this);
    const bool passa = teclaAceita(codigo);
    const Regras r = regrasDe(variante_);
    const int tamanho = text().length();

    // Punctuation and the jump go by the length before the key, whether the
    // key passes or not.
    if (tamanho == r.colchetes) {
        setText(QLatin1Char('(') + text() + QLatin1Char(')'));
        setCursorPosition(text().length());
    } else if (tamanho == r.hifen) {
        setText(text() + QLatin1Char('-'));
        setCursorPosition(text().length());
    }
    if (tamanho == r.salto && proximo_) {
        // Leaving the box drops its selection; the key replaces it all the same.
        const int inicio = selectionStart();
        const int selecionados = selectedText().length();
        proximo_->setFocus(Qt::OtherFocusReason);
        if (passa && selecionados > 0)
            setSelection(inicio, selecionados);
    }

    if (passa && codigo == 8 && event->key() != Qt::Key_Backspace) {
        // Ctrl+H is the Backspace character: it removes one character, as Backspace does.
        QKeyEvent apaga(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QLineEdit::keyPressEvent(&apaga);
        event->accept();
    } else if (passa) {
        // The key still goes into this box, even after the focus moved on.
        QLineEdit::keyPressEvent(event);
        event->accept();
    } else if (codigo == 27) {
        // Dropped from the box; the window still closes on Esc.
        event->ignore();
    } else {
        event->accept();
    }
}

void MascaraEntrada::inputMethodEvent(QInputMethodEvent *event)
{
    if (variante_ == Mascara::Cep || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composition itself goes on as the input method says; each committed
    // character then runs the key reaction as if it had been typed.
    const QString composto = event->commitString();
    QInputMethodEvent resto(event->preeditString(), event->attributes());
    resto.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&resto);
    for (const QChar c : composto) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        keyPressEvent(&tecla);
    }
    event->accept();
}

void MascaraEntrada::dropEvent(QDropEvent *event)
{
    if (variante_ == Mascara::Cep || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QString aceito;
    for (const QChar c : event->mimeData()->text()) {
        if (c.unicode() >= 32 && teclaAceita(c.unicode()))
            aceito += c;
    }
    if (aceito.isEmpty()) {
        event->ignore();
        return;
    }
    QMimeData filtrado;
    filtrado.setText(aceito);
    QDropEvent soltura(event->position(), event->possibleActions(), &filtrado, event->buttons(),
                       event->modifiers(), event->type());
    soltura.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&soltura);
    event->setDropAction(soltura.dropAction());
    event->setAccepted(soltura.isAccepted());
}

void MascaraEntrada::aoMudarTexto(const QString &texto)
{
    if (texto.length() == 2) {
        setText(QLatin1Char('(') + texto + QLatin1Char(')'));
        setCursorPosition(4);
    }
}

void MascaraEntrada::selecionaTudo()
{
    // Caret at the start, the whole text selected.
    const int n = text().length();
    setCursorPosition(n);
    cursorBackward(true, n);
}

void MascaraEntrada::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from a message box or a menu is no new visit; the first
    // activation of the window is.
    if (temFoco_ && ignoraMotivo(event->reason()))
        return;
    temFoco_ = true;
    if (text() == mascara())
        clear();
    if (variante_ == Mascara::Cep)
        return;
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    selecionaTudo();
    // A click places the caret on release; select again then.
    selecionarAoSoltar_ = event->reason() == Qt::MouseFocusReason;
}

void MascaraEntrada::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (selecionarAoSoltar_) {
        selecionarAoSoltar_ = false;
        selecionaTudo();
    }
}

void MascaraEntrada::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (ignoraMotivo(event->reason()))
        return;
    temFoco_ = false;
    selecionarAoSoltar_ = false;
    if (text().isEmpty())
        setText(mascara());
}

} // namespace tessavar

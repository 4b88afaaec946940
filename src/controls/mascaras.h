#pragma once
// The masked telephone, area-code and postal-code boxes of the register
// windows.
#include <QLineEdit>
#include <QString>

namespace tessavar {

// The kinds of masked box.
enum class Mascara {
    DDD,         // area code "(  )": brackets added on every change of two characters
    Fone,        // "____-____": hyphen after 4, next box after 8
    Celular,     // "_____-____": hyphen after 5, next box after 9
    Cep,         // "__.___-___": placeholder only, keys not handled
    TelefoneDDD, // "(__)____-____": brackets after 2, hyphen after 8, next box after 12
    CelularDDD,  // "(__)_____-____": brackets after 2, hyphen after 9, next box after 13
};

// A single-line box that shows its placeholder while empty and unfocused,
// filters its keys, punctuates by the length of the text before each key and
// moves the focus on when the number is complete. What it shows is its value.
class MascaraEntrada : public QLineEdit {
    Q_OBJECT
public:
    explicit MascaraEntrada(Mascara variante, QWidget *parent = nullptr);

    Mascara variante() const { return variante_; }
    // The placeholder text; also the box's text when it is created.
    QString mascara() const;
    static QString mascaraDe(Mascara variante);

    // The box that gets the focus when the number is complete (may be null).
    void setProximo(QWidget *proximo) { proximo_ = proximo; }
    QWidget *proximo() const { return proximo_; }

    // The character code the key reaction sees for a key event: the typed
    // character, 8 for Backspace, 1..26 for Ctrl+letter (3, 22, 23, 24 for
    // Ctrl+C/V/W/X), 13 Enter, 27 Esc; -1 for keys that produce no character.
    static int codigoTecla(const QKeyEvent *event);
    // Whether a character code passes the filter of the telephone boxes.
    static bool teclaAceita(int codigo);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Text composed by the input method (a dead key and its letter) and
    // dropped text pass the same filter as typed keys.
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void aoMudarTexto(const QString &texto);
    void selecionaTudo();

    Mascara variante_;
    QWidget *proximo_ = nullptr;
    bool selecionarAoSoltar_ = false;
    bool temFoco_ = false; // focus gained and not yet left for another box
};

// Sets a box's background to white (the change and key reactions do it).
void fundoBranco(QWidget *box);

} // namespace tessavar

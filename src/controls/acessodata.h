#pragma once
// What a screen reader or a voice-control program finds in a date box: the
// box itself, as an editable text named by its caption, whose text, caret
// and selection are what its line edit shows. The box keeps the focus and
// shows its date in a line edit that never has it, so the reader finds the
// box focused, and the line edit (and the calendar's arrow) are parts of it
// that it never finds apart.
//
// It is read as every text box of the program is read (AcessoTexto). A
// tool's write goes to the date rules (EdicaoData) with the place it names,
// through the box's own editing, so the box signals the change and shows the
// rules' caret and selection again; Qt's interface for a line edit would set
// the whole new text, and the box could only guess where it went.

#include "shell/acessotexto.h"

#include <functional>

namespace tessavar {

class EdicaoData;
class SeletorData;

class AcessoData : public AcessoTexto {
public:
    explicit AcessoData(SeletorData *caixa);

    // The factory installed for the program: it claims a date box, and
    // leaves every other object to the others.
    static QAccessibleInterface *fabrica(const QString &classe, QObject *objeto);
    // Installs it ahead of Qt's, with the one for every text box: called
    // whenever a date box is made, before it has an interface.
    static void instala();

    // Nothing inside the box is found apart from it.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // The value set is the whole text written anew.
    void setText(QAccessible::Text t, const QString &texto) override;

    void setCursorPosition(int lugar) override;
    void setSelection(int indice, int inicio, int fim) override;
    void addSelection(int inicio, int fim) override;
    void removeSelection(int indice) override;
    void scrollToSubstring(int inicio, int fim) override;

    void deleteText(int inicio, int fim) override;
    void insertText(int lugar, const QString &texto) override;
    void replaceText(int inicio, int fim, const QString &texto) override;

private:
    SeletorData *caixa() const;
    // A write or a caret move for the rules; nothing when the box's line
    // edit is no longer its own.
    void pelaFerramenta(const std::function<void(EdicaoData &)> &acao);
};

} // namespace tessavar

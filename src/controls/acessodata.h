#pragma once
// What a screen reader or a voice-control program finds in a date box: its
// line edit's text, read as the line edit shows it, and written with the
// place the tool names. Qt's own interface for a line edit carries out an
// insert, a deletion or a replace by setting the whole new text, so the box
// could only guess where it went; this one hands each write to the date
// rules (EdicaoData) with its place, through the box's own editing, so the
// box signals the change and shows the rules' caret and selection again.
// Reading it answers as Qt's interface for a line edit answers.

#include <QAccessibleWidget>
#include <QString>

class QLineEdit;

namespace tessavar {

class SeletorData;

class AcessoData : public QAccessibleWidget,
                   public QAccessibleTextInterface,
                   public QAccessibleEditableTextInterface {
public:
    explicit AcessoData(QLineEdit *texto);

    // The factory installed for the program: it claims a line edit that is
    // a date box's own, and leaves every other object to Qt's.
    static QAccessibleInterface *fabrica(const QString &classe, QObject *objeto);
    // Installs it once; before any date box's line edit has an interface.
    static void instala();

    QString text(QAccessible::Text t) const override;
    // The value set is the whole text written anew.
    void setText(QAccessible::Text t, const QString &texto) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // Text
    void addSelection(int inicio, int fim) override;
    QString attributes(int lugar, int *inicio, int *fim) const override;
    int cursorPosition() const override;
    QRect characterRect(int lugar) const override;
    int selectionCount() const override;
    int offsetAtPoint(const QPoint &ponto) const override;
    void selection(int indice, int *inicio, int *fim) const override;
    QString text(int inicio, int fim) const override;
    QString textBeforeOffset(int lugar, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const override;
    QString textAfterOffset(int lugar, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const override;
    QString textAtOffset(int lugar, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const override;
    void removeSelection(int indice) override;
    void setCursorPosition(int lugar) override;
    void setSelection(int indice, int inicio, int fim) override;
    int characterCount() const override;
    void scrollToSubstring(int inicio, int fim) override;

    // Editable text
    void deleteText(int inicio, int fim) override;
    void insertText(int lugar, const QString &texto) override;
    void replaceText(int inicio, int fim, const QString &texto) override;

private:
    QLineEdit *linha() const;
    SeletorData *caixa() const;
};

} // namespace tessavar

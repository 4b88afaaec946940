#pragma once
// What a screen reader or a voice-control program finds in the program's
// text boxes: plain boxes, masked boxes and the text of editable combos,
// read and written as Qt's own interface for a line edit reads and writes
// them. Qt's own reading of words, sentences and lines never returns for
// some questions (at the end of a text, at AT-SPI's -1, at a place where no
// word starts), which hangs the whole program; this one answers every
// question, offsets of any value included.
//
// Controls that only carry a value between steps and are never shown get an
// interface that a reader never finds and that sends nothing
// (escondeDosLeitores).

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>

class QLineEdit;

namespace tessavar {

class AcessoTexto : public QAccessibleWidget,
                    public QAccessibleTextInterface,
                    public QAccessibleEditableTextInterface {
public:
    // `caixa` is what the reader finds; `linha` the line edit whose text it
    // reads: the box itself, or the line edit a control shows.
    AcessoTexto(QWidget *caixa, QLineEdit *linha, QAccessible::Role papel = QAccessible::EditableText);

    // The factory installed for the program: the program's interface for
    // every line edit, and a silent one for the controls no reader finds.
    static QAccessibleInterface *fabrica(const QString &classe, QObject *objeto);
    // Installs it ahead of Qt's, before a box has an interface: called
    // whenever a box is made.
    static void instala();
    // Puts `fabrica` where Qt asks it first.
    static void poeAdiante(QAccessible::InterfaceFactory fabrica);

    QString text(QAccessible::Text t) const override;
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

    // Qt's reading of the item (word, sentence) at a place of `texto`, for
    // places 0 to its length, answered also where Qt's never returns: at the
    // end, the last item; at a place where none starts or ends, an empty
    // stretch at that place.
    static QString itemNoLugar(const QString &texto, int lugar, QAccessible::TextBoundaryType tipo, int *inicio,
                               int *fim);

protected:
    // The line edit read; null once it is gone.
    QLineEdit *linha() const { return linha_.data(); }
    // The text a reader may read: none of a password box.
    bool legivel() const;
    // A place of the text, kept within it.
    int noTexto(int lugar) const;

private:
    QPointer<QLineEdit> linha_;
};

// A control the window never shows, that only carries a value between steps
// (a hidden combo, a hidden code box): a reader finds nothing of it, and
// nothing it does reaches a reader. Also every control inside it.
void escondeDosLeitores(QWidget *controle);
// A control that only carries a value between steps: hidden from the screen
// and from readers alike.
void escondeCarregador(QWidget *controle);

} // namespace tessavar

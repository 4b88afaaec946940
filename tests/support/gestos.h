#pragma once
// What a user does in a window, as the window tests do it: finding a control
// by its object name, typing, clicking, picking from a combo's list or a
// record list, and showing a window active.

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QAccessibleInterface;
class QComboBox;
class QRadioButton;
class QTreeWidget;
class QWidget;

namespace tessavar {
class SeletorData;
}

namespace tessavar::test {

// A window's control by its object name and type; the test stops when there is none.
template <typename T>
T *filho(const QObject &janela, const QString &nome)
{
    T *c = janela.findChild<T *>(nome);
    if (!c)
        qFatal("%s has no control %s of that type", qPrintable(janela.objectName()), qPrintable(nome));
    return c;
}
template <typename T>
T *filho(const QObject &janela, const char *nome)
{
    return filho<T>(janela, QString::fromUtf8(nome));
}
template <typename T>
T *filho(const QObject *janela, const QString &nome)
{
    return filho<T>(*janela, nome);
}
template <typename T>
T *filho(const QObject *janela, const char *nome)
{
    return filho<T>(*janela, QString::fromUtf8(nome));
}

// Types text key by key (each key with its code and its text, accented
// letters included); a text over 100 characters is pasted into a line edit
// in one go.
void digita(QWidget *caixa, const QString &texto);
// Empties a combo's text, then types into it.
void digitaNoCombo(QComboBox *combo, const QString &texto);
void clica(QWidget *botao);
// Clicks an option on its indicator, as the user does (a click far right of
// its caption, in a wide option, misses it).
void clicaOpcao(QRadioButton *opcao);
// A pick in a combo's drop-down list, as the user makes it: of an entry by
// its text, or of the entry at a position.
void escolheNaLista(QComboBox *combo, const QString &texto);
void escolheIndice(QComboBox *combo, int indice);
// Clicks a row of a record list, as the user picks it.
void escolheLinha(QTreeWidget *lista, int linha);
// Keys as the user presses them, each to the widget that has the focus at
// that moment (or to `alvo`, when given): each character typed, and {Tab},
// {BTab} (Shift+Tab), {Left}, {Right}, {Home}, {End}, {Up}, {Down}, {BS}
// (Backspace), {Del}, {All} (Ctrl+A), {Enter}, {PgUp}, {PgDn}, {WheelUp},
// {WheelDown}, {K<digit>} (a keypad digit), {KP-<key>} (one of those keys on
// the keypad with NumLock off: {KP-Up}, {KP-End}...) and {Paste text}
// (Ctrl+V of that text).
void teclas(const QString &roteiro, QWidget *alvo = nullptr);
// Clicks into the text of a date box, inside one part of its date: 'd' the
// day, 'M' the month, 'y' the year of its "dd/MM/yyyy" (an empty box's
// "__/__/____" too); then types the digits, if any.
void clicaNaData(SeletorData *data, char parte, const QString &digitos = QString());

// The editable text of a control as the accessibility tree offers it to a
// screen reader or a voice-control program: the control's own, or that of
// one of its children; null when it offers none.
QAccessibleInterface *textoAcessivel(QWidget *caixa);
// A text written through it, as such a program writes it.
void escreveAcessivel(QWidget *caixa, const QString &texto);

// A combo's entries, and a list's rows (columns joined by "|").
QStringList itens(const QComboBox *combo);
QStringList linhas(const QTreeWidget *lista);

// Shows a window and makes it the active one, so that focus moves can be seen.
bool mostraAtiva(QWidget *janela);

// Creates a window (its load step runs), shows and activates it.
template <typename Janela>
std::unique_ptr<Janela> abreJanela()
{
    auto w = std::make_unique<Janela>();
    if (!mostraAtiva(w.get()))
        qWarning("window not active");
    return w;
}

} // namespace tessavar::test

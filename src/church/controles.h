#pragma once
// The controls every register window builds on: the masked telephone and
// postal-code boxes, the record list with its header sort, the lookup and name
// combos, option groups that can be left unset, and the picture buttons.

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QVariant>

class QLabel;
class QRadioButton;

namespace tessavar {

// ---------------------------------------------------------------------------
// Masked boxes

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

// ---------------------------------------------------------------------------
// Record lists

struct ColunaLista {
    QString titulo;   // header caption ("" for none)
    int largura = 0;  // twips; 0 hides the column
};

// A record list in report view: column 0 holds each row's key as its text.
// Zero-width columns are hidden and carry values from the load to the pick.
// A header click runs OrdenaColuna; once sorted, rows added later (a reload)
// take their place in the chosen order until the window closes.
class ListaRegistros : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListaRegistros(const QList<ColunaLista> &colunas, QWidget *parent = nullptr);

    // Removes every row (the sort state stays).
    void limpa();
    // Adds a row: values[0] is the key, then columns 1, 2, ... (missing ones empty).
    QTreeWidgetItem *adicionaLinha(const QStringList &valores);

    int linhas() const { return topLevelItemCount(); }
    QTreeWidgetItem *linha(int indice) const { return topLevelItem(indice); }
    QString texto(int indice, int coluna) const;
    // The selected row (the current one), or null.
    QTreeWidgetItem *linhaSelecionada() const;
    // Selects a row (the current one) and scrolls it into view, without a pick.
    void selecionaLinha(QTreeWidgetItem *item);

    // The header click: sort ascending by the column, or reverse when the list
    // is already sorted by it; the selected row is scrolled into view.
    void OrdenaColuna(int coluna);
    // Sort state, as a window sets it when it opens.
    void defineOrdem(int coluna, Qt::SortOrder ordem);
    bool ordenada() const { return ordenada_; }
    int colunaOrdem() const { return colunaOrdem_; }
    Qt::SortOrder ordem() const { return ordem_; }

    // Text order of the lists and name combos (pt_BR, case ignored).
    static bool vemAntes(const QString &a, const QString &b);

signals:
    // A row was clicked, or chosen with the keyboard (the list's ItemClick).
    void linhaEscolhida(QTreeWidgetItem *item);
    // A header was clicked (after the sort).
    void colunaClicada(int coluna);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reordena();
    bool emOrdem(const QTreeWidgetItem *a, const QTreeWidgetItem *b) const;

    bool ordenada_ = false;
    int colunaOrdem_ = 0;
    Qt::SortOrder ordem_ = Qt::AscendingOrder;
};

// Free form of the header click, as the windows name it.
inline void OrdenaColuna(ListaRegistros *lista, int coluna) { lista->OrdenaColuna(coluna); }

// ---------------------------------------------------------------------------
// Combos

// Adds items at the end of a combo without changing its text or its current
// item (none stays none), and without emitting any signal.
void adicionaItens(QComboBox *combo, const QStringList &itens);
void adicionaItem(QComboBox *combo, const QString &item);
// Empties a combo's selection and text ("no entry"), list kept.
void semEscolha(QComboBox *combo);

// An editable combo that also takes text that is in no list: no insert on
// Enter, no completion. A pick from the list is `activated`; a change of the
// text is `editTextChanged`. Items keep the order in which they were added.
class ComboEditavel : public QComboBox {
    Q_OBJECT
public:
    explicit ComboEditavel(QWidget *parent = nullptr);
    // Adds at the end; text and current item unchanged.
    virtual void adiciona(const QString &item) { adicionaItem(this, item); }
    void adiciona(const QStringList &itens);
    void limpa() { semEscolha(this); }
};

// A name combo: entries kept in alphabetical order (pt_BR, duplicates kept).
class ComboNomes : public ComboEditavel {
    Q_OBJECT
public:
    explicit ComboNomes(QWidget *parent = nullptr);
    // Inserts at its alphabetical place; text and current item unchanged.
    void adiciona(const QString &item) override;
    using ComboEditavel::adiciona;
};

// Lookup fills (day, month and year combos), run while the caller's connection
// is open. One lookup: reads `fonte` (a table name or a select) on the shared
// recordset in table order and, per row, appends `coluna` to every combo of
// `visiveis` and the row's `codigo` to `codigos` (may be null). Texts and
// selections of the combos are left as they were. Failures are DbError.
void CarregaDatas(const QString &fonte, const QString &coluna, const QList<QComboBox *> &visiveis,
                  QComboBox *codigos);
// Days from TBdias, months from TBMeses, years from TBAnos, in that order;
// an empty list skips that table.
void CarregaDatas(const QList<QComboBox *> &dias, const QList<QComboBox *> &meses,
                  const QList<QComboBox *> &anos, QComboBox *codigos);

// ---------------------------------------------------------------------------
// Option groups

// Mutually exclusive option buttons that, unlike a plain exclusive group, can
// be left with none chosen.
class GrupoOpcoes : public QObject {
    Q_OBJECT
public:
    explicit GrupoOpcoes(QObject *parent = nullptr);
    void adiciona(QRadioButton *opcao);
    QList<QRadioButton *> opcoes() const { return opcoes_; }
    // The chosen option, or null.
    QRadioButton *escolhida() const;
    // Chooses one (null: none); emits no `clicada`.
    void escolhe(QRadioButton *opcao);
    // Leaves every option unset.
    void limpa() { escolhe(nullptr); }

signals:
    // The user clicked an option (the option's Click).
    void clicada(QRadioButton *opcao);

private:
    QButtonGroup grupo_;
    QList<QRadioButton *> opcoes_;
};

// ---------------------------------------------------------------------------
// Buttons

// A register window's picture button: a plain button with its caption as text
// that never turns into a default button (Enter in a box clicks nothing).
class BotaoImagem : public QPushButton {
    Q_OBJECT
public:
    explicit BotaoImagem(const QString &legenda, QWidget *parent = nullptr);
};

// A record key kept as text (a list's column 0, a hidden code box), as the
// value to bind for the key column: a 64-bit number when it reads as one,
// else the text itself, which matches no key.
QVariant chaveRegistro(const QString &codigo);

// A caption label placed in twips (left, top, width, height).
QLabel *criaRotulo(QWidget *pai, const QString &texto, int left, int top, int width, int height);

} // namespace tessavar

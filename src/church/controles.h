#pragma once
// The controls every register window builds on: the masked telephone and
// postal-code boxes, the record list with its header sort, the lookup and name
// combos, option groups that can be left unset, the picture buttons, and the
// base of the registers that keep an address.

#include "shell/janelamodal.h"
#include "shell/picturebutton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QVariant>

#include <functional>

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
// Enter, no completion. A pick from the list is `clique`; a change of the text
// is `editTextChanged`. Items keep the order in which they were added.
class ComboEditavel : public QComboBox {
    Q_OBJECT
public:
    explicit ComboEditavel(QWidget *parent = nullptr);
    // Adds at the end; text and current item unchanged.
    virtual void adiciona(const QString &item) { adicionaItem(this, item); }
    void adiciona(const QStringList &itens);
    void limpa() { semEscolha(this); }

signals:
    // The combo's Click: an entry chosen in the drop-down list (or stepped to
    // with the arrow keys). Unlike `activated`, typed text that happens to
    // match an entry never raises it, neither on Enter nor on leaving the box.
    // (Replacing the combo's line edit with setLineEdit() drops that filter.)
    void clique(int indice);

private:
    bool terminandoEdicao_ = false; // inside the line edit's editingFinished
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

// A register window's picture button: the program's picture button with the
// picture that goes with its caption ("Cadastrar", "Alterar", "Excluir",
// "Limpar"; none for other captions), that never turns into a default button
// (Enter in a box clicks nothing).
class BotaoImagem : public ChameleonBtn {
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

// ---------------------------------------------------------------------------
// Registers with an address block

// A field of a register: the table column, the box that edits it (a
// QLineEdit or an editable QComboBox) and the record list's column that shows
// it. The k-th field is the list's column k (column 0 holds the key).
struct CampoRegistro {
    QString coluna;
    QWidget *caixa = nullptr;
    ColunaLista lista;
};

// What sets one register with an address block apart from another.
struct DesenhoRegistro {
    QString janela;        // object name; failures are reported as "Formulário " + it
    QString tabela;        // the record table
    QString dono;          // whose state, postal code, mobile and e-mail the tooltips name
    int altura = 0;        // client height in twips (the width is 8430)
    QString lista;         // object name of the record list
    QString colunaNum;     // the table's columns for the number, the telephone
    QString colunaFone;    // and the mobile, which the two tables name apart
    QString colunaCelular;
};

// The church and congregation registers. Below their own first row both have
// the same rows ("Igreja:", address, city, state, postal code, telephones,
// e-mail), the register buttons and a record list to the bottom of the
// window, and the same steps over their table: the list load, the copy of a
// picked row into the boxes, and the insert, rewrite and delete of a row.
class JanelaEndereco : public JanelaModal {
    Q_OBJECT
public:
    // Boxes and buttons by their names in the layout.
    QLineEdit *txtigreja = nullptr;
    QLineEdit *txtendereco = nullptr;
    QLineEdit *txtnum = nullptr;
    QLineEdit *txtcomplemento = nullptr;
    QLineEdit *txtbairro = nullptr;
    QLineEdit *txtcidade = nullptr;
    ComboEditavel *CBUF = nullptr;
    MascaraEntrada *txtcep = nullptr;
    MascaraEntrada *txtddd = nullptr;
    MascaraEntrada *txtfone = nullptr;
    MascaraEntrada *txtcelular = nullptr;
    QLineEdit *txtemail = nullptr;
    BotaoImagem *Cadastrar = nullptr;
    BotaoImagem *Excluir = nullptr;
    BotaoImagem *Alterar = nullptr;
    BotaoImagem *Cmdlimpar = nullptr;

    // Never shown: the code of the row last picked in the list.
    QString Combo1;

    virtual void Cadastrar_Click() = 0;
    virtual void Alterar_Click() = 0;
    virtual void Excluir_Click() = 0;
    void Cmdlimpar_Click() { Limpar(); }
    virtual void Limpar() = 0;

protected:
    JanelaEndereco(const DesenhoRegistro &desenho, QWidget *parent);

    // The list's ItemClick.
    virtual void linhaClicada(QTreeWidgetItem *item) = 0;
    // Form_QueryUnload: the main window's buttons come back.
    void aoFechar() override;

    // "Formulário " followed by the window's name.
    QString rotulo() const;

    // A caption (left edge and width in twips) and a text box beside it on
    // the row at `top`.
    QLineEdit *caixaTexto(const QString &legenda, int leftRotulo, int larguraRotulo, const QString &nome,
                          int left, int top, int width);
    // Builds, from `top` (twips) down, the "Igreja:" row with its box from
    // `colunaIgreja` to the right edge, the address and contact rows, the
    // buttons ("Cadastrar" and "Limpar" on, "Alterar" and "Excluir" off) and
    // the list to the bottom of the window; wires the masks' jumps, the case
    // of the church, city and state boxes and the buttons. The fields, and so
    // the list's columns, are the window's own `antes`, then the church
    // ("IGREJA SEDE"), address and contact fields, then `depois`. Returns the
    // list.
    ListaRegistros *montaEndereco(int top, int colunaIgreja, const QList<CampoRegistro> &antes,
                                  const QList<CampoRegistro> &depois);
    // Columns written with a fixed value by every save.
    void defineFixo(const QString &coluna, const QString &valor) { fixos_ << qMakePair(coluna, valor); }

    // Puts the church name of every TbIgrejas row into txtigreja, in table
    // order, so that it ends with the last one. Failures are DbError.
    void leNomeIgreja();
    // The list load: every row of the table in table order, its key and its
    // fields; `porLinha` runs for each row while it is current. Failures are
    // DbError (the list keeps the rows added so far).
    void carregaLista(const std::function<void()> &porLinha = {});
    // The pick: edit state, then, when the list has a row, the picked row into
    // the picked code and the boxes (their change rules run). False when
    // nothing was copied.
    bool copiaEscolhida(QTreeWidgetItem *item);
    // Appends a row with every field from its box, the fixed columns and
    // `extras`. Failures are DbError.
    void insereLinha(const QList<QPair<QString, QString>> &extras);
    // Rewrites the row of the picked code with every field and the fixed
    // columns; a code that matches no row fails (DbError), nothing written.
    void regravaEscolhida();
    // Deletes the row of the picked code; one that no longer exists fails.
    void apagaEscolhida();
    // Empties "Igreja:" and the address and contact boxes; the state box keeps
    // its text and the masked boxes are left empty, without their placeholders.
    void limpaEndereco();

private:
    DesenhoRegistro desenho_;
    ListaRegistros *lista_ = nullptr;
    QList<CampoRegistro> campos_;
    QList<QPair<QString, QString>> fixos_;
};

} // namespace tessavar

#pragma once
// The lookup and name combos, option groups that can be left unset, the
// register windows' picture buttons, record keys and captions.
#include "shell/controlesshell.h"
#include "shell/picturebutton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QLabel;
class QRadioButton;

namespace tessavar {

// Adds items at the end of a combo without changing its text or its current
// item (none stays none), and without emitting any signal.
void adicionaItens(QComboBox *combo, const QStringList &itens);
void adicionaItem(QComboBox *combo, const QString &item);
// Empties a combo's selection and text ("no entry"), list kept.
void semEscolha(QComboBox *combo);

// An editable combo that also takes text that is in no list: no insert on
// Enter, no completion. A pick from the list is `clique`; a change of the text
// is `editTextChanged`. Items keep the order in which they were added.
class ComboEditavel : public ComboListaLarga {
    Q_OBJECT
public:
    explicit ComboEditavel(QWidget *parent = nullptr);
    // Adds at the end; text and current item unchanged.
    virtual void adiciona(const QString &item) { adicionaItem(this, item); }
    virtual void adiciona(const QStringList &itens);
    // Empties the text and forgets the pick; the list stays.
    void limpa();
    // The program's own write of the text (as limpa() is its emptying):
    // forgets the pick and raises no `mudadoDeFora`.
    void escreve(const QString &texto);
    // The entry last picked from the list while the box still shows its text
    // untouched, or -1 (nothing picked, the text typed over or set anew, the
    // box emptied).
    int escolhida() const;

signals:
    // The combo's Click: an entry chosen in the drop-down list (or stepped to
    // with the arrow keys). Unlike `activated`, typed text that happens to
    // match an entry never raises it, neither on Enter nor on leaving the box.
    // (Replacing the combo's line edit with setLineEdit() drops that filter.)
    void clique(int indice);
    // The text changed by anything but limpa(), escreve() and the adds: typed,
    // pasted, picked, or written by another program through the accessibility
    // interface, which sets the line edit's text without a key (so without
    // `textEdited`). A write from code through QComboBox's own setters raises
    // it too; code whose writes must not count uses escreve().
    void mudadoDeFora(const QString &texto);

private:
    bool terminandoEdicao_ = false; // inside the line edit's editingFinished
    bool escrevendo_ = false;       // inside limpa() or escreve()
    int escolha_ = -1;              // the last pick and the text it put in the box
    QString textoEscolha_;
};

// A name combo: entries kept in alphabetical order (pt_BR, duplicates kept).
class ComboNomes : public ComboEditavel {
    Q_OBJECT
public:
    explicit ComboNomes(QWidget *parent = nullptr);
    // Inserts at its alphabetical place; text and current item unchanged.
    void adiciona(const QString &item) override;
    // The same, with a value the entry carries (a record key, as item data).
    void adiciona(const QString &item, const QVariant &dado);
    // Many at once, sorted once and put in the list in one step; entries
    // already there keep their values.
    void adiciona(const QStringList &itens) override;
    // The same, each entry with the value at its position in `dados`.
    void adiciona(const QStringList &itens, const QVariantList &dados);
};

// ---------------------------------------------------------------------------
// Option groups

// Mutually exclusive option buttons that, unlike a plain exclusive group, can
// be left with none chosen.
class GrupoOpcoes : public QObject {
    Q_OBJECT
public:
    explicit GrupoOpcoes(QObject *parent = nullptr);
    // Adds an option; `valor` is what a form stores for it (see valor()).
    void adiciona(QRadioButton *opcao, const QString &valor = QString());
    QList<QRadioButton *> opcoes() const { return opcoes_; }
    // The chosen option, or null.
    QRadioButton *escolhida() const;
    // Chooses one (null: none); emits no `clicada`.
    void escolhe(QRadioButton *opcao);
    // Leaves every option unset.
    void limpa() { escolhe(nullptr); }

    // The stored value of the chosen option; "" when none is chosen.
    QString valor() const;
    // Chooses the option whose stored value is `valor` (case aside); an
    // empty or unknown value leaves every option unset. Emits no `clicada`.
    void escolheValor(const QString &valor);

signals:
    // The user clicked an option (the option's Click).
    void clicada(QRadioButton *opcao);

private:
    QButtonGroup grupo_;
    QList<QRadioButton *> opcoes_;
    QStringList valores_; // stored value of each option, by position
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

// A caption label placed in twips (left, top, width, height). With `caixa`,
// a box already made beside it in `pai` (its parent), the caption is that
// box's label (criaLegenda).
QLabel *criaRotulo(QWidget *pai, const QString &texto, int left, int top, int width, int height,
                   QWidget *caixa = nullptr);

} // namespace tessavar

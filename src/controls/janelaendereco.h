#pragma once
// The base of the registers that keep an address: the church and the
// congregations windows.

#include "controls/combos.h"
#include "controls/formulario.h"
#include "controls/listaregistros.h"
#include "controls/mascaras.h"
#include "shell/janelamodal.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QLineEdit;

namespace tessavar {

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
    // Never shown: the code of the row last picked in the list.
    QString Combo1;

    virtual void Cadastrar_Click() = 0;
    virtual void Alterar_Click() = 0;
    virtual void Excluir_Click() = 0;
    void Cmdlimpar_Click() { Limpar(); }
    virtual void Limpar() = 0;

protected:
    JanelaEndereco(const DesenhoRegistro &desenho, QWidget *parent);

    // Boxes and buttons; their object names are these names.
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

    // The list's ItemClick.
    virtual void linhaClicada(QTreeWidgetItem *item) = 0;
    // Form_QueryUnload: the main window's buttons come back.
    void aoFechar() override;

    // "Formulário " followed by the window's name.
    QString rotulo() const;

    // A text box on the row at `top` and its caption (left edge and width
    // in twips) beside it, as its label.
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
    ListaRegistros *montaEndereco(int top, int colunaIgreja, const QList<CampoFormulario> &antes,
                                  const QList<CampoFormulario> &depois);
    // Columns written with a fixed value by every save.
    void defineFixo(const QString &coluna, const QString &valor) { formulario_.fixo(coluna, valor); }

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
    // The row's columns, their boxes and list columns, and the fixed columns.
    Formulario formulario_;
};

} // namespace tessavar

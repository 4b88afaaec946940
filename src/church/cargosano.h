#pragma once
// What the council and deacons' board windows share: a year box with its "Ver"
// button, a few office boxes filled with candidates, the minutes box, a
// reference list, the year's rows in a hidden list and the Cadastrar /
// Alterar / Limpar buttons. Each window keeps its own queries, load order,
// messages and button states; this class only holds the common mechanics.

#include "church/controles.h"
#include "shell/janela.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QLineEdit;

namespace tessavar {

class CargosAno : public JanelaModal {
    Q_OBJECT
public:
    // One office box: object name, caption and the column it is stored in.
    struct Cargo {
        QString objeto;
        QString rotulo;
        QString coluna;
    };

    // The window's own names and texts.
    struct Desenho {
        QString janela;        // object name, also the error report's label
        QString legenda;       // window caption
        bool ferramenta;       // a tool window
        QString tabela;        // the table of the year's rows
        QString colunaCodigo;
        QString colunaAno;
        QString colunaAta;
        QList<Cargo> cargos;   // stored at positions 1..n
        QString lista;         // visible reference list's object name
        QString listaAno;      // hidden list of the year's rows
        QString cabecalhoNome; // header of the reference list's name column
        int larguraTexto;      // longest text a box takes (the column's width)
    };

    // Boxes, buttons and lists, by their names in the layout.
    ComboEditavel *CBAno = nullptr;
    BotaoImagem *Ver = nullptr;
    QLineEdit *txtata = nullptr;
    BotaoImagem *cmdCadastroConselho = nullptr;
    BotaoImagem *cmdAlterarConselho = nullptr;
    BotaoImagem *Cmdlimpar = nullptr;
    // Never shown: the code of the row last copied into the fields (its text),
    // and the codes of the rows the load step read (its list).
    ComboEditavel *cbcodigo = nullptr;

    // The office boxes in storage order.
    const QList<ComboNomes *> &caixasCargos() const { return cargos_; }
    ListaRegistros *listaReferencia() const { return lista_; }
    ListaRegistros *linhasDoAno() const { return listaAno_; }

    // Empties the office boxes and the minutes box; nothing else changes.
    void Limpar();

protected:
    CargosAno(const Desenho &desenho, QWidget *parent);

    // Runs an event's body; a failure reaches the user through the error report.
    bool executa(const QString &procedimento, const std::function<void()> &corpo);

    // Refills the hidden list with the rows a select returns, in its order.
    void carregaLinhasAno(const QString &sql, const QVariantList &parametros);
    // Copies the hidden list's first row into the fields; false when it is empty.
    bool copiaPrimeiraLinha();
    // The year look-up, with the window's own loader of the year's rows.
    void consultaAno(const std::function<void()> &carregaAno);
    // Appends to a box, in one database action, the first column of each row a
    // select returns; the second column, when asked, goes into cbcodigo's list.
    void carregaCandidatos(ComboNomes *caixa, const QString &sql, bool comCodigos);
    // Stores the office, minutes and year boxes at positions 1..n+2: into a new
    // row, or into the row whose key is the text of cbcodigo.
    void gravaLinha(bool nova);
    // The text of cbcodigo and whether it names a row.
    QString codigoAtual() const;
    void esqueceCodigo();

    void novoEstado();
    void estadoEdicao();

    void aoFechar() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

    // The year box's pick from its list (not a typed year).
    virtual void anoEscolhido() = 0;

    const Desenho desenho_;

private:
    void montaTela();
    QString rotulo() const;

    QList<ComboNomes *> cargos_;
    ListaRegistros *lista_ = nullptr;
    ListaRegistros *listaAno_ = nullptr;
    // Set while the year box's editor finishes an edit: the combo then
    // "activates" a typed year that matches an item, which is no pick.
    bool terminandoEdicao_ = false;
};

} // namespace tessavar

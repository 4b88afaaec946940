#pragma once
// What the council and deacons' board windows share: a year box with its "Ver"
// button, a few office boxes filled with candidates, the minutes box, a
// reference list, the year's rows in a hidden list and the Cadastrar /
// Alterar / Limpar buttons, with the year look-up and "Limpar" that both run
// alike. Each window keeps its own queries, load order, messages and what it
// shows after a save.

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "shell/janelamodal.h"
#include "base/uiservices.h"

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
    // One office box: its object name (which also gives its caption) and the
    // column it is stored in.
    struct Cargo {
        QString objeto;
        QString coluna;
    };

    // The window's own names and texts.
    struct Desenho {
        QString janela;        // object name, also the error report's label
        QString legenda;       // window caption
        bool ferramenta;       // a tool window
        QString tabela;        // the table of the year's rows (key `Codigo`)
        QString colunaAno;
        QString colunaAta;
        QList<Cargo> cargos;   // stored at positions 1..n
        QString lista;         // visible reference list's object name
        QString listaAno;      // hidden list of the year's rows
        QString cabecalhoNome; // header of the reference list's name column
        int larguraTexto;      // longest text a box takes (the column's width)
    };

    // Empties the office boxes and the minutes box; nothing else changes.
    void Limpar();

    // The year look-up: a pick from the year list, or "Ver" for a typed year.
    void CBAno_Click();
    void Ver_Click();
    // Limpar, the reference list again, the new state.
    void Cmdlimpar_Click();
    virtual void cmdCadastroConselho_Click() = 0;
    virtual void cmdAlterarConselho_Click() = 0;

protected:
    CargosAno(const Desenho &desenho, QWidget *parent);

    // Boxes, buttons and lists; their object names are these names.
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

    // The window's loaders: the reference list, and the year's rows for the
    // text of the year box.
    virtual void carregaReferencia() = 0;
    virtual void carregaAno() = 0;

    // Runs an event's body; a failure reaches the user through the error report.
    bool executa(const QString &procedimento, const std::function<void()> &corpo);

    // Appends to a list one row per row of a select (the fields named, in the
    // select's order), on the connection the caller opened.
    static void adicionaLinhas(ListaRegistros *lista, const QString &sql, const QStringList &campos,
                               const QVariantList &parametros = {});
    // Refills the hidden list with the year's rows a select returns, in its order.
    void carregaLinhasAno(const QString &sql, const QVariantList &parametros);
    // Copies the hidden list's first row into the fields; false when it is empty.
    bool copiaPrimeiraLinha();
    // Appends to a box, in one database action, the first column of each row a
    // select returns; the second column, when asked, goes into cbcodigo's list.
    void carregaCandidatos(ComboNomes *caixa, const QString &sql, bool comCodigos);
    // The checks before a registration: every office, then the minutes; each
    // failure shows its message with the window's icon. True when both pass.
    bool camposPreenchidos(const QString &mensagemCargos, MsgIcon icone);
    // Stores the office, minutes and year boxes at positions 1..n+2: into a new
    // row, or into the row whose key is the text of cbcodigo.
    void gravaLinha(bool nova);
    // The text of cbcodigo: the row a look-up showed, or empty.
    QString codigoAtual() const;

    void novoEstado();
    void estadoEdicao();

    void aoFechar() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

    const Desenho desenho_;

private:
    void montaTela();
    QString rotulo() const;
    void consultaAno(const QString &procedimento);
    void esqueceCodigo();

    QList<ComboNomes *> cargos_;
    ListaRegistros *lista_ = nullptr;
    ListaRegistros *listaAno_ = nullptr;
};

} // namespace tessavar

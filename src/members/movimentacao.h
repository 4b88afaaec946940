#pragma once
// The member movement window: the secretary chooses a kind of movement
// (profession of faith, transfer, exclusion or separate roll, removal from the
// separate roll, death, reactivation, discipline, restoration), names the
// member and records it. What each kind lists, shows and writes is the table
// of members/movimentos.h.

#include "members/movimentos.h"
#include "shell/janelamodal.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace tessavar {

class BotaoImagem;
class ComboEditavel;
class ComboNomes;
class GrupoOpcoes;
class ListaRegistros;
class SeletorData;

class UsrMovimentacao : public JanelaModal {
    Q_OBJECT
public:
    // Builds the window and runs its load step; show it with exec().
    explicit UsrMovimentacao(QWidget *parent = nullptr);

    void Form_Load();
    // "Registar": records the chosen kind for the named member, then resets.
    void cmdCadMovimentacao_Click();
    void Cmdlimpar_Click() { Limpar(); }

    // Un-chooses every kind, hides the panels and the name row, empties the
    // minutes boxes of the profession, shared and reactivation panels.
    void Limpar();
    // Empties the five name boxes: their lists and their text.
    void carregar();

    // The officer look-up for the name in the transfer or exclusion box:
    // the member's officer rows into the hidden list, then the first row
    // read into the hidden flag (emptied when there is none).
    void LoadOficiaisTransferencia();
    void VerOficiaisTransferencia();
    void LoadOficiaisExclusao();
    void VerOficiaisExclusao();

protected:
    void aoFechar() override;

private:
    void montaTela();
    void montaPaineis();
    QString rotulo() const;

    // The click of a kind's option.
    void escolhe(const Movimento &m);
    void mostraPainelCompartilhado(const Movimento &m);
    const Movimento *escolhido() const;
    const RegistroMovimento *registroEscolhido(const Movimento &m) const;

    void carregaOficiais(const ComboNomes *caixa);
    void copiaOficial();
    // Writes the recording in one transaction; the number of member rows written.
    int grava(const RegistroMovimento &r, const QString &nome, const QVariant &chave, bool retiraOficiais);
    QVariant valor(const ColunaMovimento &c) const;

    ComboNomes *caixaNome(const QString &objeto) const { return caixas_.value(objeto); }

    GrupoOpcoes *tipos_ = nullptr;
    QHash<QString, QRadioButton *> opcoes_;
    QFrame *Frame1 = nullptr;
    QFrame *Frame14 = nullptr;
    QLabel *Label4 = nullptr;
    QHash<QString, ComboNomes *> caixas_;
    QHash<int, QFrame *> paineis_;
    QHash<QString, SeletorData *> datas_;
    QHash<QString, QLineEdit *> textos_;

    GrupoOpcoes *opcoesPainel_ = nullptr;
    QRadioButton *Option5 = nullptr;
    QRadioButton *Option6 = nullptr;
    QRadioButton *Option9 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label10 = nullptr;

    QLineEdit *ano_ = nullptr;
    QLineEdit *txtcongrega = nullptr;
    ComboEditavel *CBCodigo = nullptr;
    ListaRegistros *LstOficiais = nullptr;

    BotaoImagem *cmdCadMovimentacao = nullptr;
    BotaoImagem *Cmdlimpar = nullptr;
    BotaoImagem *cmdAlterarMembro = nullptr;
};

} // namespace tessavar

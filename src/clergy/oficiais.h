#pragma once
// The officer register: the church's elders and deacons, chosen by name among
// the active male members, one row of TBOficiais per election.

#include "shell/janelamodal.h"

#include <QString>
#include <QStringList>

#include <memory>

class QLineEdit;
class QRadioButton;
class QTreeWidgetItem;
class QWidget;

namespace tessavar {

class BotaoImagem;
class ComboNomes;
class GrupoOpcoes;
class Formulario;
class ListaRegistros;
class SeletorData;

class UsrCadOficiais : public JanelaModal {
    Q_OBJECT
public:
    // Builds the window and runs its load step; show it with exec().
    explicit UsrCadOficiais(QWidget *parent = nullptr);
    ~UsrCadOficiais() override;

    void Form_Load();
    void LoadOficiais();
    void CBMembro_Click(int indice);
    void Cadastrar_Click();
    void Alterar_Click();
    void Excluir_Click();
    void Cmdlimpar_Click();
    void LstOficiais_ItemClick(QTreeWidgetItem *item);
    void Limpar();

protected:
    // Form_QueryUnload: the main window's buttons come back.
    void aoFechar() override;

private:
    void montaTela();
    void carregaCandidatos();
    void LoadOficiaisCargo(int indice);
    void Vercongrega();
    void montaFormulario();
    // A save's check of the date boxes: each empty or showing a date.
    bool datasConferem();
    // The boxes into a new row, or into the row on display.
    void gravaOficial(bool novo);

    ComboNomes *CBMembro = nullptr;
    QLineEdit *txtcongrega = nullptr;
    QRadioButton *OptPresbitero = nullptr;
    QRadioButton *OptDiacono = nullptr;
    GrupoOpcoes *cargo_ = nullptr;
    SeletorData *DtpInvestidura = nullptr;
    SeletorData *DtpInicio = nullptr;
    SeletorData *Dtpfinal = nullptr;
    QLineEdit *txtata = nullptr;
    QRadioButton *OptionAtivo = nullptr;
    QRadioButton *OptionInativo = nullptr;
    GrupoOpcoes *ativo_ = nullptr;
    BotaoImagem *Cadastrar = nullptr;
    BotaoImagem *Excluir = nullptr;
    BotaoImagem *Alterar = nullptr;
    BotaoImagem *Cmdlimpar = nullptr;
    ListaRegistros *LstOficiais = nullptr;

    // Never shown: the code of the officer row on display, and the
    // congregations the name choice found for the chosen member.
    QString CBCodigo;
    QStringList LstMembros;

    // The officer row: column, box and list column, for the list, the pick and both saves.
    std::unique_ptr<Formulario> formulario_;
};

} // namespace tessavar

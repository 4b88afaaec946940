#pragma once
// The pastor register: the church's pastors, serving and former, one row of
// TBPastores each, with their own register numbers from TBNumeracaoPastor.
// Pastors are reached through the name combo, which lists the serving ones.

#include "shell/janelamodal.h"

#include <QString>

#include <memory>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace tessavar {

class BotaoImagem;
class ComboEditavel;
class ComboNomes;
class DataCombos;
class Formulario;
class GrupoOpcoes;
class ListaRegistros;
class MascaraEntrada;
class SeletorData;

class UsrCadPastores : public JanelaModal {
    Q_OBJECT
public:
    // Builds the window and runs its load step; show it with exec().
    explicit UsrCadPastores(QWidget *parent = nullptr);
    ~UsrCadPastores() override;

    void Form_Load();
    void CBMembro_Click(int indice);
    void cmdCadMembro_Click();
    void cmdAlterarMembro_Click();
    void Cmdlimpar_Click();
    void Limpar();

protected:
    // Form_QueryUnload: the main window's buttons come back.
    void aoFechar() override;

private:
    void montaTela();
    void montaCampos();
    void ordemTabulacao();
    void ligaOpcoes();
    void carregaListas();
    void carregaNomes();
    void numeracao();
    void LoadPastores(int indice);
    void VerPastores();
    // A save's check of the dates, in screen order: each date box empty or
    // showing a date; the birth and wedding dates, once the user changed
    // them, dates that stand (the wedding one while its panel shows).
    bool datasConferem();
    // After either save: civil options off, the form cleared, the next
    // number, the serving pastors again.
    void depoisDeGravar();

    // The option reactions, run by a click and by a pick alike.
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option6_Click();
    void Option4_Click();

    QString rotulo() const;

    SeletorData *DTPCadastro = nullptr;
    QLineEdit *txtregistro = nullptr;
    ComboNomes *CbMembro = nullptr;
    QRadioButton *Option5 = nullptr;
    QRadioButton *Option7 = nullptr;
    QRadioButton *Option6 = nullptr;
    QRadioButton *Option4 = nullptr;
    ComboEditavel *CBCampo = nullptr;
    ComboEditavel *Cbdia1 = nullptr;
    ComboEditavel *CBMes1 = nullptr;
    ComboEditavel *CBAno1 = nullptr;
    QLineEdit *txtpai = nullptr;
    QLineEdit *txtmae = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
    QLineEdit *Text2 = nullptr;
    QWidget *Frame2 = nullptr;
    QLineEdit *txtconjuge = nullptr;
    ComboEditavel *Cbdia4 = nullptr;
    ComboEditavel *CBMes4 = nullptr;
    ComboEditavel *CBano4 = nullptr;
    QLineEdit *txtrua = nullptr;
    QLineEdit *txtbairro = nullptr;
    QLineEdit *txtcidade = nullptr;
    MascaraEntrada *txttelefone = nullptr;
    MascaraEntrada *txtcelular = nullptr;
    QLineEdit *txtemail = nullptr;          // the row captioned "Naturalidade", stored in Email
    QLineEdit *txtnaturalidade = nullptr;   // the row captioned "Email", stored in Naturalidade
    QLineEdit *txtNacionalidade = nullptr;
    SeletorData *DtpEleicao = nullptr;
    ComboEditavel *CBPrimeiroAno = nullptr;
    ComboEditavel *CBUltimoAno = nullptr;
    QLineEdit *txtatapastor = nullptr;
    BotaoImagem *cmdCadMembro = nullptr;
    BotaoImagem *cmdAlterarMembro = nullptr;
    BotaoImagem *Cmdlimpar = nullptr;

    GrupoOpcoes *ativo_ = nullptr;
    GrupoOpcoes *titularidade_ = nullptr;
    GrupoOpcoes *civil_ = nullptr;

    // Never shown: the pick's buffer, the code of the pastor on display, and
    // the register-number counter's list, key and value.
    ListaRegistros *LstPastores = nullptr;
    QString CBcodmembro;
    ListaRegistros *LstNumero = nullptr;
    QComboBox *Combo4 = nullptr;
    QLineEdit *txtnumero = nullptr;

    // The pastor row: column and box of each of its 28 columns, with the
    // rules of the options, for the pick and both saves.
    std::unique_ptr<Formulario> formulario_;
    // Set while a pick shows an auxiliary pastor: only then is the field shown.
    bool mostraCampo_ = false;
    // The birth and wedding dates of three combos, with what they showed at
    // the pick or the clearing.
    std::unique_ptr<DataCombos> nascimento_;
    std::unique_ptr<DataCombos> casamento_;
};

} // namespace tessavar

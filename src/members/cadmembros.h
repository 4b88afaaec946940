#pragma once
// The member register: registering, finding, altering and deleting the
// members of TBMembros, each new member numbered from the counter
// TBNumeracao.

#include "controls/formulario.h"
#include "members/numeracao.h"
#include "shell/janelamodal.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QVariant>
#include <QString>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidgetItem;

namespace tessavar {

class BlocoLinhas;
class BotaoImagem;
class MascaraEntrada;

class UsrCadMembros : public JanelaModal {
    Q_OBJECT
public:
    // Builds the window and runs its load step; show it with exec().
    explicit UsrCadMembros(QWidget *parent = nullptr);
    ~UsrCadMembros() override;

protected:
    // Form_QueryUnload: the main window's buttons come back; the input is dropped.
    void aoFechar() override;

private:
    // Layout and wiring (cadmembros.cpp).
    void montaFormulario();
    void montaOcultos();
    void montaListas();
    void ligaRegras();
    QString rotulo() const;

    // Opening step.
    void Form_Load();
    void carregaCombos();

    // Register number and day code.
    ControlesNumeracao numeracao() const;
    void proximoNumero();
    void DefineND();

    // Member list and lookup (cadmembros_lista.cpp).
    void CarregaMembros();
    void LoadMembros();
    void LoadMembrosClick(const QString &nome);
    void LoadConfereNome();
    void verconferenome();
    void VerMembro();
    void CBMembro_Click();
    void LstMembros_ItemClick(QTreeWidgetItem *item);
    void LstMembros_ColumnClick(int coluna);
    // Fills the list from rows read whole; false when the window closed
    // while pending events ran.
    bool preencheLista(const BlocoLinhas &linhas, bool deixaEventos);
    BlocoLinhas leMembros(const QString &filtro, const QVariantList &params, int line);
    void mostraData(SeletorData *picker, const QString &dia, int mes, const QString &ano);

    // Saving (cadmembros_grava.cpp).
    void cmdCadMembro_Click();
    bool passaChecagens();
    // Each picker empty or showing a date; the first that shows none is refused.
    bool datasConferem();
    bool ehDuplicado();
    void dataNascimentoDoPicker();
    void gravaNovoMembro();
    void cmdAlterarMembro_Click();
    void Excluir_Click();
    void Cmdlimpar_Click();
    void Limpar();
    void estadoNovo();

    // Input rules (cadmembros.cpp).
    void copiaData(SeletorData *picker, QComboBox *dia, QComboBox *mes, QComboBox *ano, const QString &regra);
    void DTPicker_Change();
    void DTPicker_Click();
    void DTPicker2_Change();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Optsede_Click();
    void Optcongregacao_Click();
    // The congregation combo shown exactly while "Congregação" is chosen.
    void mostraCongregacao();
    void mostraCasamento(bool casado, bool outro);
    void defineData(SeletorData *picker, const QDate &dia);

    // The field table: every column the window reads or writes, in the
    // member list's order (cadmembros_campos.cpp).
    void montaCampos();
    Formulario formulario_;

    // Visible controls, rows top to bottom.
    QGroupBox *Frame1 = nullptr;
    SeletorData *DTPCadastro = nullptr;
    QLineEdit *txtregistro = nullptr;
    ComboNomes *CbMembro = nullptr;
    QRadioButton *OptionM = nullptr;
    QRadioButton *OptionF = nullptr;
    QLineEdit *txtpai = nullptr;
    QLineEdit *txtmae = nullptr;
    QLineEdit *txtNacionalidade = nullptr;
    QLineEdit *txtnaturalidade = nullptr;
    SeletorData *DTPicker = nullptr;
    QLineEdit *txtprofissao = nullptr;
    QRadioButton *Option5 = nullptr;
    QRadioButton *Option4 = nullptr;
    QLineEdit *txtrua = nullptr;
    QLineEdit *txtbairro = nullptr;
    QLineEdit *txtcidade = nullptr;
    MascaraEntrada *txttelefone = nullptr;
    MascaraEntrada *txtcelular = nullptr;
    QLineEdit *txtemail = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLabel *Label21 = nullptr;
    SeletorData *DTPicker2 = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *txtconjuge = nullptr;
    QRadioButton *Opt1professo = nullptr;
    QRadioButton *Opt2professo = nullptr;
    QRadioButton *Optsede = nullptr;
    QRadioButton *Optcongregacao = nullptr;
    ComboEditavel *CBCongregacao = nullptr;
    QLineEdit *txtataarrolamento = nullptr;
    BotaoImagem *cmdCadMembro = nullptr;
    BotaoImagem *cmdAlterarMembro = nullptr;
    BotaoImagem *Excluir = nullptr;
    BotaoImagem *Cmdlimpar = nullptr;
    ListaRegistros *LstMembros = nullptr;

    // Option groups.
    GrupoOpcoes *sexo_ = nullptr;
    GrupoOpcoes *instrucao_ = nullptr;
    GrupoOpcoes *civil_ = nullptr;
    GrupoOpcoes *professo_ = nullptr;
    GrupoOpcoes *congrega_ = nullptr;

    // Hidden working controls.
    ComboEditavel *Cbdia1 = nullptr;
    ComboEditavel *CBMes1 = nullptr;
    ComboEditavel *CBAno1 = nullptr;
    ComboEditavel *CBDia2 = nullptr;
    ComboEditavel *CBMes2 = nullptr;
    ComboEditavel *CBAno2 = nullptr;
    ComboEditavel *CBcodmembro = nullptr;
    QLineEdit *conferenome = nullptr;
    QLineEdit *conferemae = nullptr;
    QLineEdit *txtdia = nullptr;
    QLineEdit *txtmes = nullptr;
    QLineEdit *txtano = nullptr;
    QLineEdit *TXTND = nullptr;
    QLineEdit *TXTND2 = nullptr;
    ListaRegistros *LstNumero = nullptr;
    QLineEdit *txtnumero = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *txtprofesso = nullptr;
    QLineEdit *txtsexo = nullptr;

    // The code in CBcodmembro is the member the form shows: set when a row
    // is copied into the form, cleared by Limpar.
    bool membroNaTela_ = false;
    // The window closed (the fill of the list stops).
    bool fechada_ = false;
};

} // namespace tessavar

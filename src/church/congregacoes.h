#pragma once
// The congregations register: each congregation of the church, one row of
// TBCongregacoes, with the name of its mother church, address and contacts.

#include "church/controles.h"
#include "shell/janela.h"

#include <QString>

class QLineEdit;
class QTreeWidgetItem;

namespace tessavar {

class UsrCongregacoes : public JanelaModal {
    Q_OBJECT
public:
    // Builds the window and runs its load step; show it with exec().
    explicit UsrCongregacoes(QWidget *parent = nullptr);

    // Boxes, buttons and list, by their names in the layout.
    QLineEdit *txtCongregacao = nullptr;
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
    ListaRegistros *LstCongregacao = nullptr;

    // Never shown: the code of the row last picked in the list.
    QString Combo1;
    // Whether the boxes still hold the picked row: set by a pick, cleared by
    // Limpar. "Alterar" and "Excluir" act on the picked code only while set.
    bool mostraEscolhida() const { return mostraEscolhida_; }

    void Form_Load();
    void LoadCongregacoes();
    void LstCongregacao_ItemClick(QTreeWidgetItem *item);
    void Cadastrar_Click();
    void Alterar_Click();
    void Excluir_Click();
    void Cmdlimpar_Click() { Limpar(); }
    void Limpar();

protected:
    // Form_QueryUnload: the main window's buttons come back.
    void aoFechar() override;

private:
    void montaTela();
    bool mostraEscolhida_ = false;
};

} // namespace tessavar

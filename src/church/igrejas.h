#pragma once
// The church register: the church's name, synod, presbytery, address and
// contacts, one row of TbIgrejas.

#include "church/controles.h"
#include "shell/janela.h"

#include <QString>

class QLineEdit;
class QTreeWidgetItem;

namespace tessavar {

class USRIgrejas : public JanelaModal {
    Q_OBJECT
public:
    // Builds the window and runs its load step; show it with exec().
    explicit USRIgrejas(QWidget *parent = nullptr);

    // Boxes, buttons and list, by their names in the layout.
    QLineEdit *txtsinodo = nullptr;
    QLineEdit *txtpresbiterio = nullptr;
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
    ListaRegistros *LstIgreja = nullptr;

    // Never shown: the code of the row last picked, and the church name the
    // list load read last.
    QString Combo1;
    QString Text1;

    void Form_Load();
    void LoadIgrejas();
    void LstIgreja_ItemClick(QTreeWidgetItem *item);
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
};

} // namespace tessavar

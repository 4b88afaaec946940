#pragma once
// The user accounts window: create an account, change an account's password,
// delete an account. Passwords are stored hashed and never shown.

#include "shell/janelamodal.h"

#include <QString>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

namespace tessavar {

class ChameleonBtn;

class UsrAlterarSenha : public JanelaModal {
    Q_OBJECT
public:
    // Builds the window and runs its load step.
    explicit UsrAlterarSenha(QWidget *parent = nullptr);

    void Option6_Click();
    void Option4_Click();
    void cadastrasenha_Click();
    void cmdalterasenha_Click();
    void cmdExcluirUsuario_Click();
    void Limpar();

protected:
    void aoFechar() override;

private:
    void form_load();
    void carregaUsuarios();
    void carregaLista();
    // The end of every action: the window cleared and the account list refilled.
    void recomeca();
    // Whether the name is that of the one account TBSenha holds.
    bool ehAUnicaConta(const QString &nome);
    // The first account, in table order, with that name: false when none.
    bool contaPorNome(const QString &nome, int &codigo, QString &senha);
    void limpaOpcoes();

    QRadioButton *Option6 = nullptr;
    QRadioButton *Option4 = nullptr;
    QButtonGroup *opcoes_ = nullptr;
    QFrame *Frame1 = nullptr;
    QLineEdit *txtnovousuario = nullptr;
    QLineEdit *txtsenhanovo = nullptr;
    QLineEdit *txtconfirmasenhanovo = nullptr;
    QFrame *Frame2 = nullptr;
    QComboBox *CBUsuario = nullptr;
    QLineEdit *txtsenhaanterior = nullptr;
    QLineEdit *txtnovasenha = nullptr;
    QLineEdit *txtconfirmanovasenha = nullptr;
    QTreeWidget *LstUsuarios = nullptr;
    ChameleonBtn *CadastraSenha = nullptr;
    ChameleonBtn *cmdalterasenha = nullptr;
    ChameleonBtn *cmdExcluirUsuario = nullptr;
};

} // namespace tessavar

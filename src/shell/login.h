#pragma once
// The login window: the first window the program opens. It lists the
// accounts, checks the typed password and hands over to the main window.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace tessavar {

class BarraStatus;
class ChameleonBtn;
class LabelLink;
class UsrPrincipal;

class UsrLogin : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs its load step (the database is opened here).
    explicit UsrLogin(QWidget *parent = nullptr);
    ~UsrLogin() override;

    void Combo5_Click();
    void cmdLogin_Click();
    void cmdsair_Click();
    void CommandWhats_Click();
    void Label29_Click();

    // The main window once the login has shown it.
    UsrPrincipal *principal() const { return principal_; }
    QString textoIgreja() const { return TextIgreja; }
    // The account last picked in the user box (its name; "" when none).
    QString contaEscolhida() const { return txtbloqueio; }

    // One row of the hidden account list: code, stored password, name.
    struct Conta {
        QString codigo;
        QString senha;
        QString usuario;
    };
    QVector<Conta> listaSenhas() const { return lstsenha; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void LoadSenha();
    // Replaces an account's stored clear-text password by its hash.
    static void guardaHash(qint64 codigo, const QString &senha, const QString &armazenada);

    QFrame *Picture1 = nullptr;
    QComboBox *Combo5 = nullptr;
    QLineEdit *txtSenha = nullptr;
    ChameleonBtn *cmdSair = nullptr;
    ChameleonBtn *cmdLogin = nullptr;
    QPushButton *CommandWhats = nullptr;
    LabelLink *Label29 = nullptr;
    BarraStatus *StatusBar1 = nullptr;

    // Hidden state: names and codes in the order of the user box, the picked
    // account's stored password and name, the church name, the account list.
    QStringList Combo3;
    QString textoCombo3;
    QStringList Combo2;
    QString txtconferesenha;
    QString txtbloqueio;
    bool escolhida_ = false;
    qint64 codigoEscolhido_ = 0;
    QString TextIgreja;
    QVector<Conta> lstsenha;

    QPointer<UsrPrincipal> principal_;
    bool entrou_ = false;
};

} // namespace tessavar

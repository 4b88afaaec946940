#pragma once
// The small message window that the main window's "Sair" turns into the exit
// question, and the backup copy of the database that "SIM" leaves in "BKP".

#include "data/database.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace tessavar {

// Creates the folder "BKP" in the program's folder; failures are passed over.
void CriaBKP();

class uSRmENSAGEM : public QDialog {
    Q_OBJECT
public:
    explicit uSRmENSAGEM(QWidget *parent = nullptr);

    // Sets the window up as the exit question ("SIM" / "NÃO").
    void perguntaSaida();

    void Commandsim_Click();
    void Commandnao_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();

    QLabel *Image = nullptr;
    QLabel *Label = nullptr;
    QPushButton *Commandok = nullptr;
    QPushButton *Commandsim = nullptr;
    QPushButton *Commandnao = nullptr;
};

} // namespace tessavar

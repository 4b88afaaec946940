#pragma once
// The main window: the start-up upkeep of the database, the frame of launch
// buttons that open the register and report windows one at a time, the
// support chat and the way out.

#include "shell/lancamento.h"

#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVector>

class QFrame;
class QLabel;
class QPushButton;

namespace tessavar {

class BarraStatus;
class ChameleonBtn;

class UsrPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit UsrPrincipal(QWidget *parent = nullptr);
    ~UsrPrincipal() override;

    // The load step: three upgrade steps, then the year upkeep. A failure of
    // the year upkeep is raised to the caller (the login reports it).
    void Form_Load();

    // The year upkeep and its helper.
    void AtualizaAnos();
    void VerAno();
    // The church check: false when no church is registered (message shown),
    // or when the church table could not be read (reported).
    bool VerIgreja();
    // The launch protocol for one button of the table.
    void AbreFormulario(const BotaoLancamento &botao);
    // "Sair": the exit question.
    void cmdsair_Click();
    void CommandWhats_Click();

    // Replaces the window a button opens (tests plug their own windows in).
    void defineJanela(const QString &objeto, FabricaJanela fabrica);

    QString textoIgreja() const { return TextIgreja; }
    QString anoNovo() const { return txtanonovo; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void clique(int indice);

    QFrame *FramePrincipal = nullptr;
    QLabel *Sarca = nullptr;
    QPushButton *CommandWhats = nullptr;
    BarraStatus *StatusBar1 = nullptr;
    QVector<BotaoLancamento> tabela_;
    QVector<ChameleonBtn *> botoes_;

    // Window state the steps use; none of it is shown.
    QString TextIgreja;
    QString txtanonovo;
    QVector<QPair<QString, QString>> LstAno; // codigo, ano
    QString cbcodigo;
    QString txtano;
};

} // namespace tessavar

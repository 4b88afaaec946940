#pragma once
// The main window's launch buttons as one table: where each stands, what it
// says, whether it needs a registered church, and the window it opens.
//
// A window is wired in with one line in programa/janelas.cpp (the program's
// own library, since the shell does not link the areas whose windows the
// buttons open): the button's object name and a factory that creates the
// window (its load step runs as it is created).
// The window must be modal and show the main window's frame again when it
// closes (a JanelaModal whose aoFechar() calls mostraFramePrincipal()).

#include <QDialog>
#include <QString>

#include <functional>

class QWidget;

namespace tessavar {

using FabricaJanela = std::function<QDialog *(QWidget *parent)>;

enum class AcaoBotao {
    Janela, // the launch protocol: check, hide the frame, open the window modally
    Saida,  // the exit question
};

struct BotaoLancamento {
    QString objeto;   // object name: "CadIgreja", "ChameleonBtn1", ...
    QString legenda;  // caption
    QString dica;     // tooltip ("" when none)
    QString icone;    // picture name (iconeShell)
    int esquerda;     // position in the frame, twips
    int topo;
    bool verificaIgreja;
    AcaoBotao acao = AcaoBotao::Janela;
    std::function<void()> passoAntes; // runs before the church check, whatever its outcome
    FabricaJanela fabrica;            // empty: the button opens nothing yet
};

// The eleven buttons, in the order of their tab stops.
QVector<BotaoLancamento> tabelaLancamento();

// The window behind a button; empty when none is wired in.
FabricaJanela fabricaJanela(const QString &objeto);
// Wires a window in behind a button (the program does it as it starts).
void defineFabricaJanela(const QString &objeto, FabricaJanela fabrica);

} // namespace tessavar

#pragma once
// The habits every window shares: titled message boxes, required fields, the
// question before a delete, forced case, centring, register button states and
// twips.

#include "base/uiservices.h"

#include <QString>
#include <functional>

class QWidget;
class QLineEdit;
class QComboBox;
class QAbstractButton;

namespace tessavar {

// Every ordinary message box: title "GARVENHOLT RIVEZEVU".
MsgAnswer MsgPadrao(const QString &texto, MsgIcon icone = MsgIcon::Exclamation,
                    MsgButtons botoes = MsgButtons::Ok);

// Required field: true when the text is not exactly empty; otherwise shows the
// message, gives the focus back to the field when `foco` is set, and false.
bool CampoObrigatorio(const QString &texto, const QString &mensagem, MsgIcon icone,
                      QWidget *foco = nullptr);

// "Tem certeza que deseja excluir " + artigo + " " + tipo + "?" with Yes/No and
// no icon; true only for Yes.
bool ConfirmaExclusao(const QString &artigo, const QString &tipo);

enum class Caixa { Nenhuma, Alta, Baixa };

// Text in upper or lower case, accented letters included.
QString aplicaCaixa(const QString &texto, Caixa caixa);

// Whether a change rule also sets the box's background to white.
enum class Fundo { Branco, Mantido };

// Installs the change handler on a box: white background (unless kept), text
// rewritten in the case, caret kept. `depois` runs after the rewrite on every
// change.
void ForcaCaixa(QLineEdit *box, Caixa caixa, std::function<void()> depois = {}, Fundo fundo = Fundo::Branco);
void ForcaCaixa(QComboBox *box, Caixa caixa, std::function<void()> depois = {}, Fundo fundo = Fundo::Branco);

// Twips (1/1440 inch) to pixels at the screen's logical resolution.
int twips(int valor);
// Places a widget at a position and size given in twips.
void posicionaTwips(QWidget *w, int left, int top, int width, int height);

// Centres a window on its screen: both ways, or from left to right only.
void Centraliza(QWidget *janela, bool tambemVertical = true);

// New state: Cadastrar on, Alterar and Excluir off; edit state the reverse.
// Any of the buttons may be null.
void HabilitaBotoes(QAbstractButton *cadastrar, QAbstractButton *alterar, QAbstractButton *excluir,
                    bool edicao);

// The main window's launch frame, shown again by every window's close step.
void defineMostraFramePrincipal(std::function<void()> mostrar);
void mostraFramePrincipal();

} // namespace tessavar

#pragma once
// The report window "Relatórios": one row per report (an icon, its filter
// controls and an "Imprimir" button), the hidden list buffers that the
// prints read, hidden boxes for totals and counts, and four hidden combos
// with the church header lines. The window builds its controls, fills its
// combos as it opens and refreshes the members' month numbers; the reports
// themselves are plugged in from outside, one family at a time.
//
// Plugging a report family in
// ---------------------------
// A family is an `Instalador`: a function that receives the window once,
// after every control exists and before the load step runs, and connects its
// own handlers to the controls of its row. The families the program carries
// are listed one line each where the windows are plugged in (the main
// window's launch table); the window itself knows none of them.
//
//     void instalaPastores(UsrRelAniversarioSede &w)
//     {
//         w.aoClicar(BotaoRel::ChameleonBtn4, QStringLiteral("ChameleonBtn4_Click"), [&w] {
//             w.colocaLista(ListaRel::LstPastores); // the placement rule, list kept hidden
//             ...                                   // fill w.lista(ListaRel::LstPastores)
//         });
//         w.aoEscolher(ComboRel::CBCampo, QStringLiteral("CBCampo_Click"), [&w] { ... });
//         w.aoClicar(BotaoRel::imprimipastores, QStringLiteral("imprimipastores_Click"), [&w] {
//             ImprimeRelatorio p(QStringLiteral("DRPastores"));
//             p.esvazia().CabecalhoIgreja(w.igreja()).dados(w.linhasDe(ListaRel::LstPastores), {1, 2, 3, 4, 5});
//             p.mostra();
//         });
//     }
//
// Typed access: combo(), lista(), caixa(), botao(), opcao(), grupo() and
// DtpAssembleia() give the controls by the enumerators below, which bear the
// controls' own names (object names too; "OptNão" and "LstPresença" are
// spelt OptNao and LstPresenca here). The handlers that aoClicar(),
// aoEscolher() and aoOpcao() connect run with the window's error tail: a
// failure goes to the error report under "Formulário UsrRelAniversarioSede"
// and the procedure name given, and the handler ends.
//
// What the window guarantees its families:
// - every filter combo is a ComboEditavel (CBMembro3 a ComboNomes, sorted):
//   editable, no completer, no insert on Enter; its pick is aoEscolher(),
//   typing runs nothing; after the load step it lists its items with an
//   empty text;
// - CBIPB, CBSINODO, CBPRESBITERIO and CBIGREJA hold the header lines of the
//   first church row as their texts (empty with no church row);
// - the lists are hidden and stay hidden; LstAniversario keeps its rows
//   sorted by column 7, LstDados in the order added, the other eight by
//   column 1 (the name); column 0 is each row's key;
// - the option groups Sexo, Professos, Inativos and Ficha start with nothing
//   chosen; their options are chosen from code through grupo()->escolhe(),
//   which runs no click handler;
// - qUANTOS, Text1, Text4 and quorum start empty, Text2 holds "3";
//   DtpAssembleia holds today's date.

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "reports/filtrosimpressao.h"
#include "reports/impressao.h"
#include "reports/listasrelatorio.h"
#include "shell/janelamodal.h"
#include "shell/picturebutton.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLineEdit;
class QRadioButton;

namespace tessavar {

class SeletorData;
class UsrRelAniversarioSede;

// Icons and print buttons, row by row; the last pair is the tithe row.
enum class BotaoRel {
    relcr, ImprimirMembros,                 // member roll
    cmdniversede, ImprimirAniversarios,     // birthdays
    Casamentos, ImprimeCasamentos,          // wedding anniversaries
    ChameleonBtn2, imprimioficiais,         // officers
    ChameleonBtn4, imprimipastores,         // pastors
    ChameleonBtn8, ImprimirFicha,           // member sheet
    ChameleonBtn10, Imprimilista,           // presence list
    ChameleonBtn12, imprimirinativos,       // inactive members and movements
    ChameleonBtn1, imprimirdizimistas,      // tithe sheet
};

// Filter combos, then the hidden ones.
enum class ComboRel {
    CBCongregacao, CBMes, CBCongregacao2, Combo2, Combo1, CBTipo, CBCampo, CBMembro3, CBDizimos,
    cbdia, CBAno,                              // member sheet: birth day and year
    CBIPB, CBSINODO, CBPRESBITERIO, CBIGREJA,  // church header lines
};

// Hidden boxes, and the visible minutes box of the presence list.
enum class CaixaRel { qUANTOS, Text1, Text4, Text2, quorum, txtata };

enum class OpcaoRel {
    OptTodos, OptHomens, OptMulheres,                           // sex
    OptSIM, OptNao, OptTodosProfessos,                          // professing
    Option1, Option3, Option4, Option6, Option7, Option8,       // inactive members
    OptFichaEm,                                                 // blank member sheet
};

enum class GrupoRel { Sexo, Professos, Inativos, Ficha };

enum class ListaRel {
    LstMembros, LstAniversario, LstOficiais, LstPastores, LstMembrosTransf, LstMembrosExcluidos,
    LstMembrosRol, LstDizimistas, LstPresenca, LstDados,
};

// A report family's installation (see the top of this file).
using Instalador = std::function<void(UsrRelAniversarioSede &)>;

class UsrRelAniversarioSede : public JanelaModal {
    Q_OBJECT
public:
    // Builds the window, lets each family install itself, then runs the load
    // step; show it with exec().
    explicit UsrRelAniversarioSede(const QList<Instalador> &familias = {}, QWidget *parent = nullptr);
    ~UsrRelAniversarioSede() override;

    ComboEditavel *combo(ComboRel c) const;
    ListaRegistros *lista(ListaRel l) const;
    QLineEdit *caixa(CaixaRel c) const;
    ChameleonBtn *botao(BotaoRel b) const;
    QRadioButton *opcao(OpcaoRel o) const;
    GrupoOpcoes *grupo(GrupoRel g) const;
    SeletorData *DtpAssembleia() const;

    // A click of an icon or print button, a pick from a combo's list, a click
    // of an option by the user: each runs `corpo` under the window's error tail.
    void aoClicar(BotaoRel b, const QString &procedimento, std::function<void()> corpo);
    void aoEscolher(ComboRel c, const QString &procedimento, std::function<void()> corpo);
    void aoOpcao(OpcaoRel o, const QString &procedimento, std::function<void()> corpo);

    // The placement rule of an icon that fills a list: the list moves to
    // (7200, 960), 12975 × 8835 twips, and stays hidden; every other list is
    // hidden.
    void colocaLista(ListaRel l);

    // The filters of the print button `imprimir` when its family loads that
    // print's list by them (FiltrosImpressao, in its own header), made by the
    // family's install with defineFiltros() (a second call gives the first's);
    // null for any other print. carregou() tells them, when there are any, that a
    // loader of that print filled its list by `textos`.
    FiltrosImpressao *filtros(BotaoRel imprimir) const;
    FiltrosImpressao &defineFiltros(BotaoRel imprimir, const QList<ComboRel> &caixas, ListaRel lista,
                                    std::function<void(const QStringList &)> carrega, bool avisaSemCarga = true);
    void carregou(BotaoRel imprimir, const QStringList &textos);

    // What a print step reads: the church header lines as the header combos
    // hold them, and a list's rows from the first to the last, each its
    // sub-items 1, 2, 3, ... (the key left out).
    Igreja igreja() const;
    LinhasLista linhasDe(ListaRel l) const;

    // "Formulário UsrRelAniversarioSede", the label of its error reports.
    static QString rotulo();

    // The load step; the constructor runs it.
    void Form_Load();

protected:
    // Form_QueryUnload: the main window's launch buttons come back.
    void aoFechar() override;

private:
    struct Controles;
    std::unique_ptr<Controles> c_;
};

} // namespace tessavar

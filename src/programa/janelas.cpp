// The windows the main window's buttons open, one line each: the button's
// object name and how to create its window.

#include "programa/programa.h"

#include "church/congregacoes.h"
#include "church/conselho.h"
#include "church/igrejas.h"
#include "church/junta.h"
#include "clergy/oficiais.h"
#include "controls/acessodata.h"
#include "clergy/pastores.h"
#include "members/cadmembros.h"
#include "members/movimentacao.h"
#include "reports/calendar/aniversarios.h"
#include "reports/calendar/dizimos.h"
#include "reports/calendar/listasclero.h"
#include "reports/calendar/presenca.h"
#include "reports/relatorios.h"
#include "reports/rolmembros.h"
#include "reports/status/familias.h"
#include "shell/alterarsenha.h"
#include "shell/lancamento.h"
#include "shell/qtuiservices.h"

namespace tessavar {

namespace {

template <typename Janela>
FabricaJanela cria()
{
    return [](QWidget *parent) -> QDialog * { return new Janela(parent); };
}

// The report families the report window carries, one line each.
QList<Instalador> familiasRelatorio()
{
    return {
        instalaRolMembros,
        instalaAniversarios,
        instalaCasamentos,
        instalaDizimistas,
        instalaOficiais,
        instalaPastores,
        instalaPresenca,
        instalaInativos,
        instalaFichaMembro,
    };
}

} // namespace

void registraJanelas()
{
    defineFabricaJanela(QStringLiteral("CadIgreja"), cria<USRIgrejas>());
    defineFabricaJanela(QStringLiteral("ChameleonBtn1"), cria<UsrCongregacoes>());
    defineFabricaJanela(QStringLiteral("ChameleonBtn2"), cria<UsrCadMembros>());
    defineFabricaJanela(QStringLiteral("ChameleonBtn7"), cria<UsrAlterarSenha>());
    defineFabricaJanela(QStringLiteral("conselho"), cria<UsrCargosConselho>());
    defineFabricaJanela(QStringLiteral("ChameleonBtn9"), cria<UsrJunta>());
    defineFabricaJanela(QStringLiteral("ChameleonBtn5"), cria<UsrMovimentacao>());
    defineFabricaJanela(QStringLiteral("ChameleonBtn4"), cria<UsrCadOficiais>());
    defineFabricaJanela(QStringLiteral("ChameleonBtn3"), cria<UsrCadPastores>());
    defineFabricaJanela(QStringLiteral("ChameleonBtn6"), [](QWidget *parent) -> QDialog * {
        return new UsrRelAniversarioSede(familiasRelatorio(), parent);
    });
}

void preparaPrograma()
{
    instalaUiQt();
    // A screen reader reads every box through the program's own interfaces,
    // from the first window on.
    AcessoData::instala();
    registraJanelas();
}

} // namespace tessavar

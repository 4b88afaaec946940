// The windows the main window's buttons open, one line each: the button's
// object name and how to create its window.

#include "shell/lancamento.h"

#include "church/congregacoes.h"
#include "church/conselho.h"
#include "church/igrejas.h"
#include "church/junta.h"
#include "shell/alterarsenha.h"

#include <QHash>

namespace tessavar {

namespace {

template <typename Janela>
FabricaJanela cria()
{
    return [](QWidget *parent) -> QDialog * { return new Janela(parent); };
}

const QHash<QString, FabricaJanela> &janelas()
{
    static const QHash<QString, FabricaJanela> tabela = {
        {QStringLiteral("CadIgreja"), cria<USRIgrejas>()},
        {QStringLiteral("ChameleonBtn1"), cria<UsrCongregacoes>()},
        {QStringLiteral("ChameleonBtn7"), cria<UsrAlterarSenha>()},
        {QStringLiteral("conselho"), cria<UsrCargosConselho>()},
        {QStringLiteral("ChameleonBtn9"), cria<UsrJunta>()},
    };
    return tabela;
}

} // namespace

FabricaJanela fabricaJanela(const QString &objeto)
{
    return janelas().value(objeto);
}

} // namespace tessavar

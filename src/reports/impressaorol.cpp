#include "reports/impressaorol.h"

namespace tessavar {

// Each caption and its rule stand over the column whose values they name; the
// congregation column, named once in the line above, has neither.
QStringList legendasRolMembros()
{
    return {QStringLiteral("NOME DO MEMBRO"), QStringLiteral("ONDE MORA"), QString(), QStringLiteral("CELULAR"),
            QStringLiteral("PROFESSO?")};
}

QStringList reguasRolMembros()
{
    return {regua(47), regua(38), QString(), regua(32), regua(34)};
}

void imprimeRolMembros(const RolMembros &rol)
{
    ImprimeRelatorio p(QStringLiteral("DRMembros"));
    p.esvazia()
        .CabecalhoIgreja(rol.igreja)
        .titulo(QStringLiteral(""))
        .titulo(QStringLiteral("CONGREGAÇÃO: ") + rol.congregacao)
        .titulo(QStringLiteral("Total de Membros: ") + rol.total)
        .titulo(QStringLiteral(""))
        .titulo(QStringLiteral(""))
        .linha(legendasRolMembros())
        .linha(reguasRolMembros())
        .dados(rol.membros, {1, 2, 3, 4, 5});
    p.mostra();
}

} // namespace tessavar

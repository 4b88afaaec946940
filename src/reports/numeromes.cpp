#include "reports/numeromes.h"

#include "data/consulta.h"
#include "data/database.h"
#include "data/erro.h"

namespace tessavar {

const QList<QPair<QString, int>> &mesesDoAno()
{
    static const QList<QPair<QString, int>> meses = {
        {QStringLiteral("JANEIRO"), 1},  {QStringLiteral("FEVEREIRO"), 2}, {QStringLiteral("MARÇO"), 3},
        {QStringLiteral("ABRIL"), 4},    {QStringLiteral("MAIO"), 5},      {QStringLiteral("JUNHO"), 6},
        {QStringLiteral("JULHO"), 7},    {QStringLiteral("AGOSTO"), 8},    {QStringLiteral("SETEMBRO"), 9},
        {QStringLiteral("OUTUBRO"), 10}, {QStringLiteral("NOVEMBRO"), 11}, {QStringLiteral("DEZEMBRO"), 12},
    };
    return meses;
}

void AtualizaNumeroMes()
{
    // One opening and one transaction for the twelve months: each month is
    // one statement that sets the number of all its members at once (row by
    // row, in twelve openings, the refresh took seconds on a large roll), and
    // a month that fails is rolled back to its savepoint and passed over on
    // its own, as a failing row used to be. "Begins with" compares the first
    // characters, letter case folded as the database folds it; a member that
    // already holds its number is not written again.
    ignorandoFalha([] {
        AbreDB();
        Transacao transacao;
        for (const auto &mes : mesesDoAno()) {
            const bool ok = ignorandoFalha([&mes] {
                cn().execute(QStringLiteral("SAVEPOINT mes"));
                cn().execute(QStringLiteral("UPDATE TBMembros SET NumeroMes = ? "
                                            "WHERE substr(Mes1, 1, ?) = ? COLLATE NOCASE AND NumeroMes IS NOT ?"),
                             {mes.second, mes.first.size(), mes.first, mes.second});
            });
            if (!ok)
                ignorandoFalha([] { cn().execute(QStringLiteral("ROLLBACK TO mes")); });
            ignorandoFalha([] { cn().execute(QStringLiteral("RELEASE mes")); });
        }
        transacao.commit();
    });
    ignorandoFalha([] { FechaDB(); });
}

} // namespace tessavar

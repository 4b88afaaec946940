#include "reports/numeromes.h"

#include "data/consulta.h"
#include "data/database.h"
#include "data/erro.h"
#include "data/recordset.h"

#include <QSet>

#include <functional>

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

namespace {

// The members of a month that do not hold its number yet: "begins with"
// compares the first characters, letter case folded as the database folds
// it; a member that already holds its number is not written again.
const QString kDoMes = QStringLiteral("substr(Mes1, 1, ?) = ? COLLATE NOCASE AND NumeroMes IS NOT ?");

QVariantList doMes(const QPair<QString, int> &mes)
{
    return {mes.first.size(), mes.first, mes.second};
}

// Runs one write: true when written, false when refused. A failure of the
// file as a whole (locked by another program, read-only, its disk full) is
// raised: no other row or month would fare better, and each would try again
// for nothing or wait out the lock again.
bool grava(const std::function<void()> &escrita)
{
    try {
        escrita();
        return true;
    } catch (const DbError &e) {
        if (falhaDoArquivo(e))
            throw;
        return false;
    } catch (...) {
        return false;
    }
}

// Row by row, for a month whose one statement was refused: a row the
// database refuses keeps its number and the next row follows. A refusal that
// takes the whole transaction with it (a trigger or conflict clause that rolls
// back) starts the month over without the rows refused so far, so the rows
// written before it are not lost.
void numeraLinhaALinha(const QPair<QString, int> &mes)
{
    QList<qint64> linhas;
    percorreLinhas(QStringLiteral("SELECT rowid FROM TBMembros WHERE ") + kDoMes, doMes(mes),
                   [&linhas](Recordset &r) { linhas << r.value(0).toLongLong(); });
    QSet<qint64> recusadas;
    for (;;) {
        Transacao transacao;
        bool perdida = false;
        for (const qint64 linha : linhas) {
            if (recusadas.contains(linha))
                continue;
            const bool gravada = grava([&mes, linha] {
                cn().execute(QStringLiteral("UPDATE TBMembros SET NumeroMes = ? WHERE rowid = ?"), {mes.second, linha});
            });
            if (!gravada) {
                recusadas.insert(linha);
                if (!cn().emTransacao()) {
                    perdida = true;
                    break;
                }
            }
        }
        if (!perdida) {
            transacao.commit();
            return;
        }
    }
}

} // namespace

void AtualizaNumeroMes()
{
    // One opening for the twelve months, each month one statement that sets
    // the number of all its members at once (row by row, in twelve openings,
    // the refresh took seconds on a large roll). Only a month whose statement
    // is refused is written row by row, so that one member the database
    // refuses does not leave the rest of the month unnumbered. A file that
    // takes no write at all ends the refresh at its first failure: the
    // numbers stay as they are and the window opens after one wait.
    ignorandoFalha([] {
        AbreDB();
        for (const auto &mes : mesesDoAno()) {
            const bool inteiro = grava([&mes] {
                cn().execute(QStringLiteral("UPDATE TBMembros SET NumeroMes = ? WHERE ") + kDoMes,
                             QVariantList{mes.second} + doMes(mes));
            });
            if (!inteiro)
                grava([&mes] { numeraLinhaALinha(mes); });
        }
    });
    ignorandoFalha([] { FechaDB(); });
}

} // namespace tessavar

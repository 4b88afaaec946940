#pragma once
// The report window's member record sheet: the personal record of one active
// member as labels with the member's values beside them, or, with "Ficha em
// branco" chosen, the same labels over lines to fill in by hand; written into
// TBRelDados and shown through DRDados.

#include "reports/impressao.h"

#include <QString>
#include <QVector>

namespace tessavar {

// One row of the sheet: its label, the LstDados sub-item it prints (0 for
// the birth date, which joins day, month and year) and whether the blank
// sheet has it.
struct RotuloFicha {
    QString rotulo;
    int subitem = 0;
    bool emBranco = true;
};

// The LstDados sub-items of the phones, which the loader passes through the
// phone pattern.
constexpr int subTelefone = 11;
constexpr int subCelular = 12;

// The 22 rows, in the order printed.
const QVector<RotuloFicha> &rotulosFicha();

// The value a row prints for one LstDados entry (its sub-items 1 to 24).
QString valorFicha(const RotuloFicha &rotulo, const QStringList &entrada);

// The print from the entries given: the opening rows, then the filled sheet
// (guarded: no entry shows the message and stops, the opening rows kept) or
// the blank one, then the preview; `depois` runs once the preview has
// closed. False when the guard stopped it.
bool imprimeFicha(const LinhasLista &entradas, bool emBranco, const Igreja &igreja,
                  const std::function<void()> &depois = {});

} // namespace tessavar

#pragma once
// The member roll's print: the roll as the report window lists it, under the
// church header, its congregation and its total, into TBRelMembros and
// shown with DRMembros.

#include "reports/impressao.h"

namespace tessavar {

struct RolMembros {
    Igreja igreja;
    QString congregacao; // the text of CBCongregacao
    QString total;       // the text of qUANTOS
    // LstMembros in its order: sub-items 1 name, 2 city, 3 congregation,
    // 4 mobile phone, 5 professing flag (later sub-items are not printed).
    LinhasLista membros;
};

// Empties TBRelMembros, appends the header, congregation and total lines, the
// caption and rule rows and one row per member, and shows DRMembros until
// the user closes it. There is no guard: an empty roll prints its headings.
// Database failures raise DbError (the window's error tail reports them).
void imprimeRolMembros(const RolMembros &rol);

// The caption and rule rows of the roll, by staging column.
QStringList legendasRolMembros();
QStringList reguasRolMembros();

} // namespace tessavar

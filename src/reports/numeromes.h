#pragma once
// Each member's birth-month number (`NumeroMes`), rewritten from its month
// name (`Mes1`) every time the report window opens; the calendar lists sort
// by it.

#include <QList>
#include <QPair>
#include <QString>

namespace tessavar {

// The months the refresh walks, in calendar order, with their numbers.
const QList<QPair<QString, int>> &mesesDoAno();

// Gives every member whose `Mes1` begins with a month's name (letter case
// ignored, accented letters included: "março" is March) that month's number;
// a member whose `Mes1` begins with no month name keeps its number. A member
// whose row the database refuses to write keeps its number and the others
// are numbered; a month that cannot be read is passed over and the next one
// runs. A file that takes no write (locked by another program, read-only)
// ends the refresh at its first failure, every number left as it is. Shows
// nothing and never fails.
void AtualizaNumeroMes();

} // namespace tessavar

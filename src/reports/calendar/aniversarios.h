#pragma once
// The calendar lists of the report window: the birthdays of a month and the
// wedding anniversaries. Both fill the hidden list LstAniversario (kept in
// the text order of its column 7) and print into TBRelNiver, the birthdays
// with DRNiver, the weddings with DRCasamentos. Whichever of them loaded the
// list last decides what the other's print finds there.

#include <QString>

namespace tessavar {

class UsrRelAniversarioSede;

// The birthdays' row: the icon "Aniversários de Nascimento" loads every
// active member, a pick in CBMes narrows to that month, a pick in
// CBCongregacao2 to the month in CBMes and that congregation; "Imprimir"
// prints the birthdays of the month and congregation the user set in the
// boxes since the last birthday load, else those of that load, under a title
// naming that month.
void instalaAniversarios(UsrRelAniversarioSede &janela);

// The weddings' row: the icon "Aniversários de Casamento" loads every married
// active member; "Imprimir" reloads by the month in Combo2 and the
// congregation in Combo1 (each empty for no filter) and prints.
void instalaCasamentos(UsrRelAniversarioSede &janela);

// The loaders, as the icons and picks run them. Each empties LstAniversario
// and refills it with one row per member the query returns (codigo, then
// sub-items 1 name, 2 mobile through "(00)#####-####", 4 congregation, 5
// birth day, 6 birth month, 7 the sort key). Failures are DbError.
//
// Birthdays: every member whose Ativo begins with "SIM", keyed by the day
// code nd, so that they stand by the day of the month whatever the month.
void LoadAniversarios(UsrRelAniversarioSede &janela);
// Active members whose birth month begins with the text of CBMes; no key.
void LoadAniversariosMes(UsrRelAniversarioSede &janela);
// Members whose birth month begins with the text of CBMes and whose
// congregation begins with the text of CBCongregacao2; no key.
void LoadAniversariosMesCongrega(UsrRelAniversarioSede &janela);

// Weddings: active members whose civil status begins with "CASADO", narrowed
// by the texts of Combo2 (wedding month begins with) and Combo1 (congregation
// begins with) where they are not empty; sub-items 3 month number, 9 spouse,
// 10 wedding day and 11 wedding month besides, keyed by the wedding day.
void LoadCasamentos(UsrRelAniversarioSede &janela);

// The sort key of a wedding: the wedding day as two digits, then the wedding
// month's number as two ("0703" for the 7th of March, "0700" when the month
// names none), so that the list stands by the day of the month and, on one
// day, by the month; empty when the day is no day of a month (first).
QString chaveCasamento(const QString &dia, const QString &mes);

} // namespace tessavar

#pragma once
// The tithe and offering sheet of the report window: the active professing
// members of one congregation or of the mother church, a name a row with
// blank rules for the amounts written in by hand, five spare rows, a totals
// row and the deacons' signatures, into TBRelDizimistas, shown with DRDizimos.
// The sheet adds nothing up: every amount column is a rule.

#include <QString>

namespace tessavar {

class UsrRelAniversarioSede;

// The row "Relação de Dizimistas": the icon loads every active professing
// member, a pick in CBDizimos those of the congregation it names, "Imprimir"
// prints the members of the congregation the user set in CBDizimos since the
// last load, else of that load's, under a title naming it.
void instalaDizimistas(UsrRelAniversarioSede &janela);

// The loaders: LstDizimistas emptied and refilled (codigo, then 1 name,
// 2 congregation) with the members whose Ativo and Professo equal "SIM",
// and, for the second, whose congregation equals the whole text of
// CBDizimos (letter case ignored). Failures are DbError.
void LoadDizimistas(UsrRelAniversarioSede &janela);
void LoadDizimistasCongrega(UsrRelAniversarioSede &janela);

// The sheet's title for the text of CBDizimos: "DÍZIMOS DA SEDE" for exactly
// "SEDE", else "DÍZIMOS DA CONGREGAÇÃO " and the text.
QString tituloDizimos(const QString &local);

} // namespace tessavar

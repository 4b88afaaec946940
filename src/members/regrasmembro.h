#pragma once
// Small rules of the member record that need no window: the birth-day code
// the birthday lists sort by, how a stored phone is shown in the member list,
// month names, and how a stored civil status is shown.

#include <QString>
#include <QStringList>

namespace tessavar {

// The day code of a birth day "1".."31": "A".."V" for 1 to 22, then "X", "Y",
// "Z" (no "W") and "ZA".."ZF" for 26 to 31, so that the codes sort as texts
// in day order. Any other text (empty, "05", "32") has none: an empty text.
QString codigoDia(const QString &dia);

// A stored phone as the member list shows it through "(00)####-####": a value
// of digits only is laid in from the right (four digits after the hyphen, up
// to four before it, the rest in brackets with at least two digits); any
// other value (masked forms, placeholders, empty) is shown as it is.
QString mostraTelefone(const QString &valor);

// "JANEIRO".."DEZEMBRO"; the name of month 1..12, empty for any other number.
const QStringList &nomesMeses();
QString nomeMes(int mes);
// The number 1..12 of a month name, 0 when it is none.
int numeroMes(const QString &nome);
// Whether a date kept as day, month name and year, each as typed or picked,
// can stand as far as it is given: a day is a number its month has (in
// that year, when the year is a number; 29 February when it is not). An
// empty day passes, and a month that is no month name asks nothing of it
// but to be from 1 to 31.
bool diaCabeNoMes(const QString &dia, const QString &mes, const QString &ano);

// How a stored civil status is shown: which option, and whether the free
// text box shows the word.
enum class EstadoCivil { Casado, Solteiro, Outro };
EstadoCivil estadoCivilDe(const QString &valor);

} // namespace tessavar

#pragma once
// Number patterns as the lists show stored numbers: "(00)#####-####" and
// "(00)####-####" for phones, "##,#00" for totals.

#include <QString>

namespace tessavar {

// A stored value passed through a number pattern. A value that is a plain
// whole number (digits alone, an optional leading "-") is read as a number,
// so leading zeros drop, and then:
// - a pattern with "," between its digit places shows the number with the
//   locale's thousands separator and at least as many digits as it has "0"
//   places ("##,#00": 0 → "00", 7 → "07", 1234 → "1.234" in pt_BR);
// - any other pattern takes the digits from the right: a "0" place with no
//   digit left shows "0", a "#" place shows nothing, every other character
//   of the pattern stands as it is, and digits beyond the pattern's places
//   stand in front of its leftmost place ("(00)#####-####": 11987654321 →
//   "(11)98765-4321", 987654321 → "(00)98765-4321").
// Any other value (the masked text the phone boxes store, a placeholder, an
// empty or missing value) comes back unchanged.
QString FormataNumero(const QString &valor, const QString &padrao);

// Whether a value is made of the digits 0-9 alone (an empty one is not): the
// stored phones that the phone columns pass through their pattern.
bool soDigitos(QStringView valor);

// The pattern of the mobile column of the member roll and the calendar lists.
inline QString padraoCelular() { return QStringLiteral("(00)#####-####"); }
// The pattern of the phone columns of the member register and record sheet.
inline QString padraoTelefone() { return QStringLiteral("(00)####-####"); }
// The pattern of the member totals.
inline QString padraoTotal() { return QStringLiteral("##,#00"); }

} // namespace tessavar

#pragma once
// The member roll of the report window: the active members of one
// congregation, narrowed by sex and professing status, kept in name order in
// the hidden list LstMembros, with their head count in the hidden box qUANTOS.

#include <QList>
#include <QString>
#include <QStringList>

namespace tessavar {

class BlocoLinhas;
class UsrRelAniversarioSede;

// The roll's family: the icon "Membros", a pick in CBCongregacao and a click
// of any of the six options run the filter; "Imprimir" runs it and prints the
// roll it leaves.
void instalaRolMembros(UsrRelAniversarioSede &janela);

// Fills in the choices still missing (congregation "SEDE", sex "Todos",
// professing "Todos"; no option's click runs) and runs the one load that the
// choices select. Failures are DbError; the roll is then left empty with the
// total "00".
void FiltraMembros(UsrRelAniversarioSede &janela);

// Refills LstMembros with every active member whose congregation equals the
// text of CBCongregacao, as it stands (an empty text matches only members
// stored without one), and writes their total into qUANTOS.
void LoadMembrosCongrega(UsrRelAniversarioSede &janela);

// The sum of one column of a list's rows (its head counts); a value that is
// empty or no whole number counts 0.
qlonglong SomaContagem(const QList<QStringList> &linhas, int coluna);
qlonglong SomaContagem(const BlocoLinhas &linhas, int coluna);
// That sum formatted "##,#00".
QString TotalContagem(const BlocoLinhas &linhas, int coluna);

} // namespace tessavar

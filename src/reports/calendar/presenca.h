#pragma once
// The report window's row "Lista de Presença": the active professing members
// in the hidden list LstPresença, their total (Text1), the mother church's
// total (Text4) and the quorum, one third of it (quorum); printed with the
// assembly's minutes number and date into TBRelLista with DRLista, a
// signature line per member.

#include <QString>

namespace tessavar {

class UsrRelAniversarioSede;

// The icon (minutes number emptied, list, totals and quorum worked out, focus
// in the minutes box), the minutes box's change (white background) and
// "Imprimir".
void instalaPresenca(UsrRelAniversarioSede &janela);

// LstPresença refilled with every active professing member.
void LoadListaPresenca(UsrRelAniversarioSede &janela);
// Text1: the head counts of the listed members whose professing flag is
// exactly "SIM"; Text4: of those whose congregation is exactly "SEDE". Both
// formatted "#,##0"; a head count that is no whole number counts 0.
void ContaMembrosProfessos(UsrRelAniversarioSede &janela);
void ContaMembrosSede(UsrRelAniversarioSede &janela);
// quorum: the number in Text4 divided by the number in Text2, to the nearest
// whole number, formatted "#,##0".
void CalculaQuorum(UsrRelAniversarioSede &janela);

// A total as the hidden boxes hold it ("1.234", thousands separator of the
// regional settings) read back as a number; a text that is no number is 0.
qlonglong leTotal(const QString &texto);
// The quorum of a base total by a divisor, both as the boxes hold them.
QString Quorum(const QString &base, const QString &divisor);

// The print: the guard, the minutes check, the staging rows and the preview.
// False when the guard or the check stopped it.
bool imprimeListaPresenca(UsrRelAniversarioSede &janela);

} // namespace tessavar

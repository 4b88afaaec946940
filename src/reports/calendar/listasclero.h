#pragma once
// The report window's rows "Pastores" and "Oficiais": the active pastors,
// all or of one field, in the hidden list LstPastores (which the former
// pastors' option fills too) printed into TBRelPastores with DRPastores; the
// active elders and deacons, all or of one office, in LstOficiais printed
// into TBRelOficiais with DROficiais.

namespace tessavar {

class UsrRelAniversarioSede;

// The icon "Pastores" (its field emptied, every active pastor), a pick in
// CBCampo (the active pastors of that field) and "Imprimir".
void instalaPastores(UsrRelAniversarioSede &janela);

// LstPastores refilled with the active pastors; of those whose field begins
// with the text of CBCampo.
void LoadPastores(UsrRelAniversarioSede &janela);
void LoadPastoresCampo(UsrRelAniversarioSede &janela);

// The pastors' print: LstPastores filled first with the active pastors of the
// field the user typed or picked in CBCampo since the last load, else of the
// last load's field (every one when it is empty), since the former pastors'
// option fills the same list; then the guard, the staging rows and the
// preview; CBCampo emptied after it. False when the guard stopped it.
bool imprimePastores(UsrRelAniversarioSede &janela);

// The icon "Oficiais" (its office emptied, every active officer), a pick in
// CBTipo (the active officers of that office) and "Imprimir".
void instalaOficiais(UsrRelAniversarioSede &janela);

// LstOficiais refilled with the active officers; of those whose office
// begins with the text of CBTipo, every office for the entry "TODOS" (letter
// case and surrounding blanks aside).
void LoadOficiais(UsrRelAniversarioSede &janela);
void LoadOficiaisTipo(UsrRelAniversarioSede &janela);

// The officers' print, its list loaded by the office the user typed or picked
// in CBTipo since the last load, else by the last load's: one office under
// its "OFICIAL: " line (the entry's own text when the office matches one),
// or all offices with the office as a column for no office or "TODOS";
// CBTipo emptied after the preview. False when the guard stopped it.
bool imprimeOficiais(UsrRelAniversarioSede &janela);

} // namespace tessavar

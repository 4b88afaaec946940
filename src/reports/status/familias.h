#pragma once
// The member-status and member-sheet rows of the report window: their icons,
// options, combo pick and print buttons, plugged in through the window's
// install point.

#include <QString>

namespace tessavar {

class ListaRegistros;
class UsrRelAniversarioSede;

// The row "Inativos e Movimentação": the icon, the six options of Frame4
// (each places its list and runs its loader) and "Imprimir".
void instalaInativos(UsrRelAniversarioSede &janela);

// The icon: unchooses "Ex-Pastor da Igreja", "Membro transferido" and
// "Membro excluído"; loads nothing.
void ChameleonBtn12_Click(UsrRelAniversarioSede &janela);
// "Imprimir" beside it: the kind of the chosen option printed, its list
// filled afresh first; with no option chosen nothing happens.
void imprimirinativos_Click(UsrRelAniversarioSede &janela);

// The row "Ficha do Membro": the icon, the pick in CBMembro3 and "Imprimir".
void instalaFichaMembro(UsrRelAniversarioSede &janela);

// Empties the list and fills it with every active member whose name equals
// `nome` (as the database compares text), in the query's order: sub-items 1
// to 24 of the sheet, the phones through the pattern "(00)####-####".
// Failures are DbError.
void carregaDadosMembro(const QString &nome, ListaRegistros &lista);

// The sheet's procedures.
void ChameleonBtn8_Click(UsrRelAniversarioSede &janela);
void LoadDadosMembro(UsrRelAniversarioSede &janela);
void PreencheFicha(UsrRelAniversarioSede &janela);
void ImprimirFicha_Click(UsrRelAniversarioSede &janela);

} // namespace tessavar

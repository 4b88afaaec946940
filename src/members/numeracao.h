#pragma once
// The register number of a register window. A counter table (key, then
// `Numeracao`, by position) holds the last number given; the window proposes
// the next one, formatted "#,##0" in the locale's grouping, in an editable
// box, and a registration writes the number it stored back into the counter,
// so that the next proposal follows whatever number was used.
//
// The member register counts on TBNumeracao, the pastor register on
// TBNumeracaoPastor; each window hands its own controls and error label.

#include "data/database.h"

#include <QString>
#include <QVariant>

class QComboBox;
class QLineEdit;

namespace tessavar {

class ListaRegistros;

// The controls the three steps work on, all but the last owned by the window.
struct ControlesNumeracao {
    QString rotulo;                  // error label: "Formulário " + the window's name
    QString tabela;                  // the counter table
    ListaRegistros *LstNumero = nullptr; // hidden: one row per counter row (key, then the number)
    QLineEdit *txtnumero = nullptr;  // hidden: the counter's current value
    QLineEdit *Text3 = nullptr;      // hidden: the increment; null counts as "1"
    QLineEdit *txtregistro = nullptr; // the proposed register number, editable
    QComboBox *codigo = nullptr;     // hidden: the counter row's key (null when the window keeps none)
};

// The three steps always run together, in this order. Each reports its own
// failure through the error report under its own name and returns; the next
// one still runs, as the window's steps do.
//
// LoadNumeracao: empties the list and fills it with every counter row, in
// table order. A row with an empty number fails at that row (the rows before
// it stay).
void LoadNumeracao(const ControlesNumeracao &c);
// vernumeracao: the selected (first) row's number into txtnumero, its key into
// the code combo; nothing when the list is empty.
void vernumeracao(const ControlesNumeracao &c);
// apuranumeracao: txtnumero plus the increment into txtregistro, formatted.
// A counter value that is no number fails and leaves txtregistro as it was.
void apuranumeracao(const ControlesNumeracao &c);
// The three in order: the next register number shown.
void proximoRegistro(const ControlesNumeracao &c);

// "#,##0" in the default locale: 1235 is "1.235" in pt-BR.
QString formataRegistro(qlonglong numero);
// The whole number a register text stands for, as typed or as formatted
// ("1235", "1.235", " 50 "). Anything else, the empty text included, fails
// with a DbError of type mismatch.
qlonglong numeroRegistro(const QString &texto, int line = TESSAVAR_CALLER_LINE);

// The counter write-back on the open connection: the counter column of the
// first row, in table order, whose column at `posicaoFiltro` equals `filtro`
// takes the number that `registro` stands for. Fails (DbError, nothing
// written) when `registro` is no number or no row matches.
void gravaNumeracao(Connection &conexao, const QString &tabela, int posicaoFiltro, const QVariant &filtro,
                    const QString &registro, int line = TESSAVAR_CALLER_LINE);

} // namespace tessavar

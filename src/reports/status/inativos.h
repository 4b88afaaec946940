#pragma once
// The report window's row "Inativos e Movimentação": six kinds of record
// (former pastors; transferred, excluded, separate-roll, deceased and
// disciplined members), each with its option in the group Frame4, its loader
// into one of the window's hidden lists, and its print into TBRelPastores
// (layout DRPastores) or TBRelMembros (layout DRMembros).
//
// The six kinds are one table (tiposInativos()); one loader and one print
// read it.

#include "reports/impressao.h"
#include "reports/relatorios.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace tessavar {

// The six kinds, in the order the print tests their options.
enum class Inativo { ExPastores, Transferidos, Excluidos, RolSeparado, Falecidos, Disciplina };

struct TipoInativo {
    Inativo tipo;
    OpcaoRel opcao;     // its option in Frame4
    ListaRel lista;     // the report window's hidden list it fills
    QString carregador; // the loader's name

    // The loader: a select whose first column is the key, then the list's
    // columns 1, 2, ...; its parameters.
    QString consulta;
    QVariantList parametros;

    // The print.
    QString layout;        // DRPastores or DRMembros (its staging table with it)
    QString titulo;        // letter-spaced title row
    QString guarda;        // the empty-list message
    int brancosAntes = 0;  // blank rows between the church header and the title
    QStringList legendas;  // the caption row, by staging column
    int brancosDepois = 0; // blank rows between the captions and the data
    QVector<int> mapa;     // staging column i <- sub-item mapa[i] (0: not written)
};

// The six kinds, in the order of Inativo.
const QVector<TipoInativo> &tiposInativos();
const TipoInativo &tipoInativo(Inativo tipo);

// A loader: empties the list and refills it with one row per matching record,
// in the order the database returns them (the list keeps its own sort).
// Every value is copied as text, a null as "". Failures are DbError.
void carregaInativos(const TipoInativo &tipo, ListaRegistros &lista);

// The print of one kind: its list filled from the database first (it may
// hold what another report sharing it put there, or records since changed),
// then the guard, the staging rows and the preview. False when the guard
// stopped it.
bool imprimeInativos(const TipoInativo &tipo, ListaRegistros &lista, const Igreja &igreja);

} // namespace tessavar

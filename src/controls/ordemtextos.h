#pragma once
// The order of the record lists' and name combos' texts, computed for a whole
// batch at once: Brazilian Portuguese collation with case ignored, texts the
// collation finds equal ordered by their UTF-16 code units.

#include <QStringList>
#include <QVector>

class QCollator;

namespace tessavar {

// The collation of that order (pt_BR, case ignored, digits as characters).
const QCollator &colacaoListas();

// The characters whose texts take the fast keys rather than the collator
// (none when the collation data does not fit the keys): the keys order any
// text of them as the collator does.
QString caracteresCobertos();

// The positions of `textos` in the lists' order (as ListaRegistros::vemAntes), ascending or descending; texts that compare equal keep their input order in both directions.
QVector<int> ordemTextos(const QStringList &textos, Qt::SortOrder ordem = Qt::AscendingOrder);

} // namespace tessavar

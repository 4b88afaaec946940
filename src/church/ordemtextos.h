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

// The positions of `textos` in the lists' order (as ListaRegistros::vemAntes), ascending or descending; texts that compare equal keep their input order in both directions.
QVector<int> ordemTextos(const QStringList &textos, Qt::SortOrder ordem = Qt::AscendingOrder);

} // namespace tessavar

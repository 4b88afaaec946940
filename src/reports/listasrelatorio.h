#pragma once
// A report list's rows: loaded from a query, and read back as the print step
// takes them.

#include "controls/listaregistros.h"
#include "reports/impressao.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace tessavar {

// A list load: empties the list and adds one row per row of the select (its
// first column the key, then the list's columns 1, 2, ...), each value as
// text and a null as the empty text, in the order the query returns them
// (the list keeps its own sort). `ajusta`, when given, lays out a row's
// values before it is added (a phone pattern, say). Failures are DbError; the
// list is then left empty.
void carregaLista(ListaRegistros &lista, const QString &consulta, const QVariantList &parametros = {},
                  const std::function<void(QStringList &)> &ajusta = {});

// The rows of a list as the print step takes them: per row, its sub-items
// 1, 2, ... (the key left out).
LinhasLista linhasDe(const ListaRegistros &lista);

} // namespace tessavar

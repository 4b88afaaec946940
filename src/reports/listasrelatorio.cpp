/*
 * Loads a ListaRegistros from a query and reads its rows back as the LinhasLista the print step
 * takes. This is the path a report window's list follows from the database to its printed rows.
 */
#include "reports/listasrelatorio.h"

#include "data/consulta.h"

namespace tessavar {

void carregaLista(ListaRegistros &lista, const QString &consulta, const QVariantList &parametros,
                  const std::function<void(QStringList &)> &ajusta)
{
    // Emptied first, so a query that throws leaves the list empty.
    lista.limpa();
    QList<QStringList> linhas;
    leLinhas(consulta, parametros, [&linhas, &ajusta](Recordset &r) {
        QStringList valores;
        valores.reserve(r.fieldCount());
        for (int i = 0; i < r.fieldCount(); ++i) {
            const QString v = r.field(i);
            valores << (v.isNull() ? QStringLiteral("") : v);
        }
        // `ajusta` sees the whole row, key at index 0 included.
        if (ajusta)
            ajusta(valores);
        linhas << valores;
    });
    // Added at once: the sorted list places them in one pass.
    lista.adicionaLinhas(linhas);
}

LinhasLista linhasDe(const ListaRegistros &lista)
{
    LinhasLista linhas;
    linhas.reserve(lista.linhas());
    const int colunas = lista.columnCount();
    for (int i = 0; i < lista.linhas(); ++i) {
        QStringList sub;
        // Column 0, the key, is skipped: with columns key, name and city, the row becomes {name,
        // city}, and dados() mapa value 1 picks the name.
        for (int c = 1; c < colunas; ++c)
            sub << lista.texto(i, c);
        linhas << sub;
    }
    return linhas;
}

} // namespace tessavar

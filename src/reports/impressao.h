#pragma once
// The print step every report's "Imprimir" runs, as small steps the report
// composes in its own order: the guard, emptying the staging table, the church
// header, the report's heading rows, its data rows, the preview, and whatever
// the report does once the preview has closed. Every printed line is one row
// of the staging table; the rows read back in the order they were appended.
//
//     ImprimeRelatorio p(QStringLiteral("DRNiver"));
//     if (!p.guarda(!lista.isEmpty(), texto)) return;
//     p.esvazia().CabecalhoIgreja(igreja).titulo(...).linha({...}).dados(lista, {1, 2, 3});
//     p.mostra([&] { ... after the preview ... });
//
// The rows are written when a step needs them in the table (a guard that
// stops, the preview, grava()): the emptying and every row since the last
// write go in one transaction. Database failures raise DbError; the window's
// handler reports them through its error tail.

#include "reports/motor.h"
#include "base/uiservices.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

namespace tessavar {

// The four church lines that head every report: the texts of the report
// window's header combos, taken as they are.
struct Igreja {
    QString nacional;    // CBIPB
    QString sinodo;      // CBSINODO
    QString presbiterio; // CBPRESBITERIO
    QString igreja;      // CBIGREJA
};

// A source list's rows: each row's sub-items 1, 2, 3, ... (the key left out).
using LinhasLista = QVector<QStringList>;

// An underscore rule of a column: `tamanho` underscores.
QString regua(int tamanho);

// The close step of every layout's preview: closes the shared recordset and
// connection; it never cancels the close.
void DataReport_QueryClose();

class ImprimeRelatorio {
public:
    // The layout to show; its staging table is the one filled.
    explicit ImprimeRelatorio(const QString &layout);
    ~ImprimeRelatorio();
    ImprimeRelatorio(const ImprimeRelatorio &) = delete;
    ImprimeRelatorio &operator=(const ImprimeRelatorio &) = delete;

    const Layout &layout() const { return *layout_; }
    const QString &tabela() const { return layout_->tabela; }

    // Guard: when `haLinhas` is false, writes the rows appended so far, shows
    // the information box with `texto` and gives false; the report then stops.
    bool guarda(bool haLinhas, const QString &texto);

    // Empties the staging table (with the rows that follow, in one write).
    ImprimeRelatorio &esvazia();
    // The five church header rows: a blank line, then the national body, the
    // synod, the presbytery and the church, each unchanged in the first column.
    ImprimeRelatorio &CabecalhoIgreja(const Igreja &igreja);
    // A heading row: a title, a count line or, with "", a blank line; it sets
    // the first column only.
    ImprimeRelatorio &titulo(const QString &texto);
    // A row by position: values[i] goes into the staging table's column i; a
    // null text, and every column past the list, is left unset.
    ImprimeRelatorio &linha(const QStringList &valores);
    // Data rows: one per list row, first to last; column i takes the list
    // row's sub-item mapa[i] (1-based; 0 leaves the column unset).
    ImprimeRelatorio &dados(const LinhasLista &lista, const QVector<int> &mapa);
    // The rows appended from here to the last are the report's closing block
    // (totals, signatures): the pages keep them together, with the line
    // before them.
    ImprimeRelatorio &fecho();

    // Writes the emptying and the rows appended since the last write.
    void grava();

    // Writes what is pending, reads the whole staging table back in append
    // order, lays its pages out once and shows the layout's preview modally.
    // Closing the preview runs DataReport_QueryClose; then `depois` runs.
    void mostra(const std::function<void()> &depois = {});

    // The pages of the last preview (null before the first).
    std::shared_ptr<const Documento> documento() const { return documento_; }

private:
    const Layout *layout_;
    QStringList colunas_;
    bool esvaziar_ = false;
    QVector<QStringList> pendentes_;
    int gravadas_ = 0;    // rows written since the emptying
    int fechoDesde_ = -1; // the closing block's first row, counted as gravadas_ (-1: none)
    std::shared_ptr<const Documento> documento_;
};

// Reads a staging table whole, in append order, and lays its pages out for a
// layout, its last `fecho` rows kept together. The shared connection must be
// open.
std::shared_ptr<Documento> leDocumento(const Layout &layout, int fecho = 0);

// What the preview of a laid-out report is given.
ReportRequest pedidoDePrevia(const std::shared_ptr<const Documento> &documento);

} // namespace tessavar

/*
 * Stages the rows of a print in memory, writes them into the table its layout reads, then reads
 * that table back and hands a preview to the UI. ImprimeRelatorio is driven in order: esvazia(),
 * then rows through titulo(), linha() and dados(), an optional fecho(), and mostra(), which calls
 * grava() and then leDocumento(). grava() writes the staged rows inside one transaction, in
 * batches built by insereLinhas(). pedidoDePrevia() wraps the document in a request whose closing
 * hook closes the database.
 */
#include "reports/impressao.h"

#include "data/consulta.h"
#include "data/database.h"
#include "base/clock.h"
#include "shell/conventions.h"
#include "base/uiservices.h"

#include <stdexcept>

namespace tessavar {

namespace {

QString entreAspas(const QString &nome)
{
    // Identifiers are wrapped in double quotes in the statement text, while values always go
    // through bound markers.
    return QLatin1Char('"') + nome + QLatin1Char('"');
}

// SQLite of this build binds at most 999 values per statement.
constexpr int valoresPorComando = 999;

void insereLinhas(const QString &tabela, const QStringList &colunas, const QVector<QStringList> &linhas)
{
    // usadas is the widest staged row, capped at the table's column count, so values past the
    // table's columns are dropped.
    int usadas = 0;
    for (const QStringList &l : linhas)
        usadas = qMax(usadas, static_cast<int>(l.size()));
    usadas = qMin(usadas, static_cast<int>(colunas.size()));
    if (usadas == 0) {
        // When there is no value to write (every staged row is empty), each row still becomes one
        // row of defaults.
        for (int i = 0; i < linhas.size(); ++i)
            cn().execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(entreAspas(tabela)));
        return;
    }
    QStringList nomes;
    QStringList marcas;
    for (int c = 0; c < usadas; ++c) {
        nomes << entreAspas(colunas.at(c));
        marcas << QStringLiteral("?");
    }
    const QString inicio = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(entreAspas(tabela), nomes.join(QLatin1Char(',')));
    const QString umaLinha = QLatin1Char('(') + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    // Example: 5 columns give 999 / 5 = 199 rows per statement, which is 995 bound values. 450
    // rows then take three statements of 199, 199 and 52 rows.
    const int porComando = valoresPorComando / usadas;
    for (int primeira = 0; primeira < linhas.size(); primeira += porComando) {
        const int ate = qMin(static_cast<int>(linhas.size()), primeira + porComando);
        QStringList grupos;
        QVariantList valores;
        valores.reserve((ate - primeira) * usadas);
        for (int i = primeira; i < ate; ++i) {
            grupos << umaLinha;
            const QStringList &l = linhas.at(i);
            for (int c = 0; c < usadas; ++c) {
                // A short row, or a null string, is bound as NULL, while an empty non-null string
                // is stored as "". This is why titulo() and dados() turn nulls into "".
                if (c < l.size() && !l.at(c).isNull())
                    valores << QVariant(l.at(c));
                else
                    valores << QVariant();
            }
        }
        cn().execute(inicio + grupos.join(QLatin1Char(',')), valores);
    }
}

} // namespace

QString regua(int tamanho)
{
    // Example: regua(4) is "____".
    return QString(tamanho, QLatin1Char('_'));
}

void DataReport_QueryClose()
{
    // Set as the preview's closing hook, so the database that mostra() opened is closed with the
    // preview.
    FechaDB();
}

ImprimeRelatorio::ImprimeRelatorio(const QString &layout) : layout_(layoutPorNome(layout))
{
    // An unknown layout name throws here, so every other member may dereference layout_.
    if (!layout_)
        throw std::invalid_argument("report layout unknown");
}

ImprimeRelatorio::~ImprimeRelatorio() = default;

bool ImprimeRelatorio::guarda(bool haLinhas, const QString &texto)
{
    if (haLinhas)
        return true;
    // Whatever is staged, such as an emptying already asked for, is written before the message is
    // shown.
    grava();
    MsgPadrao(texto, MsgIcon::Information);
    return false;
}

ImprimeRelatorio &ImprimeRelatorio::esvazia()
{
    // Rows appended before the emptying would go with it.
    pendentes_.clear();
    // The emptying itself is deferred to grava(). The counters restart, with no closing block.
    esvaziar_ = true;
    gravadas_ = 0;
    fechoDesde_ = -1;
    return *this;
}

ImprimeRelatorio &ImprimeRelatorio::CabecalhoIgreja(const Igreja &igreja)
{
    // Stages five rows: a blank line, then the four header lines.
    return titulo(QStringLiteral(""))
        .titulo(igreja.nacional)
        .titulo(igreja.sinodo)
        .titulo(igreja.presbiterio)
        .titulo(igreja.igreja);
}

ImprimeRelatorio &ImprimeRelatorio::titulo(const QString &texto)
{
    // An empty combo gives an empty line, not an unset column.
    pendentes_ << QStringList{texto.isNull() ? QStringLiteral("") : texto};
    return *this;
}

ImprimeRelatorio &ImprimeRelatorio::linha(const QStringList &valores)
{
    pendentes_ << valores;
    return *this;
}

ImprimeRelatorio &ImprimeRelatorio::fecho()
{
    // Rows staged after this call form the closing block. Example: 8 rows staged, then fecho(),
    // then 3 more gives fechoDesde_ 8 and, after writing, gravadas_ 11, so mostra() passes 3.
    fechoDesde_ = gravadas_ + static_cast<int>(pendentes_.size());
    return *this;
}

ImprimeRelatorio &ImprimeRelatorio::dados(const LinhasLista &lista, const QVector<int> &mapa)
{
    const int total = lista.size(); // read once
    pendentes_.reserve(pendentes_.size() + total);
    for (int i = 0; i < total; ++i) {
        const QStringList &item = lista.at(i);
        QStringList valores;
        valores.reserve(mapa.size());
        for (int sub : mapa) {
            // Sub-items are 1-based. Example: mapa {1, 3, 4} on [name, office, place, date] gives
            // [name, place, date]. A value of 0 or below leaves a null, which is bound as NULL,
            // and a sub-item past the row's end gives "".
            if (sub <= 0)
                valores << QString();
            else if (sub <= item.size())
                valores << (item.at(sub - 1).isNull() ? QStringLiteral("") : item.at(sub - 1));
            else
                valores << QStringLiteral("");
        }
        pendentes_ << valores;
    }
    return *this;
}

void ImprimeRelatorio::grava()
{
    // With nothing to empty or write, the database is not opened.
    if (!esvaziar_ && pendentes_.isEmpty())
        return;
    AbreDB();
    {
        // The emptying and the rows together: a failed write leaves the last print's rows.
        Transacao transacao;
        if (esvaziar_)
            cn().execute(QStringLiteral("DELETE FROM %1").arg(entreAspas(tabela())));
        // The column list is read once per print and reused for later writes.
        if (colunas_.isEmpty())
            colunas_ = cn().columns(tabela());
        insereLinhas(tabela(), colunas_, pendentes_);
        transacao.commit();
    }
    // Reached only after the commit, so the counters and the staged rows change only for rows that
    // were written.
    esvaziar_ = false;
    gravadas_ += static_cast<int>(pendentes_.size());
    pendentes_.clear();
    FechaDB();
}

void ImprimeRelatorio::mostra(const std::function<void()> &depois)
{
    grava();
    // grava() closed the database, so it is reopened for the read and is closed again by the
    // preview's closing hook.
    AbreDB();
    // Without fecho(), the closing-block count is 0.
    documento_ = leDocumento(*layout_, fechoDesde_ < 0 ? 0 : gravadas_ - fechoDesde_);
    ui().previewReport(pedidoDePrevia(documento_));
    // depois runs after the request is handed to the UI. The pastors' and officers' prints use it
    // to empty their filter box.
    if (depois)
        depois();
}

std::shared_ptr<Documento> leDocumento(const Layout &layout, int fecho)
{
    // The layout's recordset: the whole table, in the order it was appended.
    Recordset &r = rs();
    // Every column, in the recordset's field order, and every row are copied into the document.
    r.open(layout.tabela, cn(), adOpenStatic, adLockOptimistic);
    QStringList colunas;
    for (int i = 0; i < r.fieldCount(); ++i)
        colunas << r.fieldName(i);
    QVector<QStringList> linhas;
    linhas.reserve(r.recordCount());
    while (!r.eof()) {
        QStringList l;
        l.reserve(colunas.size());
        for (int i = 0; i < colunas.size(); ++i)
            l << r.field(i);
        linhas << l;
        r.moveNext();
    }
    return std::make_shared<Documento>(layout, colunas, linhas, hoje(), fecho);
}

ReportRequest pedidoDePrevia(const std::shared_ptr<const Documento> &documento)
{
    ReportRequest pedido;
    pedido.layoutName = documento->layout().nome;
    pedido.title = documento->layout().legenda;
    pedido.clientArea = documento->layout().areaPrevia;
    pedido.pageLayout = documento->pagina();
    pedido.pageCount = documento->paginas();
    pedido.pdfName = documento->layout().legenda + QStringLiteral(".pdf");
    // Both callbacks hold the shared document, which keeps it alive for as long as the request
    // keeps them.
    pedido.paint = [documento](QPagedPaintDevice *device) { return documento->pinta(device); };
    pedido.paintPage = [documento](QPainter &painter, int pagina) { documento->pintaPagina(painter, pagina); };
    pedido.closing = DataReport_QueryClose;
    return pedido;
}

} // namespace tessavar

#pragma once
// The report engine: a layout's pages are laid out once from the rows of its
// staging table, then painted onto any paged device (the preview, a printer,
// a PDF file), so every one of them shows the same pages.

#include "reports/layouts.h"

#include <QDate>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QVector>

class QFontMetricsF;
class QPagedPaintDevice;
class QPainter;

namespace tessavar {

// A4 portrait with 14 mm margins: 10300 twips of paintable width, room for
// the widest layout (15 mm would leave 10180).
QPageLayout paginaRelatorio();

// Loads the report fonts once (the metric twin of Tahoma lies outside
// fontconfig's folders).
void carregaFontesRelatorio();

// How a value is set in the room it has on its line: whole at its size;
// wider than that room, condensed down to a stretch that still reads at a
// glance; past that, on two lines of the font that fits two lines in four
// fifths of its row, standing where a single line's ink stands, condensed
// as far again, then smaller, down to a size that still reads; only past all
// that, its second line ends in "…". A rule of underscores is a line, not
// words: one line, condensed into its room (its own box) whatever the
// stretch.
constexpr double condensacaoMinima = 0.70;
const QString &reticencias();

struct Encaixe {
    QStringList linhas;   // what the paper shows: one line, or two in the two-line font
    double tamanho = 1.0; // two lines' size against the two-line font's
    double escala = 1.0;  // the horizontal stretch every line is drawn with
    double largura = 0.0; // the widest line's drawn width
    bool cortado = false; // the last line ends in "…"
};

// `largura` is the text's natural width in its font; `menor` the two-line
// font, `minimo` the smallest size two lines may take against it; `espaco`
// the room the text may take.
Encaixe encaixa(const QString &texto, double largura, const QFontMetricsF &menor, double minimo, double espaco);

class FontesPintura;

class Documento {
public:
    // One band placed on a page: a section at a height, and for a detail band
    // the staging row it prints.
    struct Faixa {
        const Secao *secao = nullptr;
        int topo = 0;   // twips from the top of the paintable area
        int linha = -1; // staging row of a detail band
    };

    // Lays the pages out: the report header on page 1, one detail line per
    // row in order, a new page when the next line would not fit above the page
    // footer, the report footer after the last line, the page footer at the
    // foot of every page. Fields bind to `colunas` without regard to case; a
    // field whose column is missing fails (DbError). The last `fecho` rows
    // are the report's closing block (totals, signatures): they print on one
    // page, and, as the report footer, never on a page of their own: the
    // line before them goes with them.
    Documento(const Layout &layout, const QStringList &colunas, const QVector<QStringList> &linhas,
              const QDate &data, int fecho = 0, const QPageLayout &pagina = paginaRelatorio());

    const Layout &layout() const { return *layout_; }
    const QPageLayout &pagina() const { return pagina_; }
    int paginas() const { return paginas_.size(); }
    const QVector<Faixa> &faixas(int pagina) const { return paginas_.at(pagina - 1); }
    int linhas() const { return valores_.size(); }
    // What the date field prints.
    const QString &dataPorExtenso() const { return data_; }
    // The text a band's item prints ("" for rules and the picture).
    QString texto(const Item &item, const Faixa &faixa, int pagina) const;

    // Paints every page onto the device, whose page layout is set to pagina().
    // False when the device cannot be painted on.
    bool pinta(QPagedPaintDevice *device) const;
    // Paints one page (1-based) with a painter already open on a device.
    void pintaPagina(QPainter &painter, int pagina) const;
    // Writes every page to a PDF file; false when it cannot be written.
    bool gravaPdf(const QString &caminho) const;

private:
    void pintaPagina(QPainter &painter, int pagina, FontesPintura &fontes) const;
    void pintaFaixa(QPainter &painter, const Faixa &faixa, int pagina, double escala, FontesPintura &fontes) const;

    const Layout *layout_;
    QPageLayout pagina_;
    int largura_; // twips from the left margin to the right one
    QString data_;
    QVector<int> coluna_;             // per detail item: its column among the row's values
    QVector<QStringList> valores_;    // the staging rows
    QVector<QVector<Faixa>> paginas_;
};

} // namespace tessavar

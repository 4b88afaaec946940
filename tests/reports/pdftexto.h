#pragma once
// A printed PDF read back as text, with the extractor CI installs, and as
// the paper shows it, with the renderer that comes with it.

#include "reports/motor.h"

#include <QImage>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tessavar::test {

// The text of a PDF file laid out as printed (pages split by form feeds);
// fails the test when the extractor cannot run.
QString textoPdf(const QString &caminho);
// Its pages' texts.
QStringList paginasPdf(const QString &caminho);
// A page's non-blank lines, each with its runs of spaces shrunk to one.
QStringList linhasPdf(const QString &pagina);
// Whether `valor` reads whole among a page's lines (as linhasPdf() gives
// them), standing apart from what is beside it (a blank or the line's end on
// either side): on one line, or split at one of its blanks over a line and
// the next. A title spaced out letter by letter is read with its letters
// joined, as the extractor reads it.
bool leInteiro(const QStringList &linhas, const QString &valor);

// The part `recorte` (in pixels) of one page (1-based) of a PDF file,
// rendered in grey at `dpi`; a null image, and a warning, when the renderer
// cannot run.
QImage paginaImpressa(const QString &caminho, int pagina, int dpi, const QRect &recorte);
// Where the rows of a rendered page run into each other, "" when none do.
// `topos` are the pixel lines where each row begins, and one more where the
// last ends; `colunas` the first pixel column of each column of the rows and
// the one past its last, which holds that column's values and nothing of its
// neighbours'. Each row's ink stays inside its own row, with a blank band at
// least `folga` lines high at its foot, and inside a row's column no blank is
// as high as the bands above and below the row: a value's lines stand closer
// to each other than to the rows around them.
// The detail rows of a laid-out report's first page as the paper shows them,
// rendered from its PDF file at `dpi` from a little above the first row to a
// little below the last: the pixel lines where each row begins, and one more
// where the last ends; each column from its box on to half the gap the
// engine leaves before the next box, past which the next value's italic may
// lean, in the order of the boxes from left to right.
struct LinhasNoPapel {
    QImage pagina; // null, with a warning, when the renderer cannot run
    QVector<int> topos;
    QVector<QPair<int, int>> colunas;
};
LinhasNoPapel linhasNoPapel(const Documento &d, const QString &pdf, int dpi);
// Takes `vizinhos` off the line of `linhas` that ends in it, standing apart,
// or holds it alone (then the line goes): the index of that line, or -1.
int tiraVizinhos(QStringList &linhas, const QString &vizinhos);
QString linhasJuntas(const QImage &pagina, const QVector<int> &topos, const QVector<QPair<int, int>> &colunas,
                     int folga);

} // namespace tessavar::test

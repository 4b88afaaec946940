#pragma once
// A printed PDF read back as text, with the extractor CI installs.

#include <QString>
#include <QStringList>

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

} // namespace tessavar::test

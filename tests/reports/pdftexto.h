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

} // namespace tessavar::test

#include "pdftexto.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace tessavar::test {

namespace {

// Runs one of the PDF tools; false, with a warning, when it fails.
bool roda(QProcess &p, const QString &programa, const QStringList &argumentos)
{
    p.start(programa, argumentos);
    if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return true;
    qWarning("%s failed: %s", qPrintable(programa), p.readAllStandardError().constData());
    return false;
}

} // namespace

QString textoPdf(const QString &caminho)
{
    QProcess p;
    if (!roda(p, QStringLiteral("pdftotext"),
              {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), caminho, QStringLiteral("-")}))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList paginasPdf(const QString &caminho)
{
    QStringList paginas = textoPdf(caminho).split(QLatin1Char('\f'));
    // The extractor ends the last page with a form feed too.
    if (!paginas.isEmpty() && paginas.constLast().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

namespace {

QString encolhido(const QString &texto)
{
    static const QRegularExpression espacos(QStringLiteral("\\s+"));
    return texto.trimmed().replace(espacos, QStringLiteral(" "));
}

// `parte` stands in `linha` with a blank or the line's end on either side.
bool aparte(const QString &linha, const QString &parte)
{
    for (qsizetype i = linha.indexOf(parte); i >= 0; i = linha.indexOf(parte, i + 1)) {
        const qsizetype fim = i + parte.size();
        if ((i == 0 || linha.at(i - 1) == QLatin1Char(' ')) && (fim == linha.size() || linha.at(fim) == QLatin1Char(' ')))
            return true;
    }
    return false;
}

bool letraALetra(const QString &texto)
{
    for (const QString &palavra : texto.split(QLatin1Char(' ')))
        if (palavra.size() > 1)
            return false;
    return true;
}

} // namespace

QStringList linhasPdf(const QString &pagina)
{
    QStringList out;
    for (const QString &l : pagina.split(QLatin1Char('\n'))) {
        const QString s = encolhido(l);
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

bool leInteiro(const QStringList &linhas, const QString &valor)
{
    QString v = encolhido(valor);
    // A title spaced out letter by letter reads as the extractor joins it:
    // its letters together, its words apart.
    if (letraALetra(v)) {
        static const QRegularExpression entreLetras(QStringLiteral("(?<=\\S) (?=\\S)"));
        v = encolhido(QString(valor).replace(entreLetras, QString()));
    }
    for (int k = 0; k < linhas.size(); ++k) {
        if (aparte(linhas.at(k), v))
            return true;
        if (k + 1 == linhas.size())
            continue;
        for (qsizetype i = v.indexOf(QLatin1Char(' ')); i > 0; i = v.indexOf(QLatin1Char(' '), i + 1))
            if (aparte(linhas.at(k), v.left(i)) && aparte(linhas.at(k + 1), v.mid(i + 1)))
                return true;
    }
    return false;
}

} // namespace tessavar::test

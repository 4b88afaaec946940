#include "pdftexto.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace tessavar::test {

QString textoPdf(const QString &caminho)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          caminho, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("pdftotext failed: %s", p.readAllStandardError().constData());
        return QString();
    }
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

QStringList linhasPdf(const QString &pagina)
{
    static const QRegularExpression espacos(QStringLiteral("\\s+"));
    QStringList out;
    for (const QString &l : pagina.split(QLatin1Char('\n'))) {
        const QString s = l.trimmed().replace(espacos, QStringLiteral(" "));
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

} // namespace tessavar::test

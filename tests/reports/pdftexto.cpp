#include "pdftexto.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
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

// Whether the pixel line `y` has ink from `x0` to `x1` (exclusive): a pixel
// darker than the faintest edge of a letter.
bool comTinta(const QImage &pagina, int y, int x0, int x1)
{
    if (y < 0 || y >= pagina.height())
        return false;
    const uchar *linha = pagina.constScanLine(y);
    for (int x = qMax(0, x0); x < qMin(x1, pagina.width()); ++x)
        if (linha[x] < 224)
            return true;
    return false;
}

// The blank band of pixel lines around line `y`, from `x0` to `x1`: its
// first and last line, the first past the last when `y` itself has ink.
QPair<int, int> vaoEm(const QImage &pagina, int y, int x0, int x1)
{
    if (comTinta(pagina, y, x0, x1))
        return {y + 1, y};
    int de = y;
    int ate = y;
    while (de > 0 && !comTinta(pagina, de - 1, x0, x1))
        --de;
    while (ate + 1 < pagina.height() && !comTinta(pagina, ate + 1, x0, x1))
        ++ate;
    return {de, ate};
}

// The highest blank between the first and the last inked line from `de` to
// `ate`, from `x0` to `x1`.
int maiorVao(const QImage &pagina, int de, int ate, int x0, int x1)
{
    int maior = 0;
    int branco = -1; // lines blank since the last ink, -1 before the first
    for (int y = de; y <= ate; ++y) {
        if (comTinta(pagina, y, x0, x1)) {
            maior = qMax(maior, branco);
            branco = 0;
        } else if (branco >= 0) {
            ++branco;
        }
    }
    return maior;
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

QImage paginaImpressa(const QString &caminho, int pagina, int dpi, const QRect &recorte)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("pagina"));
    const QString n = QString::number(pagina);
    QProcess p;
    if (!roda(p, QStringLiteral("pdftoppm"),
              {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), n,
               QStringLiteral("-l"), n, QStringLiteral("-x"), QString::number(recorte.x()), QStringLiteral("-y"),
               QString::number(recorte.y()), QStringLiteral("-W"), QString::number(recorte.width()),
               QStringLiteral("-H"), QString::number(recorte.height()), QStringLiteral("-singlefile"), caminho, base}))
        return QImage();
    return QImage(base + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

LinhasNoPapel linhasNoPapel(const Documento &d, const QString &pdf, int dpi)
{
    LinhasNoPapel l;
    QVector<int> topos;
    for (const Documento::Faixa &f : d.faixas(1))
        if (f.secao == &d.layout().detalhe)
            topos << f.topo;
    if (topos.isEmpty())
        return l;
    topos << topos.constLast() + d.layout().detalhe.altura;
    QVector<int> inicios;
    for (const Item &i : d.layout().detalhe.itens)
        inicios << i.left;
    std::sort(inicios.begin(), inicios.end());
    const QRectF area = d.pagina().paintRect(QPageLayout::Point);
    const int largura = qRound(area.width() * 20);
    const QPointF canto(area.left() * 20 + inicios.constFirst(), area.top() * 20 + topos.constFirst() - 120);
    auto px = [dpi](double twips) { return qRound(twips * dpi / 1440); };
    l.pagina = paginaImpressa(pdf, 1, dpi,
                              QRect(px(canto.x()), px(canto.y()), px(largura - inicios.constFirst()),
                                    px(topos.constLast() - topos.constFirst() + 240)));
    for (int t : topos)
        l.topos << px(t + area.top() * 20 - canto.y());
    for (int i = 0; i < inicios.size(); ++i) {
        const int fim = i + 1 < inicios.size() ? inicios.at(i + 1) - 45 : largura;
        l.colunas << qMakePair(px(inicios.at(i) - inicios.constFirst()), px(fim - inicios.constFirst()));
    }
    return l;
}

int tiraVizinhos(QStringList &linhas, const QString &vizinhos)
{
    const QString depois = QLatin1Char(' ') + vizinhos;
    for (int k = 0; k < linhas.size(); ++k) {
        if (linhas.at(k) == vizinhos) {
            linhas.removeAt(k);
            return k;
        }
        if (linhas.at(k).endsWith(depois)) {
            linhas[k].chop(depois.size());
            return k;
        }
    }
    return -1;
}

QString linhasJuntas(const QImage &pagina, const QVector<int> &topos, const QVector<QPair<int, int>> &colunas,
                     int folga)
{
    QStringList juntas;
    const int x0 = colunas.constFirst().first;
    const int x1 = colunas.constLast().second;
    // The blank band between each row and the next, and at the foot of the
    // last: one that reaches within half the least band of the line where
    // the next row begins (a letter's edge may stand on that line). Above
    // the first row is the report header, not a row: its band is empty.
    QVector<QPair<int, int>> vaos = {{topos.constFirst(), topos.constFirst() - 1}};
    for (int k = 1; k < topos.size(); ++k) {
        QPair<int, int> v{1, 0}; // none yet
        for (int d = 0; d <= folga / 2 && v.first > v.second; ++d)
            for (int y : {topos.at(k) - d, topos.at(k) + d})
                if (v.first > v.second)
                    v = vaoEm(pagina, y, x0, x1);
        vaos << v;
        if (v.first > v.second)
            juntas << QStringLiteral("ink across the foot of row %1 (line %2)").arg(k - 1).arg(topos.at(k));
        else if (v.second - v.first + 1 < folga)
            juntas << QStringLiteral("%1 blank lines at the foot of row %2").arg(v.second - v.first + 1).arg(k - 1);
    }
    if (!juntas.isEmpty())
        return juntas.join(QLatin1Char('\n'));
    for (int k = 0; k + 1 < topos.size(); ++k) {
        const QPair<int, int> &acima = vaos.at(k);
        const QPair<int, int> &abaixo = vaos.at(k + 1);
        const int perto = qMin(k == 0 ? pagina.height() : acima.second - acima.first + 1,
                               abaixo.second - abaixo.first + 1);
        for (int c = 0; c < colunas.size(); ++c) {
            const int dentro =
                maiorVao(pagina, acima.second + 1, abaixo.first - 1, colunas.at(c).first, colunas.at(c).second);
            if (dentro >= perto)
                juntas << QStringLiteral("row %1, column %2: a blank of %3 lines inside, %4 around it")
                              .arg(k).arg(c).arg(dentro).arg(perto);
        }
    }
    return juntas.join(QLatin1Char('\n'));
}

} // namespace tessavar::test

// A value set on two lines, on paper: in every layout whose column takes
// one, its block stands between the rows around it, its own two lines
// closer to each other than to the ink of the row above and of the row below.

#include "reports/layouts.h"
#include "reports/motor.h"

#include "pdftexto.h"
#include "valoreslongos.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tessavar;
using namespace tessavar::test;

namespace {

constexpr int dpi = 600;

// A run of inked pixel lines in a column, and the row it belongs to: the
// one where it begins, give or take the edge of a letter.
struct Tinta {
    int de;
    int ate;
    int linha;
};

QVector<Tinta> faixasDe(const LinhasNoPapel &papel, const QPair<int, int> &coluna)
{
    const int folga = qRound(5.0 * dpi / 1440); // a quarter of a point
    QVector<Tinta> faixas;
    auto fecha = [&](int de, int ate) {
        int linha = 0;
        while (linha + 1 < papel.topos.size() && papel.topos.at(linha + 1) <= de + folga)
            ++linha;
        faixas << Tinta{de, ate, linha};
    };
    int de = -1;
    for (int y = 0; y < papel.pagina.height(); ++y) {
        const uchar *pixels = papel.pagina.constScanLine(y);
        bool tinta = false;
        for (int x = coluna.first; x < qMin(coluna.second, papel.pagina.width()) && !tinta; ++x)
            tinta = pixels[x] < 224;
        if (tinta && de < 0)
            de = y;
        if (!tinta && de >= 0) {
            fecha(de, y - 1);
            de = -1;
        }
    }
    if (de >= 0)
        fecha(de, papel.pagina.height() - 1);
    return faixas;
}

// Row `linha`'s block in the column: the highest blank inside it against the
// blanks that part it from the rows above and below; "" when it stands
// closer to itself.
QString blocoApartado(const QVector<Tinta> &faixas, int linha)
{
    int de = -1;
    int ate = -1;
    int dentro = 0;
    int acima = -1;  // the last ink line of the row above
    int abaixo = -1; // the first ink line of the row below
    for (const Tinta &f : faixas) {
        if (f.linha == linha - 1)
            acima = f.ate;
        if (f.linha == linha + 1 && abaixo < 0)
            abaixo = f.de;
        if (f.linha != linha)
            continue;
        if (de < 0)
            de = f.de;
        else
            dentro = qMax(dentro, f.de - ate - 1);
        ate = f.ate;
    }
    if (de < 0 || acima < 0 || abaixo < 0)
        return QStringLiteral("row %1: no ink in it, above or below").arg(linha);
    const int vaoAcima = de - acima - 1;
    const int vaoAbaixo = abaixo - ate - 1;
    if (dentro < vaoAcima && dentro < vaoAbaixo)
        return QString();
    return QStringLiteral("row %1: %2 blank lines between its lines, %3 above it, %4 below it")
        .arg(linha)
        .arg(dentro)
        .arg(vaoAcima)
        .arg(vaoAbaixo);
}

} // namespace

class TestDuasLinhas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void entreAsVizinhas_data();
    void entreAsVizinhas();
};

// Two-line values of capitals alone, whose lines stand as far apart as two
// lines do, one over the other and between single lines whose accents reach
// the top of their rows and whose Q reaches below the line, in the column of
// names (of the values in the member sheet).
void TestDuasLinhas::entreAsVizinhas_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("coluna"); // the box, counted from the left, that holds the two-line values
    QTest::addColumn<QString>("longo");
    const QString nome = longos::simples().at(0);
    const QString maior = longos::simples().at(1); // for the boxes where the name fits one line
    QTest::newRow("DROficiais") << QStringLiteral("DROficiais") << 0 << nome;
    QTest::newRow("DRPastores") << QStringLiteral("DRPastores") << 0 << nome;
    QTest::newRow("DRNiver") << QStringLiteral("DRNiver") << 0 << nome;
    QTest::newRow("DRCasamentos") << QStringLiteral("DRCasamentos") << 0 << nome;
    QTest::newRow("DRMembros") << QStringLiteral("DRMembros") << 0 << nome;
    QTest::newRow("DRDados") << QStringLiteral("DRDados") << 1 << maior;
    QTest::newRow("DRLista") << QStringLiteral("DRLista") << 0 << maior;
    QTest::newRow("DRDizimos") << QStringLiteral("DRDizimos") << 0 << maior;
}

void TestDuasLinhas::entreAsVizinhas()
{
    QFETCH(QString, layout);
    QFETCH(int, coluna);
    QFETCH(QString, longo);
    const Layout &l = *layoutPorNome(layout);
    QStringList colunas;
    for (const Item &i : l.detalhe.itens)
        colunas << i.texto;
    // The rows' values in the column; the other boxes hold a short word with accents.
    const QStringList valores = {QStringLiteral("ÉDER ÁVILA"),   longo, longo,
                                 QStringLiteral("ÂNGELA ÁVILA"), longo, QStringLiteral("JOÃO QUEIROZ")};
    QVector<QStringList> linhas;
    for (const QString &v : valores) {
        QStringList linha(colunas.size(), QStringLiteral("SÃO"));
        linha[coluna] = v;
        linhas << linha;
    }
    const Documento d(l, colunas, linhas, QDate(2026, 12, 15));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    QVERIFY(d.gravaPdf(pdf));
    // The long values do take two lines: they read whole, but not on one line.
    const QStringList lidas = linhasPdf(textoPdf(pdf));
    QVERIFY2(leInteiro(lidas, longo) && !lidas.join(QLatin1Char('\n')).contains(longo), qPrintable(longo));

    const LinhasNoPapel papel = linhasNoPapel(d, pdf, dpi);
    QVERIFY(!papel.pagina.isNull());
    QCOMPARE(papel.topos.size(), valores.size() + 1);
    const QVector<Tinta> faixas = faixasDe(papel, papel.colunas.at(coluna));
    QStringList juntos;
    for (int k = 0; k < valores.size(); ++k)
        if (valores.at(k) == longo)
            juntos << blocoApartado(faixas, k);
    juntos.removeAll(QString());
    QVERIFY2(juntos.isEmpty(), qPrintable(juntos.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestDuasLinhas)
#include "test_duaslinhas.moc"

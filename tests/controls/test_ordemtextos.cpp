// The lists' text order computed for a whole batch: the same positions as a
// stable sort by ListaRegistros::vemAntes, in both directions.

#include "controls/listaregistros.h"
#include "controls/ordemtextos.h"

#include <QCollatorSortKey>
#include <QLocale>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

using namespace tessavar;

namespace {

// Sorts the indices 0…n-1 stably with vemAntes. For descending it swaps the arguments rather than
// reversing the result, so equal texts keep their input order in both directions.
QVector<int> referencia(const QStringList &textos, Qt::SortOrder ordem)
{
    std::vector<int> v(static_cast<size_t>(textos.size()));
    std::iota(v.begin(), v.end(), 0);
    std::stable_sort(v.begin(), v.end(), [&](int a, int b) {
        return ordem == Qt::AscendingOrder ? ListaRegistros::vemAntes(textos.at(a), textos.at(b))
                                           : ListaRegistros::vemAntes(textos.at(b), textos.at(a));
    });
    return QVector<int>(v.begin(), v.end());
}

// Checks ordemTextos against referencia in both directions. On a mismatch it prints both orders as
// the texts themselves, joined by '|', rather than as indices.
void confere(const QStringList &textos)
{
    for (const Qt::SortOrder ordem : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        const QVector<int> obtida = ordemTextos(textos, ordem);
        const QVector<int> esperada = referencia(textos, ordem);
        if (obtida != esperada) {
            QStringList a, b;
            for (int i : obtida)
                a << textos.at(i);
            for (int i : esperada)
                b << textos.at(i);
            QFAIL(qPrintable(QStringLiteral("%1\n got: %2\nwant: %3")
                                 .arg(ordem == Qt::AscendingOrder ? QStringLiteral("ascending") : QStringLiteral("descending"),
                                      a.join(QLatin1Char('|')), b.join(QLatin1Char('|')))));
        }
    }
}

} // namespace

class TestOrdemTextos : public QObject {
    Q_OBJECT
private slots:
    // Sets Portuguese (Brazil) as the default locale once, before any case runs.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void casos_data();
    void casos();
    void sorteados();
    void curtosComoAColacao();
};

void TestOrdemTextos::casos_data()
{
    QTest::addColumn<QStringList>("textos");
    // Each row is one string split at '|'. "|A|| |" thus gives five texts: "", "A", "", " " and
    // "", three of them empty.
    const auto linha = [](const char *nome, const QString &textos) {
        QTest::newRow(nome) << textos.split(QLatin1Char('|'));
    };
    linha("case only", QStringLiteral("sé|SÉ|Sé|se|SE|sê|sÉ"));
    linha("accents", QStringLiteral("JOSÉ|JOSE|José|JOSÈ|JOSÊ|JOSÉS|JOSES|JÓSE|JOSÉ A|JOSE B|ÁÃÂ|ÃÁÂ|AÂÁ|üu|uü|maçã|maca|maça"));
    linha("cedilla", QStringLiteral("ç|c|Ç|C|ça|ca|cb|d|CONCEIÇÃO|CONCEICAO|Conceição"));
    linha("spaces", QStringLiteral("A B|AB|A  B|A|B|A-B|A.B| A|A |DA SILVA|DASILVA|DA  SILVA"));
    linha("digits", QStringLiteral("1|10|10.001|2|A|a1|1a|9|0|10,001|100|MEMBRO 01234|MEMBRO 1234"));
    linha("punctuation", QStringLiteral(".|,|-|'|/|(|)|!|?|§|°|«|a-b|a'b|a/b|D'ÁVILA|DAVILA|(11)"));
    linha("empty", QStringLiteral("|A|| |"));
    linha("duplicates", QStringLiteral("MARIA|ANA|MARIA|maria|ANA|MARIA|Maria|maria"));
    // The collator takes "L·" as one letter.
    linha("middle dot", QStringLiteral("L·|L|LA|L |L.|L·A|LB|l·|l·l|L·L|LL|L-L|CEL·LA|CELLA|CEL.LA|CELA|·|·A|A·|"
                                       "JOÃO|MARIA|JOSÉ|ANA|PAULO|RUTE|LUCAS|TIAGO|PEDRO|MARTA|ISABEL|"
                                       "DANIEL|SAMUEL|RAQUEL|MIGUEL|GABRIEL|MANUEL"));
    linha("outside", QStringLiteral("Æ|AE|ae|æ|ß|ss|SS|ª|a|º|o|α|Ω|😀|a😀|a\u0301|á|a\u00ad|Ł|Ő|ž|\t"));
    // "JOÃO DA SILVA " has 14 characters. Repeated 35 times that is 490, and "PEREIRA" brings it
    // to 497. The first entry adds one letter for 498, and left(300) adds a shared prefix.
    const QString longo = QStringLiteral("JOÃO DA SILVA ").repeated(35) + QStringLiteral("PEREIRA");
    QTest::newRow("500 characters") << QStringList{longo + QStringLiteral("A"), longo + QStringLiteral("Á"),
                                                   longo.toLower() + QStringLiteral("a"), longo, longo + QStringLiteral("A"),
                                                   longo.left(300)};
    // A few texts outside among many plain ones.
    QStringList mistura;
    // Sixty rounds give 120 texts. The values of i % 23 and i % 7 repeat, so most of them are
    // duplicates.
    for (int i = 0; i < 60; ++i)
        mistura << QStringLiteral("NOME %1 DA SILVA").arg(i % 23) << QStringLiteral("JOSÉ %1").arg(i % 7);
    mistura << QStringLiteral("Æ") << QStringLiteral("NOME 1 DA SILVA ª") << QStringLiteral("JOSÉ 3") << QStringLiteral("ß")
            << QStringLiteral("NOME 12 DA SILVA") << QStringLiteral("José 3") << QStringLiteral("α");
    QTest::newRow("mixed batch") << mistura;
}

void TestOrdemTextos::casos()
{
    QFETCH(QStringList, textos);
    confere(textos);
}

void TestOrdemTextos::sorteados()
{
    const QString comuns = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,-'/()"
                                          "áàâãäéêíóôõúüçÁÀÂÃÄÉÊÍÓÔÕÚÜÇñÑ");
    const QStringList outros = {QStringLiteral("Æ"), QStringLiteral("ß"), QStringLiteral("ª"), QStringLiteral("º"),
                                QStringLiteral("α"), QStringLiteral("😀"), QStringLiteral("\u0301"),
                                QStringLiteral("\u00ad"), QStringLiteral("Ł"), QStringLiteral("\t")};
    // A fixed seed draws the same texts on every run.
    std::mt19937 gerador(1234);
    // Draws a value from 0 to n-1 by taking the generator's output modulo n.
    const auto sorteia = [&gerador](int n) { return int(gerador() % unsigned(n)); };
    struct Lote {
        int maior; // longest text
        int outrosPorMil; // characters outside the common ones
    };
    // Six batches of 2000 texts. Each has a maximum length, and a chance per thousand that a
    // character comes from outros. {6, 150} takes about 15% of its characters from there.
    for (const Lote &l : {Lote{3, 0}, Lote{8, 0}, Lote{25, 0}, Lote{4, 2}, Lote{12, 1}, Lote{6, 150}}) {
        QStringList textos;
        for (int i = 0; i < 2000; ++i) {
            QString t;
            // Lengths run from 0 to maior, so empty texts occur.
            const int n = sorteia(l.maior + 1);
            for (int k = 0; k < n; ++k)
                t += sorteia(1000) < l.outrosPorMil ? outros.at(sorteia(int(outros.size())))
                                                    : QString(comuns.at(sorteia(int(comuns.size()))));
            textos << t;
        }
        confere(textos);
    }
}

void TestOrdemTextos::curtosComoAColacao()
{
    // Every text of up to two characters the fast keys cover, ordered as the
    // collator orders it: a pair the collation data weighs as one letter
    // (a contraction) would show here.
    const QString cobertos = caracteresCobertos();
    // Guards the premise of the case: a large covered set that includes 'L' and 'Ç'.
    QVERIFY(cobertos.size() > 200);
    QVERIFY(cobertos.contains(QLatin1Char('L')));
    QVERIFY(cobertos.contains(QStringLiteral("Ç")));
    // Holds the empty text, each covered character alone and every ordered pair. With k characters
    // that is 1 + k + k² texts, over 40,000 once k exceeds 200.
    QStringList textos{QString()};
    for (const QChar a : cobertos) {
        textos << QString(a);
        for (const QChar b : cobertos)
            textos << QString(a) + b;
    }
    // The collator's own keys give its order at a fraction of the cost of
    // comparing pairs; the texts are all different, so the code units
    // settle any tie and descending is ascending read backwards.
    std::vector<QCollatorSortKey> chaves;
    chaves.reserve(size_t(textos.size()));
    for (const QString &t : textos)
        chaves.push_back(colacaoListas().sortKey(t));
    std::vector<int> esperada(chaves.size());
    std::iota(esperada.begin(), esperada.end(), 0);
    std::sort(esperada.begin(), esperada.end(), [&](int a, int b) {
        const int r = chaves[size_t(a)].compare(chaves[size_t(b)]);
        // Equal collation keys fall back to comparing code units. Since no two texts are equal,
        // the order is total and needs no stable sort.
        return r != 0 ? r < 0 : textos.at(a) < textos.at(b);
    });
    for (const Qt::SortOrder ordem : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        const QVector<int> obtida = ordemTextos(textos, ordem);
        QCOMPARE(obtida.size(), qsizetype(esperada.size()));
        for (qsizetype i = 0; i < obtida.size(); ++i) {
            // The expected descending order reads the ascending one from its end: position i takes
            // esperada[size − 1 − i].
            const int quer = ordem == Qt::AscendingOrder ? esperada[size_t(i)] : esperada[esperada.size() - 1 - size_t(i)];
            if (obtida.at(i) != quer)
                QFAIL(qPrintable(QStringLiteral("%1 at %2: got \"%3\", want \"%4\"")
                                     .arg(ordem == Qt::AscendingOrder ? QStringLiteral("ascending")
                                                                      : QStringLiteral("descending"))
                                     .arg(i)
                                     .arg(textos.at(obtida.at(i)), textos.at(quer))));
        }
    }
}

QTEST_GUILESS_MAIN(TestOrdemTextos)
#include "test_ordemtextos.moc"

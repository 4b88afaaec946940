// The report engine on its own: the eight layouts, pagination per layout
// family, a report's closing kept together, binding by column name, setting
// a long text in the room of its line as real text, and the PDF's text.

#include "data/database.h"
#include "reports/layouts.h"
#include "reports/motor.h"

#include "gravador.h"
#include "pdftexto.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessavar;
using namespace tessavar::test;

namespace {

const QDate kHoje(2026, 12, 15);

// The staging columns each layout prints, as the staging tables spell them.
QStringList colunasDe(const Layout &l)
{
    QStringList c;
    for (const Item &i : l.detalhe.itens)
        if (i.peca == Peca::Campo)
            c << i.texto;
    return c;
}

// The closing rows of the tithe sheet: a blank line, five spare lines, a
// blank, the totals, two blanks, the signatures.
constexpr int fechoDizimos = 11;

QVector<QStringList> linhas(int n, int colunas)
{
    QVector<QStringList> v;
    for (int i = 0; i < n; ++i) {
        QStringList l;
        for (int c = 0; c < colunas; ++c)
            l << QStringLiteral("L%1C%2").arg(i + 1).arg(c);
        v << l;
    }
    return v;
}

int alturaUtil()
{
    return qRound(paginaRelatorio().paintRect(QPageLayout::Point).height() * 20.0);
}

bool temPeca(const Secao &s, Peca p)
{
    for (const Item &i : s.itens)
        if (i.peca == p)
            return true;
    return false;
}

bool temPeca(const Layout &l, Peca p)
{
    return temPeca(l.cabecalhoRelatorio, p) || temPeca(l.cabecalhoPagina, p) || temPeca(l.detalhe, p) ||
           temPeca(l.rodapePagina, p) || temPeca(l.rodapeRelatorio, p);
}

} // namespace

class TestMotor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void oitoLayouts_data();
    void oitoLayouts();
    void paginacao_data();
    void paginacao();
    void membrosPorPagina();
    void semLinhas();
    void rodapeDeRelatorioNaUltimaPagina();
    void fechoNuncaSozinho_data();
    void fechoNuncaSozinho();
    void ligaColunasSemCaixa();
    void colunaInexistente();
    void encaixe_data();
    void encaixe();
    void longoFicaNaCaixa_data();
    void longoFicaNaCaixa();
    void tintaSoDeTexto();
    void pdfComAcentosEPaginas();

private:
    QTemporaryDir dir;
};

void TestMotor::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QVERIFY(dir.isValid());
}

void TestMotor::oitoLayouts_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("colunas");
    auto linha = [](const char *nome, const char *legenda, const char *tabela, const char *titulo,
                    const QStringList &colunas) {
        QTest::newRow(nome) << QString::fromUtf8(nome) << QString::fromUtf8(legenda) << QString::fromUtf8(tabela)
                            << QString::fromUtf8(titulo) << colunas;
    };
    const QString membro = QStringLiteral("Membro");
    linha("DRNiver", "Lista Aniversariantes", "TBRelNiver", "ANIVERSARIANTES DO MÊS",
          {membro, QStringLiteral("CIDADE"), QStringLiteral("OndeCongrega"), QStringLiteral("Dia1"), QStringLiteral("Mes1")});
    linha("DRCasamentos", "Casamentos", "TBRelNiver", "ANIVERSÁRIOS DE CASAMENTO",
          {membro, QStringLiteral("CIDADE"), QStringLiteral("OndeCongrega"), QStringLiteral("Dia1"), QStringLiteral("Mes1")});
    linha("DRDizimos", "Relação de Dizimistas", "TBRelDizimistas", "RELAÇÃO DE DÍZIMOS",
          {membro, QStringLiteral("dizimos"), QStringLiteral("ofertas"), QStringLiteral("total")});
    linha("DRPastores", "Pastores", "TBRelPastores", "PASTORES DA IGREJA",
          {QStringLiteral("Pastor"), QStringLiteral("Campo"), QStringLiteral("Titularidade"), QStringLiteral("Inicio"),
           QStringLiteral("Fim")});
    linha("DRMembros", "Membros", "TBRelMembros", "MEMBROS DA IGREJA",
          {membro, QStringLiteral("CIDADE"), QStringLiteral("OndeCongrega"), QStringLiteral("Celular"),
           QStringLiteral("Professo")});
    linha("DRDados", "Dados Para Transferência", "TBRelDados", "DADOS DE MEMBRO", {membro, QStringLiteral("Dados")});
    linha("DRLista", "Lista de Presença", "TBRelLista", "LISTA DE PRESENÇA", {membro, QStringLiteral("Assinatura")});
    linha("DROficiais", "Oficiais", "TBRelOficiais", "OFICIAIS DA IGREJA",
          {membro, QStringLiteral("CargoOficial"), QStringLiteral("OndeCongrega"), QStringLiteral("DataFinal")});
}

void TestMotor::oitoLayouts()
{
    QFETCH(QString, nome);
    QFETCH(QString, legenda);
    QFETCH(QString, tabela);
    QFETCH(QString, titulo);
    QFETCH(QStringList, colunas);
    QCOMPARE(layouts().size(), 8);
    const Layout *l = layoutPorNome(nome);
    QVERIFY(l);
    QCOMPARE(l->legenda, legenda);
    QCOMPARE(l->tabela, tabela);
    QCOMPARE(colunasDe(*l), colunas);
    QStringList rotulos;
    for (const Item &i : l->cabecalhoRelatorio.itens)
        if (i.peca == Peca::Rotulo)
            rotulos << i.texto;
    QCOMPARE(rotulos.value(0), titulo);
    // Every layout fits the paintable width of the page.
    QVERIFY(l->largura <= qRound(paginaRelatorio().paintRect(QPageLayout::Point).width() * 20.0));
    for (const Item &i : l->detalhe.itens)
        QCOMPARE(i.altura, 255);
}

void TestMotor::paginacao_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("dataEPagina"); // date and page number at every page's foot
    QTest::addColumn<bool>("figura");
    QTest::newRow("DRNiver") << QStringLiteral("DRNiver") << true << true;
    QTest::newRow("DRDizimos") << QStringLiteral("DRDizimos") << false << false;
    QTest::newRow("DRPastores") << QStringLiteral("DRPastores") << true << true;
    QTest::newRow("DRMembros") << QStringLiteral("DRMembros") << true << true;
    QTest::newRow("DRDados") << QStringLiteral("DRDados") << false << true;
    QTest::newRow("DRLista") << QStringLiteral("DRLista") << false << true;
    QTest::newRow("DROficiais") << QStringLiteral("DROficiais") << true << true;
}

// Every page-footer family: the report header on page 1 only, detail lines in
// order with none lost, the page footer at the foot of every page.
void TestMotor::paginacao()
{
    QFETCH(QString, nome);
    QFETCH(bool, dataEPagina);
    QFETCH(bool, figura);
    const Layout &l = *layoutPorNome(nome);
    const int n = 150;
    const Documento d(l, colunasDe(l), linhas(n, colunasDe(l).size()), kHoje);
    QVERIFY(d.paginas() >= 3);
    const int limite = alturaUtil() - l.rodapePagina.altura;
    int proxima = 0;
    for (int p = 1; p <= d.paginas(); ++p) {
        const QVector<Documento::Faixa> &f = d.faixas(p);
        int cabecalhos = 0;
        for (const Documento::Faixa &x : f) {
            if (x.secao == &l.cabecalhoRelatorio)
                ++cabecalhos;
            if (x.secao == &l.detalhe) {
                QCOMPARE(x.linha, proxima++);
                QVERIFY(x.topo + l.detalhe.altura <= limite);
            }
        }
        QCOMPARE(cabecalhos, p == 1 ? 1 : 0);
        QCOMPARE(f.constLast().secao, &l.rodapePagina);
        QCOMPARE(f.constLast().topo, limite);
        // The page is full: one more line would not have fitted.
        if (p < d.paginas()) {
            int ultima = 0;
            for (const Documento::Faixa &x : f)
                if (x.secao == &l.detalhe)
                    ultima = x.topo + l.detalhe.altura;
            QVERIFY(ultima + l.detalhe.altura > limite);
        }
    }
    QCOMPARE(proxima, n);
    QCOMPARE(temPeca(l.rodapePagina, Peca::Pagina), dataEPagina || nome == QLatin1String("DRDizimos"));
    QCOMPARE(temPeca(l.rodapePagina, Peca::Data), dataEPagina || nome == QLatin1String("DRDados"));
    QCOMPARE(temPeca(l, Peca::Figura), figura);
    QVERIFY(temPeca(l.rodapePagina, Peca::Regra));
    QVERIFY(l.rodapeRelatorio.itens.isEmpty());
    if (nome == QLatin1String("DRLista")) {
        QVERIFY(!temPeca(l, Peca::Data));
        QVERIFY(!temPeca(l, Peca::Pagina));
    }
}

void TestMotor::membrosPorPagina()
{
    const Layout &l = *layoutPorNome(QStringLiteral("DRMembros"));
    const Documento d(l, colunasDe(l), linhas(46 + 52 + 1, 5), kHoje);
    QCOMPARE(d.paginas(), 3);
    auto detalhes = [&](int p) {
        int c = 0;
        for (const Documento::Faixa &x : d.faixas(p))
            c += x.secao == &l.detalhe;
        return c;
    };
    QCOMPARE(detalhes(1), 46);
    QCOMPARE(detalhes(2), 52);
    QCOMPARE(detalhes(3), 1);
    // Page 2 begins directly with detail lines.
    QCOMPARE(d.faixas(2).at(0).secao, &l.cabecalhoPagina);
    QCOMPARE(d.faixas(2).at(1).secao, &l.detalhe);
    QCOMPARE(d.faixas(2).at(1).topo, 0);
    // Footer texts: the long date and the page's own number.
    const Item *numero = nullptr;
    const Item *data = nullptr;
    for (const Item &i : l.rodapePagina.itens) {
        if (i.peca == Peca::Pagina)
            numero = &i;
        if (i.peca == Peca::Data)
            data = &i;
    }
    QVERIFY(numero && data);
    QCOMPARE(d.texto(*numero, d.faixas(2).constLast(), 2), QStringLiteral("2"));
    QCOMPARE(d.texto(*data, d.faixas(2).constLast(), 2), QStringLiteral("terça-feira, 15 de dezembro de 2026"));
}

void TestMotor::semLinhas()
{
    const Layout &l = *layoutPorNome(QStringLiteral("DRMembros"));
    const Documento d(l, colunasDe(l), {}, kHoje);
    QCOMPARE(d.paginas(), 1);
    QCOMPARE(d.faixas(1).constFirst().secao, &l.cabecalhoRelatorio);
    QCOMPARE(d.faixas(1).constLast().secao, &l.rodapePagina);
}

// The wedding-anniversary layout: nothing at the foot of its pages, its date
// and page number once, after the last line, on the last page.
void TestMotor::rodapeDeRelatorioNaUltimaPagina()
{
    const Layout &l = *layoutPorNome(QStringLiteral("DRCasamentos"));
    QVERIFY(l.rodapePagina.itens.isEmpty());
    QCOMPARE(l.rodapePagina.altura, 0);
    QVERIFY(temPeca(l.rodapeRelatorio, Peca::Data));
    QVERIFY(temPeca(l.rodapeRelatorio, Peca::Pagina));
    for (int n : {3, 120}) {
        const Documento d(l, colunasDe(l), linhas(n, 5), kHoje);
        int rodapes = 0;
        for (int p = 1; p <= d.paginas(); ++p) {
            const QVector<Documento::Faixa> &f = d.faixas(p);
            for (int i = 0; i < f.size(); ++i) {
                if (f.at(i).secao != &l.rodapeRelatorio)
                    continue;
                ++rodapes;
                QCOMPARE(p, d.paginas());
                QCOMPARE(f.at(i - 1).secao, n ? &l.detalhe : &l.cabecalhoPagina);
                QCOMPARE(f.at(i - 1).linha, n - 1);
                QCOMPARE(f.at(i).topo, f.at(i - 1).topo + l.detalhe.altura);
            }
        }
        QCOMPARE(rodapes, 1);
    }
    // A last page filled to its foot: the report footer moves to the next
    // page, and the last line with it, so that it is not alone there.
    const int porPagina1 = (alturaUtil() - l.cabecalhoRelatorio.altura - l.cabecalhoPagina.altura) / l.detalhe.altura;
    const Documento cheio(l, colunasDe(l), linhas(porPagina1, 5), kHoje);
    QCOMPARE(cheio.paginas(), 2);
    QCOMPARE(cheio.faixas(2).at(1).secao, &l.detalhe);
    QCOMPARE(cheio.faixas(2).at(1).linha, porPagina1 - 1);
    QCOMPARE(cheio.faixas(2).at(2).secao, &l.rodapeRelatorio);
}

// The closing rows of a report (the tithe sheet's totals and signatures),
// whatever the number of lines before them: all on one page, and with the
// line before them; no line lost or repeated.
void TestMotor::fechoNuncaSozinho_data()
{
    QTest::addColumn<int>("n");
    const Layout &l = *layoutPorNome(QStringLiteral("DRDizimos"));
    const int limite = alturaUtil() - l.rodapePagina.altura;
    const int porPagina1 = (limite - l.cabecalhoRelatorio.altura - l.cabecalhoPagina.altura) / l.detalhe.altura;
    const int porPagina = (limite - l.cabecalhoPagina.altura) / l.detalhe.altura;
    for (int n = porPagina1 - 2; n <= porPagina1 + fechoDizimos + 1; ++n)
        QTest::addRow("%d linhas", n) << n;
    for (int n = porPagina1 + porPagina - 2; n <= porPagina1 + porPagina + fechoDizimos + 1; ++n)
        QTest::addRow("%d linhas", n) << n;
}

void TestMotor::fechoNuncaSozinho()
{
    QFETCH(int, n);
    const Layout &l = *layoutPorNome(QStringLiteral("DRDizimos"));
    const Documento d(l, colunasDe(l), linhas(n, 4), kHoje, fechoDizimos);
    const int inicio = n - fechoDizimos;
    int proxima = 0;
    int paginaDoFecho = 0;
    for (int p = 1; p <= d.paginas(); ++p) {
        QVector<int> naPagina;
        for (const Documento::Faixa &x : d.faixas(p))
            if (x.secao == &l.detalhe) {
                QCOMPARE(x.linha, proxima++);
                naPagina << x.linha;
            }
        if (naPagina.contains(inicio)) {
            paginaDoFecho = p;
            // The closing rows together, and a line before them on their page.
            QVERIFY(naPagina.contains(n - 1));
            QVERIFY2(naPagina.constFirst() < inicio, qPrintable(QString::number(naPagina.constFirst())));
        }
    }
    QCOMPARE(proxima, n);
    QCOMPARE(paginaDoFecho, d.paginas());
}

void TestMotor::ligaColunasSemCaixa()
{
    const Layout &l = *layoutPorNome(QStringLiteral("DROficiais"));
    // The table spells its columns otherwise and has one more, before them.
    const QStringList colunas = {QStringLiteral("extra"), QStringLiteral("DATAFINAL"), QStringLiteral("membro"),
                                 QStringLiteral("ondecongrega"), QStringLiteral("CargoOFICIAL")};
    const Documento d(l, colunas,
                      {{QStringLiteral("x"), QStringLiteral("31/12/2027"), QStringLiteral("JOÃO"),
                        QStringLiteral("SEDE"), QStringLiteral("DIÁCONO")}},
                      kHoje);
    const Documento::Faixa *f = nullptr;
    for (const Documento::Faixa &x : d.faixas(1))
        if (x.secao == &l.detalhe)
            f = &x;
    QVERIFY(f);
    QStringList lidos;
    for (const Item &i : l.detalhe.itens)
        lidos << d.texto(i, *f, 1);
    QCOMPARE(lidos, (QStringList{QStringLiteral("JOÃO"), QStringLiteral("DIÁCONO"), QStringLiteral("SEDE"),
                                 QStringLiteral("31/12/2027")}));
}

void TestMotor::colunaInexistente()
{
    const Layout &l = *layoutPorNome(QStringLiteral("DRLista"));
    QVERIFY_THROWS_EXCEPTION(DbError, Documento(l, {QStringLiteral("Membro")}, {}, kHoje));
}

// How a text is set in its room: whole, condensed down to the readable
// stretch, then on two lines of the smaller font split at a blank, condensed
// and then smaller still down to the smallest size, and only past that cut,
// its second line ending in "…"; a rule of underscores always whole on one
// line.
void TestMotor::encaixe_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("proporcao"); // the room against the text's natural width
    QTest::addColumn<int>("linhas");
    QTest::addColumn<bool>("menores"); // two lines below the two-line font's size
    QTest::addColumn<bool>("cortado");

    QTest::newRow("cabe") << QStringLiteral("JOÃO D'ÁVILA") << 1.2 << 1 << false << false;
    QTest::newRow("justo") << QStringLiteral("JOÃO D'ÁVILA") << 1.0 << 1 << false << false;
    QTest::newRow("condensado") << QStringLiteral("CONGREGAÇÃO VILA SÃO JOSÉ") << 0.8 << 1 << false << false;
    QTest::newRow("no limite") << QStringLiteral("SÍNODO ESPÍRITO SANTO") << 0.71 << 1 << false << false;
    QTest::newRow("duas linhas") << QStringLiteral("IGREJA PRESBITERIANA DE SÃO JOSÉ D'ÁGUA") << 0.5 << 2 << false
                                 << false;
    QTest::newRow("duas linhas menores")
        << QStringLiteral("MÁRCIA APARECIDA CONCEIÇÃO MENDES DOS SANTOS FALCÃO D'ÁVILA") << 0.23 << 2 << true << false;
    QTest::newRow("uma palavra só") << QStringLiteral("ÇÃOÉÍÕÁÂÊÔÜÀ").repeated(3) << 0.5 << 2 << false << false;
    QTest::newRow("cortado") << QStringLiteral("IGREJA PRESBITERIANA DE SÃO JOSÉ D'ÁGUA") << 0.2 << 2 << true << true;
    QTest::newRow("espaço antes do corte") << QStringLiteral("AB CD EFGHIJKLMNOP QRSTUVWXYZ") << 0.2 << 2 << true
                                           << true;
    QTest::newRow("500 caracteres") << QStringLiteral("ÇÃO D'ÉÍ ").repeated(50) << 0.1 << 2 << true << true;
    QTest::newRow("500 sem branco") << QString(500, QChar(0x00C7)) << 0.1 << 2 << true << true;
    QTest::newRow("sublinhados") << QString(88, QLatin1Char('_')) << 0.1 << 1 << false << false;
}

void TestMotor::encaixe()
{
    QFETCH(QString, texto);
    QFETCH(double, proporcao);
    QFETCH(int, linhas);
    QFETCH(bool, menores);
    QFETCH(bool, cortado);
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setPointSizeF(8.25);
    fonte.setBold(true);
    QFont pequena = fonte;
    pequena.setPointSizeF(6);
    const QFontMetricsF fm(fonte);
    const QFontMetricsF menor(pequena);
    const double minimo = 0.8;
    const double largura = fm.horizontalAdvance(texto);
    const double espaco = largura * proporcao;
    const Encaixe e = encaixa(texto, largura, menor, minimo, espaco);
    QCOMPARE(e.linhas.size(), linhas);
    QCOMPARE(e.cortado, cortado);
    QCOMPARE(e.tamanho < 1.0, menores);
    QVERIFY(e.tamanho >= minimo - 1e-9 && e.tamanho <= 1.0);
    QVERIFY(e.largura <= espaco + 1e-6);
    if (texto.startsWith(QLatin1Char('_'))) {
        QCOMPARE(e.linhas.constFirst(), texto);
        QCOMPARE(e.escala, proporcao);
        return;
    }
    QVERIFY(e.escala >= condensacaoMinima - 1e-9 && e.escala <= 1.0);
    // Smaller only once condensed as far as it goes.
    QVERIFY(!menores || qAbs(e.escala - condensacaoMinima) < 1e-9);
    if (linhas == 1) {
        QCOMPARE(e.linhas.constFirst(), texto);
        QCOMPARE(e.escala, qMin(1.0, proporcao));
        return;
    }
    // Each line within the room at its size and stretch, none of them blank at its ends.
    for (const QString &l : e.linhas) {
        QVERIFY(!l.isEmpty());
        QCOMPARE(l, l.trimmed());
        QVERIFY(menor.horizontalAdvance(l) * e.tamanho * e.escala <= espaco + 1e-6);
    }
    const QString primeira = e.linhas.at(0);
    QVERIFY(texto.startsWith(primeira));
    const QString resto = texto.mid(primeira.size()).trimmed();
    if (!cortado) {
        QCOMPARE(e.linhas.at(1), resto);
        return;
    }
    QVERIFY(e.linhas.at(1).endsWith(reticencias()));
    const QString comeco = e.linhas.at(1).chopped(1);
    QVERIFY(resto.startsWith(comeco));
    QVERIFY(!comeco.endsWith(QLatin1Char(' ')));
    // Cut only because it had to be: the rest at the smallest size and stretch does not fit.
    QVERIFY(menor.horizontalAdvance(resto) * minimo * condensacaoMinima > espaco);
}

// A value on a line of its own between its box and a neighbour's: wider than
// its box, it takes the room up to its neighbour, or, when the neighbour is
// empty on that line, on to the margin; condensed, then on two lines within
// the row, then cut. Its ink never reaches its neighbour's box, and the PDF
// reads it as the paper shows it, the neighbour whole and apart.
void TestMotor::longoFicaNaCaixa_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("alinhamento");
    QTest::addColumn<bool>("vizinhoVazio");
    QTest::addColumn<int>("linhas");
    QTest::addColumn<bool>("cortado");

    QTest::newRow("no vão") << QStringLiteral("MARIA DA CONCEIÇÃO") << int(Alinhamento::Esquerda) << false << 1 << false;
    QTest::newRow("centrado") << QStringLiteral("CAPELA SÃO JOSÉ D'ÁGUA") << int(Alinhamento::Centro) << false << 1
                              << false;
    QTest::newRow("duas linhas") << QStringLiteral("MARIA DA CONCEIÇÃO DE JESUS D'ÁVILA ALBUQUERQUE")
                                 << int(Alinhamento::Centro) << false << 2 << false;
    QTest::newRow("até a margem") << QStringLiteral("MARIA DA CONCEIÇÃO DE JESUS D'ÁVILA ALBUQUERQUE")
                                  << int(Alinhamento::Esquerda) << true << 1 << false;
    QTest::newRow("500 caracteres") << QStringLiteral("JOSÉ D'ÁVILA ").repeated(39).left(500)
                                    << int(Alinhamento::Direita) << false << 2 << true;
}

void TestMotor::longoFicaNaCaixa()
{
    QFETCH(QString, valor);
    QFETCH(int, alinhamento);
    QFETCH(bool, vizinhoVazio);
    QFETCH(int, linhas);
    QFETCH(bool, cortado);
    Layout l;
    l.nome = QStringLiteral("Teste");
    l.legenda = QStringLiteral("Teste");
    l.largura = 10200;
    l.detalhe.altura = 285;
    l.detalhe.itens << Item{Peca::Campo, 1440, 0, 1440, 255, QStringLiteral("Membro"),
                            Fonte{QStringLiteral("Tahoma"), 8.25, true, true}, Alinhamento(alinhamento)};
    l.detalhe.itens << Item{Peca::Campo, 3600, 0, 1440, 255, QStringLiteral("CIDADE"),
                            Fonte{QStringLiteral("Tahoma"), 8.25, true, true}, Alinhamento::Esquerda};
    const QString vizinho = vizinhoVazio ? QString() : QStringLiteral("SERRA");
    const Documento d(l, {QStringLiteral("Membro"), QStringLiteral("CIDADE")}, {{valor, vizinho}}, kHoje);

    // At 288 dpi the box begins at pixel 288, its neighbour at 720, the
    // margin at 2060; the row is 57 pixels high.
    QImage pagina(2200, 200, QImage::Format_RGB32);
    pagina.setDotsPerMeterX(qRound(288 / 0.0254));
    pagina.setDotsPerMeterY(qRound(288 / 0.0254));
    pagina.fill(Qt::white);
    {
        QPainter p(&pagina);
        d.pintaPagina(p, 1);
    }
    const int limite = vizinhoVazio ? 2060 : 720;
    int esquerda = pagina.width();
    int direita = -1;
    int baixo = -1;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < limite; ++x)
            if (qGray(pagina.pixel(x, y)) < 128) {
                esquerda = qMin(esquerda, x);
                direita = qMax(direita, x);
                baixo = qMax(baixo, y);
            }
    QVERIFY(esquerda >= 286);
    // A gap before the neighbour or the margin.
    QVERIFY2(direita < limite - 6, qPrintable(QString::number(direita)));
    QVERIFY(baixo < 57); // within its row

    const QString pdf = dir.filePath(QStringLiteral("caixa.pdf"));
    QVERIFY(d.gravaPdf(pdf));
    const QStringList lidas = linhasPdf(textoPdf(pdf));
    // The neighbour whole, after a line of the value or on a line of its own.
    QStringList doValor = lidas;
    if (!vizinhoVazio)
        QVERIFY2(tiraVizinhos(doValor, vizinho) >= 0, qPrintable(lidas.join(QLatin1Char('\n'))));
    QCOMPARE(doValor.size(), linhas);
    if (!cortado) {
        QVERIFY2(leInteiro(lidas, valor), qPrintable(lidas.join(QLatin1Char('\n'))));
        return;
    }
    // What the paper shows, and no more: the beginning of the value, ending in "…".
    const QString lido = doValor.join(QLatin1Char(' '));
    QVERIFY2(lido.endsWith(reticencias()), qPrintable(lido));
    QVERIFY2(valor.startsWith(lido.chopped(1)), qPrintable(lido));
    QVERIFY(lido.count(QStringLiteral("JOSÉ")) < 12);
}

// The paper's ink is text only: no value is drawn as outlines, nor lies as
// invisible text under another; every text is drawn with a visible pen.
void TestMotor::tintaSoDeTexto()
{
    const Layout &l = *layoutPorNome(QStringLiteral("DRPastores"));
    const QVector<QStringList> v = {
        {QStringLiteral("REV. JOSÉ ROBERTO DE ALBUQUERQUE D'ÁVILA CAVALCANTI MOURÃO"),
         QStringLiteral("CONGREGAÇÃO PRESBITERIANA VILA SÃO JOSÉ DOS CAMPOS NOVO"), QStringLiteral("AUXILIAR"),
         QStringLiteral("2001"), QStringLiteral("2010")},
        {QStringLiteral("REV. ").repeated(100), QStringLiteral("SEDE"), QStringLiteral("TITULAR"),
         QStringLiteral("1990"), QString(100, QLatin1Char('_'))}};
    const Documento d(l, colunasDe(l), v, kHoje);
    Folha folha;
    {
        QPainter p(&folha);
        d.pintaPagina(p, 1);
    }
    const Gravador &g = folha.gravador;
    QVERIFY2(foraDoTexto(g).isEmpty(), qPrintable(foraDoTexto(g)));
    QString tudo;
    for (const auto &t : g.textos)
        tudo += t.first + QLatin1Char('\n');
    // Each drawn text once: the long name, in two lines, and its neighbour.
    QCOMPARE(tudo.count(QStringLiteral("ALBUQUERQUE")), 1);
    QCOMPARE(tudo.count(QStringLiteral("CONGREGAÇÃO PRESBITERIANA")), 1);
    QVERIFY(tudo.contains(QStringLiteral("…\n")));
    QVERIFY(tudo.count(QStringLiteral("REV.")) < 100);
}

void TestMotor::pdfComAcentosEPaginas()
{
    const Layout &l = *layoutPorNome(QStringLiteral("DRMembros"));
    QVector<QStringList> v = linhas(120, 5);
    v[0] = QStringList{QStringLiteral("ç ã é"), QStringLiteral("SÃO JOSÉ"), QStringLiteral("SEDE"),
                       QStringLiteral("(27)99999-1234"), QStringLiteral("NÃO")};
    const Documento d(l, colunasDe(l), v, kHoje);
    const QString pdf = dir.filePath(QStringLiteral("membros.pdf"));
    QVERIFY(d.gravaPdf(pdf));
    const QStringList paginas = paginasPdf(pdf);
    QCOMPARE(paginas.size(), d.paginas());
    const QStringList primeira = linhasPdf(paginas.at(0));
    QVERIFY2(primeira.join(QLatin1Char('\n')).contains(QStringLiteral("MEMBROS DA IGREJA")), qPrintable(primeira.join(QLatin1Char('\n'))));
    // The extractor joins letters set this close; the letters themselves must be right.
    QVERIFY(QString(paginas.at(0)).remove(QLatin1Char(' ')).contains(QStringLiteral("çãé")));
    QVERIFY(paginas.at(0).contains(QStringLiteral("SÃO JOSÉ")));
    QVERIFY(paginas.at(0).contains(QStringLiteral("NÃO")));
    for (int p = 0; p < paginas.size(); ++p) {
        const QStringList linhasPagina = linhasPdf(paginas.at(p));
        QCOMPARE(paginas.at(p).contains(QStringLiteral("MEMBROS DA IGREJA")), p == 0);
        // The foot of every page: the date, then "Pág." with the page's number.
        QCOMPARE(linhasPagina.constLast(),
                 QStringLiteral("terça-feira, 15 de dezembro de 2026 Pág. %1").arg(p + 1));
    }
}

QTEST_MAIN(TestMotor)
#include "test_motor.moc"

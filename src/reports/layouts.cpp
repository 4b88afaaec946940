/*
 * Builds the program's report layouts from a static table of Desenho rows, one row per layout, in
 * the order layouts() returns them. desenhaLayout() expands a row into the five sections of a
 * Layout. layouts() does this once, on its first call, and keeps the result in a function-local
 * static vector. layoutPorNome() searches that vector, so any pointer it returns stays valid for
 * the rest of the run.
 */
#include "reports/layouts.h"

namespace tessavar {

namespace {

// One row per layout; desenhaLayout() turns a row into its five sections.
struct Regua {
    // A rule's left end, top and length, in twips; regra() supplies its thickness.
    int left;
    int top;
    int comprimento;
};

// A detail field bound to the staging column `coluna`; `top` is measured from the top of the
// detail section, and every field's height is alturaCaixa.
struct Caixa {
    QString coluna;
    int left;
    int largura;
    Alinhamento alinhamento;
    int top;
};

// Put in a left-position field of a Desenho row to leave that item out of the layout.
constexpr int nenhum = -1;

// The table in desenhos() fills these fields by position, so reordering, adding or removing a
// field shifts the values of every row without a compile error.
struct Desenho {
    QString nome;
    QString legenda;
    QString tabela;
    int largura;
    QSize areaPrevia;
    // report header
    int alturaCabecalho;
    // figuraTop is read only when figuraLeft is not nenhum.
    int figuraLeft, figuraTop; // figuraLeft nenhum: no picture
    QString titulo;
    double pontosTitulo;
    // The title label is always added, in bold Tahoma at pontosTitulo.
    int tituloLeft, tituloTop, tituloLargura, tituloAltura;
    QVector<Regua> reguasCabecalho;
    QVector<Item> outrosRotulos;
    // The page header gets only a height; no row gives it any items.
    int alturaCabecalhoPagina;
    // detail
    int alturaDetalhe;
    QVector<Caixa> caixas;
    // footer: the page footer, or the report footer when `rodapeNoFim`
    bool rodapeNoFim;
    int alturaRodape;
    Regua reguaRodape;
    // The shared top of the date and the "Pág." label; the page number has its own top in
    // numeroTop.
    int topoRodape;
    int dataLeft, dataLargura, dataAltura; // dataLeft nenhum: no date
    int pagLeft;                           // nenhum: no "Pág."
    int numeroLeft, numeroTop;             // numeroLeft nenhum: no page number
};

// One-letter aliases that keep the table rows short.
constexpr Alinhamento E = Alinhamento::Esquerda;
constexpr Alinhamento C = Alinhamento::Centro;
constexpr Alinhamento D = Alinhamento::Direita;

// Sizes every layout shares.
constexpr int alturaCaixa = 255;
// The picture's area; motor.cpp draws the picture at its natural size, cut down to this area.
constexpr int figuraLargura = 2295;
constexpr int figuraAltura = 1620;
constexpr int pagLargura = 540;
constexpr int pagAltura = 210;
constexpr int numeroLargura = 600;
constexpr int numeroAltura = 240;
// The height of every rule, in twips.
constexpr int espessuraRegua = 15;

Fonte tahoma(double pontos, bool negrito, bool italico = false)
{
    return Fonte{QStringLiteral("Tahoma"), pontos, negrito, italico};
}

// Arial is always upright here; only the footer items use it.
Fonte arial(double pontos, bool negrito)
{
    return Fonte{QStringLiteral("Arial"), pontos, negrito, false};
}

// Row order: name, caption, staging table, width, preview area, header height, picture, title with
// its size and box, header rules, extra labels, page-header height, detail height, fields, then
// the footer. DRNiver and DRCasamentos both print TBRelNiver. DRDizimos has no picture, an extra
// date label and no footer date. DRDados has a date but no page number, and DRLista has neither.
const QVector<Desenho> &desenhos()
{
    static const QVector<Desenho> tabela = {
        {QStringLiteral("DRNiver"), QStringLiteral("Lista Aniversariantes"), QStringLiteral("TBRelNiver"), 10200,
         QSize(12390, 8625), 1755, 45, 15, QStringLiteral("ANIVERSARIANTES DO MÊS"), 14.25, 3660, 990, 4530, 405,
         {{60, 1650, 10080}}, {}, 0, 270,
         {{QStringLiteral("Membro"), 0, 3915, E, 0},
          {QStringLiteral("CIDADE"), 3960, 1980, E, 0},
          {QStringLiteral("OndeCongrega"), 5775, 2400, E, 0},
          {QStringLiteral("Dia1"), 7995, 705, D, 15},
          {QStringLiteral("Mes1"), 8925, 1230, E, 0}},
         false, 285, {98, 0, 10080}, 45, 4185, 4005, 225, 8850, 9405, 45},
        {QStringLiteral("DRCasamentos"), QStringLiteral("Casamentos"), QStringLiteral("TBRelNiver"), 10200,
         QSize(12390, 8625), 1673, 83, 53, QStringLiteral("ANIVERSÁRIOS DE CASAMENTO"), 14.25, 3240, 1170, 4725, 405,
         {}, {}, 7, 285,
         {{QStringLiteral("Membro"), 45, 3300, E, 0},
          {QStringLiteral("CIDADE"), 3720, 2850, E, 0},
          {QStringLiteral("OndeCongrega"), 6600, 1455, E, 0},
          {QStringLiteral("Dia1"), 8295, 540, D, 0},
          {QStringLiteral("Mes1"), 8985, 1185, E, 0}},
         true, 465, {0, 165, 10080}, 210, 5895, 2340, 225, 8895, 9450, 210},
        {QStringLiteral("DRDizimos"), QStringLiteral("Relação de Dizimistas"), QStringLiteral("TBRelDizimistas"),
         10185, QSize(10785, 8625), 1410, nenhum, 0, QStringLiteral("RELAÇÃO DE DÍZIMOS"), 15.75, 2940, 75, 3645,
         375, {},
         {Item{Peca::Rotulo, 6330, 810, 3855, 375, QStringLiteral("Data ____ /__________/____"), tahoma(11.25, true),
               E}},
         0, 330,
         {{QStringLiteral("Membro"), 0, 4875, E, 0},
          {QStringLiteral("dizimos"), 5100, 1560, E, 0},
          {QStringLiteral("ofertas"), 6825, 1560, E, 0},
          {QStringLiteral("total"), 8475, 1650, E, 0}},
         false, 285, {293, 0, 9810}, 45, nenhum, 0, 0, 8640, 9195, 45},
        {QStringLiteral("DRPastores"), QStringLiteral("Pastores"), QStringLiteral("TBRelPastores"), 10095,
         QSize(11700, 8625), 1658, 338, 38, QStringLiteral("PASTORES DA IGREJA"), 14.25, 4403, 1028, 3375, 405,
         {{293, 1613, 9480}}, {}, 0, 262,
         {{QStringLiteral("Pastor"), 0, 3705, E, 0},
          {QStringLiteral("Campo"), 3690, 1815, C, 0},
          {QStringLiteral("Titularidade"), 5520, 1815, C, 0},
          {QStringLiteral("Inicio"), 7320, 1305, C, 0},
          {QStringLiteral("Fim"), 8640, 1245, C, 0}},
         false, 285, {165, 0, 9705}, 45, 4230, 3945, 225, 8700, 9255, 45},
        {QStringLiteral("DRMembros"), QStringLiteral("Membros"), QStringLiteral("TBRelMembros"), 10200,
         QSize(11880, 8625), 1635, 300, 0, QStringLiteral("MEMBROS DA IGREJA"), 14.25, 4365, 990, 3375, 405,
         {{255, 1575, 9810}}, {}, 0, 285,
         {{QStringLiteral("Membro"), 0, 4560, E, 0},
          {QStringLiteral("CIDADE"), 4590, 1740, E, 0},
          {QStringLiteral("OndeCongrega"), 6360, 1710, C, 0},
          {QStringLiteral("Celular"), 8085, 1440, C, 0},
          {QStringLiteral("Professo"), 9540, 600, C, 0}},
         false, 285, {293, 0, 9810}, 45, 4680, 3435, 225, 8835, 9390, 45},
        {QStringLiteral("DRDados"), QStringLiteral("Dados Para Transferência"), QStringLiteral("TBRelDados"), 10200,
         QSize(11385, 8625), 1696, 375, 75, QStringLiteral("DADOS DE MEMBRO"), 14.25, 4440, 1065, 3375, 405,
         {{330, 1650, 9795}, {368, 1688, 9795}}, {}, 0, 293,
         {{QStringLiteral("Membro"), 0, 4980, E, 0}, {QStringLiteral("Dados"), 4935, 5010, E, 0}},
         false, 276, {15, 0, 9795}, 45, 6300, 3600, 230, nenhum, nenhum, 0},
        {QStringLiteral("DRLista"), QStringLiteral("Lista de Presença"), QStringLiteral("TBRelLista"), 10185,
         QSize(12135, 8625), 1658, 338, 38, QStringLiteral("LISTA DE PRESENÇA"), 14.25, 4403, 1028, 3375, 405,
         {{293, 1613, 9480}}, {}, 7, 345,
         {{QStringLiteral("Membro"), 30, 4965, E, 0}, {QStringLiteral("Assinatura"), 5010, 4590, E, 0}},
         false, 405, {0, 180, 10125}, 45, nenhum, 0, 0, nenhum, nenhum, 0},
        {QStringLiteral("DROficiais"), QStringLiteral("Oficiais"), QStringLiteral("TBRelOficiais"), 10185,
         QSize(20370, 11055), 1620, 105, 0, QStringLiteral("OFICIAIS DA IGREJA"), 14.25, 4170, 990, 3150, 405,
         {{15, 1560, 10080}}, {}, 0, 255,
         {{QStringLiteral("Membro"), 75, 4005, E, 0},
          {QStringLiteral("CargoOficial"), 4020, 1845, C, 0},
          {QStringLiteral("OndeCongrega"), 5790, 2160, C, 0},
          {QStringLiteral("DataFinal"), 7935, 1950, C, 0}},
         false, 270, {53, 0, 10080}, 45, 4500, 3630, 225, 8640, 9195, 0},
    };
    return tabela;
}

// Turns a Regua into a Regra item; its text and font stay at their defaults.
Item regra(const Regua &r)
{
    Item i;
    i.peca = Peca::Regra;
    i.left = r.left;
    i.top = r.top;
    i.largura = r.comprimento;
    i.altura = espessuraRegua;
    return i;
}

// Header items go in this order: picture, title, the row's other labels, then its rules. Detail
// items keep the order of the row's fields.
Layout desenhaLayout(const Desenho &d)
{
    Layout l;
    l.nome = d.nome;
    l.legenda = d.legenda;
    l.tabela = d.tabela;
    l.largura = d.largura;
    l.areaPrevia = d.areaPrevia;

    Secao &cab = l.cabecalhoRelatorio;
    cab.altura = d.alturaCabecalho;
    if (d.figuraLeft != nenhum)
        cab.itens << Item{Peca::Figura, d.figuraLeft, d.figuraTop, figuraLargura, figuraAltura, QString(), Fonte(), E};
    cab.itens << Item{Peca::Rotulo, d.tituloLeft, d.tituloTop, d.tituloLargura, d.tituloAltura, d.titulo,
                      tahoma(d.pontosTitulo, true), E};
    cab.itens << d.outrosRotulos;
    for (const Regua &r : d.reguasCabecalho)
        cab.itens << regra(r);

    l.cabecalhoPagina.altura = d.alturaCabecalhoPagina;

    l.detalhe.altura = d.alturaDetalhe;
    for (const Caixa &c : d.caixas)
        l.detalhe.itens << Item{Peca::Campo, c.left, c.top, c.largura, alturaCaixa, c.coluna,
                                tahoma(8.25, true, true), c.alinhamento};

    // Only one footer section is filled; the other keeps height 0 and no items, and Documento
    // prints a report footer only when it has a height or items.
    Secao &rodape = d.rodapeNoFim ? l.rodapeRelatorio : l.rodapePagina;
    rodape.altura = d.alturaRodape;
    // Every footer has a rule, whatever else it omits.
    rodape.itens << regra(d.reguaRodape);
    if (d.dataLeft != nenhum)
        rodape.itens << Item{Peca::Data, d.dataLeft, d.topoRodape, d.dataLargura, d.dataAltura, QString(),
                             arial(8.25, false), E};
    // The "Pág." label and the page number are separate items, so a row can leave out either one.
    if (d.pagLeft != nenhum)
        rodape.itens << Item{Peca::Rotulo, d.pagLeft, d.topoRodape, pagLargura, pagAltura, QStringLiteral("Pág."),
                             arial(9, true), E};
    if (d.numeroLeft != nenhum)
        rodape.itens << Item{Peca::Pagina, d.numeroLeft, d.numeroTop, numeroLargura, numeroAltura, QString(),
                             arial(8.25, false), E};
    return l;
}

} // namespace

// Built once, on the first call; the vector is never changed afterwards. Documento keeps the
// addresses of its sections and finds a field's column from the item's position in detalhe.itens,
// so it needs these stored layouts and not copies.
const QVector<Layout> &layouts()
{
    static const QVector<Layout> todos = [] {
        QVector<Layout> v;
        for (const Desenho &d : desenhos())
            v << desenhaLayout(d);
        return v;
    }();
    return todos;
}

// Exact, case-sensitive comparison; the first layout with that name wins.
const Layout *layoutPorNome(const QString &nome)
{
    for (const Layout &l : layouts())
        if (l.nome == nome)
            return &l;
    return nullptr;
}

} // namespace tessavar

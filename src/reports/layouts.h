#pragma once
// The report layouts as data: five sections per layout, each with its height
// and the labels, fields, rules, picture, date and page number standing in it.
// Every position and size is in twips (1/1440 inch), from the layout's left
// edge and from the top of the section.

#include <QSize>
#include <QString>
#include <QVector>

namespace tessavar {

enum class Peca {
    Rotulo, // fixed text
    Campo,  // the value of a staging column, bound by name without regard to case
    Regra,  // a horizontal rule: left end, top, length in `largura`
    Figura, // the report picture, at its natural size inside its area
    Data,   // today's date, long form of the regional settings
    Pagina  // the number of the current page
};

enum class Alinhamento { Esquerda, Centro, Direita };

struct Fonte {
    QString familia; // as the layout names it: "Tahoma", "Arial"
    double pontos = 8.25;
    bool negrito = false;
    bool italico = false;
};

struct Item {
    Peca peca = Peca::Rotulo;
    int left = 0;
    int top = 0;
    int largura = 0;
    int altura = 0;
    QString texto; // a label's text or a field's column
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
};

struct Secao {
    int altura = 0;
    QVector<Item> itens;
};

struct Layout {
    QString nome;    // "DRMembros"
    QString legenda; // the preview window's caption
    QString tabela;  // the staging table it prints
    int largura = 0;
    QSize areaPrevia; // the preview window's client area
    Secao cabecalhoRelatorio; // once, at the top of page 1
    Secao cabecalhoPagina;    // at the top of every page
    Secao detalhe;            // once per staging row
    Secao rodapePagina;       // at the foot of every page
    Secao rodapeRelatorio;    // once, after the last detail line
};

// The program's eight layouts.
const QVector<Layout> &layouts();
// A layout by name (exact); nullptr when the program has none of that name.
const Layout *layoutPorNome(const QString &nome);

} // namespace tessavar

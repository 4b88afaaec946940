// The rows "Pastores" and "Oficiais" of the report window.

#include "reports/calendar/listasclero.h"

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "data/consulta.h"
#include "data/sqlfunctions.h"
#include "reports/relatorios.h"
#include "reports/status/inativos.h"

namespace tessavar {

namespace {

// A clergy list: its hidden list, its filter combo, and the active rows of
// its table that fill it, narrowed by the filter to those whose column
// begins with the combo's text.
struct ListaClero {
    ListaRel lista;
    ComboRel filtro;
    QString tabela;
    QString colunas; // the list's columns 1, 2, ...
    QString colunaFiltro;
    BotaoRel imprimir; // its print
};

const ListaClero &clPastores()
{
    static const ListaClero l = {ListaRel::LstPastores, ComboRel::CBCampo, QStringLiteral("TBPastores"),
                                 QStringLiteral("Pastor, Campo, Titularidade, Inicio, final"), QStringLiteral("Campo"),
                                 BotaoRel::imprimipastores};
    return l;
}

const ListaClero &clOficiais()
{
    static const ListaClero l = {ListaRel::LstOficiais, ComboRel::CBTipo, QStringLiteral("TBOficiais"),
                                 QStringLiteral("Membro, CargoOficial, OndeCongrega, DataFinal"),
                                 QStringLiteral("CargoOficial"), BotaoRel::imprimioficiais};
    return l;
}

// The active rows, narrowed to those whose column begins with `filtro` when it
// is given (the database compares without regard to letter case; the text is a
// bound "begins with" pattern); the print's filters are told the text the load
// went by, empty for every row.
void carregaAtivos(UsrRelAniversarioSede &w, const ListaClero &l, const std::optional<QString> &filtro,
                   const QString &texto)
{
    QString sql = QStringLiteral("SELECT codigo, %1 FROM %2 WHERE Ativo = 'SIM' COLLATE NOCASE").arg(l.colunas, l.tabela);
    QVariantList parametros;
    if (filtro) {
        sql += QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(l.colunaFiltro);
        parametros << likePrefix(*filtro);
    }
    carregaLista(*w.lista(l.lista), sql + QStringLiteral(" ORDER BY rowid"), parametros);
    w.carregou(l.imprimir, {texto});
}

// The icon: the list placed (and kept hidden), the filter emptied, every
// active row loaded.
void clicaIcone(UsrRelAniversarioSede &w, const ListaClero &l)
{
    w.colocaLista(l.lista);
    w.combo(l.filtro)->limpa();
    carregaAtivos(w, l, std::nullopt, QString());
}

const QString kTodos = QStringLiteral("TODOS");

// The two shapes of the officers' print: the caption and rule rows, and the
// sub-items each staging column takes (0: not set).
struct FormaOficiais {
    QStringList legendas;
    QStringList reguas;
    QVector<int> mapa;
};

const FormaOficiais &umCargo()
{
    static const FormaOficiais f = {
        {QStringLiteral("NOME DO OFICIAL"), QStringLiteral("ONDE CONGREGA"), QStringLiteral("MANDATO ATÉ")},
        {regua(41), regua(34), regua(34)},
        {1, 3, 4}};
    return f;
}

const FormaOficiais &todosCargos()
{
    static const FormaOficiais f = {{QStringLiteral("NOME DO OFICIAL"), QStringLiteral("CARGO ELEITO"),
                                     QStringLiteral("ONDE CONGREGA"), QStringLiteral("MANDATO ATÉ")},
                                    {regua(31), regua(29), regua(32), regua(35)},
                                    {1, 2, 3, 4}};
    return f;
}

} // namespace

// ---------------------------------------------------------------- pastors

void LoadPastores(UsrRelAniversarioSede &w)
{
    carregaAtivos(w, clPastores(), std::nullopt, QString());
}

void LoadPastoresCampo(UsrRelAniversarioSede &w)
{
    const QString campo = w.combo(ComboRel::CBCampo)->currentText();
    carregaAtivos(w, clPastores(), campo, campo);
}

namespace {

// The print's load: every active pastor for no field.
void pastoresDe(UsrRelAniversarioSede &w, const QString &campo)
{
    if (campo.isEmpty())
        LoadPastores(w);
    else
        carregaAtivos(w, clPastores(), campo, campo);
}

} // namespace

bool imprimePastores(UsrRelAniversarioSede &w)
{
    ImprimeRelatorio p(QStringLiteral("DRPastores"));
    if (!w.filtros(BotaoRel::imprimipastores)
             ->paraImprimir(p, QStringLiteral("Não há relatório na lista. Clique no ícone Pastores.")))
        return false;
    const LinhasLista linhas = w.linhasDe(ListaRel::LstPastores);
    // No title row: the layout's title stands alone. The captions are the
    // former pastors' print's own.
    p.esvazia()
        .CabecalhoIgreja(w.igreja())
        .titulo(QString())
        .titulo(QString())
        .titulo(QString())
        .linha(tipoInativo(Inativo::ExPastores).legendas)
        .linha({regua(39), regua(38), regua(34), regua(34), regua(34)})
        .dados(linhas, {1, 2, 3, 4, 5});
    ComboEditavel *campo = w.combo(ComboRel::CBCampo);
    p.mostra([campo] { campo->limpa(); });
    return true;
}

void instalaPastores(UsrRelAniversarioSede &w)
{
    // The print loads its own list even before the icon, since the former
    // pastors' option fills the same list.
    w.defineFiltros(
        BotaoRel::imprimipastores, {ComboRel::CBCampo}, ListaRel::LstPastores,
        [&w](const QStringList &textos) { pastoresDe(w, textos.value(0)); }, false);
    w.aoClicar(BotaoRel::ChameleonBtn4, QStringLiteral("ChameleonBtn4_Click"), [&w] { clicaIcone(w, clPastores()); });
    w.aoEscolher(ComboRel::CBCampo, QStringLiteral("CBCampo_Click"), [&w] { LoadPastoresCampo(w); });
    w.aoClicar(BotaoRel::imprimipastores, QStringLiteral("imprimipastores_Click"), [&w] { imprimePastores(w); });
}

// ---------------------------------------------------------------- officers

void LoadOficiais(UsrRelAniversarioSede &w)
{
    carregaAtivos(w, clOficiais(), std::nullopt, QString());
}

namespace {

// The active officers whose office begins with `tipo`; every office for the
// delivered entry "TODOS", as the print takes it.
void oficiaisDoCargo(UsrRelAniversarioSede &w, const QString &tipo)
{
    carregaAtivos(w, clOficiais(), tipo == kTodos ? std::nullopt : std::optional<QString>(tipo), tipo);
}

// The print's load: every active officer for no office.
void oficiaisDe(UsrRelAniversarioSede &w, const QString &tipo)
{
    if (tipo.isEmpty())
        LoadOficiais(w);
    else
        oficiaisDoCargo(w, tipo);
}

} // namespace

void LoadOficiaisTipo(UsrRelAniversarioSede &w)
{
    oficiaisDoCargo(w, w.combo(ComboRel::CBTipo)->currentText());
}

// The officers are those of the office the office line names: the one the
// user typed or picked since the last load, else the last load's.
bool imprimeOficiais(UsrRelAniversarioSede &w)
{
    ImprimeRelatorio p(QStringLiteral("DROficiais"));
    const std::optional<QStringList> textos = w.filtros(BotaoRel::imprimioficiais)
                                                  ->paraImprimir(p, QStringLiteral("Não há relatório na lista. "
                                                                                   "Clique no ícone Oficiais."));
    if (!textos)
        return false;
    const QString tipo = textos->value(0);
    const LinhasLista linhas = w.linhasDe(ListaRel::LstOficiais);
    const FormaOficiais &forma = tipo.isEmpty() || tipo == kTodos ? todosCargos() : umCargo();
    p.esvazia().CabecalhoIgreja(w.igreja()).titulo(QString());
    if (!tipo.isEmpty())
        p.titulo(QStringLiteral("OFICIAL: ") + tipo).titulo(QString());
    p.titulo(QString()).linha(forma.legendas).linha(forma.reguas).dados(linhas, forma.mapa);
    ComboEditavel *tipoCombo = w.combo(ComboRel::CBTipo);
    p.mostra([tipoCombo] { tipoCombo->limpa(); });
    return true;
}

void instalaOficiais(UsrRelAniversarioSede &w)
{
    // An office typed apart from letter case and blanks loads and names the
    // print's officers as the office's entry.
    w.defineFiltros(BotaoRel::imprimioficiais, {ComboRel::CBTipo}, ListaRel::LstOficiais,
                    [&w](const QStringList &textos) { oficiaisDe(w, textos.value(0)); })
        .nomeiaEntrada(w.combo(ComboRel::CBTipo));
    w.aoClicar(BotaoRel::ChameleonBtn2, QStringLiteral("ChameleonBtn2_Click"), [&w] { clicaIcone(w, clOficiais()); });
    w.aoEscolher(ComboRel::CBTipo, QStringLiteral("CBTipo_Click"), [&w] { LoadOficiaisTipo(w); });
    w.aoClicar(BotaoRel::imprimioficiais, QStringLiteral("imprimioficiais_Click"), [&w] { imprimeOficiais(w); });
}

} // namespace tessavar

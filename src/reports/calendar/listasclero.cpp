// The rows "Pastores" and "Oficiais" of the report window.

#include "reports/calendar/listasclero.h"

#include "church/combos.h"
#include "church/listaregistros.h"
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
};

const ListaClero &clPastores()
{
    static const ListaClero l = {ListaRel::LstPastores, ComboRel::CBCampo, QStringLiteral("TBPastores"),
                                 QStringLiteral("Pastor, Campo, Titularidade, Inicio, final"), QStringLiteral("Campo")};
    return l;
}

const ListaClero &clOficiais()
{
    static const ListaClero l = {ListaRel::LstOficiais, ComboRel::CBTipo, QStringLiteral("TBOficiais"),
                                 QStringLiteral("Membro, CargoOficial, OndeCongrega, DataFinal"),
                                 QStringLiteral("CargoOficial")};
    return l;
}

// The database compares without regard to letter case; the combo's text is
// a bound "begins with" pattern.
void carregaAtivos(UsrRelAniversarioSede &w, const ListaClero &l, bool filtrada)
{
    QString sql = QStringLiteral("SELECT codigo, %1 FROM %2 WHERE Ativo = 'SIM' COLLATE NOCASE").arg(l.colunas, l.tabela);
    QVariantList parametros;
    if (filtrada) {
        sql += QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(l.colunaFiltro);
        parametros << likePrefix(w.combo(l.filtro)->currentText());
    }
    carregaLista(*w.lista(l.lista), sql + QStringLiteral(" ORDER BY rowid"), parametros);
}

// The icon: the list placed (and kept hidden), the filter emptied, every
// active row loaded.
void clicaIcone(UsrRelAniversarioSede &w, const ListaClero &l)
{
    w.colocaLista(l.lista);
    w.combo(l.filtro)->limpa();
    carregaAtivos(w, l, false);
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
    carregaAtivos(w, clPastores(), false);
}

void LoadPastoresCampo(UsrRelAniversarioSede &w)
{
    carregaAtivos(w, clPastores(), true);
}

bool imprimePastores(UsrRelAniversarioSede &w)
{
    ComboEditavel *campo = w.combo(ComboRel::CBCampo);
    if (campo->currentText().isEmpty())
        LoadPastores(w);
    else
        LoadPastoresCampo(w);
    const LinhasLista linhas = w.linhasDe(ListaRel::LstPastores);
    ImprimeRelatorio p(QStringLiteral("DRPastores"));
    if (!p.guarda(!linhas.isEmpty(), QStringLiteral("Não há relatório na lista. Clique no ícone Pastores.")))
        return false;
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
    p.mostra([campo] { campo->limpa(); });
    return true;
}

void instalaPastores(UsrRelAniversarioSede &w)
{
    w.aoClicar(BotaoRel::ChameleonBtn4, QStringLiteral("ChameleonBtn4_Click"), [&w] { clicaIcone(w, clPastores()); });
    w.aoEscolher(ComboRel::CBCampo, QStringLiteral("CBCampo_Click"), [&w] { LoadPastoresCampo(w); });
    w.aoClicar(BotaoRel::imprimipastores, QStringLiteral("imprimipastores_Click"), [&w] { imprimePastores(w); });
}

// ---------------------------------------------------------------- officers

void LoadOficiais(UsrRelAniversarioSede &w)
{
    carregaAtivos(w, clOficiais(), false);
}

void LoadOficiaisTipo(UsrRelAniversarioSede &w)
{
    // The delivered entry "TODOS" stands for every office, as in the print.
    carregaAtivos(w, clOficiais(), w.combo(ComboRel::CBTipo)->currentText() != kTodos);
}

// The list is loaded again by the office the box shows, typed or picked, so
// that the officers are those of the office line above them.
bool imprimeOficiais(UsrRelAniversarioSede &w)
{
    ComboEditavel *tipoCombo = w.combo(ComboRel::CBTipo);
    const QString tipo = tipoCombo->currentText();
    ImprimeRelatorio p(QStringLiteral("DROficiais"));
    if (!listaPelosFiltros(p, *w.lista(ListaRel::LstOficiais),
                           QStringLiteral("Não há relatório na lista. Clique no ícone Oficiais."), [&w, &tipo] {
                               if (tipo.isEmpty())
                                   LoadOficiais(w);
                               else
                                   LoadOficiaisTipo(w);
                           }))
        return false;
    const LinhasLista linhas = w.linhasDe(ListaRel::LstOficiais);
    const FormaOficiais &forma = tipo.isEmpty() || tipo == kTodos ? todosCargos() : umCargo();
    p.esvazia().CabecalhoIgreja(w.igreja()).titulo(QString());
    if (!tipo.isEmpty())
        p.titulo(QStringLiteral("OFICIAL: ") + tipo).titulo(QString());
    p.titulo(QString()).linha(forma.legendas).linha(forma.reguas).dados(linhas, forma.mapa);
    p.mostra([tipoCombo] { tipoCombo->limpa(); });
    return true;
}

void instalaOficiais(UsrRelAniversarioSede &w)
{
    w.aoClicar(BotaoRel::ChameleonBtn2, QStringLiteral("ChameleonBtn2_Click"), [&w] { clicaIcone(w, clOficiais()); });
    w.aoEscolher(ComboRel::CBTipo, QStringLiteral("CBTipo_Click"), [&w] { LoadOficiaisTipo(w); });
    w.aoClicar(BotaoRel::imprimioficiais, QStringLiteral("imprimioficiais_Click"), [&w] { imprimeOficiais(w); });
}

} // namespace tessavar

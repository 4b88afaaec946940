#include "reports/calendar/aniversarios.h"

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "controls/padraonumero.h"
#include "data/consulta.h"
#include "data/sqlfunctions.h"
#include "reports/impressao.h"
#include "reports/numeromes.h"
#include "reports/relatorios.h"

namespace tessavar {

namespace {

const QString kGuarda = QStringLiteral("Não há relatório na lista. Clique no ícone Aniversários.");

// What a loader writes into column 7, the list's sort column.
enum class Chave { CodigoDia, Nenhuma, DiaCasamento };

// The columns every calendar loader reads, in the order the rows use them.
const QString kColunas = QStringLiteral("codigo, Membro, Celular, NumeroMes, OndeCongrega, Dia1, Mes1, nd, "
                                        "Conjuge, Dia2, Mes2");

QString comecaCom(const QString &coluna)
{
    return coluna + QStringLiteral(" LIKE ? ESCAPE '\\'");
}

// One load: empties the list, then one row per member the query returns, in
// its order; the list places each row by its column 7.
void carrega(UsrRelAniversarioSede &w, const QStringList &condicoes, const QVariantList &parametros,
             const QString &ordem, Chave chave)
{
    ListaRegistros *lista = w.lista(ListaRel::LstAniversario);
    lista->limpa();
    const QString sql = QStringLiteral("SELECT %1 FROM TBMembros WHERE %2 ORDER BY %3")
                            .arg(kColunas, condicoes.join(QStringLiteral(" AND ")), ordem);
    const bool casamento = chave == Chave::DiaCasamento;
    QList<QStringList> linhas;
    leLinhas(sql, parametros, [&linhas, chave, casamento](Recordset &r) {
        QString ordenacao;
        if (chave == Chave::CodigoDia)
            ordenacao = r.field(7);
        else if (casamento)
            ordenacao = chaveCasamento(r.field(9), r.field(10));
        QStringList linha{r.field(0),
                          r.field(1),
                          FormataNumero(r.field(2), padraoCelular()),
                          casamento ? r.field(3) : QString(),
                          r.field(4),
                          r.field(5),
                          r.field(6),
                          ordenacao};
        if (casamento)
            linha << QString() << r.field(8) << r.field(9) << r.field(10);
        linhas << linha;
    });
    lista->adicionaLinhas(linhas);
}

void cmdniversede_Click(UsrRelAniversarioSede &w)
{
    w.combo(ComboRel::CBCongregacao2)->limpa();
    w.combo(ComboRel::CBMes)->limpa();
    w.colocaLista(ListaRel::LstAniversario);
    LoadAniversarios(w);
}

// The loads by given texts (a month, a congregation); each tells the print's
// filters what it used.
void aniversariosMes(UsrRelAniversarioSede &w, const QString &mes)
{
    carrega(w, {QStringLiteral("Ativo = ?"), comecaCom(QStringLiteral("Mes1"))},
            {QStringLiteral("SIM"), likePrefix(mes)}, QStringLiteral("Mes1, Dia1, OndeCongrega, Membro"),
            Chave::Nenhuma);
    w.carregou(BotaoRel::ImprimirAniversarios, {mes, QString()});
}

void aniversariosMesCongrega(UsrRelAniversarioSede &w, const QString &mes, const QString &congrega)
{
    carrega(w,
            {comecaCom(QStringLiteral("Ativo")), comecaCom(QStringLiteral("Mes1")),
             comecaCom(QStringLiteral("OndeCongrega"))},
            {likePrefix(QStringLiteral("SIM")), likePrefix(mes), likePrefix(congrega)},
            QStringLiteral("NumeroMes, Dia1, Membro"), Chave::Nenhuma);
    w.carregou(BotaoRel::ImprimirAniversarios, {mes, congrega});
}

// The birthdays a month and a congregation select, as the picks load them: a
// congregation with the month beside it, a month alone, or every active member.
void aniversariosPor(UsrRelAniversarioSede &w, const QStringList &textos)
{
    const QString mes = textos.value(0);
    const QString congrega = textos.value(1);
    if (!congrega.isEmpty())
        aniversariosMesCongrega(w, mes, congrega);
    else if (!mes.isEmpty())
        aniversariosMes(w, mes);
    else
        LoadAniversarios(w);
}

// The rows and the month of the title come from the same filters: those the
// user set in the boxes, or, when the program emptied or wrote them, those of
// the last birthday load (not the rows a wedding load left in the shared list).
void ImprimirAniversarios_Click(UsrRelAniversarioSede &w)
{
    ImprimeRelatorio p(QStringLiteral("DRNiver"));
    const std::optional<QStringList> textos = w.filtros(BotaoRel::ImprimirAniversarios)->paraImprimir(p, kGuarda);
    if (!textos)
        return;
    const QString mes = textos->value(0);
    const LinhasLista linhas = w.linhasDe(ListaRel::LstAniversario);
    p.esvazia()
        .CabecalhoIgreja(w.igreja())
        .titulo(QStringLiteral(""))
        .titulo(QStringLiteral("ANIVERSARIANTES DO MÊS DE ") + mes)
        .titulo(QStringLiteral(""))
        .titulo(QStringLiteral(""))
        .linha({QStringLiteral("NOME"), QStringLiteral("CELULAR"), QStringLiteral("CONGREGA"), QStringLiteral("DIA"),
                QStringLiteral("MÊS")})
        .linha({regua(36), regua(40), regua(46), regua(49), regua(50)})
        .dados(linhas, {1, 2, 4, 5, 6});
    p.mostra([&w] {
        w.combo(ComboRel::CBCongregacao2)->limpa();
        w.combo(ComboRel::CBMes)->limpa();
    });
}

void Casamentos_Click(UsrRelAniversarioSede &w)
{
    w.combo(ComboRel::Combo1)->limpa();
    w.combo(ComboRel::Combo2)->limpa();
    w.colocaLista(ListaRel::LstAniversario);
    LoadCasamentos(w);
}

// The guard looks at the list the last load left; the list is then reloaded
// by the filters as they stand, and that is what is printed.
void ImprimeCasamentos_Click(UsrRelAniversarioSede &w)
{
    ImprimeRelatorio p(QStringLiteral("DRCasamentos"));
    if (!p.guarda(w.lista(ListaRel::LstAniversario)->linhas() > 0, kGuarda))
        return;
    const QString mes = w.combo(ComboRel::Combo2)->currentText();
    p.esvazia().CabecalhoIgreja(w.igreja()).titulo(QStringLiteral("")).titulo(QStringLiteral("ANIVERSÁRIOS DE CASAMENTO"));
    if (!mes.isEmpty())
        p.titulo(QStringLiteral("DO MÊS DE ") + mes);
    p.titulo(QStringLiteral(""))
        .titulo(QStringLiteral(""))
        .linha({QStringLiteral("CASAL"), QStringLiteral(""), QStringLiteral("ONDE CONGREGA"), QStringLiteral("DIA"),
                QStringLiteral("MÊS")})
        .linha({regua(49), regua(40), regua(46), regua(49), regua(50)});
    LoadCasamentos(w);
    p.dados(w.linhasDe(ListaRel::LstAniversario), {1, 9, 4, 10, 11});
    p.mostra([&w] {
        w.combo(ComboRel::Combo1)->limpa();
        w.combo(ComboRel::Combo2)->limpa();
    });
}

} // namespace

QString chaveCasamento(const QString &dia, const QString &mes)
{
    bool ok = false;
    const int d = dia.trimmed().toInt(&ok);
    if (!ok || d < 1 || d > 31)
        return QString();
    int numero = 0;
    for (const auto &m : mesesDoAno()) {
        if (mes.trimmed().startsWith(m.first, Qt::CaseInsensitive)) {
            numero = m.second;
            break;
        }
    }
    return QStringLiteral("%1%2").arg(d, 2, 10, QLatin1Char('0')).arg(numero, 2, 10, QLatin1Char('0'));
}

void LoadAniversarios(UsrRelAniversarioSede &w)
{
    carrega(w, {comecaCom(QStringLiteral("Ativo"))}, {likePrefix(QStringLiteral("SIM"))},
            QStringLiteral("NumeroMes, Dia1, OndeCongrega, Membro"), Chave::CodigoDia);
    w.carregou(BotaoRel::ImprimirAniversarios, {QString(), QString()});
}

void LoadAniversariosMes(UsrRelAniversarioSede &w)
{
    aniversariosMes(w, w.combo(ComboRel::CBMes)->currentText());
}

void LoadAniversariosMesCongrega(UsrRelAniversarioSede &w)
{
    aniversariosMesCongrega(w, w.combo(ComboRel::CBMes)->currentText(),
                            w.combo(ComboRel::CBCongregacao2)->currentText());
}

void LoadCasamentos(UsrRelAniversarioSede &w)
{
    QStringList condicoes{QStringLiteral("Ativo = ?"), comecaCom(QStringLiteral("Ecivil"))};
    QVariantList parametros{QStringLiteral("SIM"), likePrefix(QStringLiteral("CASADO"))};
    const QString mes = w.combo(ComboRel::Combo2)->currentText();
    const QString congrega = w.combo(ComboRel::Combo1)->currentText();
    if (!mes.isEmpty()) {
        condicoes << comecaCom(QStringLiteral("Mes2"));
        parametros << likePrefix(mes);
    }
    if (!congrega.isEmpty()) {
        condicoes << comecaCom(QStringLiteral("OndeCongrega"));
        parametros << likePrefix(congrega);
    }
    carrega(w, condicoes, parametros, QStringLiteral("NumeroMes, Dia1, OndeCongrega, Membro"), Chave::DiaCasamento);
}

void instalaAniversarios(UsrRelAniversarioSede &w)
{
    // A month typed apart from letter case and blanks loads and titles the
    // print as the month's entry; a congregation so typed (the mother
    // church's word among them) loads as its entry, which then selects every
    // congregation that begins with it.
    w.defineFiltros(BotaoRel::ImprimirAniversarios, {ComboRel::CBMes, ComboRel::CBCongregacao2},
                    ListaRel::LstAniversario, [&w](const QStringList &textos) { aniversariosPor(w, textos); })
        .nomeiaEntrada(w.combo(ComboRel::CBMes))
        .nomeiaEntrada(w.combo(ComboRel::CBCongregacao2), {QStringLiteral("SEDE")});
    w.aoClicar(BotaoRel::cmdniversede, QStringLiteral("cmdniversede_Click"), [&w] { cmdniversede_Click(w); });
    w.aoEscolher(ComboRel::CBMes, QStringLiteral("CBMes_Click"), [&w] { LoadAniversariosMes(w); });
    w.aoEscolher(ComboRel::CBCongregacao2, QStringLiteral("CBCongregacao2_Click"),
                 [&w] { LoadAniversariosMesCongrega(w); });
    w.aoClicar(BotaoRel::ImprimirAniversarios, QStringLiteral("ImprimirAniversarios_Click"),
               [&w] { ImprimirAniversarios_Click(w); });
}

void instalaCasamentos(UsrRelAniversarioSede &w)
{
    w.aoClicar(BotaoRel::Casamentos, QStringLiteral("Casamentos_Click"), [&w] { Casamentos_Click(w); });
    w.aoClicar(BotaoRel::ImprimeCasamentos, QStringLiteral("ImprimeCasamentos_Click"),
               [&w] { ImprimeCasamentos_Click(w); });
}

} // namespace tessavar

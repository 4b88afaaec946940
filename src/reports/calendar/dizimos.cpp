#include "reports/calendar/dizimos.h"

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "data/consulta.h"
#include "reports/impressao.h"
#include "reports/relatorios.h"

namespace tessavar {

namespace {

// The lengths of the amount columns' rules, the same in every ruled row.
constexpr int kDizimos = 30;
constexpr int kOfertas = 29;
constexpr int kTotal = 25;

QStringList linhaRegrada(const QString &membro)
{
    return {membro, regua(kDizimos), regua(kOfertas), regua(kTotal)};
}

void carrega(UsrRelAniversarioSede &w, const QString &condicao, const QVariantList &parametros)
{
    carregaLista(*w.lista(ListaRel::LstDizimistas),
                 QStringLiteral("SELECT codigo, Membro, OndeCongrega FROM TBMembros "
                                "WHERE Ativo = ? AND Professo = ?%1 ORDER BY rowid")
                     .arg(condicao),
                 QVariantList{QStringLiteral("SIM"), QStringLiteral("SIM")} + parametros);
}

// The members of the congregation `local` names (the whole name, letter case
// ignored); the print's filters told.
void dizimistasDe(UsrRelAniversarioSede &w, const QString &local)
{
    carrega(w, QStringLiteral(" AND OndeCongrega = ?"), {local});
    w.carregou(BotaoRel::imprimirdizimistas, {local});
}

void ChameleonBtn1_Click(UsrRelAniversarioSede &w)
{
    w.combo(ComboRel::CBDizimos)->limpa();
    w.colocaLista(ListaRel::LstDizimistas);
    LoadDizimistas(w);
}

// The word the mother church goes by in the box; no entry of its list.
const QString kSede = QStringLiteral("SEDE");

// The members are those of the congregation the title names: the one the user
// typed or picked since the last load, else the last load's.
void imprimirdizimistas_Click(UsrRelAniversarioSede &w)
{
    const QString semLista =
        QStringLiteral("Não há relatório na lista. Clique no ícone Relação de Dizimistas e Box Local.");
    FiltrosImpressao &filtros = *w.filtros(BotaoRel::imprimirdizimistas);
    // Only this sheet loads its list: unless the user changed the box, the
    // list as it stands is the last load's, and an empty one is told before
    // an empty box.
    const bool mudada = filtros.mudada();
    const ListaRegistros &lista = *w.lista(ListaRel::LstDizimistas);
    ImprimeRelatorio p(QStringLiteral("DRDizimos"));
    const std::optional<QStringList> textos = filtros.paraImprimir(p, semLista, [&](const QStringList &t) {
        return (mudada || p.guarda(lista.linhas() > 0, semLista))
               && p.guarda(!t.value(0).isEmpty(), QStringLiteral("Você precisa definir se a relação é SEDE ou "
                                                                 "CONGREGAÇÃO.Clique no Box LOCAL."));
    });
    if (!textos)
        return;
    const QString local = textos->value(0);
    const LinhasLista membros = w.linhasDe(ListaRel::LstDizimistas);
    p.esvazia()
        .CabecalhoIgreja(w.igreja())
        .titulo(QStringLiteral(""))
        .titulo(tituloDizimos(local))
        .titulo(QStringLiteral(""))
        .linha({QStringLiteral("NOME DO MEMBRO"), QStringLiteral("DÍZIMOS"), QStringLiteral("OFERTAS"),
                QStringLiteral("TOTAL")})
        .linha(linhaRegrada(regua(50)));

    // Each member's name and the three rules.
    LinhasLista dados;
    dados.reserve(membros.size());
    for (const QStringList &m : membros)
        dados << linhaRegrada(m.value(0));
    p.dados(dados, {1, 2, 3, 4});

    // The spare lines, the totals and the deacons' signatures close the sheet
    // on one page, with the last member.
    p.fecho().titulo(QStringLiteral(""));
    for (int i = 0; i < 5; ++i)
        p.linha(linhaRegrada(regua(37)));
    p.titulo(QStringLiteral(""))
        .linha(linhaRegrada(QStringLiteral("TOTAIS")))
        .titulo(QStringLiteral(""))
        .titulo(QStringLiteral(""))
        .linha({QStringLiteral("ASSINATURAS DOS DIÁCONOS"), regua(kDizimos), regua(kOfertas)});
    p.mostra();
}

} // namespace

QString tituloDizimos(const QString &local)
{
    if (local == kSede)
        return QStringLiteral("DÍZIMOS DA ") + local;
    return QStringLiteral("DÍZIMOS DA CONGREGAÇÃO ") + local;
}

void LoadDizimistas(UsrRelAniversarioSede &w)
{
    carrega(w, QString(), {});
    w.carregou(BotaoRel::imprimirdizimistas, {QString()});
}

void LoadDizimistasCongrega(UsrRelAniversarioSede &w)
{
    dizimistasDe(w, w.combo(ComboRel::CBDizimos)->currentText());
}

void instalaDizimistas(UsrRelAniversarioSede &w)
{
    // The icon's load names no congregation, so a print right after it asks
    // for one; a print reloads by a congregation only, a typed name of the
    // mother church or of a congregation as that name is written.
    w.defineFiltros(BotaoRel::imprimirdizimistas, {ComboRel::CBDizimos}, ListaRel::LstDizimistas,
                    [&w](const QStringList &textos) { dizimistasDe(w, textos.value(0)); })
        .nomeiaEntrada(w.combo(ComboRel::CBDizimos), {kSede});
    w.aoClicar(BotaoRel::ChameleonBtn1, QStringLiteral("ChameleonBtn1_Click"), [&w] { ChameleonBtn1_Click(w); });
    w.aoEscolher(ComboRel::CBDizimos, QStringLiteral("CBDizimos_Click"), [&w] { LoadDizimistasCongrega(w); });
    w.aoClicar(BotaoRel::imprimirdizimistas, QStringLiteral("imprimirdizimistas_Click"),
               [&w] { imprimirdizimistas_Click(w); });
}

} // namespace tessavar

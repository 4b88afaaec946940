#include "reports/calendar/dizimos.h"

#include "church/combos.h"
#include "church/listaregistros.h"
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

void ChameleonBtn1_Click(UsrRelAniversarioSede &w)
{
    w.combo(ComboRel::CBDizimos)->limpa();
    w.colocaLista(ListaRel::LstDizimistas);
    LoadDizimistas(w);
}

// The sheet lists the members of the congregation its title names: the list
// is loaded again by the box's text, typed or picked ("SEDE" is no entry of
// the list and can only be typed).
void imprimirdizimistas_Click(UsrRelAniversarioSede &w)
{
    const ListaRegistros &lista = *w.lista(ListaRel::LstDizimistas);
    const QString local = w.combo(ComboRel::CBDizimos)->currentText();
    const QString semLista =
        QStringLiteral("Não há relatório na lista. Clique no ícone Relação de Dizimistas e Box Local.");
    ImprimeRelatorio p(QStringLiteral("DRDizimos"));
    if (!p.guarda(lista.linhas() > 0, semLista))
        return;
    if (!p.guarda(!local.isEmpty(), QStringLiteral("Você precisa definir se a relação é SEDE ou CONGREGAÇÃO."
                                                   "Clique no Box LOCAL.")))
        return;
    if (!recarregaPelosFiltros(p, lista, semLista, [&w] { LoadDizimistasCongrega(w); }))
        return;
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
    if (local == QLatin1String("SEDE"))
        return QStringLiteral("DÍZIMOS DA ") + local;
    return QStringLiteral("DÍZIMOS DA CONGREGAÇÃO ") + local;
}

void LoadDizimistas(UsrRelAniversarioSede &w)
{
    carrega(w, QString(), {});
}

void LoadDizimistasCongrega(UsrRelAniversarioSede &w)
{
    carrega(w, QStringLiteral(" AND OndeCongrega = ?"), {w.combo(ComboRel::CBDizimos)->currentText()});
}

void instalaDizimistas(UsrRelAniversarioSede &w)
{
    w.aoClicar(BotaoRel::ChameleonBtn1, QStringLiteral("ChameleonBtn1_Click"), [&w] { ChameleonBtn1_Click(w); });
    w.aoEscolher(ComboRel::CBDizimos, QStringLiteral("CBDizimos_Click"), [&w] { LoadDizimistasCongrega(w); });
    w.aoClicar(BotaoRel::imprimirdizimistas, QStringLiteral("imprimirdizimistas_Click"),
               [&w] { imprimirdizimistas_Click(w); });
}

} // namespace tessavar

// The report window's load step: the assembly date, the schema step, the
// filter combos and the church header lines, each pass in its own
// open-read-close cycle, and the members' month numbers last.

#include "reports/relatorios.h"

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "data/consulta.h"
#include "data/erro.h"
#include "data/schema.h"
#include "reports/numeromes.h"
#include "base/clock.h"
#include "controls/seletordata.h"

namespace tessavar {

namespace {

// One pass: a query in table order, one of its columns, the combos it fills.
struct Passo {
    QString consulta;
    QString coluna;
    QList<ComboRel> combos;
};

QString congregacoes()
{
    return QStringLiteral("SELECT Congregacao FROM TBCongregacoes ORDER BY rowid");
}

// The filter combos, in the order they are filled; no query sorts.
const QList<Passo> &passosFiltros()
{
    static const QList<Passo> t = {
        {congregacoes(), QStringLiteral("Congregacao"), {ComboRel::CBCongregacao, ComboRel::Combo1}},
        {congregacoes(), QStringLiteral("Congregacao"), {ComboRel::CBDizimos}},
        {congregacoes(), QStringLiteral("Congregacao"), {ComboRel::CBCongregacao2}},
        {QStringLiteral("SELECT Membro FROM TBMembros WHERE Ativo = 'SIM' ORDER BY rowid"), QStringLiteral("Membro"),
         {ComboRel::CBMembro3}},
        {QStringLiteral("SELECT Campo FROM TBPastores WHERE Ativo = 'SIM' ORDER BY rowid"), QStringLiteral("Campo"),
         {ComboRel::CBCampo}},
        {QStringLiteral("SELECT Cargo FROM TBTipoOficial ORDER BY rowid"), QStringLiteral("Cargo"),
         {ComboRel::CBTipo}},
        {QStringLiteral("SELECT meses FROM TBMeses ORDER BY rowid"), QStringLiteral("meses"),
         {ComboRel::CBMes, ComboRel::Combo2}},
    };
    return t;
}

// The church header lines, one pass each over every church row.
const QList<Passo> &passosCabecalho()
{
    static const QList<Passo> t = {
        {QStringLiteral("SELECT Nacional FROM TbIgrejas ORDER BY rowid"), QStringLiteral("Nacional"),
         {ComboRel::CBIPB}},
        {QStringLiteral("SELECT Sinodo FROM TbIgrejas ORDER BY rowid"), QStringLiteral("Sinodo"),
         {ComboRel::CBSINODO}},
        {QStringLiteral("SELECT Presbiterio FROM TbIgrejas ORDER BY rowid"), QStringLiteral("Presbiterio"),
         {ComboRel::CBPRESBITERIO}},
        {QStringLiteral("SELECT Igreja FROM TbIgrejas ORDER BY rowid"), QStringLiteral("Igreja"),
         {ComboRel::CBIGREJA}},
    };
    return t;
}

// A list load (the whole open-read-close protocol): every row's column as
// text, a null as the empty text.
QStringList leColuna(const QString &consulta, const QString &coluna)
{
    QStringList valores;
    leLinhas(consulta, {}, [&](Recordset &r) { valores << r.field(coluna); });
    return valores;
}

} // namespace

void UsrRelAniversarioSede::Form_Load()
{
    // The filters: the first failure is reported and ends these steps; the
    // header lines and the month numbers still follow.
    comTratamento(rotulo(), QStringLiteral("Form_Load"), [this] {
        DtpAssembleia()->setDate(hoje());
        CriaTBInstrucao();
        for (const Passo &p : passosFiltros()) {
            const QStringList valores = leColuna(p.consulta, p.coluna);
            for (ComboRel c : p.combos)
                combo(c)->adiciona(valores);
        }
    });

    // From here on a failing step is passed over.
    for (const Passo &p : passosCabecalho()) {
        ComboEditavel *cabecalho = combo(p.combos.constFirst());
        ignorandoFalha([&] { cabecalho->adiciona(leColuna(p.consulta, p.coluna)); });
        if (cabecalho->count() > 0)
            cabecalho->setCurrentIndex(0);
    }
    AtualizaNumeroMes();
}

} // namespace tessavar

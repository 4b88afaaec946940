// The pastors', officers' and presence lists on 10,000 records each, in the
// report window: the icon's click (the list filled), then "Imprimir" through
// the staging rows and the pages laid out to the first page painted; and the
// icon's click alone.

#include "data/consulta.h"
#include "controls/listaregistros.h"
#include "reports/calendar/listasclero.h"
#include "reports/calendar/presenca.h"
#include "reports/relatorios.h"

#include "pastabench.h"
#include "primeirapagina.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

using namespace tessavar;

namespace {

constexpr int kRegistros = 10000;

QTemporaryDir *pasta = nullptr;
UsrRelAniversarioSede *janela = nullptr;

// 10,000 active professing members (a third of them in a congregation),
// 10,000 active pastors and 10,000 active officers, in one transaction.
void semeia()
{
    AbreDB();
    {
        Transacao t;
        cn().execute(QStringLiteral("INSERT INTO TbIgrejas (Nacional, Sinodo, Presbiterio, Igreja) VALUES "
                                    "('IGREJA PRESBITERIANA DO BRASIL', 'SÍNODO ESPÍRITO SANTO', "
                                    "'PRESBITÉRIO DE VITÓRIA', 'IGREJA PRESBITERIANA DE SÃO JOSÉ')"));
        for (int i = 0; i < kRegistros; ++i) {
            // Names in no particular order: the lists sort them.
            const QString n = QStringLiteral("%1").arg((i * 7919) % kRegistros, 5, 10, QLatin1Char('0'));
            cn().execute(QStringLiteral("INSERT INTO TBMembros (Membro, CIDADE, OndeCongrega, Professo, Ativo, "
                                        "contagem) VALUES (?, 'VITÓRIA', ?, 'SIM', 'SIM', '1')"),
                         {QStringLiteral("MEMBRO DA CONCEIÇÃO ") + n,
                          i % 3 == 0 ? QStringLiteral("JARDIM") : QStringLiteral("SEDE")});
            cn().execute(QStringLiteral("INSERT INTO TBPastores (Pastor, Ativo, Campo, Titularidade, Inicio, final) "
                                        "VALUES (?, 'SIM', 'SEDE', 'TITULAR', '2020', '2030')"),
                         {QStringLiteral("REV. JOÃO ") + n});
            cn().execute(QStringLiteral("INSERT INTO TBOficiais (Membro, CargoOficial, OndeCongrega, DataFinal, Ativo) "
                                        "VALUES (?, ?, 'SEDE', '31/12/2028', 'SIM')"),
                         {QStringLiteral("OFICIAL ") + n,
                          i % 2 == 0 ? QStringLiteral("PRESBÍTERO") : QStringLiteral("DIÁCONO")});
        }
        t.commit();
    }
    FechaDB();
}

void prepara()
{
    pasta = novaPastaBench(QStringLiteral("482913"));
    AtualizaTBMembros();
    AtualizaTbIgrejas();
    semeia();
    janela = new UsrRelAniversarioSede({instalaPastores, instalaOficiais, instalaPresenca});
}

struct Relatorio {
    const char *nome;
    BotaoRel icone;
    BotaoRel imprimir;
    ListaRel lista;
};

const Relatorio kRelatorios[] = {
    {"pastores", BotaoRel::ChameleonBtn4, BotaoRel::imprimipastores, ListaRel::LstPastores},
    {"oficiais", BotaoRel::ChameleonBtn2, BotaoRel::imprimioficiais, ListaRel::LstOficiais},
    {"presenca", BotaoRel::ChameleonBtn10, BotaoRel::Imprimilista, ListaRel::LstPresenca},
};

// The icon, then "Imprimir": the list filled, the staging rows written and
// read back, the pages laid out, page 1 painted.
void BM_IconeEImprimirAtePrimeiraPagina(benchmark::State &state)
{
    const Relatorio &r = kRelatorios[state.range(0)];
    PrimeiraPagina seam;
    installUiServices(&seam);
    for (auto _ : state) {
        janela->botao(r.icone)->click();
        janela->caixa(CaixaRel::txtata)->setText(QStringLiteral("12"));
        janela->botao(r.imprimir)->click();
    }
    installUiServices(nullptr);
    state.SetLabel(r.nome);
    state.counters["linhas"] = janela->lista(r.lista)->linhas();
    state.counters["paginas"] = seam.paginas;
    if (seam.mensagens != 0 || janela->lista(r.lista)->linhas() != kRegistros)
        state.SkipWithError("the list did not hold every record");
}
BENCHMARK(BM_IconeEImprimirAtePrimeiraPagina)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

// The icon's click alone.
void BM_Icone(benchmark::State &state)
{
    const Relatorio &r = kRelatorios[state.range(0)];
    for (auto _ : state)
        janela->botao(r.icone)->click();
    state.SetLabel(r.nome);
    state.counters["linhas"] = janela->lista(r.lista)->linhas();
}
BENCHMARK(BM_Icone)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // The window goes with the process: it must not outlive the application.
    return rodaBenchmarks(argc, argv, prepara);
}

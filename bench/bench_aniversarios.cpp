// The calendar lists and the tithe sheet on 10,000 active, professing,
// married members of the mother church, in the report window as the user
// drives it: from the icon's click (the list filled from the database)
// through "Imprimir" (staging rows written and read back, pages laid out) to
// the preview's first page painted. Goal: each at most 1 s.

#include "pastabench.h"
#include "primeirapagina.h"

#include "reports/calendar/aniversarios.h"
#include "reports/calendar/dizimos.h"
#include "reports/numeromes.h"
#include "reports/relatorios.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace tessavar;

namespace {

const QString kPassword = QStringLiteral("482913");
constexpr int kMembros = 10000;
QTemporaryDir *pasta = nullptr;

// The day code the member register writes for a day of the month.
QString codigoDia(int dia)
{
    static const QStringList codigos = {
        QStringLiteral("A"),  QStringLiteral("B"),  QStringLiteral("C"),  QStringLiteral("D"),  QStringLiteral("E"),
        QStringLiteral("F"),  QStringLiteral("G"),  QStringLiteral("H"),  QStringLiteral("I"),  QStringLiteral("J"),
        QStringLiteral("K"),  QStringLiteral("L"),  QStringLiteral("M"),  QStringLiteral("N"),  QStringLiteral("O"),
        QStringLiteral("P"),  QStringLiteral("Q"),  QStringLiteral("R"),  QStringLiteral("S"),  QStringLiteral("T"),
        QStringLiteral("U"),  QStringLiteral("V"),  QStringLiteral("X"),  QStringLiteral("Y"),  QStringLiteral("Z"),
        QStringLiteral("ZA"), QStringLiteral("ZB"), QStringLiteral("ZC"), QStringLiteral("ZD"), QStringLiteral("ZE"),
        QStringLiteral("ZF")};
    return codigos.at(dia - 1);
}

void prepara()
{
    pasta = novaPastaBench(kPassword);
    const QString path = QDir(pasta->path()).filePath(nomeArquivoBanco());
    AtualizaTBMembros();
    AtualizaTbIgrejas();
    Connection c;
    c.open(path, kPassword);
    c.execute(QStringLiteral("BEGIN"));
    c.execute(QStringLiteral("INSERT INTO TbIgrejas (Igreja, Presbiterio, Sinodo, Nacional) VALUES "
                             "('IGREJA PRESBITERIANA DE SÃO JOSÉ', 'PRESBITÉRIO DE VITÓRIA', "
                             "'SÍNODO ESPÍRITO SANTO', 'IGREJA PRESBITERIANA DO BRASIL')"));
    const QList<QPair<QString, int>> &meses = mesesDoAno();
    for (int i = 1; i <= kMembros; ++i) {
        // Names out of order, every day of every month, birth and wedding apart.
        const int n = (i * 7919) % kMembros;
        const int dia = 1 + (i * 13) % 28;
        const int dia2 = 1 + (i * 7) % 31;
        c.execute(QStringLiteral("INSERT INTO TBMembros (Membro, Dia1, Mes1, nd, Ativo, Professo, Ecivil, Conjuge, "
                                 "Dia2, Mes2, OndeCongrega, Celular, contagem) VALUES (?, ?, ?, ?, 'SIM', 'SIM', "
                                 "'CASADO', ?, ?, ?, 'SEDE', '27999998888', '1')"),
                  {QStringLiteral("MEMBRO %1 DA CONCEIÇÃO").arg(n, 5, 10, QLatin1Char('0')), dia,
                   meses.at(i % 12).first, codigoDia(dia),
                   QStringLiteral("CÔNJUGE %1 DA CONCEIÇÃO").arg(n, 5, 10, QLatin1Char('0')), QString::number(dia2),
                   meses.at((i * 5) % 12).first});
    }
    c.execute(QStringLiteral("COMMIT"));
    c.close();
}

// One report from its icon to its preview's first page; `antes` sets what
// the user types between the two.
void mede(benchmark::State &state, BotaoRel icone, BotaoRel imprimir, ListaRel lista,
          const std::function<void(UsrRelAniversarioSede &)> &antes = {})
{
    UsrRelAniversarioSede janela({instalaAniversarios, instalaCasamentos, instalaDizimistas});
    PrimeiraPagina seam;
    installUiServices(&seam);
    for (auto _ : state) {
        janela.botao(icone)->click();
        if (antes)
            antes(janela);
        janela.botao(imprimir)->click();
    }
    installUiServices(nullptr);
    state.counters["linhas"] = janela.lista(lista)->linhas();
    state.counters["paginas"] = seam.paginas;
    if (seam.mensagens != 0 || janela.lista(lista)->linhas() != kMembros)
        state.SkipWithError("the list did not hold every member");
}

void BM_Aniversarios(benchmark::State &state)
{
    mede(state, BotaoRel::cmdniversede, BotaoRel::ImprimirAniversarios, ListaRel::LstAniversario);
}

void BM_Casamentos(benchmark::State &state)
{
    mede(state, BotaoRel::Casamentos, BotaoRel::ImprimeCasamentos, ListaRel::LstAniversario);
}

void BM_Dizimos(benchmark::State &state)
{
    mede(state, BotaoRel::ChameleonBtn1, BotaoRel::imprimirdizimistas, ListaRel::LstDizimistas,
         [](UsrRelAniversarioSede &w) { w.combo(ComboRel::CBDizimos)->setEditText(QStringLiteral("SEDE")); });
}

BENCHMARK(BM_Aniversarios)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Casamentos)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Dizimos)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    const int r = rodaBenchmarks(argc, argv, prepara);
    delete pasta;
    return r;
}

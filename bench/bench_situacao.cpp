// The member-status prints on 10,000 records each: from "Imprimir" (the
// kind chosen) through the list filled from the database, the staging rows,
// the pages laid out, to the first page painted; and the option's click
// alone (the list filled). The filled sheet of one member beside them.

#include "data/consulta.h"
#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"
#include "controls/listaregistros.h"
#include "reports/status/ficha.h"
#include "reports/status/inativos.h"

#include "pastabench.h"
#include "primeirapagina.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

using namespace tessavar;

namespace {

const QString kPassword = QStringLiteral("482913");
constexpr int kRegistros = 10000;

QTemporaryDir *pasta = nullptr;
ListaRegistros *lista = nullptr;
const Igreja kIgreja = {QStringLiteral("IGREJA PRESBITERIANA DO BRASIL"), QStringLiteral("SÍNODO ESPÍRITO SANTO"),
                        QStringLiteral("PRESBITÉRIO DE VITÓRIA"), QStringLiteral("IGREJA PRESBITERIANA DE SÃO JOSÉ")};

// 10,000 inactive members that every inactive kind lists, 10,000 active
// members under discipline and 10,000 former pastors, in one transaction.
void semeia()
{
    AbreDB();
    {
        Transacao t;
        const QString sql = QStringLiteral(
            "INSERT INTO TBMembros (Membro, Ativo, Transferido, excluido, RolSeparado, falecido, disciplina, "
            "DataTransferecia, AtaTransferencia, Destino, \"DataExclusão\", \"AtaExclusão\", DataRol, AtaRol, "
            "AtaDisciplina) VALUES (?, ?, 'SIM', 'SIM', 'SIM', ?, ?, '01/02/2020', '12', "
            "'IGREJA PRESBITERIANA DE VILA VELHA', '03/04/2021', '345', '05/06/2019', '7', '21')");
        for (int i = 0; i < kRegistros; ++i) {
            // Names in no particular order: the list sorts them.
            const int n = (i * 7919) % kRegistros;
            const QString nome = QStringLiteral("MEMBRO DA CONCEIÇÃO %1").arg(n, 5, 10, QLatin1Char('0'));
            cn().execute(sql, {nome, QStringLiteral("NÃO"), QStringLiteral("1"), QStringLiteral("0")});
            cn().execute(sql, {QStringLiteral("ATIVO ") + nome, QStringLiteral("SIM"), QStringLiteral("0"),
                               QStringLiteral("1")});
            cn().execute(QStringLiteral("INSERT INTO TBPastores (Pastor, Ativo, Campo, Titularidade, Inicio, final) "
                                        "VALUES (?, 'NÃO', 'SEDE', 'TITULAR', '1990', '2000')"),
                         {QStringLiteral("REV. JOÃO %1").arg(n, 5, 10, QLatin1Char('0'))});
        }
        t.commit();
    }
    FechaDB();
}

void prepara()
{
    pasta = new QTemporaryDir;
    const QString path = QDir(pasta->path()).filePath(nomeArquivoBanco());
    Connection c;
    c.create(path, kPassword);
    criaBancoEntregue(c, QStringLiteral("secretaria"), QStringLiteral("igreja"), 2026);
    c.execute(QStringLiteral("INSERT INTO TbIgrejas (Nacional, Sinodo, Presbiterio, Igreja) VALUES "
                             "('IGREJA PRESBITERIANA DO BRASIL', 'SÍNODO ESPÍRITO SANTO', "
                             "'PRESBITÉRIO DE VITÓRIA', 'IGREJA PRESBITERIANA DE SÃO JOSÉ')"));
    c.close();
    Configuracao config;
    config.senhaBanco = kPassword;
    config.contatoSuporte = QStringLiteral("suporte");
    defineConfiguracao(config);
    definePastaPrograma(pasta->path());
    AtualizaTBMembros();
    AtualizaTBPastores();
    AtualizaTbIgrejas();
    semeia();
    // Shaped as the report window's hidden lists: sorted by the name.
    QList<ColunaLista> colunas;
    for (int i = 0; i < 7; ++i)
        colunas << ColunaLista{QString(), 1440};
    lista = new ListaRegistros(colunas);
    lista->defineOrdem(1, Qt::AscendingOrder);
}

// "Imprimir" with one kind chosen: its list filled from the database, the
// staging rows written and read back, the pages laid out, page 1 painted.
void BM_ImprimirAtePrimeiraPagina(benchmark::State &state)
{
    const TipoInativo &tipo = tiposInativos().at(static_cast<int>(state.range(0)));
    PrimeiraPagina seam;
    installUiServices(&seam);
    for (auto _ : state)
        imprimeInativos(tipo, *lista, kIgreja);
    installUiServices(nullptr);
    state.SetLabel(tipo.carregador.toStdString());
    state.counters["linhas"] = lista->linhas();
    state.counters["paginas"] = seam.paginas;
    if (seam.mensagens != 0 || lista->linhas() != kRegistros)
        state.SkipWithError("the list did not hold every record");
}
BENCHMARK(BM_ImprimirAtePrimeiraPagina)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3);

// The option's click alone: the list emptied and filled.
void BM_CarregaLista(benchmark::State &state)
{
    const TipoInativo &tipo = tiposInativos().at(static_cast<int>(state.range(0)));
    for (auto _ : state)
        carregaInativos(tipo, *lista);
    state.SetLabel(tipo.carregador.toStdString());
    state.counters["linhas"] = lista->linhas();
}
BENCHMARK(BM_CarregaLista)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3);

// The filled sheet of one member.
void BM_FichaPreenchida(benchmark::State &state)
{
    PrimeiraPagina seam;
    installUiServices(&seam);
    QStringList entrada(24, QStringLiteral("VALOR"));
    for (auto _ : state)
        imprimeFicha({entrada}, false, kIgreja);
    installUiServices(nullptr);
}
BENCHMARK(BM_FichaPreenchida)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    const int r = rodaBenchmarks(argc, argv, prepara);
    delete lista;
    return r;
}

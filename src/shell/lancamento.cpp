/*
 * Builds the main window's launch buttons as one table and keeps the registry of window factories
 * behind them. defineFabricaJanela fills a function-local hash keyed by object name, and botao
 * copies the factory found there into each entry when tabelaLancamento runs. A factory wired in
 * afterwards therefore reaches only tables built later. The order of the appends is the buttons'
 * tab order, and per-button extras such as passoAntes or acao are set on t.last() right after
 * their entry.
 */
#include "shell/lancamento.h"

#include "data/schema.h"

#include <QHash>
#include <QVector>

namespace tessavar {

namespace {

QHash<QString, FabricaJanela> &fabricas()
{
    // A function-local static exists before its first use, so a registration made while the
    // program starts always finds the hash.
    static QHash<QString, FabricaJanela> tabela;
    return tabela;
}

// Columns and rows of the launch buttons inside the frame, in twips.
constexpr int col1 = 465, col2 = 2430, col3 = 4380;
constexpr int lin1 = 2070, lin2 = 2775, lin3 = 3480, lin4 = 4185, lin5 = 4890;

BotaoLancamento botao(const char *objeto, const QString &legenda, const QString &dica,
                      const char *icone, int esquerda, int topo, bool verificaIgreja)
{
    BotaoLancamento b;
    b.objeto = QString::fromLatin1(objeto);
    b.legenda = legenda;
    b.dica = dica;
    b.icone = QString::fromLatin1(icone);
    b.esquerda = esquerda;
    b.topo = topo;
    b.verificaIgreja = verificaIgreja;
    // The factory is looked up once, here: a name with nothing registered yields an empty
    // function, which marks the button as opening nothing yet.
    b.fabrica = fabricaJanela(b.objeto);
    return b;
}

} // namespace

FabricaJanela fabricaJanela(const QString &objeto)
{
    // For a name never registered, QHash::value returns a default-constructed, empty function.
    return fabricas().value(objeto);
}

void defineFabricaJanela(const QString &objeto, FabricaJanela fabrica)
{
    // A second registration under the same name replaces the first, so the last one wins.
    fabricas().insert(objeto, std::move(fabrica));
}

QVector<BotaoLancamento> tabelaLancamento()
{
    QVector<BotaoLancamento> t;
    t << botao("CadIgreja", QStringLiteral("Cadastro da Igreja"), QStringLiteral("Cadastro da Igreja"),
               "igreja", col1, lin1, false);
    t << botao("ChameleonBtn1", QStringLiteral("Cadastro Congregação"),
               QStringLiteral("Cadastro de Congregações"), "congregacao", col1, lin2, true);
    // This step lands on the congregations entry, because it is the last one appended so far.
    t.last().passoAntes = [] { AtualizaTBCongregacoes(); };
    t << botao("ChameleonBtn2", QStringLiteral("Cadastro de Membros"),
               QStringLiteral("Cadastro dos Membros"), "membros", col2, lin1, true);
    t << botao("ChameleonBtn3", QStringLiteral("Cadastro de Pastores"),
               QStringLiteral("Cadastro dos Pastores"), "pastores", col1, lin3, true);
    t << botao("ChameleonBtn4", QStringLiteral("Cadastro de Oficiais"),
               QStringLiteral("Cadastro de Oficiais"), "oficiais", col2, lin3, true);
    t << botao("ChameleonBtn5", QStringLiteral("Movimentação Corvandel"),
               QStringLiteral("Movimentação de Corvandel"), "movimentacao", col2, lin2, true);
    t << botao("ChameleonBtn6", QStringLiteral("Relatórios"), QStringLiteral("Relatório para impressão"),
               "relatorios", col3, 2085, true);
    t << botao("ChameleonBtn7", QStringLiteral("Senhas"), QString(), "senhas", col3, lin2, true);
    t << botao("conselho", QStringLiteral("Composição Conselho"), QStringLiteral("Composição do Conselho"),
               "conselho", col2, lin4, true);
    // "Sair" takes its tab stop before the deacons' board.
    t << botao("cmdsair", QStringLiteral("Sair"), QStringLiteral("Comando para sair do Sistema"), "sair",
               col3, lin3, false);
    // Only this entry overrides the default Janela action; it is set before ChameleonBtn9 is
    // appended, so t.last() is still cmdsair.
    t.last().acao = AcaoBotao::Saida;
    t << botao("ChameleonBtn9", QStringLiteral("Junta  Diaconal"), QStringLiteral("Junta Diaconal"), "junta",
               col2, lin5, true);
    return t;
}

} // namespace tessavar

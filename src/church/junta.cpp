/*
 * The deacons' board window, set up on CargosAno by desenhoJunta: three office columns of TBJunta,
 * the year and minutes columns, the deacon list and a hidden list of the year's board rows. The
 * constructor takes the office boxes and both lists that CargosAno built and runs Form_Load, which
 * clears, refreshes the table, sets the year box to this year, loads both lists and the shown
 * board, then fills the year and office boxes. Each handler runs inside executa under its own name
 * and, after writing, reloads the deacon list, the year's rows and the shown board in that order.
 */
#include "church/junta.h"

#include "data/database.h"
#include "data/schema.h"
#include "base/clock.h"
#include "shell/conventions.h"

#include <QLineEdit>

namespace tessavar {

namespace {

CargosAno::Desenho desenhoJunta()
{
    CargosAno::Desenho d;
    d.janela = QStringLiteral("UsrJunta");
    d.legenda = QStringLiteral("Junta Diaconal");
    d.ferramenta = false;
    d.tabela = QStringLiteral("TBJunta");
    d.colunaAno = QStringLiteral("Ano");
    d.colunaAta = QStringLiteral("Ata");
    // The constructor reads caixasCargos() by index 0 to 2 and names the boxes in this order.
    d.cargos = {{QStringLiteral("CBPresidente"), QStringLiteral("Presidente")},
                {QStringLiteral("CBSecretario"), QStringLiteral("Secretario")},
                {QStringLiteral("CBTesoureiro"), QStringLiteral("Tesoureiro")}};
    d.lista = QStringLiteral("LstJunta");
    d.listaAno = QStringLiteral("LstJunta1");
    d.cabecalhoNome = QStringLiteral("DIÁCONO");
    // TBJunta's text columns hold sixty characters.
    d.larguraTexto = 60;
    return d;
}

} // namespace

UsrJunta::UsrJunta(QWidget *parent) : CargosAno(desenhoJunta(), parent)
{
    CBPresidente = caixasCargos().at(0);
    CBSecretario = caixasCargos().at(1);
    CBTesoureiro = caixasCargos().at(2);
    LstJunta = listaReferencia();
    LstJunta1 = linhasDoAno();

    Form_Load();
}

void UsrJunta::Form_Load()
{
    executa(QStringLiteral("Form_Load"), [this] {
        Limpar();
        AtualizaTBJunta();
        // The year box is set before LoadJunta, so the first load looks up boards of the current
        // year.
        CBAno->setEditText(QString::number(hoje().year()));
        LoadDiaconos();
        LoadJunta();
        VerJunta();
        Centraliza(this);
        AbreDB();
        // Fills CBAno with each TBAnos row's ano and cbcodigo with its codigo, taken from the same
        // rows in the same order.
        CarregaDatas(QStringLiteral("TBAnos"), QStringLiteral("ano"), {CBAno}, cbcodigo);
        FechaDB();
        // Candidates are the rows whose Ativo starts with SIM and whose office starts with
        // DIÁCONO, ordered by codigo.
        const QString sqlDiaconos = QStringLiteral(
            "SELECT Membro, codigo FROM TBOficiais WHERE Ativo LIKE 'SIM%' AND CargoOficial LIKE 'DIÁCONO%' "
            "ORDER BY codigo");
        // The same query feeds all three office boxes, so each offers the same deacons.
        for (ComboNomes *caixa : {CBPresidente, CBSecretario, CBTesoureiro})
            carregaCandidatos(caixa, sqlDiaconos, true);
        novoEstado();
    });
}

void UsrJunta::LoadDiaconos()
{
    LstJunta->limpa();
    AbreDB();
    adicionaLinhas(LstJunta,
                   QStringLiteral("SELECT codigo, Membro, OndeCongrega, DataFinal FROM TBOficiais "
                                  "WHERE Ativo = 'SIM' AND CargoOficial LIKE 'DIÁCONO%' ORDER BY codigo"),
                   {QStringLiteral("codigo"), QStringLiteral("Membro"), QStringLiteral("OndeCongrega"),
                    QStringLiteral("DataFinal")});
    FechaDB();
}

void UsrJunta::LoadJunta()
{
    // The boards whose year begins with the text typed; a "%" or "_" typed
    // there is a character like any other, and an empty box finds every row.
    carregaLinhasAno(
        QStringLiteral("SELECT * FROM TBJunta WHERE IFNULL(Ano, '') LIKE ? ESCAPE '\\' ORDER BY Codigo"),
        {likePrefix(CBAno->currentText())});
}

void UsrJunta::cmdCadastroConselho_Click()
{
    executa(QStringLiteral("cmdCadastroConselho_Click"), [this] {
        // A false answer returns before gravaLinha, so nothing is written.
        if (!camposPreenchidos(QStringLiteral("Você precisa preencher todos os cargos da Junta Diaconal"),
                               MsgIcon::Critical))
            return;
        // true here, false in the change handler below.
        gravaLinha(true);
        MsgPadrao(QStringLiteral("Cadastro dos Cargos na Junta Diaconal efetuado com sucesso"),
                  MsgIcon::Exclamation);
        // The lists are reloaded before VerJunta, which copies the first row of the freshly loaded
        // year rows.
        LoadDiaconos();
        LoadJunta();
        VerJunta();
        Limpar();
    });
}

void UsrJunta::cmdAlterarConselho_Click()
{
    executa(QStringLiteral("cmdAlterarConselho_Click"), [this] {
        // Only the board a look-up showed is ever written over.
        if (codigoAtual().isEmpty())
            return;
        gravaLinha(false);
        MsgPadrao(QStringLiteral("Alteração do cadastro dos Cargos na Junta Diaconal efetuada com sucesso"),
                  MsgIcon::Exclamation);
        LoadDiaconos();
        LoadJunta();
        VerJunta();
        // The change handler ends in novoEstado where the insert handler ends in Limpar.
        novoEstado();
    });
}

} // namespace tessavar

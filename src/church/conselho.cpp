/*
 * Supplies the council's design and loaders to CargosAno. The four office boxes get candidates
 * from the titular pastors, the serving elders and the professed members. The reference list shows
 * the serving elders, then the serving pastors. The year's rows come from TBCargosConselho by the
 * text of the year box. Every save reloads the reference list and the year's rows, then copies the
 * first of those rows back into the boxes.
 */
#include "church/conselho.h"

#include "data/database.h"
#include "base/clock.h"
#include "shell/conventions.h"

#include <QLineEdit>

namespace tessavar {

namespace {

CargosAno::Desenho desenhoConselho()
{
    CargosAno::Desenho d;
    d.janela = QStringLiteral("UsrCargosConselho");
    d.legenda = QStringLiteral("Composição dos Cargos no Conselho");
    d.ferramenta = true;
    d.tabela = QStringLiteral("TBCargosConselho");
    d.colunaAno = QStringLiteral("ano");
    d.colunaAta = QStringLiteral("ata");
    // This order is the storage order at positions 1..4 and the order caixasCargos returns, which
    // the constructor depends on.
    d.cargos = {{QStringLiteral("CBPresidente"), QStringLiteral("Presidente")},
                {QStringLiteral("CBVice"), QStringLiteral("VicePresidente")},
                {QStringLiteral("CBSecretario"), QStringLiteral("Secretário")},
                {QStringLiteral("CBTesoureiro"), QStringLiteral("Tesoureiro")}};
    d.lista = QStringLiteral("LstConselho");
    d.listaAno = QStringLiteral("LstConselho1");
    d.cabecalhoNome = QStringLiteral("PRESBÍTERO");
    // The delivered file's text columns.
    d.larguraTexto = 255;
    return d;
}

// The serving elders as candidates: flags and offices that begin with the word.
const QString sqlPresbiteros = QStringLiteral(
    "SELECT Membro FROM TBOficiais WHERE Ativo LIKE 'SIM%' AND CargoOficial LIKE 'PRESBÍTERO%' "
    "ORDER BY codigo");

} // namespace

UsrCargosConselho::UsrCargosConselho(QWidget *parent) : CargosAno(desenhoConselho(), parent)
{
    // Positions 0..3 follow desenhoConselho's cargos list: president, vice, secretary, treasurer.
    CBPresidente = caixasCargos().at(0);
    CBVice = caixasCargos().at(1);
    CBSecretario = caixasCargos().at(2);
    CBTesoureiro = caixasCargos().at(3);
    LstConselho = listaReferencia();
    LstConselho1 = linhasDoAno();

    Form_Load();
}

void UsrCargosConselho::Form_Load()
{
    executa(QStringLiteral("Form_Load"), [this] {
        Centraliza(this);
        LoadConselho();
        // The treasurer's box gets every professed member here and the serving elders again at the
        // end, so it offers both.
        carregaCandidatos(CBTesoureiro,
                          QStringLiteral("SELECT Membro FROM TBMembros WHERE Professo = 'SIM' ORDER BY codigo"),
                          false);
        // The year list is read between AbreDB and FechaDB. cbcodigo receives the code of each
        // TBAnos row, in the same order as the years.
        AbreDB();
        CarregaDatas(QStringLiteral("TBAnos"), QStringLiteral("ano"), {CBAno}, cbcodigo);
        FechaDB();
        // The year box starts at the current year, so the window opens on the first council stored
        // for it, if any.
        CBAno->setEditText(QString::number(hoje().year()));
        LoadCargosAno();
        VerCargos();
        carregaCandidatos(CBPresidente,
                          QStringLiteral("SELECT Pastor FROM TBPastores WHERE Ativo = 'SIM' "
                                         "AND Titularidade = 'TITULAR' ORDER BY codigo"),
                          false);
        // The same elders feed vice, secretary and treasurer. This select matches by prefix, while
        // LoadConselho requires the exact texts.
        carregaCandidatos(CBVice, sqlPresbiteros, false);
        carregaCandidatos(CBSecretario, sqlPresbiteros, false);
        carregaCandidatos(CBTesoureiro, sqlPresbiteros, false);
        novoEstado();
    });
}

void UsrCargosConselho::LoadConselho()
{
    // Emptied first, so each call shows only the current rows: elders appended first, then
    // pastors, each group in code order.
    LstConselho->limpa();
    AbreDB();
    // Exact 'SIM' and 'PRESBÍTERO' here, where the candidates' select takes any text that begins
    // with them. An elder whose flag or office carries more text is offered as a candidate but not
    // listed.
    adicionaLinhas(LstConselho,
                   QStringLiteral("SELECT codigo, Membro, OndeCongrega, DataFinal FROM TBOficiais "
                                  "WHERE Ativo = 'SIM' AND CargoOficial = 'PRESBÍTERO' ORDER BY codigo"),
                   {QStringLiteral("codigo"), QStringLiteral("Membro"), QStringLiteral("OndeCongrega"),
                    QStringLiteral("DataFinal")});
    // Pastors fill the same four columns: name, field and final date take the places of member,
    // congregation and final date.
    adicionaLinhas(LstConselho,
                   QStringLiteral("SELECT codigo, Pastor, Campo, final FROM TBPastores WHERE Ativo = 'SIM' "
                                  "ORDER BY codigo"),
                   {QStringLiteral("codigo"), QStringLiteral("Pastor"), QStringLiteral("Campo"),
                    QStringLiteral("final")});
    FechaDB();
}

void UsrCargosConselho::LoadCargosAno()
{
    // A council belongs to the year it names exactly (case aside, as every
    // comparison of text here); an empty box finds the rows stored without a
    // year. The column's collation is lost through IFNULL, so it is named.
    carregaLinhasAno(QStringLiteral("SELECT * FROM TBCargosConselho WHERE IFNULL(ano, '') = ? COLLATE NOCASE "
                                    "ORDER BY Codigo"),
                     {CBAno->currentText()});
}

void UsrCargosConselho::cmdCadastroConselho_Click()
{
    executa(QStringLiteral("cmdCadastroConselho_Click"), [this] {
        // Nothing is written unless every office and the minutes are filled; otherwise
        // camposPreenchidos has already shown its message.
        if (!camposPreenchidos(QStringLiteral("Você precisa preencher todos os cargos do Conselho"),
                               MsgIcon::Exclamation))
            return;
        gravaLinha(true);
        MsgPadrao(QStringLiteral("Cadastro dos Cargos no Conselho efetuado com sucesso"), MsgIcon::Exclamation);
        LoadConselho();
        // Limpar empties the boxes, then VerCargos fills them with the year's first row by Codigo.
        // That row is the new council only when it is the year's first.
        Limpar();
        LoadCargosAno();
        VerCargos();
    });
}

void UsrCargosConselho::cmdAlterarConselho_Click()
{
    executa(QStringLiteral("cmdAlterarConselho_Click"), [this] {
        // Only the council a look-up showed is ever written over.
        if (codigoAtual().isEmpty())
            return;
        // Writes over the row whose Codigo is cbcodigo's text. The silent return above means a
        // click with no look-up shown does nothing and shows no message.
        gravaLinha(false);
        MsgPadrao(QStringLiteral("Alteração do cadastro dos Cargos no Conselho efetuada com sucesso"),
                  MsgIcon::Exclamation);
        LoadConselho();
        // Unlike a registration, the boxes are not emptied first; VerCargos copies the year's
        // first row over them.
        novoEstado();
        LoadCargosAno();
        VerCargos();
    });
}

} // namespace tessavar

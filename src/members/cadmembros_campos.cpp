// The member register's field table: each TBMembros column with its box, the
// member list's column that carries it and how a shown member's value reaches
// the form. One table drives the list rows, the copy of a listed member into
// the form, the registration's insert and the alteration's rewrite.

#include "members/cadmembros.h"

#include "controls/mascaras.h"
#include "members/regrasmembro.h"

#include <QLineEdit>
#include <QRadioButton>

namespace tessavar {

namespace {

ColunaLista oculta(const QString &titulo = QString())
{
    return {titulo, 0};
}

// An option group's word; with no option chosen the column stays as it is
// (a new row has none).
std::optional<QString> palavra(GrupoOpcoes *grupo)
{
    if (!grupo->escolhida())
        return std::nullopt;
    return grupo->valor();
}

CaixaFormulario opcoes(GrupoOpcoes *grupo)
{
    return CaixaFormulario([grupo] { return palavra(grupo); },
                           [grupo](const QString &v) { grupo->escolheValor(v); }, grupo->opcoes().value(0));
}

// The same, the stored value shown through a hidden working box first.
CaixaFormulario porCaixa(QLineEdit *trabalho, GrupoOpcoes *grupo)
{
    return CaixaFormulario([grupo] { return palavra(grupo); },
                           [trabalho, grupo](const QString &v) {
                               trabalho->setText(v);
                               grupo->escolheValor(trabalho->text());
                           },
                           grupo->opcoes().value(0));
}

} // namespace

void UsrCadMembros::montaCampos()
{
    // Civil status: "Outro" stands for the free text of Text2; showing a
    // member puts the stored word there first and lets it choose the option.
    const CaixaFormulario civil(
        [this]() -> std::optional<QString> {
            if (civil_->escolhida() == Option3)
                return Text2->text();
            return palavra(civil_);
        },
        [this](const QString &v) {
            Text2->setText(v);
            switch (estadoCivilDe(Text2->text())) {
            case EstadoCivil::Casado:
                civil_->escolhe(Option1);
                Option1_Click();
                break;
            case EstadoCivil::Solteiro:
                civil_->escolhe(Option2);
                Option2_Click();
                break;
            case EstadoCivil::Outro:
                civil_->escolhe(Option3);
                Option3_Click();
                break;
            }
        },
        Option1);

    // Where the member attends: "SEDE", or the congregation combo's text.
    const CaixaFormulario congrega(
        [this]() -> std::optional<QString> {
            if (congrega_->escolhida() == Optcongregacao)
                return CBCongregacao->currentText();
            return palavra(congrega_);
        },
        [this](const QString &v) {
            CBCongregacao->setEditText(v);
            if (v == QLatin1String("SEDE")) {
                congrega_->escolhe(Optsede);
                Optsede_Click();
            } else {
                congrega_->escolhe(Optcongregacao);
                // The combo holds the text already: writing it again would
                // change nothing but the caret, sent to its end in the box
                // that now has the focus.
                Optcongregacao_Click();
            }
        },
        Optsede);

    // A part of the birth or marriage date, or the birth day's code: while a
    // member is shown whose picker leaves the stored date (as a date box of
    // a form does; a hidden marriage date that makes none among them: the
    // saves ask for no other), "Alterar" leaves the column as stored.
    const auto daData = [this](const CaixaFormulario &caixa, SeletorData *picker) {
        return CaixaFormulario(
            [this, caixa, picker]() -> std::optional<QString> {
                if (membroNaTela_ && picker->deixaOGuardado())
                    return std::nullopt;
                return caixa.gravado();
            },
            [caixa](const QString &v) { caixa.mostra(v); }, caixa.widget());
    };

    CampoFormulario telefone{QStringLiteral("Telefone"), CaixaFormulario(txttelefone),
                             ColunaLista{QStringLiteral("FONE"), 2000}, QVariant()};
    telefone.mostraNaLista = mostraTelefone;
    CampoFormulario celular{QStringLiteral("Celular"), CaixaFormulario(txtcelular),
                            ColunaLista{QStringLiteral("CELULAR"), 2000}, QVariant()};
    celular.mostraNaLista = mostraTelefone;

    // Column 0 of the list is the key; then, in list order:
    formulario_.adiciona(QStringLiteral("Membro"), CbMembro, {QStringLiteral("NOME DO MEMBRO"), 4500})
        .adiciona(QStringLiteral("Dia1"), daData(Cbdia1, DTPicker), oculta(QStringLiteral("DIA1")))
        .adiciona(QStringLiteral("Mes1"), daData(CBMes1, DTPicker), oculta(QStringLiteral("MES1")))
        .adiciona(QStringLiteral("Ano1"), daData(CBAno1, DTPicker), oculta(QStringLiteral("ANO1")))
        .adiciona(QStringLiteral("Pai"), txtpai, oculta(QStringLiteral("PAI")))
        .adiciona(QStringLiteral("Mae"), txtmae, oculta(QStringLiteral("MAE")))
        .adiciona(QStringLiteral("Ecivil"), civil, oculta(QStringLiteral("EST. CIVIL")))
        .adiciona(QStringLiteral("Rua"), txtrua, oculta(QStringLiteral("RUA")))
        .adiciona(QStringLiteral("bairro"), txtbairro, oculta(QStringLiteral("BAIRRO")))
        .adiciona(QStringLiteral("CIDADE"), txtcidade, {QStringLiteral("CIDADE"), 2500})
        .adiciona(telefone)
        .adiciona(celular)
        .adiciona(QStringLiteral("Email"), txtemail, {QStringLiteral("EMAIL"), 3000})
        .adiciona(QStringLiteral("profissão"), txtprofissao, oculta(QStringLiteral("PROFISSÃO")))
        .adiciona(QStringLiteral("alfabetizacao"), opcoes(instrucao_), oculta(QStringLiteral("INSTRUÇÃO")))
        .adiciona(QStringLiteral("Nacionalidade"), txtNacionalidade, oculta(QStringLiteral("NACION")))
        .adiciona(QStringLiteral("Professo"), porCaixa(txtprofesso, professo_), oculta(QStringLiteral("PROFESSO")))
        .adiciona(QStringLiteral("OndeCongrega"), congrega, oculta(QStringLiteral("CONGREGAÇÃO")))
        .adiciona(QStringLiteral("dataCadastro"), DTPCadastro, oculta(QStringLiteral("DATACAD")))
        .adiciona(QStringLiteral("registro"), txtregistro, oculta(QStringLiteral("REGISTRO")))
        .adiciona(QStringLiteral("Naturalidade"), txtnaturalidade, oculta(QStringLiteral("NATURALIDADE")))
        .adiciona(QStringLiteral("AtaArrolamento"), txtataarrolamento, oculta(QStringLiteral("ATA")))
        .adiciona(QStringLiteral("Sexo"), porCaixa(txtsexo, sexo_), oculta(QStringLiteral("sexo")))
        .colunaVazia()
        .colunaVazia()
        .adiciona(QStringLiteral("Conjuge"), txtconjuge, oculta())
        .adiciona(QStringLiteral("Dia2"), daData(CBDia2, DTPicker2), oculta())
        .adiciona(QStringLiteral("Mes2"), daData(CBMes2, DTPicker2), oculta())
        .adiciona(QStringLiteral("Ano2"), daData(CBAno2, DTPicker2), oculta())
        .colunaVazia()
        .colunaVazia()
        .colunaVazia()
        // Not listed.
        .adiciona(QStringLiteral("nd"), daData(TXTND, DTPicker))
        .adiciona(QStringLiteral("nd2"), TXTND2)
        // A new member's life-cycle flags; the alteration leaves them.
        .fixoNaInclusao(QStringLiteral("Transferido"), QStringLiteral("NÃO"))
        .fixoNaInclusao(QStringLiteral("excluido"), QStringLiteral("NÃO"))
        .fixoNaInclusao(QStringLiteral("Ativo"), QStringLiteral("SIM"))
        .fixoNaInclusao(QStringLiteral("contagem"), QStringLiteral("1"))
        .fixoNaInclusao(QStringLiteral("falecido"), QStringLiteral("0"))
        .fixoNaInclusao(QStringLiteral("disciplina"), QStringLiteral("0"));
}

} // namespace tessavar

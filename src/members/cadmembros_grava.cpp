// The member register's buttons: registering with its checks, altering,
// deleting and clearing the form.

#include "members/cadmembros.h"

#include "base/clock.h"
#include "controls/combos.h"
#include "controls/mascaras.h"
#include "data/consulta.h"
#include "data/erro.h"
#include "members/regrasmembro.h"
#include "shell/conventions.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tessavar {

namespace {

const QString faltaNascimento = QStringLiteral("Você deve informar a data de nascimento do membro!");
const QString nascimento = QStringLiteral("Nascimento");

// The date a picker shows into its day, month-name and year combos, without
// leading zeros; a picker showing no date leaves them as they are (and the
// alteration leaves those columns as stored).
void escreveData(const SeletorData *p, QComboBox *dia, QComboBox *mes, QComboBox *ano)
{
    const QDate d = p->date();
    if (!d.isValid())
        return;
    dia->setEditText(QString::number(d.day()));
    mes->setEditText(nomeMes(d.month()));
    ano->setEditText(QString::number(d.year()));
}

} // namespace

bool UsrCadMembros::passaChecagens()
{
    if (!CampoObrigatorio(CbMembro->currentText(), QStringLiteral("Você deve informar o nome do Membro!"),
                          MsgIcon::Exclamation, CbMembro))
        return false;
    LoadConfereNome();
    verconferenome();
    if (ehDuplicado()) {
        MsgPadrao(QStringLiteral("Já existe um membro cadastrado com este nome!"), MsgIcon::Exclamation);
        CbMembro->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!professo_->escolhida()) {
        MsgPadrao(QStringLiteral("Você deve informar se o Membro é professo ou não!"), MsgIcon::Exclamation);
        return false;
    }
    if (!sexo_->escolhida()) {
        MsgPadrao(QStringLiteral("Você deve informar se o Membro Masculino ou Feminino!"), MsgIcon::Exclamation);
        return false;
    }
    if (!congrega_->escolhida()) {
        MsgPadrao(QStringLiteral("Você deve informar a Congregação do Membro!"), MsgIcon::Exclamation);
        return false;
    }
    // The date is the one the picker shows: a text that makes none is
    // refused as such, and none shown is none taken.
    if (!DTPicker->confere(nascimento))
        return false;
    if (Cbdia1->currentText().isEmpty() || CBMes1->currentText().isEmpty() || CBAno1->currentText().isEmpty()
        || DTPicker->vazia()) {
        MsgPadrao(faltaNascimento, MsgIcon::Exclamation);
        return false;
    }
    return datasConferem();
}

bool UsrCadMembros::datasConferem()
{
    // A marriage date hidden by the civil status is not asked for: a text
    // there that makes no date is not saved (the alteration leaves that
    // date as stored).
    return DTPCadastro->confere(QStringLiteral("Data")) && DTPicker->confere(nascimento)
           && (DTPicker2->isHidden() || DTPicker2->confere(QStringLiteral("Data  de Casamento")));
}

void UsrCadMembros::dataNascimentoDoPicker()
{
    const QDate d = DTPicker->date();
    leLinhas(QStringLiteral("SELECT meses FROM TBMeses WHERE codigo = ?"), {d.month()},
             [this](Recordset &r) { CBMes1->setEditText(r.field(0)); });
    CBAno1->setEditText(QString::number(d.year()));
    Cbdia1->setEditText(QString::number(d.day()));
}

void UsrCadMembros::gravaNovoMembro()
{
    // The member and the counter move together: a counter that cannot take
    // the number leaves no member behind with a number not taken.
    AbreDB();
    {
        Transacao transacao;
        insereLinha(QStringLiteral("TBMembros"), formulario_.valores(Gravacao::Inclusao));
        gravaNumeracao(cn(), QStringLiteral("TBNumeracao"), 1, numeroRegistro(txtnumero->text()),
                       txtregistro->text());
        transacao.commit();
    }
    FechaDB();
}

void UsrCadMembros::cmdCadMembro_Click()
{
    comTratamento(rotulo(), QStringLiteral("cmdCadMembro_Click"), [this] {
        if (!passaChecagens())
            return;
        dataNascimentoDoPicker();
        // The marriage date saved is the one the picker shows.
        escreveData(DTPicker2, CBDia2, CBMes2, CBAno2);
        DefineND();
        gravaNovoMembro();
        const QString nome = CbMembro->currentText();
        MsgPadrao(QStringLiteral("Cadastro de ") + nome + QStringLiteral(" efetuado com sucesso"),
                  MsgIcon::Exclamation);
        mostraCongregacao();
        Limpar();
        defineData(DTPicker, hoje());
        LoadMembros();
        proximoNumero();
        defineData(DTPicker, hoje());
        CarregaMembros();
        // The list ends on the member just registered.
        LoadMembrosClick(nome);
    });
}

void UsrCadMembros::cmdAlterarMembro_Click()
{
    comTratamento(rotulo(), QStringLiteral("cmdAlterarMembro_Click"), [this] {
        if (!membroNaTela_)
            return;
        if (!datasConferem())
            return;
        // The dates the pickers show; a picker showing none leaves this
        // member's stored date as it is.
        escreveData(DTPicker, Cbdia1, CBMes1, CBAno1);
        escreveData(DTPicker2, CBDia2, CBMes2, CBAno2);
        DefineND();
        AbreDB();
        regravaLinha(QStringLiteral("TBMembros"), QStringLiteral("codigo"), chaveRegistro(CBcodmembro->currentText()),
                     formulario_.valores(Gravacao::Regravacao));
        FechaDB();
        MsgPadrao(QStringLiteral("Alteração cadastral de ") + CbMembro->currentText()
                      + QStringLiteral(" efetuada com sucesso"),
                  MsgIcon::Exclamation);
        mostraCongregacao();
        instrucao_->limpa();
        Limpar();
        proximoNumero();
        defineData(DTPicker, hoje());
        CarregaMembros();
        LoadMembros();
        estadoNovo();
    });
}

void UsrCadMembros::Excluir_Click()
{
    if (!membroNaTela_)
        return;
    if (ConfirmaExclusao(QStringLiteral("este"), QStringLiteral("Membro"))) {
        // A member deleted meanwhile is reported, not confirmed.
        comTratamento(rotulo(), QStringLiteral("Excluir_Click"), [this] {
            AbreDB();
            apagaLinha(QStringLiteral("TBMembros"), QStringLiteral("codigo"),
                       chaveRegistro(CBcodmembro->currentText()));
            FechaDB();
            MsgPadrao(QStringLiteral("Exclusão efetuada com sucesso"), MsgIcon::Exclamation);
            LoadMembros();
            CarregaMembros();
        });
    }
    estadoNovo();
    Limpar();
    proximoNumero();
}

void UsrCadMembros::Cmdlimpar_Click()
{
    comTratamento(rotulo(), QStringLiteral("Cmdlimpar_Click"), [this] {
        Limpar();
        civil_->limpa();
        professo_->limpa();
        congrega_->limpa();
        mostraCongregacao();
        proximoNumero();
        estadoNovo();
        for (QWidget *w : std::initializer_list<QWidget *>{Label21, DTPicker2, Label6, txtconjuge})
            w->hide();
    });
}

void UsrCadMembros::estadoNovo()
{
    HabilitaBotoes(cmdCadMembro, cmdAlterarMembro, Excluir, false);
}

void UsrCadMembros::Limpar()
{
    comTratamento(rotulo(), QStringLiteral("Limpar"), [this] {
        for (QLineEdit *b : {txtconjuge, txtcidade, txtregistro})
            b->setText(QString());
        CbMembro->setEditText(QString());
        txtpai->setText(QString());
        txtmae->setText(QString());
        Text2->setText(QString());
        Text2->hide();
        txtprofissao->setText(QString());
        CBcodmembro->setEditText(QString());
        membroNaTela_ = false;
        for (QComboBox *c : std::initializer_list<QComboBox *>{Cbdia1, CBMes1, CBAno1})
            c->setEditText(QString());
        // The marriage date goes with the member: the next one starts without it.
        for (QComboBox *c : std::initializer_list<QComboBox *>{CBDia2, CBMes2, CBAno2})
            c->setEditText(QString());
        defineData(DTPicker2, QDate());
        for (QLineEdit *b : {static_cast<QLineEdit *>(txtrua), txtbairro, static_cast<QLineEdit *>(txttelefone),
                             static_cast<QLineEdit *>(txtcelular), txtemail, txtnaturalidade, txtataarrolamento})
            b->setText(QString());
        sexo_->limpa();
        defineData(DTPCadastro, hoje());
    });
}

} // namespace tessavar

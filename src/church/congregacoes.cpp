#include "church/congregacoes.h"

#include "data/database.h"
#include "data/erro.h"
#include "data/schema.h"
#include "base/clock.h"
#include "shell/conventions.h"

#include <QLineEdit>
#include <QTreeWidgetItem>

namespace tessavar {

namespace {

DesenhoRegistro desenhoCongregacoes()
{
    DesenhoRegistro d;
    d.janela = QStringLiteral("UsrCongregacoes");
    d.tabela = QStringLiteral("TBCongregacoes");
    d.dono = QStringLiteral("Congregação");
    d.altura = 8100;
    d.lista = QStringLiteral("LstCongregacao");
    d.colunaNum = QStringLiteral("numero");
    d.colunaFone = QStringLiteral("fone");
    d.colunaCelular = QStringLiteral("Celular");
    return d;
}

// The name and church boxes start right of the longer "Congregação:".
constexpr int colunaNome = 1500;

} // namespace

UsrCongregacoes::UsrCongregacoes(QWidget *parent) : JanelaEndereco(desenhoCongregacoes(), parent)
{
    setWindowTitle(QStringLiteral("Cadastro de Congregações"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);

    const int y = 120;
    txtCongregacao = caixaTexto(QStringLiteral("Congregação:"), 120, colunaNome - 180,
                                QStringLiteral("txtCongregacao"), colunaNome, y, 8310 - colunaNome);
    // The list's header "CONGREAÇÃO" as the window has always shown it.
    LstCongregacao = montaEndereco(
        y + 420, colunaNome,
        {{QStringLiteral("Congregacao"), txtCongregacao, ColunaLista{QStringLiteral("CONGREAÇÃO"), 3000}, {}}}, {});
    ForcaCaixa(txtCongregacao, Caixa::Alta);

    const QList<QWidget *> ordem = {txtCongregacao, txtemail,    txtddd,    txtfone,
                                    txtcelular,     txtcep,      txtbairro, txtcomplemento,
                                    txtnum,         txtendereco, txtigreja, txtcidade,
                                    LstCongregacao, Cadastrar,   Alterar,   Cmdlimpar,
                                    Excluir,        CBUF};
    for (int i = 0; i + 1 < ordem.size(); ++i)
        setTabOrder(ordem[i], ordem[i + 1]);
    txtCongregacao->setFocus(Qt::OtherFocusReason);

    Form_Load();
}

void UsrCongregacoes::Form_Load()
{
    Centraliza(this);
    // The church name proposed for a new congregation: the last church row's.
    comTratamento(rotulo(), QStringLiteral("Form_Load"), [this] { leNomeIgreja(); });
    AtualizaTBCongregacoes();
    LoadCongregacoes();
    Centraliza(this);
}

void UsrCongregacoes::LoadCongregacoes()
{
    comTratamento(rotulo(), QStringLiteral("LoadCongregacoes"), [this] { carregaLista(); });
}

void UsrCongregacoes::LstCongregacao_ItemClick(QTreeWidgetItem *item)
{
    if (copiaEscolhida(item))
        mostraEscolhida_ = true;
}

bool UsrCongregacoes::escolhidaNaTela(const QString &acao)
{
    // "Alterar" stays enabled after a registration, and both buttons after an
    // alteration or a clear: the picked code is still there, but the boxes no
    // longer show its row, and acting on it would replace or delete a
    // congregation with data the user never took from it.
    if (mostraEscolhida_)
        return true;
    MsgPadrao(QStringLiteral("Você precisa escolher na lista a congregação que deseja ") + acao
                  + QLatin1Char('.'),
              MsgIcon::Critical);
    return false;
}

void UsrCongregacoes::Cadastrar_Click()
{
    comTratamento(rotulo(), QStringLiteral("Cadastrar_Click"), [this] {
        if (!CampoObrigatorio(txtCongregacao->text(),
                              QStringLiteral("Você deve informar o nome da Congregação!"),
                              MsgIcon::Critical, txtCongregacao))
            return;
        if (!CampoObrigatorio(txtigreja->text(), QStringLiteral("Você deve informar o nome da Igreja!"),
                              MsgIcon::Critical, txtigreja))
            return;
        if (!CampoObrigatorio(txtcidade->text(), QStringLiteral("Você deve informar a Cidade!"),
                              MsgIcon::Critical, txtcidade))
            return;
        insereLinha({{QStringLiteral("ano"), QString::number(hoje().year())},
                     {QStringLiteral("NumeroProg"), QStringLiteral("1")}});
        MsgPadrao(QStringLiteral("Cadastro de Congregacao efetuado com sucesso"), MsgIcon::Exclamation);
        Limpar();
        LoadCongregacoes();
        Cadastrar->setEnabled(false);
        Alterar->setEnabled(true);
    });
}

void UsrCongregacoes::Alterar_Click()
{
    comTratamento(rotulo(), QStringLiteral("Alterar_Click"), [this] {
        if (!escolhidaNaTela(QStringLiteral("alterar")))
            return;
        // The key is read in the table's own range, and a row deleted since
        // the pick ends in the error report.
        regravaEscolhida();
        MsgPadrao(QStringLiteral("Alteração efetuada com sucesso!!"), MsgIcon::Information);
        Limpar();
        LoadCongregacoes();
    });
}

void UsrCongregacoes::Excluir_Click()
{
    comTratamento(rotulo(), QStringLiteral("Excluir_Click"), [this] {
        if (!escolhidaNaTela(QStringLiteral("excluir")))
            return;
        if (ConfirmaExclusao(QStringLiteral("esta"), QStringLiteral("Congregação"))) {
            apagaEscolhida();
            MsgPadrao(QStringLiteral("Exclusão da Congregacao ") + txtCongregacao->text()
                          + QStringLiteral(" efetuada com sucesso"),
                      MsgIcon::Exclamation);
            LoadCongregacoes();
        }
        HabilitaBotoes(Cadastrar, Alterar, Excluir, false);
        Limpar();
    });
}

void UsrCongregacoes::Limpar()
{
    // The church name goes with the rest; the state stays, and so do the
    // buttons and the picked code.
    txtCongregacao->setText(QString());
    limpaEndereco();
    mostraEscolhida_ = false;
}

} // namespace tessavar

#include "shell/alterarsenha.h"

#include "data/consulta.h"
#include "data/database.h"
#include "data/erro.h"
#include "data/password.h"
#include "shell/controlesshell.h"
#include "shell/conventions.h"
#include "shell/picturebutton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace tessavar {

namespace {

const QString rotulo = QStringLiteral("Formulário UsrAlterarSenha");

// A user name fits the width of the schema's text columns.
constexpr int tamanhoNome = 60;

// The create and change frames stand in the same place: one shows while the
// other hides.
QFrame *quadroEm(QWidget *pai, const char *nome)
{
    auto *quadro = new QFrame(pai);
    quadro->setObjectName(QString::fromLatin1(nome));
    quadro->setFrameShape(QFrame::StyledPanel);
    posicionaTwips(quadro, 240, 600, 6225, 2880);
    return quadro;
}

// The top of the box of row `linha` of a frame (twips), under its caption.
int topoCaixa(int linha)
{
    return 90 + 690 * linha + 255;
}

// The caption of the box of a frame's row, above it: the box's label.
void rotuloEm(QWidget *caixa, const QString &texto, int linha)
{
    QLabel *l = criaLegenda(texto, caixa);
    l->setFont(fonteTahoma(8.25, true));
    posicionaTwips(l, 120, topoCaixa(linha) - 255, 5000, 255);
}

// A captioned box of a frame, lower case, masked when it takes a password.
QLineEdit *caixaEm(QWidget *pai, const QString &texto, const char *nome, int linha, bool senha)
{
    auto *box = new QLineEdit(pai);
    box->setObjectName(QString::fromLatin1(nome));
    posicionaTwips(box, 120, topoCaixa(linha), 5900, 345);
    rotuloEm(box, texto, linha);
    if (senha)
        mascaraSenha(box);
    else
        box->setMaxLength(tamanhoNome);
    ForcaCaixa(box, Caixa::Baixa);
    return box;
}

// One of the three buttons in the row under the account list.
ChameleonBtn *botaoEm(QWidget *pai, const QString &legenda, const char *icone, const char *nome, int esquerda)
{
    auto *botao = new ChameleonBtn(legenda, iconeShell(QString::fromLatin1(icone)), pai);
    botao->setObjectName(QString::fromLatin1(nome));
    posicionaTwips(botao, esquerda, 5820, 1800, 615);
    return botao;
}

// The chosen account: the first row, in table order, with the name in the user box.
const QString contaPeloNome = QStringLiteral("select * from TBSenha where Usuario = ? order by codigo");

// Every row of TBSenha, namesakes each counted, when one of them has the name
// in the user box; none when no row has it.
const QString contasSeHaONome =
    QStringLiteral("select count(*) from TBSenha where exists (select 1 from TBSenha where Usuario = ?)");

} // namespace

UsrAlterarSenha::UsrAlterarSenha(QWidget *parent) : JanelaModal(parent)
{
    setObjectName(QStringLiteral("UsrAlterarSenha"));
    setWindowTitle(QStringLiteral(" Usuário e Senha"));
    setFixedSize(twips(6705), twips(6660));

    auto *modos = new QFrame(this);
    modos->setObjectName(QStringLiteral("Frame3"));
    modos->setFrameShape(QFrame::NoFrame);
    posicionaTwips(modos, 240, 120, 6225, 400);
    Option6 = new QRadioButton(QStringLiteral("Cadastrar Senha"), modos);
    Option6->setObjectName(QStringLiteral("Option6"));
    posicionaTwips(Option6, 0, 0, 2900, 375);
    Option4 = new QRadioButton(QStringLiteral("Alterar Senha"), modos);
    Option4->setObjectName(QStringLiteral("Option4"));
    posicionaTwips(Option4, 3200, 0, 2900, 375);
    opcoes_ = new QButtonGroup(this);
    opcoes_->addButton(Option6);
    opcoes_->addButton(Option4);

    Frame1 = quadroEm(this, "Frame1");
    txtnovousuario = caixaEm(Frame1, QStringLiteral("Novo Usuário"), "txtnovousuario", 0, false);
    txtsenhanovo = caixaEm(Frame1, QStringLiteral("Senha"), "txtsenhanovo", 1, true);
    txtconfirmasenhanovo = caixaEm(Frame1, QStringLiteral("Confirma a nova Senha"), "txtconfirmasenhanovo", 2, true);

    Frame2 = quadroEm(this, "Frame2");
    CBUsuario = new ComboListaLarga(Frame2);
    CBUsuario->setObjectName(QStringLiteral("CBUsuario"));
    CBUsuario->setEditable(true);
    CBUsuario->setInsertPolicy(QComboBox::NoInsert);
    CBUsuario->setCompleter(nullptr);
    CBUsuario->lineEdit()->setMaxLength(tamanhoNome);
    posicionaTwips(CBUsuario, 120, topoCaixa(0), 5900, 345);
    rotuloEm(CBUsuario, QStringLiteral("Usuário"), 0);
    ForcaCaixa(CBUsuario, Caixa::Baixa);
    txtsenhaanterior = caixaEm(Frame2, QStringLiteral("Senha anterior"), "txtsenhaanterior", 1, true);
    txtnovasenha = caixaEm(Frame2, QStringLiteral("Nova Senha"), "txtnovasenha", 2, true);
    txtconfirmanovasenha = caixaEm(Frame2, QStringLiteral("Confirma a nova Senha"), "txtconfirmanovasenha", 3, true);

    LstUsuarios = new QTreeWidget(this);
    LstUsuarios->setObjectName(QStringLiteral("LstUsuarios"));
    LstUsuarios->setColumnCount(2);
    LstUsuarios->setHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("USUÁRIOS")});
    LstUsuarios->setColumnHidden(0, true);
    LstUsuarios->setRootIsDecorated(false);
    LstUsuarios->setSelectionMode(QAbstractItemView::NoSelection);
    LstUsuarios->setFocusPolicy(Qt::NoFocus);
    LstUsuarios->setSortingEnabled(false);
    LstUsuarios->header()->setSectionsClickable(false);
    posicionaTwips(LstUsuarios, 240, 3600, 6225, 2040);

    CadastraSenha = botaoEm(this, QStringLiteral("Cadastrar"), "cadastrar", "CadastraSenha", 240);
    cmdalterasenha = botaoEm(this, QStringLiteral("Alterar"), "alterar", "cmdalterasenha", 2452);
    cmdExcluirUsuario = botaoEm(this, QStringLiteral("Excluir"), "excluir", "cmdExcluirUsuario", 4665);

    connect(Option6, &QRadioButton::clicked, this, &UsrAlterarSenha::Option6_Click);
    connect(Option4, &QRadioButton::clicked, this, &UsrAlterarSenha::Option4_Click);
    connect(CadastraSenha, &QPushButton::clicked, this, &UsrAlterarSenha::cadastrasenha_Click);
    connect(cmdalterasenha, &QPushButton::clicked, this, &UsrAlterarSenha::cmdalterasenha_Click);
    connect(cmdExcluirUsuario, &QPushButton::clicked, this, &UsrAlterarSenha::cmdExcluirUsuario_Click);

    form_load();
}

void UsrAlterarSenha::form_load()
{
    Centraliza(this);
    Frame1->setVisible(false);
    Frame2->setVisible(false);
    limpaOpcoes();
    HabilitaBotoes(CadastraSenha, cmdalterasenha, cmdExcluirUsuario, false);
    comTratamento(rotulo, QStringLiteral("form_load"), [this] {
        carregaUsuarios();
        carregaLista();
    });
}

void UsrAlterarSenha::limpaOpcoes()
{
    // An exclusive group keeps one option set; let go of it for a moment.
    opcoes_->setExclusive(false);
    Option6->setChecked(false);
    Option4->setChecked(false);
    opcoes_->setExclusive(true);
}

void UsrAlterarSenha::carregaUsuarios()
{
    // Filled once; an editable combo would take the first name as its text.
    const QSignalBlocker bloqueio(CBUsuario);
    CBUsuario->clear();
    leLinhas(QStringLiteral("select Usuario from TBSenha order by codigo"), {},
             [this](Recordset &r) { CBUsuario->addItem(r.field(QStringLiteral("Usuario"))); });
    CBUsuario->setCurrentIndex(-1);
    CBUsuario->clearEditText();
}

void UsrAlterarSenha::carregaLista()
{
    LstUsuarios->clear();
    leLinhas(QStringLiteral("select codigo, Usuario from TBSenha order by codigo"), {}, [this](Recordset &r) {
        auto *item = new QTreeWidgetItem(LstUsuarios);
        item->setText(0, r.field(QStringLiteral("codigo")));
        item->setText(1, r.field(QStringLiteral("Usuario")));
    });
}

bool UsrAlterarSenha::ehAUnicaConta(const QString &nome)
{
    qlonglong contas = 0;
    leLinha(contasSeHaONome, {nome}, [&contas](Recordset &r) { contas = r.value(0).toLongLong(); });
    return contas == 1;
}

bool UsrAlterarSenha::contaPorNome(const QString &nome, int &codigo, QString &senha)
{
    return leLinha(contaPeloNome, {nome}, [&](Recordset &r) {
        codigo = r.value(QStringLiteral("codigo")).toInt();
        senha = r.field(QStringLiteral("senha"));
    });
}

void UsrAlterarSenha::Option6_Click()
{
    Frame1->setVisible(true);
    Frame2->setVisible(false);
    HabilitaBotoes(CadastraSenha, cmdalterasenha, cmdExcluirUsuario, false);
}

void UsrAlterarSenha::Option4_Click()
{
    Frame1->setVisible(false);
    Frame2->setVisible(true);
    HabilitaBotoes(CadastraSenha, cmdalterasenha, cmdExcluirUsuario, true);
}

void UsrAlterarSenha::cadastrasenha_Click()
{
    comTratamento(rotulo, QStringLiteral("cadastrasenha_Click"), [this] {
        const QString usuario = txtnovousuario->text();
        if (usuario.isEmpty()) {
            // Before a mode is chosen the box is hidden: show it to take the name.
            if (!Frame1->isVisible()) {
                Frame2->setVisible(false);
                Frame1->setVisible(true);
            }
            CampoObrigatorio(usuario, QStringLiteral("Você deve informar o nome do Usuario!"),
                             MsgIcon::Exclamation, txtnovousuario);
            return;
        }
        if (txtsenhanovo->text() != txtconfirmasenhanovo->text()) {
            MsgPadrao(QStringLiteral("Divergência entre as senhas digitadas"), MsgIcon::Information);
            return;
        }
        // Hashed before the database is touched: a failure writes nothing.
        const QString armazenada = hashSenha(txtsenhanovo->text());
        AbreDB();
        // The name and the password are the table's second and third columns.
        const QStringList colunas = cn().columns(QStringLiteral("TBSenha"));
        insereLinha(QStringLiteral("TBSenha"), {{colunas.value(1), usuario}, {colunas.value(2), armazenada}});
        FechaDB();
        MsgPadrao(QStringLiteral("Cadastro do Usuario ") + usuario + QStringLiteral(" efetuado com sucesso"),
                  MsgIcon::Exclamation);
        recomeca();
    });
}

void UsrAlterarSenha::cmdalterasenha_Click()
{
    comTratamento(rotulo, QStringLiteral("cmdalterasenha_Click"), [this] {
        const QString usuario = CBUsuario->currentText();
        int codigo = 0;
        QString armazenada;
        // No account of that name: no old password can match it, so nothing changes.
        if (!contaPorNome(usuario, codigo, armazenada)
            || !confereSenha(txtsenhaanterior->text(), armazenada)) {
            MsgPadrao(QStringLiteral("Senha anterior não confere "), MsgIcon::Exclamation);
            txtsenhaanterior->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (txtnovasenha->text() != txtconfirmanovasenha->text()) {
            MsgPadrao(QStringLiteral("Divergência entre as senhas digitadas"), MsgIcon::Information);
            txtconfirmanovasenha->setFocus(Qt::OtherFocusReason);
            return;
        }
        const QString nova = hashSenha(txtnovasenha->text());
        AbreDB();
        regravaLinha(QStringLiteral("TBSenha"), QStringLiteral("codigo"), codigo,
                     {{cn().columns(QStringLiteral("TBSenha")).value(2), nova}});
        FechaDB();
        MsgPadrao(QStringLiteral("Alteração da senha de ") + usuario + QStringLiteral(" efetuada com sucesso"),
                  MsgIcon::Exclamation);
        recomeca();
        HabilitaBotoes(CadastraSenha, cmdalterasenha, cmdExcluirUsuario, false);
    });
}

void UsrAlterarSenha::cmdExcluirUsuario_Click()
{
    comTratamento(rotulo, QStringLiteral("cmdExcluirUsuario_Click"), [this] {
        // With no account left the login offers no user and nobody gets in
        // again: the last one stays, refused before a question whose Yes
        // could not be done.
        if (ehAUnicaConta(CBUsuario->currentText())) {
            MsgPadrao(QStringLiteral("Não é possível excluir o único usuário do sistema."), MsgIcon::Exclamation);
        } else if (ConfirmaExclusao(QStringLiteral("este"), QStringLiteral("usuário"))) {
            AbreDB();
            apagaLinha(QStringLiteral("TBSenha"), QStringLiteral("Usuario"), CBUsuario->currentText());
            FechaDB();
            MsgPadrao(QStringLiteral("Exclusão efetuada com sucesso!!"), MsgIcon::Information);
        }
        HabilitaBotoes(CadastraSenha, cmdalterasenha, cmdExcluirUsuario, false);
        recomeca();
    });
}

void UsrAlterarSenha::Limpar()
{
    txtnovousuario->clear();
    txtsenhanovo->clear();
    txtconfirmasenhanovo->clear();
    CBUsuario->setCurrentIndex(-1);
    CBUsuario->clearEditText();
    txtsenhaanterior->clear();
    txtnovasenha->clear();
    txtconfirmanovasenha->clear();
    limpaOpcoes();
    Frame1->setVisible(true);
    Frame2->setVisible(false);
}

void UsrAlterarSenha::recomeca()
{
    Limpar();
    carregaLista();
}

void UsrAlterarSenha::aoFechar()
{
    mostraFramePrincipal();
}

} // namespace tessavar

#include "shell/login.h"

#include "base/titulo.h"
#include "data/consulta.h"
#include "data/database.h"
#include "data/erro.h"
#include "data/password.h"
#include "data/schema.h"
#include "data/settings.h"
#include "shell/controlesshell.h"
#include "shell/conventions.h"
#include "shell/picturebutton.h"
#include "shell/principal.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace tessavar {

namespace {

const QString rotulo = QStringLiteral("Formulário UsrLogin");

// A box's caption above it, in the panel: the box's label.
QLabel *rotuloEm(QWidget *caixa, const QString &texto, int esquerda, int topo, int largura, int altura)
{
    QLabel *l = criaLegenda(texto, caixa);
    l->setFont(fonteTahoma(9.75, true));
    posicionaTwips(l, esquerda, topo, largura, altura);
    return l;
}

} // namespace

UsrLogin::UsrLogin(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UsrLogin"));
    setWindowTitle(QString());
    setWindowIcon(iconeShell(QStringLiteral("emblema")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    pintaFundo(this, verdeClaro());
    resize(twips(20370), twips(10875));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *conteudo = new QWidget(this);
    layout->addWidget(conteudo, 1);

    // The login panel, near the middle of the window.
    Picture1 = new QFrame(conteudo);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Box);
    pintaFundo(Picture1, QColor(235, 250, 235));
    posicionaTwips(Picture1, 6685, 2300, 7000, 4650);

    auto *emblema = new QLabel(Picture1);
    emblema->setObjectName(QStringLiteral("Image1"));
    emblema->setPixmap(imagemShell(QStringLiteral("emblema")));
    emblema->setScaledContents(true);
    posicionaTwips(emblema, 2585, 120, 1830, 1215);

    Combo5 = new ComboListaLarga(Picture1);
    Combo5->setObjectName(QStringLiteral("Combo5"));
    Combo5->setEditable(true);
    Combo5->setInsertPolicy(QComboBox::NoInsert);
    Combo5->setCompleter(nullptr);
    Combo5->setFont(fonteTahoma(9.75));
    posicionaTwips(Combo5, 600, 1710, 5800, 375);
    rotuloEm(Combo5, QStringLiteral("Usuário"), 600, 1440, 3000, 270);

    txtSenha = new QLineEdit(Picture1);
    txtSenha->setObjectName(QStringLiteral("txtSenha"));
    txtSenha->setFont(fonteTahoma(9.75));
    mascaraSenha(txtSenha);
    posicionaTwips(txtSenha, 600, 2490, 5800, 375);
    rotuloEm(txtSenha, QStringLiteral("Senha"), 600, 2220, 3000, 270);

    CommandWhats = new QPushButton(Picture1);
    CommandWhats->setObjectName(QStringLiteral("CommandWhats"));
    CommandWhats->setIcon(iconeShell(QStringLiteral("chat")));
    CommandWhats->setAccessibleName(QStringLiteral("Chat do suporte"));
    CommandWhats->setAutoDefault(false);
    posicionaTwips(CommandWhats, 600, 3150, 975, 975);
    CommandWhats->setIconSize(CommandWhats->size() * 3 / 4);

    cmdSair = new ChameleonBtn(QStringLiteral("Sair"), iconeShell(QStringLiteral("sair")), Picture1);
    cmdSair->setObjectName(QStringLiteral("cmdSair"));
    posicionaTwips(cmdSair, 3400, 3150, 1400, 975);

    cmdLogin = new ChameleonBtn(QStringLiteral("Acessar"), iconeShell(QStringLiteral("acessar")), Picture1);
    cmdLogin->setObjectName(QStringLiteral("cmdLogin"));
    cmdLogin->setDefault(true);
    posicionaTwips(cmdLogin, 5000, 3150, 1400, 975);

    setTabOrder(Combo5, txtSenha);
    setTabOrder(txtSenha, cmdLogin);
    setTabOrder(cmdLogin, cmdSair);
    setTabOrder(cmdSair, CommandWhats);

    auto *versao = new QLabel(QStringLiteral("Versão atual de seu sistema: 1.0.28- Data:29/06/2026"), conteudo);
    versao->setObjectName(QStringLiteral("Label30"));
    versao->setFont(fonteTahoma(8.25, true));
    versao->setAlignment(Qt::AlignHCenter);
    posicionaTwips(versao, 6685, 7100, 7000, 270);

    auto *verifica = new QLabel(QStringLiteral("Para verificar se há atualizações"), conteudo);
    verifica->setObjectName(QStringLiteral("Label28"));
    verifica->setFont(fonteTahoma(8.25));
    verifica->adjustSize();
    Label29 = new LabelLink(QStringLiteral("Clique aqui "), conteudo);
    Label29->setObjectName(QStringLiteral("Label29"));
    Label29->setFont(fonteTahoma(8.25, true, true));
    Label29->adjustSize();
    // Both on one line, centred under the panel.
    const int largura = verifica->width() + 4 + Label29->width();
    const int esquerda = twips(6685) + (twips(7000) - largura) / 2;
    verifica->move(esquerda, twips(7420));
    Label29->move(esquerda + verifica->width() + 4, twips(7420));

    const Configuracao &c = configuracao();
    const QString fone = c.telefonesSuporte.split(QLatin1Char('/')).value(0).trimmed();
    StatusBar1 = new BarraStatus(tituloAplicacao(),
                                 QStringLiteral("email.: ") + c.emailSuporte + QStringLiteral(" - fone ") + fone,
                                 {6000, 1640, 1640, 8000}, this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);

    ForcaCaixa(Combo5, Caixa::Baixa);
    ForcaCaixa(txtSenha, Caixa::Baixa);
    // Typing in the user box sends the caret on to the password box; a pick
    // from the list does not.
    connect(Combo5->lineEdit(), &QLineEdit::textEdited, this,
            [this] { txtSenha->setFocus(Qt::OtherFocusReason); });
    connect(Combo5, &QComboBox::activated, this, [this] {
        comTratamento(rotulo, QStringLiteral("Combo5_Click"), [this] { Combo5_Click(); });
    });
    connect(cmdLogin, &QPushButton::clicked, this, &UsrLogin::cmdLogin_Click);
    connect(cmdSair, &QPushButton::clicked, this, &UsrLogin::cmdsair_Click);
    connect(CommandWhats, &QPushButton::clicked, this, &UsrLogin::CommandWhats_Click);
    connect(Label29, &LabelLink::clicado, this, &UsrLogin::Label29_Click);

    Form_Load();
    txtSenha->setFocus(Qt::OtherFocusReason);
}

UsrLogin::~UsrLogin() = default;

void UsrLogin::Form_Load()
{
    // Until a church row has been read, a failure is reported and ends the load
    // step; from then on a failing step is passed over and the next one runs.
    bool leuIgreja = false;
    auto passo = [&](const std::function<void()> &corpo) -> bool {
        if (leuIgreja) {
            ignorandoFalha(corpo);
            return true;
        }
        return comTratamento(rotulo, QStringLiteral("form_load"), corpo);
    };

    if (!passo([] { ui().processEvents(); }))
        return;
    if (!passo([] { AbreDBAoIniciar(); }))
        return;
    if (!passo([&] {
            // Table order: the last row's name is the one that stays.
            rs().open(QStringLiteral("select * from TbIgrejas order by codigo"), cn(), adOpenDynamic,
                      adLockBatchOptimistic);
            if (rs().eof())
                return;
            TextIgreja = rs().field(QStringLiteral("Igreja"));
            leuIgreja = true;
            ignorandoFalha([&] {
                rs().moveNext();
                while (!rs().eof()) {
                    TextIgreja = rs().field(QStringLiteral("Igreja"));
                    rs().moveNext();
                }
            });
        }))
        return;
    if (!passo([&] {
            rs().close();
            rs().open(QStringLiteral("select * from TBSenha order by codigo"), cn(), adOpenDynamic,
                      adLockBatchOptimistic);
            // Adding to an editable combo would write the first name into its text.
            const QSignalBlocker bloqueio(Combo5);
            while (!rs().eof()) {
                const QString usuario = rs().field(QStringLiteral("Usuario"));
                const QString codigo = rs().field(QStringLiteral("codigo"));
                Combo3 << usuario;
                Combo5->addItem(usuario);
                Combo2 << codigo;
                rs().moveNext();
            }
        }))
        return;
    if (!passo([] { FechaDB(); }))
        return;
    if (!passo([&] {
            if (Combo3.isEmpty() || Combo5->count() == 0)
                throw DbError(380, QStringLiteral("Valor de propriedade inválido"));
            textoCombo3 = Combo3.constFirst();
            Combo5->setCurrentIndex(0);
            Combo5_Click();
        }))
        return;
    if (!passo([] { CriaTabelasAviso(); }))
        return;
    passo([&] { LoadSenha(); });
}

void UsrLogin::LoadSenha()
{
    lstsenha.clear();
    leLinhas(QStringLiteral("select * from TBSenha order by codigo"), {}, [this](Recordset &r) {
        lstsenha.append({r.field(QStringLiteral("codigo")), r.field(QStringLiteral("senha")),
                         r.field(QStringLiteral("Usuario"))});
    });
}

void UsrLogin::Combo5_Click()
{
    if (Combo5->currentText().isEmpty())
        return;
    // Forget the earlier pick first: a pick that fails half-way must not leave
    // one account's name paired with another's password.
    escolhida_ = false;
    txtconferesenha.clear();
    txtbloqueio.clear();

    const int posicao = Combo5->currentIndex();
    if (posicao < 0 || posicao >= Combo2.size())
        return;
    const qint64 codigo = Combo2.at(posicao).toLongLong();
    const QString consulta = QStringLiteral("select * from TBSenha where codigo = ?");

    QString senha;
    // The account is gone: nothing is picked, the login looks the name up.
    if (!leLinha(consulta, {codigo}, [&senha](Recordset &r) { senha = r.field(QStringLiteral("senha")); }))
        return;
    if (!leLinha(consulta, {codigo}, [this](Recordset &r) { textoCombo3 = r.field(QStringLiteral("Usuario")); }))
        return;

    txtconferesenha = senha;
    txtbloqueio = textoCombo3;
    codigoEscolhido_ = codigo;
    escolhida_ = true;
}

void UsrLogin::cmdLogin_Click()
{
    comTratamento(rotulo, QStringLiteral("cmdLogin_Click"), [this] {
        const QString usuario = Combo5->currentText();
        const QString senha = txtSenha->text();
        if (usuario.isEmpty() && senha.isEmpty()) {
            MsgPadrao(QStringLiteral("Você não digitou o usuário e a senha."), MsgIcon::Information);
            return;
        }

        bool achou = false;
        QString armazenada;
        qint64 codigo = 0;
        if (escolhida_ && usuario == txtbloqueio) {
            achou = true;
            armazenada = txtconferesenha;
            codigo = codigoEscolhido_;
        } else {
            achou = leLinha(QStringLiteral("select * from TBSenha where Usuario = ? order by codigo"), {usuario},
                            [&armazenada, &codigo](Recordset &r) {
                                armazenada = r.field(QStringLiteral("senha"));
                                codigo = r.value(QStringLiteral("codigo")).toLongLong();
                            });
        }
        if (!achou || !confereSenha(senha, armazenada)) {
            MsgPadrao(QStringLiteral("Senha incorreta."), MsgIcon::Information);
            return;
        }
        // A password still stored in clear is hashed now that it was typed
        // right; should that fail, it keeps working in clear until next time.
        if (!ehHashSenha(armazenada))
            ignorandoFalha([&] { guardaHash(codigo, senha, armazenada); });

        auto principal = std::make_unique<UsrPrincipal>();
        principal->Form_Load();
        principal->setAttribute(Qt::WA_DeleteOnClose);
        principal->showMaximized();
        principal_ = principal.release();
        entrou_ = true;
        close();
    });
}

void UsrLogin::guardaHash(qint64 codigo, const QString &senha, const QString &armazenada)
{
    leLinha(QStringLiteral("select * from TBSenha where codigo = ?"), {codigo}, [&](Recordset &r) {
        // Only the row whose stored value was checked: never one changed meanwhile.
        if (r.field(QStringLiteral("senha")) != armazenada)
            return;
        r.setField(QStringLiteral("senha"), hashSenha(senha));
        r.update();
    });
}

void UsrLogin::cmdsair_Click()
{
    ui().endProgram(0);
}

void UsrLogin::reject()
{
    // Esc and the close box leave the program, except when the login itself
    // closes the window after handing over to the main window.
    if (entrou_) {
        QDialog::reject();
        return;
    }
    cmdsair_Click();
}

void UsrLogin::CommandWhats_Click()
{
    ignorandoFalha([] { ui().openUrl(configuracao().linkChat); });
}

void UsrLogin::Label29_Click()
{
    ignorandoFalha([] { ui().openUrl(configuracao().paginaDownload); });
}

void UsrLogin::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The platform gives a window with an empty title the program's name in
    // its title bar; a blank on the platform window alone keeps the bar empty
    // while the window's own title, the one screen readers read, stays empty.
    if (QWindow *janela = windowHandle(); janela && windowTitle().isEmpty())
        janela->setTitle(QStringLiteral(" "));
    txtSenha->setFocus(Qt::OtherFocusReason);
}

} // namespace tessavar

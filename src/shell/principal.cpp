#include "shell/principal.h"

#include "base/titulo.h"
#include "data/consulta.h"
#include "data/database.h"
#include "data/erro.h"
#include "data/schema.h"
#include "data/settings.h"
#include "base/clock.h"
#include "shell/controlesshell.h"
#include "shell/conventions.h"
#include "shell/mensagem.h"
#include "shell/picturebutton.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace tessavar {

UsrPrincipal::UsrPrincipal(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("UsrPrincipal"));
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(iconeShell(QStringLiteral("emblema")));

    auto *fundo = new QWidget(this);
    fundo->setObjectName(QStringLiteral("fundo"));
    pintaFundo(fundo, verdeClaro());
    setCentralWidget(fundo);
    resize(twips(20370), twips(10485));

    FramePrincipal = new QFrame(fundo);
    FramePrincipal->setObjectName(QStringLiteral("FramePrincipal"));
    FramePrincipal->setFrameShape(QFrame::NoFrame);
    pintaFundo(FramePrincipal, verdeClaro());
    posicionaTwips(FramePrincipal, 6840, 1680, 6675, 7050);

    // Created first, so it lies behind the buttons.
    auto *forma = new QFrame(FramePrincipal);
    forma->setObjectName(QStringLiteral("Shape1"));
    pintaFundo(forma, QColor(128, 255, 128));
    posicionaTwips(forma, 0, 120, 6585, 6885);

    Sarca = new QLabel(FramePrincipal);
    Sarca->setObjectName(QStringLiteral("Sarça"));
    Sarca->setPixmap(imagemShell(QStringLiteral("emblema")));
    Sarca->setScaledContents(true);
    posicionaTwips(Sarca, 2325, 525, 1830, 1215);

    tabela_ = tabelaLancamento();
    QWidget *anterior = nullptr;
    for (int i = 0; i < tabela_.size(); ++i) {
        const BotaoLancamento &b = tabela_.at(i);
        auto *botao = new ChameleonBtn(b.legenda, iconeShell(b.icone), FramePrincipal);
        botao->setObjectName(b.objeto);
        if (!b.dica.isEmpty())
            botao->setToolTip(b.dica);
        posicionaTwips(botao, b.esquerda, b.topo, 1800, 615);
        connect(botao, &QPushButton::clicked, this, [this, i] { clique(i); });
        if (anterior)
            setTabOrder(anterior, botao);
        anterior = botao;
        botoes_ << botao;
    }

    CommandWhats = new QPushButton(FramePrincipal);
    CommandWhats->setObjectName(QStringLiteral("CommandWhats"));
    CommandWhats->setIcon(iconeShell(QStringLiteral("chat")));
    CommandWhats->setAccessibleName(QStringLiteral("Chat do suporte"));
    posicionaTwips(CommandWhats, 2880, 5955, 990, 975);
    CommandWhats->setIconSize(CommandWhats->size() * 3 / 4);
    connect(CommandWhats, &QPushButton::clicked, this, &UsrPrincipal::CommandWhats_Click);
    if (anterior)
        setTabOrder(anterior, CommandWhats);

    const Configuracao &c = configuracao();
    const QStringList celulares = c.telefonesSuporte.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString primeiro = celulares.value(0).trimmed();
    const QString segundo = celulares.value(1).trimmed();
    StatusBar1 = new BarraStatus(
        tituloAplicacao() + QStringLiteral("  -  ") + c.enderecoWeb,
        QStringLiteral("email.: ") + c.emailSuporte + QStringLiteral(" - Celulares  ") + primeiro
            + (segundo.isEmpty() ? QString() : QStringLiteral(" / ") + segundo),
        {8440, 1640, 1640, 8000}, this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Without Trebuchet MS, Arial's metric twin keeps the panels' texts within
    // their widths; the wider default sans would clip the support contact.
    StatusBar1->setFont(
        fonteNomeada({QStringLiteral("Trebuchet MS"), QStringLiteral("Liberation Sans")}, 9.75, true));
    setStatusBar(StatusBar1);

    // Every launched window shows the buttons again as it closes.
    QPointer<QFrame> frame = FramePrincipal;
    defineMostraFramePrincipal([frame] {
        if (frame)
            frame->setVisible(true);
    });
}

UsrPrincipal::~UsrPrincipal()
{
    defineMostraFramePrincipal({});
}

void UsrPrincipal::Form_Load()
{
    // The upgrade steps pass over their own failures.
    AtualizaTBMembros();
    AtualizaTbIgrejas();
    AtualizaTBMeses();
    AtualizaAnos();
}

void UsrPrincipal::AtualizaAnos()
{
    txtanonovo = QString::number(hoje().year() + 10);
    LstAno.clear();

    leLinhas(QStringLiteral("select codigo, ano from TBAnos where ano like ? escape '\\'"),
             {likePrefix(txtanonovo)}, [this](Recordset &r) {
                 LstAno.append({r.field(QStringLiteral("codigo")), r.field(QStringLiteral("ano"))});
             });

    VerAno();

    if (txtano.isEmpty()) {
        AbreDB();
        insereLinha(QStringLiteral("TBAnos"), {{QStringLiteral("ano"), txtanonovo}});
        FechaDB();
    }
}

void UsrPrincipal::VerAno()
{
    if (LstAno.isEmpty())
        return;
    cbcodigo = LstAno.constFirst().first;
    txtano = LstAno.constFirst().second;
}

bool UsrPrincipal::VerIgreja()
{
    TextIgreja.clear();
    AbreDB();
    // The database could not be opened: AbreDB has told the user already, and
    // "register your church" would send them the wrong way.
    if (!cn().isOpen())
        return false;
    // A read that fails (a damaged page) is reported as every failed read is,
    // and the check fails: a table that could not be read is no empty one.
    const bool leu = comTratamento(QStringLiteral("Formulário UsrPrincipal"), QStringLiteral("VerIgreja"), [this] {
        // Table order: the last named row decides.
        percorreLinhas(QStringLiteral("select * from TbIgrejas order by codigo"), {}, [this](Recordset &r) {
            // A row whose name cannot be read, or holds none, is passed over.
            ignorandoFalha([&] {
                const QVariant nome = r.value(QStringLiteral("Igreja"));
                if (!nome.isNull())
                    TextIgreja = nome.toString();
            });
        });
    });
    ignorandoFalha([] { FechaDB(); });
    if (!leu)
        return false;
    if (TextIgreja.isEmpty()) {
        MsgPadrao(QStringLiteral("Você precisa cadastrar a sua Igreja."), MsgIcon::Critical);
        return false;
    }
    return true;
}

void UsrPrincipal::AbreFormulario(const BotaoLancamento &botao)
{
    if (botao.passoAntes)
        ignorandoFalha(botao.passoAntes);

    if (botao.verificaIgreja) {
        bool passou = false;
        ignorandoFalha([&] { passou = VerIgreja(); });
        if (!passou)
            return;
    }
    if (!botao.fabrica)
        return; // no window behind this button yet

    FramePrincipal->setVisible(false);
    QPointer<QDialog> janela;
    const bool criada = ignorandoFalha([&] { janela = botao.fabrica(this); });
    if (!criada || !janela) {
        // The window never opened, so no closing step will bring the buttons back.
        FramePrincipal->setVisible(true);
        return;
    }
    janela->exec();
    // Released when closed; a window that deletes itself on close is gone already.
    delete janela.data();
}

void UsrPrincipal::clique(int indice)
{
    if (indice < 0 || indice >= tabela_.size())
        return;
    const BotaoLancamento botao = tabela_.at(indice);
    if (botao.acao == AcaoBotao::Saida) {
        cmdsair_Click();
        return;
    }
    // Failures inside are passed over; none may reach the event loop.
    ignorandoFalha([&] { AbreFormulario(botao); });
}

void UsrPrincipal::cmdsair_Click()
{
    ignorandoFalha([this] {
        uSRmENSAGEM dialogo(this);
        dialogo.perguntaSaida();
        dialogo.exec();
    });
}

void UsrPrincipal::CommandWhats_Click()
{
    // Its outcome is not examined: nothing is reported.
    ignorandoFalha([] { ui().openUrl(configuracao().linkChat); });
}

void UsrPrincipal::defineJanela(const QString &objeto, FabricaJanela fabrica)
{
    for (BotaoLancamento &b : tabela_) {
        if (b.objeto == objeto)
            b.fabrica = std::move(fabrica);
    }
}

void UsrPrincipal::closeEvent(QCloseEvent *event)
{
    // No question and no backup copy: the window closes and the program ends.
    event->accept();
}

} // namespace tessavar

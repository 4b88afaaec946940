#include "shell/mensagem.h"

#include "base/titulo.h"
#include "data/database.h"
#include "data/erro.h"
#include "data/settings.h"
#include "shell/controlesshell.h"
#include "shell/conventions.h"
#include "shell/picturebutton.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace tessavar {

namespace {

// A command button with its own face colour and the bold caption of the
// dialog's buttons; position and size in twips.
QPushButton *botaoEm(QWidget *pai, const QString &legenda, const char *nome, const QColor &face,
                     int esquerda, int topo, int largura, int altura)
{
    auto *botao = new QPushButton(legenda, pai);
    botao->setObjectName(QString::fromLatin1(nome));
    QPalette p = botao->palette();
    p.setColor(QPalette::Button, face);
    botao->setPalette(p);
    botao->setFont(fonteTahoma(8.25, true));
    // Enter presses the button that has the focus (a dialog's buttons are
    // auto-default), so Enter on "NÃO" never answers "SIM".
    botao->setAutoDefault(true);
    posicionaTwips(botao, esquerda, topo, largura, altura);
    return botao;
}

// The one word of the exit about a damaged database file: the backup was
// kept, and how to go back to it (the next start finds the damage and leads
// to the restore).
void avisaBancoDanificado(const QString &banco, bool haviaCopia)
{
    const QString nome = nomeArquivoBanco();
    QString texto = QStringLiteral("O arquivo do banco de dados está danificado:\n") + QDir::toNativeSeparators(banco) +
                    QStringLiteral("\n\n");
    if (haviaCopia)
        texto += QStringLiteral("Por isso ele não substituiu a cópia de segurança da pasta BKP: a cópia que já estava "
                                "lá foi mantida, como estava.\n\nPara voltar a ela, basta abrir o programa de novo "
                                "depois que ele fechar: ele avisará que o arquivo está danificado e abrirá uma janela "
                                "de arquivos; nela, suba um nível, abra a pasta BKP e escolha o arquivo %1. O arquivo "
                                "danificado não será apagado: ficará guardado na pasta do programa.\n\n")
                     .arg(nome);
    else
        texto += QStringLiteral("Por isso ele não foi copiado para a pasta BKP, onde ainda não há cópia de "
                                "segurança.\n\n");
    texto += QStringLiteral("Para maiores informações contate o nosso suporte:\n") + configuracao().contatoSuporte;
    ui().messageBox(tituloAplicacao(), texto, MsgIcon::Exclamation, MsgButtons::Ok);
}

} // namespace

void CriaBKP()
{
    ignorandoFalha([] { QDir().mkpath(pastaBackup()); });
}

uSRmENSAGEM::uSRmENSAGEM(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("uSRmENSAGEM"));
    // A fixed tool window: title bar with its close box only.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tituloAplicacao());
    pintaFundo(this, verdeClaro());
    setFixedSize(twips(7260), twips(2280));

    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setPixmap(imagemShell(QStringLiteral("emblema")));
    Image->setScaledContents(true);
    posicionaTwips(Image, 0, 0, 1305, 915);

    Label = new QLabel(QStringLiteral("Teste mensagem"), this);
    Label->setObjectName(QStringLiteral("Label"));
    Label->setFont(fonteTahoma(15.75, true, true));
    Label->setAttribute(Qt::WA_TranslucentBackground);
    posicionaTwips(Label, 480, 1155, 2655, 375);
    Label->adjustSize();

    // Enter answers "SIM" (the default button, which has the focus), Esc "NÃO".
    Commandsim = botaoEm(this, QStringLiteral("SIM"), "Commandsim", QColor(192, 255, 255), 5670, 1785, 675, 420);
    Commandsim->setDefault(true);
    Commandsim->hide();
    Commandok = botaoEm(this, QStringLiteral("OK"), "Commandok", QColor(0, 192, 0), 4065, 1800, 405, 360);
    Commandnao = botaoEm(this, QStringLiteral("NÃO"), "Commandnao", QColor(192, 192, 255), 6450, 1770, 630, 405);
    Commandnao->hide();

    setTabOrder(Commandsim, Commandok);
    setTabOrder(Commandok, Commandnao);

    connect(Commandsim, &QPushButton::clicked, this, &uSRmENSAGEM::Commandsim_Click);
    connect(Commandnao, &QPushButton::clicked, this, &uSRmENSAGEM::Commandnao_Click);

    Form_Load();
}

void uSRmENSAGEM::Form_Load()
{
    // The designed outer width, 7350 twips, is the client width plus the borders
    // it was drawn with; the client size above keeps that shape.
    Centraliza(this);
}

void uSRmENSAGEM::perguntaSaida()
{
    Label->setText(QStringLiteral("Deseja sair do Programa Tessavar?"));
    QPalette p = Label->palette();
    p.setColor(QPalette::WindowText, QColor(0, 128, 0));
    Label->setPalette(p);
    Label->adjustSize();
    setWindowTitle(tituloAplicacao() + QLatin1Char(' '));
    Commandsim->setVisible(true);
    Commandnao->setVisible(true);
    Commandok->setVisible(false);
}

void uSRmENSAGEM::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (Commandsim->isVisible())
        Commandsim->setFocus(Qt::OtherFocusReason);
}

void uSRmENSAGEM::Commandsim_Click()
{
    // Each step passes over its own failure; the program ends in any case.
    CriaBKP();
    const QString banco = QDir(pastaPrograma()).filePath(nomeArquivoBanco());
    const bool haviaCopia = QFileInfo(caminhoBackup()).isFile();
    EstadoBanco copia = EstadoBanco::Incerto;
    // A damaged file copied over the backup would leave no way back to the
    // records: only a sound database replaces it. A copy that could not be
    // written still has the database looked at.
    ignorandoFalha([&] { copia = copiaBancoSao(banco, caminhoBackup(), configuracao().senhaBanco); });
    if (copia == EstadoBanco::Danificado)
        avisaBancoDanificado(banco, haviaCopia);
    ui().endProgram(0);
}

void uSRmENSAGEM::Commandnao_Click()
{
    close();
}

} // namespace tessavar

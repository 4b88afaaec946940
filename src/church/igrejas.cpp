#include "church/igrejas.h"

#include "data/database.h"
#include "data/erro.h"
#include "data/schema.h"
#include "shell/clock.h"
#include "shell/conventions.h"

#include <QLineEdit>
#include <QTreeWidgetItem>

namespace tessavar {

namespace {

const QString rotuloJanela = QStringLiteral("Formulário USRIgrejas");
const QString nacional = QStringLiteral("IGREJA PRESBITERIANA DO BRASIL");

// The list's columns 1..14, as the table names them.
const QStringList colunasLista = {
    QStringLiteral("Igreja"),     QStringLiteral("endereco"),    QStringLiteral("num"),
    QStringLiteral("complemento"), QStringLiteral("bairro"),     QStringLiteral("CIDADE"),
    QStringLiteral("UF"),         QStringLiteral("cep"),         QStringLiteral("DDD"),
    QStringLiteral("foneigreja"), QStringLiteral("fonecelular"), QStringLiteral("Email"),
    QStringLiteral("Sinodo"),     QStringLiteral("Presbiterio"),
};

QLineEdit *caixa(QWidget *pai, const QString &nome, int left, int top, int width)
{
    auto *b = new QLineEdit(pai);
    b->setObjectName(nome);
    posicionaTwips(b, left, top, width, 315);
    return b;
}

MascaraEntrada *mascarada(QWidget *pai, Mascara m, const QString &nome, int left, int top, int width)
{
    auto *b = new MascaraEntrada(m, pai);
    b->setObjectName(nome);
    posicionaTwips(b, left, top, width, 315);
    return b;
}

BotaoImagem *botao(QWidget *pai, const QString &nome, const QString &legenda, int left, int top)
{
    auto *b = new BotaoImagem(legenda, pai);
    b->setObjectName(nome);
    posicionaTwips(b, left, top, 1800, 615);
    return b;
}

} // namespace

USRIgrejas::USRIgrejas(QWidget *parent) : JanelaModal(parent)
{
    montaTela();
    Form_Load();
}

void USRIgrejas::montaTela()
{
    setObjectName(QStringLiteral("USRIgrejas"));
    setWindowTitle(QStringLiteral("Form2"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(twips(8430), twips(8190));

    const int e = 120;    // caption column
    const int c = 1200;   // box column
    int y = 120;
    const int passo = 420;

    criaRotulo(this, QStringLiteral("Sínodo"), e, y + 30, 1060, 255);
    txtsinodo = caixa(this, QStringLiteral("txtsinodo"), c, y, 2780);
    criaRotulo(this, QStringLiteral("Presbitério"), 4100, y + 30, 1000, 255);
    txtpresbiterio = caixa(this, QStringLiteral("txtpresbiterio"), 5160, y, 3150);

    y += passo;
    criaRotulo(this, QStringLiteral("Igreja:"), e, y + 30, 1060, 255);
    txtigreja = caixa(this, QStringLiteral("txtigreja"), c, y, 7110);

    y += passo;
    criaRotulo(this, QStringLiteral("Endereço:"), e, y + 30, 1060, 255);
    txtendereco = caixa(this, QStringLiteral("txtendereco"), c, y, 5280);
    criaRotulo(this, QStringLiteral("Nº:"), 6600, y + 30, 420, 255);
    txtnum = caixa(this, QStringLiteral("txtnum"), 7080, y, 1230);

    y += passo;
    criaRotulo(this, QStringLiteral("Complem.:"), e, y + 30, 1060, 255);
    txtcomplemento = caixa(this, QStringLiteral("txtcomplemento"), c, y, 2780);
    criaRotulo(this, QStringLiteral("Bairro:"), 4100, y + 30, 1000, 255);
    txtbairro = caixa(this, QStringLiteral("txtbairro"), 5160, y, 3150);

    y += passo;
    criaRotulo(this, QStringLiteral("Cidade:"), e, y + 30, 1060, 255);
    txtcidade = caixa(this, QStringLiteral("txtcidade"), c, y, 2880);
    criaRotulo(this, QStringLiteral("UF:"), 4200, y + 30, 400, 255);
    CBUF = new ComboEditavel(this);
    CBUF->setObjectName(QStringLiteral("CBUF"));
    posicionaTwips(CBUF, 4620, y, 800, 315);
    criaRotulo(this, QStringLiteral("CEP:"), 5560, y + 30, 500, 255);
    txtcep = mascarada(this, Mascara::Cep, QStringLiteral("txtcep"), 6120, y, 2190);

    y += passo;
    criaRotulo(this, QStringLiteral("Fone:DDD:"), e, y + 30, 1060, 255);
    txtddd = mascarada(this, Mascara::DDD, QStringLiteral("txtddd"), c, y, 600);
    criaRotulo(this, QStringLiteral("Fone Igreja"), 1920, y + 30, 1000, 255);
    txtfone = mascarada(this, Mascara::Fone, QStringLiteral("txtfone"), 2980, y, 1500);

    y += passo;
    criaRotulo(this, QStringLiteral("Celular"), e, y + 30, 1060, 255);
    txtcelular = mascarada(this, Mascara::Celular, QStringLiteral("txtcelular"), c, y, 1700);
    criaRotulo(this, QStringLiteral("E.mail"), 3020, y + 30, 700, 255);
    txtemail = caixa(this, QStringLiteral("txtemail"), 3780, y, 4530);

    y += passo + 60;
    Cadastrar = botao(this, QStringLiteral("Cadastrar"), QStringLiteral("Cadastrar"), 120, y);
    Excluir = botao(this, QStringLiteral("Excluir"), QStringLiteral("Excluir"), 2160, y);
    Alterar = botao(this, QStringLiteral("Alterar"), QStringLiteral("Alterar"), 4200, y);
    Cmdlimpar = botao(this, QStringLiteral("Cmdlimpar"), QStringLiteral("Limpar"), 6240, y);

    y += 615 + 105;
    LstIgreja = new ListaRegistros(
        {{QStringLiteral("Codigo"), 0},
         {QStringLiteral("IGREJA SEDE"), 2600},
         {QStringLiteral("ENDEREÇO"), 1200},
         {QStringLiteral("NUM."), 500},
         {QStringLiteral("COMPLEMENTO"), 1000},
         {QStringLiteral("BAIRRO"), 1200},
         {QStringLiteral("CIDADE"), 1200},
         {QStringLiteral("UF"), 500},
         {QStringLiteral("CEP"), 1800},
         {QStringLiteral("DDD"), 400},
         {QStringLiteral("FONE"), 1440},
         {QStringLiteral("CELULAR"), 1440},
         {QStringLiteral("EMAIL"), 2000},
         {QString(), 0},
         {QString(), 0}},
        this);
    LstIgreja->setObjectName(QStringLiteral("LstIgreja"));
    posicionaTwips(LstIgreja, 0, y, 8430, 8190 - y);

    txtddd->setToolTip(QStringLiteral("Código de área (DDD)"));
    txtfone->setToolTip(QStringLiteral("Telefone da Igreja"));
    CBUF->setToolTip(QStringLiteral("Estado (UF) da Igreja"));
    txtcep->setToolTip(QStringLiteral("CEP da Igreja"));
    txtcelular->setToolTip(QStringLiteral("Celular da Igreja"));
    txtemail->setToolTip(QStringLiteral("E-mail da Igreja"));

    txtddd->setProximo(txtfone);
    txtfone->setProximo(txtcelular);
    txtcelular->setProximo(txtemail);

    ForcaCaixa(txtigreja, Caixa::Alta);
    ForcaCaixa(txtcidade, Caixa::Alta);
    ForcaCaixa(CBUF, Caixa::Alta);

    Cadastrar->setEnabled(true);
    Cmdlimpar->setEnabled(true);
    Alterar->setEnabled(false);
    Excluir->setEnabled(false);

    const QList<QWidget *> ordem = {txtsinodo, CBUF,      txtcidade, txtigreja,  txtendereco,
                                    txtnum,    txtcomplemento, txtbairro, txtcep, txtcelular,
                                    txtfone,   txtddd,    txtemail,  LstIgreja,  Cadastrar,
                                    Alterar,   Cmdlimpar, Excluir,   txtpresbiterio};
    for (int i = 0; i + 1 < ordem.size(); ++i)
        setTabOrder(ordem[i], ordem[i + 1]);
    txtsinodo->setFocus(Qt::OtherFocusReason);

    connect(LstIgreja, &ListaRegistros::linhaEscolhida, this, &USRIgrejas::LstIgreja_ItemClick);
    connect(Cadastrar, &QPushButton::clicked, this, &USRIgrejas::Cadastrar_Click);
    connect(Alterar, &QPushButton::clicked, this, &USRIgrejas::Alterar_Click);
    connect(Excluir, &QPushButton::clicked, this, &USRIgrejas::Excluir_Click);
    connect(Cmdlimpar, &QPushButton::clicked, this, &USRIgrejas::Cmdlimpar_Click);
}

void USRIgrejas::Form_Load()
{
    Centraliza(this);
    AtualizaTbIgrejas();
    // The name box ends with the name of the last church row. This read has
    // no report of its own: a failure leaves the box as it is.
    ignorandoFalha([this] {
        AbreDB();
        rs().open(QStringLiteral("TbIgrejas"), cn(), adOpenDynamic, adLockBatchOptimistic);
        while (!rs().eof()) {
            txtigreja->setText(rs().field(QStringLiteral("Igreja")));
            rs().moveNext();
        }
        FechaDB();
    });
    FechaDB();
    LoadIgrejas();
    Centraliza(this);
}

void USRIgrejas::LoadIgrejas()
{
    comTratamento(rotuloJanela, QStringLiteral("LoadIgrejas"), [this] {
        LstIgreja->limpa();
        AbreDB();
        rs().open(QStringLiteral("TbIgrejas"), cn(), adOpenDynamic, adLockBatchOptimistic);
        while (!rs().eof()) {
            QStringList valores{rs().field(QStringLiteral("codigo"))};
            for (const QString &col : colunasLista)
                valores << rs().field(col);
            LstIgreja->adicionaLinha(valores);
            Text1 = rs().field(QStringLiteral("Igreja"));
            rs().moveNext();
        }
        FechaDB();
        if (!Text1.isEmpty())
            Cadastrar->setEnabled(false);
    });
}

void USRIgrejas::LstIgreja_ItemClick(QTreeWidgetItem *item)
{
    HabilitaBotoes(Cadastrar, Alterar, Excluir, true);
    if (LstIgreja->linhas() == 0 || !item)
        return;
    Combo1 = item->text(0);
    txtigreja->setText(item->text(1));
    txtendereco->setText(item->text(2));
    txtnum->setText(item->text(3));
    txtcomplemento->setText(item->text(4));
    txtbairro->setText(item->text(5));
    txtcidade->setText(item->text(6));
    CBUF->setEditText(item->text(7));
    txtcep->setText(item->text(8));
    txtddd->setText(item->text(9));
    txtfone->setText(item->text(10));
    txtcelular->setText(item->text(11));
    txtemail->setText(item->text(12));
    txtsinodo->setText(item->text(13));
    txtpresbiterio->setText(item->text(14));
}

namespace {

// The columns every save writes from the boxes (and the constant).
void gravaCampos(USRIgrejas *w)
{
    Recordset &r = rs();
    r.setField(QStringLiteral("Nacional"), nacional);
    r.setField(QStringLiteral("Sinodo"), w->txtsinodo->text());
    r.setField(QStringLiteral("Presbiterio"), w->txtpresbiterio->text());
    r.setField(QStringLiteral("Igreja"), w->txtigreja->text());
    r.setField(QStringLiteral("endereco"), w->txtendereco->text());
    r.setField(QStringLiteral("num"), w->txtnum->text());
    r.setField(QStringLiteral("complemento"), w->txtcomplemento->text());
    r.setField(QStringLiteral("bairro"), w->txtbairro->text());
    r.setField(QStringLiteral("CIDADE"), w->txtcidade->text());
    r.setField(QStringLiteral("UF"), w->CBUF->currentText());
    r.setField(QStringLiteral("cep"), w->txtcep->text());
    r.setField(QStringLiteral("DDD"), w->txtddd->text());
    r.setField(QStringLiteral("foneigreja"), w->txtfone->text());
    r.setField(QStringLiteral("fonecelular"), w->txtcelular->text());
    r.setField(QStringLiteral("Email"), w->txtemail->text());
}

} // namespace

void USRIgrejas::Cadastrar_Click()
{
    comTratamento(rotuloJanela, QStringLiteral("Cadastrar_Click"), [this] {
        if (!CampoObrigatorio(txtigreja->text(), QStringLiteral("Você deve informar o nome da Igreja!"),
                              MsgIcon::Critical, txtigreja))
            return;
        if (!CampoObrigatorio(txtcidade->text(), QStringLiteral("Você deve informar a Cidade!"),
                              MsgIcon::Critical, txtcidade))
            return;
        AbreDB();
        rs().open(QStringLiteral("TbIgrejas"), cn(), adOpenStatic, adLockOptimistic);
        rs().addNew();
        gravaCampos(this);
        rs().setField(QStringLiteral("ano"), QString::number(hoje().year()));
        rs().update();
        FechaDB();
        MsgPadrao(QStringLiteral("Cadastro de Igreja efetuado com sucesso"), MsgIcon::Exclamation);
        Limpar();
        LoadIgrejas();
        Cadastrar->setEnabled(false);
        Alterar->setEnabled(false);
    });
}

void USRIgrejas::Alterar_Click()
{
    comTratamento(rotuloJanela, QStringLiteral("Alterar_Click"), [this] {
        AbreDB();
        rs().open(QStringLiteral("SELECT * FROM TbIgrejas WHERE codigo = ?"), cn(), adOpenStatic,
                  adLockOptimistic, {chaveRegistro(Combo1)});
        // A row deleted since the pick fails here (no current row): the error
        // report, not a success box over nothing written.
        gravaCampos(this);
        rs().update();
        FechaDB();
        MsgPadrao(QStringLiteral("Alteração efetuada com sucesso!!"), MsgIcon::Information);
        Limpar();
        LoadIgrejas();
        Cadastrar->setEnabled(false);
        Excluir->setEnabled(false);
        Alterar->setEnabled(false);
    });
}

void USRIgrejas::Excluir_Click()
{
    comTratamento(rotuloJanela, QStringLiteral("Excluir_Click"), [this] {
        if (ConfirmaExclusao(QStringLiteral("esta"), QStringLiteral("Igreja"))) {
            AbreDB();
            rs().open(QStringLiteral("SELECT * FROM TbIgrejas WHERE codigo = ?"), cn(),
                      adOpenStatic, adLockOptimistic, {chaveRegistro(Combo1)});
            rs().deleteRow();
            FechaDB();
            MsgPadrao(QStringLiteral("Exclusão da Igreja ") + txtigreja->text()
                          + QStringLiteral(" efetuada com sucesso"),
                      MsgIcon::Exclamation);
            LoadIgrejas();
        }
        Cadastrar->setEnabled(false);
        Excluir->setEnabled(false);
        Alterar->setEnabled(false);
        Limpar();
    });
}

void USRIgrejas::Limpar()
{
    for (QLineEdit *b : {txtendereco, txtnum, txtigreja, txtcidade, txtcomplemento,
                         static_cast<QLineEdit *>(txtddd), txtbairro, static_cast<QLineEdit *>(txtcep),
                         static_cast<QLineEdit *>(txtfone), static_cast<QLineEdit *>(txtcelular),
                         txtemail})
        b->setText(QString());
    if (!Text1.isEmpty())
        Cadastrar->setEnabled(false);
    Excluir->setEnabled(false);
    Alterar->setEnabled(false);
}

void USRIgrejas::aoFechar()
{
    mostraFramePrincipal();
}

} // namespace tessavar

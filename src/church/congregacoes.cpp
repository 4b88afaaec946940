#include "church/congregacoes.h"

#include "data/database.h"
#include "data/erro.h"
#include "data/schema.h"
#include "shell/clock.h"
#include "shell/conventions.h"

#include <QLineEdit>
#include <QTreeWidgetItem>

namespace tessavar {

namespace {

const QString rotuloJanela = QStringLiteral("Formulário UsrCongregacoes");

// The list's columns 1..13, as the table names them.
const QStringList colunasLista = {
    QStringLiteral("Congregacao"), QStringLiteral("Igreja"), QStringLiteral("endereco"),
    QStringLiteral("numero"),      QStringLiteral("complemento"), QStringLiteral("bairro"),
    QStringLiteral("CIDADE"),      QStringLiteral("UF"),     QStringLiteral("cep"),
    QStringLiteral("DDD"),         QStringLiteral("fone"),   QStringLiteral("Celular"),
    QStringLiteral("Email"),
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

UsrCongregacoes::UsrCongregacoes(QWidget *parent) : JanelaModal(parent)
{
    montaTela();
    Form_Load();
}

void UsrCongregacoes::montaTela()
{
    setObjectName(QStringLiteral("UsrCongregacoes"));
    setWindowTitle(QStringLiteral("Cadastro de Congregações"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(twips(8430), twips(8100));

    const int e = 120;    // caption column
    const int c = 1200;   // box column
    int y = 120;
    const int passo = 420;

    criaRotulo(this, QStringLiteral("Congregação:"), e, y + 30, 1180, 255);
    txtCongregacao = caixa(this, QStringLiteral("txtCongregacao"), 1320, y, 6990);

    y += passo;
    criaRotulo(this, QStringLiteral("Igreja:"), e, y + 30, 1180, 255);
    txtigreja = caixa(this, QStringLiteral("txtigreja"), 1320, y, 6990);

    y += passo;
    criaRotulo(this, QStringLiteral("Endereço:"), e, y + 30, 1060, 255);
    txtendereco = caixa(this, QStringLiteral("txtendereco"), c, y, 5280);
    criaRotulo(this, QStringLiteral("Nº:"), 6600, y + 30, 420, 255);
    txtnum = caixa(this, QStringLiteral("txtnum"), 7080, y, 1230);

    y += passo;
    criaRotulo(this, QStringLiteral("Complem.:"), e, y + 30, 1060, 255);
    txtcomplemento = caixa(this, QStringLiteral("txtcomplemento"), c, y, 2800);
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
    LstCongregacao = new ListaRegistros(
        {{QStringLiteral("Codigo"), 0},
         {QStringLiteral("CONGREAÇÃO"), 3000},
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
         {QStringLiteral("EMAIL"), 2000}},
        this);
    LstCongregacao->setObjectName(QStringLiteral("LstCongregacao"));
    posicionaTwips(LstCongregacao, 0, y, 8430, 8100 - y);

    txtddd->setToolTip(QStringLiteral("Código de área (DDD)"));
    txtfone->setToolTip(QStringLiteral("Telefone da Igreja"));
    CBUF->setToolTip(QStringLiteral("Estado (UF) da Congregação"));
    txtcep->setToolTip(QStringLiteral("CEP da Congregação"));
    txtcelular->setToolTip(QStringLiteral("Celular da Congregação"));
    txtemail->setToolTip(QStringLiteral("E-mail da Congregação"));

    txtddd->setProximo(txtfone);
    txtfone->setProximo(txtcelular);
    txtcelular->setProximo(txtemail);

    ForcaCaixa(txtCongregacao, Caixa::Alta);
    ForcaCaixa(txtigreja, Caixa::Alta);
    ForcaCaixa(txtcidade, Caixa::Alta);
    ForcaCaixa(CBUF, Caixa::Alta);

    Cadastrar->setEnabled(true);
    Cmdlimpar->setEnabled(true);
    Alterar->setEnabled(false);
    Excluir->setEnabled(false);

    const QList<QWidget *> ordem = {txtCongregacao, txtemail,    txtddd,    txtfone,
                                    txtcelular,     txtcep,      txtbairro, txtcomplemento,
                                    txtnum,         txtendereco, txtigreja, txtcidade,
                                    LstCongregacao, Cadastrar,   Alterar,   Cmdlimpar,
                                    Excluir,        CBUF};
    for (int i = 0; i + 1 < ordem.size(); ++i)
        setTabOrder(ordem[i], ordem[i + 1]);
    txtCongregacao->setFocus(Qt::OtherFocusReason);

    connect(LstCongregacao, &ListaRegistros::linhaEscolhida, this,
            &UsrCongregacoes::LstCongregacao_ItemClick);
    connect(Cadastrar, &QPushButton::clicked, this, &UsrCongregacoes::Cadastrar_Click);
    connect(Alterar, &QPushButton::clicked, this, &UsrCongregacoes::Alterar_Click);
    connect(Excluir, &QPushButton::clicked, this, &UsrCongregacoes::Excluir_Click);
    connect(Cmdlimpar, &QPushButton::clicked, this, &UsrCongregacoes::Cmdlimpar_Click);
}

void UsrCongregacoes::Form_Load()
{
    Centraliza(this);
    // The church name proposed for a new congregation: the last church row's.
    comTratamento(rotuloJanela, QStringLiteral("Form_Load"), [this] {
        AbreDB();
        rs().open(QStringLiteral("TbIgrejas"), cn(), adOpenDynamic, adLockBatchOptimistic);
        while (!rs().eof()) {
            txtigreja->setText(rs().field(QStringLiteral("Igreja")));
            rs().moveNext();
        }
        FechaDB();
    });
    AtualizaTBCongregacoes();
    LoadCongregacoes();
    Centraliza(this);
}

void UsrCongregacoes::LoadCongregacoes()
{
    comTratamento(rotuloJanela, QStringLiteral("LoadCongregacoes"), [this] {
        LstCongregacao->limpa();
        AbreDB();
        rs().open(QStringLiteral("TBCongregacoes"), cn(), adOpenDynamic, adLockBatchOptimistic);
        while (!rs().eof()) {
            QStringList valores{rs().field(QStringLiteral("codigo"))};
            for (const QString &col : colunasLista)
                valores << rs().field(col);
            LstCongregacao->adicionaLinha(valores);
            rs().moveNext();
        }
        FechaDB();
    });
}

void UsrCongregacoes::LstCongregacao_ItemClick(QTreeWidgetItem *item)
{
    HabilitaBotoes(Cadastrar, Alterar, Excluir, true);
    if (LstCongregacao->linhas() == 0 || !item)
        return;
    Combo1 = item->text(0);
    txtCongregacao->setText(item->text(1));
    txtigreja->setText(item->text(2));
    txtendereco->setText(item->text(3));
    txtnum->setText(item->text(4));
    txtcomplemento->setText(item->text(5));
    txtbairro->setText(item->text(6));
    txtcidade->setText(item->text(7));
    CBUF->setEditText(item->text(8));
    txtcep->setText(item->text(9));
    txtddd->setText(item->text(10));
    txtfone->setText(item->text(11));
    txtcelular->setText(item->text(12));
    txtemail->setText(item->text(13));
    mostraEscolhida_ = true;
}

namespace {

// The columns both saves write from the boxes.
void gravaCampos(UsrCongregacoes *w)
{
    Recordset &r = rs();
    r.setField(QStringLiteral("Congregacao"), w->txtCongregacao->text());
    r.setField(QStringLiteral("Igreja"), w->txtigreja->text());
    r.setField(QStringLiteral("endereco"), w->txtendereco->text());
    r.setField(QStringLiteral("numero"), w->txtnum->text());
    r.setField(QStringLiteral("complemento"), w->txtcomplemento->text());
    r.setField(QStringLiteral("bairro"), w->txtbairro->text());
    r.setField(QStringLiteral("CIDADE"), w->txtcidade->text());
    r.setField(QStringLiteral("UF"), w->CBUF->currentText());
    r.setField(QStringLiteral("cep"), w->txtcep->text());
    r.setField(QStringLiteral("DDD"), w->txtddd->text());
    r.setField(QStringLiteral("fone"), w->txtfone->text());
    r.setField(QStringLiteral("Celular"), w->txtcelular->text());
    r.setField(QStringLiteral("Email"), w->txtemail->text());
}

} // namespace

void UsrCongregacoes::Cadastrar_Click()
{
    comTratamento(rotuloJanela, QStringLiteral("Cadastrar_Click"), [this] {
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
        AbreDB();
        rs().open(QStringLiteral("TBCongregacoes"), cn(), adOpenStatic, adLockOptimistic);
        rs().addNew();
        gravaCampos(this);
        rs().setField(QStringLiteral("ano"), QString::number(hoje().year()));
        rs().setField(QStringLiteral("NumeroProg"), QStringLiteral("1"));
        rs().update();
        FechaDB();
        MsgPadrao(QStringLiteral("Cadastro de Congregacao efetuado com sucesso"), MsgIcon::Exclamation);
        Limpar();
        LoadCongregacoes();
        Cadastrar->setEnabled(false);
        Alterar->setEnabled(true);
    });
}

void UsrCongregacoes::Alterar_Click()
{
    comTratamento(rotuloJanela, QStringLiteral("Alterar_Click"), [this] {
        // "Alterar" stays enabled after a registration and after a clear: the
        // boxes then no longer show the picked row, and writing them over it
        // would replace a congregation with data never taken from it.
        if (!mostraEscolhida_) {
            MsgPadrao(QStringLiteral("Você precisa escolher na lista a congregação que deseja alterar."),
                      MsgIcon::Critical);
            return;
        }
        AbreDB();
        rs().open(QStringLiteral("SELECT * FROM TBCongregacoes WHERE codigo = ?"), cn(),
                  adOpenStatic, adLockOptimistic, {chaveRegistro(Combo1)});
        // A row deleted since the pick fails here (no current row).
        gravaCampos(this);
        rs().update();
        FechaDB();
        MsgPadrao(QStringLiteral("Alteração efetuada com sucesso!!"), MsgIcon::Information);
        Limpar();
        LoadCongregacoes();
    });
}

void UsrCongregacoes::Excluir_Click()
{
    comTratamento(rotuloJanela, QStringLiteral("Excluir_Click"), [this] {
        // As for "Alterar": after an alteration or a clear the picked code is
        // still there, but the boxes no longer show which row it names.
        if (!mostraEscolhida_) {
            MsgPadrao(QStringLiteral("Você precisa escolher na lista a congregação que deseja excluir."),
                      MsgIcon::Critical);
            return;
        }
        if (ConfirmaExclusao(QStringLiteral("esta"), QStringLiteral("Congregação"))) {
            AbreDB();
            rs().open(QStringLiteral("SELECT * FROM TBCongregacoes WHERE codigo = ?"), cn(),
                      adOpenStatic, adLockOptimistic, {chaveRegistro(Combo1)});
            rs().deleteRow();
            FechaDB();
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
    for (QLineEdit *b : {txtendereco, txtnum, txtCongregacao, txtigreja, txtcidade, txtcomplemento,
                         static_cast<QLineEdit *>(txtddd), txtbairro, static_cast<QLineEdit *>(txtcep),
                         static_cast<QLineEdit *>(txtfone), static_cast<QLineEdit *>(txtcelular),
                         txtemail})
        b->setText(QString());
    mostraEscolhida_ = false;
}

void UsrCongregacoes::aoFechar()
{
    mostraFramePrincipal();
}

} // namespace tessavar

/*
 * The pastor register window: it lays out captioned rows in an upper panel, a marriage panel and
 * an address panel with a term panel inside, loads its combos from lookup tables, and proposes the
 * next register number. The civil-status options decide which of the marriage panel and the free
 * civil-status box shows, and the title options enable or disable CBCampo. Construction runs
 * montaTela (boxes, groups, wiring), then montaCampos, then Form_Load. After a save,
 * depoisDeGravar clears the form, proposes a new number and reloads the pastor names.
 */
#include "clergy/pastores.h"

#include "base/clock.h"
#include "controls/combos.h"
#include "controls/formulario.h"
#include "controls/listaregistros.h"
#include "controls/mascaras.h"
#include "controls/seletordata.h"
#include "clergy/controlesclero.h"
#include "clergy/datacombos.h"
#include "data/consulta.h"
#include "data/database.h"
#include "data/erro.h"
#include "data/schema.h"
#include "members/numeracao.h"
#include "shell/acessotexto.h"
#include "shell/conventions.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tessavar {

namespace {

// The window's object name, and through rotulo() the label of every report.
const QString nomeJanela = QStringLiteral("UsrCadPastores");
// The numbering table that numeracao hands to proximoRegistro.
const QString contador = QStringLiteral("TBNumeracaoPastor");

// Layout, in twips.
constexpr int larguraJanela = 8700;
constexpr int colunaRotulo = 120;
constexpr int colunaCaixa = 2700;
constexpr int larguraCaixa = 5640;
constexpr int alturaCaixa = 315;
// Rows step by 375 twips while boxes are 315 tall, leaving 60 twips between rows.
constexpr int passo = 375;

// A row caption with its dot leader, placed left of its box: the box's label.
QLabel *rotuloLinha(QWidget *caixa, const QString &texto, int pontos, int top, int width = colunaCaixa - 180)
{
    // The caption goes into the box's own parent, so it lands in the same panel. Dots pad it into
    // a leader: "Campo" with 21 becomes "Campo" followed by 21 dots. The caption is returned so
    // callers can reuse its text or its stacking.
    return criaRotulo(caixa->parentWidget(), texto + QString(pontos, QLatin1Char('.')), colunaRotulo, top + 30, width,
                      255, caixa);
}

// The "Dia/Mês/Ano" right of a date's three combos: a second label of its
// day, where the date's row caption is the first.
void formatoData(QWidget *dia, int top)
{
    // It sits at 2700 + 3720 = 6420 twips, 120 twips right of the year combo, which ends at 2700 +
    // 2640 + 960 = 6300.
    criaRotulo(dia->parentWidget(), QStringLiteral("Dia/Mês/Ano"), colunaCaixa + 3720, top + 30, 1200, 255, dia);
}

// The month and year combos stand in their day's row: a reader names them by
// the row's caption too, which labels the day alone (a caption labels one box).
void nomeadasPelaLinha(const QLabel *legenda, std::initializer_list<QWidget *> caixas)
{
    // The caption's text is copied once at this point; a later change to the caption does not
    // reach these combos.
    for (QWidget *c : caixas)
        c->setAccessibleName(legenda->text());
}

// Returns the box's own type, so callers keep, for example, a MascaraEntrada pointer for
// setProximo.
template <typename Caixa>
Caixa *coloca(Caixa *caixa, const QString &nome, int left, int top, int width)
{
    caixa->setObjectName(nome);
    posicionaTwips(caixa, left, top, width, alturaCaixa);
    return caixa;
}

// By default a box spans the full box column: 5640 twips from 2700.
QLineEdit *caixa(QWidget *pai, const QString &nome, int top, int left = colunaCaixa, int width = larguraCaixa)
{
    return coloca(new QLineEdit(pai), nome, left, top, width);
}

ComboEditavel *combo(QWidget *pai, const QString &nome, int left, int top, int width)
{
    return coloca(new ComboEditavel(pai), nome, left, top, width);
}

QFrame *painel(QWidget *pai, int top, int height)
{
    // Panels are inset 60 twips on each side: 8700 - 120 = 8580 twips wide.
    auto *p = new QFrame(pai);
    p->setFrameShape(QFrame::StyledPanel);
    posicionaTwips(p, 60, top, larguraJanela - 120, height);
    return p;
}

} // namespace

UsrCadPastores::UsrCadPastores(QWidget *parent) : JanelaModal(parent)
{
    // montaTela must come first, since the later steps fill and read the boxes it creates.
    montaTela();
    montaCampos();
    Form_Load();
}

QString UsrCadPastores::rotulo() const
{
    return QStringLiteral("Formulário ") + nomeJanela;
}

void UsrCadPastores::montaTela()
{
    setObjectName(nomeJanela);
    setWindowTitle(QStringLiteral("Cadastro de Pastores"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The top line: registration date left, register number right.
    int y = 120;
    // The top line sits outside every panel, directly on the window.
    DTPCadastro = criaSeletor(this, QStringLiteral("DTPCadastro"), 1680, y, 1500, alturaCaixa);
    criaRotulo(this, QStringLiteral("Data") + QString(25, QLatin1Char('.')), colunaRotulo, y + 30, 1500, 255,
               DTPCadastro);
    txtregistro = caixa(this, QStringLiteral("txtregistro"), y, 6180, 2160);
    criaRotulo(this, QStringLiteral("N.º"), 5700, y + 30, 420, 255, txtregistro);

    // The upper panel: name, options, field, birth, parents, civil status.
    y += 480;
    // Eight rows, with the first at 90 and a step of 375, fit in 8 * 375 + 180 = 3180 twips.
    QFrame *cima = painel(this, y, 8 * passo + 180);
    int r = 90;
    CbMembro = coloca(new ComboNomes(cima), QStringLiteral("CbMembro"), colunaCaixa, r, larguraCaixa);
    rotuloLinha(CbMembro, QStringLiteral("Nome do Pastor"), 6, r);
    r += passo;
    // The serving pair shares a row; its options sit 30 twips lower to line up with the captions.
    Option5 = criaOpcao(cima, QStringLiteral("Option5"), QStringLiteral("Ativo"), colunaCaixa, r + 30, 1200);
    Option7 = criaOpcao(cima, QStringLiteral("Option7"), QStringLiteral("Inativo"), colunaCaixa + 1500, r + 30, 1200);
    r += passo;
    Option6 = criaOpcao(cima, QStringLiteral("Option6"), QStringLiteral("Pastor Titular"), colunaCaixa, r + 30, 1800);
    Option4 = criaOpcao(cima, QStringLiteral("Option4"), QStringLiteral("Pastor Auxiliar"), colunaCaixa + 2100, r + 30, 1900);
    r += passo;
    CBCampo = combo(cima, QStringLiteral("CBCampo"), colunaCaixa, r, 3600);
    rotuloLinha(CBCampo, QStringLiteral("Campo"), 21, r);
    r += passo;
    Cbdia1 = combo(cima, QStringLiteral("Cbdia1"), colunaCaixa, r, 720);
    const QLabel *nascimento = rotuloLinha(Cbdia1, QStringLiteral("Data de Nascimento."), 0, r);
    formatoData(Cbdia1, r);
    CBMes1 = combo(cima, QStringLiteral("CBMes1"), colunaCaixa + 780, r, 1800);
    CBAno1 = combo(cima, QStringLiteral("CBAno1"), colunaCaixa + 2640, r, 960);
    nomeadasPelaLinha(nascimento, {CBMes1, CBAno1});
    r += passo;
    txtpai = caixa(cima, QStringLiteral("txtpai"), r);
    rotuloLinha(txtpai, QStringLiteral("Nome do Pai"), 12, r);
    r += passo;
    txtmae = caixa(cima, QStringLiteral("txtmae"), r);
    rotuloLinha(txtmae, QStringLiteral("Nome da Mãe"), 10, r);
    r += passo;
    Option1 = criaOpcao(cima, QStringLiteral("Option1"), QStringLiteral("Casado"), colunaCaixa, r + 30, 1000);
    Option2 = criaOpcao(cima, QStringLiteral("Option2"), QStringLiteral("Solteiro"), colunaCaixa + 1050, r + 30, 1050);
    Option3 = criaOpcao(cima, QStringLiteral("Option3"), QStringLiteral("Outro"), colunaCaixa + 2150, r + 30, 850);
    // Text2 takes what is left of the row: it starts at 2700 + 3050 = 5750 and is 5640 - 3050 =
    // 2590 wide.
    Text2 = caixa(cima, QStringLiteral("Text2"), r, colunaCaixa + 3050, larguraCaixa - 3050);
    // The options say what they are; the row's caption names its one box,
    // the civil status written in when it is none of theirs, and stands
    // first in the row.
    rotuloLinha(Text2, QStringLiteral("Estado Civil"), 13, r)->stackUnder(Option1);

    // The marriage panel.
    y += 8 * passo + 240;
    // The marriage panel is hidden at build time and shown only by Option1_Click.
    Frame2 = painel(this, y, 2 * passo + 150);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    r = 75;
    txtconjuge = caixa(Frame2, QStringLiteral("txtconjuge"), r);
    rotuloLinha(txtconjuge, QStringLiteral("Nome do Cônjuge"), 3, r);
    r += passo;
    Cbdia4 = combo(Frame2, QStringLiteral("Cbdia4"), colunaCaixa, r, 720);
    const QLabel *casamento = rotuloLinha(Cbdia4, QStringLiteral("Data Casamento"), 5, r);
    formatoData(Cbdia4, r);
    CBMes4 = combo(Frame2, QStringLiteral("CBMes4"), colunaCaixa + 780, r, 1800);
    CBano4 = combo(Frame2, QStringLiteral("CBano4"), colunaCaixa + 2640, r, 960);
    nomeadasPelaLinha(casamento, {CBMes4, CBano4});

    // The address panel, with the term panel inside it.
    y += 2 * passo + 210;
    // Eleven rows: seven address rows and the term panel, which is four rows plus margins.
    QFrame *endereco = painel(this, y, 11 * passo + 300);
    r = 90;
    txtrua = caixa(endereco, QStringLiteral("txtrua"), r);
    rotuloLinha(txtrua, QStringLiteral("Rua"), 26, r);
    r += passo;
    txtbairro = caixa(endereco, QStringLiteral("txtbairro"), r);
    rotuloLinha(txtbairro, QStringLiteral("Bairro"), 22, r);
    r += passo;
    txtcidade = caixa(endereco, QStringLiteral("txtcidade"), r);
    rotuloLinha(txtcidade, QStringLiteral("Cidade"), 21, r);
    r += passo;
    txttelefone = coloca(new MascaraEntrada(Mascara::TelefoneDDD, endereco), QStringLiteral("txttelefone"),
                         colunaCaixa, r, 1800);
    rotuloLinha(txttelefone, QStringLiteral("Telefone"), 18, r);
    txtcelular = coloca(new MascaraEntrada(Mascara::CelularDDD, endereco), QStringLiteral("txtcelular"),
                        colunaCaixa + 2820, r, 1920);
    criaRotulo(endereco, QStringLiteral("Celular.."), colunaCaixa + 1920, r + 30, 840, 255, txtcelular);
    r += passo;
    // These two boxes stand in each other's rows: stored records depend on it.
    txtemail = caixa(endereco, QStringLiteral("txtemail"), r);
    rotuloLinha(txtemail, QStringLiteral("Naturalidade"), 12, r);
    r += passo;
    txtnaturalidade = caixa(endereco, QStringLiteral("txtnaturalidade"), r);
    rotuloLinha(txtnaturalidade, QStringLiteral("Email"), 23, r);
    r += passo;
    txtNacionalidade = caixa(endereco, QStringLiteral("txtNacionalidade"), r);
    rotuloLinha(txtNacionalidade, QStringLiteral("Nacionalidade"), 10, r);

    // The term panel starts 60 twips below the nationality row, inset 60, and is 8460 wide to fit
    // inside its panel.
    r += passo + 60;
    auto *mandato = new QFrame(endereco);
    mandato->setFrameShape(QFrame::StyledPanel);
    posicionaTwips(mandato, 60, r, larguraJanela - 240, 4 * passo + 120);
    const int largoRotulo = 4200;
    const int colunaMandato = 4440;
    int m = 60;
    DtpEleicao = criaSeletor(mandato, QStringLiteral("DtpEleicao"), colunaMandato, m, 1500, alturaCaixa);
    rotuloLinha(DtpEleicao, QStringLiteral("Data Eleição/Designação"), 43, m, largoRotulo);
    m += passo;
    CBPrimeiroAno = combo(mandato, QStringLiteral("CBPrimeiroAno"), colunaMandato, m, 1200);
    rotuloLinha(CBPrimeiroAno, QStringLiteral("Primeiro Ano"), 63, m, largoRotulo);
    m += passo;
    CBUltimoAno = combo(mandato, QStringLiteral("CBÚltimoAno"), colunaMandato, m, 1200);
    rotuloLinha(CBUltimoAno, QStringLiteral("Último Ano"), 67, m, largoRotulo);
    m += passo;
    txtatapastor = caixa(mandato, QStringLiteral("txtatapastor"), m, colunaMandato, 1800);
    rotuloLinha(txtatapastor, QStringLiteral("Ata da Eleição"), 62, m, largoRotulo);

    // Moves past the address panel, which is 4425 tall, leaving 120 twips above the buttons.
    y += 11 * passo + 420;
    cmdCadMembro = criaBotao(this, QStringLiteral("cmdCadMembro"), QStringLiteral("Cadastrar"), 600, y);
    cmdAlterarMembro = criaBotao(this, QStringLiteral("cmdAlterarMembro"), QStringLiteral("Alterar"), 3450, y);
    Cmdlimpar = criaBotao(this, QStringLiteral("Cmdlimpar"), QStringLiteral("Limpar"), 6300, y);
    // The height is the button top plus the 615-twip button and a 120-twip margin.
    setFixedSize(twips(larguraJanela), twips(y + 615 + 120));

    // The hidden buffers: no screen reader finds them either, nor hears what
    // the window writes into them.
    LstNumero = new ListaRegistros({{QStringLiteral("Codigo"), 1000}, {QStringLiteral("Numeracao"), 1000}}, this);
    LstNumero->setObjectName(QStringLiteral("LstNumero"));
    escondeCarregador(LstNumero);
    Combo4 = new ComboListaLarga(this);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->setEditable(true);
    escondeCarregador(Combo4);
    txtnumero = new QLineEdit(this);
    txtnumero->setObjectName(QStringLiteral("txtnumero"));
    escondeCarregador(txtnumero);

    // The groups are made after their options exist; only titularidade_ and civil_ get handlers in
    // ligaOpcoes, so a serving option runs none.
    ativo_ = new GrupoOpcoes(this);
    ativo_->adiciona(Option5);
    ativo_->adiciona(Option7);
    titularidade_ = new GrupoOpcoes(this);
    titularidade_->adiciona(Option6);
    titularidade_->adiciona(Option4);
    civil_ = new GrupoOpcoes(this);
    civil_->adiciona(Option1);
    civil_->adiciona(Option2);
    civil_->adiciona(Option3);

    // Case rules: the row captioned "Email" is lower case, every other named
    // box upper case; the day and year boxes only turn white.
    for (QComboBox *c : {static_cast<QComboBox *>(CbMembro), static_cast<QComboBox *>(CBCampo),
                         static_cast<QComboBox *>(CBMes1)})
        ForcaCaixa(c, Caixa::Alta);
    // Day and year take no case rule beyond what Caixa::Nenhuma does.
    ForcaCaixa(Cbdia1, Caixa::Nenhuma);
    ForcaCaixa(CBAno1, Caixa::Nenhuma);
    for (QLineEdit *b : {txtpai, txtmae, Text2, txtrua, txtbairro, txtcidade, txtemail, txtNacionalidade})
        ForcaCaixa(b, Caixa::Alta);
    ForcaCaixa(txtnaturalidade, Caixa::Baixa);
    // Chains the masked boxes in row order: telephone, then mobile, then the box captioned
    // Naturalidade.
    txttelefone->setProximo(txtcelular);
    txtcelular->setProximo(txtemail);

    Frame2->hide();
    Text2->hide();
    // nullptr stands for the third button, which this window does not have; Cmdlimpar is enabled
    // separately.
    HabilitaBotoes(cmdCadMembro, cmdAlterarMembro, nullptr, false);
    Cmdlimpar->setEnabled(true);
    // Proposed once, at build time; Limpar empties it like the other boxes.
    txtNacionalidade->setText(QStringLiteral("BRASILEIRA"));

    ligaOpcoes();
    connect(CbMembro, &ComboEditavel::clique, this, [this](int indice) { CBMembro_Click(indice); });
    connect(cmdCadMembro, &QPushButton::clicked, this, [this] { cmdCadMembro_Click(); });
    connect(cmdAlterarMembro, &QPushButton::clicked, this, [this] { cmdAlterarMembro_Click(); });
    connect(Cmdlimpar, &QPushButton::clicked, this, [this] { Cmdlimpar_Click(); });
    ordemTabulacao();
    CbMembro->setFocus(Qt::OtherFocusReason);
}

void UsrCadPastores::ordemTabulacao()
{
    // The order does not follow the rows: the marriage row and Text2 come after the first button,
    // and the top line, the title option and the field come near the end.
    const QList<QWidget *> ordem = {
        CbMembro,    Option6,     Cbdia1,      CBMes1,           CBAno1,           txtpai,           txtmae,
        Option1,     txtrua,      txtbairro,   txtcidade,        txttelefone,      txtcelular,
        txtemail,    txtnaturalidade, txtNacionalidade, DtpEleicao, CBPrimeiroAno, CBUltimoAno,
        txtatapastor, cmdCadMembro, Cbdia4,    CBMes4,           CBano4,           txtconjuge,
        Text2,       Option2,     Option3,     txtregistro,      cmdAlterarMembro, Cmdlimpar,
        DTPCadastro, Option4,     CBCampo,     Option7,          Option5};
    // Each adjacent pair is linked, so n entries give n - 1 links and a single chain.
    for (int i = 0; i + 1 < ordem.size(); ++i)
        setTabOrder(ordem[i], ordem[i + 1]);
}

void UsrCadPastores::ligaOpcoes()
{
    // Any civil option other than Option1 or Option2 falls through to Option3_Click.
    connect(civil_, &GrupoOpcoes::clicada, this, [this](QRadioButton *o) {
        if (o == Option1)
            Option1_Click();
        else if (o == Option2)
            Option2_Click();
        else
            Option3_Click();
    });
    // Any title option other than Option6 is handled as Option4.
    connect(titularidade_, &GrupoOpcoes::clicada, this, [this](QRadioButton *o) {
        if (o == Option6)
            Option6_Click();
        else
            Option4_Click();
    });
}

void UsrCadPastores::Option1_Click()
{
    // Married: the spouse's panel appears, and the free civil-status box is not needed.
    Frame2->show();
    Text2->hide();
}

void UsrCadPastores::Option2_Click()
{
    Frame2->hide();
    Text2->hide();
}

void UsrCadPastores::Option3_Click()
{
    Frame2->hide();
    // Other: only the free box shows, for the civil status written in.
    Text2->show();
}

void UsrCadPastores::Option6_Click()
{
    // A titular pastor has no field to choose; disabling the combo leaves its text in place.
    CBCampo->setEnabled(false);
}

void UsrCadPastores::Option4_Click()
{
    CBCampo->setEnabled(true);
}

void UsrCadPastores::Form_Load()
{
    // Runs before the guarded block, outside its report label.
    AtualizaTBPastores();
    comTratamento(rotulo(), QStringLiteral("form_load"), [this] {
        DtpEleicao->setDate(hoje());
        // The term proposed runs from the current year to the year two after it.
        CBPrimeiroAno->setEditText(QString::number(hoje().year()));
        CBUltimoAno->setEditText(QString::number(hoje().year() + 2));
        DTPCadastro->setDate(hoje());
        Centraliza(this);
        carregaListas();
        // The name box is emptied before the names load, so the window opens with no pastor named.
        CbMembro->setEditText(QString());
        carregaNomes();
    });
    // Numbering runs after the guarded block, so it proceeds even if that block's loads failed.
    numeracao();
}

void UsrCadPastores::carregaListas()
{
    // One connection covers every lookup; the three year combos are each filled from the same
    // TBAnos column.
    AbreDB();
    CarregaDatas(QStringLiteral("TBCongregacoes"), QStringLiteral("Congregacao"), {CBCampo}, nullptr);
    CarregaDatas(QStringLiteral("TBdias"), QStringLiteral("Dia"), {Cbdia1}, nullptr);
    CarregaDatas(QStringLiteral("TBMeses"), QStringLiteral("meses"), {CBMes1}, nullptr);
    for (QComboBox *anos : {static_cast<QComboBox *>(CBAno1), static_cast<QComboBox *>(CBPrimeiroAno),
                            static_cast<QComboBox *>(CBUltimoAno)})
        CarregaDatas(QStringLiteral("TBAnos"), QStringLiteral("ano"), {anos}, nullptr);
    FechaDB();
}

void UsrCadPastores::carregaNomes()
{
    // The serving pastors, each entry carrying its key: a pick shows that
    // pastor, whoever else's name begins the same.
    tessavar::carregaNomes(CbMembro, QStringLiteral("SELECT codigo, Pastor FROM TBPastores WHERE Ativo = 'SIM' ORDER BY codigo"),
                           QStringLiteral("Pastor"), QStringLiteral("codigo"));
}

void UsrCadPastores::numeracao()
{
    // proximoRegistro gets the window's label, the numbering table, the hidden buffers and the
    // visible number box together.
    ControlesNumeracao c;
    c.rotulo = rotulo();
    c.tabela = contador;
    c.LstNumero = LstNumero;
    c.txtnumero = txtnumero;
    c.txtregistro = txtregistro;
    c.codigo = Combo4;
    proximoRegistro(c);
}

void UsrCadPastores::CBMembro_Click(int indice)
{
    // The lookup runs before the display step reads what it found.
    LoadPastores(indice);
    VerPastores();
    // The buttons are enabled in a guarded step of their own, after the pastor is shown.
    comTratamento(rotulo(), QStringLiteral("CBMembro_Click"),
                  [this] { HabilitaBotoes(cmdCadMembro, cmdAlterarMembro, nullptr, true); });
}

void UsrCadPastores::Cmdlimpar_Click()
{
    comTratamento(rotulo(), QStringLiteral("Cmdlimpar_Click"), [this] {
        Limpar();
        // Limpar leaves the marriage panel and Text2 as they were; only this button hides them
        // afterwards.
        Frame2->hide();
        Text2->hide();
    });
}

void UsrCadPastores::Limpar()
{
    comTratamento(rotulo(), QStringLiteral("Limpar"), [this] {
        // The form no longer shows the picked pastor: "Alterar" must not
        // rewrite his row with whatever is typed next.
        CBcodmembro.clear();
        CbMembro->setEditText(QString());
        // The groups are emptied; the panels their handlers toggle are left to the caller.
        for (GrupoOpcoes *g : {civil_, titularidade_, ativo_})
            g->limpa();
        for (QComboBox *c : {static_cast<QComboBox *>(CBCampo), static_cast<QComboBox *>(Cbdia1),
                             static_cast<QComboBox *>(CBMes1), static_cast<QComboBox *>(CBAno1),
                             static_cast<QComboBox *>(Cbdia4), static_cast<QComboBox *>(CBMes4),
                             static_cast<QComboBox *>(CBano4)})
            c->setEditText(QString());
        // Emptied for a new pastor: nothing typed into the dates yet.
        nascimento_->mostrada();
        casamento_->mostrada();
        // The masked boxes stay empty, without their placeholders, until
        // they gain and lose the focus; the nationality is not proposed again.
        for (QLineEdit *b : {txtpai, txtmae, txtrua, txtbairro, txtcidade, static_cast<QLineEdit *>(txttelefone),
                             static_cast<QLineEdit *>(txtcelular), txtemail, txtnaturalidade, txtNacionalidade,
                             txtconjuge})
            b->setText(QString());
    });
}

void UsrCadPastores::depoisDeGravar()
{
    // Emptied again before Limpar, which empties it as well.
    civil_->limpa();
    Limpar();
    // A new number is proposed after the clear, so the register box is refilled for the next
    // pastor.
    numeracao();
    // The entries are removed and reloaded, so a pastor just registered or changed appears with
    // his key.
    CbMembro->clear();
    CbMembro->setEditText(QString());
    carregaNomes();
}

void UsrCadPastores::aoFechar()
{
    // Closing only brings back the main frame, reported under Form_QueryUnload.
    comTratamento(rotulo(), QStringLiteral("Form_QueryUnload"), [] { mostraFramePrincipal(); });
}

} // namespace tessavar

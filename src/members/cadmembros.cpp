// The member register: its controls, the opening and closing steps, and the
// rules that react to typing and choosing before anything is saved.

#include "members/cadmembros.h"

#include "base/clock.h"
#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "controls/mascaras.h"
#include "data/consulta.h"
#include "data/erro.h"
#include "data/schema.h"
#include "members/regrasmembro.h"
#include "shell/acessotexto.h"
#include "shell/conventions.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace tessavar {

namespace {

// Layout, in twips.
constexpr int larguraJanela = 14400;
constexpr int alturaJanela = 9600;
constexpr int alturaCaixa = 315;
constexpr int passoLinha = 420;
constexpr int topoLinha1 = 240;
constexpr int alturaFrame = 4900;

// Top of row n in twips, one step of 420 per row below the first: linha(3) = 240 + 2 × 420 = 1080,
// and linha(11) = 240 + 10 × 420 = 4440, whose 315-high box ends at 4755, inside the 4900-high
// frame.
int linha(int n)
{
    return topoLinha1 + (n - 1) * passoLinha;
}

// Names and places any widget in one call and hands back the same pointer with its own type, so
// each member keeps the control's real type. Boxes take the default height of 315 twips unless a
// height is given.
template <typename W>
W *poe(W *w, const QString &nome, int left, int top, int width, int height = alturaCaixa)
{
    w->setObjectName(nome);
    posicionaTwips(w, left, top, width, height);
    return w;
}

// A field's caption left of it, its text lined up with the box's: the
// field's label (a frame of options is named by it as a whole).
QLabel *legenda(QWidget *campo, const QString &texto, int left, int top, int width)
{
    // The caption is 255 high against a 315-high box, so starting it 30 lower leaves (315 − 255) /
    // 2 = 30 above and below it. It is created in the field's parent, so it sits in the same frame
    // as the field.
    return criaRotulo(campo->parentWidget(), texto, left, top + 30, width, 255, campo);
}

QLineEdit *caixa(QWidget *pai, const QString &nome, int left, int top, int width)
{
    return poe(new QLineEdit(pai), nome, left, top, width);
}

SeletorData *picker(QWidget *pai, const QString &nome, int left, int top)
{
    return poe(new SeletorData(pai), nome, left, top, 1500);
}

// A frame of options without a caption; its options are placed inside it.
QGroupBox *quadro(QWidget *pai, const QString &nome, int left, int top, int width)
{
    // The frame starts 45 twips above the row and is 405 high, reaching 45 below a 315-high box,
    // so its border clears the row's boxes. A control placed 45 down inside it, such as Text2 or
    // CBCongregacao, lines up with the boxes of its row.
    auto *q = poe(new QGroupBox(pai), nome, left, top - 45, width, 405);
    return q;
}

// An option and the word a save stores for it.
QRadioButton *opcao(QGroupBox *q, GrupoOpcoes *grupo, const QString &nome, const QString &texto,
                    const QString &palavra, int left, int width)
{
    // Each option sits 60 twips down in its frame, 285 high. The word is registered with the group
    // next to the button. Option3 and Optcongregacao are given an empty word.
    auto *o = poe(new QRadioButton(texto, q), nome, left, 60, width, 285);
    grupo->adiciona(o, palavra);
    return o;
}

BotaoImagem *botao(QWidget *pai, const QString &nome, const QString &texto, int left, int top)
{
    // Every button is 1800 × 615 twips. The list below is placed from that height, so a change
    // here must also change yLista.
    return poe(new BotaoImagem(texto, pai), nome, left, top, 1800, 615);
}

// A control that is never shown and carries a value between steps: no
// screen reader finds it, nor hears what the window writes into it.
template <typename W>
W *oculto(W *w, const QString &nome)
{
    w->setObjectName(nome);
    escondeCarregador(w);
    return w;
}

} // namespace

// The order of the build steps matters. montaFormulario and montaOcultos create every control, and
// montaCampos fills formulario_. montaListas then takes its columns from formulario_. ligaRegras
// connects to controls of all three steps, LstMembros among them. Form_Load runs last, on a window
// that is fully built.
UsrCadMembros::UsrCadMembros(QWidget *parent) : JanelaModal(parent)
{
    setObjectName(QStringLiteral("UsrCadMembros"));
    setWindowTitle(QStringLiteral("Cadastro do Membro"));
    // A dialog with a title bar and a close button only. With the fixed size, the twip layout
    // below never has to stretch.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(larguraJanela), twips(alturaJanela));
    // The designed vertical position: the top of the screen.
    move(0, 0);

    montaFormulario();
    montaOcultos();
    montaCampos();
    montaListas();
    ligaRegras();
    Form_Load();
}

UsrCadMembros::~UsrCadMembros() = default;

QString UsrCadMembros::rotulo() const
{
    return QStringLiteral("Formulário UsrCadMembros");
}

void UsrCadMembros::montaFormulario()
{
    // The frame is inset 60 twips on each side: it starts at 60 and is 14400 − 120 = 14280 wide.
    Frame1 = poe(new QGroupBox(this), QStringLiteral("Frame1"), 60, 0, larguraJanela - 120, alturaFrame);
    QWidget *f = Frame1;
    // The option groups belong to the window, not to a frame, so they live as long as the window
    // does.
    sexo_ = new GrupoOpcoes(this);
    instrucao_ = new GrupoOpcoes(this);
    civil_ = new GrupoOpcoes(this);
    professo_ = new GrupoOpcoes(this);
    congrega_ = new GrupoOpcoes(this);

    DTPCadastro = picker(f, QStringLiteral("DTPCadastro"), 1360, linha(1));
    legenda(DTPCadastro, QStringLiteral("Data"), 120, linha(1), 600);
    txtregistro = caixa(f, QStringLiteral("txtregistro"), 4160, linha(1), 1500);
    legenda(txtregistro, QStringLiteral("Registro n.º"), 3000, linha(1), 1100);

    CbMembro = poe(new ComboNomes(f), QStringLiteral("CbMembro"), 1360, linha(2), 7000);
    legenda(CbMembro, QStringLiteral("Nome"), 120, linha(2), 1100);
    QGroupBox *qs = quadro(f, QStringLiteral("FrameSexo"), 9120, linha(2), 3200);
    legenda(qs, QStringLiteral("Sexo"), 8560, linha(2), 500);
    OptionM = opcao(qs, sexo_, QStringLiteral("OptionM"), QStringLiteral("Masculino"), QStringLiteral("M"), 120, 1400);
    OptionF = opcao(qs, sexo_, QStringLiteral("OptionF"), QStringLiteral("Feminino"), QStringLiteral("F"), 1640, 1400);

    txtpai = caixa(f, QStringLiteral("txtpai"), 1360, linha(3), 5400);
    legenda(txtpai, QStringLiteral("Pai"), 120, linha(3), 1100);
    txtmae = caixa(f, QStringLiteral("txtmae"), 7520, linha(3), 5400);
    legenda(txtmae, QStringLiteral("Mãe"), 6960, linha(3), 500);

    txtNacionalidade = caixa(f, QStringLiteral("txtNacionalidade"), 1360, linha(4), 3000);
    legenda(txtNacionalidade, QStringLiteral("Nacionalidade"), 120, linha(4), 1200);
    // A new form starts with this nationality filled in.
    txtNacionalidade->setText(QStringLiteral("BRASILEIRA"));
    txtnaturalidade = caixa(f, QStringLiteral("txtnaturalidade"), 5720, linha(4), 3600);
    legenda(txtnaturalidade, QStringLiteral("Naturalidade"), 4560, linha(4), 1100);

    DTPicker = picker(f, QStringLiteral("DTPicker"), 1360, linha(5));
    legenda(DTPicker, QStringLiteral("Nascimento"), 120, linha(5), 1200);
    // The object name is spelled with "ã", unlike the member name, so a lookup of the control by
    // name must use the accented form.
    txtprofissao = caixa(f, QStringLiteral("txtprofissão"), 3960, linha(5), 3800);
    legenda(txtprofissao, QStringLiteral("Profissão"), 3000, linha(5), 900);
    QGroupBox *qi = quadro(f, QStringLiteral("FrameInstrucao"), 7960, linha(5), 4200);
    Option5 = opcao(qi, instrucao_, QStringLiteral("Option5"), QStringLiteral("Alfabetizado"),
                    QStringLiteral("ALFABETIZADO"), 120, 1700);
    Option4 = opcao(qi, instrucao_, QStringLiteral("Option4"), QStringLiteral("Não Alfabetizado"),
                    QStringLiteral("NÃO ALFABETIZADO"), 1940, 2100);

    txtrua = caixa(f, QStringLiteral("txtrua"), 1360, linha(6), 5000);
    legenda(txtrua, QStringLiteral("Endereço"), 120, linha(6), 1200);
    txtbairro = caixa(f, QStringLiteral("txtbairro"), 7160, linha(6), 2900);
    legenda(txtbairro, QStringLiteral("Bairro"), 6500, linha(6), 600);
    txtcidade = caixa(f, QStringLiteral("txtcidade"), 10960, linha(6), 3100);
    legenda(txtcidade, QStringLiteral("Cidade"), 10200, linha(6), 700);

    txttelefone = poe(new MascaraEntrada(Mascara::TelefoneDDD, f), QStringLiteral("txttelefone"), 1360,
                      linha(7), 1700);
    legenda(txttelefone, QStringLiteral("Telefone"), 120, linha(7), 1200);
    txtcelular = poe(new MascaraEntrada(Mascara::CelularDDD, f), QStringLiteral("txtcelular"), 3960, linha(7),
                     1800);
    legenda(txtcelular, QStringLiteral("Celular"), 3200, linha(7), 700);
    txtemail = caixa(f, QStringLiteral("txtemail"), 6560, linha(7), 6000);
    legenda(txtemail, QStringLiteral("Email"), 5900, linha(7), 600);

    QGroupBox *qc = quadro(f, QStringLiteral("FrameCivil"), 1360, linha(8), 6600);
    legenda(qc, QStringLiteral("Estado Civil"), 120, linha(8), 1200);
    Option1 = opcao(qc, civil_, QStringLiteral("Option1"), QStringLiteral("Casado"), QStringLiteral("CASADO"), 120, 1100);
    Option2 = opcao(qc, civil_, QStringLiteral("Option2"), QStringLiteral("Solteiro"), QStringLiteral("SOLTEIRO"), 1300,
                    1100);
    // "Outro" opens the free-text box Text2 in the same frame, at 3440. It starts hidden until
    // mostraCasamento shows it.
    Option3 = opcao(qc, civil_, QStringLiteral("Option3"), QStringLiteral("Outro"), QString(), 2480, 900);
    Text2 = poe(new QLineEdit(qc), QStringLiteral("Text2"), 3440, 45, 3000);
    Text2->hide();
    DTPicker2 = picker(f, QStringLiteral("DTPicker2"), 9920, linha(8));
    // The captions of the marriage date and the spouse are kept as members, because
    // mostraCasamento shows and hides them together with their fields.
    Label21 = legenda(DTPicker2, QStringLiteral("Data  de Casamento"), 8160, linha(8), 1700);
    Label21->setObjectName(QStringLiteral("Label21"));

    txtconjuge = caixa(f, QStringLiteral("txtconjuge"), 1360, linha(9), 6600);
    Label6 = legenda(txtconjuge, QStringLiteral("Conjuge"), 120, linha(9), 1200);
    Label6->setObjectName(QStringLiteral("Label6"));
    // This must come after txtconjuge and Label6 exist, since it touches them. The form opens with
    // every marriage field hidden.
    mostraCasamento(false, false);

    QGroupBox *qp = quadro(f, QStringLiteral("FrameProfesso"), 1760, linha(10), 2200);
    legenda(qp, QStringLiteral("Membro Professo?"), 120, linha(10), 1600);
    Opt1professo = opcao(qp, professo_, QStringLiteral("Opt1professo"), QStringLiteral("Sim"), QStringLiteral("SIM"), 120, 900);
    Opt2professo = opcao(qp, professo_, QStringLiteral("Opt2professo"), QStringLiteral("Não"), QStringLiteral("NÃO"), 1100, 900);
    QGroupBox *qg = quadro(f, QStringLiteral("FrameCongrega"), 5620, linha(10), 7600);
    legenda(qg, QStringLiteral("Onde congrega?"), 4160, linha(10), 1400);
    Optsede = opcao(qg, congrega_, QStringLiteral("Optsede"), QStringLiteral("Sede"), QStringLiteral("SEDE"), 120, 900);
    Optcongregacao = opcao(qg, congrega_, QStringLiteral("Optcongregacao"), QStringLiteral("Congregação"), QString(),
                           1100, 1500);
    // The congregation combo sits inside the frame, after the two options. It stays hidden until
    // "Congregação" is clicked.
    CBCongregacao = poe(new ComboEditavel(qg), QStringLiteral("CBCongregacao"), 2700, 45, 4700);
    CBCongregacao->hide();

    txtataarrolamento = caixa(f, QStringLiteral("txtataarrolamento"), 2760, linha(11), 2000);
    legenda(txtataarrolamento, QStringLiteral("Ata de arrolamento do membro"), 120, linha(11), 2600);

    // The buttons go 100 twips below the frame: 4900 + 100 = 5000, so they end at 5615.
    const int yBotoes = alturaFrame + 100;
    cmdCadMembro = botao(this, QStringLiteral("cmdCadMembro"), QStringLiteral("Cadastrar"), 120, yBotoes);
    cmdAlterarMembro = botao(this, QStringLiteral("cmdAlterarMembro"), QStringLiteral("Alterar"), 2160, yBotoes);
    Excluir = botao(this, QStringLiteral("Excluir"), QStringLiteral("Excluir"), 4200, yBotoes);
    Cmdlimpar = botao(this, QStringLiteral("Cmdlimpar"), QStringLiteral("Limpar"), 6240, yBotoes);
    // Only Cadastrar starts enabled; Form_Load enables it again.
    cmdAlterarMembro->setEnabled(false);
    Excluir->setEnabled(false);
}

void UsrCadMembros::montaOcultos()
{
    Cbdia1 = oculto(new ComboEditavel(this), QStringLiteral("Cbdia1"));
    CBMes1 = oculto(new ComboEditavel(this), QStringLiteral("CBMes1"));
    CBAno1 = oculto(new ComboEditavel(this), QStringLiteral("CBAno1"));
    CBDia2 = oculto(new ComboEditavel(this), QStringLiteral("CBDia2"));
    CBMes2 = oculto(new ComboEditavel(this), QStringLiteral("CBMes2"));
    CBAno2 = oculto(new ComboEditavel(this), QStringLiteral("CBAno2"));
    CBcodmembro = oculto(new ComboEditavel(this), QStringLiteral("CBcodmembro"));
    conferenome = oculto(new QLineEdit(this), QStringLiteral("conferenome"));
    conferemae = oculto(new QLineEdit(this), QStringLiteral("conferemae"));
    txtdia = oculto(new QLineEdit(this), QStringLiteral("txtdia"));
    txtmes = oculto(new QLineEdit(this), QStringLiteral("txtmes"));
    txtano = oculto(new QLineEdit(this), QStringLiteral("txtano"));
    TXTND = oculto(new QLineEdit(this), QStringLiteral("TXTND"));
    TXTND2 = oculto(new QLineEdit(this), QStringLiteral("TXTND2"));
    // Both columns are zero wide. The numbering list only carries codes and numbers for the
    // counter.
    LstNumero = oculto(new ListaRegistros({{QStringLiteral("Codigo"), 0}, {QStringLiteral("Numeracao"), 0}}, this),
                       QStringLiteral("LstNumero"));
    txtnumero = oculto(new QLineEdit(this), QStringLiteral("txtnumero"));
    // Starts with "1"; numeracao() hands it to the counter along with txtnumero and txtregistro.
    Text3 = oculto(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("Text3"));
    txtprofesso = oculto(new QLineEdit(this), QStringLiteral("txtprofesso"));
    txtsexo = oculto(new QLineEdit(this), QStringLiteral("txtsexo"));
}

void UsrCadMembros::montaListas()
{
    // 33 columns: the key, then the field table's; only five have a width.
    const int yLista = alturaFrame + 100 + 615 + 100;
    // The list begins 100 twips under the buttons: 4900 + 100 + 615 + 100 = 5715. It fills the
    // rest of the window, 9600 − 5715 = 3885 high. Its columns come from formulario_, so
    // montaCampos must already have run.
    LstMembros = poe(new ListaRegistros(formulario_.colunasLista(), this), QStringLiteral("LstMembros"), 0, yLista,
                     larguraJanela, alturaJanela - yLista);
    // The list is kept sorted by column 1, the first column after the key, in ascending order.
    LstMembros->defineOrdem(1, Qt::AscendingOrder);
}

void UsrCadMembros::ligaRegras()
{
    // The case of every box with a change rule; the name keeps its background.
    ForcaCaixa(CbMembro, Caixa::Alta, {}, Fundo::Mantido);
    for (QLineEdit *b : {txtpai, txtmae, txtNacionalidade, txtnaturalidade, txtprofissao, txtrua, txtbairro,
                         txtcidade, txtconjuge, Text2})
        ForcaCaixa(b, Caixa::Alta);
    ForcaCaixa(txtemail, Caixa::Baixa);
    ForcaCaixa(CBCongregacao, Caixa::Alta);
    // The hidden date combos get case rules too: the month text is upper case, while day and year
    // are left as typed.
    ForcaCaixa(CBMes1, Caixa::Alta);
    ForcaCaixa(Cbdia1, Caixa::Nenhuma);
    ForcaCaixa(CBAno1, Caixa::Nenhuma);

    txttelefone->setProximo(txtcelular);
    txtcelular->setProximo(txtemail);

    // The birth picker copies its date both when the date changes and when it is clicked. Dates
    // that defineData sets block these signals, so they copy nothing.
    connect(DTPicker, &SeletorData::dateChanged, this, [this] { DTPicker_Change(); });
    connect(DTPicker, &SeletorData::clicada, this, [this] { DTPicker_Click(); });
    connect(DTPicker2, &SeletorData::dateChanged, this, [this] { DTPicker2_Change(); });

    // Any option of the marital-status group other than Option1 or Option2 is handled as "Outro".
    connect(civil_, &GrupoOpcoes::clicada, this, [this](QRadioButton *o) {
        if (o == Option1)
            Option1_Click();
        else if (o == Option2)
            Option2_Click();
        else
            Option3_Click();
    });
    // Any option of the congregation group other than Optsede opens the congregation combo.
    connect(congrega_, &GrupoOpcoes::clicada, this, [this](QRadioButton *o) {
        if (o == Optsede)
            Optsede_Click();
        else
            Optcongregacao_Click();
    });

    connect(CbMembro, &ComboEditavel::clique, this, [this] { CBMembro_Click(); });
    connect(LstMembros, &ListaRegistros::linhaEscolhida, this,
            [this](QTreeWidgetItem *item) { LstMembros_ItemClick(item); });
    connect(LstMembros, &ListaRegistros::colunaClicada, this, [this](int c) { LstMembros_ColumnClick(c); });

    connect(cmdCadMembro, &QPushButton::clicked, this, [this] { cmdCadMembro_Click(); });
    connect(cmdAlterarMembro, &QPushButton::clicked, this, [this] { cmdAlterarMembro_Click(); });
    connect(Excluir, &QPushButton::clicked, this, [this] { Excluir_Click(); });
    connect(Cmdlimpar, &QPushButton::clicked, this, [this] { Cmdlimpar_Click(); });
}

// ---------------------------------------------------------------------------
// Opening and closing

void UsrCadMembros::Form_Load()
{
    // The pickers are set through defineData, so opening does not copy today's date into the
    // hidden combos. If loading the combos fails, comTratamento returns false and the window stays
    // open with neither member list loaded.
    AtualizaTBMembros();
    Centraliza(this, false);
    cmdCadMembro->setEnabled(true);
    defineData(DTPCadastro, hoje());
    defineData(DTPicker, hoje());
    // No marriage date is given yet: the picker shows none.
    defineData(DTPicker2, QDate());
    proximoNumero();
    if (!comTratamento(rotulo(), QStringLiteral("form_load"), [this] { carregaCombos(); }))
        return;
    CarregaMembros();
    // No congregation option is chosen when the window opens, so CBCongregacao stays hidden, as
    // montaFormulario left it.
    congrega_->limpa();
    LoadMembros();
}

void UsrCadMembros::carregaCombos()
{
    // One opening of the database serves both loads: first the congregations into CBCongregacao,
    // then the day, month and year lists into both sets of hidden combos. FechaDB closes it again
    // afterwards.
    AbreDB();
    CarregaDatas(QStringLiteral("TBCongregacoes"), QStringLiteral("Congregacao"), {CBCongregacao}, nullptr);
    CarregaDatas({Cbdia1, CBDia2}, {CBMes1, CBMes2}, {CBAno1, CBAno2}, nullptr);
    FechaDB();
}

void UsrCadMembros::aoFechar()
{
    // The flag is set before the main frame comes back, so a list fill still running its pending
    // events stops there.
    fechada_ = true;
    mostraFramePrincipal();
}

// ---------------------------------------------------------------------------
// Register number and day code

ControlesNumeracao UsrCadMembros::numeracao() const
{
    // Gathers, on each call, the controls the counter in TBNumeracao works through, under this
    // window's label. proximoNumero passes it straight to proximoRegistro.
    return {rotulo(), QStringLiteral("TBNumeracao"), LstNumero, txtnumero, Text3, txtregistro, nullptr};
}

void UsrCadMembros::proximoNumero()
{
    proximoRegistro(numeracao());
}

void UsrCadMembros::DefineND()
{
    // A day that is none of "1".."31" leaves the code as it was.
    const QString codigo = codigoDia(Cbdia1->currentText());
    if (!codigo.isEmpty())
        TXTND->setText(codigo);
}

// ---------------------------------------------------------------------------
// Input rules

void UsrCadMembros::defineData(SeletorData *p, const QDate &dia)
{
    // A date the window sets is no change by the user: the picker rules do
    // not run, and the hidden combos keep what they hold. An invalid date
    // shows no date.
    const QSignalBlocker bloqueio(p);
    p->defineData(dia);
}

void UsrCadMembros::copiaData(SeletorData *p, QComboBox *dia, QComboBox *mes, QComboBox *ano, const QString &regra)
{
    // Runs under comTratamento, labelled with the rule's name, so a failure is reported as that
    // rule's. The day and year are written as plain numbers, and the month is written as the text
    // TBMeses holds for its number, 1 to 12. For example, 7 March 1985 gives day "7", year "1985"
    // and the row of code 3.
    comTratamento(rotulo(), regra, [&] {
        const QDate d = p->date();
        if (!d.isValid()) {
            // A picker showing no date, or a text that makes none, gives none.
            for (QComboBox *c : {dia, mes, ano})
                c->setEditText(QString());
            return;
        }
        // The day has no leading zero: day 7 gives "7", one of the "1".."31" values that DefineND
        // turns into a day code.
        dia->setEditText(QString::number(d.day()));
        ano->setEditText(QString::number(d.year()));
        leLinhas(QStringLiteral("SELECT meses FROM TBMeses WHERE codigo = ?"), {d.month()},
                 [mes](Recordset &r) { mes->setEditText(r.field(0)); });
    });
}

void UsrCadMembros::DTPicker_Change()
{
    copiaData(DTPicker, Cbdia1, CBMes1, CBAno1, QStringLiteral("DTPicker_Change"));
}

void UsrCadMembros::DTPicker_Click()
{
    // A click on the birth picker, on its text or its arrow, takes the date it shows.
    copiaData(DTPicker, Cbdia1, CBMes1, CBAno1, QStringLiteral("DTPicker_Click"));
}

void UsrCadMembros::DTPicker2_Change()
{
    copiaData(DTPicker2, CBDia2, CBMes2, CBAno2, QStringLiteral("DTPicker2_Change"));
}

void UsrCadMembros::mostraCasamento(bool casado, bool outro)
{
    // The marriage date, the spouse and their captions follow "Casado", and Text2 follows "Outro".
    // Hiding a field keeps whatever text it holds.
    Label21->setVisible(casado);
    DTPicker2->setVisible(casado);
    Text2->setVisible(outro);
    Label6->setVisible(casado);
    txtconjuge->setVisible(casado);
}

void UsrCadMembros::Option1_Click()
{
    mostraCasamento(true, false);
}

void UsrCadMembros::Option2_Click()
{
    mostraCasamento(false, false);
}

void UsrCadMembros::Option3_Click()
{
    mostraCasamento(false, true);
}

void UsrCadMembros::Optsede_Click()
{
    CBCongregacao->hide();
}

void UsrCadMembros::Optcongregacao_Click()
{
    CBCongregacao->show();
    // Moves the focus to the combo, so the congregation can be typed at once.
    CBCongregacao->setFocus(Qt::OtherFocusReason);
}

void UsrCadMembros::mostraCongregacao()
{
    // The options stay chosen for the next member, and a save takes the
    // combo's text while "Congregação" is chosen: that text stays on screen.
    CBCongregacao->setVisible(congrega_->escolhida() == Optcongregacao);
}

} // namespace tessavar

/*
 * The officer register window: it lays out its boxes in twips, binds each one to a TBOficiais
 * column through a Formulario, lists the serving officers, and inserts, rewrites or deletes rows.
 * Construction runs in a fixed order. montaTela makes the boxes, montaFormulario makes formulario_
 * and the list from its columns, and Form_Load fills the list and the name candidates. Picking a
 * list row stores its code in CBCodigo, which Alterar and Excluir require and Limpar clears.
 * Choosing a name looks up that member's congregation into LstMembros, and the first one found is
 * copied into txtcongrega.
 */
#include "clergy/oficiais.h"

#include "base/clock.h"
#include "controls/combos.h"
#include "controls/formulario.h"
#include "controls/listaregistros.h"
#include "controls/seletordata.h"
#include "clergy/controlesclero.h"
#include "data/consulta.h"
#include "data/database.h"
#include "data/erro.h"
#include "shell/conventions.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidgetItem>

namespace tessavar {

namespace {

// Names this window in every comTratamento report, alongside the name of the step that failed.
const QString rotulo = QStringLiteral("Formulário UsrCadOficiais");
const QString tabela = QStringLiteral("TBOficiais");

// The default term ends 1823 days after it starts.
constexpr int diasMandato = 1823;

// Layout, in twips.
constexpr int larguraJanela = 7620;
constexpr int alturaJanela = 8880;
// Captions sit in a column at 240 twips and their boxes at 1320; each caption is placed 30 twips
// below its box's top so the texts line up.
constexpr int colunaRotulo = 240;
constexpr int colunaCaixa = 1320;
constexpr int alturaCaixa = 315;

} // namespace

// montaFormulario must follow montaTela, because it binds the boxes montaTela made. Form_Load must
// come last, because LoadOficiais uses LstOficiais and formulario_.
UsrCadOficiais::UsrCadOficiais(QWidget *parent) : JanelaModal(parent)
{
    montaTela();
    montaFormulario();
    Form_Load();
}

UsrCadOficiais::~UsrCadOficiais() = default;

void UsrCadOficiais::montaTela()
{
    setObjectName(QStringLiteral("UsrCadOficiais"));
    setWindowTitle(QStringLiteral("Cadastro de Oficiais"));
    // A fixed single border: no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(larguraJanela), twips(alturaJanela));

    // Each row starts 420 twips below the previous one: the name row at 240, the congregation at
    // 660, the office options at 1080, and the lower panel at 1500.
    int y = 240;
    CBMembro = new ComboNomes(this);
    CBMembro->setObjectName(QStringLiteral("CBMembro"));
    posicionaTwips(CBMembro, colunaCaixa, y, 6000, alturaCaixa);
    criaRotulo(this, QStringLiteral("Membro"), colunaRotulo, y + 30, 1000, 255, CBMembro);

    y += 420;
    txtcongrega = new QLineEdit(this);
    txtcongrega->setObjectName(QStringLiteral("txtcongrega"));
    posicionaTwips(txtcongrega, colunaCaixa, y, 3600, alturaCaixa);
    criaRotulo(this, QStringLiteral("Congrega"), colunaRotulo, y + 30, 1000, 255, txtcongrega);

    // The office options, in a borderless panel of their own.
    y += 420;
    auto *painelCargo = new QWidget(this);
    posicionaTwips(painelCargo, colunaCaixa, y, 4000, 315);
    OptPresbitero = criaOpcao(painelCargo, QStringLiteral("OptPresbitero"), QStringLiteral("Presbítero"), 0, 30, 1800);
    OptDiacono = criaOpcao(painelCargo, QStringLiteral("OptDiacono"), QStringLiteral("Diácono"), 2000, 30, 1800);
    // The group, parented to the window rather than to the panel, is what montaFormulario binds to
    // CargoOficial and what Limpar empties.
    cargo_ = new GrupoOpcoes(this);
    cargo_->adiciona(OptPresbitero);
    cargo_->adiciona(OptDiacono);

    // Dates, minutes and the serving flag, in the larger panel below.
    y += 420;
    auto *painel = new QWidget(this);
    posicionaTwips(painel, 0, y, larguraJanela, 1700);
    DtpInvestidura = criaSeletor(painel, QStringLiteral("DtpInvestidura"), 2880, 30, 1500, alturaCaixa);
    criaRotulo(painel, QStringLiteral("Data da Investidura e posse"), colunaRotulo, 60, 2500, 255, DtpInvestidura);
    // "Mandato:" heads the row; each date is named by its own caption.
    criaRotulo(painel, QStringLiteral("Mandato:"), colunaRotulo, 480, 900, 255);
    DtpInicio = criaSeletor(painel, QStringLiteral("DtpInicio"), 1800, 450, 1500, alturaCaixa);
    criaRotulo(painel, QStringLiteral("Início"), 1200, 480, 600, 255, DtpInicio);
    Dtpfinal = criaSeletor(painel, QStringLiteral("Dtpfinal"), 4140, 450, 1500, alturaCaixa);
    criaRotulo(painel, QStringLiteral("Final"), 3540, 480, 600, 255, Dtpfinal);
    // A term may end, or not yet have begun, years ahead: "9/2/29" is 2029.
    for (SeletorData *mandato : {DtpInicio, Dtpfinal})
        mandato->defineAnos(EdicaoData::Anos::Proximos);
    txtata = new QLineEdit(painel);
    txtata->setObjectName(QStringLiteral("txtata"));
    posicionaTwips(txtata, 1200, 870, 1500, alturaCaixa);
    criaRotulo(painel, QStringLiteral("Ata nº"), colunaRotulo, 900, 900, 255, txtata);
    OptionAtivo = criaOpcao(painel, QStringLiteral("OptionAtivo"), QStringLiteral("Ativo"), 1200, 1320, 1200);
    OptionInativo = criaOpcao(painel, QStringLiteral("OptionInativo"), QStringLiteral("Inativo"), 2600, 1320, 1200);
    ativo_ = new GrupoOpcoes(this);
    ativo_->adiciona(OptionAtivo);
    ativo_->adiciona(OptionInativo);
    // The serving options stay hidden until a list row is picked, which shows them, and Limpar
    // hides them again. A new officer gets SIM from gravaOficial whatever they show.
    OptionAtivo->hide();
    OptionInativo->hide();

    // The lower panel is 1700 twips tall, so the buttons start 100 twips below it.
    y += 1800;
    Cadastrar = criaBotao(this, QStringLiteral("Cadastrar"), QStringLiteral("Cadastrar"), 120, y, 1740);
    Excluir = criaBotao(this, QStringLiteral("Excluir"), QStringLiteral("Excluir"), 1980, y, 1740);
    Alterar = criaBotao(this, QStringLiteral("Alterar"), QStringLiteral("Alterar"), 3840, y, 1740);
    Cmdlimpar = criaBotao(this, QStringLiteral("Cmdlimpar"), QStringLiteral("Limpar"), 5700, y, 1740);


    ForcaCaixa(CBMembro, Caixa::Alta);
    ForcaCaixa(txtata, Caixa::Nenhuma);
    // This is the state Limpar returns the buttons to; Cmdlimpar is then enabled on its own line.
    HabilitaBotoes(Cadastrar, Alterar, Excluir, false);
    Cmdlimpar->setEnabled(true);

    // The click carries the chosen entry's index, whose item data holds the member's key for
    // LoadOficiaisCargo.
    connect(CBMembro, &ComboEditavel::clique, this, [this](int indice) { CBMembro_Click(indice); });
    connect(Cadastrar, &QPushButton::clicked, this, [this] { Cadastrar_Click(); });
    connect(Alterar, &QPushButton::clicked, this, [this] { Alterar_Click(); });
    connect(Excluir, &QPushButton::clicked, this, [this] { Excluir_Click(); });
    connect(Cmdlimpar, &QPushButton::clicked, this, [this] { Cmdlimpar_Click(); });
    CBMembro->setFocus(Qt::OtherFocusReason);
}

void UsrCadOficiais::Form_Load()
{
    // The list loads under its own guarded step, so a failure there does not stop the dates and
    // the candidates from loading below.
    LoadOficiais();
    comTratamento(rotulo, QStringLiteral("form_load"), [this] {
        // Only here: neither clearing nor a save resets the pickers.
        DtpInvestidura->setDate(hoje());
        DtpInicio->setDate(hoje());
        // The end date defaults to the start date moved ahead by diasMandato days.
        Dtpfinal->setDate(hoje().addDays(diasMandato));
        carregaCandidatos();
        Centraliza(this);
    });
}

void UsrCadOficiais::carregaCandidatos()
{
    // The active men, with their keys: the congregation copied on a choice is
    // the chosen member's own, whoever else's name begins the same.
    carregaNomes(CBMembro,
                 QStringLiteral("SELECT codigo, Membro FROM TBMembros WHERE Ativo = 'SIM' AND Sexo LIKE 'M%' "
                                "ORDER BY codigo"),
                 QStringLiteral("Membro"), QStringLiteral("codigo"));
}

// The list is emptied first, so repeated loads never stack rows. Only rows with Ativo = 'SIM' are
// listed, each built by formulario_ so its columns match the form's bindings.
void UsrCadOficiais::LoadOficiais()
{
    comTratamento(rotulo, QStringLiteral("LoadOficiais"), [this] {
        LstOficiais->limpa();
        leLinhas(QStringLiteral("SELECT * FROM TBOficiais WHERE Ativo = 'SIM' ORDER BY codigo"), {},
                 [this](Recordset &r) { LstOficiais->adicionaLinha(formulario_->linhaLista(r)); });
    });
}

void UsrCadOficiais::CBMembro_Click(int indice)
{
    // The lookup must fill LstMembros before Vercongrega reads it.
    LoadOficiaisCargo(indice);
    Vercongrega();
}

void UsrCadOficiais::LoadOficiaisCargo(int indice)
{
    comTratamento(rotulo, QStringLiteral("LoadOficiaisCargo"), [this, indice] {
        // The list is cleared first, so a key with no member row leaves it empty instead of
        // keeping the previous member's congregation.
        LstMembros.clear();
        leLinhas(QStringLiteral("SELECT OndeCongrega FROM TBMembros WHERE codigo = ?"),
                 {chaveRegistro(CBMembro->itemData(indice).toString())},
                 [this](Recordset &r) { LstMembros << r.field(QStringLiteral("OndeCongrega")); });
    });
}

void UsrCadOficiais::Vercongrega()
{
    comTratamento(rotulo, QStringLiteral("Vercongrega"), [this] {
        // When the lookup found nothing, txtcongrega keeps whatever text it had.
        if (!LstMembros.isEmpty())
            txtcongrega->setText(LstMembros.constFirst());
    });
}

void UsrCadOficiais::Cadastrar_Click()
{
    comTratamento(rotulo, QStringLiteral("Cadastrar_Click"), [this] {
        // An empty name stops the save before the dates are checked; CampoObrigatorio reports it
        // against CBMembro.
        if (!CampoObrigatorio(CBMembro->currentText(), QStringLiteral("Você deve informar o nome do Membro!"),
                              MsgIcon::Exclamation, CBMembro))
            return;
        if (!datasConferem())
            return;
        // Taken before the save, because Limpar empties the name box and the message still needs
        // the name.
        const QString nome = CBMembro->currentText();
        gravaOficial(true);
        MsgPadrao(QStringLiteral("Cadastro do Oficial ") + nome + QStringLiteral(" efetuado com sucesso"),
                  MsgIcon::Exclamation);
        // Clearing and reloading puts the new row in the list and leaves no pick on display.
        Limpar();
        LoadOficiais();
    });
}

void UsrCadOficiais::Alterar_Click()
{
    comTratamento(rotulo, QStringLiteral("Alterar_Click"), [this] {
        // Only the officer on display is ever rewritten.
        if (CBCodigo.isEmpty())
            return;
        if (!datasConferem())
            return;
        // Read before Limpar empties the box; this is the typed name, not necessarily the one the
        // row held.
        const QString nome = CBMembro->currentText();
        // The row rewritten is the one keyed by CBCodigo, whatever name the box now shows.
        gravaOficial(false);
        MsgPadrao(QStringLiteral("Alteração do Cadastro do Oficial ") + nome
                      + QStringLiteral(" efetuada com sucesso"),
                  MsgIcon::Exclamation);
        Limpar();
        LoadOficiais();
        HabilitaBotoes(Cadastrar, Alterar, Excluir, false);
    });
}

void UsrCadOficiais::Excluir_Click()
{
    comTratamento(rotulo, QStringLiteral("Excluir_Click"), [this] {
        // Only the officer on display is ever deleted.
        if (CBCodigo.isEmpty())
            return;
        // A refused confirmation still falls through to the button reset and Limpar below, so the
        // pick is dropped either way.
        if (ConfirmaExclusao(QStringLiteral("este"), QStringLiteral("Oficial"))) {
            // A row deleted since the pick fails into the report, and nothing
            // else is removed. The message names the row deleted, whatever
            // the name box was changed to since the pick.
            const QVariant chave = chaveRegistro(CBCodigo);
            // The name is read and the row deleted on the same open connection, so the message
            // names the row that was removed.
            AbreDB();
            const QString nome =
                cn().scalar(QStringLiteral("SELECT Membro FROM TBOficiais WHERE codigo = ?"), {chave}).toString();
            apagaLinha(tabela, QStringLiteral("codigo"), chave);
            FechaDB();
            MsgPadrao(QStringLiteral("Exclusão do Cadastro do Oficial ") + nome
                          + QStringLiteral(" efetuada com sucesso"),
                      MsgIcon::Exclamation);
            // The list is reloaded only after a deletion; a refusal leaves it as it was.
            LoadOficiais();
        }
        HabilitaBotoes(Cadastrar, Alterar, Excluir, false);
        Limpar();
    });
}

void UsrCadOficiais::Cmdlimpar_Click()
{
    // Reloading after clearing picks up rows changed elsewhere since the last load.
    Limpar();
    LoadOficiais();
}

void UsrCadOficiais::LstOficiais_ItemClick(QTreeWidgetItem *item)
{
    comTratamento(rotulo, QStringLiteral("LstOficiais_ItemClick"), [this, item] {
        // The buttons are enabled and the serving options shown before the checks, so this happens
        // even with an empty list or a null item.
        HabilitaBotoes(Cadastrar, Alterar, Excluir, true);
        OptionAtivo->show();
        OptionInativo->show();
        if (LstOficiais->linhas() == 0 || !item)
            return;
        // Column 0 holds the row's code, the column the list sorts on, and later the key of
        // Alterar and Excluir.
        CBCodigo = item->text(0);
        // The name shown this way runs no name choice: the congregation is
        // the one the officer row keeps.
        formulario_->mostraLinha(item);
    });
}

void UsrCadOficiais::Limpar()
{
    comTratamento(rotulo, QStringLiteral("Limpar"), [this] {
        CBMembro->setEditText(QString());
        // Both option groups are emptied, so a following save leaves those columns as they are
        // unless an option is chosen again.
        cargo_->limpa();
        txtata->setText(QString());
        ativo_->limpa();
        OptionAtivo->hide();
        OptionInativo->hide();
        txtcongrega->setText(QString());
        // The form no longer shows the picked officer: nothing is left for
        // "Excluir" to act on.
        CBCodigo.clear();
        HabilitaBotoes(Cadastrar, Alterar, Excluir, false);
    });
}

void UsrCadOficiais::montaFormulario()
{
    formulario_ = std::make_unique<Formulario>();
    // Each adiciona pairs a column with its box and a list heading and width; judging by the later
    // note, a width of 0 keeps that column off the visible list.
    formulario_->adiciona(QStringLiteral("Membro"), CBMembro, {QStringLiteral("NOME DO MEMBRO"), 4510})
        .adiciona(QStringLiteral("CargoOficial"),
                  caixaOpcoes(cargo_, {{OptPresbitero, QStringLiteral("PRESBÍTERO")},
                                       {OptDiacono, QStringLiteral("DIÁCONO")}}),
                  {QStringLiteral("CARGO"), 2340})
        .adiciona(QStringLiteral("DataInvestidura"), DtpInvestidura, {QStringLiteral("DATA INVEST."), 0})
        .adiciona(QStringLiteral("DataInicial"), DtpInicio, {QStringLiteral("INÍCIO"), 0})
        .adiciona(QStringLiteral("DataFinal"), Dtpfinal, {QStringLiteral("FINAL"), 0})
        .adiciona(QStringLiteral("ata"), txtata, {QStringLiteral("ATA"), 0})
        .adiciona(QStringLiteral("Ativo"),
                  caixaOpcoes(ativo_, {{OptionAtivo, QStringLiteral("SIM")}, {OptionInativo, QStringLiteral("NÃO")}}),
                  {QStringLiteral("ATIVO"), 0})
        // The congregation is the member's when the officer was registered:
        // an alteration leaves it.
        .adiciona(CampoFormulario{QStringLiteral("OndeCongrega"), CaixaFormulario(txtcongrega),
                                  ColunaLista{QStringLiteral("CONGREGA"), 0}, QVariant(), true});
    // The list shows the name and office; the other values travel with each row.
    LstOficiais = new ListaRegistros(formulario_->colunasLista(), this);
    LstOficiais->setObjectName(QStringLiteral("LstOficiais"));
    // The list fills the bottom of the window: its top is 8880 - 4905 = 3975 twips, just below the
    // buttons at 3300 plus their 615 twips of height.
    posicionaTwips(LstOficiais, 300, alturaJanela - 4905, 7020, 4905);
    connect(LstOficiais, &ListaRegistros::linhaEscolhida, this,
            [this](QTreeWidgetItem *item) { LstOficiais_ItemClick(item); });
    // Sorted by the row text, the code compared as text, until a header click.
    LstOficiais->defineOrdem(0, Qt::AscendingOrder);
}

bool UsrCadOficiais::datasConferem()
{
    // Each picker is paired with its caption, which names the date in a refusal.
    return SeletorData::conferem({{DtpInvestidura, QStringLiteral("Data da Investidura e posse")},
                                  {DtpInicio, QStringLiteral("Início")},
                                  {Dtpfinal, QStringLiteral("Final")}});
}

void UsrCadOficiais::gravaOficial(bool novo)
{
    // The kind of save decides which bound fields valores gathers.
    ValoresLinha v = formulario_->valores(novo ? Gravacao::Inclusao : Gravacao::Regravacao);
    // Every new officer serves.
    if (novo)
        defineValor(v, QStringLiteral("Ativo"), QStringLiteral("SIM"));
    // The connection is open only around the single write.
    AbreDB();
    if (novo)
        insereLinha(tabela, v);
    else
        regravaLinha(tabela, QStringLiteral("codigo"), chaveRegistro(CBCodigo), v);
    FechaDB();
}

void UsrCadOficiais::aoFechar()
{
    // The only work on closing is bringing back the main frame, under the report label used as
    // Form_QueryUnload.
    comTratamento(rotulo, QStringLiteral("Form_QueryUnload"), [] { mostraFramePrincipal(); });
}

} // namespace tessavar

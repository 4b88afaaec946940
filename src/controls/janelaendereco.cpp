/*
 * Builds the address block shared by register windows and runs their table steps. The constructor
 * only sets the window's name and size from the DesenhoRegistro. montaEndereco must run next: it
 * creates every box, button and the list, fills formulario_ with the fields, and connects the list
 * and buttons to the pure virtual handlers a subclass supplies. After that, carregaLista fills the
 * list through formulario_, and copiaEscolhida copies a picked row and keeps its column-0 key in
 * Combo1. insereLinha, regravaEscolhida and apagaEscolhida then write through formulario_ and that
 * key, each between AbreDB and FechaDB.
 */
#include "controls/janelaendereco.h"

#include "data/consulta.h"
#include "data/database.h"
#include "shell/conventions.h"

#include <QLineEdit>

namespace tessavar {

// ---------------------------------------------------------------------------
// Registers with an address block

namespace {

// Layout of the address block, in twips.
constexpr int larguraJanela = 8430;
// Captions start at colunaRotulo and most boxes at colunaCaixa, which leaves 1080 twips for a
// caption and its gap.
constexpr int colunaRotulo = 120;
constexpr int colunaCaixa = 1200;
// Right edge shared by the church, number, district, postal-code and e-mail boxes (7080 + 1230 =
// 8310). It is 120 twips inside the 8430-wide window, matching colunaRotulo on the left.
constexpr int margemDireita = 8310;
constexpr int alturaCaixa = 315;
// Each row sits 420 twips under the one before: a 315-twip box plus a 105-twip gap.
constexpr int passoLinha = 420;

// Names and places a new box at the shared box height, then returns it, so a box can be made,
// placed and stored in one expression. The template keeps the caller's concrete type (QLineEdit,
// ComboEditavel or MascaraEntrada).
template <typename Caixa>
Caixa *posiciona(Caixa *caixa, const QString &nome, int left, int top, int width)
{
    caixa->setObjectName(nome);
    posicionaTwips(caixa, left, top, width, alturaCaixa);
    return caixa;
}

// A box's caption beside it, its text lined up with the box's.
void legenda(QWidget *caixa, const QString &texto, int left, int top, int width)
{
    // The caption is 255 twips tall and starts 30 twips below the box's top, so in a 315-twip box
    // it also ends 30 twips above the box's bottom. It is created on the box's parent.
    criaRotulo(caixa->parentWidget(), texto, left, top + 30, width, 255, caixa);
}

BotaoImagem *botao(QWidget *pai, const QString &nome, const QString &legenda, int left, int top)
{
    auto *b = new BotaoImagem(legenda, pai);
    b->setObjectName(nome);
    // Every button is 1800 by 615 twips.
    posicionaTwips(b, left, top, 1800, 615);
    return b;
}

} // namespace

JanelaEndereco::JanelaEndereco(const DesenhoRegistro &desenho, QWidget *parent)
    : JanelaModal(parent), desenho_(desenho)
{
    setObjectName(desenho_.janela);
    // The width is fixed for every register; only the height comes from the design, and
    // montaEndereco stretches the list over whatever height is left.
    setFixedSize(twips(larguraJanela), twips(desenho_.altura));
}

QString JanelaEndereco::rotulo() const
{
    return QStringLiteral("Formulário ") + desenho_.janela;
}

void JanelaEndereco::aoFechar()
{
    mostraFramePrincipal();
}

QLineEdit *JanelaEndereco::caixaTexto(const QString &texto, int leftRotulo, int larguraRotulo,
                                      const QString &nome, int left, int top, int width)
{
    // The caption has its own left edge and width because captions and boxes do not share columns
    // on every row, for example "Nº:" at 6600 beside its box at 7080.
    QLineEdit *caixa = posiciona(new QLineEdit(this), nome, left, top, width);
    legenda(caixa, texto, leftRotulo, top, larguraRotulo);
    return caixa;
}

ListaRegistros *JanelaEndereco::montaEndereco(int top, int colunaIgreja, const QList<CampoFormulario> &antes,
                                              const QList<CampoFormulario> &depois)
{
    int y = top;
    // The church caption runs from colunaRotulo to 60 twips short of its box. With colunaIgreja
    // 1200, the caption is 1020 wide and the box is 8310 - 1200 = 7110 wide.
    txtigreja = caixaTexto(QStringLiteral("Igreja:"), colunaRotulo, colunaIgreja - colunaRotulo - 60,
                           QStringLiteral("txtigreja"), colunaIgreja, y, margemDireita - colunaIgreja);

    y += passoLinha;
    txtendereco = caixaTexto(QStringLiteral("Endereço:"), colunaRotulo, 1060, QStringLiteral("txtendereco"),
                             colunaCaixa, y, 5280);
    txtnum = caixaTexto(QStringLiteral("Nº:"), 6600, 420, QStringLiteral("txtnum"), 7080, y, 1230);

    y += passoLinha;
    txtcomplemento = caixaTexto(QStringLiteral("Complem.:"), colunaRotulo, 1060,
                                QStringLiteral("txtcomplemento"), colunaCaixa, y, 2780);
    txtbairro = caixaTexto(QStringLiteral("Bairro:"), 4100, 1000, QStringLiteral("txtbairro"), 5160, y, 3150);

    y += passoLinha;
    txtcidade = caixaTexto(QStringLiteral("Cidade:"), colunaRotulo, 1060, QStringLiteral("txtcidade"),
                           colunaCaixa, y, 2880);
    // The state combo and the masked boxes are placed with posiciona and legenda directly, because
    // caixaTexto only makes QLineEdit boxes.
    CBUF = posiciona(new ComboEditavel(this), QStringLiteral("CBUF"), 4620, y, 800);
    legenda(CBUF, QStringLiteral("UF:"), 4200, y, 400);
    txtcep = posiciona(new MascaraEntrada(Mascara::Cep, this), QStringLiteral("txtcep"), 6120, y, 2190);
    legenda(txtcep, QStringLiteral("CEP:"), 5560, y, 500);

    y += passoLinha;
    txtddd = posiciona(new MascaraEntrada(Mascara::DDD, this), QStringLiteral("txtddd"), colunaCaixa, y, 600);
    legenda(txtddd, QStringLiteral("Fone:DDD:"), colunaRotulo, y, 1060);
    txtfone = posiciona(new MascaraEntrada(Mascara::Fone, this), QStringLiteral("txtfone"), 2980, y, 1500);
    legenda(txtfone, QStringLiteral("Fone Igreja"), 1890, y, 1030);

    y += passoLinha;
    txtcelular = posiciona(new MascaraEntrada(Mascara::Celular, this), QStringLiteral("txtcelular"),
                           colunaCaixa, y, 1700);
    legenda(txtcelular, QStringLiteral("Celular"), colunaRotulo, y, 1060);
    txtemail = caixaTexto(QStringLiteral("E.mail"), 3020, 700, QStringLiteral("txtemail"), 3780, y, 4530);

    // The extra 60 twips separate the button row from the last row of boxes.
    y += passoLinha + 60;
    // Buttons are 2040 twips apart (1800 wide plus a 240 gap): 120, 2160, 4200 and 6240, the last
    // ending at 8040.
    Cadastrar = botao(this, QStringLiteral("Cadastrar"), QStringLiteral("Cadastrar"), 120, y);
    Excluir = botao(this, QStringLiteral("Excluir"), QStringLiteral("Excluir"), 2160, y);
    Alterar = botao(this, QStringLiteral("Alterar"), QStringLiteral("Alterar"), 4200, y);
    Cmdlimpar = botao(this, QStringLiteral("Cmdlimpar"), QStringLiteral("Limpar"), 6240, y);

    // The order of these calls fixes the field order, and through colunasLista the list's column
    // order: the window's `antes`, then this block, then `depois`. Each entry pairs a table column
    // with its box and a list caption and width in twips. The number, telephone and mobile columns
    // take their names from the design.
    formulario_.adiciona(antes)
        .adiciona(QStringLiteral("Igreja"), txtigreja, {QStringLiteral("IGREJA SEDE"), 2600})
        .adiciona(QStringLiteral("endereco"), txtendereco, {QStringLiteral("ENDEREÇO"), 1200})
        .adiciona(desenho_.colunaNum, txtnum, {QStringLiteral("NUM."), 500})
        .adiciona(QStringLiteral("complemento"), txtcomplemento, {QStringLiteral("COMPLEMENTO"), 1000})
        .adiciona(QStringLiteral("bairro"), txtbairro, {QStringLiteral("BAIRRO"), 1200})
        .adiciona(QStringLiteral("CIDADE"), txtcidade, {QStringLiteral("CIDADE"), 1200})
        .adiciona(QStringLiteral("UF"), CBUF, {QStringLiteral("UF"), 500})
        .adiciona(QStringLiteral("cep"), txtcep, {QStringLiteral("CEP"), 1800})
        .adiciona(QStringLiteral("DDD"), txtddd, {QStringLiteral("DDD"), 400})
        .adiciona(desenho_.colunaFone, txtfone, {QStringLiteral("FONE"), 1440})
        .adiciona(desenho_.colunaCelular, txtcelular, {QStringLiteral("CELULAR"), 1440})
        .adiciona(QStringLiteral("Email"), txtemail, {QStringLiteral("EMAIL"), 2000})
        .adiciona(depois);
    const QList<ColunaLista> colunas = formulario_.colunasLista();

    // Skips the 615-twip button row plus 105 twips. From `top`, the list starts at top + 5×420 +
    // 480 + 720, so with top 120 it starts at 3420 and is altura - 3420 tall.
    y += 615 + 105;
    lista_ = new ListaRegistros(colunas, this);
    lista_->setObjectName(desenho_.lista);
    posicionaTwips(lista_, 0, y, larguraJanela, desenho_.altura - y);

    txtddd->setToolTip(QStringLiteral("Código de área (DDD)"));
    txtfone->setToolTip(QStringLiteral("Telefone da Igreja"));
    CBUF->setToolTip(QStringLiteral("Estado (UF) da ") + desenho_.dono);
    txtcep->setToolTip(QStringLiteral("CEP da ") + desenho_.dono);
    txtcelular->setToolTip(QStringLiteral("Celular da ") + desenho_.dono);
    txtemail->setToolTip(QStringLiteral("E-mail da ") + desenho_.dono);

    // Chains the masked telephone boxes in order: DDD to telephone, telephone to mobile, and
    // mobile to e-mail.
    txtddd->setProximo(txtfone);
    txtfone->setProximo(txtcelular);
    txtcelular->setProximo(txtemail);

    // The church, city and state boxes get the Caixa::Alta case rule.
    ForcaCaixa(txtigreja, Caixa::Alta);
    ForcaCaixa(txtcidade, Caixa::Alta);
    ForcaCaixa(CBUF, Caixa::Alta);

    // The window starts in insert state. Alterar and Excluir act on the key in Combo1, so they
    // stay off until a pick calls HabilitaBotoes.
    Cadastrar->setEnabled(true);
    Cmdlimpar->setEnabled(true);
    Alterar->setEnabled(false);
    Excluir->setEnabled(false);

    // The lambdas call the virtual handlers, so the subclass's overrides run. Passing `this` as
    // the context ends the connections together with the window.
    connect(lista_, &ListaRegistros::linhaEscolhida, this,
            [this](QTreeWidgetItem *item) { linhaClicada(item); });
    connect(Cadastrar, &QPushButton::clicked, this, [this] { Cadastrar_Click(); });
    connect(Alterar, &QPushButton::clicked, this, [this] { Alterar_Click(); });
    connect(Excluir, &QPushButton::clicked, this, [this] { Excluir_Click(); });
    connect(Cmdlimpar, &QPushButton::clicked, this, [this] { Cmdlimpar_Click(); });
    return lista_;
}

void JanelaEndereco::leNomeIgreja()
{
    // Each row overwrites the box, so the box ends with the last row's name.
    leLinhas(QStringLiteral("TbIgrejas"), {},
             [this](Recordset &r) { txtigreja->setText(r.field(QStringLiteral("Igreja"))); });
}

void JanelaEndereco::carregaLista(const std::function<void()> &porLinha)
{
    // Cleared first, so a reload does not append to the previous rows.
    lista_->limpa();
    leLinhas(desenho_.tabela, {}, [&](Recordset &r) {
        // Each row's list entry comes from formulario_, so its columns follow the field order set
        // in montaEndereco.
        lista_->adicionaLinha(formulario_.linhaLista(r));
        if (porLinha)
            porLinha();
    });
}

bool JanelaEndereco::copiaEscolhida(QTreeWidgetItem *item)
{
    // The buttons switch before the checks, so an empty list or a null item still leaves the
    // window in edit state.
    HabilitaBotoes(Cadastrar, Alterar, Excluir, true);
    if (lista_->linhas() == 0 || !item)
        return false;
    // Column 0 holds the row's key; Combo1 keeps it for a later rewrite or delete.
    Combo1 = item->text(0);
    formulario_.mostraLinha(item);
    return true;
}

void JanelaEndereco::insereLinha(const QList<QPair<QString, QString>> &extras)
{
    ValoresLinha valores = formulario_.valores();
    // Extras are appended after the form's values, as text variants.
    for (const auto &e : extras)
        valores << qMakePair(e.first, QVariant(e.second));
    AbreDB();
    // The qualified name reaches the free function, because the member insereLinha has the same
    // name and would otherwise hide it.
    tessavar::insereLinha(desenho_.tabela, valores);
    FechaDB();
}

void JanelaEndereco::regravaEscolhida()
{
    AbreDB();
    // A code that matches no row (deleted since the pick) fails, and the
    // caller reports it instead of a success over nothing written.
    regravaLinha(desenho_.tabela, QStringLiteral("codigo"), chaveRegistro(Combo1), formulario_.valores());
    FechaDB();
}

void JanelaEndereco::apagaEscolhida()
{
    AbreDB();
    // The row is found by the same `codigo` column and Combo1 key that the rewrite uses.
    apagaLinha(desenho_.tabela, QStringLiteral("codigo"), chaveRegistro(Combo1));
    FechaDB();
}

void JanelaEndereco::limpaEndereco()
{
    // The boxes are listed by hand. CBUF is not among them, so the state combo keeps its text.
    for (QLineEdit *b : std::initializer_list<QLineEdit *>{txtendereco, txtnum, txtigreja, txtcidade,
                                                            txtcomplemento, txtddd, txtbairro, txtcep,
                                                            txtfone, txtcelular, txtemail})
        b->setText(QString());
}

} // namespace tessavar

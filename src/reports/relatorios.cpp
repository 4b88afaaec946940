/*
 * Builds the reports window from static tables of layout data: frames, pairs of report and print
 * buttons, captions, filter combos, option groups, text boxes and list grids. Each control is
 * stored in an array slot indexed by its enum value, so the accessors, the handler hookups and the
 * filters reach controls by id rather than by name. The construction order matters: frames come
 * before anything placed in them, and every box exists before its caption is linked to it. The
 * family installers run next, and Form_Load runs last. Handlers connected through aoClicar,
 * aoEscolher and aoOpcao run under the window's error handling, and each print button gets its
 * filters on first request.
 */
#include "reports/relatorios.h"

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "controls/seletordata.h"
#include "data/erro.h"
#include "shell/acessotexto.h"
#include "shell/conventions.h"
#include "shell/picturebutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <array>

// The pictures are compiled into this library; a static library drops an
// unreferenced resource initialiser, so it is called here by name.
static void iniciaRecursosRelatorios()
{
    // Kept outside the namespace because the macro declares and calls the resource initialiser,
    // which lives in the global namespace.
    Q_INIT_RESOURCE(relatorios);
}

namespace tessavar {

namespace {

// Turns an enum value into an array slot. This assumes the enumerators are numbered from zero
// without gaps.
template <typename E>
constexpr int indice(E e)
{
    return static_cast<int>(e);
}

// Each count is its named enumerator plus one, so that enumerator must stay the last of its enum.
// An enumerator added after it would index past the end of its array.
constexpr int nBotoes = indice(BotaoRel::imprimirdizimistas) + 1;
constexpr int nCombos = indice(ComboRel::CBIGREJA) + 1;
constexpr int nCaixas = indice(CaixaRel::txtata) + 1;
constexpr int nOpcoes = indice(OpcaoRel::OptFichaEm) + 1;
constexpr int nGrupos = indice(GrupoRel::Ficha) + 1;
constexpr int nListas = indice(ListaRel::LstDados) + 1;

// Client area and placement, in twips; the window is as tall as the tithe
// row, the last, needs.
constexpr int larguraJanela = 7260;
constexpr int alturaJanela = 10455;
// Where the client area's top-left corner opens on the screen, in twips; setGeometry in the
// constructor uses it.
constexpr int esquerdaTela = 7125;
constexpr int topoTela = 885;

// The local static runs the resource initialiser on the first call only. Every later call just
// builds a path such as ":/relatorios/icones/membros.png". A name with no picture behind it gives
// a null pixmap.
QPixmap figura(const QString &nome)
{
    static const bool pronto = (iniciaRecursosRelatorios(), true);
    Q_UNUSED(pronto);
    return QPixmap(QStringLiteral(":/relatorios/icones/%1.png").arg(nome));
}

QFont fonteVerdana(qreal pontos)
{
    return fonteNomeada({QStringLiteral("Verdana")}, pontos, true);
}

// ---------------------------------------------------------------- the layout as data

struct DesenhoLinha {
    // The first four fields describe the report button (id, object name, caption, picture) placed
    // at x, y. The last four describe the print button beside it, placed at xi, yi. All positions
    // are in twips within the client area.
    BotaoRel icone;
    QString nomeIcone;
    QString legenda;
    QString figura;
    int x, y;
    BotaoRel imprimir;
    QString nomeImprimir;
    int xi, yi;
};

// Icons 1695 × 615, print buttons 1815 × 615; the tithe row stands last, below
// the inactive members' options, in the style of the rows above.
const QList<DesenhoLinha> &linhas()
{
    // Each entry fills two slots of the button array, so the nine rows give eighteen buttons. A
    // BotaoRel with no entry here keeps a null slot, and botao() returns null for it.
    static const QList<DesenhoLinha> t = {
        {BotaoRel::relcr, QStringLiteral("relcr"), QStringLiteral("Membros"), QStringLiteral("membros"), 360, 240,
         BotaoRel::ImprimirMembros, QStringLiteral("ImprimirMembros"), 5100, 225},
        {BotaoRel::cmdniversede, QStringLiteral("cmdniversede"), QStringLiteral("Aniversários de Nascimento"),
         QStringLiteral("aniversario"), 465, 2820, BotaoRel::ImprimirAniversarios,
         QStringLiteral("ImprimirAniversarios"), 5220, 2850},
        {BotaoRel::Casamentos, QStringLiteral("Casamentos"), QStringLiteral("Aniversários de Casamento"),
         QStringLiteral("casamento"), 465, 3645, BotaoRel::ImprimeCasamentos, QStringLiteral("ImprimeCasamentos"),
         5220, 3645},
        {BotaoRel::ChameleonBtn2, QStringLiteral("ChameleonBtn2"), QStringLiteral("Oficiais"),
         QStringLiteral("oficiais"), 465, 4365, BotaoRel::imprimioficiais, QStringLiteral("imprimioficiais"), 5220,
         4365},
        {BotaoRel::ChameleonBtn4, QStringLiteral("ChameleonBtn4"), QStringLiteral("Pastores"),
         QStringLiteral("pastores"), 465, 5085, BotaoRel::imprimipastores, QStringLiteral("imprimipastores"), 5220,
         5085},
        {BotaoRel::ChameleonBtn8, QStringLiteral("ChameleonBtn8"), QStringLiteral("Ficha do Membro"),
         QStringLiteral("ficha"), 465, 5820, BotaoRel::ImprimirFicha, QStringLiteral("ImprimirFicha"), 5220, 5820},
        {BotaoRel::ChameleonBtn10, QStringLiteral("ChameleonBtn10"), QStringLiteral("Lista de Presença"),
         QStringLiteral("presenca"), 480, 6705, BotaoRel::Imprimilista, QStringLiteral("Imprimilista"), 5220, 6705},
        {BotaoRel::ChameleonBtn12, QStringLiteral("ChameleonBtn12"), QStringLiteral("Inativos e Movimentação"),
         QStringLiteral("inativos"), 480, 7935, BotaoRel::imprimirinativos, QStringLiteral("imprimirinativos"), 5220,
         7935},
        {BotaoRel::ChameleonBtn1, QStringLiteral("ChameleonBtn1"), QStringLiteral("Relação de Dizimistas"),
         QStringLiteral("dizimistas"), 465, 9600, BotaoRel::imprimirdizimistas,
         QStringLiteral("imprimirdizimistas"), 5220, 9600},
    };
    return t;
}

// A frame: a borderless container; `pai` empty for the window itself.
struct DesenhoFrame {
    // Coordinates are relative to the frame named by `pai`, or to the window when `pai` is empty.
    QString nome;
    QString pai;
    int x, y, w, h;
};

const QList<DesenhoFrame> &frames()
{
    // A frame's parent must appear earlier in this list. paiDe looks the parent up by name when
    // the child is created, and falls back to the window if it is not found yet. Frame3 therefore
    // follows Frame1.
    static const QList<DesenhoFrame> t = {
        {QStringLiteral("Frame5"), QString(), 480, 1100, 1575, 1335},
        {QStringLiteral("Frame1"), QString(), 2160, 1100, 2295, 1575},
        {QStringLiteral("Frame3"), QStringLiteral("Frame1"), 1080, 0, 1095, 1035},
        // Tall enough for the minutes box at its foot.
        {QStringLiteral("Frame2"), QString(), 2300, 6600, 2790, 1260},
        {QStringLiteral("Frame4"), QString(), 2280, 7920, 2685, 1560},
    };
    return t;
}

// A caption and the box it names, a sibling of it (the frame of a group of
// options stands for them).
struct DesenhoRotulo {
    // `caixa` is found later among the direct children of the caption's own parent. A caption and
    // its box must therefore share a parent: lblProfessos and Frame3 both sit in Frame1, and
    // Label9 and DtpAssembleia both sit in Frame2.
    QString nome;
    QString texto;
    QString pai;
    int x, y, w, h;
    QString caixa;
};

const QList<DesenhoRotulo> &rotulos()
{
    static const QList<DesenhoRotulo> t = {
        {QStringLiteral("Label3"), QStringLiteral("Local...."), QString(), 2280, 600, 855, 255,
         QStringLiteral("CBCongregacao")},
        {QStringLiteral("lblProfessos"), QStringLiteral("Professos"), QStringLiteral("Frame1"), 0, 0, 1035, 210,
         QStringLiteral("Frame3")},
        {QStringLiteral("lblTodos"), QStringLiteral("Mês......"), QString(), 2325, 2970, 855, 255,
         QStringLiteral("CBMes")},
        {QStringLiteral("Label1"), QStringLiteral("Local...."), QString(), 2325, 3330, 855, 255,
         QStringLiteral("CBCongregacao2")},
        {QStringLiteral("Label12"), QStringLiteral("Mês......"), QString(), 2325, 3765, 855, 255,
         QStringLiteral("Combo2")},
        {QStringLiteral("Label11"), QStringLiteral("Local...."), QString(), 2325, 4125, 855, 255,
         QStringLiteral("Combo1")},
        {QStringLiteral("Label4"), QStringLiteral("Tipo....."), QString(), 2325, 4680, 855, 255,
         QStringLiteral("CBTipo")},
        {QStringLiteral("Label6"), QStringLiteral("Campo."), QString(), 2325, 5400, 855, 255,
         QStringLiteral("CBCampo")},
        {QStringLiteral("Label5"), QStringLiteral("Nome....."), QString(), 2325, 6210, 870, 225,
         QStringLiteral("CBMembro3")},
        {QStringLiteral("Label9"), QStringLiteral("Data da Assembléia"), QStringLiteral("Frame2"), 165, 45, 2070, 255,
         QStringLiteral("DtpAssembleia")},
        {QStringLiteral("Label8"), QStringLiteral("Nº. da Ata da Assembléia"), QStringLiteral("Frame2"), 135, 720, 2640,
         255, QStringLiteral("txtata")},
        {QStringLiteral("Label10"), QStringLiteral("Local..."), QString(), 2325, 9915, 855, 255,
         QStringLiteral("CBDizimos")},
    };
    return t;
}

// Filter combos, 1815 × 360; the hidden ones have no place.
struct DesenhoCombo {
    // x and y are read only when `visivel` is set; a hidden combo is only ever a carrier of
    // values.
    ComboRel id;
    QString nome;
    bool visivel;
    int x, y;
};

const QList<DesenhoCombo> &combos()
{
    // The last six are hidden carriers; igreja() reads four of them.
    static const QList<DesenhoCombo> t = {
        {ComboRel::CBCongregacao, QStringLiteral("CBCongregacao"), true, 3150, 465},
        {ComboRel::CBMes, QStringLiteral("CBMes"), true, 3120, 2820},
        {ComboRel::CBCongregacao2, QStringLiteral("CBCongregacao2"), true, 3120, 3195},
        {ComboRel::Combo2, QStringLiteral("Combo2"), true, 3120, 3645},
        {ComboRel::Combo1, QStringLiteral("Combo1"), true, 3120, 4020},
        {ComboRel::CBTipo, QStringLiteral("CBTipo"), true, 3120, 4605},
        {ComboRel::CBCampo, QStringLiteral("CBCampo"), true, 3120, 5280},
        {ComboRel::CBMembro3, QStringLiteral("CBMembro3"), true, 3120, 6120},
        {ComboRel::CBDizimos, QStringLiteral("CBDizimos"), true, 3120, 9840},
        {ComboRel::cbdia, QStringLiteral("cbdia"), false, 0, 0},
        {ComboRel::CBAno, QStringLiteral("CBAno"), false, 0, 0},
        {ComboRel::CBIPB, QStringLiteral("CBIPB"), false, 0, 0},
        {ComboRel::CBSINODO, QStringLiteral("CBSINODO"), false, 0, 0},
        {ComboRel::CBPRESBITERIO, QStringLiteral("CBPRESBITERIO"), false, 0, 0},
        {ComboRel::CBIGREJA, QStringLiteral("CBIGREJA"), false, 0, 0},
    };
    return t;
}

struct DesenhoOpcao {
    // `grupo` picks the GrupoOpcoes the button joins, `pai` the frame it stands in, and x, y, w, h
    // are in twips within that frame.
    OpcaoRel id;
    GrupoRel grupo;
    QString nome;
    QString texto;
    QString pai;
    int x, y, w, h;
    QFont fonte;
};

const QList<DesenhoOpcao> &opcoes()
{
    // One font per group of options. They enter the table only on the first call, when the static
    // list is built.
    const QFont sexo = fonteVerdana(9.75);
    const QFont professo = fonteVerdana(9);
    const QFont inativo = fonteTahoma(8.25, true);
    static const QList<DesenhoOpcao> t = {
        {OpcaoRel::OptTodos, GrupoRel::Sexo, QStringLiteral("OptTodos"), QStringLiteral("Todos"),
         QStringLiteral("Frame5"), 0, 0, 1575, 330, sexo},
        {OpcaoRel::OptHomens, GrupoRel::Sexo, QStringLiteral("OptHomens"), QStringLiteral("Homens"),
         QStringLiteral("Frame5"), 0, 360, 1575, 330, sexo},
        {OpcaoRel::OptMulheres, GrupoRel::Sexo, QStringLiteral("OptMulheres"), QStringLiteral("Mulheres"),
         QStringLiteral("Frame5"), 0, 700, 1575, 330, sexo},
        {OpcaoRel::OptSIM, GrupoRel::Professos, QStringLiteral("OptSIM"), QStringLiteral("Sim"),
         QStringLiteral("Frame3"), 0, 0, 1095, 330, professo},
        {OpcaoRel::OptNao, GrupoRel::Professos, QStringLiteral("OptNão"), QStringLiteral("Não"),
         QStringLiteral("Frame3"), 0, 360, 1095, 330, professo},
        {OpcaoRel::OptTodosProfessos, GrupoRel::Professos, QStringLiteral("OptTodosProfessos"),
         QStringLiteral("Todos"), QStringLiteral("Frame3"), 0, 700, 1095, 330, professo},
        {OpcaoRel::Option1, GrupoRel::Inativos, QStringLiteral("Option1"), QStringLiteral("Ex-Pastor da Igreja"),
         QStringLiteral("Frame4"), 15, 0, 2670, 240, inativo},
        {OpcaoRel::Option3, GrupoRel::Inativos, QStringLiteral("Option3"), QStringLiteral("Membro transferido"),
         QStringLiteral("Frame4"), 15, 240, 2670, 255, inativo},
        {OpcaoRel::Option4, GrupoRel::Inativos, QStringLiteral("Option4"), QStringLiteral("Membro excluído"),
         QStringLiteral("Frame4"), 15, 465, 2670, 255, inativo},
        {OpcaoRel::Option6, GrupoRel::Inativos, QStringLiteral("Option6"), QStringLiteral("Membro Rol em Separado"),
         QStringLiteral("Frame4"), 15, 720, 2670, 255, inativo},
        {OpcaoRel::Option7, GrupoRel::Inativos, QStringLiteral("Option7"), QStringLiteral("Membro falecido"),
         QStringLiteral("Frame4"), 15, 945, 2670, 255, inativo},
        {OpcaoRel::Option8, GrupoRel::Inativos, QStringLiteral("Option8"), QStringLiteral("Membro em disciplina"),
         QStringLiteral("Frame4"), 15, 1185, 2670, 255, inativo},
        {OpcaoRel::OptFichaEm, GrupoRel::Ficha, QStringLiteral("OptFichaEm"), QStringLiteral("Ficha em branco"),
         QString(), 2400, 5820, 2190, 270, fonteTahoma(9.75, true)},
    };
    return t;
}

struct DesenhoLista {
    ListaRel id;
    QString nome;
    QStringList titulos;
    int colunaOrdem; // -1: rows stay in the order added
};

const QList<DesenhoLista> &listas()
{
    // Each title becomes a column 1440 twips wide. Column 1 is the name column in every list but
    // LstAniversario, which sorts by column 7 ("MÊS NIVER"). An empty title gives an untitled
    // column.
    static const QList<DesenhoLista> t = {
        {ListaRel::LstMembros, QStringLiteral("LstMembros"),
         {QStringLiteral("Codigo"), QStringLiteral("NOME DO MEMBRO"), QStringLiteral("ONDE MORA"),
          QStringLiteral("ONDE CONGREGA"), QStringLiteral("CELULAR"), QStringLiteral("PROF."),
          QStringLiteral("CONTAGEM"), QStringLiteral("registro"), QStringLiteral("sexo")},
         1},
        {ListaRel::LstAniversario, QStringLiteral("LstAniversario"),
         {QStringLiteral("Codigo"), QString(), QStringLiteral("NOME DO MEMBRO"), QStringLiteral("CELULAR"),
          QStringLiteral("TELEFONE"), QStringLiteral("ONDE CONGREGA"), QStringLiteral("DIA"),
          QStringLiteral("MÊS NIVER"), QStringLiteral("nd"), QString(), QString(), QString(), QString()},
         7},
        {ListaRel::LstOficiais, QStringLiteral("LstOficiais"),
         {QStringLiteral("Codigo"), QStringLiteral("NOME DO OFICIAL"), QStringLiteral("CARGO"),
          QStringLiteral("ONDE CONGREGA"), QStringLiteral("MANDATO ATÉ")},
         1},
        {ListaRel::LstPastores, QStringLiteral("LstPastores"),
         {QStringLiteral("Codigo"), QStringLiteral("NOME DO PASTOR"), QStringLiteral("CAMPO"),
          QStringLiteral("TITULARIDADE"), QStringLiteral("INÍCIO"), QStringLiteral("FINAL")},
         1},
        {ListaRel::LstMembrosTransf, QStringLiteral("LstMembrosTransf"),
         {QStringLiteral("Codigo"), QStringLiteral("NOME DO MEMBRO"), QStringLiteral("DATA TRANSFERÊNCIA"),
          QStringLiteral("ATA"), QStringLiteral("DESTINO")},
         1},
        {ListaRel::LstMembrosExcluidos, QStringLiteral("LstMembrosExcluidos"),
         {QStringLiteral("Codigo"), QStringLiteral("NOME DO MEMBRO"), QStringLiteral("DATA DA  EXCLUSÃO"),
          QStringLiteral("ATA DA  EXCLUSÃO"), QStringLiteral("CELULAR"), QStringLiteral("PROF."),
          QStringLiteral("CONTAGEM")},
         1},
        {ListaRel::LstMembrosRol, QStringLiteral("LstMembrosRol"),
         {QStringLiteral("Codigo"), QStringLiteral("NOME DO MEMBRO"), QStringLiteral("ATA ROL SEPARADO"),
          QStringLiteral("DATA TOL SEPARADO"), QStringLiteral("CELULAR"), QStringLiteral("PROF."),
          QStringLiteral("CONTAGEM")},
         1},
        {ListaRel::LstDizimistas, QStringLiteral("LstDizimistas"),
         {QStringLiteral("Codigo"), QStringLiteral("NOME DO MEMBRO"), QStringLiteral("ONDE CONGREGA")},
         1},
        {ListaRel::LstPresenca, QStringLiteral("LstPresença"),
         {QStringLiteral("Codigo"), QStringLiteral("NOME DO MEMBRO"), QStringLiteral("ONDE MORA"),
          QStringLiteral("ONDE CONGREGA"), QStringLiteral("PROFESSO"), QStringLiteral("contagem")},
         1},
        {ListaRel::LstDados, QStringLiteral("LstDados"),
         {QStringLiteral("Codigo"), QStringLiteral("NOME DO MEMBRO"), QStringLiteral("DIA1"), QStringLiteral("MES1"),
          QStringLiteral("ANO1"), QStringLiteral("PAI"), QStringLiteral("MAE"), QStringLiteral("EST. CIVIL"),
          QStringLiteral("RUA"), QStringLiteral("BAIRRO"), QStringLiteral("CIDADE"), QStringLiteral("FONE"),
          QStringLiteral("CELULAR"), QStringLiteral("EMAIL"), QStringLiteral("PROFISSÃO"),
          QStringLiteral("ALFABETIZAÇÃO"), QStringLiteral("NACION"), QStringLiteral("PROFESSO"),
          QStringLiteral("CONGREGAÇÃO"), QStringLiteral("DATACAD"), QStringLiteral("REGISTRO"),
          QStringLiteral("NATURALIDADE"), QStringLiteral("SEXO"), QStringLiteral("ATA"), QString(), QString()},
         -1},
    };
    return t;
}

} // namespace

// ---------------------------------------------------------------- the window

struct UsrRelAniversarioSede::Controles {
    // Every slot starts null. The constructor fills every slot except `filtros`, which
    // defineFiltros fills one print button at a time.
    std::array<ChameleonBtn *, nBotoes> botoes{};
    std::array<ComboEditavel *, nCombos> combos{};
    std::array<QLineEdit *, nCaixas> caixas{};
    std::array<QRadioButton *, nOpcoes> opcoes{};
    std::array<GrupoOpcoes *, nGrupos> grupos{};
    std::array<ListaRegistros *, nListas> listas{};
    std::array<FiltrosImpressao *, nBotoes> filtros{}; // children of the window
    SeletorData *DtpAssembleia = nullptr;
};

namespace {

// findChild searches the whole tree below the window. A name it does not find places the widget on
// the window itself, at coordinates meant for the frame.
QWidget *paiDe(QWidget *janela, const QString &nome)
{
    if (nome.isEmpty())
        return janela;
    auto *w = janela->findChild<QWidget *>(nome);
    return w ? w : janela;
}

} // namespace

// The steps run in this order: frames, button rows, captions, combos, option groups and buttons,
// the date box, text boxes, caption links, lists, installers, then Form_Load. Each step relies on
// the ones before it having created the widgets it names.
UsrRelAniversarioSede::UsrRelAniversarioSede(const QList<Instalador> &familias, QWidget *parent)
    : JanelaModal(parent), c_(std::make_unique<Controles>())
{
    setObjectName(QStringLiteral("UsrRelAniversarioSede"));
    setWindowTitle(QStringLiteral("Relatórios"));
    // A fixed tool window: close box only, no taskbar button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(figura(QStringLiteral("janela"))));
    // Not centred: the client area opens at a fixed place on the screen.
    setGeometry(twips(esquerdaTela), twips(topoTela), twips(larguraJanela), twips(alturaJanela));
    setFixedSize(twips(larguraJanela), twips(alturaJanela));

    // Created first, so every later control that names a frame as parent finds it.
    for (const DesenhoFrame &f : frames()) {
        auto *w = new QWidget(paiDe(this, f.pai));
        w->setObjectName(f.nome);
        posicionaTwips(w, f.x, f.y, f.w, f.h);
    }

    // One printer icon is shared by every print button.
    const QIcon impressora(figura(QStringLiteral("impressora")));
    for (const DesenhoLinha &l : linhas()) {
        // Each picture at its 32 × 32, beside the caption.
        auto *icone = new ChameleonBtn(l.legenda, QIcon(figura(l.figura)), this);
        icone->setObjectName(l.nomeIcone);
        icone->defineFigura(ChameleonBtn::Figura::AoLado);
        posicionaTwips(icone, l.x, l.y, 1695, 615);
        if (l.icone == BotaoRel::ChameleonBtn12)
            icone->setFont(fonteTahoma(6.75, true));
        auto *imprimir = new ChameleonBtn(QStringLiteral("Imprimir"), impressora, this);
        imprimir->setObjectName(l.nomeImprimir);
        imprimir->defineFigura(ChameleonBtn::Figura::AoLado);
        posicionaTwips(imprimir, l.xi, l.yi, 1815, 615);
        // Both buttons of the row are stored under their own ids; the two ids differ per row.
        c_->botoes[indice(l.icone)] = icone;
        c_->botoes[indice(l.imprimir)] = imprimir;
    }

    // Collected rather than linked at once, since most of the boxes they name do not exist yet.
    QList<QPair<QLabel *, QString>> legendas; // each caption and its box's name
    for (const DesenhoRotulo &r : rotulos()) {
        QLabel *rotuloW = criaRotulo(paiDe(this, r.pai), r.texto, r.x, r.y, r.w, r.h);
        rotuloW->setObjectName(r.nome);
        rotuloW->setFont(fonteVerdana(9));
        legendas << qMakePair(rotuloW, r.caixa);
    }

    for (const DesenhoCombo &d : combos()) {
        // Only the member-name combo is a ComboNomes; it is still stored and returned as a
        // ComboEditavel.
        ComboEditavel *combo = d.id == ComboRel::CBMembro3 ? new ComboNomes(this) : new ComboEditavel(this);
        combo->setObjectName(d.nome);
        if (d.visivel) {
            posicionaTwips(combo, d.x, d.y, 1815, 360);
            combo->setFont(fonteTahoma(9.75, true));
        } else {
            // Carried, never shown: no screen reader finds it either.
            escondeCarregador(combo);
        }
        c_->combos[indice(d.id)] = combo;
    }

    // One GrupoOpcoes per GrupoRel, created before the options that join them. The groups hang on
    // the window even when their buttons sit in frames.
    for (int g = 0; g < nGrupos; ++g)
        c_->grupos[g] = new GrupoOpcoes(this);
    for (const DesenhoOpcao &o : opcoes()) {
        auto *opcao = new QRadioButton(o.texto, paiDe(this, o.pai));
        opcao->setObjectName(o.nome);
        opcao->setFont(o.fonte);
        posicionaTwips(opcao, o.x, o.y, o.w, o.h);
        c_->grupos[indice(o.grupo)]->adiciona(opcao);
        c_->opcoes[indice(o.id)] = opcao;
    }

    // Both the date box and the minutes box go here. If Frame2 is missing, they land on the window
    // instead.
    QWidget *frame2 = paiDe(this, QStringLiteral("Frame2"));
    // Edited part by part as every date box of the program.
    c_->DtpAssembleia = new SeletorData(frame2);
    c_->DtpAssembleia->setObjectName(QStringLiteral("DtpAssembleia"));
    posicionaTwips(c_->DtpAssembleia, 150, 285, 1575, 315);
    // An assembly is often dated ahead of time: "24/1/27" is 2027.
    c_->DtpAssembleia->defineAnos(EdicaoData::Anos::Proximos);

    // Of these six boxes only txtata is shown, in Frame2 under Label8. The other five are hidden
    // carriers on the window.
    static const QList<QPair<CaixaRel, QString>> caixas = {
        {CaixaRel::qUANTOS, QStringLiteral("qUANTOS")}, {CaixaRel::Text1, QStringLiteral("Text1")},
        {CaixaRel::Text4, QStringLiteral("Text4")},     {CaixaRel::Text2, QStringLiteral("Text2")},
        {CaixaRel::quorum, QStringLiteral("quorum")},   {CaixaRel::txtata, QStringLiteral("txtata")},
    };
    for (const auto &par : caixas) {
        const bool visivel = par.first == CaixaRel::txtata;
        auto *caixaW = new QLineEdit(visivel ? frame2 : this);
        caixaW->setObjectName(par.second);
        if (visivel)
            posicionaTwips(caixaW, 150, 930, 735, 300);
        else
            escondeCarregador(caixaW);
        c_->caixas[indice(par.first)] = caixaW;
    }
    c_->caixas[indice(CaixaRel::Text2)]->setText(QStringLiteral("3"));

    // Each caption names its box, now that every box is there.
    for (const auto &l : qAsConst(legendas))
        defineLegenda(l.first, l.first->parentWidget()->findChild<QWidget *>(l.second, Qt::FindDirectChildrenOnly));

    // Every list starts hidden, and colocaLista later places the one a report shows.
    for (const DesenhoLista &d : listas()) {
        QList<ColunaLista> colunas;
        for (const QString &t : d.titulos)
            colunas << ColunaLista{t, 1440};
        auto *l = new ListaRegistros(colunas, this);
        l->setObjectName(d.nome);
        if (d.colunaOrdem >= 0)
            l->defineOrdem(d.colunaOrdem, Qt::AscendingOrder);
        escondeCarregador(l);
        c_->listas[indice(d.id)] = l;
    }

    // Run after every control exists, so an installer can connect handlers and define filters by
    // id. An empty installer is skipped, and Form_Load sees whatever the installers set up.
    for (const Instalador &instala : familias) {
        if (instala)
            instala(*this);
    }
    Form_Load();
}

UsrRelAniversarioSede::~UsrRelAniversarioSede() = default;

// Like every accessor below, this returns the slot for the id as filled in by the constructor,
// with no check on the id.
ComboEditavel *UsrRelAniversarioSede::combo(ComboRel c) const
{
    return c_->combos[indice(c)];
}

ListaRegistros *UsrRelAniversarioSede::lista(ListaRel l) const
{
    return c_->listas[indice(l)];
}

QLineEdit *UsrRelAniversarioSede::caixa(CaixaRel c) const
{
    return c_->caixas[indice(c)];
}

ChameleonBtn *UsrRelAniversarioSede::botao(BotaoRel b) const
{
    return c_->botoes[indice(b)];
}

QRadioButton *UsrRelAniversarioSede::opcao(OpcaoRel o) const
{
    return c_->opcoes[indice(o)];
}

GrupoOpcoes *UsrRelAniversarioSede::grupo(GrupoRel g) const
{
    return c_->grupos[indice(g)];
}

SeletorData *UsrRelAniversarioSede::DtpAssembleia() const
{
    return c_->DtpAssembleia;
}

// Built from the current text of four hidden carrier combos, in the order CBIPB, CBSINODO,
// CBPRESBITERIO, CBIGREJA.
Igreja UsrRelAniversarioSede::igreja() const
{
    return {combo(ComboRel::CBIPB)->currentText(), combo(ComboRel::CBSINODO)->currentText(),
            combo(ComboRel::CBPRESBITERIO)->currentText(), combo(ComboRel::CBIGREJA)->currentText()};
}

LinhasLista UsrRelAniversarioSede::linhasDe(ListaRel l) const
{
    return tessavar::linhasDe(*lista(l));
}

QString UsrRelAniversarioSede::rotulo()
{
    // The form name that comTratamento is given for every handler of this window.
    return QStringLiteral("Formulário UsrRelAniversarioSede");
}

namespace {

// Connects a control's signal to a handler that runs under the window's error tail.
template <typename Emissor, typename Sinal>
void comCauda(UsrRelAniversarioSede *janela, Emissor *emissor, Sinal sinal, const QString &procedimento,
              std::function<void()> corpo)
{
    // The lambda holds its own copies of the procedure name and the body. With the window as
    // context, the connection ends when the window is destroyed.
    QObject::connect(emissor, sinal, janela, [procedimento, corpo = std::move(corpo)] {
        comTratamento(UsrRelAniversarioSede::rotulo(), procedimento, corpo);
    });
}

} // namespace

void UsrRelAniversarioSede::aoClicar(BotaoRel b, const QString &procedimento, std::function<void()> corpo)
{
    comCauda(this, botao(b), &QPushButton::clicked, procedimento, std::move(corpo));
}

void UsrRelAniversarioSede::aoEscolher(ComboRel c, const QString &procedimento, std::function<void()> corpo)
{
    comCauda(this, combo(c), &ComboEditavel::clique, procedimento, std::move(corpo));
}

void UsrRelAniversarioSede::aoOpcao(OpcaoRel o, const QString &procedimento, std::function<void()> corpo)
{
    comCauda(this, opcao(o), &QAbstractButton::clicked, procedimento, std::move(corpo));
}

void UsrRelAniversarioSede::colocaLista(ListaRel l)
{
    // Every list is hidden, the chosen one included, and then only the chosen one is given its
    // place and size.
    for (ListaRegistros *outra : c_->listas)
        outra->hide();
    posicionaTwips(lista(l), 7200, 960, 12975, 8835);
}

void UsrRelAniversarioSede::aoFechar()
{
    mostraFramePrincipal();
}

FiltrosImpressao *UsrRelAniversarioSede::filtros(BotaoRel imprimir) const
{
    // Null until defineFiltros has run for this print button.
    return c_->filtros[indice(imprimir)];
}

FiltrosImpressao &UsrRelAniversarioSede::defineFiltros(BotaoRel imprimir, const QList<ComboRel> &caixas,
                                                       ListaRel lista,
                                                       std::function<void(const QStringList &)> carrega,
                                                       bool avisaSemCarga)
{
    // A reference to the slot itself, so the new object is stored in place. Only the first call
    // creates the filters; later calls return the existing ones and ignore every other argument.
    FiltrosImpressao *&f = c_->filtros[indice(imprimir)];
    if (!f) {
        QList<ComboEditavel *> combos;
        for (ComboRel c : caixas)
            combos << combo(c);
        f = new FiltrosImpressao(combos, *this->lista(lista), std::move(carrega), avisaSemCarga, this);
    }
    return *f;
}

void UsrRelAniversarioSede::carregou(BotaoRel imprimir, const QStringList &textos)
{
    // Forwards the loaded texts only when filters were defined for this button; otherwise the
    // texts are dropped.
    if (FiltrosImpressao *f = filtros(imprimir))
        f->carregou(textos);
}

} // namespace tessavar

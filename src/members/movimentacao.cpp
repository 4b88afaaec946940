/*
 * Builds and runs a modal dialog that records a member's movement, such as a profession of faith,
 * a transfer, an exclusion or a reactivation. Each entry of the movimentos() table supplies an
 * option, a name box, a panel of dates and minutes boxes, and one or more records. Choosing an
 * option runs escolhe, which fills that name box and shows only that panel. "Registar" then checks
 * the name and the panel's dates, can look up the member's officer rows, and has grava write the
 * chosen record's columns in one transaction. The widgets are kept in maps keyed by object name
 * (caixas_, datas_, textos_, paineis_, opcoes_), which the table refers to by those names.
 */
#include "members/movimentacao.h"

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "controls/seletordata.h"
#include "data/consulta.h"
#include "data/database.h"
#include "data/erro.h"
#include "data/schema.h"
#include "base/clock.h"
#include "shell/acessotexto.h"
#include "shell/conventions.h"
#include "shell/picturebutton.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tessavar {

namespace {

// Layout, in twips.
constexpr int larguraJanela = 8040;
constexpr int margem = 120;
// 8040 − 2 × 120 = 7800 twips, so every frame fits between equal side margins.
constexpr int larguraQuadro = larguraJanela - 2 * margem;
constexpr int alturaOpcao = 285;
constexpr int passoOpcao = 330;
constexpr int colunaDireita = 3960;
constexpr int topoNomes = 2760;
constexpr int alturaNomes = 600;
// 2760 + 600 + 60 = 3420: all panels share this one place below the name row, and only one is
// shown at a time.
constexpr int topoPainel = topoNomes + alturaNomes + 60;
constexpr int alturaPainel = 1680;
constexpr int colunaEntrada = 4560;
constexpr int larguraEntrada = 1500;
// 4560 − 240 = 4320, so a caption ends a margin before the entry column.
constexpr int larguraRotulo = colunaEntrada - 2 * margem;
constexpr int alturaCaixa = 315;
// 3420 + 1680 + 120 = 5220, the buttons sit just below the panel area.
constexpr int topoBotoes = topoPainel + alturaPainel + 120;
constexpr int larguraBotao = 1800;
constexpr int alturaBotao = 615;

// The rows of a panel.
constexpr int linha1 = 300;
constexpr int linha2 = 720;
constexpr int linha3 = 1140;

// A styled frame placed in twips; the options, the name row and every panel sit on one of these.
QFrame *quadro(QWidget *pai, const QString &nome, int left, int top, int width, int height)
{
    auto *f = new QFrame(pai);
    f->setObjectName(nome);
    f->setFrameShape(QFrame::StyledPanel);
    posicionaTwips(f, left, top, width, height);
    return f;
}

// A panel row's caption, left of its box and its label.
QLabel *rotuloLinha(QWidget *caixa, const QString &nome, const QString &texto, int top)
{
    // The caption goes 30 twips below the box's top so that its text lines up with the box; it is
    // created on the box's parent, which is the panel.
    QLabel *r = criaRotulo(caixa->parentWidget(), texto, margem, top + 30, larguraRotulo, 255, caixa);
    r->setObjectName(nome);
    return r;
}

} // namespace

UsrMovimentacao::UsrMovimentacao(QWidget *parent) : JanelaModal(parent)
{
    montaTela();
    Form_Load();
}

QString UsrMovimentacao::rotulo() const
{
    return QStringLiteral("Formulário UsrMovimentacao");
}

void UsrMovimentacao::montaTela()
{
    setObjectName(QStringLiteral("UsrMovimentacao"));
    setWindowTitle(QStringLiteral("Movimentação de Corvandel"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The kinds, top to bottom; the last two share a row.
    const QVector<Movimento> &tabela = movimentos();
    // The height is 240 + 7 × 330 = 2550 twips, room for seven rows of options.
    Frame1 = quadro(this, QStringLiteral("Frame1"), margem, margem, larguraQuadro, 240 + 7 * passoOpcao);
    tipos_ = new GrupoOpcoes(this);
    int linhaTipo = 0;
    for (int i = 0; i < tabela.size(); ++i) {
        const Movimento &m = tabela.at(i);
        auto *o = new QRadioButton(m.legenda, Frame1);
        o->setObjectName(m.opcao);
        // Only the last kind goes to the right column. It moves linhaTipo back one, so it lands on
        // the same row as the kind before it. With nine kinds, kinds 0 to 6 take rows 0 to 6, and
        // kinds 7 and 8 both take row 7 at y = 150 + 7 × 330 = 2460.
        const bool direita = i == tabela.size() - 1;
        const bool partilhaLinha = i >= tabela.size() - 2;
        if (direita)
            --linhaTipo;
        // An option alone on its row takes the frame's width, so that the
        // longest caption shows whole.
        const int largura = partilhaLinha ? 3600 : larguraQuadro - 240 - margem;
        posicionaTwips(o, direita ? colunaDireita : 240, 150 + linhaTipo * passoOpcao, largura, alturaOpcao);
        ++linhaTipo;
        tipos_->adiciona(o);
        opcoes_.insert(m.opcao, o);
    }
    // A click is matched to its kind by the option's object name, and escolhe runs under the
    // handler labelled "<option>_Click".
    connect(tipos_, &GrupoOpcoes::clicada, this, [this](QRadioButton *o) {
        for (const Movimento &m : movimentos()) {
            if (m.opcao == o->objectName())
                comTratamento(rotulo(), m.opcao + QStringLiteral("_Click"), [this, &m] { escolhe(m); });
        }
    });

    // The name row: one caption and the five name boxes in one place.
    Frame14 = quadro(this, QStringLiteral("Frame14"), margem, topoNomes, larguraQuadro, alturaNomes);
    Label4 = criaRotulo(Frame14, comPontos(QStringLiteral("Nome do Membro"), 4), margem, 170, 1800, 255);
    Label4->setObjectName(QStringLiteral("Label4"));
    // Several kinds can share one name box. Only the first mention creates it, and all boxes are
    // stacked in the same place; escolhe later shows just one.
    for (const Movimento &m : tabela) {
        if (caixas_.contains(m.caixaNome))
            continue;
        auto *c = new ComboNomes(Frame14);
        c->setObjectName(m.caixaNome);
        posicionaTwips(c, 1980, 140, larguraQuadro - 1980 - margem, alturaCaixa);
        caixas_.insert(m.caixaNome, c);
    }
    // Names typed in the exclusion box are forced to upper case. caixaNome needs some kind to have
    // declared this box name.
    ForcaCaixa(caixaNome(QStringLiteral("CbMembroExclusão")), Caixa::Alta);

    montaPaineis();

    // Out of sight: the year of the kind chosen, and what the officer look-up read.
    ano_ = new QLineEdit(QStringLiteral("ano"), this);
    ano_->setObjectName(QStringLiteral("ano"));
    // Placed 600 twips beyond the window's fixed width, so it is never seen.
    posicionaTwips(ano_, larguraJanela + 600, 0, 1000, alturaCaixa);
    // Tab must not lead into a box no one can see, nor a screen reader.
    ano_->setFocusPolicy(Qt::NoFocus);
    escondeDosLeitores(ano_);
    // Carried, never shown: no screen reader finds them either.
    txtcongrega = new QLineEdit(this);
    txtcongrega->setObjectName(QStringLiteral("txtcongrega"));
    escondeCarregador(txtcongrega);
    CBCodigo = new ComboEditavel(this);
    CBCodigo->setObjectName(QStringLiteral("CBCodigo"));
    escondeCarregador(CBCodigo);
    // The code column has width 0 and stays hidden; rows sort by code, ascending.
    LstOficiais = new ListaRegistros({{QStringLiteral("Codigo"), 0}, {QStringLiteral("Ativo"), 4040}}, this);
    LstOficiais->setObjectName(QStringLiteral("LstOficiais"));
    LstOficiais->defineOrdem(0, Qt::AscendingOrder);
    escondeCarregador(LstOficiais);

    cmdCadMovimentacao = new BotaoImagem(QStringLiteral("Registar"), this);
    cmdCadMovimentacao->setObjectName(QStringLiteral("cmdCadMovimentação"));
    cmdCadMovimentacao->setIcon(iconeShell(QStringLiteral("cadastrar")));
    posicionaTwips(cmdCadMovimentacao, margem, topoBotoes, larguraBotao, alturaBotao);
    Cmdlimpar = new BotaoImagem(QStringLiteral("Limpar"), this);
    Cmdlimpar->setObjectName(QStringLiteral("Cmdlimpar"));
    posicionaTwips(Cmdlimpar, margem + larguraBotao + 120, topoBotoes, larguraBotao, alturaBotao);
    cmdAlterarMembro = new BotaoImagem(QStringLiteral("Alterar"), this);
    cmdAlterarMembro->setObjectName(QStringLiteral("cmdAlterarMembro"));
    posicionaTwips(cmdAlterarMembro, margem + 2 * (larguraBotao + 120), topoBotoes, larguraBotao, alturaBotao);
    // "Alterar" is there, always disabled, and does nothing.
    cmdAlterarMembro->setEnabled(false);

    connect(cmdCadMovimentacao, &QAbstractButton::clicked, this, [this] { cmdCadMovimentacao_Click(); });
    connect(Cmdlimpar, &QAbstractButton::clicked, this, [this] { Cmdlimpar_Click(); });

    // The height is 5220 + 615 + 180 = 6015 twips: the buttons plus a bottom margin.
    setFixedSize(twips(larguraJanela), twips(topoBotoes + alturaBotao + 180));
}

void UsrMovimentacao::montaPaineis()
{
    // Each picker is stored in datas_ under its object name. The kinds' dataAno and the date
    // columns find it there.
    auto criaData = [this](QWidget *pai, const QString &nome, int top) {
        auto *d = new SeletorData(pai);
        d->setObjectName(nome);
        posicionaTwips(d, colunaEntrada, top, larguraEntrada, alturaCaixa);
        datas_.insert(nome, d);
        return d;
    };
    // Minutes boxes keep what is typed; the destination is in upper case.
    auto criaTexto = [this](QWidget *pai, const QString &nome, int top, int width, Caixa caixa) {
        auto *t = new QLineEdit(pai);
        t->setObjectName(nome);
        posicionaTwips(t, colunaEntrada, top, width, alturaCaixa);
        ForcaCaixa(t, caixa);
        textos_.insert(nome, t);
        return t;
    };
    // Panels are keyed by the int value of Painel, so escolhe can show the one whose key equals
    // the kind's panel.
    auto criaPainel = [this](Painel p, const QString &nome) {
        QFrame *f = quadro(this, nome, margem, topoPainel, larguraQuadro, alturaPainel);
        paineis_.insert(static_cast<int>(p), f);
        return f;
    };

    QFrame *f = criaPainel(Painel::Profissao, QStringLiteral("Frame2"));
    rotuloLinha(criaData(f, QStringLiteral("DTPicker1"), linha1), QStringLiteral("Label2"),
                QStringLiteral("Data da Profissão de Fé e Batismo"), linha1);
    rotuloLinha(criaTexto(f, QStringLiteral("Text1"), linha2, larguraEntrada, Caixa::Nenhuma), QStringLiteral("Label3"),
                comPontos(QStringLiteral("Ata  nº"), 61), linha2);

    f = criaPainel(Painel::Transferencia, QStringLiteral("Frame5"));
    rotuloLinha(criaData(f, QStringLiteral("DTPArrolamento"), linha1), QStringLiteral("Label1"),
                comPontos(QStringLiteral("Data expedição de Carta  de Transferência"), 3), linha1);
    rotuloLinha(criaTexto(f, QStringLiteral("txtAta"), linha2, larguraEntrada, Caixa::Nenhuma),
                QStringLiteral("Label33"), comPontos(QStringLiteral("Ata nº"), 63), linha2);
    rotuloLinha(criaTexto(f, QStringLiteral("Text3"), linha3, 2 * larguraEntrada, Caixa::Alta),
                QStringLiteral("Label6"), comPontos(QStringLiteral("Transferido para a Igreja"), 8), linha3);

    f = criaPainel(Painel::Compartilhado, QStringLiteral("Frame3"));
    // This group is separate from tipos_, so choosing Exclusão or Rol does not uncheck the kind.
    // Its options also go into opcoes_, where registroEscolhido finds them by name.
    opcoesPainel_ = new GrupoOpcoes(this);
    Option5 = new QRadioButton(QStringLiteral("Exclusão"), f);
    Option5->setObjectName(QStringLiteral("Option5"));
    posicionaTwips(Option5, margem, 120, 1500, alturaOpcao);
    Option6 = new QRadioButton(QStringLiteral("Rol em Separado"), f);
    Option6->setObjectName(QStringLiteral("Option6"));
    posicionaTwips(Option6, 1800, 120, 2000, alturaOpcao);
    Option9 = new QRadioButton(QStringLiteral("Falecimento"), f);
    Option9->setObjectName(QStringLiteral("Option9"));
    posicionaTwips(Option9, colunaDireita, 120, 1800, alturaOpcao);
    for (QRadioButton *o : {Option5, Option6, Option9}) {
        opcoesPainel_->adiciona(o);
        opcoes_.insert(o->objectName(), o);
    }
    // Two captions share the act date's row. Label10 starts hidden and is unlinked from the
    // picker; mostraPainelCompartilhado swaps the two.
    SeletorData *dataAto = criaData(f, QStringLiteral("DTPicker2"), linha2);
    Label8 = rotuloLinha(dataAto, QStringLiteral("Label8"), comPontos(QStringLiteral("Data"), 65), linha2);
    // Of the two captions in one place, the one shown is the date's label.
    Label10 = rotuloLinha(dataAto, QStringLiteral("Label10"), QStringLiteral("Data do Falecimento"), linha2);
    Label10->hide();
    defineLegenda(Label10, nullptr);
    rotuloLinha(criaTexto(f, QStringLiteral("Text2"), linha3, larguraEntrada, Caixa::Nenhuma),
                QStringLiteral("Label5"), comPontos(QStringLiteral("Ata  nº"), 62), linha3);

    f = criaPainel(Painel::Reativacao, QStringLiteral("Frame4"));
    rotuloLinha(criaData(f, QStringLiteral("DTPicker3"), linha1), QStringLiteral("Label9"),
                comPontos(QStringLiteral("Data da Reativação de Membro"), 24), linha1);
    rotuloLinha(criaTexto(f, QStringLiteral("Text4"), linha2, larguraEntrada, Caixa::Nenhuma),
                QStringLiteral("Label7"), comPontos(QStringLiteral("Ata  nº"), 64), linha2);
}

// Every picker starts on today. Nothing below the options is shown until a kind is chosen, and a
// failing step does not stop the rest.
void UsrMovimentacao::Form_Load()
{
    // Every step passes over its failure.
    ignorandoFalha([] { CriaTabelasAviso(); });
    ignorandoFalha([this] { Centraliza(this); });
    for (SeletorData *d : qAsConst(datas_))
        d->setDate(hoje());
    Frame14->hide();
    for (QFrame *p : qAsConst(paineis_))
        p->hide();
    ignorandoFalha([this] { carregar(); });
}

void UsrMovimentacao::aoFechar()
{
    mostraFramePrincipal();
}

void UsrMovimentacao::carregar()
{
    comTratamento(rotulo(), QStringLiteral("carregar"), [this] {
        // Every name box is emptied here; escolhe fills only the box of the kind that was chosen.
        for (ComboNomes *c : qAsConst(caixas_)) {
            c->clear();
            c->limpa();
        }
    });
}

// Unchecks the kind, hides the panels and the name row, and empties Text1, Text2 and Text4.
// txtAta, Text3 and the pickers keep their contents.
void UsrMovimentacao::Limpar()
{
    comTratamento(rotulo(), QStringLiteral("Limpar"), [this] {
        tipos_->limpa();
        for (QFrame *p : qAsConst(paineis_))
            p->hide();
        Frame14->hide();
        for (const char *nome : {"Text2", "Text1", "Text4"})
            textos_.value(QString::fromLatin1(nome))->clear();
    });
}

void UsrMovimentacao::escolhe(const Movimento &m)
{
    ComboNomes *caixa = caixaNome(m.caixaNome);
    caixa->clear();
    caixa->limpa();
    // The kind's condition picks the members; each entry shows Membro and carries codigo, as the
    // key used by the register click.
    carregaNomes(caixa, QStringLiteral("SELECT codigo, Membro FROM TBMembros WHERE %1 ORDER BY codigo").arg(m.condicao),
                 QStringLiteral("Membro"), QStringLiteral("codigo"), chaveRegistro);

    for (auto it = paineis_.cbegin(); it != paineis_.cend(); ++it)
        it.value()->setVisible(it.key() == static_cast<int>(m.painel));
    Frame14->show();
    Label4->show();
    for (ComboNomes *c : qAsConst(caixas_))
        c->setVisible(c == caixa);
    // The name row's one caption names the box it shows.
    defineLegenda(Label4, caixa);
    if (m.painel == Painel::Compartilhado)
        mostraPainelCompartilhado(m);
    // The year is taken from the picker named by dataAno when the kind is chosen, in the picker's
    // "yyyy" form. Changing that picker afterwards does not update ano_ until the kind is chosen
    // again.
    if (!m.dataAno.isEmpty())
        ano_->setText(datas_.value(m.dataAno)->date().toString(QStringLiteral("yyyy")));
}

void UsrMovimentacao::mostraPainelCompartilhado(const Movimento &m)
{
    // One panel serves three modes. SoExclusao checks and shows only Exclusão, ExclusaoOuRol shows
    // Exclusão and Rol, and Falecimento shows only its own option, at the left end of the row.
    const bool falecimento = m.opcoes == OpcoesPainel::Falecimento;
    if (m.opcoes == OpcoesPainel::SoExclusao)
        opcoesPainel_->escolhe(Option5);
    Option5->setVisible(m.opcoes == OpcoesPainel::ExclusaoOuRol || m.opcoes == OpcoesPainel::SoExclusao);
    Option6->setVisible(m.opcoes == OpcoesPainel::ExclusaoOuRol);
    Option9->setVisible(falecimento);
    // "Falecimento" alone stands at the left end of the row.
    posicionaTwips(Option9, falecimento ? margem : colunaDireita, 120, 1800, alturaOpcao);
    Label10->setVisible(falecimento);
    Label8->setVisible(!falecimento);
    if (!falecimento)
        Label8->setText(m.legendaData);
    // The visible caption becomes the picker's legend and the hidden one is unlinked, so the date
    // check's message names what the user sees.
    defineLegenda(falecimento ? Label8 : Label10, nullptr);
    defineLegenda(falecimento ? Label10 : Label8, datas_.value(QStringLiteral("DTPicker2")));
}

const Movimento *UsrMovimentacao::escolhido() const
{
    // The chosen option is mapped back to its kind by object name. Without one, nullptr makes the
    // register click do nothing.
    const QRadioButton *o = tipos_->escolhida();
    if (!o)
        return nullptr;
    for (const Movimento &m : movimentos()) {
        if (m.opcao == o->objectName())
            return &m;
    }
    return nullptr;
}

const RegistroMovimento *UsrMovimentacao::registroEscolhido(const Movimento &m) const
{
    // The first record wins if it needs no panel option or if its option is checked, so the order
    // of m.registros decides between them. If none fits, the result is nullptr.
    for (const RegistroMovimento &r : m.registros) {
        if (r.opcaoPainel.isEmpty() || opcoes_.value(r.opcaoPainel)->isChecked())
            return &r;
    }
    return nullptr;
}

void UsrMovimentacao::cmdCadMovimentacao_Click()
{
    // This is cleared only when the name or a date is refused, so the form stays for correction.
    // Other early returns, such as no kind chosen or no record, still clear and reload the window.
    bool reinicia = true;
    const bool ok = comTratamento(rotulo(), QStringLiteral("cmdCadMovimentação_Click"), [this, &reinicia] {
        AtualizaTBMembros();
        const Movimento *m = escolhido();
        if (!m)
            return;
        const RegistroMovimento *r = registroEscolhido(*m);
        if (!r) {
            MsgPadrao(QStringLiteral("Você precisa definir se é exclusão ou rol em separado"), MsgIcon::Exclamation);
            return;
        }
        ComboNomes *caixa = caixaNome(m->caixaNome);
        const QString nome = caixa->currentText();
        if (!CampoObrigatorio(nome, QStringLiteral("Você deve informar o nome do Membro!"), MsgIcon::Exclamation,
                              caixa)) {
            reinicia = false;
            return;
        }
        // The act's date, on the kind's panel, must be there and be a date,
        // stored or not: an act is never registered without one.
        const QFrame *painel = paineis_.value(static_cast<int>(m->painel));
        // Every picker on the kind's panel is checked, and an empty one is refused under the
        // caption currently linked to it.
        for (SeletorData *d : painel->findChildren<SeletorData *>()) {
            if (!d->confere(legendaDe(d), SeletorData::Vazia::Recusa)) {
                reinicia = false;
                return;
            }
        }
        // An entry picked from the list is that member; a typed name is
        // looked up by name.
        const int escolha = caixa->escolhida();
        // An index of 0 or more means an entry was picked, and its code becomes the key. A typed
        // name gives an invalid key, and grava then searches by name.
        const QVariant chave = escolha >= 0 ? caixa->itemData(escolha) : QVariant();
        // The officer lookup only runs for records that involve officers; it fills LstOficiais and
        // copies the first row into CBCodigo and txtcongrega.
        if (r->oficiais != Oficiais::Nenhum) {
            carregaOficiais(caixa);
            copiaOficial();
        }
        // Officer rows are retired only for Inativa records, and only when the lookup found a row:
        // copiaOficial leaves txtcongrega empty otherwise.
        const bool retiraOficiais = r->oficiais == Oficiais::Inativa && !txtcongrega->text().isEmpty();
        // Zero rows written means no member matched the key or name, and nothing was committed.
        if (grava(*r, nome, chave, retiraOficiais) == 0) {
            MsgPadrao(QStringLiteral("Nenhum membro com o nome ") + nome +
                          QStringLiteral(" foi encontrado. Nada foi registrado."),
                      MsgIcon::Exclamation);
        } else if (!r->antes.isEmpty() || !r->depois.isEmpty()) {
            MsgPadrao(r->antes + nome + r->depois, MsgIcon::Exclamation);
        }
    });
    // After a failure the window stays as it was, so the user may try again.
    if (ok && reinicia) {
        Limpar();
        carregar();
    }
}

QVariant UsrMovimentacao::valor(const ColunaMovimento &c) const
{
    switch (c.fonte) {
    case ColunaMovimento::Fonte::Fixo: return c.valor;
    // Data columns store the picker's text and Texto columns the box's text, both looked up by the
    // object name held in c.valor; Ano stores the hidden year box.
    case ColunaMovimento::Fonte::Data: return datas_.value(c.valor)->texto();
    case ColunaMovimento::Fonte::Texto: return textos_.value(c.valor)->text();
    case ColunaMovimento::Fonte::Ano: return ano_->text();
    }
    return QVariant();
}

int UsrMovimentacao::grava(const RegistroMovimento &r, const QString &nome, const QVariant &chave,
                           bool retiraOficiais)
{
    ValoresLinha valores;
    // The values are read from the boxes before the database is opened, so every matched member
    // row receives the same values.
    for (const ColunaMovimento &c : r.colunas)
        valores << qMakePair(c.coluna, valor(c));
    const QString ano = ano_->text();
    int linhas = 0;
    AbreDB();
    {
        // The officer rows and the member row are written together or not at all.
        Transacao transacao;
        if (retiraOficiais) {
            // Every serving row of the member: a deacon later elected elder has two.
            percorreLinhas(QStringLiteral("SELECT * FROM TBOficiais WHERE Membro = ? COLLATE NOCASE "
                                          "AND Ativo LIKE 'SIM%' ORDER BY codigo"),
                           {nome},
                           [&ano](Recordset &oficial) {
                               oficial.setField(QStringLiteral("Ativo"), QStringLiteral("NÃO"));
                               oficial.setField(QStringLiteral("ano"), ano);
                               oficial.update();
                           },
                           adOpenStatic, adLockOptimistic);
        }
        const bool porChave = chave.isValid();
        // A key selects the one row with that code. A name selects every row of that name when
        // todasAsLinhas is set, or otherwise only the row with the lowest code.
        const QString fonte =
            porChave ? QStringLiteral("SELECT * FROM TBMembros WHERE codigo = ?")
                     : QStringLiteral("SELECT * FROM TBMembros WHERE Membro = ? COLLATE NOCASE ORDER BY codigo%1")
                           .arg(r.todasAsLinhas ? QString() : QStringLiteral(" LIMIT 1"));
        percorreLinhas(
            fonte, {porChave ? chave : QVariant(nome)},
            [&valores, &linhas](Recordset &membro) {
                for (const auto &v : valores)
                    membro.setField(v.first, v.second);
                membro.update();
                ++linhas;
            },
            adOpenStatic, adLockOptimistic);
        // No member row: the officer rows stay as they were too.
        if (linhas > 0)
            transacao.commit();
    }
    FechaDB();
    return linhas;
}

void UsrMovimentacao::carregaOficiais(const ComboNomes *caixa)
{
    LstOficiais->limpa();
    QTreeWidgetItem *primeira = nullptr;
    // Rows are read by code; the name is compared without regard to case.
    leLinhas(QStringLiteral("SELECT codigo, Ativo FROM TBOficiais WHERE Membro = ? COLLATE NOCASE ORDER BY codigo"),
             {caixa->currentText()}, [this, &primeira](Recordset &r) {
                 QTreeWidgetItem *linha =
                     LstOficiais->adicionaLinha({r.field(QStringLiteral("codigo")), r.field(QStringLiteral("Ativo"))});
                 if (!primeira)
                     primeira = linha;
             });
    // The selected row is the first one read, wherever the sorted list put it.
    LstOficiais->selecionaLinha(primeira);
}

void UsrMovimentacao::copiaOficial()
{
    // An empty list gives no row, and an empty txtcongrega means no officer was found.
    const QTreeWidgetItem *linha = LstOficiais->linhas() > 0 ? LstOficiais->linhaSelecionada() : nullptr;
    if (!linha) {
        // The flag always describes the member just looked up.
        txtcongrega->clear();
        return;
    }
    CBCodigo->setEditText(linha->text(0));
    txtcongrega->setText(linha->text(1));
}

void UsrMovimentacao::LoadOficiaisTransferencia()
{
    // The two wrappers for transfers and exclusions differ only in which name box the lookup
    // reads.
    carregaOficiais(caixaNome(QStringLiteral("CBMembroTransferência")));
}

void UsrMovimentacao::VerOficiaisTransferencia()
{
    copiaOficial();
}

void UsrMovimentacao::LoadOficiaisExclusao()
{
    carregaOficiais(caixaNome(QStringLiteral("CbMembroExclusão")));
}

void UsrMovimentacao::VerOficiaisExclusao()
{
    copiaOficial();
}

} // namespace tessavar

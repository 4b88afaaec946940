/*
 * Builds and runs a modal window, laid out from a Desenho, for one year's office holders: a year
 * box, one name box per office, the minutes number and a reference list of members. Picking a year
 * or pressing Ver clears the boxes, has carregaAno load the year, and copies the first row of the
 * hidden year list into the boxes and the hidden code box. gravaLinha writes the boxes back as a
 * new row, or over the row with that code. The hidden list's columns, the fields read into it and
 * the table's column order must all line up by position.
 */
#include "church/cargosano.h"

#include "data/consulta.h"
#include "data/database.h"
#include "data/erro.h"
#include "shell/acessotexto.h"
#include "shell/conventions.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace tessavar {

namespace {

// Layout, in twips.
const int esquerda = 240;
// The dotted captions need about 2900 twips in the usual sans-serif faces:
// they end short of the boxes instead of being cut off.
const int larguraRotulo = 3000;
// Every office box starts at this column; the captions, 3000 wide from 240, end 60 twips before
// it.
const int colunaCaixa = 3300;
const int larguraCaixa = 4500;
// Each row is 420 twips below the last; with boxes 315 high, that leaves 105 between them.
const int passo = 420;
const int alturaCaixa = 315;
const int larguraJanela = 8040;
const int alturaLista = 2400;

// The caption left of each office box.
QString rotuloCargo(const QString &objeto)
{
    if (objeto == QLatin1String("CBPresidente"))
        return QStringLiteral("Presidente.................................");
    if (objeto == QLatin1String("CBVice"))
        return QStringLiteral("Vice-Presidente.........................");
    if (objeto == QLatin1String("CBSecretario"))
        return QStringLiteral("Secretário..................................");
    return QStringLiteral("Tesoureiro.................................");
}

const QString colunaCodigo = QStringLiteral("Codigo");

// The picture of "Ver": a magnifying glass, drawn so as not to depend on the
// desktop's icon theme.
QIcon lupa()
{
    // A 32 by 32 transparent picture: the handle runs diagonally from (20,20) to (28,28), then the
    // lens circle, 18 across from 3.5, is drawn over it.
    QPixmap imagem(32, 32);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(90, 60, 30), 5, Qt::SolidLine, Qt::RoundCap));
    pintor.drawLine(QPointF(20, 20), QPointF(28, 28));
    pintor.setPen(QPen(QColor(50, 50, 50), 3));
    pintor.setBrush(QColor(205, 228, 248));
    pintor.drawEllipse(QRectF(3.5, 3.5, 18, 18));
    return QIcon(imagem);
}

} // namespace

CargosAno::CargosAno(const Desenho &desenho, QWidget *parent)
    : JanelaModal(parent), desenho_(desenho)
{
    montaTela();
}

QString CargosAno::rotulo() const
{
    return QStringLiteral("Formulário ") + desenho_.janela;
}

void CargosAno::montaTela()
{
    setObjectName(desenho_.janela);
    setWindowTitle(desenho_.legenda);
    // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
    // button remain.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    flags |= desenho_.ferramenta ? Qt::Tool : Qt::Dialog;
    setWindowFlags(flags);

    // Each row's caption stands left of its box and is its label.
    const auto legenda = [this](QWidget *caixa, const QString &texto, int y) {
        // The caption is 255 high and starts 30 below the box's top, so it is centred on the
        // 315-high box.
        criaRotulo(this, texto, esquerda, y + 30, larguraRotulo, 255, caixa);
    };

    int y = 240;
    CBAno = new ComboEditavel(this);
    CBAno->setObjectName(QStringLiteral("CBAno"));
    CBAno->lineEdit()->setMaxLength(desenho_.larguraTexto);
    posicionaTwips(CBAno, colunaCaixa, y, 1500, alturaCaixa);
    legenda(CBAno, QStringLiteral("Ano Eclesiástico........................"), y);
    // The filter goes on both the box and its line edit, so eventFilter sees the wheel wherever it
    // arrives.
    CBAno->installEventFilter(this);
    CBAno->lineEdit()->installEventFilter(this);
    // Only a pick from the list: a typed year that matches an entry is none.
    connect(CBAno, &ComboEditavel::clique, this, [this] { CBAno_Click(); });

    Ver = new BotaoImagem(QString(), this);
    Ver->setObjectName(QStringLiteral("Ver"));
    Ver->setIcon(lupa());
    Ver->setToolTip(QStringLiteral("Ver"));
    Ver->setAccessibleName(QStringLiteral("Ver"));
    // The year box ends at 3300 + 1500 = 4800 and the button starts at 4860; starting 45 above and
    // 405 high, it stands 45 twips beyond the box at top and bottom.
    posicionaTwips(Ver, colunaCaixa + 1560, y - 45, 420, 405);

    // One name box per office, in the Desenho's order; cargos_ keeps that order, and
    // copiaPrimeiraLinha and gravaLinha rely on it.
    for (const Cargo &c : desenho_.cargos) {
        y += passo;
        auto *caixa = new ComboNomes(this);
        caixa->setObjectName(c.objeto);
        caixa->lineEdit()->setMaxLength(desenho_.larguraTexto);
        posicionaTwips(caixa, colunaCaixa, y, larguraCaixa, alturaCaixa);
        legenda(caixa, rotuloCargo(c.objeto), y);
        ForcaCaixa(caixa, Caixa::Alta);
        caixa->installEventFilter(this);
        caixa->lineEdit()->installEventFilter(this);
        cargos_ << caixa;
    }

    y += passo;
    txtata = new QLineEdit(this);
    txtata->setObjectName(QStringLiteral("txtata"));
    txtata->setMaxLength(desenho_.larguraTexto);
    posicionaTwips(txtata, colunaCaixa, y, 1500, alturaCaixa);
    legenda(txtata, QStringLiteral("Ata nº........................................."), y);
    ForcaCaixa(txtata, Caixa::Nenhuma);

    y += passo;
    criaRotulo(this, QStringLiteral("Membros:"), esquerda, y + 30, 1500, 255);
    y += 300;
    // The code column has width 0; the three shown columns take 7300 of the list's 8040 - 2 * 240
    // = 7560 twips.
    const QList<ColunaLista> colunas = {{QStringLiteral("Codigo"), 0},
                                        {desenho_.cabecalhoNome, 3700},
                                        {QStringLiteral("CONGREGA"), 1800},
                                        {QStringLiteral("FINAL MANDATO"), 1800}};
    lista_ = new ListaRegistros(colunas, this);
    lista_->setObjectName(desenho_.lista);
    // A reference list: its header sorts nothing.
    lista_->header()->setSectionsClickable(false);
    lista_->setFocusPolicy(Qt::NoFocus);
    posicionaTwips(lista_, esquerda, y, larguraJanela - 2 * esquerda, alturaLista);

    // Code, year, the offices in order, then the minutes: the same order in which carregaLinhasAno
    // reads the fields and copiaPrimeiraLinha reads the columns.
    QList<ColunaLista> colunasAno = {{QStringLiteral("Codigo"), 0}, {desenho_.colunaAno, 0}};
    for (const Cargo &c : desenho_.cargos)
        colunasAno << ColunaLista{c.coluna, 0};
    colunasAno << ColunaLista{desenho_.colunaAta, 0};
    // The year's rows and the code are carried, never shown: no screen
    // reader finds them either.
    listaAno_ = new ListaRegistros(colunasAno, this);
    listaAno_->setObjectName(desenho_.listaAno);
    escondeCarregador(listaAno_);

    cbcodigo = new ComboEditavel(this);
    cbcodigo->setObjectName(QStringLiteral("cbcodigo"));
    escondeCarregador(cbcodigo);

    y += alturaLista + 180;
    cmdCadastroConselho = new BotaoImagem(QStringLiteral("Cadastrar"), this);
    cmdCadastroConselho->setObjectName(QStringLiteral("cmdCadastroConselho"));
    posicionaTwips(cmdCadastroConselho, esquerda, y, 1500, 495);
    cmdAlterarConselho = new BotaoImagem(QStringLiteral("Alterar"), this);
    cmdAlterarConselho->setObjectName(QStringLiteral("cmdAlterarConselho"));
    posicionaTwips(cmdAlterarConselho, esquerda + 1620, y, 1500, 495);
    Cmdlimpar = new BotaoImagem(QStringLiteral("Limpar"), this);
    Cmdlimpar->setObjectName(QStringLiteral("Cmdlimpar"));
    posicionaTwips(Cmdlimpar, esquerda + 3240, y, 1500, 495);

    setFixedSize(twips(larguraJanela), twips(y + 495 + 240));

    // The year box first; then the offices, the minutes and the buttons.
    QWidget *anterior = CBAno;
    for (ComboNomes *c : cargos_) {
        setTabOrder(anterior, c);
        anterior = c;
    }
    // Ver comes last in the tab order, although it stands beside the year box.
    for (QWidget *w : {static_cast<QWidget *>(txtata), static_cast<QWidget *>(cmdCadastroConselho),
                       static_cast<QWidget *>(cmdAlterarConselho), static_cast<QWidget *>(Cmdlimpar),
                       static_cast<QWidget *>(Ver)}) {
        setTabOrder(anterior, w);
        anterior = w;
    }
    CBAno->setFocus(Qt::OtherFocusReason);

    connect(Ver, &QAbstractButton::clicked, this, [this] { Ver_Click(); });
    connect(cmdCadastroConselho, &QAbstractButton::clicked, this, [this] { cmdCadastroConselho_Click(); });
    connect(cmdAlterarConselho, &QAbstractButton::clicked, this, [this] { cmdAlterarConselho_Click(); });
    connect(Cmdlimpar, &QAbstractButton::clicked, this, [this] { Cmdlimpar_Click(); });

    novoEstado();
}

bool CargosAno::executa(const QString &procedimento, const std::function<void()> &corpo)
{
    // Runs the body under comTratamento, labelled with this window's name and the procedure's, and
    // passes its result back.
    return comTratamento(rotulo(), procedimento, corpo);
}

void CargosAno::Limpar()
{
    // Only the office boxes and the minutes are cleared; the year text and the hidden code are
    // kept.
    for (ComboNomes *c : cargos_)
        semEscolha(c);
    txtata->clear();
}

void CargosAno::adicionaLinhas(ListaRegistros *lista, const QString &sql, const QStringList &campos,
                               const QVariantList &parametros)
{
    percorreLinhas(sql, parametros, [&](Recordset &r) {
        QStringList linha;
        for (const QString &campo : campos)
            linha << r.field(campo);
        lista->adicionaLinha(linha);
    });
}

void CargosAno::carregaLinhasAno(const QString &sql, const QVariantList &parametros)
{
    QStringList campos = {colunaCodigo, desenho_.colunaAno};
    for (const Cargo &c : desenho_.cargos)
        campos << c.coluna;
    campos << desenho_.colunaAta;
    // The hidden list is emptied first, so any row in it comes from this query; the connection is
    // opened just for the read and closed after it.
    listaAno_->limpa();
    AbreDB();
    adicionaLinhas(listaAno_, sql, campos, parametros);
    FechaDB();
}

bool CargosAno::copiaPrimeiraLinha()
{
    // False when the query found no row; the boxes then stay as Limpar left them.
    if (listaAno_->linhas() == 0)
        return false;
    const QTreeWidgetItem *linha = listaAno_->linha(0);
    // Column 0 is the code, 1 the year, then one column per office, then the minutes; with four
    // offices, the minutes are column 6.
    cbcodigo->setEditText(linha->text(0));
    CBAno->setEditText(linha->text(1));
    for (int i = 0; i < cargos_.size(); ++i)
        cargos_.at(i)->setEditText(linha->text(2 + i));
    txtata->setText(linha->text(2 + cargos_.size()));
    return true;
}

void CargosAno::CBAno_Click()
{
    consultaAno(QStringLiteral("CBAno_Click"));
}

void CargosAno::Ver_Click()
{
    consultaAno(QStringLiteral("Ver_Click"));
}

void CargosAno::consultaAno(const QString &procedimento)
{
    bool mostrou = false;
    executa(procedimento, [this, &mostrou] {
        Limpar();
        carregaAno();
        // The copy runs after Limpar, so a year with no row leaves every office box and the
        // minutes empty.
        mostrou = copiaPrimeiraLinha();
        // The edit state is set only when the first office came back filled; otherwise the buttons
        // are left as they were.
        if (mostrou && !cargos_.first()->currentText().isEmpty())
            estadoEdicao();
    });
    // A year without a row, or one that could not be read: nothing shown may
    // be written over another year's row, so the window starts afresh.
    if (!mostrou) {
        esqueceCodigo();
        novoEstado();
    }
}

void CargosAno::Cmdlimpar_Click()
{
    executa(QStringLiteral("Cmdlimpar_Click"), [this] {
        // Clears the boxes, reloads the reference list and returns to the new-row state; the year
        // text and the hidden code stay.
        Limpar();
        carregaReferencia();
        novoEstado();
    });
}

void CargosAno::carregaCandidatos(ComboNomes *caixa, const QString &sql, bool comCodigos)
{
    QStringList nomes;
    QStringList codigos;
    leLinhas(sql, {}, [&](Recordset &r) {
        // Names come from each row's first field; with comCodigos, the second field goes to
        // cbcodigo in the same order as the names.
        nomes << r.field(0);
        if (comCodigos)
            codigos << r.field(1);
    });
    caixa->adiciona(nomes);
    if (comCodigos)
        adicionaItens(cbcodigo, codigos);
}

bool CargosAno::camposPreenchidos(const QString &mensagemCargos, MsgIcon icone)
{
    for (const ComboNomes *c : cargos_) {
        // The first empty office shows mensagemCargos and stops the check; the minutes are checked
        // only when every office is filled.
        if (c->currentText().isEmpty()) {
            MsgPadrao(mensagemCargos, icone);
            return false;
        }
    }
    return CampoObrigatorio(txtata->text(), QStringLiteral("Você precisa informar o número da ata"), icone);
}

void CargosAno::gravaLinha(bool nova)
{
    QVariantList valores;
    for (ComboNomes *c : cargos_)
        valores << c->currentText();
    valores << txtata->text() << CBAno->currentText();

    AbreDB();
    // By position: the offices, the minutes and the year follow the key.
    const QStringList colunas = cn().columns(desenho_.tabela);
    ValoresLinha linha;
    // With four offices, values 0 to 3 go to columns 1 to 4, the minutes to column 5 and the year
    // to column 6.
    for (int i = 0; i < valores.size(); ++i)
        linha << qMakePair(colunas.value(1 + i), valores.at(i));
    if (nova)
        insereLinha(desenho_.tabela, linha);
    else
        regravaLinha(desenho_.tabela, colunaCodigo, chaveRegistro(codigoAtual()), linha);
    FechaDB();
}

QString CargosAno::codigoAtual() const
{
    return cbcodigo->currentText();
}

void CargosAno::esqueceCodigo()
{
    // Both the index and the edit text are reset, so codigoAtual then returns an empty text.
    cbcodigo->setCurrentIndex(-1);
    cbcodigo->setEditText(QString());
}

void CargosAno::novoEstado()
{
    HabilitaBotoes(cmdCadastroConselho, cmdAlterarConselho, nullptr, false);
}

void CargosAno::estadoEdicao()
{
    HabilitaBotoes(cmdCadastroConselho, cmdAlterarConselho, nullptr, true);
}

void CargosAno::aoFechar()
{
    mostraFramePrincipal();
}

void CargosAno::showEvent(QShowEvent *event)
{
    JanelaModal::showEvent(event);
    // Focus goes back to the year box each time the window is shown, not only when it is built.
    CBAno->setFocus(Qt::OtherFocusReason);
}

bool CargosAno::eventFilter(QObject *objeto, QEvent *evento)
{
    // The wheel over the year box would run a look-up per notch and clear the
    // offices being typed; over an office box the user is not in, it would
    // silently replace the name that "Alterar" then stores.
    // The wheel may reach a box through its text box first.
    if (evento->type() == QEvent::Wheel) {
        // A wheel on a line edit is judged by the combo box that owns it.
        QObject *dono = qobject_cast<QLineEdit *>(objeto) ? objeto->parent() : objeto;
        // Returning true swallows the wheel, so the box does not step through its list.
        if (dono == CBAno)
            return true;
        auto *caixa = qobject_cast<ComboNomes *>(dono);
        // An office box takes the wheel only while it has focus.
        if (caixa && cargos_.contains(caixa) && !caixa->hasFocus())
            return true;
    }
    return JanelaModal::eventFilter(objeto, evento);
}

} // namespace tessavar

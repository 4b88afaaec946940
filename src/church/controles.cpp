/*
 * Builds the shared widgets of the register windows and the address-block base they stand on.
 * Masked boxes filter keys and punctuate phone numbers as they are typed. Record lists and name
 * combos keep rows in Brazilian-Portuguese order with a fixed tie-break, and the combo helpers add
 * items without disturbing the user's text or pick. JanelaEndereco lays out the address block and
 * keeps campos_, the single list of box-to-column pairs behind the list's columns, what a pick
 * copies and what a save stores. Combo1 carries the picked code from copiaEscolhida to
 * regravaEscolhida and apagaEscolhida.
 */
#include "church/controles.h"

#include "data/consulta.h"
#include "data/database.h"
#include "shell/conventions.h"

#include <QCollator>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

namespace tessavar {

// ---------------------------------------------------------------------------
// Masked boxes

namespace {

// Each length is compared with the text as it was before the key is handled. The value -1 never
// matches, so that step never happens.
struct Regras {
    QString mascara;
    int colchetes = -1; // length before the key at which the text is put in brackets
    int hifen = -1;     // length before the key at which "-" is appended
    int salto = -1;     // length before the key at which the focus moves on
};

// Traced for TelefoneDDD: after two digits, the third key turns "11" into "(11)". At length 8,
// "(11)1234" gets its "-". At length 12, "(11)1234-567" sends the focus on, while the last digit
// still lands here, giving "(11)1234-5678".
Regras regrasDe(Mascara v)
{
    switch (v) {
    case Mascara::DDD:
        // DDD gets its brackets from aoMudarTexto, once the text reaches two characters, not from
        // this table.
        return {QStringLiteral("(  )"), -1, -1, 3};
    case Mascara::Fone:
        return {QStringLiteral("____-____"), -1, 4, 8};
    case Mascara::Celular:
        return {QStringLiteral("_____-____"), -1, 5, 9};
    case Mascara::Cep:
        // The CEP box is never filtered or punctuated; its mask only shows while the box is left
        // empty.
        return {QStringLiteral("__.___-___"), -1, -1, -1};
    case Mascara::TelefoneDDD:
        return {QStringLiteral("(__)____-____"), 2, 8, 12};
    case Mascara::CelularDDD:
        return {QStringLiteral("(__)_____-____"), 2, 9, 13};
    }
    // A value outside the enumeration gets an empty mask and no punctuation or jump at all.
    return {};
}

bool ignoraMotivo(Qt::FocusReason motivo)
{
    // A message box or a context menu taking the focus for a moment is no
    // visit to another box: the placeholder must not come and go with it.
    return motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason;
}

} // namespace

// Writes the palette only when the base is not already white, so a key press on a white box
// changes nothing.
void fundoBranco(QWidget *box)
{
    QPalette p = box->palette();
    if (p.color(QPalette::Base) != Qt::white) {
        p.setColor(QPalette::Base, Qt::white);
        box->setPalette(p);
    }
}

MascaraEntrada::MascaraEntrada(Mascara variante, QWidget *parent)
    : QLineEdit(parent), variante_(variante)
{
    // The box starts out showing its mask as its text. focusInEvent clears it, and focusOutEvent
    // puts it back on an empty box.
    setText(mascara());
    if (variante_ == Mascara::DDD)
        connect(this, &QLineEdit::textChanged, this, &MascaraEntrada::aoMudarTexto);
}

QString MascaraEntrada::mascaraDe(Mascara variante)
{
    return regrasDe(variante).mascara;
}

QString MascaraEntrada::mascara() const
{
    return mascaraDe(variante_);
}

// Reduces a key to a character code: 8 for Backspace, 13 for Enter, 27 for Esc, and 1..26 for
// Ctrl+A..Z (Ctrl+C gives 3, Ctrl+V gives 22). Any other key gives the first character of its
// text. -1 marks keys handed to QLineEdit untouched: Delete, Tab, keys without text and the DEL
// character.
int MascaraEntrada::codigoTecla(const QKeyEvent *event)
{
    const int k = event->key();
    switch (k) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return -1;
    default:
        break;
    }
    // Ctrl+letter arrives as a shortcut key, not as its control character.
    if ((event->modifiers() & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
        return k - Qt::Key_A + 1;
    const QString t = event->text();
    if (t.isEmpty())
        return -1;
    const QChar c = t.at(0);
    if (c.unicode() == 127)
        return -1;
    return c.unicode();
}

// Only digits, the comma, Backspace and Ctrl+C, V, W and X pass. Enter (13) and Ctrl+A (1) end up
// swallowed by keyPressEvent, and Esc is handed on.
bool MascaraEntrada::teclaAceita(int codigo)
{
    switch (codigo) {
    case 3:  // Ctrl+C
    case 8:  // Backspace
    case 22: // Ctrl+V
    case 23: // Ctrl+W
    case 24: // Ctrl+X
    case 44: // ","
        return true;
    default:
        return codigo >= '0' && codigo <= '9';
    }
}

void MascaraEntrada::keyPressEvent(QKeyEvent *event)
{
    // CEP keys reach QLineEdit just as they come.
    if (variante_ == Mascara::Cep) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int codigo = codigoTecla(event);
    if (codigo < 0) {
        // Arrows, Home, End, Delete: neither filtered nor punctuated.
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Every filtered key, whether it passes or not, resets the base to white.
    fundoBranco(this);
    const bool passa = teclaAceita(codigo);
    const Regras r = regrasDe(variante_);
    const int tamanho = text().length();

    // Punctuation and the jump go by the length before the key, whether the
    // key passes or not.
    if (tamanho == r.colchetes) {
        // The cursor goes to the end, so the typed digit follows the closing bracket or the
        // hyphen.
        setText(QLatin1Char('(') + text() + QLatin1Char(')'));
        setCursorPosition(text().length());
    } else if (tamanho == r.hifen) {
        setText(text() + QLatin1Char('-'));
        setCursorPosition(text().length());
    }
    // There is no jump when no next box was set through setProximo.
    if (tamanho == r.salto && proximo_)
        proximo_->setFocus(Qt::OtherFocusReason);

    if (passa) {
        // The key still goes into this box, even after the focus moved on.
        QLineEdit::keyPressEvent(event);
        event->accept();
    } else if (codigo == 27) {
        // Dropped from the box; the window still closes on Esc.
        event->ignore();
    } else {
        // Any other rejected key, Enter included, is consumed here and goes no further.
        event->accept();
    }
}

// Wraps any two-character text, typed or set from code, so a stored "11" shows as "(11)". The
// setText fires this once more with four characters, which it leaves alone; position 4 is the end
// of "(11)".
void MascaraEntrada::aoMudarTexto(const QString &texto)
{
    if (texto.length() == 2) {
        setText(QLatin1Char('(') + texto + QLatin1Char(')'));
        setCursorPosition(4);
    }
}

void MascaraEntrada::selecionaTudo()
{
    // Caret at the start, the whole text selected.
    const int n = text().length();
    // The anchor sits at the end and the caret moves back over all n characters; an empty text
    // selects nothing.
    setCursorPosition(n);
    cursorBackward(true, n);
}

void MascaraEntrada::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from a message box or a menu is no new visit; the first
    // activation of the window is.
    if (temFoco_ && ignoraMotivo(event->reason()))
        return;
    // From here on the box counts as visited until a real loss of focus.
    temFoco_ = true;
    // Only the exact mask is cleared; any other text, from the user or from code, stays and gets
    // selected.
    if (text() == mascara())
        clear();
    // The CEP box keeps its own colours and caret.
    if (variante_ == Mascara::Cep)
        return;
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    selecionaTudo();
    // A click places the caret on release; select again then.
    selecionarAoSoltar_ = event->reason() == Qt::MouseFocusReason;
}

void MascaraEntrada::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (selecionarAoSoltar_) {
        selecionarAoSoltar_ = false;
        selecionaTudo();
    }
}

void MascaraEntrada::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A message box or menu leaves temFoco_ set, so coming back from it is no new visit.
    if (ignoraMotivo(event->reason()))
        return;
    temFoco_ = false;
    selecionarAoSoltar_ = false;
    // An empty box shows its mask again, so text() then gives the mask, not an empty string, to
    // any code reading it, textoDe included.
    if (text().isEmpty())
        setText(mascara());
}

// ---------------------------------------------------------------------------
// Record lists

namespace {

// Built once, on first use. With numeric mode off, digits compare as characters, so "10" sorts
// before "9". Case is ignored, which leaves the tie-break in vemAntes to order case variants.
const QCollator &collator()
{
    static const QCollator c = [] {
        QCollator x(QLocale(QLocale::Portuguese, QLocale::Brazil));
        x.setCaseSensitivity(Qt::CaseInsensitive);
        x.setNumericMode(false);
        return x;
    }();
    return c;
}

class ItemLista : public QTreeWidgetItem {
public:
    explicit ItemLista(const QStringList &valores) : QTreeWidgetItem(valores) {}
    // Called by QTreeWidget::sortItems. The column is the one sortItems has just set as the
    // header's sort indicator, or 0 for an item outside any list.
    bool operator<(const QTreeWidgetItem &outro) const override
    {
        const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
        return ListaRegistros::vemAntes(text(c), outro.text(c));
    }
};

} // namespace

bool ListaRegistros::vemAntes(const QString &a, const QString &b)
{
    const int r = collator().compare(a, b);
    // The tie-break compares code units: "SÉ" comes before "Sé", because "É" has the lower code.
    if (r != 0)
        return r < 0;
    // Texts the collation finds equal ("Sé" and "SÉ") still get a fixed order.
    return a < b;
}

// Column widths are in twips. A width of 0 or less hides the column, which lets a code column
// travel with each row unseen.
ListaRegistros::ListaRegistros(const QList<ColunaLista> &colunas, QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(colunas.size());
    QStringList titulos;
    for (const ColunaLista &c : colunas)
        titulos << c.titulo;
    setHeaderLabels(titulos);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    // Qt's own sorting stays off. The list orders itself in adicionaLinha and reordena, and header
    // clicks arrive through sectionClicked.
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setMinimumSectionSize(0);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setSortIndicatorShown(false);
    for (int i = 0; i < colunas.size(); ++i) {
        if (colunas[i].largura <= 0) {
            setColumnWidth(i, 0);
            setColumnHidden(i, true);
        } else {
            setColumnWidth(i, twips(colunas[i].largura));
        }
    }
    // The list is re-sorted before colunaClicada is emitted, so a listener already sees the new
    // order.
    connect(header(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        OrdenaColuna(coluna);
        emit colunaClicada(coluna);
    });
    // A mouse click emits linhaEscolhida here; keyboard moves emit it from keyPressEvent.
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item, int) { emit linhaEscolhida(item); });
}

void ListaRegistros::limpa()
{
    // Only the rows go. The sort column and direction stay, so rows added afterwards keep the same
    // order.
    clear();
}

bool ListaRegistros::emOrdem(const QTreeWidgetItem *a, const QTreeWidgetItem *b) const
{
    // Descending order swaps the operands rather than negating the result, so equal texts are
    // never "before" each other in either direction.
    if (ordem_ == Qt::AscendingOrder)
        return vemAntes(a->text(colunaOrdem_), b->text(colunaOrdem_));
    return vemAntes(b->text(colunaOrdem_), a->text(colunaOrdem_));
}

QTreeWidgetItem *ListaRegistros::adicionaLinha(const QStringList &valores)
{
    // Extra values are dropped and missing ones become empty, so each row has exactly one text per
    // column.
    QStringList v = valores.mid(0, columnCount());
    while (v.size() < columnCount())
        v << QString();
    auto *item = new ItemLista(v);
    if (!ordenada_) {
        addTopLevelItem(item);
        return item;
    }
    // Sorted lists take new rows at their place, after rows that compare equal.
    int baixo = 0;
    int alto = topLevelItemCount();
    // This is an upper-bound search. Adding "JOÃO" to ANA, JOÃO, PEDRO tests row 1 (not before, so
    // baixo becomes 2), then row 2 (before PEDRO, so alto becomes 2). It inserts at 2, after the
    // JOÃO already there.
    while (baixo < alto) {
        const int meio = (baixo + alto) / 2;
        if (emOrdem(item, topLevelItem(meio)))
            alto = meio;
        else
            baixo = meio + 1;
    }
    insertTopLevelItem(baixo, item);
    return item;
}

QString ListaRegistros::texto(int indice, int coluna) const
{
    const QTreeWidgetItem *item = topLevelItem(indice);
    // An index outside the rows gives an empty text.
    return item ? item->text(coluna) : QString();
}

QTreeWidgetItem *ListaRegistros::linhaSelecionada() const
{
    const QList<QTreeWidgetItem *> sel = selectedItems();
    // Selection is single, so the first selected item is the only one.
    if (!sel.isEmpty())
        return sel.first();
    return nullptr;
}

void ListaRegistros::selecionaLinha(QTreeWidgetItem *item)
{
    setCurrentItem(item);
    // A null item causes no scroll.
    if (item)
        scrollToItem(item);
}

void ListaRegistros::reordena()
{
    sortItems(colunaOrdem_, ordem_);
}

void ListaRegistros::defineOrdem(int coluna, Qt::SortOrder ordem)
{
    // From now on, adicionaLinha inserts rows in this order instead of appending them.
    ordenada_ = true;
    colunaOrdem_ = coluna;
    ordem_ = ordem;
    reordena();
}

void ListaRegistros::OrdenaColuna(int coluna)
{
    // Clicking the sorted column again flips its direction; any other column starts ascending. A
    // list that was unsorted stays sorted from then on.
    if (ordenada_ && colunaOrdem_ == coluna) {
        ordem_ = ordem_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        ordenada_ = true;
        colunaOrdem_ = coluna;
        ordem_ = Qt::AscendingOrder;
    }
    reordena();
    // The selected row is scrolled back into view after the rows move.
    if (QTreeWidgetItem *sel = linhaSelecionada())
        scrollToItem(sel);
}

void ListaRegistros::keyPressEvent(QKeyEvent *event)
{
    QTreeWidgetItem *antes = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem *depois = currentItem();
    // Only a key that changed the current row emits, so Up on the first row emits nothing.
    if (depois && depois != antes)
        emit linhaEscolhida(depois);
}

// ---------------------------------------------------------------------------
// Combos

namespace {

// Runs a change of the list with the combo's text and current item put back.
template <typename F>
void semMudarEscolha(QComboBox *combo, F &&mudanca)
{
    // Both the combo and its line edit are silenced, so no index or text signal reaches listeners
    // during the change or the put-back.
    const QSignalBlocker b(combo);
    std::optional<QSignalBlocker> be;
    if (combo->lineEdit())
        be.emplace(combo->lineEdit());
    const QString texto = combo->currentText();
    const int indice = combo->currentIndex();
    const QString itemAtual = indice >= 0 ? combo->itemText(indice) : QString();
    mudanca();
    // Qt makes the first item current when an empty combo gets one, so a combo that had no pick is
    // returned to having none.
    if (indice < 0) {
        if (combo->currentIndex() != -1)
            combo->setCurrentIndex(-1);
    } else if (combo->currentIndex() < 0 || combo->itemText(combo->currentIndex()) != itemAtual) {
        // The current item moved; follow it.
        for (int i = 0; i < combo->count(); ++i) {
            // The first item with the old current item's text is taken; without one, the index
            // stays where the change left it.
            if (combo->itemText(i) == itemAtual) {
                combo->setCurrentIndex(i);
                break;
            }
        }
    }
    // The typed text is restored with the caret at its old place, cut to the text's length.
    if (combo->isEditable() && combo->currentText() != texto) {
        const int cursor = combo->lineEdit()->cursorPosition();
        combo->setEditText(texto);
        combo->lineEdit()->setCursorPosition(std::min(cursor, int(texto.length())));
    }
}

} // namespace

void adicionaItens(QComboBox *combo, const QStringList &itens)
{
    // An empty list changes nothing and skips the put-back.
    if (itens.isEmpty())
        return;
    semMudarEscolha(combo, [&] { combo->addItems(itens); });
}

void adicionaItem(QComboBox *combo, const QString &item)
{
    semMudarEscolha(combo, [&] { combo->addItem(item); });
}

void semEscolha(QComboBox *combo)
{
    // Leaves the combo with no pick and, when it is editable, with no text.
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(QString());
}

ComboEditavel::ComboEditavel(QWidget *parent) : QComboBox(parent)
{
    // Qt reports the end of an edit (Enter, or the focus leaving) whose text
    // matches an entry as `activated`, as if that entry had been picked. Our
    // own line edit lets two slots bracket the combo's reaction to it, so that
    // `clique` can tell a pick from typed text.
    auto *editor = new QLineEdit(this);
    connect(editor, &QLineEdit::editingFinished, this, [this] { terminandoEdicao_ = true; });
    setLineEdit(editor);
    connect(editor, &QLineEdit::editingFinished, this, [this] { terminandoEdicao_ = false; });
    connect(this, &QComboBox::activated, this, [this](int indice) {
        if (!terminandoEdicao_ && indice >= 0)
            emit clique(indice);
    });
    // NoInsert keeps Enter from adding typed text as a new item. The index -1 leaves the box blank
    // until something is picked or typed.
    setInsertPolicy(QComboBox::NoInsert);
    // After setLineEdit: it installs a completer of its own.
    setCompleter(nullptr);
    setDuplicatesEnabled(true);
    setCurrentIndex(-1);
}

void ComboEditavel::adiciona(const QStringList &itens)
{
    // Hands each text to adiciona(const QString &) in turn, in the list's order.
    for (const QString &i : itens)
        adiciona(i);
}

ComboNomes::ComboNomes(QWidget *parent) : ComboEditavel(parent) {}

void ComboNomes::adiciona(const QString &item)
{
    // Uses the same upper-bound search and collation as ListaRegistros::adicionaLinha, so names
    // stay in list order and a duplicate goes after its equal.
    int baixo = 0;
    int alto = count();
    while (baixo < alto) {
        const int meio = (baixo + alto) / 2;
        if (ListaRegistros::vemAntes(item, itemText(meio)))
            alto = meio;
        else
            baixo = meio + 1;
    }
    // Each insert keeps the box's text and pick through semMudarEscolha.
    semMudarEscolha(this, [&] { insertItem(baixo, item); });
}

// Reads every row of the table fonte, taking the named column for the visible combos and codigo
// for codigos, both in the same row order.
void CarregaDatas(const QString &fonte, const QString &coluna, const QList<QComboBox *> &visiveis,
                  QComboBox *codigos)
{
    QStringList valores;
    QStringList chaves;
    percorreLinhas(fonte, {}, [&](Recordset &r) {
        valores << r.field(coluna);
        chaves << r.field(QStringLiteral("codigo"));
    });
    for (QComboBox *c : visiveis) {
        // A ComboEditavel takes the values through its adiciona; any other combo gets them in one
        // block.
        if (auto *e = qobject_cast<ComboEditavel *>(c))
            e->adiciona(valores);
        else
            adicionaItens(c, valores);
    }
    if (codigos)
        adicionaItens(codigos, chaves);
}

// Each non-empty group loads from its own table. All three append their codes to the one codigos
// combo: days first, then months, then years.
void CarregaDatas(const QList<QComboBox *> &dias, const QList<QComboBox *> &meses,
                  const QList<QComboBox *> &anos, QComboBox *codigos)
{
    if (!dias.isEmpty())
        CarregaDatas(QStringLiteral("TBdias"), QStringLiteral("Dia"), dias, codigos);
    if (!meses.isEmpty())
        CarregaDatas(QStringLiteral("TBMeses"), QStringLiteral("meses"), meses, codigos);
    if (!anos.isEmpty())
        CarregaDatas(QStringLiteral("TBAnos"), QStringLiteral("ano"), anos, codigos);
}

// ---------------------------------------------------------------------------
// Option groups

GrupoOpcoes::GrupoOpcoes(QObject *parent) : QObject(parent)
{
    // While the group is exclusive, only one option is checked at a time.
    grupo_.setExclusive(true);
}

void GrupoOpcoes::adiciona(QRadioButton *opcao)
{
    grupo_.addButton(opcao);
    opcoes_ << opcao;
    // clicked comes from the user or from click(), not from setChecked, so escolhe emits no
    // clicada.
    connect(opcao, &QAbstractButton::clicked, this, [this, opcao] { emit clicada(opcao); });
}

QRadioButton *GrupoOpcoes::escolhida() const
{
    return qobject_cast<QRadioButton *>(grupo_.checkedButton());
}

// A null option unchecks every option of the group.
void GrupoOpcoes::escolhe(QRadioButton *opcao)
{
    // An exclusive group refuses to uncheck its last checked button.
    grupo_.setExclusive(false);
    for (QRadioButton *o : opcoes_) {
        if (o != opcao && o->isChecked())
            o->setChecked(false);
    }
    if (opcao && !opcao->isChecked())
        opcao->setChecked(true);
    grupo_.setExclusive(true);
}

// ---------------------------------------------------------------------------
// Buttons

namespace {

// The picture of a register button, by its caption.
QIcon iconeBotao(const QString &legenda)
{
    // Captions without a picture here get an empty icon.
    static const QList<QPair<QString, QString>> imagens = {
        {QStringLiteral("Cadastrar"), QStringLiteral("cadastrar")},
        {QStringLiteral("Alterar"), QStringLiteral("alterar")},
        {QStringLiteral("Excluir"), QStringLiteral("excluir")},
        {QStringLiteral("Limpar"), QStringLiteral("limpar")},
    };
    for (const auto &par : imagens) {
        if (par.first == legenda)
            return iconeShell(par.second);
    }
    return QIcon();
}

} // namespace

BotaoImagem::BotaoImagem(const QString &legenda, QWidget *parent)
    : ChameleonBtn(legenda, iconeBotao(legenda), parent)
{
    // With both flags cleared, pressing Enter in the dialog does not press this button.
    setAutoDefault(false);
    setDefault(false);
}

// A code that reads as a whole number, spaces trimmed, becomes an integer key, so " 42" matches 42
// in a numeric column; anything else stays text.
QVariant chaveRegistro(const QString &codigo)
{
    bool ok = false;
    const qlonglong n = codigo.trimmed().toLongLong(&ok);
    if (ok)
        return QVariant(n);
    return QVariant(codigo);
}

QLabel *criaRotulo(QWidget *pai, const QString &texto, int left, int top, int width, int height)
{
    auto *r = new QLabel(texto, pai);
    posicionaTwips(r, left, top, width, height);
    return r;
}

// ---------------------------------------------------------------------------
// Registers with an address block

namespace {

// Layout of the address block, in twips.
constexpr int larguraJanela = 8430;
constexpr int colunaRotulo = 120;
constexpr int colunaCaixa = 1200;
constexpr int margemDireita = 8310;
constexpr int alturaCaixa = 315;
// Rows are 420 twips apart, 105 more than a box is tall.
constexpr int passoLinha = 420;

template <typename Caixa>
Caixa *posiciona(Caixa *caixa, const QString &nome, int left, int top, int width)
{
    // Every box gets the given object name and the one box height.
    caixa->setObjectName(nome);
    posicionaTwips(caixa, left, top, width, alturaCaixa);
    return caixa;
}

// A caption beside its box, its text lined up with the box's.
void legenda(QWidget *pai, const QString &texto, int left, int top, int width)
{
    // The caption sits 30 twips lower and is 255 tall, inside the 315 of its box.
    criaRotulo(pai, texto, left, top + 30, width, 255);
}

BotaoImagem *botao(QWidget *pai, const QString &nome, const QString &legenda, int left, int top)
{
    auto *b = new BotaoImagem(legenda, pai);
    b->setObjectName(nome);
    posicionaTwips(b, left, top, 1800, 615);
    return b;
}

// A line edit gives its text and a combo its current text; any other widget gives an empty string.
QString textoDe(const QWidget *caixa)
{
    if (const auto *l = qobject_cast<const QLineEdit *>(caixa))
        return l->text();
    if (const auto *c = qobject_cast<const QComboBox *>(caixa))
        return c->currentText();
    return QString();
}

// A combo takes the text as its edit text; widgets of any other kind are left alone.
void poeTexto(QWidget *caixa, const QString &texto)
{
    if (auto *l = qobject_cast<QLineEdit *>(caixa))
        l->setText(texto);
    else if (auto *c = qobject_cast<QComboBox *>(caixa))
        c->setEditText(texto);
}

} // namespace

JanelaEndereco::JanelaEndereco(const DesenhoRegistro &desenho, QWidget *parent)
    : JanelaModal(parent), desenho_(desenho)
{
    setObjectName(desenho_.janela);
    // The width is the same for every register; only the height comes from the design.
    setFixedSize(twips(larguraJanela), twips(desenho_.altura));
    // The twips layout is drawn for 8-point captions: a larger desktop font
    // would clip "Fone Igreja" or "Presbitério" against their boxes.
    QFont fonte = font();
    fonte.setPointSizeF(8.25);
    setFont(fonte);
}

QString JanelaEndereco::rotulo() const
{
    // The label that error reports carry, such as "Formulário UsrCongregacoes".
    return QStringLiteral("Formulário ") + desenho_.janela;
}

void JanelaEndereco::aoFechar()
{
    mostraFramePrincipal();
}

QLineEdit *JanelaEndereco::caixaTexto(const QString &texto, int leftRotulo, int larguraRotulo,
                                      const QString &nome, int left, int top, int width)
{
    legenda(this, texto, leftRotulo, top, larguraRotulo);
    return posiciona(new QLineEdit(this), nome, left, top, width);
}

// Lays out rows 420 twips apart, starting at top. With top 540, the rows fall at 540, 960, 1380,
// 1800, 2220 and 2640, the buttons at 3120 and the list at 3840, filling the window to its bottom.
ListaRegistros *JanelaEndereco::montaEndereco(int top, int colunaIgreja, const QList<CampoRegistro> &antes,
                                              const QList<CampoRegistro> &depois)
{
    int y = top;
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
    legenda(this, QStringLiteral("UF:"), 4200, y, 400);
    CBUF = posiciona(new ComboEditavel(this), QStringLiteral("CBUF"), 4620, y, 800);
    legenda(this, QStringLiteral("CEP:"), 5560, y, 500);
    txtcep = posiciona(new MascaraEntrada(Mascara::Cep, this), QStringLiteral("txtcep"), 6120, y, 2190);

    y += passoLinha;
    legenda(this, QStringLiteral("Fone:DDD:"), colunaRotulo, y, 1060);
    txtddd = posiciona(new MascaraEntrada(Mascara::DDD, this), QStringLiteral("txtddd"), colunaCaixa, y, 600);
    legenda(this, QStringLiteral("Fone Igreja"), 1890, y, 1030);
    txtfone = posiciona(new MascaraEntrada(Mascara::Fone, this), QStringLiteral("txtfone"), 2980, y, 1500);

    y += passoLinha;
    legenda(this, QStringLiteral("Celular"), colunaRotulo, y, 1060);
    txtcelular = posiciona(new MascaraEntrada(Mascara::Celular, this), QStringLiteral("txtcelular"),
                           colunaCaixa, y, 1700);
    txtemail = caixaTexto(QStringLiteral("E.mail"), 3020, 700, QStringLiteral("txtemail"), 3780, y, 4530);

    y += passoLinha + 60;
    Cadastrar = botao(this, QStringLiteral("Cadastrar"), QStringLiteral("Cadastrar"), 120, y);
    Excluir = botao(this, QStringLiteral("Excluir"), QStringLiteral("Excluir"), 2160, y);
    Alterar = botao(this, QStringLiteral("Alterar"), QStringLiteral("Alterar"), 4200, y);
    Cmdlimpar = botao(this, QStringLiteral("Cmdlimpar"), QStringLiteral("Limpar"), 6240, y);

    // The order of campos_ holds everything together: antes, then the twelve address fields, then
    // depois. Entry k is list column k+1, the box that copiaEscolhida fills from that column, and
    // the column valoresCampos stores it under.
    campos_ = antes;
    campos_ << CampoRegistro{QStringLiteral("Igreja"), txtigreja, {QStringLiteral("IGREJA SEDE"), 2600}}
            << CampoRegistro{QStringLiteral("endereco"), txtendereco, {QStringLiteral("ENDEREÇO"), 1200}}
            << CampoRegistro{desenho_.colunaNum, txtnum, {QStringLiteral("NUM."), 500}}
            << CampoRegistro{QStringLiteral("complemento"), txtcomplemento,
                             {QStringLiteral("COMPLEMENTO"), 1000}}
            << CampoRegistro{QStringLiteral("bairro"), txtbairro, {QStringLiteral("BAIRRO"), 1200}}
            << CampoRegistro{QStringLiteral("CIDADE"), txtcidade, {QStringLiteral("CIDADE"), 1200}}
            << CampoRegistro{QStringLiteral("UF"), CBUF, {QStringLiteral("UF"), 500}}
            << CampoRegistro{QStringLiteral("cep"), txtcep, {QStringLiteral("CEP"), 1800}}
            << CampoRegistro{QStringLiteral("DDD"), txtddd, {QStringLiteral("DDD"), 400}}
            << CampoRegistro{desenho_.colunaFone, txtfone, {QStringLiteral("FONE"), 1440}}
            << CampoRegistro{desenho_.colunaCelular, txtcelular, {QStringLiteral("CELULAR"), 1440}}
            << CampoRegistro{QStringLiteral("Email"), txtemail, {QStringLiteral("EMAIL"), 2000}};
    campos_ << depois;
    // Column 0 holds the row's code and has width 0, so it stays hidden.
    QList<ColunaLista> colunas{{QStringLiteral("Codigo"), 0}};
    for (const CampoRegistro &c : campos_)
        colunas << c.lista;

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

    // This chain, DDD to fone to celular to e-mail, is where each masked box's jump sends the
    // focus.
    txtddd->setProximo(txtfone);
    txtfone->setProximo(txtcelular);
    txtcelular->setProximo(txtemail);

    ForcaCaixa(txtigreja, Caixa::Alta);
    ForcaCaixa(txtcidade, Caixa::Alta);
    ForcaCaixa(CBUF, Caixa::Alta);

    // The start state: only a registration or a clear is possible until a row is picked.
    Cadastrar->setEnabled(true);
    Cmdlimpar->setEnabled(true);
    Alterar->setEnabled(false);
    Excluir->setEnabled(false);

    // Picks reach the subclass through linhaClicada, whether made by mouse or by keyboard.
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
    // Each row of TbIgrejas overwrites the box, so the last row read is the one that stays.
    leLinhas(QStringLiteral("TbIgrejas"), {},
             [this](Recordset &r) { txtigreja->setText(r.field(QStringLiteral("Igreja"))); });
}

void JanelaEndereco::carregaLista(const std::function<void()> &porLinha)
{
    // Each row becomes the code first, then one value per entry of campos_, matching the columns
    // montaEndereco built.
    lista_->limpa();
    leLinhas(desenho_.tabela, {}, [&](Recordset &r) {
        QStringList valores{r.field(QStringLiteral("codigo"))};
        for (const CampoRegistro &c : campos_)
            valores << r.field(c.coluna);
        lista_->adicionaLinha(valores);
        // porLinha runs after each row is already in the list.
        if (porLinha)
            porLinha();
    });
}

bool JanelaEndereco::copiaEscolhida(QTreeWidgetItem *item)
{
    // The three buttons are enabled before the checks, so they come on even when nothing is
    // copied.
    HabilitaBotoes(Cadastrar, Alterar, Excluir, true);
    // An empty list or a null item copies nothing, leaves Combo1 as it was and returns false.
    if (lista_->linhas() == 0 || !item)
        return false;
    // Combo1 keeps the picked code for a later rewrite or delete.
    Combo1 = item->text(0);
    for (int k = 0; k < campos_.size(); ++k)
        poeTexto(campos_[k].caixa, item->text(k + 1));
    return true;
}

namespace {

ValoresLinha valoresCampos(const QList<CampoRegistro> &campos, const QList<QPair<QString, QString>> &fixos)
{
    ValoresLinha valores;
    // The fixed pairs come first, then each box's text under its column.
    for (const auto &f : fixos)
        valores << qMakePair(f.first, QVariant(f.second));
    for (const CampoRegistro &c : campos)
        valores << qMakePair(c.coluna, QVariant(textoDe(c.caixa)));
    return valores;
}

} // namespace

void JanelaEndereco::insereLinha(const QList<QPair<QString, QString>> &extras)
{
    ValoresLinha valores = valoresCampos(campos_, fixos_);
    // The extras are appended last, after fixos_ and the boxes.
    for (const auto &e : extras)
        valores << qMakePair(e.first, QVariant(e.second));
    AbreDB();
    tessavar::insereLinha(desenho_.tabela, valores);
    FechaDB();
}

void JanelaEndereco::regravaEscolhida()
{
    AbreDB();
    // A code that matches no row (deleted since the pick) fails, and the
    // caller reports it instead of a success over nothing written.
    regravaLinha(desenho_.tabela, QStringLiteral("codigo"), chaveRegistro(Combo1), valoresCampos(campos_, fixos_));
    FechaDB();
}

void JanelaEndereco::apagaEscolhida()
{
    AbreDB();
    // Deletes by the same key as a rewrite, Combo1 through chaveRegistro; Combo1 itself is kept.
    apagaLinha(desenho_.tabela, QStringLiteral("codigo"), chaveRegistro(Combo1));
    FechaDB();
}

void JanelaEndereco::limpaEndereco()
{
    // Eleven address and contact boxes are emptied. CBUF keeps its text, and the boxes of antes
    // and depois are left for the caller to clear. Masked boxes are left empty, not reset to their
    // mask.
    for (QLineEdit *b : std::initializer_list<QLineEdit *>{txtendereco, txtnum, txtigreja, txtcidade,
                                                            txtcomplemento, txtddd, txtbairro, txtcep,
                                                            txtfone, txtcelular, txtemail})
        b->setText(QString());
}

} // namespace tessavar

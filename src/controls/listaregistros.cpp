/*
 * Implements the record list, a QTreeWidget whose rows are ItemLista objects. Each row holds its
 * texts either in its own string list or as one row of a shared BlocoLinhas. limpa keeps the rows
 * that carry nothing else in reserva_, and novoItem takes them back before making new ones. A
 * sorted list places single rows by binary search through emOrdem, while bulk loads into an empty
 * list are ordered once through ordemTextos. Header clicks change the sort state; clicks and
 * keyboard moves emit linhaEscolhida. The file ends with combo fills that read a table row by row.
 */
#include "controls/listaregistros.h"

#include "controls/blocolinhas.h"
#include "controls/combos.h"
#include "controls/ordemtextos.h"
#include "data/consulta.h"
#include "shell/conventions.h"

#include <QCollator>
#include <QHeaderView>
#include <QKeyEvent>

#include <utility>

namespace tessavar {

namespace {

// A row whose column texts are made only when the view asks for one: either
// kept as one list, as they were read, or a row of a block of rows shared by
// the items of one load. A text set on a block's row gives the row a list of
// its own.
class ItemLista : public QTreeWidgetItem {
public:
    // The item type that tells these rows from others without a cast.
    static constexpr int kTipo = QTreeWidgetItem::UserType + 0x7a11;

    // flagsIniciais_ records the default flags, so soTextos can later tell whether anything
    // changed them. marcaColunas sets the item's column count.
    explicit ItemLista(int colunas) : QTreeWidgetItem(kTipo), colunas_(colunas), flagsIniciais_(flags())
    {
        marcaColunas();
    }

    // The row's texts: its own, or a block's row.
    void defineTextos(QStringList valores)
    {
        // Clearing bloco_ and doBloco_ makes texto read from textos_ from now on.
        textos_ = std::move(valores);
        bloco_ = BlocoLinhas();
        doBloco_ = false;
    }
    void defineTextos(const BlocoLinhas &bloco, int linha)
    {
        textos_ = QStringList();
        bloco_ = bloco;
        linhaBloco_ = linha;
        doBloco_ = true;
    }
    // Whether the row, taken out of its list, holds nothing but its texts
    // (no other data, flags or children): it can then serve as a new row.
    bool soTextos(int colunas) const
    {
        // Checks each way a row can carry more than texts: data in another role, a column count
        // grown past the list's, children, changed flags, or a changed child indicator.
        return !outrosDados_ && colunas_ == colunas && childCount() == 0 && flags() == flagsIniciais_
               && childIndicatorPolicy() == QTreeWidgetItem::DontShowIndicatorWhenChildless;
    }
    QVariant data(int coluna, int papel) const override
    {
        // Display and edit roles both come from texto(), so the view reads texts on demand.
        // Columns outside 0..colunas_-1 give an empty QVariant.
        if (papel == Qt::DisplayRole || papel == Qt::EditRole)
            return coluna >= 0 && coluna < colunas_ ? QVariant(texto(coluna)) : QVariant();
        return QTreeWidgetItem::data(coluna, papel);
    }
    void setData(int coluna, int papel, const QVariant &valor) override
    {
        // Other roles and negative columns go to the base storage, and the row is marked so limpa
        // will not reuse it.
        if ((papel != Qt::DisplayRole && papel != Qt::EditRole) || coluna < 0) {
            outrosDados_ = true;
            QTreeWidgetItem::setData(coluna, papel, valor);
            return;
        }
        const QString novo = valor.toString();
        // An unchanged text returns early: no dataChanged is emitted and a block row stays on its
        // block.
        if (coluna < colunas_ && texto(coluna) == novo)
            return;
        // A write to a block row first copies that row into its own list, cut or padded to
        // colunas_, so the write does not touch the shared block.
        if (doBloco_) {
            textos_ = bloco_.linha(linhaBloco_);
            textos_.resize(colunas_);
            bloco_ = BlocoLinhas();
            doBloco_ = false;
        }
        // Writing past the last column grows the row. Writing column 5 of a 3-column row makes
        // colunas_ 6, pads the texts and moves the column marker.
        if (coluna >= colunas_) {
            colunas_ = coluna + 1;
            textos_.resize(colunas_);
            marcaColunas();
        }
        textos_[coluna] = novo;
        emitDataChanged();
    }
    bool operator<(const QTreeWidgetItem &outro) const override
    {
        // Used by sortItems. Column 0 is used when the item is in no tree.
        const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
        return ListaRegistros::vemAntes(text(c), outro.text(c));
    }

private:
    static constexpr int kPapelColunas = Qt::UserRole + 0x7a11;

    // The item's column count is that of its per-column data: one empty
    // datum in the last column gives it every column.
    void marcaColunas()
    {
        // QTreeWidgetItem stores per-column data up to the highest column given any. One empty
        // value at colunas_ - 1 therefore makes columnCount() report colunas_, while the texts
        // stay in textos_.
        if (colunas_ > 0)
            QTreeWidgetItem::setData(colunas_ - 1, kPapelColunas, QVariant());
    }

    QString texto(int coluna) const
    {
        if (doBloco_)
            return bloco_.texto(linhaBloco_, coluna);
        // Own texts shorter than the requested column read as empty.
        return coluna < textos_.size() ? textos_.at(coluna) : QString();
    }

    QStringList textos_;
    BlocoLinhas bloco_;
    int linhaBloco_ = 0;
    int colunas_ = 0;
    bool doBloco_ = false;
    bool outrosDados_ = false;
    Qt::ItemFlags flagsIniciais_;
};

// A row of `valores` cut or padded to the list's columns.
QStringList ajustada(const QStringList &valores, int colunas)
{
    // Example: 5 values for 3 columns keep the first 3; 2 values for 3 columns get one empty text
    // added.
    if (valores.size() == colunas)
        return valores;
    QStringList v = valores.mid(0, colunas);
    v.reserve(colunas);
    while (v.size() < colunas)
        v << QString();
    return v;
}

// A row out of the rows a clear kept, or a new one.
ItemLista *itemLivre(QList<QTreeWidgetItem *> &reserva, int colunas)
{
    // Kept rows come off the end of reserva_. The cast holds because limpa keeps only ItemLista
    // rows.
    return reserva.isEmpty() ? new ItemLista(colunas) : static_cast<ItemLista *>(reserva.takeLast());
}

} // namespace

bool ListaRegistros::vemAntes(const QString &a, const QString &b)
{
    const int r = colacaoListas().compare(a, b);
    if (r != 0)
        return r < 0;
    // Texts the collation finds equal ("Sé" and "SÉ") still get a fixed order.
    return a < b;
}

ListaRegistros::ListaRegistros(const QList<ColunaLista> &colunas, QWidget *parent)
    : QTreeWidget(parent)
{
    // Each ColunaLista gives a header caption and a width. A width of 0 or less hides the column,
    // which still carries its values to the pick.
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
    // Qt's own sorting stays off, so Qt does not re-sort rows as they are added. The order is kept
    // by OrdenaColuna, defineOrdem and the insert paths.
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
    // The sort runs before colunaClicada is emitted, so listeners see the new order.
    connect(header(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        OrdenaColuna(coluna);
        emit colunaClicada(coluna);
    });
    // Mouse clicks emit linhaEscolhida here; keyPressEvent covers keyboard moves.
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item, int) { emit linhaEscolhida(item); });
}

ListaRegistros::~ListaRegistros()
{
    // Kept rows are out of the tree and owned by the list, so the list deletes them itself.
    qDeleteAll(reserva_);
}

void ListaRegistros::limpa()
{
    if (topLevelItemCount() == 0) {
        clear();
        return;
    }
    // The rows leave the list in one step; those that hold nothing but their
    // texts are kept to serve the next load instead of being made anew.
    selectionModel()->clear();
    const QList<QTreeWidgetItem *> tirados = invisibleRootItem()->takeChildren();
    reserva_.reserve(reserva_.size() + tirados.size());
    for (QTreeWidgetItem *i : tirados) {
        auto *item = i->type() == ItemLista::kTipo ? static_cast<ItemLista *>(i) : nullptr;
        // Emptying a kept row with an empty list also stops it reading from a block.
        if (item && item->soTextos(columnCount())) {
            item->defineTextos(QStringList());
            reserva_ << item;
        } else {
            delete i;
        }
    }
}

QTreeWidgetItem *ListaRegistros::novoItem(QStringList valores)
{
    ItemLista *item = itemLivre(reserva_, columnCount());
    item->defineTextos(std::move(valores));
    return item;
}

QTreeWidgetItem *ListaRegistros::novoItem(const BlocoLinhas &bloco, int linha)
{
    ItemLista *item = itemLivre(reserva_, columnCount());
    item->defineTextos(bloco, linha);
    return item;
}

bool ListaRegistros::emOrdem(const QTreeWidgetItem *a, const QTreeWidgetItem *b) const
{
    // Descending order swaps the arguments, so equal texts still compare as not-before and a new
    // row lands after them.
    if (ordem_ == Qt::AscendingOrder)
        return vemAntes(a->text(colunaOrdem_), b->text(colunaOrdem_));
    return vemAntes(b->text(colunaOrdem_), a->text(colunaOrdem_));
}

QTreeWidgetItem *ListaRegistros::adicionaLinha(const QStringList &valores)
{
    QTreeWidgetItem *item = novoItem(ajustada(valores, columnCount()));
    if (!ordenada_) {
        addTopLevelItem(item);
        return item;
    }
    // Sorted lists take new rows at their place, after rows that compare equal.
    int baixo = 0;
    int alto = topLevelItemCount();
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

QList<QTreeWidgetItem *> ListaRegistros::adicionaLinhas(const QList<QStringList> &linhas)
{
    QList<QTreeWidgetItem *> itens;
    itens.reserve(linhas.size());
    // A list that already has rows takes each new one through adicionaLinha's binary search, so it
    // lands among the rows already there.
    if (topLevelItemCount() > 0) {
        // Into rows already there: one by one.
        for (const QStringList &l : linhas)
            itens << adicionaLinha(l);
        return itens;
    }
    // Sort-column texts are collected only when the list is sorted.
    QStringList textos;
    for (const QStringList &l : linhas) {
        itens << novoItem(ajustada(l, columnCount()));
        if (ordenada_)
            textos << itens.last()->text(colunaOrdem_);
    }
    poeNaListaVazia(itens, textos);
    return itens;
}

QList<QTreeWidgetItem *> ListaRegistros::adicionaLinhas(const BlocoLinhas &bloco)
{
    QList<QTreeWidgetItem *> itens;
    itens.reserve(bloco.linhas());
    if (topLevelItemCount() > 0) {
        for (int i = 0; i < bloco.linhas(); ++i)
            itens << adicionaLinha(bloco.linha(i));
        return itens;
    }
    // Block items read their texts from the block, and the sort texts come straight from the
    // block's column without building item texts.
    for (int i = 0; i < bloco.linhas(); ++i)
        itens << novoItem(bloco, i);
    QStringList textos;
    if (ordenada_) {
        textos.reserve(bloco.linhas());
        for (int i = 0; i < bloco.linhas(); ++i)
            textos << bloco.texto(i, colunaOrdem_);
    }
    poeNaListaVazia(itens, textos);
    return itens;
}

void ListaRegistros::poeNaListaVazia(const QList<QTreeWidgetItem *> &itens, const QStringList &textos)
{
    if (!ordenada_) {
        addTopLevelItems(itens);
        return;
    }
    // Sorted once: the order vemAntes gives, equal rows in the order they came.
    QList<QTreeWidgetItem *> ordenados;
    ordenados.reserve(itens.size());
    // Only the sort column's texts are ordered; the returned positions pick the items.
    for (int i : ordemTextos(textos, ordem_))
        ordenados << itens.at(i);
    insertTopLevelItems(0, ordenados);
}

QVector<int> ListaRegistros::ordemDe(const QStringList &textos)
{
    return ordemTextos(textos);
}

QString ListaRegistros::texto(int indice, int coluna) const
{
    const QTreeWidgetItem *item = topLevelItem(indice);
    // An index out of range gives an empty text.
    return item ? item->text(coluna) : QString();
}

QTreeWidgetItem *ListaRegistros::linhaSelecionada() const
{
    const QList<QTreeWidgetItem *> sel = selectedItems();
    // The list allows one selected row, so the first is the only one.
    if (!sel.isEmpty())
        return sel.first();
    return nullptr;
}

void ListaRegistros::selecionaLinha(QTreeWidgetItem *item)
{
    // In this single-selection row list, setCurrentItem also selects the row. linhaEscolhida is
    // emitted only by clicks and keys, so no pick follows.
    setCurrentItem(item);
    if (item)
        scrollToItem(item);
}

void ListaRegistros::reordena()
{
    // sortItems orders the rows through ItemLista::operator<, even though Qt's automatic sorting
    // is off.
    sortItems(colunaOrdem_, ordem_);
}

void ListaRegistros::defineOrdem(int coluna, Qt::SortOrder ordem)
{
    ordenada_ = true;
    colunaOrdem_ = coluna;
    ordem_ = ordem;
    reordena();
}

void ListaRegistros::OrdenaColuna(int coluna)
{
    if (ordenada_ && colunaOrdem_ == coluna) {
        // A second click on the sorted column flips the direction, for example ascending to
        // descending. A different column restarts at ascending.
        ordem_ = ordem_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        ordenada_ = true;
        colunaOrdem_ = coluna;
        ordem_ = Qt::AscendingOrder;
    }
    reordena();
    // Rows moved, so the selected row is scrolled back into view.
    if (QTreeWidgetItem *sel = linhaSelecionada())
        scrollToItem(sel);
}

void ListaRegistros::keyPressEvent(QKeyEvent *event)
{
    // The current row is compared before and after the base handling, so only keys that move it
    // emit. Down on the last row emits nothing.
    QTreeWidgetItem *antes = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem *depois = currentItem();
    if (depois && depois != antes)
        emit linhaEscolhida(depois);
}

void CarregaDatas(const QString &fonte, const QString &coluna, const QList<QComboBox *> &visiveis,
                  QComboBox *codigos)
{
    QStringList valores;
    QStringList chaves;
    // All rows are read before any combo changes, so every combo gets the same list.
    percorreLinhas(fonte, {}, [&](Recordset &r) {
        valores << r.field(coluna);
        chaves << r.field(QStringLiteral("codigo"));
    });
    for (QComboBox *c : visiveis) {
        // Editable combos take the texts through their own adiciona; other combos go through
        // adicionaItens.
        if (auto *e = qobject_cast<ComboEditavel *>(c))
            e->adiciona(valores);
        else
            adicionaItens(c, valores);
    }
    // The keys go in the same row order as the texts.
    if (codigos)
        adicionaItens(codigos, chaves);
}

void carregaNomes(ComboNomes *combo, const QString &consulta, const QString &colunaNome, const QString &colunaChave,
                  const std::function<QVariant(const QString &)> &chave)
{
    QStringList nomes;
    QVariantList chaves;
    leLinhas(consulta, {}, [&](Recordset &r) {
        nomes << r.field(colunaNome);
        const QString codigo = r.field(colunaChave);
        // Without a `chave` function, the key text itself becomes the value.
        chaves << (chave ? chave(codigo) : QVariant(codigo));
    });
    combo->adiciona(nomes, chaves);
}

void CarregaDatas(const QList<QComboBox *> &dias, const QList<QComboBox *> &meses,
                  const QList<QComboBox *> &anos, QComboBox *codigos)
{
    // One codigos combo receives the keys of every table filled. With days and months both given,
    // it holds the day codes followed by the month codes.
    if (!dias.isEmpty())
        CarregaDatas(QStringLiteral("TBdias"), QStringLiteral("Dia"), dias, codigos);
    if (!meses.isEmpty())
        CarregaDatas(QStringLiteral("TBMeses"), QStringLiteral("meses"), meses, codigos);
    if (!anos.isEmpty())
        CarregaDatas(QStringLiteral("TBAnos"), QStringLiteral("ano"), anos, codigos);
}

} // namespace tessavar

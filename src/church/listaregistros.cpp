/*
 * A record list on QTreeWidget whose rows keep their texts in one string list, ordered by a
 * case-insensitive Brazilian Portuguese collation, with helpers that fill combo boxes from
 * queries. ItemLista stores the texts and answers display and edit data from them. ListaRegistros
 * keeps the sort state in ordenada_, colunaOrdem_ and ordem_: single rows are placed by binary
 * search, rows added to an empty list are sorted once on collation keys, and a header click sorts
 * by that column. Mouse clicks, and key presses that move the current row, emit linhaEscolhida.
 * CarregaDatas and carregaNomes read rows through the data layer into combos.
 */
#include "church/listaregistros.h"

#include "church/combos.h"
#include "church/ordemtextos.h"
#include "data/consulta.h"
#include "shell/conventions.h"

#include <QCollator>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>
#include <utility>
#include <vector>

namespace tessavar {

namespace {

// Built once, on the first call; with numeric mode off digits compare as characters, so "10" comes
// before "9".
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

// A row that keeps its column texts as one list, as they were read: no value
// is made per column until the view asks for one. The list's column count
// is the number of texts given.
class ItemLista : public QTreeWidgetItem {
public:
    // An empty list sets no data, so its item has no columns.
    explicit ItemLista(QStringList valores) : textos_(std::move(valores))
    {
        // The item's column count is that of its per-column data: one empty
        // datum in the last column gives it every column.
        if (!textos_.isEmpty())
            QTreeWidgetItem::setData(int(textos_.size()) - 1, kPapelColunas, QVariant());
    }
    QVariant data(int coluna, int papel) const override
    {
        // A column outside the list gives an invalid QVariant, which text() shows as an empty
        // string.
        if (papel == Qt::DisplayRole || papel == Qt::EditRole)
            return coluna >= 0 && coluna < textos_.size() ? QVariant(textos_.at(coluna)) : QVariant();
        return QTreeWidgetItem::data(coluna, papel);
    }
    void setData(int coluna, int papel, const QVariant &valor) override
    {
        if ((papel != Qt::DisplayRole && papel != Qt::EditRole) || coluna < 0) {
            QTreeWidgetItem::setData(coluna, papel, valor);
            return;
        }
        // Writing past the end grows the list and marks the new last column: three texts and a
        // write to column 5 give six texts.
        if (coluna >= textos_.size()) {
            textos_.resize(coluna + 1);
            QTreeWidgetItem::setData(coluna, kPapelColunas, QVariant());
        }
        const QString texto = valor.toString();
        // An unchanged text returns before emitDataChanged, so the view is not told of it.
        if (textos_.at(coluna) == texto)
            return;
        textos_[coluna] = texto;
        emitDataChanged();
    }
    bool operator<(const QTreeWidgetItem &outro) const override
    {
        // An item not yet in a tree compares by column 0.
        const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
        return ListaRegistros::vemAntes(text(c), outro.text(c));
    }

private:
    static constexpr int kPapelColunas = Qt::UserRole + 0x7a11;
    QStringList textos_;
};

// A row of `valores` cut or padded to the list's columns.
QStringList ajustada(const QStringList &valores, int colunas)
{
    // Five values into three columns keep the first three; two values get an empty third.
    if (valores.size() == colunas)
        return valores;
    QStringList v = valores.mid(0, colunas);
    v.reserve(colunas);
    while (v.size() < colunas)
        v << QString();
    return v;
}

} // namespace

bool ListaRegistros::vemAntes(const QString &a, const QString &b)
{
    const int r = collator().compare(a, b);
    if (r != 0)
        return r < 0;
    // Texts the collation finds equal ("Sé" and "SÉ") still get a fixed order.
    return a < b;
}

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
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setMinimumSectionSize(0);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setSortIndicatorShown(false);
    for (int i = 0; i < colunas.size(); ++i) {
        // A width of zero or less hides the column; the item still carries its text, as the church
        // list's synod and presbytery columns do.
        if (colunas[i].largura <= 0) {
            setColumnWidth(i, 0);
            setColumnHidden(i, true);
        } else {
            setColumnWidth(i, twips(colunas[i].largura));
        }
    }
    // The list is reordered before colunaClicada goes out, so receivers see the new order.
    connect(header(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        OrdenaColuna(coluna);
        emit colunaClicada(coluna);
    });
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item, int) { emit linhaEscolhida(item); });
}

void ListaRegistros::limpa()
{
    clear();
}

bool ListaRegistros::emOrdem(const QTreeWidgetItem *a, const QTreeWidgetItem *b) const
{
    if (ordem_ == Qt::AscendingOrder)
        return vemAntes(a->text(colunaOrdem_), b->text(colunaOrdem_));
    // Descending swaps the arguments; equal texts still compare false both ways.
    return vemAntes(b->text(colunaOrdem_), a->text(colunaOrdem_));
}

QTreeWidgetItem *ListaRegistros::adicionaLinha(const QStringList &valores)
{
    auto *item = new ItemLista(ajustada(valores, columnCount()));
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
    // Binary insertion takes the existing rows to be in the current order already.
    if (topLevelItemCount() > 0) {
        // Into rows already there: one by one.
        for (const QStringList &l : linhas)
            itens << adicionaLinha(l);
        return itens;
    }
    itens.reserve(linhas.size());
    for (const QStringList &l : linhas)
        itens << new ItemLista(ajustada(l, columnCount()));
    if (!ordenada_) {
        addTopLevelItems(itens);
        return itens;
    }
    // Sorted once, by the collation's keys: the order vemAntes gives, equal
    // rows in the order they came.
    struct Chave {
        // One key per row, made before sorting, so the collation runs once per text instead of on
        // every comparison.
        QCollatorSortKey chave;
        QString texto;
        QTreeWidgetItem *item;
    };
    std::vector<Chave> chaves;
    chaves.reserve(static_cast<size_t>(itens.size()));
    for (QTreeWidgetItem *i : itens) {
        const QString t = i->text(colunaOrdem_);
        chaves.push_back({collator().sortKey(t), t, i});
    }
    const auto antes = [](const Chave &a, const Chave &b) {
        const int r = a.chave.compare(b.chave);
        // Keys that tie fall back to plain string order, as vemAntes does.
        return r != 0 ? r < 0 : a.texto < b.texto;
    };
    if (ordem_ == Qt::AscendingOrder)
        std::stable_sort(chaves.begin(), chaves.end(), antes);
    else
        std::stable_sort(chaves.begin(), chaves.end(), [&antes](const Chave &a, const Chave &b) { return antes(b, a); });
    QList<QTreeWidgetItem *> ordenados;
    ordenados.reserve(itens.size());
    for (const Chave &c : chaves)
        ordenados << c.item;
    // The returned list keeps the order the rows were given, not their shown order.
    insertTopLevelItems(0, ordenados);
    return itens;
}

QVector<int> ListaRegistros::ordemDe(const QStringList &textos)
{
    return ordemTextos(textos);
}

QString ListaRegistros::texto(int indice, int coluna) const
{
    const QTreeWidgetItem *item = topLevelItem(indice);
    return item ? item->text(coluna) : QString();
}

QTreeWidgetItem *ListaRegistros::linhaSelecionada() const
{
    const QList<QTreeWidgetItem *> sel = selectedItems();
    if (!sel.isEmpty())
        return sel.first();
    return nullptr;
}

void ListaRegistros::selecionaLinha(QTreeWidgetItem *item)
{
    setCurrentItem(item);
    if (item)
        scrollToItem(item);
}

void ListaRegistros::reordena()
{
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
    // The same column clicked again flips the direction; any other column starts ascending.
    if (ordenada_ && colunaOrdem_ == coluna) {
        ordem_ = ordem_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        ordenada_ = true;
        colunaOrdem_ = coluna;
        ordem_ = Qt::AscendingOrder;
    }
    reordena();
    // Keeps the selected row in view after the rows move.
    if (QTreeWidgetItem *sel = linhaSelecionada())
        scrollToItem(sel);
}

void ListaRegistros::keyPressEvent(QKeyEvent *event)
{
    QTreeWidgetItem *antes = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem *depois = currentItem();
    // Only a key that changes the current row emits, and not when the row becomes null.
    if (depois && depois != antes)
        emit linhaEscolhida(depois);
}

void CarregaDatas(const QString &fonte, const QString &coluna, const QList<QComboBox *> &visiveis,
                  QComboBox *codigos)
{
    QStringList valores;
    QStringList chaves;
    // Values and codes come from the same rows in the same order, one pass over the source.
    percorreLinhas(fonte, {}, [&](Recordset &r) {
        valores << r.field(coluna);
        chaves << r.field(QStringLiteral("codigo"));
    });
    for (QComboBox *c : visiveis) {
        // Editable boxes take the values through their own adiciona; other combos through
        // adicionaItens.
        if (auto *e = qobject_cast<ComboEditavel *>(c))
            e->adiciona(valores);
        else
            adicionaItens(c, valores);
    }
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
        // Without a converter the code text itself is the key.
        chaves << (chave ? chave(codigo) : QVariant(codigo));
    });
    combo->adiciona(nomes, chaves);
}

void CarregaDatas(const QList<QComboBox *> &dias, const QList<QComboBox *> &meses,
                  const QList<QComboBox *> &anos, QComboBox *codigos)
{
    // Codes from every loaded group go into the same codigos box one after another: with days and
    // years given it gets TBdias codes, then TBAnos codes.
    if (!dias.isEmpty())
        CarregaDatas(QStringLiteral("TBdias"), QStringLiteral("Dia"), dias, codigos);
    if (!meses.isEmpty())
        CarregaDatas(QStringLiteral("TBMeses"), QStringLiteral("meses"), meses, codigos);
    if (!anos.isEmpty())
        CarregaDatas(QStringLiteral("TBAnos"), QStringLiteral("ano"), anos, codigos);
}

} // namespace tessavar

#pragma once
// The record list of the register windows, with its header sort, and the
// lookup fills of the day, month and year combos.
#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QVector>

#include <functional>

class QComboBox;

namespace tessavar {

class BlocoLinhas;
class ComboNomes;

struct ColunaLista {
    QString titulo;   // header caption ("" for none)
    int largura = 0;  // twips; 0 hides the column
};

// A record list in report view: column 0 holds each row's key as its text.
// Zero-width columns are hidden and carry values from the load to the pick.
// A header click runs OrdenaColuna; once sorted, rows added later (a reload)
// take their place in the chosen order until the window closes.
class ListaRegistros : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListaRegistros(const QList<ColunaLista> &colunas, QWidget *parent = nullptr);
    ~ListaRegistros() override;

    // Removes every row (the sort state stays).
    void limpa();
    // Adds a row: values[0] is the key, then columns 1, 2, ... (missing ones empty).
    QTreeWidgetItem *adicionaLinha(const QStringList &valores);
    // Adds many rows at once, as adicionaLinha one after another would (a
    // sorted list places them, after rows that compare equal); their items
    // in the order given.
    QList<QTreeWidgetItem *> adicionaLinhas(const QList<QStringList> &linhas);
    // The same for the rows of a block; the items read their texts from it.
    QList<QTreeWidgetItem *> adicionaLinhas(const BlocoLinhas &bloco);

    int linhas() const { return topLevelItemCount(); }
    QTreeWidgetItem *linha(int indice) const { return topLevelItem(indice); }
    QString texto(int indice, int coluna) const;
    // The selected row (the current one), or null.
    QTreeWidgetItem *linhaSelecionada() const;
    // Selects a row (the current one) and scrolls it into view, without a pick.
    void selecionaLinha(QTreeWidgetItem *item);

    // The header click: sort ascending by the column, or reverse when the list
    // is already sorted by it; the selected row is scrolled into view.
    void OrdenaColuna(int coluna);
    // Sort state, as a window sets it when it opens.
    void defineOrdem(int coluna, Qt::SortOrder ordem);
    bool ordenada() const { return ordenada_; }
    int colunaOrdem() const { return colunaOrdem_; }
    Qt::SortOrder ordem() const { return ordem_; }

    // Text order of the lists and name combos (pt_BR, case ignored).
    static bool vemAntes(const QString &a, const QString &b);
    // The positions of `textos` in that order; texts that compare equal keep
    // their order.
    static QVector<int> ordemDe(const QStringList &textos);

signals:
    // A row was clicked, or chosen with the keyboard (the list's ItemClick).
    void linhaEscolhida(QTreeWidgetItem *item);
    // A header was clicked (after the sort).
    void colunaClicada(int coluna);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reordena();
    // A row for the list, out of the rows kept by limpa() when there are any.
    QTreeWidgetItem *novoItem(QStringList valores);
    QTreeWidgetItem *novoItem(const BlocoLinhas &bloco, int linha);
    // Puts new items into the empty list, in the list's order when sorted
    // (`textos`: each item's text in the sort column).
    void poeNaListaVazia(const QList<QTreeWidgetItem *> &itens, const QStringList &textos);
    bool emOrdem(const QTreeWidgetItem *a, const QTreeWidgetItem *b) const;

    QList<QTreeWidgetItem *> reserva_; // rows out of the list, kept for the next load
    bool ordenada_ = false;
    int colunaOrdem_ = 0;
    Qt::SortOrder ordem_ = Qt::AscendingOrder;
};

// Free form of the header click, as the windows name it.
inline void OrdenaColuna(ListaRegistros *lista, int coluna) { lista->OrdenaColuna(coluna); }

// Lookup fills (day, month and year combos), run while the caller's connection
// is open. One lookup: reads `fonte` (a table name or a select) on the shared
// recordset in table order and, per row, appends `coluna` to every combo of
// `visiveis` and the row's `codigo` to `codigos` (may be null). Texts and
// selections of the combos are left as they were. Failures are DbError.
void CarregaDatas(const QString &fonte, const QString &coluna, const QList<QComboBox *> &visiveis,
                  QComboBox *codigos);
// A name combo's fill as one list load (AbreDB ... FechaDB): per row of
// `consulta`, `colunaNome` becomes an entry carrying the row's `colunaChave`
// (its text, or what `chave` makes of it) as its value; the entries go into
// their sorted places in one step. Failures are DbError.
void carregaNomes(ComboNomes *combo, const QString &consulta, const QString &colunaNome, const QString &colunaChave,
                  const std::function<QVariant(const QString &)> &chave = {});
// Days from TBdias, months from TBMeses, years from TBAnos, in that order;
// an empty list skips that table.
void CarregaDatas(const QList<QComboBox *> &dias, const QList<QComboBox *> &meses,
                  const QList<QComboBox *> &anos, QComboBox *codigos);

} // namespace tessavar

#pragma once
// A register window described by one table: each stored column of its row,
// the box that edits it and the record list's column that shows it. One
// Formulario serves the steps every register repeats:
//
//   Formulario f;
//   f.adiciona(QStringLiteral("Membro"), txtmembro, {QStringLiteral("NOME"), 3000}) // box + list column
//    .adiciona(QStringLiteral("Sexo"), grupoSexo)                                  // box, not listed
//    .adiciona(QStringLiteral("Nascimento"), dataNascimento, {QString(), 0})        // hidden list column
//    .fixo(QStringLiteral("Ativo"), QStringLiteral("SIM"));                          // stored, no box
//   lista = new ListaRegistros(f.colunasLista(), this);           // column 0: the key
//   leLinhas(tabela, {}, [&](Recordset &r) { lista->adicionaLinha(f.linhaLista(r)); });
//   f.mostraLinha(item);                  // a picked list row into the boxes
//   f.mostraRegistro(rs());               // or a recordset's current row
//   insereLinha(tabela, f.valores());     // or regravaLinha(tabela, chave, valor, f.valores())
//
// Boxes are read and shown as the text the tables keep: a line edit's text
// (masked boxes too), a combo's edit text, the stored value of an option
// group's chosen option ("" for none; an empty or unknown value leaves none
// chosen), a date picker's "dd/MM/yyyy" ("" for no date). A box of the
// window's own (an option that stands for another box's text, a group whose
// column stays as it is while none is chosen) gives its reading and showing
// as functions.

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "controls/seletordata.h"
#include "data/consulta.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QTreeWidgetItem;

namespace tessavar {

class BlocoLinhas;
class Recordset;

// Which write a form's values are for.
enum class Gravacao { Inclusao, Regravacao };

// One box of a form, whatever its kind: how its value reads and is shown.
class CaixaFormulario {
public:
    CaixaFormulario(QLineEdit *caixa);   // its text (MascaraEntrada included)
    CaixaFormulario(QComboBox *caixa);   // its edit text (editable combos)
    CaixaFormulario(GrupoOpcoes *grupo); // the chosen option's stored value
    // "dd/MM/yyyy", or "" for an empty box. On a rewrite a box that leaves
    // the stored text (SeletorData::deixaOGuardado) writes nothing; a new row
    // always takes the box's text.
    CaixaFormulario(SeletorData *data);
    // A box with a rule of its own: how it reads (nothing: a save leaves the
    // column as it is, a new row's empty) and how a stored value is shown.
    CaixaFormulario(std::function<std::optional<QString>()> le, std::function<void(const QString &)> mostra,
                    QWidget *widget);

    QString valor() const { return le_().value_or(QString()); }
    // The value a save writes; nothing when the column is left as it is.
    std::optional<QString> gravado(Gravacao gravacao = Gravacao::Inclusao) const
    {
        return gravacao == Gravacao::Regravacao && leNaRegravacao_ ? leNaRegravacao_() : le_();
    }
    void mostra(const QString &valor) const { poe_(valor); }
    // The widget (the first option of a group); may be null for a group without options.
    QWidget *widget() const { return widget_(); }

private:
    std::function<std::optional<QString>()> le_;
    // How a rewrite reads the box, where a new row reads it otherwise.
    std::function<std::optional<QString>()> leNaRegravacao_;
    std::function<void(const QString &)> poe_;
    std::function<QWidget *()> widget_;
};

// One column of a form.
struct CampoFormulario {
    QString coluna;                       // the table column ("" for a list column that carries nothing)
    std::optional<CaixaFormulario> caixa; // the box that edits it; none: a fixed value
    std::optional<ColunaLista> lista;     // its record-list column; none: not listed
    QVariant fixo;                        // without a box: the value every write stores
    bool soInclusao = false;              // only a new row stores it
    // How the list shows the stored text; none: as stored.
    std::function<QString(const QString &)> mostraNaLista = {};
};

class Formulario {
public:
    // A column with its box and its record-list column (the next one; width
    // 0 keeps it hidden, carrying the value from the list load to the pick).
    Formulario &adiciona(const QString &coluna, const CaixaFormulario &caixa, const ColunaLista &lista);
    // A column with a box and no list column.
    Formulario &adiciona(const QString &coluna, const CaixaFormulario &caixa);
    // A column that every insert and rewrite stores with this value; no box, not listed.
    Formulario &fixo(const QString &coluna, const QVariant &valor);
    // A column only a new row stores with this value (a rewrite leaves it).
    Formulario &fixoNaInclusao(const QString &coluna, const QVariant &valor);
    // A record-list column that carries no table column: always empty.
    Formulario &colunaVazia();
    Formulario &adiciona(const CampoFormulario &campo);
    Formulario &adiciona(const QList<CampoFormulario> &campos);

    const QList<CampoFormulario> &campos() const { return campos_; }
    // The listed fields, in list order (list column k + 1 is listados()[k]).
    QList<CampoFormulario> listados() const;

    // The record list's columns: `chave` (column 0, the row's key), then each listed field's.
    QList<ColunaLista> colunasLista(const ColunaLista &chave = {QStringLiteral("Codigo"), 0}) const;
    // The list row of a recordset's current row: the key column's text, then
    // each listed field's column. Failures are DbError.
    QStringList linhaLista(const Recordset &r, const QString &colunaChave = QStringLiteral("codigo")) const;
    // For large lists: the columns to select, quoted (the key, then each
    // listed field's), and the list row of a row selected that way, read by
    // position.
    QString colunasLidas(const QString &colunaChave = QStringLiteral("codigo")) const;
    QStringList linhaListaLida(const Recordset &r) const;
    // The same row, put at the end of a block of colunasLista().size() columns.
    void poeLinhaLida(const Recordset &r, BlocoLinhas &bloco) const;
    // Shows a list row in the listed fields' boxes (a field without a box is skipped).
    void mostraLinha(const QTreeWidgetItem *linha) const;
    void mostraLinha(const QStringList &valores) const; // as linhaLista gives them
    // Shows a recordset's current row in every box. Failures are DbError.
    void mostraRegistro(const Recordset &r) const;
    // What an insert or a rewrite stores: every column, from its box or its
    // fixed value, in the order added; a box that reads nothing, and on a
    // rewrite a column only new rows store, are left out.
    ValoresLinha valores(Gravacao gravacao = Gravacao::Inclusao) const;

private:
    QList<CampoFormulario> campos_;
};

} // namespace tessavar

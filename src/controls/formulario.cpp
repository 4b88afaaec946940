/*
 * Connects a register window's boxes to one table row. CaixaFormulario turns each kind of widget
 * into three functions: one reads the box, one shows a value in it, and one returns its widget.
 * Formulario keeps its fields in the order they were added. That order sets the record-list
 * columns (the key first, then each listed field) and the order of the stored values. Rows reach
 * the list by column name through linhaLista, or by position through colunasLidas together with
 * poeLinhaLida, and those two must agree. Picking a row goes back into the boxes through
 * mostraLinha.
 */
#include "controls/formulario.h"

#include "controls/blocolinhas.h"
#include "data/recordset.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidgetItem>

namespace tessavar {

// The lambdas hold the raw widget pointer, so the widget must outlive every copy of this box.
CaixaFormulario::CaixaFormulario(QLineEdit *caixa)
    : le_([caixa] { return std::optional<QString>(caixa->text()); }), poe_([caixa](const QString &v) { caixa->setText(v); }),
      widget_([caixa]() -> QWidget * { return caixa; })
{
}

CaixaFormulario::CaixaFormulario(QComboBox *caixa)
    : le_([caixa] { return std::optional<QString>(caixa->currentText()); }), poe_([caixa](const QString &v) { caixa->setEditText(v); }),
      widget_([caixa]() -> QWidget * { return caixa; })
{
}

// The widget is the group's first option; value(0) yields null when the group has no options.
CaixaFormulario::CaixaFormulario(GrupoOpcoes *grupo)
    : le_([grupo] { return std::optional<QString>(grupo->valor()); }), poe_([grupo](const QString &v) { grupo->escolheValor(v); }),
      widget_([grupo]() -> QWidget * { return grupo->opcoes().value(0); })
{
}

// Only the date picker sets leNaRegravacao_. On a rewrite it reads nothing while the picker leaves
// the stored text, so valores skips that column.
CaixaFormulario::CaixaFormulario(SeletorData *data)
    : le_([data] { return std::optional<QString>(data->texto()); }),
      leNaRegravacao_([data]() -> std::optional<QString> {
          if (data->deixaOGuardado())
              return std::nullopt;
          return data->texto();
      }),
      poe_([data](const QString &v) { data->defineTexto(v); }), widget_([data]() -> QWidget * { return data; })
{
}

// leNaRegravacao_ stays empty here, so gravado calls the same reader for inserts and rewrites.
CaixaFormulario::CaixaFormulario(std::function<std::optional<QString>()> le,
                                 std::function<void(const QString &)> mostra, QWidget *widget)
    : le_(std::move(le)), poe_(std::move(mostra)), widget_([widget] { return widget; })
{
}

Formulario &Formulario::adiciona(const QString &coluna, const CaixaFormulario &caixa, const ColunaLista &lista)
{
    return adiciona(CampoFormulario{coluna, caixa, lista, QVariant()});
}

Formulario &Formulario::adiciona(const QString &coluna, const CaixaFormulario &caixa)
{
    return adiciona(CampoFormulario{coluna, caixa, std::nullopt, QVariant()});
}

Formulario &Formulario::fixo(const QString &coluna, const QVariant &valor)
{
    return adiciona(CampoFormulario{coluna, std::nullopt, std::nullopt, valor});
}

Formulario &Formulario::fixoNaInclusao(const QString &coluna, const QVariant &valor)
{
    CampoFormulario c{coluna, std::nullopt, std::nullopt, valor};
    c.soInclusao = true;
    return adiciona(c);
}

Formulario &Formulario::colunaVazia()
{
    // A nameless column of width 0: linhaLista fills it with empty text, and colunasLidas selects
    // nothing for it.
    return adiciona(CampoFormulario{QString(), std::nullopt, ColunaLista{QString(), 0}, QVariant()});
}

Formulario &Formulario::adiciona(const CampoFormulario &campo)
{
    campos_ << campo;
    return *this;
}

Formulario &Formulario::adiciona(const QList<CampoFormulario> &campos)
{
    campos_ << campos;
    return *this;
}

QList<CampoFormulario> Formulario::listados() const
{
    QList<CampoFormulario> out;
    for (const CampoFormulario &c : campos_) {
        if (c.lista)
            out << c;
    }
    return out;
}

QList<ColunaLista> Formulario::colunasLista(const ColunaLista &chave) const
{
    QList<ColunaLista> colunas{chave};
    for (const CampoFormulario &c : campos_) {
        if (c.lista)
            colunas << *c.lista;
    }
    return colunas;
}

namespace {

QString naLista(const CampoFormulario &c, const QString &armazenado)
{
    return c.mostraNaLista ? c.mostraNaLista(armazenado) : armazenado;
}

// Inner double quotes are doubled before wrapping, so a"b becomes "a""b".
QString aspasColuna(const QString &nome)
{
    QString n = nome;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

} // namespace

QStringList Formulario::linhaLista(const Recordset &r, const QString &colunaChave) const
{
    QStringList valores{r.field(colunaChave)};
    for (const CampoFormulario &c : campos_) {
        if (c.lista)
            valores << (c.coluna.isEmpty() ? QString() : naLista(c, r.field(c.coluna)));
    }
    return valores;
}

QString Formulario::colunasLidas(const QString &colunaChave) const
{
    // Nameless listed fields are skipped here, which is why poeLinhaLida does not advance its
    // position for them.
    QStringList nomes{aspasColuna(colunaChave)};
    for (const CampoFormulario &c : campos_) {
        if (c.lista && !c.coluna.isEmpty())
            nomes << aspasColuna(c.coluna);
    }
    return nomes.join(QStringLiteral(", "));
}

QStringList Formulario::linhaListaLida(const Recordset &r) const
{
    // The block holds this single row, so row 0 is the row just written.
    BlocoLinhas bloco(colunasLista().size());
    poeLinhaLida(r, bloco);
    return bloco.linha(0);
}

void Formulario::poeLinhaLida(const Recordset &r, BlocoLinhas &bloco) const
{
    // Selected column 0 is the key. posicao then follows the selected columns, which lag behind
    // the list columns after each empty one.
    bloco.poe(r, 0);
    int posicao = 1;
    for (const CampoFormulario &c : campos_) {
        if (!c.lista)
            continue;
        // An empty list column gets empty text and takes no selected column.
        if (c.coluna.isEmpty())
            bloco.poe(QStringView());
        else if (c.mostraNaLista)
            bloco.poe(QStringView(naLista(c, r.field(posicao++))));
        else
            bloco.poe(r, posicao++);
    }
    bloco.fechaLinha();
}

void Formulario::mostraLinha(const QStringList &valores) const
{
    // k starts at the key column and is raised before each read, so the first listed field takes
    // column 1; a short row gives empty text through value(k).
    int k = 0;
    for (const CampoFormulario &c : campos_) {
        if (!c.lista)
            continue;
        ++k;
        if (c.caixa)
            c.caixa->mostra(valores.value(k));
    }
}

void Formulario::mostraLinha(const QTreeWidgetItem *linha) const
{
    if (!linha)
        return;
    QStringList valores;
    for (int i = 0; i < linha->columnCount(); ++i)
        valores << linha->text(i);
    mostraLinha(valores);
}

void Formulario::mostraRegistro(const Recordset &r) const
{
    for (const CampoFormulario &c : campos_) {
        if (c.caixa && !c.coluna.isEmpty())
            c.caixa->mostra(r.field(c.coluna));
    }
}

ValoresLinha Formulario::valores(Gravacao gravacao) const
{
    ValoresLinha out;
    for (const CampoFormulario &c : campos_) {
        // Nameless list-only columns are never stored, and neither are insert-only columns on a
        // rewrite.
        if (c.coluna.isEmpty() || (c.soInclusao && gravacao == Gravacao::Regravacao))
            continue;
        if (!c.caixa) {
            out << qMakePair(c.coluna, c.fixo);
        } else if (const std::optional<QString> v = c.caixa->gravado(gravacao)) {
            out << qMakePair(c.coluna, QVariant(*v));
        }
    }
    return out;
}

} // namespace tessavar

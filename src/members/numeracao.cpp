/*
 * Reads a table of counters into a list, takes one row from it, and derives the next record
 * number; gravaNumeracao writes a number back. proximoRegistro runs the three steps in the order
 * each needs. First it loads the rows, then it copies the selected or first row into the code and
 * number boxes, then it adds the step. Numbers are read either as plain integers or with the
 * current locale's grouping, and are shown with that grouping. Each step reports its failures
 * through comTratamento under its own name.
 */
#include "members/numeracao.h"

#include "controls/listaregistros.h"
#include "data/erro.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>

namespace tessavar {

namespace {

// Identifiers as the schema spells them, quoted for a statement.
QString aspas(const QString &nome)
{
    QString n = nome;
    // Doubling each embedded quote keeps the name one identifier: a"b becomes "a""b".
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// Being [[noreturn]] lets numeroRegistro end on this call without a return value.
[[noreturn]] void naoEhNumero(const QString &texto, int line)
{
    throw DbError(erro::TipoIncompativel,
                  QStringLiteral("Tipo de dados incompatível: \"%1\" não é um número.").arg(texto), line);
}

} // namespace

QString formataRegistro(qlonglong numero)
{
    // Uses the default locale, so 1234567 may show as 1.234.567 or 1,234,567; numeroRegistro reads
    // either form back.
    return QLocale().toString(numero);
}

qlonglong numeroRegistro(const QString &texto, int line)
{
    // Plain digits are tried first: " 1500 " trims to 1500 and parses directly.
    const QString t = texto.trimmed();
    bool ok = false;
    qlonglong n = t.toLongLong(&ok);
    if (ok)
        return n;
    // As the box shows it: grouped in the locale's thousands.
    n = QLocale().toLongLong(t, &ok);
    if (ok)
        return n;
    // Text neither form can read, an empty box included, raises a type error carrying the caller's
    // line.
    naoEhNumero(texto, line);
}

void LoadNumeracao(const ControlesNumeracao &c)
{
    comTratamento(c.rotulo, QStringLiteral("LoadNumeracao"), [&c] {
        c.LstNumero->limpa();
        AbreDB();
        rs().open(c.tabela, cn(), adOpenDynamic, adLockBatchOptimistic);
        while (!rs().eof()) {
            // A counter without a number cannot be counted on.
            if (rs().value(1).isNull() || rs().field(1).isEmpty())
                throw DbError(94, QStringLiteral("Uso inválido de Nulo"), TESSAVAR_CALLER_LINE);
            // Column 0 fills the code column of the list, and column 1 fills the current number.
            c.LstNumero->adicionaLinha({rs().field(0), rs().field(1)});
            rs().moveNext();
        }
        FechaDB();
    });
}

void vernumeracao(const ControlesNumeracao &c)
{
    comTratamento(c.rotulo, QStringLiteral("vernumeracao"), [&c] {
        // An empty list leaves both boxes as they were.
        if (c.LstNumero->linhas() == 0)
            return;
        const QTreeWidgetItem *linha = c.LstNumero->linhaSelecionada();
        // With no row selected, the first row stands in.
        if (!linha)
            linha = c.LstNumero->linha(0);
        // The code box is optional, but the number box is always written.
        if (c.codigo)
            c.codigo->setEditText(linha->text(0));
        c.txtnumero->setText(linha->text(1));
    });
}

void apuranumeracao(const ControlesNumeracao &c)
{
    comTratamento(c.rotulo, QStringLiteral("apuranumeracao"), [&c] {
        const qlonglong atual = numeroRegistro(c.txtnumero->text());
        // Without a step box the step is 1, so 41 gives 42; with a step of 5 it gives 46.
        const qlonglong passo = c.Text3 ? numeroRegistro(c.Text3->text()) : 1;
        c.txtregistro->setText(formataRegistro(atual + passo));
    });
}

void proximoRegistro(const ControlesNumeracao &c)
{
    LoadNumeracao(c);
    vernumeracao(c);
    apuranumeracao(c);
}

void gravaNumeracao(Connection &conexao, const QString &tabela, int posicaoFiltro, const QVariant &filtro,
                    const QString &registro, int line)
{
    const qlonglong numero = numeroRegistro(registro, line);
    const QStringList colunas = conexao.columns(tabela);
    // The update needs column 1 as the number and a filter position within range; anything else is
    // reported as a missing field.
    if (colunas.size() < 2 || posicaoFiltro < 0 || posicaoFiltro >= colunas.size())
        throw DbError(erro::CampoInexistente,
                      QStringLiteral("O item não pode ser encontrado na coleção correspondente ao nome ou ao "
                                     "ordinal solicitado."),
                      line);
    const QString t = aspas(tabela);
    // The subquery picks the lowest rowid matching the filter, so when the filter value repeats
    // only that first row gets the number. Both columns are chosen by position.
    const int gravadas = conexao.execute(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = (SELECT rowid FROM %1 WHERE %3 = ? ORDER BY rowid "
                       "LIMIT 1)")
            .arg(t, aspas(colunas.at(1)), aspas(colunas.at(posicaoFiltro))),
        {numero, filtro}, line);
    // Zero rows written means no row matched the filter, reported as having no current record.
    if (gravadas == 0)
        throw DbError(erro::SemRegistroAtual,
                      QStringLiteral("O BOF ou o EOF é True ou o registro atual foi excluído. A operação "
                                     "solicitada pelo aplicativo requer um registro atual."),
                      line);
}

} // namespace tessavar

#include "reports/rolmembros.h"

#include "controls/blocolinhas.h"
#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "controls/padraonumero.h"
#include "data/consulta.h"
#include "reports/impressaorol.h"
#include "reports/relatorios.h"

#include <QLineEdit>
#include <QRadioButton>

#include <utility>

namespace tessavar {

namespace {

// The head-count column of LstMembros.
constexpr int colunaContagem = 6;

// An option and the condition it adds to the roll's query (none when the
// column is empty).
struct Escolha {
    OpcaoRel opcao;
    QString nome;
    QString coluna;
    QString valor;
};

const QList<Escolha> &escolhasSexo()
{
    static const QList<Escolha> t = {
        {OpcaoRel::OptTodos, QStringLiteral("OptTodos"), QString(), QString()},
        {OpcaoRel::OptHomens, QStringLiteral("OptHomens"), QStringLiteral("Sexo"), QStringLiteral("M")},
        {OpcaoRel::OptMulheres, QStringLiteral("OptMulheres"), QStringLiteral("Sexo"), QStringLiteral("F")},
    };
    return t;
}

const QList<Escolha> &escolhasProfessos()
{
    static const QList<Escolha> t = {
        {OpcaoRel::OptTodosProfessos, QStringLiteral("OptTodosProfessos"), QString(), QString()},
        {OpcaoRel::OptSIM, QStringLiteral("OptSIM"), QStringLiteral("Professo"), QStringLiteral("SIM")},
        {OpcaoRel::OptNao, QStringLiteral("OptNão"), QStringLiteral("Professo"), QStringLiteral("NÃO")},
    };
    return t;
}

// The chosen option's entry; the first ("Todos") is chosen when none is.
const Escolha &escolhida(UsrRelAniversarioSede &w, GrupoRel g, const QList<Escolha> &escolhas)
{
    GrupoOpcoes *grupo = w.grupo(g);
    if (!grupo->escolhida())
        grupo->escolhe(w.opcao(escolhas.constFirst().opcao));
    for (const Escolha &e : escolhas) {
        if (grupo->escolhida() == w.opcao(e.opcao))
            return e;
    }
    return escolhas.constFirst();
}

// The load: every active member of the combo's congregation that meets the
// conditions. Each comparison is equality with the whole stored value,
// letter case ignored; the congregation is a bound value.
void carregaRol(UsrRelAniversarioSede &w, const QList<const Escolha *> &condicoes)
{
    ListaRegistros *lista = w.lista(ListaRel::LstMembros);
    QLineEdit *total = w.caixa(CaixaRel::qUANTOS);
    lista->limpa();

    QString sql = QStringLiteral("SELECT codigo, Membro, CIDADE, OndeCongrega, Celular, Professo, contagem "
                                 "FROM TBMembros WHERE Ativo = 'SIM' COLLATE NOCASE "
                                 "AND OndeCongrega = ? COLLATE NOCASE");
    QVariantList parametros{w.combo(ComboRel::CBCongregacao)->currentText()};
    for (const Escolha *e : condicoes) {
        if (e->coluna.isEmpty())
            continue;
        sql += QStringLiteral(" AND %1 = ? COLLATE NOCASE").arg(e->coluna);
        parametros << e->valor;
    }
    sql += QStringLiteral(" ORDER BY rowid");

    // Every column of the list at once, into one block ("registro" and "sexo"
    // stay empty): the rows go into the list as they are.
    BlocoLinhas linhas(lista->columnCount());
    try {
        leLinhas(sql, parametros, [&linhas](Recordset &r) {
            for (int i = 0; i < 4; ++i)
                linhas.poe(r, i);
            linhas.poe(QStringView(FormataNumero(r.field(4), padraoCelular())));
            linhas.poe(r, 5);
            linhas.poe(r, 6);
            linhas.fechaLinha();
        });
    } catch (...) {
        // The roll stays empty and its total says so.
        total->setText(TotalContagem(BlocoLinhas(), colunaContagem));
        throw;
    }
    lista->adicionaLinhas(linhas);
    // The rows the list now holds, summed as they were added.
    total->setText(TotalContagem(linhas, colunaContagem));
}

// The roll's print: the roll refreshed from the choices standing now, then printed.
void ImprimirMembros_Click(UsrRelAniversarioSede &w)
{
    FiltraMembros(w);
    imprimeRolMembros({w.igreja(), w.combo(ComboRel::CBCongregacao)->currentText(),
                       w.caixa(CaixaRel::qUANTOS)->text(), w.linhasDe(ListaRel::LstMembros)});
}

void relcr_Click(UsrRelAniversarioSede &w)
{
    w.colocaLista(ListaRel::LstMembros);
    FiltraMembros(w);
}

} // namespace

namespace {

qlonglong contagemDe(const QString &valor)
{
    bool ok = false;
    const qlonglong n = valor.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

qlonglong contagemDe(QByteArrayView utf8)
{
    for (const char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return contagemDe(QString::fromUtf8(utf8));
    }
    // ASCII trims and reads as its text does, without making the text.
    bool ok = false;
    const qlonglong n = QByteArray::fromRawData(utf8.data(), utf8.size()).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

} // namespace

qlonglong SomaContagem(const QList<QStringList> &linhas, int coluna)
{
    qlonglong soma = 0;
    for (const QStringList &linha : linhas)
        soma += contagemDe(linha.value(coluna));
    return soma;
}

qlonglong SomaContagem(const BlocoLinhas &linhas, int coluna)
{
    qlonglong soma = 0;
    for (int i = 0; i < linhas.linhas(); ++i)
        soma += contagemDe(linhas.utf8(i, coluna));
    return soma;
}

QString TotalContagem(const BlocoLinhas &linhas, int coluna)
{
    return FormataNumero(QString::number(SomaContagem(linhas, coluna)), padraoTotal());
}

void FiltraMembros(UsrRelAniversarioSede &w)
{
    ComboEditavel *congregacao = w.combo(ComboRel::CBCongregacao);
    if (congregacao->currentText().isEmpty())
        congregacao->setEditText(QStringLiteral("SEDE"));
    const Escolha &sexo = escolhida(w, GrupoRel::Sexo, escolhasSexo());
    const Escolha &professo = escolhida(w, GrupoRel::Professos, escolhasProfessos());
    carregaRol(w, {&professo, &sexo});
}

void LoadMembrosCongrega(UsrRelAniversarioSede &w)
{
    carregaRol(w, {});
}

void instalaRolMembros(UsrRelAniversarioSede &w)
{
    w.aoClicar(BotaoRel::relcr, QStringLiteral("relcr_Click"), [&w] { relcr_Click(w); });
    w.aoClicar(BotaoRel::ImprimirMembros, QStringLiteral("ImprimirMembros_Click"), [&w] { ImprimirMembros_Click(w); });
    w.aoEscolher(ComboRel::CBCongregacao, QStringLiteral("CBCongregacao_Click"), [&w] { FiltraMembros(w); });
    for (const QList<Escolha> *escolhas : {&escolhasSexo(), &escolhasProfessos()}) {
        for (const Escolha &e : *escolhas)
            w.aoOpcao(e.opcao, e.nome + QStringLiteral("_Click"), [&w] { FiltraMembros(w); });
    }
}

} // namespace tessavar

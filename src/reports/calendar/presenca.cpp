// The row "Lista de Presença" of the report window.

#include "reports/calendar/presenca.h"

#include "controls/listaregistros.h"
#include "controls/padraonumero.h"
#include "controls/seletordata.h"
#include "reports/calendar/listasclero.h"
#include "reports/relatorios.h"
#include "reports/rolmembros.h"
#include "shell/conventions.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace tessavar {

namespace {

// LstPresença's sub-items, as linhasDe() gives them (the key left out).
constexpr int colunaCongrega = 2;
// With the key dropped, the query's columns Membro, CIDADE, OndeCongrega, Professo and contagem
// sit at 0 to 4, so 2 is OndeCongrega, 3 is Professo and 4 is contagem. Changing the SELECT in
// LoadListaPresenca shifts these indexes.
constexpr int colunaProfesso = 3;
constexpr int colunaContagem = 4;

QString formatado(qlonglong n)
{
    // Every total shown in the boxes goes through this one pattern, which leTotal later reads
    // back.
    return FormataNumero(QString::number(n), QStringLiteral("#,##0"));
}

// The head counts of the listed members whose column holds exactly `valor`.
QString totalDe(UsrRelAniversarioSede &w, int coluna, const QString &valor)
{
    // Rows are matched on the exact text, with case and blanks counting, so "Sim" or "SEDE " is
    // not counted. The matched rows' contagem column is then summed.
    QList<QStringList> contados;
    for (const QStringList &linha : w.linhasDe(ListaRel::LstPresenca)) {
        if (linha.value(coluna) == valor)
            contados << linha;
    }
    return formatado(SomaContagem(contados, colunaContagem));
}

// The order matters: the counts read the freshly loaded list, and CalculaQuorum reads Text4, which
// ContaMembrosSede has just written.
void ChameleonBtn10_Click(UsrRelAniversarioSede &w)
{
    QLineEdit *ata = w.caixa(CaixaRel::txtata);
    // The minutes number is emptied on every reload, so a print needs it typed again.
    ata->clear();
    LoadListaPresenca(w);
    ContaMembrosProfessos(w);
    ContaMembrosSede(w);
    CalculaQuorum(w);
    ata->setFocus();
}

} // namespace

void LoadListaPresenca(UsrRelAniversarioSede &w)
{
    carregaLista(*w.lista(ListaRel::LstPresenca),
                 QStringLiteral("SELECT codigo, Membro, CIDADE, OndeCongrega, Professo, contagem FROM TBMembros "
                                "WHERE Ativo = 'SIM' COLLATE NOCASE AND Professo = 'SIM' COLLATE NOCASE "
                                "ORDER BY rowid"));
}

void ContaMembrosProfessos(UsrRelAniversarioSede &w)
{
    w.caixa(CaixaRel::Text1)->setText(totalDe(w, colunaProfesso, QStringLiteral("SIM")));
}

void ContaMembrosSede(UsrRelAniversarioSede &w)
{
    w.caixa(CaixaRel::Text4)->setText(totalDe(w, colunaCongrega, QStringLiteral("SEDE")));
}

void CalculaQuorum(UsrRelAniversarioSede &w)
{
    w.caixa(CaixaRel::quorum)->setText(Quorum(w.caixa(CaixaRel::Text4)->text(), w.caixa(CaixaRel::Text2)->text()));
}

qlonglong leTotal(const QString &texto)
{
    // The boxes hold the total with the separator they were formatted with.
    QString digitos = texto.trimmed();
    // Example, with a locale whose group separator is '.': " 1.234 " is trimmed, becomes "1234"
    // and reads as 1234. A text with a decimal part or letters fails to parse and gives 0.
    digitos.remove(QLocale().groupSeparator());
    bool ok = false;
    const qlonglong n = digitos.toLongLong(&ok);
    return ok ? n : 0;
}

// Example: base "1.234" (locale separator '.') and divisor "3" give 1234 / 3 = 411.33, which
// llround turns into 411.
QString Quorum(const QString &base, const QString &divisor)
{
    const qlonglong d = leTotal(divisor);
    // A divisor that reads as 0, or as no number at all, gives "0" instead of dividing by zero.
    if (d == 0)
        return formatado(0);
    // A whole number over 3 never ends in .5: no tie to break.
    return formatado(std::llround(static_cast<double>(leTotal(base)) / static_cast<double>(d)));
}

bool imprimeListaPresenca(UsrRelAniversarioSede &w)
{
    // The rows are read once and serve both the guard and the signature rows.
    const LinhasLista membros = w.linhasDe(ListaRel::LstPresenca);
    ImprimeRelatorio p(QStringLiteral("DRLista"));
    // The checks run in order (list, minutes number, assembly date), and the first that fails
    // stops the print before anything is staged.
    if (!p.guarda(!membros.isEmpty(), QStringLiteral("Não há relatório na lista. Clique no ícone Lista de Presença.")))
        return false;
    QLineEdit *ata = w.caixa(CaixaRel::txtata);
    if (!CampoObrigatorio(ata->text(), QStringLiteral("Você precisa informar o número da ata."),
                          MsgIcon::Information, ata))
        return false;
    SeletorData *data = w.DtpAssembleia();
    // The list is headed by the assembly's date: never printed without one.
    if (!data->confere(QStringLiteral("Data da Assembléia"), SeletorData::Vazia::Recusa))
        return false;

    // Each member's name over the line on which the member signs.
    LinhasLista assinaturas;
    assinaturas.reserve(membros.size());
    const QString linhaAssinatura = regua(81);
    // Only the member's name (sub-item 0) is kept, paired with an 81-underscore line. Both are
    // mapped by {1, 2} below into the layout's first two columns.
    for (const QStringList &m : membros)
        assinaturas << QStringList{m.value(0), linhaAssinatura};

    // The header rows repeat Text1 and quorum as they stand, so they show whatever the icon last
    // worked out.
    p.esvazia()
        .CabecalhoIgreja(w.igreja())
        .titulo(QString())
        .titulo(QStringLiteral("ATA Nº  ") + ata->text())
        .titulo(QStringLiteral("DATA DA ASSEMBLÉIA:  ") + data->texto())
        .titulo(QStringLiteral("TOTAL DE MEMBROS:  ") + w.caixa(CaixaRel::Text1)->text())
        .titulo(QStringLiteral("QUÓRUM NECESSÁRIO:  ") + w.caixa(CaixaRel::quorum)->text())
        .titulo(QString())
        .titulo(QString())
        .linha({QStringLiteral("NOME DO MEMBRO"), QStringLiteral("ASSINATURA")})
        .linha({regua(50), regua(49)})
        .dados(assinaturas, {1, 2});
    p.mostra();
    return true;
}

void instalaPresenca(UsrRelAniversarioSede &w)
{
    ForcaCaixa(w.caixa(CaixaRel::txtata), Caixa::Nenhuma);
    w.aoClicar(BotaoRel::ChameleonBtn10, QStringLiteral("ChameleonBtn10_Click"), [&w] { ChameleonBtn10_Click(w); });
    w.aoClicar(BotaoRel::Imprimilista, QStringLiteral("Imprimilista_Click"), [&w] { imprimeListaPresenca(w); });
}

} // namespace tessavar

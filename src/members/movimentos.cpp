/*
 * Builds, once, the table of the eight kinds of movement that the movement window reads. Each
 * entry pairs a kind's option with its name box, the condition of its list, its panel and how the
 * shared panel looks, and the picker whose year fills the year box. It also holds one or two
 * recordings, each listing the columns it writes. Small helpers build each column from its source:
 * a fixed value, a picker's date, a box's text or the year box. movimentos() builds the table on
 * its first call and returns that same table on every later call, and comPontos pads a caption
 * with dots.
 */
#include "members/movimentos.h"

namespace tessavar {

namespace {

using Fonte = ColunaMovimento::Fonte;

// A column set to the literal `valor`, the same on every recording of that kind.
ColunaMovimento fixo(const QString &coluna, const QString &valor)
{
    return {coluna, Fonte::Fixo, valor};
}

// Here `valor` is the picker's object name, not a date; the date is read from that picker when
// recording.
ColunaMovimento data(const QString &coluna, const QString &picker)
{
    return {coluna, Fonte::Data, picker};
}

// Here `valor` is the object name of the box whose typed text is written.
ColunaMovimento texto(const QString &coluna, const QString &caixa)
{
    return {coluna, Fonte::Texto, caixa};
}

// No name is needed because there is one year box, so `valor` stays empty.
ColunaMovimento ano()
{
    return {QStringLiteral("ano"), Fonte::Ano, QString()};
}

// A member who leaves the active roll stops counting in every total.
ColunaMovimento inativo() { return fixo(QStringLiteral("Ativo"), QStringLiteral("NÃO")); }
// Paired with inativo() in every leaving kind; reactivation sets contagem back to 1 with its own
// fixed column.
ColunaMovimento semContagem() { return fixo(QStringLiteral("contagem"), QStringLiteral("0")); }
// Every kind except death and the two discipline kinds writes falecido 0.
ColunaMovimento vivo() { return fixo(QStringLiteral("falecido"), QStringLiteral("0")); }

// The list condition of transfer, exclusion, death and discipline: only members still active.
const QString ativos = QStringLiteral("Ativo = 'SIM'");
// The kinds of the shared panel all use this one picker and one minutes box, so they differ only
// in the columns they name.
const QString picker2 = QStringLiteral("DTPicker2");
const QString ata2 = QStringLiteral("Text2");

// Appended in screen order, top to bottom and left to right, as the header promises; that is why
// Option7 and Option8 come before Option4.
QVector<Movimento> monta()
{
    QVector<Movimento> t;

    // Profession lists only members not yet professed. DTPicker1 both supplies DataProfesso and
    // sets the year box.
    t.append({QStringLiteral("Option1"), QStringLiteral("Profissão de Fé e Batismo"),
              QStringLiteral("CBMembroProfesso"), QStringLiteral("Professo = 'NÃO'"), Painel::Profissao,
              OpcoesPainel::Nenhuma, QString(), QStringLiteral("DTPicker1"),
              {{QString(), false, Oficiais::Nenhum,
                {fixo(QStringLiteral("Professo"), QStringLiteral("SIM")),
                 data(QStringLiteral("DataProfesso"), QStringLiteral("DTPicker1")),
                 texto(QStringLiteral("AtaProfesso"), QStringLiteral("Text1")), vivo(), ano()},
                QStringLiteral(" Registro da Profissão de Fé do "), QStringLiteral(" efetuado com sucesso")}}});

    // Transfer is the one kind whose officer look-up acts: a member found serving stops serving.
    t.append({QStringLiteral("Option2"), QStringLiteral("Transferências"), QStringLiteral("CBMembroTransferência"),
              ativos, Painel::Transferencia, OpcoesPainel::Nenhuma, QString(), QStringLiteral("DTPArrolamento"),
              {{QString(), false, Oficiais::Inativa,
                {fixo(QStringLiteral("Transferido"), QStringLiteral("SIM")),
                 data(QStringLiteral("DataTransferecia"), QStringLiteral("DTPArrolamento")),
                 texto(QStringLiteral("AtaTransferencia"), QStringLiteral("txtAta")),
                 texto(QStringLiteral("Destino"), QStringLiteral("Text3")), inativo(), semContagem(), vivo(), ano()},
                QStringLiteral("Transferência do "), QStringLiteral(" efetuada com sucesso")}}});

    // The two recordings are told apart by the shared panel's option. Option5 excludes and runs
    // the officer look-up without using its result. Option6 moves the member to the separate roll
    // with no look-up. The date caption is "Data" followed by 65 dots.
    t.append({QStringLiteral("Option3"), QStringLiteral("Exclusão ou Rol em Separado"),
              QStringLiteral("CbMembroExclusão"), ativos, Painel::Compartilhado, OpcoesPainel::ExclusaoOuRol,
              comPontos(QStringLiteral("Data"), 65), picker2,
              {{QStringLiteral("Option5"), false, Oficiais::Consulta,
                {fixo(QStringLiteral("excluido"), QStringLiteral("SIM")), data(QStringLiteral("DataExclusão"), picker2),
                 texto(QStringLiteral("AtaExclusão"), ata2), inativo(), semContagem(), vivo(), ano()},
                QStringLiteral("Exclusão do "), QStringLiteral(" efetuada com sucesso")},
               {QStringLiteral("Option6"), false, Oficiais::Nenhum,
                {fixo(QStringLiteral("RolSeparado"), QStringLiteral("SIM")), data(QStringLiteral("DataRol"), picker2),
                 texto(QStringLiteral("AtaRol"), ata2), inativo(), semContagem(), vivo(), ano()},
                QStringLiteral("Colocado  "), QStringLiteral(" em Rol em Separado.")}}});

    // The removal from the separate roll confirms nothing: the window only resets.
    t.append({QStringLiteral("Option7"), QStringLiteral("Exclusão de Membro do Rol em Separado"),
              QStringLiteral("CBMembroRol"), QStringLiteral("Ativo = 'NÃO' AND RolSeparado = 'SIM'"),
              Painel::Compartilhado, OpcoesPainel::SoExclusao, comPontos(QStringLiteral("Data"), 65), picker2,
              {{QString(), false, Oficiais::Nenhum,
                {fixo(QStringLiteral("excluido"), QStringLiteral("SIM")), data(QStringLiteral("DataExclusão"), picker2),
                 texto(QStringLiteral("AtaExclusão"), ata2), inativo(), semContagem(), vivo()},
                QString(), QString()}}});

    // The deceased members' report prints AtaExclusão as the minutes of the
    // death: the minutes box of the death is stored there.
    t.append({QStringLiteral("Option8"), QStringLiteral("Falecimento"), QStringLiteral("CbMembroExclusão"), ativos,
              Painel::Compartilhado, OpcoesPainel::Falecimento, QStringLiteral("Data do Falecimento"), picker2,
              {{QString(), false, Oficiais::Nenhum,
                {fixo(QStringLiteral("excluido"), QStringLiteral("SIM")), data(QStringLiteral("DataExclusão"), picker2),
                 texto(QStringLiteral("AtaExclusão"), ata2), inativo(), semContagem(),
                 fixo(QStringLiteral("falecido"), QStringLiteral("1"))},
                QStringLiteral("Registro do falecimento do "), QStringLiteral(" efetuado com sucesso")}}});

    // The reactivation writes no year: choosing it leaves the year box as it was.
    t.append({QStringLiteral("Option4"), QStringLiteral("Reativação de Membro"), QStringLiteral("CBMembroInativo"),
              QStringLiteral("Ativo = 'NÃO'"), Painel::Reativacao, OpcoesPainel::Nenhuma, QString(), QString(),
              {{QString(), false, Oficiais::Nenhum,
                {fixo(QStringLiteral("excluido"), QStringLiteral("NÃO")), fixo(QStringLiteral("Ativo"), QStringLiteral("SIM")),
                 fixo(QStringLiteral("contagem"), QStringLiteral("1")), vivo()},
                QStringLiteral("Reativação do "), QStringLiteral(" efetuada com sucesso")}}});

    // Discipline writes no activity, count or death columns, so the member stays active and
    // counted. With todasAsLinhas set, a typed name writes every row of that name. The date goes
    // into DataExclusão.
    t.append({QStringLiteral("Option10"), QStringLiteral("Membro em disciplina"), QStringLiteral("CbMembroExclusão"),
              ativos, Painel::Compartilhado, OpcoesPainel::Nenhuma, QStringLiteral("Data da Disciplina"), picker2,
              {{QString(), true, Oficiais::Nenhum,
                {data(QStringLiteral("DataExclusão"), picker2), fixo(QStringLiteral("disciplina"), QStringLiteral("1")),
                 texto(QStringLiteral("AtaDisciplina"), ata2)},
                QStringLiteral("Registro da disciplina do "), QStringLiteral(" efetuado com sucesso")}}});

    // Restoration lists only active members under discipline and sets disciplina back to 0, with
    // the same columns and date caption as discipline.
    t.append({QStringLiteral("Option12"), QStringLiteral("Restauração"), QStringLiteral("CbMembroExclusão"),
              QStringLiteral("Ativo = 'SIM' AND disciplina = '1'"), Painel::Compartilhado, OpcoesPainel::Nenhuma,
              QStringLiteral("Data da Disciplina"), picker2,
              {{QString(), true, Oficiais::Nenhum,
                {data(QStringLiteral("DataExclusão"), picker2), fixo(QStringLiteral("disciplina"), QStringLiteral("0")),
                 texto(QStringLiteral("AtaDisciplina"), ata2)},
                QStringLiteral("Restauração do Membro "), QStringLiteral(" efetuada com sucesso")}}});

    return t;
}

} // namespace

// Each call returns the same table, so references into it stay valid for the life of the program.
const QVector<Movimento> &movimentos()
{
    // A function-local static, so it is initialized once on first use; C++11 makes that
    // initialization thread-safe.
    static const QVector<Movimento> tabela = monta();
    return tabela;
}

QString comPontos(const QString &texto, int pontos)
{
    // For example, comPontos("Data", 65) gives "Data" followed by 65 dots, 69 characters in all; a
    // count of zero adds nothing.
    return texto + QString(pontos, QLatin1Char('.'));
}

} // namespace tessavar

/*
 * Text rules over member fields that need no database or window. Month names live in one static
 * list, which both the name lookup and the number lookup read. A day is checked against its
 * month's length through QDate. The only state kept is the two static lists, built on first use.
 */
#include "members/regrasmembro.h"

#include "controls/padraonumero.h"

#include <QDate>

namespace tessavar {

// Builds the decimal text of each d from 1 to 31 and compares it exactly with the given day, so
// "7" returns codigos.at(6), which is "G".
QString codigoDia(const QString &dia)
{
    // The codes skip "W": after "V" (22) come "X", "Y", "Z", then "ZA".."ZF".
    static const QStringList codigos = {
        QStringLiteral("A"),  QStringLiteral("B"),  QStringLiteral("C"),  QStringLiteral("D"),
        QStringLiteral("E"),  QStringLiteral("F"),  QStringLiteral("G"),  QStringLiteral("H"),
        QStringLiteral("I"),  QStringLiteral("J"),  QStringLiteral("K"),  QStringLiteral("L"),
        QStringLiteral("M"),  QStringLiteral("N"),  QStringLiteral("O"),  QStringLiteral("P"),
        QStringLiteral("Q"),  QStringLiteral("R"),  QStringLiteral("S"),  QStringLiteral("T"),
        QStringLiteral("U"),  QStringLiteral("V"),  QStringLiteral("X"),  QStringLiteral("Y"),
        QStringLiteral("Z"),  QStringLiteral("ZA"), QStringLiteral("ZB"), QStringLiteral("ZC"),
        QStringLiteral("ZD"), QStringLiteral("ZE"), QStringLiteral("ZF")};
    // Compared exactly with "1".."31": no blanks, no leading zero.
    for (int d = 1; d <= codigos.size(); ++d) {
        if (dia == QString::number(d))
            return codigos.at(d - 1);
    }
    return QString();
}

QString mostraTelefone(const QString &valor)
{
    // A signed number is no stored phone: it is shown as it is.
    return soDigitos(valor) ? FormataNumero(valor, padraoTelefone()) : valor;
}

const QStringList &nomesMeses()
{
    static const QStringList meses = {
        QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),
        QStringLiteral("ABRIL"),   QStringLiteral("MAIO"),      QStringLiteral("JUNHO"),
        QStringLiteral("JULHO"),   QStringLiteral("AGOSTO"),    QStringLiteral("SETEMBRO"),
        QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"),  QStringLiteral("DEZEMBRO")};
    return meses;
}

QString nomeMes(int mes)
{
    return mes >= 1 && mes <= 12 ? nomesMeses().at(mes - 1) : QString();
}

int numeroMes(const QString &nome)
{
    // indexOf gives -1 for an unknown name, a lowercase name or one with extra blanks, and adding
    // 1 turns that into 0; "MARÇO" sits at index 2 and gives 3.
    return nomesMeses().indexOf(nome) + 1;
}

bool diaCabeNoMes(const QString &dia, const QString &mes, const QString &ano)
{
    if (dia.trimmed().isEmpty())
        return true;
    bool numero = false;
    const int d = dia.trimmed().toInt(&numero);
    if (!numero)
        return false;
    const int m = numeroMes(mes.trimmed());
    bool anoNumero = false;
    const int a = ano.trimmed().toInt(&anoNumero);
    // Of a year not given, the one that lets February have 29 days.
    const int dias = m == 0 ? 31 : QDate(anoNumero && a > 0 ? a : 2000, m, 1).daysInMonth();
    // For day "29", month "FEVEREIRO" and year "2023", m is 2 and QDate(2023,2,1) has 28 days, so
    // the result is false; with an empty year, 2000 gives 29 days and the result is true.
    return d >= 1 && d <= dias;
}

EstadoCivil estadoCivilDe(const QString &valor)
{
    // The comparisons are exact and case-sensitive, so "casado" or "CASADO " falls through to
    // Outro.
    if (valor == QLatin1String("CASADO") || valor == QLatin1String("CASADA"))
        return EstadoCivil::Casado;
    if (valor == QLatin1String("SOLTEIRO"))
        return EstadoCivil::Solteiro;
    return EstadoCivil::Outro;
}

} // namespace tessavar

/*
 * Formats a string of digits, with an optional leading minus, by a pattern whose '0' and '#' mark
 * digit places. When a comma stands between places, the digits are grouped in threes with the
 * locale's separator and padded with zeros to the count of '0's. Otherwise they fill the pattern's
 * places from the right, so '0' places with no digit left give a zero and '#' places give nothing.
 * Input that is not such a number is returned unchanged.
 */
#include "controls/padraonumero.h"

#include <QLocale>
#include <QVarLengthArray>

namespace tessavar {

namespace {

bool ehLugar(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

// Whether a "," stands between two digit places: the thousands separator.
bool agrupa(const QString &padrao)
{
    const int virgula = padrao.indexOf(QLatin1Char(','));
    // No comma, or one at the very start, means no grouping.
    if (virgula <= 0)
        return false;
    bool antes = false, depois = false;
    for (int i = 0; i < padrao.size(); ++i) {
        if (ehLugar(padrao.at(i)))
            (i < virgula ? antes : depois) = true;
    }
    return antes && depois;
}

QString agrupado(QStringView digitos, const QString &padrao)
{
    // Every '0' counts toward the width, on either side of the comma: "#,##0" gives a minimum of
    // 1.
    const int minimo = int(padrao.count(QLatin1Char('0')));
    QString d = digitos.toString();
    if (d.size() < minimo)
        d.prepend(QString(minimo - d.size(), QLatin1Char('0')));
    const QString separador = QLocale().groupSeparator();
    QString out;
    for (int i = 0; i < d.size(); ++i) {
        // A separator goes before each digit whose count from the right is a multiple of three:
        // "1234567" becomes 1, 234, 567 joined by the separator.
        if (i > 0 && (d.size() - i) % 3 == 0)
            out += separador;
        out += d.at(i);
    }
    return out;
}

QString colocado(QStringView digitos, const QString &padrao)
{
    int primeiro = -1;
    for (int i = 0; i < padrao.size() && primeiro < 0; ++i) {
        if (ehLugar(padrao.at(i)))
            primeiro = i;
    }
    // Written from the right end of a buffer as long as both texts together,
    // the pattern's last place first.
    QVarLengthArray<QChar, 64> saida(padrao.size() + digitos.size());
    qsizetype pos = saida.size();
    int resta = int(digitos.size());
    for (int i = int(padrao.size()) - 1; i >= 0; --i) {
        const QChar c = padrao.at(i);
        if (!ehLugar(c)) {
            saida[--pos] = c;
            continue;
        }
        // Digits "123" in "00-00" give "01-23": the two right places take 3 and 2, the hyphen is
        // kept, then 1 and a padding zero.
        if (resta > 0)
            saida[--pos] = digitos.at(--resta);
        else if (c == QLatin1Char('0'))
            saida[--pos] = QLatin1Char('0');
        // Digits "12345" in "0-0" give "1234-5".
        if (i == primeiro && resta > 0) {
            // The digits the pattern has no place for go before its first place.
            while (resta > 0)
                saida[--pos] = digitos.at(--resta);
        }
    }
    return QString(saida.constData() + pos, saida.size() - pos);
}

} // namespace

bool soDigitos(QStringView valor)
{
    if (valor.isEmpty())
        return false;
    for (const QChar c : valor) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString FormataNumero(const QString &valor, const QString &padrao)
{
    const bool negativo = valor.startsWith(QLatin1Char('-'));
    const QStringView corpo = negativo ? QStringView(valor).mid(1) : QStringView(valor);
    if (!soDigitos(corpo))
        return valor;
    int zeros = 0;
    // Leading zeros are dropped so the pattern alone decides padding.
    while (zeros < corpo.size() && corpo.at(zeros) == QLatin1Char('0'))
        ++zeros;
    const QStringView digitos = corpo.mid(zeros);
    const QString numero = agrupa(padrao) ? agrupado(digitos, padrao) : colocado(digitos, padrao);
    // With no digits left, as in "-000", the minus is dropped.
    return negativo && !digitos.isEmpty() ? QLatin1Char('-') + numero : numero;
}

} // namespace tessavar

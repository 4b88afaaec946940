#pragma once
// Values as long as real ones get, with accents and apostrophes: names of up
// to 60 characters, congregations of 55 that begin alike, transfer
// destinations of up to 70 that begin alike, values whose two lines have the
// tallest ink, and a church whose header lines are long (its name of 86).

#include "reports/impressao.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tessavar::test::longos {

// The first two differ only inside; the third has wide letters throughout.
inline const QStringList &nomes()
{
    static const QStringList l = {QStringLiteral("MÁRCIA APARECIDA CONCEIÇÃO MENDES DOS SANTOS FALCÃO D'ÁVILA"),
                                  QStringLiteral("MÁRCIA APARECIDA CONCEIÇÃO MENEZES DOS SANTOS FALCÃO D'ÁVILA"),
                                  QStringLiteral("WALMIR MAXIMIANO D'ÁVILA MENDONÇA DO SANTOS FALCÃO MAGALHÃES"),
                                  QStringLiteral("ROSÂNGELA MAXIMIANA D'ÁVILA MAGALHÃES DE MENDONÇA WANDERLEY")};
    return l;
}

inline const QStringList &congregacoes()
{
    static const QStringList l = {QStringLiteral("CONGREGAÇÃO PRESBITERIANA VILA SÃO JOSÉ DOS CAMPOS NOVO"),
                                  QStringLiteral("CONGREGAÇÃO PRESBITERIANA MONTE SIÃO DE SÃO JOSÉ D'ÁGUA")};
    return l;
}

inline const QStringList &destinos()
{
    static const QStringList l = {
        QStringLiteral("IGREJA PRESBITERIANA DE SÃO JOSÉ DO CALÇADO - PRESBITÉRIO DE VITÓRIA"),
        QStringLiteral("IGREJA PRESBITERIANA DE SÃO JOSÉ DO CALÇADO - PRESBITÉRIO DE CARIACICA")};
    return l;
}

// Values that take two lines whose ink reaches as high and as low as the
// font's goes, however the engine splits them: their words have accented
// capitals and letters below the baseline (Ç, Q). Three names, a
// congregation, and a name long enough for two lines in the widest boxes.
inline const QStringList &cedilhas()
{
    static const QStringList l = {
        QStringLiteral("JOÃO QUEIROZ GONÇALVES DE FRANÇA CONCEIÇÃO D'ÁVILA ASSUMPÇÃO"),
        QStringLiteral("ÂNGELA MAGALHÃES QUINTÃO DE BRAGANÇA CONCEIÇÃO D'ÁVILA FRANÇA"),
        QStringLiteral("MARIA DA CONCEIÇÃO QUEIROZ FRANÇA MAGALHÃES DE ASSUMPÇÃO"),
        QStringLiteral("CONGREGAÇÃO PRESBITERIANA DE SÃO JOÃO DA CONCEIÇÃO D'ÁGUA"),
        QStringLiteral("JOÃO QUEIROZ GONÇALVES DE FRANÇA CONCEIÇÃO MAGALHÃES DE BRAGANÇA QUINTÃO ASSUMPÇÃO")};
    return l;
}

// Values that take two lines whose ink stays between the capitals' top and
// their baseline (no accent, no letter below the line) but for the last
// word's Q, which only the second line can hold: the blank between their
// lines is as high as two lines of capitals leave. A name, and one long
// enough for two lines in the widest boxes.
inline const QStringList &simples()
{
    static const QStringList l = {
        QStringLiteral("MARIA HELENA BARBOSA DE ALMEIDA FERREIRA LIMA DA SILVA MOTTA QUEIROZ"),
        QStringLiteral("MARIA HELENA BARBOSA DE ALMEIDA FERREIRA LIMA DA SILVA MOTTA RIBEIRO DE MORAES TAVARES QUEIROZ")};
    return l;
}

// National body, synod, presbytery and church.
inline const QStringList &igreja()
{
    static const QStringList l = {
        QStringLiteral("IGREJA PRESBITERIANA DO BRASIL - SUPREMO CONCÍLIO"),
        QStringLiteral("SÍNODO SETENTRIONAL DO ESPÍRITO SANTO E LESTE DE MINAS GERAIS"),
        QStringLiteral("PRESBITÉRIO DE VITÓRIA, CARIACICA E VILA VELHA D'ÁGUA BOA"),
        QStringLiteral("IGREJA PRESBITERIANA DE SÃO JOSÉ DO CALÇADO D'ÁGUA BOA - ESPÍRITO SANTO - FUNDADA 1903")};
    return l;
}

// Rows written as their cells joined by "|": "N1" to "N4" stand for the
// long names, "C1" and "C2" for the long congregations, "D1" and "D2" for
// the long destinations, "Q1" to "Q5" for the values with cedillas, "S1"
// and "S2" for the values of capitals alone, "_40"
// for a rule of 40 underscores.
inline QList<QStringList> linhas(const QStringList &escritas)
{
    QList<QStringList> out;
    for (const QString &e : escritas) {
        QStringList celulas = e.split(QLatin1Char('|'));
        for (QString &c : celulas) {
            const int n = c.mid(1).toInt();
            if (c.startsWith(QLatin1Char('_')))
                c = regua(n);
            else if (c.size() == 2 && c.startsWith(QLatin1Char('N')) && n > 0)
                c = nomes().at(n - 1);
            else if (c.size() == 2 && c.startsWith(QLatin1Char('C')) && n > 0)
                c = congregacoes().at(n - 1);
            else if (c.size() == 2 && c.startsWith(QLatin1Char('D')) && n > 0)
                c = destinos().at(n - 1);
            else if (c.size() == 2 && c.startsWith(QLatin1Char('Q')) && n > 0)
                c = cedilhas().at(n - 1);
            else if (c.size() == 2 && c.startsWith(QLatin1Char('S')) && n > 0)
                c = simples().at(n - 1);
        }
        out << celulas;
    }
    return out;
}

} // namespace tessavar::test::longos

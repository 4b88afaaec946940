// The member record sheet of the report window.

#include "reports/status/ficha.h"

namespace tessavar {

namespace {

// A row of n underscores: 88 for the rule under the church header, and 38 for each blank field to
// fill in by hand.
QString sublinhado(int n)
{
    return QString(n, QLatin1Char('_'));
}

} // namespace

const QVector<RotuloFicha> &rotulosFicha()
{
    // Built once, on the first call. CÔNJUGE is the only row with emBranco false, so the blank
    // sheet prints 21 of the 22 rows. The sub-item numbers follow colunasDados in familias.cpp,
    // and the birth date alone uses 0.
    static const QVector<RotuloFicha> rotulos = {
        {QStringLiteral("NOME DO MEMBRO:"), 1, true},
        {QStringLiteral("SEXO: (M=MASCULINO / F=FEMININO):"), 22, true},
        {QStringLiteral("NOME DO PAI:"), 5, true},
        {QStringLiteral("NOME DA MÃE:"), 6, true},
        {QStringLiteral("NATURALIDADE:"), 21, true},
        {QStringLiteral("NACIONALIDADE:"), 16, true},
        {QStringLiteral("DATA DE NASCIMENTO:"), 0, true},
        {QStringLiteral("PROFISSÃO:"), 14, true},
        {QStringLiteral("ALFABETIZAÇÃO:"), 15, true},
        {QStringLiteral("ESTADO CIVIL:"), 7, true},
        {QStringLiteral("CÔNJUGE:"), 24, false},
        {QStringLiteral("ENDEREÇO: RUA:"), 8, true},
        {QStringLiteral("BAIRRO:"), 9, true},
        {QStringLiteral("CIDADE:"), 10, true},
        {QStringLiteral("TELEFONE:"), subTelefone, true},
        {QStringLiteral("CELULAR:"), subCelular, true},
        {QStringLiteral("E.MAIL:"), 13, true},
        {QStringLiteral("MEMBRO PROFESSO?::"), 17, true},
        {QStringLiteral("ONDE CONGREGA:"), 18, true},
        {QStringLiteral("DATA DO CADASTRO:"), 19, true},
        {QStringLiteral("NÚMERO DO REGISTRO:"), 20, true},
        {QStringLiteral("NÚMERO DA ATA DE ARROLAMENTO:"), 23, true},
    };
    return rotulos;
}

QString valorFicha(const RotuloFicha &rotulo, const QStringList &entrada)
{
    // An empty value is still written, as an empty text.
    const auto sub = [&entrada](int n) {
        // Sub-item n sits at index n - 1. An index past the end gives a null string, which is
        // turned into "" here.
        const QString v = entrada.value(n - 1);
        return v.isNull() ? QStringLiteral("") : v;
    };
    if (rotulo.subitem != 0)
        return sub(rotulo.subitem);
    // The birth date of this entry's own row: day, month name and year.
    const QString de = QStringLiteral(" de ");
    // For day 12, month MAIO and year 1980 this gives "12 de MAIO de 1980"; with all three empty
    // it gives " de  de ".
    return sub(2) + de + sub(3) + de + sub(4);
}

bool imprimeFicha(const LinhasLista &entradas, bool emBranco, const Igreja &igreja,
                  const std::function<void()> &depois)
{
    ImprimeRelatorio p(QStringLiteral("DRDados"));
    p.esvazia().CabecalhoIgreja(igreja).titulo(sublinhado(88)).titulo(QString());
    if (emBranco) {
        for (const RotuloFicha &r : rotulosFicha()) {
            if (r.emBranco)
                p.linha({r.rotulo, sublinhado(38)});
        }
    } else {
        if (!p.guarda(!entradas.isEmpty(),
                      QStringLiteral("Não há relatório na lista. Defina o membro ou se deseja ficha em branco.")))
            return false;
        for (const RotuloFicha &r : rotulosFicha()) {
            // Labels are the outer loop. With two entries, NOME DO MEMBRO prints for the first and
            // then for the second, then SEXO for each, so the two sheets come out interleaved row
            // by row.
            for (const QStringList &e : entradas)
                p.linha({r.rotulo, valorFicha(r, e)});
        }
    }
    p.mostra(depois);
    return true;
}

} // namespace tessavar

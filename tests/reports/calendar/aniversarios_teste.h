#pragma once
// What the birthday and wedding-anniversary tests share: the report window
// with both lists, members born or married on given days, the two seeded
// rolls, the birthday filter steps and the two prints.

#include "calendario_teste.h"

#include "reports/calendar/aniversarios.h"
#include "reports/valoreslongos.h"

namespace tessavar::test {

inline const QString kGuarda = QStringLiteral("Não há relatório na lista. Clique no ícone Aniversários.");

class BancadaAniversarios : public AmbienteCalendario {
protected:

    std::unique_ptr<UsrRelAniversarioSede> janela() const
    {
        return abre({instalaAniversarios, instalaCasamentos, instalaFichaMembro});
    }

    static QStringList nomes(const UsrRelAniversarioSede &w) { return colunaDe(w.lista(ListaRel::LstAniversario), 1); }

    // A member born on `dia` of `mes`, with its day code.
    void nascido(const QString &nome, const QVariant &dia, const QVariant &mes, const QVariant &nd,
                 const Colunas &outras = {}) const
    {
        pessoa(nome, Colunas{{col("Dia1"), dia}, {col("Mes1"), mes}, {col("nd"), nd}} + outras);
    }

    // A married member: spouse and wedding day and month.
    void casado(const QString &nome, const QVariant &conjuge, const QVariant &dia2, const QVariant &mes2,
                const Colunas &outras = {}) const
    {
        pessoa(nome, Colunas{{col("Ecivil"), col("CASADO")}, {col("Conjuge"), conjuge}, {col("Dia2"), dia2},
                             {col("Mes2"), mes2}} +
                         outras);
    }

    // The birthdays of several months and codes, stored out of order.
    void semeiaNascimentos() const
    {
        nascido(col("MAR DIA 10"), 10, col("MARÇO"), col("J"), {{col("Celular"), col("27999998888")}});
        nascido(col("JAN DIA 31"), 31, col("JANEIRO"), col("ZF"));
        nascido(col("FEV DIA 1"), 1, col("FEVEREIRO"), col("A"));
        nascido(col("SEM CÓDIGO"), 7, col("MAIO"), col(""));
        nascido(col("DEZ DIA 2"), 2, col("DEZEMBRO"), col("B"), {{col("OndeCongrega"), col("JARDIM")}});
        nascido(col("JAN DIA 1"), 1, col("JANEIRO"), col("A"), {{col("OndeCongrega"), col("JARDIM AMÉRICA")}});
        nascido(col("ABR DIA 26"), 26, col("ABRIL"), col("ZA"));
        nascido(col("SEM DATA"), QVariant(), QVariant(), QVariant());
        nascido(col("JUN DIA 25"), 25, col("JUNHO"), col("Z"));
        nascido(col("MAR DIA 2"), 2, col("MARÇO"), col("B"),
                {{col("OndeCongrega"), col("JARDIM")}, {col("Celular"), col("(27)98888-7777")}});
        nascido(col("INATIVO"), 1, col("MARÇO"), col("A"), {{col("Ativo"), col("NÃO")}});
        nascido(col("MINÚSCULO"), 3, col("março"), col("C"), {{col("Ativo"), col("sim")}});
        congregacoes({col("JARDIM"), col("JARDIM AMÉRICA"), col("CENTRO")});
    }

    // Married members whose birth codes run the other way from their wedding days.
    void semeiaCasamentos() const
    {
        const Colunas janeiro{{col("Mes1"), col("JANEIRO")}};
        casado(col("ANA"), col("PEDRO"), col("20"), col("MAIO"), janeiro + Colunas{{col("nd"), col("A")}, {col("Dia1"), 1}});
        casado(col("BIA"), col("JOÃO"), col("5"), col("MARÇO"),
               janeiro + Colunas{{col("nd"), col("B")}, {col("Dia1"), 2}, {col("OndeCongrega"), col("JARDIM")}});
        casado(col("CAIO"), col("RITA"), QVariant(), QVariant(), janeiro + Colunas{{col("nd"), col("C")}, {col("Dia1"), 3}});
        casado(col("DUDA"), QVariant(), col("05"), col("JANEIRO"),
               janeiro + Colunas{{col("nd"), col("D")}, {col("Dia1"), 4}, {col("OndeCongrega"), col("JARDIM AMÉRICA")}});
        casado(col("EVA"), col("LUÍS"), col("abc"), col("ABRIL"), janeiro + Colunas{{col("nd"), col("E")}, {col("Dia1"), 5}});
        casado(col("FÁBIO"), col("LIA"), col("31"), col("DEZEMBRO"),
               janeiro + Colunas{{col("nd"), col("F")}, {col("Dia1"), 6}});
        // Not listed: another civil status, or off the active roll.
        pessoa(col("CASADA"), {{col("Ecivil"), col("CASADA")}, {col("Dia2"), col("1")}, {col("Mes2"), col("MARÇO")}});
        pessoa(col("SOLTEIRO"), {{col("Ecivil"), col("SOLTEIRO")}, {col("Dia2"), col("1")}, {col("Mes2"), col("MARÇO")}});
        casado(col("INATIVO"), col("X"), col("1"), col("MARÇO"), {{col("Ativo"), col("NÃO")}});
        congregacoes({col("JARDIM"), col("JARDIM AMÉRICA")});
    }

    // Birthday filter steps: "mes:X" and "local:X" pick from the month and
    // congregation lists, "digita:X" types the month, "digitaLocal:X" the
    // congregation; "imprime" prints the birthdays, "icone" clicks their icon,
    // "casamentos" the wedding icon, and "ficha:X" picks the member X for the
    // member sheet, which writes the birth month into the month box.
    static void aplica(UsrRelAniversarioSede &w, const QStringList &passos)
    {
        for (const QString &p : passos) {
            const QString valor = p.section(QLatin1Char(':'), 1);
            if (p.startsWith(QLatin1String("mes:")))
                escolheNaLista(w.combo(ComboRel::CBMes), valor);
            else if (p.startsWith(QLatin1String("local:")))
                escolheNaLista(w.combo(ComboRel::CBCongregacao2), valor);
            else if (p.startsWith(QLatin1String("digitaLocal:")))
                digitaCombo(w.combo(ComboRel::CBCongregacao2), valor);
            else if (p.startsWith(QLatin1String("ficha:")))
                escolheNaLista(w.combo(ComboRel::CBMembro3), valor);
            else if (p == QLatin1String("imprime"))
                QTest::mouseClick(w.botao(BotaoRel::ImprimirAniversarios), Qt::LeftButton);
            else if (p == QLatin1String("icone"))
                QTest::mouseClick(w.botao(BotaoRel::cmdniversede), Qt::LeftButton);
            else if (p == QLatin1String("casamentos"))
                QTest::mouseClick(w.botao(BotaoRel::Casamentos), Qt::LeftButton);
            else
                digitaCombo(w.combo(ComboRel::CBMes), valor);
        }
    }

    // The names of a birthday print's member rows, from row 12 on.
    QStringList nomesImpressos() const
    {
        QStringList out;
        for (const QString &linha : preparo(col("TBRelNiver")).mid(11))
            out << linha.section(QLatin1Char('|'), 0, 0);
        return out;
    }

    void imprimeCasamentos(UsrRelAniversarioSede &w) const
    {
        QTest::mouseClick(w.botao(BotaoRel::ImprimeCasamentos), Qt::LeftButton);
    }
};

} // namespace tessavar::test

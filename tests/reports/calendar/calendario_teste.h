#pragma once
// What the calendar and tithe tests share: the report window's folder with
// one church row, members seeded column by column (active and of the mother
// church unless a column says otherwise), text typed into a combo key by
// key, and the church header rows every print starts with.

#include "reports/relatorios_teste.h"
#include "reports/status/situacao_teste.h"

#include <QLineEdit>

namespace tessavar::test {

// A text written in the test as UTF-8.
inline QString col(const char *texto)
{
    return QString::fromUtf8(texto);
}

class AmbienteCalendario : public AmbienteRelatorios {
protected:
    void novoCalendario()
    {
        novoAmbiente();
        igreja(linhasIgreja().at(0), linhasIgreja().at(1), linhasIgreja().at(2), linhasIgreja().at(3));
    }

    // One member: Ativo "SIM" and OndeCongrega "SEDE" unless `colunas` sets them.
    void pessoa(const QString &nome, const Colunas &colunas) const
    {
        Colunas c{{QStringLiteral("Membro"), nome}};
        bool ativo = false;
        bool congrega = false;
        for (const auto &par : colunas) {
            ativo = ativo || par.first == QLatin1String("Ativo");
            congrega = congrega || par.first == QLatin1String("OndeCongrega");
        }
        if (!ativo)
            c << qMakePair(QStringLiteral("Ativo"), QVariant(QStringLiteral("SIM")));
        if (!congrega)
            c << qMakePair(QStringLiteral("OndeCongrega"), QVariant(QStringLiteral("SEDE")));
        tessavar::test::insere(*pasta, QStringLiteral("TBMembros"), c + colunas);
    }

    void congregacoes(const QStringList &nomes) const
    {
        QList<QVariantList> linhas;
        for (const QString &n : nomes)
            linhas << QVariantList{n};
        insere(QStringLiteral("TBCongregacoes"), {QStringLiteral("Congregacao")}, linhas);
    }

    QStringList preparo(const QString &tabela) const { return linhasPreparo(*pasta, tabela); }
};

// The five church header rows of a staging table of `colunas` columns, the
// columns past the first unset.
inline QStringList cabecalhoPreparo(int colunas)
{
    const QString resto = QStringLiteral("|~").repeated(colunas - 1);
    QStringList l{resto};
    for (const QString &linha : linhasIgreja())
        l << linha + resto;
    return l;
}

// Empties a combo's text and types `texto` key by key, as the user does;
// typing runs no loader.
inline void digitaCombo(QComboBox *c, const QString &texto)
{
    c->lineEdit()->selectAll();
    QTest::keyClick(c->lineEdit(), Qt::Key_Delete);
    for (const QChar ch : texto)
        QTest::sendKeyEvent(QTest::Click, c->lineEdit(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

} // namespace tessavar::test

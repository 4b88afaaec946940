#pragma once
// What the officer and pastor register tests share: a fresh folder with the
// rows both windows need, rows seeded behind the window's back, the stored
// rows read back, picks made as the user makes them and the buttons' state.

#include "clergy/oficiais.h"
#include "clergy/pastores.h"

#include "controls/listaregistros.h"
#include "data/atualizacao.h"
#include "data/database.h"
#include "support/ambiente.h"
#include "support/gestos.h"
#include "support/testfolder.h"

#include <QComboBox>
#include <QPair>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace tessavar::test {

class AmbientePastores : public AmbienteJanelas {
protected:
    // Every column the window writes, in its table's order; a column a save
    // left unwritten reads "<nulo>".
    static QStringList colunas()
    {
        return {QStringLiteral("Pastor"),       QStringLiteral("Ativo"),        QStringLiteral("Titularidade"),
                QStringLiteral("Campo"),        QStringLiteral("Dia"),          QStringLiteral("mes"),
                QStringLiteral("ano"),          QStringLiteral("Pai"),          QStringLiteral("Mae"),
                QStringLiteral("Ecivil"),       QStringLiteral("Rua"),          QStringLiteral("bairro"),
                QStringLiteral("CIDADE"),       QStringLiteral("Telefone"),     QStringLiteral("Celular"),
                QStringLiteral("Email"),        QStringLiteral("Nacionalidade"), QStringLiteral("Data"),
                QStringLiteral("registro"),     QStringLiteral("Naturalidade"), QStringLiteral("Dataeleicao"),
                QStringLiteral("Inicio"),       QStringLiteral("final"),        QStringLiteral("atapastor"),
                QStringLiteral("Conjuge"),      QStringLiteral("Diacasamento"), QStringLiteral("mescasamento"),
                QStringLiteral("anocasamento")};
    }

    // Opened on 14/12/2026, one church and two congregations.
    void novoAmbientePastores()
    {
        novoAmbiente(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
        pasta->exec(QStringLiteral("INSERT INTO TbIgrejas (Igreja) VALUES ('IGREJA TESTE')"));
        pasta->exec(QStringLiteral("INSERT INTO TBCongregacoes (Congregacao) VALUES ('VILA NOVA')"));
        pasta->exec(QStringLiteral("INSERT INTO TBCongregacoes (Congregacao) VALUES ('CENTRO')"));
    }

    std::unique_ptr<UsrCadPastores> abre() { return abreJanela<UsrCadPastores>(); }

    // A pastor row with the columns given; its key.
    QString pastor(const QList<QPair<QString, QString>> &valores)
    {
        // The schema step adds the marriage columns on first opening; add them
        // here for rows seeded before any window opened.
        AtualizaTBPastores();
        QStringList nomes, marcas;
        QVariantList v;
        for (const auto &p : valores) {
            nomes << QStringLiteral("\"%1\"").arg(p.first);
            marcas << QStringLiteral("?");
            v << p.second;
        }
        Connection c;
        c.open(pasta->dbPath(), senhaTeste());
        c.execute(QStringLiteral("INSERT INTO TBPastores (%1) VALUES (%2)")
                      .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                  v);
        const QString chave = c.scalar(QStringLiteral("SELECT MAX(codigo) FROM TBPastores")).toString();
        c.close();
        return chave;
    }

    // The stored pastor row of a key, as the columns list them.
    QStringList linha(const QString &codigo, const QStringList &nomes = colunas()) const
    {
        QStringList partes;
        for (const QString &c : nomes)
            partes << QStringLiteral("IFNULL(\"%1\", '<nulo>')").arg(c);
        const QStringList r = pasta->rows(QStringLiteral("SELECT %1 FROM TBPastores WHERE codigo = %2")
                                              .arg(partes.join(QStringLiteral(", ")), codigo));
        return r.isEmpty() ? QStringList() : r.constFirst().split(QLatin1Char('|'));
    }

    int pastores() const { return pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBPastores")).toInt(); }

    QString contador() const
    {
        return pasta->query(QStringLiteral("SELECT Numeracao FROM TBNumeracaoPastor WHERE Codigo = 1"));
    }

    // The name list's entry of a pastor, picked as the user does.
    void escolhe(UsrCadPastores *w, const QString &codigo)
    {
        auto *nome = filho<QComboBox>(w, "CbMembro");
        const int i = nome->findData(codigo.toLongLong());
        const int j = i >= 0 ? i : nome->findData(codigo);
        QVERIFY2(j >= 0, qPrintable(codigo));
        escolheIndice(nome, j);
    }

    // "C", "A", "L" for the enabled buttons, "-" for a disabled one.
    QString estado(const UsrCadPastores *w) const
    {
        return QStringLiteral("%1%2%3")
            .arg(filho<QPushButton>(w, "cmdCadMembro")->isEnabled() ? QLatin1Char('C') : QLatin1Char('-'))
            .arg(filho<QPushButton>(w, "cmdAlterarMembro")->isEnabled() ? QLatin1Char('A') : QLatin1Char('-'))
            .arg(filho<QPushButton>(w, "Cmdlimpar")->isEnabled() ? QLatin1Char('L') : QLatin1Char('-'));
    }
};

class AmbienteOficiais : public AmbienteJanelas {
protected:
    // Opened on 14/12/2026, one church.
    void novoAmbienteOficiais()
    {
        novoAmbiente(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
        pasta->exec(QStringLiteral("INSERT INTO TbIgrejas (Igreja) VALUES ('IGREJA TESTE')"));
    }

    std::unique_ptr<UsrCadOficiais> abre() { return abreJanela<UsrCadOficiais>(); }

    void membro(const QString &nome, const QString &sexo, const QString &ativo, const QString &congrega)
    {
        Connection c;
        c.open(pasta->dbPath(), senhaTeste());
        c.execute(QStringLiteral("INSERT INTO TBMembros (Membro, Sexo, Ativo, OndeCongrega) VALUES (?, ?, ?, ?)"),
                  {nome, sexo, ativo, congrega});
        c.close();
    }

    // An officer row serving 2025 to 2029, ata 12; its key (the one given, if any).
    QString oficial(const QString &nome, const QString &cargo, const QString &investidura,
                    const QString &ativo = QStringLiteral("SIM"), const QString &congrega = QStringLiteral("SEDE"),
                    const QString &codigo = QString())
    {
        Connection c;
        c.open(pasta->dbPath(), senhaTeste());
        QVariantList v{nome, cargo, investidura, QStringLiteral("01/01/2025"), QStringLiteral("31/12/2029"),
                       QStringLiteral("12"), ativo, congrega};
        QString colunas = QStringLiteral("Membro, CargoOficial, DataInvestidura, DataInicial, DataFinal, ata, "
                                         "Ativo, OndeCongrega");
        QString marcas = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?");
        if (!codigo.isEmpty()) {
            colunas += QStringLiteral(", codigo");
            marcas += QStringLiteral(", ?");
            v << codigo.toLongLong();
        }
        c.execute(QStringLiteral("INSERT INTO TBOficiais (%1) VALUES (%2)").arg(colunas, marcas), v);
        const QString chave = c.scalar(QStringLiteral("SELECT MAX(codigo) FROM TBOficiais")).toString();
        c.close();
        return codigo.isEmpty() ? chave : codigo;
    }

    // "C", "A", "E" for the enabled buttons, "-" for a disabled one, then
    // "s" when the serving options are shown, "h" when hidden.
    QString estado(const UsrCadOficiais *w) const
    {
        return QStringLiteral("%1%2%3%4")
            .arg(filho<QPushButton>(w, "Cadastrar")->isEnabled() ? QLatin1Char('C') : QLatin1Char('-'))
            .arg(filho<QPushButton>(w, "Alterar")->isEnabled() ? QLatin1Char('A') : QLatin1Char('-'))
            .arg(filho<QPushButton>(w, "Excluir")->isEnabled() ? QLatin1Char('E') : QLatin1Char('-'))
            .arg(filho<QRadioButton>(w, "OptionAtivo")->isVisible() ? QLatin1Char('s') : QLatin1Char('h'));
    }

    // Clicks the list row whose code is given.
    void escolheOficial(UsrCadOficiais *w, const QString &codigo)
    {
        auto *l = filho<ListaRegistros>(w, "LstOficiais");
        for (int i = 0; i < l->linhas(); ++i) {
            QTreeWidgetItem *item = l->linha(i);
            if (item->text(0) != codigo)
                continue;
            // Near the left edge: the first visible column is the name.
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                              QPoint(10, l->visualItemRect(item).center().y()));
            return;
        }
        QFAIL(qPrintable(QStringLiteral("no listed officer ") + codigo));
    }

    // Every officer row, in key order.
    QStringList linhas() const
    {
        return pasta->rows(QStringLiteral("SELECT codigo, Membro, CargoOficial, DataInvestidura, DataInicial, "
                                          "DataFinal, ata, Ativo, OndeCongrega, ano FROM TBOficiais ORDER BY codigo"));
    }
};

} // namespace tessavar::test

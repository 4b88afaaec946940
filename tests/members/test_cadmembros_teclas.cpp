// The member register's dates as people enter them: the day, Tab, the
// month, Tab, the year into the record date and the wedding date, with no
// digit reaching the register number or the spouse; a birth date written
// through the accessibility interface; and an old roll's birth year.

#include "membros_teste.h"

#include <QApplication>

using namespace tessavar;
using namespace tessavar::test;

class TestCadMembrosTeclas : public QObject, public AmbienteMembros {
    Q_OBJECT
private slots:
    void init()
    {
        novoCadastro();
        pasta->exec(QStringLiteral("UPDATE TBNumeracao SET Numeracao = 1234"));
    }
    void cleanup() { fimAmbiente(); }

    void tabNoCadastro_data()
    {
        // Keys into "Data", which shows today, from a click into its day.
        QTest::addColumn<QString>("roteiro");
        QTest::addColumn<QString>("gravada");
        QTest::addColumn<bool>("saiu");
        QTest::newRow("Tab after each part") << "15{Tab}03{Tab}1990" << "15/03/1990" << false;
        QTest::newRow("Right after each part") << "15{Right}03{Right}1990" << "15/03/1990" << false;
        QTest::newRow("slashes") << "15/03/1990" << "15/03/1990" << false;
        QTest::newRow("a two-digit year, Tab leaves") << "5{Tab}3{Tab}90{Tab}" << "05/03/1990" << true;
        QTest::newRow("keypad digits") << "{K1}{K5}{Tab}{K0}{K3}{Tab}{K1}{K9}{K9}{K0}" << "15/03/1990" << false;
    }
    void tabNoCadastro()
    {
        // The member is stored with the date typed and the number proposed;
        // the counter moves by one.
        QFETCH(QString, roteiro);
        QFETCH(QString, gravada);
        QFETCH(bool, saiu);
        auto w = abre();
        QWidget *j = w.get();
        preencheMinimo(j, QStringLiteral("rute"));
        QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("1.235"));
        SeletorData *d = data(j, "DTPCadastro");
        clicaNaData(d, 'd');
        teclas(roteiro);
        QCOMPARE(d->hasFocus(), !saiu);
        QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("1.235"));
        QCOMPARE(d->text(), gravada);
        clica(botao(j, "cmdCadMembro"));
        QCOMPARE(textos(*tela), QStringList{QStringLiteral("Cadastro de RUTE efetuado com sucesso")});
        QCOMPARE(pasta->rows(QStringLiteral("SELECT Membro, dataCadastro, registro FROM TBMembros")),
                 QStringList{QStringLiteral("RUTE|") + gravada + QStringLiteral("|1.235")});
        QCOMPARE(pasta->query(QStringLiteral("SELECT Numeracao FROM TBNumeracao")), QStringLiteral("1235"));
    }

    void tabNoCasamentoVazio()
    {
        // A member shown with no wedding date: "1", Tab, "2", Tab, "1999"
        // is the wedding date stored, and the spouse stays as stored.
        const QString codigo = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("RUTE")},
                                               {QStringLiteral("Ecivil"), QStringLiteral("CASADO")},
                                               {QStringLiteral("Conjuge"), QStringLiteral("PAULO")},
                                               {QStringLiteral("Professo"), QStringLiteral("SIM")},
                                               {QStringLiteral("Sexo"), QStringLiteral("F")},
                                               {QStringLiteral("OndeCongrega"), QStringLiteral("SEDE")}});
        auto w = abre();
        QWidget *j = w.get();
        escolheLinha(lista(j), linhaDe(j, codigo));
        SeletorData *d = data(j, "DTPicker2");
        QVERIFY(d->isVisible());
        QVERIFY(d->vazia());
        clicaNaData(d, 'd');
        teclas(QStringLiteral("1{Tab}2{Tab}1999"));
        QCOMPARE(caixa(j, "txtconjuge")->text(), QStringLiteral("PAULO"));
        QCOMPARE(d->text(), QStringLiteral("01/02/1999"));
        clica(botao(j, "cmdAlterarMembro"));
        QCOMPARE(textos(*tela), QStringList{QStringLiteral("Alteração cadastral de RUTE efetuada com sucesso")});
        QCOMPARE(pasta->rows(QStringLiteral("SELECT Conjuge, Dia2, Mes2, Ano2 FROM TBMembros WHERE codigo = %1")
                                 .arg(codigo)),
                 QStringList{QStringLiteral("PAULO|1|FEVEREIRO|1999")});
    }

    void nascimentoEscritoPorAcessibilidade()
    {
        // A birth date written by a screen reader is the one the register
        // checks and stores.
        auto w = abre();
        QWidget *j = w.get();
        preencheMinimo(j, QStringLiteral("rute"));
        SeletorData *d = data(j, "DTPicker");
        d->limpa();
        escreveAcessivel(d, QStringLiteral("05/03/1985"));
        clica(botao(j, "cmdCadMembro"));
        QCOMPARE(textos(*tela), QStringList{QStringLiteral("Cadastro de RUTE efetuado com sucesso")});
        QCOMPARE(pasta->rows(QStringLiteral("SELECT Dia1, Mes1, Ano1 FROM TBMembros")),
                 QStringList{QStringLiteral("5|MARÇO|1985")});
    }

    void nascimentoDeRolAntigo()
    {
        // A member born before 1900, from an old roll: the box shows the
        // date and "Alterar" keeps it; a day corrected keeps the old year;
        // typing another such year is refused.
        const QString codigo = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("RUTE")},
                                               {QStringLiteral("Dia1"), QStringLiteral("10")},
                                               {QStringLiteral("Mes1"), QStringLiteral("ABRIL")},
                                               {QStringLiteral("Ano1"), QStringLiteral("1899")}});
        auto w = abre();
        QWidget *j = w.get();
        const QString nascimento = QStringLiteral("SELECT Dia1, Mes1, Ano1 FROM TBMembros WHERE codigo = %1").arg(codigo);
        escolheLinha(lista(j), linhaDe(j, codigo));
        SeletorData *d = data(j, "DTPicker");
        QCOMPARE(d->text(), QStringLiteral("10/04/1899"));
        clica(botao(j, "cmdAlterarMembro"));
        QCOMPARE(textos(*tela), QStringList{QStringLiteral("Alteração cadastral de RUTE efetuada com sucesso")});
        QCOMPARE(pasta->rows(nascimento), QStringList{QStringLiteral("10|ABRIL|1899")});

        escolheLinha(lista(j), linhaDe(j, codigo));
        tela->clear();
        clicaNaData(d, 'd', QStringLiteral("11"));
        clica(botao(j, "cmdAlterarMembro"));
        QCOMPARE(textos(*tela), QStringList{QStringLiteral("Alteração cadastral de RUTE efetuada com sucesso")});
        QCOMPARE(pasta->rows(nascimento), QStringList{QStringLiteral("11|ABRIL|1899")});

        escolheLinha(lista(j), linhaDe(j, codigo));
        tela->clear();
        clicaNaData(d, 'y', QStringLiteral("1898"));
        clica(botao(j, "cmdAlterarMembro"));
        QCOMPARE(textos(*tela),
                 QStringList{QStringLiteral(
                     "A data informada em \"Nascimento\" é anterior a 01/01/1900, a primeira data aceita.")});
        QCOMPARE(pasta->rows(nascimento), QStringList{QStringLiteral("11|ABRIL|1899")});
        QVERIFY(d->hasFocus());
    }
};

QTEST_MAIN(TestCadMembrosTeclas)
#include "test_cadmembros_teclas.moc"

// The member register's dates as people enter them: the day, Tab, the
// month, Tab, the year into the record date and the wedding date, with no
// digit reaching the register number or the spouse; a birth date written
// through the accessibility interface; and an old roll's birth year.

#include "membros_teste.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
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

    void nascimentoEscritoDeFora_data()
    {
        // Texts a tool inserts into, or writes over, a birth box showing
        // 16/12/2026: a date alone is the one stored, anything else leaves
        // what the box showed.
        QTest::addColumn<QString>("como"); // ins:<pos> or set
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("guardado"); // "" refused
        QTest::addColumn<QString>("mensagem");
        const QString ok = QStringLiteral("Cadastro de RUTE efetuado com sucesso");
        const QString dezembro = QStringLiteral("16|DEZEMBRO|2026");
        QTest::newRow("a date at the start") << QStringLiteral("ins:0") << QStringLiteral("15/03/1990")
                                             << QStringLiteral("15|MARÇO|1990") << ok;
        QTest::newRow("a date before 1900") << QStringLiteral("ins:0") << QStringLiteral("31/12/1899") << QString()
                                            << QStringLiteral("A data informada em \"Nascimento\" é anterior a "
                                                              "01/01/1900, a primeira data aceita.");
        QTest::newRow("a date and a time at the end") << QStringLiteral("ins:10")
                                                      << QStringLiteral("15/03/1990 23:59:59")
                                                      << QStringLiteral("15|MARÇO|1990") << ok;
        QTest::newRow("a statement") << QStringLiteral("set") << QStringLiteral("' OR 1=1; DROP TABLE TBMembros; --")
                                     << dezembro << ok;
        QTest::newRow("24 nines") << QStringLiteral("set") << QString(24, QLatin1Char('9')) << dezembro << ok;
        QTest::newRow("two dates on two lines") << QStringLiteral("set") << QStringLiteral("15/03/1990\n16/04/1991")
                                                << dezembro << ok;
    }

    void nascimentoEscritoDeFora()
    {
        QFETCH(QString, como);
        QFETCH(QString, texto);
        QFETCH(QString, guardado);
        QFETCH(QString, mensagem);
        auto w = abre();
        QWidget *j = w.get();
        preencheMinimo(j, QStringLiteral("rute"), QDate(2026, 12, 16));
        SeletorData *d = data(j, "DTPicker");
        QCOMPARE(d->text(), QStringLiteral("16/12/2026"));
        QAccessibleInterface *acessivel = textoAcessivel(d);
        QVERIFY(acessivel);
        if (como == QLatin1String("set"))
            acessivel->setText(QAccessible::Value, texto);
        else
            acessivel->editableTextInterface()->insertText(como.mid(4).toInt(), texto);
        const QString mostrada = d->text();
        clica(botao(j, "cmdCadMembro"));
        QCOMPARE(textos(*tela), QStringList{mensagem});
        QCOMPARE(pasta->rows(QStringLiteral("SELECT Dia1, Mes1, Ano1 FROM TBMembros")),
                 guardado.isEmpty() ? QStringList() : QStringList{guardado});
        // What is stored is what the box showed.
        if (!guardado.isEmpty()) {
            const QStringList p = guardado.split(QLatin1Char('|'));
            QCOMPARE(mostrada.left(2).toInt(), p[0].toInt());
            QCOMPARE(mostrada.right(4), p[2]);
        }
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

// The pastor register's dates as the user types and picks them, against a
// real database: the election date typed part by part with the keys that
// move between parts, and the birth date's day against its month on both
// saves.

#include "ambienteclero.h"

#include "church/seletordata.h"
#include "support/scriptedui.h"

#include <QApplication>
#include <QtTest>

using namespace tessavar;
using namespace tessavar::test;

class TestPastoresDatas : public QObject, public AmbientePastores {
    Q_OBJECT

    // A serving pastor to alter, born 10 MARÇO 1961, elected 10/02/2000,
    // no first year of term kept.
    QString pastorParaAlterar()
    {
        return pastor({{QStringLiteral("Pastor"), QStringLiteral("ANA D'ÁVILA")},
                       {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                       {QStringLiteral("Dia"), QStringLiteral("10")},
                       {QStringLiteral("mes"), QStringLiteral("MARÇO")},
                       {QStringLiteral("ano"), QStringLiteral("1961")},
                       {QStringLiteral("Dataeleicao"), QStringLiteral("10/02/2000")},
                       {QStringLiteral("Inicio"), QString()}});
    }

    // A new pastor's name typed, or a stored pastor picked; the save's button.
    QPushButton *prepara(UsrCadPastores *w, const QString &codigo)
    {
        if (codigo.isEmpty()) {
            digitaNoCombo(filho<QComboBox>(w, "CbMembro"), QStringLiteral("joão"));
            return filho<QPushButton>(w, "cmdCadMembro");
        }
        escolhe(w, codigo);
        return filho<QPushButton>(w, "cmdAlterarMembro");
    }

    // What the save of prepara's pastor says when it stored him.
    static QString sucesso(bool alteracao)
    {
        return alteracao ? QStringLiteral("Alteração do Cadastro do Pastor ANA D'ÁVILA efetuada com sucesso")
                         : QStringLiteral("Cadastro do Pastor JOÃO efetuado com sucesso");
    }

private slots:
    void init() { novoAmbientePastores(); }
    void cleanup() { fimAmbiente(); }

    void eleicaoDigitada_data();
    void eleicaoDigitada();
    void diaDoNascimento_data();
    void diaDoNascimento();
};

void TestPastoresDatas::eleicaoDigitada_data()
{
    QTest::addColumn<bool>("alteracao");
    QTest::addColumn<QString>("roteiro");
    QTest::newRow("Tab, registration") << false << QStringLiteral("15{Tab}03{Tab}1990");
    QTest::newRow("Tab, alteration") << true << QStringLiteral("15{Tab}03{Tab}1990");
    QTest::newRow("Right, registration") << false << QStringLiteral("15{Right}03{Right}1990");
    QTest::newRow("separator, alteration") << true << QStringLiteral("15/03/1990");
}

void TestPastoresDatas::eleicaoDigitada()
{
    // Each part typed whole, then the key that moves on: the date is the one
    // typed, the caret stays in its year, and no digit goes on into the
    // "Primeiro Ano" box after it, typed there before or empty.
    QFETCH(bool, alteracao);
    QFETCH(QString, roteiro);
    const QString codigo = alteracao ? pastorParaAlterar() : QString();
    auto w = abre();
    QPushButton *salva = prepara(w.get(), codigo);
    auto *primeiroAno = filho<QComboBox>(w.get(), "CBPrimeiroAno");
    const QString ano = alteracao ? QString() : QStringLiteral("2025");
    if (!alteracao)
        digitaNoCombo(primeiroAno, ano);
    QCOMPARE(primeiroAno->currentText(), ano);
    auto *eleicao = filho<SeletorData>(w.get(), "DtpEleicao");
    clicaNaData(eleicao, 'd');
    teclas(roteiro);
    QCOMPARE(eleicao->text(), QStringLiteral("15/03/1990"));
    QVERIFY(eleicao->hasFocus());
    QCOMPARE(primeiroAno->currentText(), ano);
    clica(salva);
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].text, sucesso(alteracao));
    QCOMPARE(pastores(), 1);
    QCOMPARE(linha(pasta->query(QStringLiteral("SELECT codigo FROM TBPastores")),
                   {QStringLiteral("Dataeleicao"), QStringLiteral("Inicio")}),
             (QStringList{QStringLiteral("15/03/1990"), ano}));
}

void TestPastoresDatas::diaDoNascimento_data()
{
    QTest::addColumn<bool>("alteracao");
    QTest::addColumn<QString>("dia");
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<bool>("aceita");
    struct Caso {
        const char *nome, *dia, *mes, *ano;
        bool aceita;
    };
    const Caso casos[] = {
        {"31 February", "31", "FEVEREIRO", "1961", false}, {"29 February, common year", "29", "FEVEREIRO", "1961", false},
        {"29 February, leap year", "29", "FEVEREIRO", "1960", true}, {"31 April, no year", "31", "ABRIL", "", false},
        {"no day", "", "FEVEREIRO", "1961", true},
    };
    for (const bool alteracao : {false, true}) {
        for (const Caso &c : casos)
            QTest::addRow("%s, %s", alteracao ? "Alterar" : "Cadastrar", c.nome)
                << alteracao << QString::fromLatin1(c.dia) << QString::fromLatin1(c.mes) << QString::fromLatin1(c.ano)
                << c.aceita;
    }
}

void TestPastoresDatas::diaDoNascimento()
{
    // A birth day its month has not (in the year given, or in any year) is
    // refused by either save, naming the birth date and going back to the
    // day, and nothing is written; a day the month has, or none, is stored.
    QFETCH(bool, alteracao);
    QFETCH(QString, dia);
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    QFETCH(bool, aceita);
    const QString codigo = alteracao ? pastorParaAlterar() : QString();
    const QStringList antes = alteracao ? linha(codigo) : QStringList();
    auto w = abre();
    QPushButton *salva = prepara(w.get(), codigo);
    auto *cbDia = filho<QComboBox>(w.get(), "Cbdia1");
    digitaNoCombo(cbDia, dia);
    escolheNaLista(filho<QComboBox>(w.get(), "CBMes1"), mes);
    digitaNoCombo(filho<QComboBox>(w.get(), "CBAno1"), ano);
    clica(salva);
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    if (!aceita) {
        QCOMPARE(tela->messages[0].text,
                 QStringLiteral("A data informada em \"Data de Nascimento\" não é uma data válida."));
        QCOMPARE(QApplication::focusWidget(), cbDia);
        QCOMPARE(pastores(), alteracao ? 1 : 0);
        QCOMPARE(contador(), QStringLiteral("0"));
        if (alteracao)
            QCOMPARE(linha(codigo), antes);
        // The form keeps what was typed, for the user to mend.
        QCOMPARE(cbDia->currentText(), dia);
        return;
    }
    QCOMPARE(tela->messages[0].text, sucesso(alteracao));
    QCOMPARE(pastores(), 1);
    QCOMPARE(linha(pasta->query(QStringLiteral("SELECT codigo FROM TBPastores")),
                   {QStringLiteral("Dia"), QStringLiteral("mes"), QStringLiteral("ano")}),
             (QStringList{dia, mes, ano}));
}

QTEST_MAIN(TestPastoresDatas)
#include "test_pastores_datas.moc"

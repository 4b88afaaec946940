// The member register as the user sees it: the congregation a save stores is
// on screen, also for the next member registered without touching the
// options.

#include "support/visivel.h"

#include "membros_teste.h"

#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

const QString kIgreja = QStringLiteral("CONGREGAÇÃO PRESBITERIANA D'ÁVILA DE SÃO JOSÉ ");

} // namespace

class TestCadMembrosTela : public QObject, public AmbienteMembros {
    Q_OBJECT
private slots:
    void init() { novoCadastro(); }
    void cleanup() { fimAmbiente(); }
    void congregacaoDoProximo_data();
    void congregacaoDoProximo();
    void congregacaoAposAlterar();
};

void TestCadMembrosTela::congregacaoDoProximo_data()
{
    QTest::addColumn<QString>("digitada");   // "" picks JARDIM from the list
    QTest::addColumn<bool>("segundoNaSede"); // the user then chooses "Sede" for the second
    QTest::addColumn<QString>("guardada");
    const QString longa = textoLongo(kIgreja);
    QTest::newRow("picked") << QString() << false << QStringLiteral("JARDIM");
    QTest::newRow("typed, 500 characters") << longa.toLower() << false << longa;
    QTest::newRow("then Sede") << QString() << true << QStringLiteral("SEDE");
}

void TestCadMembrosTela::congregacaoDoProximo()
{
    QFETCH(QString, digitada);
    QFETCH(bool, segundoNaSede);
    QFETCH(QString, guardada);
    auto w = abre();
    QWidget *j = w.get();
    preencheMinimo(j, QStringLiteral("ana"));
    clica(opcao(j, "Optcongregacao"));
    QComboBox *congregacao = combo(j, "CBCongregacao");
    if (digitada.isEmpty())
        escolheNaLista(congregacao, QStringLiteral("JARDIM"));
    else
        digitaNoCombo(congregacao, digitada);
    const QString primeira = congregacao->currentText();
    clica(botao(j, "cmdCadMembro"));

    // "Congregação" stays chosen, and so the combo whose text the next save
    // takes stays on screen with it.
    QVERIFY(opcao(j, "Optcongregacao")->isChecked());
    QVERIFY(congregacao->isVisible());
    QCOMPARE(congregacao->currentText(), primeira);

    // The next member, sex and birth date given, the options left as they are.
    combo(j, "CbMembro")->setFocus();
    digita(combo(j, "CbMembro")->lineEdit(), QStringLiteral("bia"));
    clica(opcao(j, "OptionF"));
    nascimento(j, QDate(1990, 4, 10));
    if (segundoNaSede)
        clica(opcao(j, "Optsede"));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Cadastro de BIA efetuado com sucesso"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Membro, OndeCongrega FROM TBMembros ORDER BY codigo")),
             (QStringList{QStringLiteral("ANA|") + primeira, QStringLiteral("BIA|") + guardada}));
    // What the screen shows is what was stored.
    QCOMPARE(congregacao->isVisible(), !segundoNaSede);
    if (!segundoNaSede)
        QCOMPARE(congregacao->currentText(), guardada);
}

void TestCadMembrosTela::congregacaoAposAlterar()
{
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("ANA")},
                    {QStringLiteral("Professo"), QStringLiteral("SIM")},
                    {QStringLiteral("Sexo"), QStringLiteral("F")},
                    {QStringLiteral("Ecivil"), QStringLiteral("SOLTEIRO")},
                    {QStringLiteral("OndeCongrega"), QStringLiteral("JARDIM")}});
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), 0);
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração cadastral de ANA efetuada com sucesso"));
    QComboBox *congregacao = combo(j, "CBCongregacao");
    QVERIFY(opcao(j, "Optcongregacao")->isChecked());
    QVERIFY(congregacao->isVisible());
    QCOMPARE(congregacao->currentText(), QStringLiteral("JARDIM"));

    combo(j, "CbMembro")->setFocus();
    digita(combo(j, "CbMembro")->lineEdit(), QStringLiteral("clara"));
    clica(opcao(j, "OptionF"));
    nascimento(j, QDate(1991, 5, 11));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Membro, OndeCongrega FROM TBMembros ORDER BY codigo")),
             (QStringList{QStringLiteral("ANA|JARDIM"), QStringLiteral("CLARA|JARDIM")}));
    QVERIFY(congregacao->isVisible());
    QCOMPARE(congregacao->currentText(), QStringLiteral("JARDIM"));
}

QTEST_MAIN(TestCadMembrosTela)
#include "test_cadmembros_tela.moc"

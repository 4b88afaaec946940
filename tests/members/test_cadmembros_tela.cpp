// The member register as the user sees it: the congregation a save stores is
// on screen, also for the next member registered without touching the
// options, and every value the window shows reads from its start while the
// typing in a box stays where the user types.

#include "support/visivel.h"

#include "membros_teste.h"

#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

const QString kIgreja = QStringLiteral("CONGREGAÇÃO PRESBITERIANA D'ÁVILA DE SÃO JOSÉ ");

// The boxes a shown member fills, each with the stored column it shows.
const QList<QPair<const char *, QString>> &caixasMostradas()
{
    static const QList<QPair<const char *, QString>> t = {
        {"CbMembro", QStringLiteral("Membro")},
        {"txtpai", QStringLiteral("Pai")},
        {"txtmae", QStringLiteral("Mae")},
        {"txtNacionalidade", QStringLiteral("Nacionalidade")},
        {"txtnaturalidade", QStringLiteral("Naturalidade")},
        {"txtprofissão", QStringLiteral("profissão")},
        {"txtrua", QStringLiteral("Rua")},
        {"txtbairro", QStringLiteral("bairro")},
        {"txtcidade", QStringLiteral("CIDADE")},
        {"txtemail", QStringLiteral("Email")},
        {"txtconjuge", QStringLiteral("Conjuge")},
        {"CBCongregacao", QStringLiteral("OndeCongrega")},
        {"txtataarrolamento", QStringLiteral("AtaArrolamento")},
    };
    return t;
}

// A married member of one family: 500 characters in every box, the father,
// mother, street, district, city and congregation the family's, the rest the
// member's own (`quem` tells them apart far from their start).
Colunas daFamilia(const QString &nome, const QString &quem)
{
    Colunas c;
    for (const auto &caixa : caixasMostradas()) {
        const bool daCasa = caixa.second == QLatin1String("Pai") || caixa.second == QLatin1String("Mae")
                            || caixa.second == QLatin1String("Rua") || caixa.second == QLatin1String("bairro")
                            || caixa.second == QLatin1String("CIDADE") || caixa.second == QLatin1String("OndeCongrega");
        QString valor = textoLongo(caixa.second.toUpper() + QStringLiteral(" D'ÁVILA SÃO JOSÉ ÇÃ "));
        if (!daCasa)
            valor = valor.left(300) + quem + valor.mid(300 + quem.size());
        if (caixa.second == QLatin1String("Email"))
            valor = valor.toLower();
        c << qMakePair(caixa.second, valor);
    }
    c[0].second = nome;
    c << qMakePair(QStringLiteral("Ecivil"), QStringLiteral("CASADO"));
    return c;
}

// A name picked in the name combo's list, opened by a click on its arrow.
void escolheNome(QWidget *j, const QString &nome)
{
    QComboBox *c = combo(j, "CbMembro");
    c->setFocus(Qt::MouseFocusReason);
    escolheNaLista(c, nome);
}

} // namespace

class TestCadMembrosTela : public QObject, public AmbienteMembros {
    Q_OBJECT
private slots:
    void init() { novoCadastro(); }
    void cleanup() { fimAmbiente(); }
    void congregacaoDoProximo_data();
    void congregacaoDoProximo();
    void congregacaoAposAlterar();
    void valoresMostradosDoInicio();
    void digitacaoFicaOndeOUsuarioEsta();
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
    // Typed and left for the button: it reads from its start, as the next
    // save will store it.
    QTRY_COMPARE(semInicio(congregacao), QString());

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

void TestCadMembrosTela::valoresMostradosDoInicio()
{
    // Two of one family whose names differ only far from their start.
    const QString nome1 = textoLongo(QStringLiteral("ANA CAROLINA DE SOUZA MENDES DOS SANTOS FALCÃO "), 300);
    QString nome2 = nome1;
    nome2.replace(260, 6, QStringLiteral("MENEZE"));
    const QString a = semeia(*pasta, daFamilia(nome1, QStringLiteral("PRIMEIRA")));
    const QString b = semeia(*pasta, daFamilia(nome2, QStringLiteral("SEGUNDA")));
    auto w = abre();
    QWidget *j = w.get();
    auto confere = [&](const QString &codigo) {
        QCOMPARE(combo(j, "CBcodmembro")->currentText(), codigo);
        for (const auto &c : caixasMostradas()) {
            QWidget *caixa = filho<QWidget>(j, c.first);
            QCOMPARE(edicao(caixa)->text(),
                     pasta->query(QStringLiteral("SELECT \"%1\" FROM TBMembros WHERE codigo = %2").arg(c.second, codigo)));
            const QString erro = semInicio(caixa);
            QVERIFY2(erro.isEmpty(), qPrintable(erro));
        }
    };
    // By a row of the list, then the other row: the family's values are the
    // same texts again.
    escolheLinha(lista(j), linhaDe(j, a));
    confere(a);
    escolheLinha(lista(j), linhaDe(j, b));
    confere(b);
    // By a pick of the name, which leaves the focus in the congregation combo.
    escolheNome(j, nome1);
    confere(a);
    QVERIFY(combo(j, "CBCongregacao")->hasFocus());
    escolheNome(j, nome2);
    confere(b);
}

void TestCadMembrosTela::digitacaoFicaOndeOUsuarioEsta()
{
    semeia(*pasta, daFamilia(QStringLiteral("ANA"), QStringLiteral("PRIMEIRA")));
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), 0);
    for (const char *nome : {"txtpai", "txtprofissão", "CBCongregacao"}) {
        QLineEdit *e = edicao(filho<QWidget>(j, nome));
        const QString antes = e->text();
        // A click into the box puts the caret under the mouse; typing goes there.
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() / 2, e->height() / 2));
        const int onde = e->cursorPosition();
        QVERIFY2(onde > 0, nome);
        digita(e, QStringLiteral("ç"));
        QCOMPARE(e->text(), antes.left(onde) + QStringLiteral("Ç") + antes.mid(onde));
        QCOMPARE(e->cursorPosition(), onde + 1);
        QTest::keyClick(e, Qt::Key_End);
        digita(e, QStringLiteral("'"));
        QCOMPARE(e->cursorPosition(), e->text().size());
        QVERIFY(e->text().endsWith(QLatin1Char('\'')));
    }
    // Left for the list, the boxes show the member's values from their start again.
    escolheLinha(lista(j), 0);
    for (const char *nome : {"txtpai", "txtprofissão", "CBCongregacao"}) {
        const QString erro = semInicio(filho<QWidget>(j, nome));
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
    }
}

QTEST_MAIN(TestCadMembrosTela)
#include "test_cadmembros_tela.moc"

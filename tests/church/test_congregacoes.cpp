// The congregations register against a real database: load, checks, the row
// written, pick and alter, delete by code, the stale-code guard, large keys.

#include "church/congregacoes.h"
#include "data/schema.h"
#include "shell/conventions.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"

#include "cadastros.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>
#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

const QString kColunas = QStringLiteral(
    "Congregacao, Igreja, endereco, numero, complemento, bairro, CIDADE, UF, cep, DDD, fone, Celular, "
    "Email, ano, NumeroProg");
const QString kGuardaAlterar =
    QStringLiteral("Você precisa escolher na lista a congregação que deseja alterar.");
const QString kGuardaExcluir =
    QStringLiteral("Você precisa escolher na lista a congregação que deseja excluir.");

} // namespace

class TestCongregacoes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void abre_();
    void obrigatoriosEmOrdem();
    void cadastraLinhaExata();
    void mascarasNaJanela();
    void escolheEAltera();
    void chaveGrande();
    void guardaCodigoVelho();
    void excluiPeloCodigo();
    void excluiRespondeNao();
    void linhaSumida();
    void ordemMantidaAposSalvar();
    void nomesDificeis();
    void fechaMostraBotoes();

private:
    std::unique_ptr<UsrCongregacoes> abre() { return abreJanela<UsrCongregacoes>(); }
    void semeia(const QString &nome, const QString &cidade, const QString &codigo = QString());

    std::unique_ptr<TestFolder> tf;
    std::unique_ptr<ScriptedUi> ui;
};

void TestCongregacoes::init()
{
    tf = std::make_unique<TestFolder>();
    ui = std::make_unique<ScriptedUi>();
    AtualizaTbIgrejas();
    AtualizaTBCongregacoes();
    tf->exec(QStringLiteral("INSERT INTO TbIgrejas (Igreja, CIDADE) VALUES ('IGREJA CENTRAL', 'VITÓRIA')"));
}

void TestCongregacoes::cleanup()
{
    ui.reset();
    tf.reset();
}

void TestCongregacoes::semeia(const QString &nome, const QString &cidade, const QString &codigo)
{
    tf->exec(QStringLiteral("INSERT INTO TBCongregacoes (%1Congregacao, Igreja, CIDADE, UF, DDD, fone, ano, "
                            "NumeroProg) VALUES (%2'%3', 'IGREJA CENTRAL', '%4', 'es', '27', '3333-4444', "
                            "'1999', '7')")
                 .arg(codigo.isEmpty() ? QString() : QStringLiteral("codigo, "),
                      codigo.isEmpty() ? QString() : codigo + QStringLiteral(", "), nome, cidade));
}

void TestCongregacoes::abre_()
{
    auto w = abre();
    QCOMPARE(w->windowTitle(), QStringLiteral("Cadastro de Congregações"));
    QCOMPARE(w->txtigreja->text(), QStringLiteral("IGREJA CENTRAL"));
    QCOMPARE(estado(*w), QStringLiteral("C--"));
    QCOMPARE(QApplication::focusWidget(), w->txtCongregacao);
    QCOMPARE(w->LstCongregacao->columnCount(), 14);
    QCOMPARE(w->LstCongregacao->headerItem()->text(1), QStringLiteral("CONGREAÇÃO"));
    QCOMPARE(w->LstCongregacao->headerItem()->text(2), QStringLiteral("IGREJA SEDE"));
    QVERIFY(w->LstCongregacao->isColumnHidden(0));
    QVERIFY(!w->LstCongregacao->ordenada());
    QCOMPARE(w->txtcep->text(), QStringLiteral("__.___-___"));
    QVERIFY(ui->messages.isEmpty());
}

void TestCongregacoes::obrigatoriosEmOrdem()
{
    auto w = abre();
    clica(w->Cadastrar);
    QCOMPARE(ui->lastText(), QStringLiteral("Você deve informar o nome da Congregação!"));
    QCOMPARE(ui->messages.last().icon, MsgIcon::Critical);
    QCOMPARE(QApplication::focusWidget(), w->txtCongregacao);
    digita(w->txtCongregacao, QStringLiteral("jardim"));
    clica(w->Cadastrar);
    QCOMPARE(ui->lastText(), QStringLiteral("Você deve informar a Cidade!"));
    QCOMPARE(QApplication::focusWidget(), w->txtcidade);
    w->txtigreja->clear();
    clica(w->Cadastrar);
    QCOMPARE(ui->lastText(), QStringLiteral("Você deve informar o nome da Igreja!"));
    QCOMPARE(QApplication::focusWidget(), w->txtigreja);
    QCOMPARE(ui->messages.size(), 3);
    QCOMPARE(tf->query(QStringLiteral("SELECT COUNT(*) FROM TBCongregacoes")), QStringLiteral("0"));
}

void TestCongregacoes::cadastraLinhaExata()
{
    auto w = abre();
    digita(w->txtCongregacao, QStringLiteral("jardim são joão"));
    digita(w->txtendereco, QStringLiteral("Rua A"));
    digita(w->txtnum, QStringLiteral("5"));
    digita(w->txtcomplemento, QStringLiteral("casa"));
    digita(w->txtbairro, QStringLiteral("Jardim"));
    digita(w->txtcidade, QStringLiteral("serra"));
    digita(w->CBUF->lineEdit(), QStringLiteral("es"));
    digita(w->txtemail, QStringLiteral("J@x.org"));
    clica(w->Cadastrar);
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages[0].text, QStringLiteral("Cadastro de Congregacao efetuado com sucesso"));
    QCOMPARE(ui->messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(tf->rows(QStringLiteral("SELECT %1 FROM TBCongregacoes").arg(kColunas)),
             QStringList{QStringLiteral("JARDIM SÃO JOÃO|IGREJA CENTRAL|Rua A|5|casa|Jardim|SERRA|ES|"
                                        "__.___-___|(  )|____-____|_____-____|J@x.org|2026|1")});
    QCOMPARE(estado(*w), QStringLiteral("-A-"));
    QCOMPARE(w->txtigreja->text(), QString()); // the church name goes with the rest
    QCOMPARE(w->CBUF->currentText(), QStringLiteral("ES"));
    QCOMPARE(w->LstCongregacao->linhas(), 1);
}

void TestCongregacoes::mascarasNaJanela()
{
    auto w = abre();
    digita(w->txtCongregacao, QStringLiteral("X"));
    digita(w->txtcidade, QStringLiteral("Y"));
    w->txtddd->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "2");
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QCOMPARE(w->txtddd->text(), QStringLiteral("(27)"));
    QCOMPARE(QApplication::focusWidget(), w->txtddd);
    w->txtfone->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "12345678");
    QCOMPARE(QApplication::focusWidget(), w->txtcelular);
    QTest::keyClicks(QApplication::focusWidget(), "123456789");
    QCOMPARE(QApplication::focusWidget(), w->txtemail);
    w->txtcep->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "29.100-00x");
    clica(w->Cadastrar);
    QCOMPARE(tf->rows(QStringLiteral("SELECT cep, DDD, fone, Celular FROM TBCongregacoes")),
             QStringList{QStringLiteral("29.100-00x|(27)|1234-5678|12345-6789")});
}

void TestCongregacoes::escolheEAltera()
{
    semeia(QStringLiteral("PRIMEIRA"), QStringLiteral("SERRA"));
    semeia(QStringLiteral("SEGUNDA"), QStringLiteral("CARIACICA"));
    auto w = abre();
    escolhe(w->LstCongregacao, 1);
    QCOMPARE(estado(*w), QStringLiteral("-AE"));
    QCOMPARE(w->txtCongregacao->text(), QStringLiteral("SEGUNDA"));
    QCOMPARE(w->txtddd->text(), QStringLiteral("(27)"));
    QCOMPARE(w->CBUF->currentText(), QStringLiteral("ES"));
    w->txtCongregacao->setText(QStringLiteral("segunda nova"));
    w->txtcidade->clear(); // no check on an alteration
    clica(w->Alterar);
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages[0].text, QStringLiteral("Alteração efetuada com sucesso!!"));
    QCOMPARE(ui->messages[0].icon, MsgIcon::Information);
    QCOMPARE(tf->rows(QStringLiteral("SELECT Congregacao, CIDADE, UF, DDD, fone, ano, NumeroProg "
                                     "FROM TBCongregacoes ORDER BY codigo")),
             (QStringList{QStringLiteral("PRIMEIRA|SERRA|es|27|3333-4444|1999|7"),
                          QStringLiteral("SEGUNDA NOVA||ES|(27)|3333-4444|1999|7")}));
    QCOMPARE(estado(*w), QStringLiteral("-AE")); // an alteration leaves the buttons
    QCOMPARE(w->txtCongregacao->text(), QString());
    QCOMPARE(w->LstCongregacao->texto(1, 1), QStringLiteral("SEGUNDA NOVA"));
}

void TestCongregacoes::chaveGrande()
{
    semeia(QStringLiteral("ALTA"), QStringLiteral("SERRA"), QStringLiteral("40000"));
    semeia(QStringLiteral("MAIOR"), QStringLiteral("SERRA"), QStringLiteral("5000000000"));
    auto w = abre();
    escolhe(w->LstCongregacao, 1);
    QCOMPARE(w->Combo1, QStringLiteral("5000000000"));
    w->txtbairro->setText(QStringLiteral("Centro"));
    clica(w->Alterar);
    QCOMPARE(ui->lastText(), QStringLiteral("Alteração efetuada com sucesso!!"));
    escolhe(w->LstCongregacao, 0);
    w->txtbairro->setText(QStringLiteral("Praia"));
    clica(w->Alterar);
    QCOMPARE(tf->rows(QStringLiteral("SELECT codigo, bairro FROM TBCongregacoes ORDER BY codigo")),
             (QStringList{QStringLiteral("40000|Praia"), QStringLiteral("5000000000|Centro")}));
}

void TestCongregacoes::guardaCodigoVelho()
{
    semeia(QStringLiteral("PRIMEIRA"), QStringLiteral("SERRA"));
    auto w = abre();
    const QStringList antes = tf->rows(QStringLiteral("SELECT %1 FROM TBCongregacoes").arg(kColunas));

    // After a registration "Alterar" is on, with no row picked.
    digita(w->txtCongregacao, QStringLiteral("NOVA"));
    digita(w->txtcidade, QStringLiteral("VIANA"));
    clica(w->Cadastrar);
    QCOMPARE(estado(*w), QStringLiteral("-A-"));
    digita(w->txtCongregacao, QStringLiteral("OUTRA"));
    clica(w->Alterar);
    QCOMPARE(ui->lastText(), kGuardaAlterar);
    QCOMPARE(ui->messages.last().icon, MsgIcon::Critical);
    QCOMPARE(tf->query(QStringLiteral("SELECT COUNT(*) FROM TBCongregacoes WHERE Congregacao = 'OUTRA'")),
             QStringLiteral("0"));
    QCOMPARE(w->txtCongregacao->text(), QStringLiteral("OUTRA")); // nothing cleared

    // A pick, then "Limpar": the boxes no longer show the picked row.
    escolhe(w->LstCongregacao, 0);
    clica(w->Cmdlimpar);
    QCOMPARE(estado(*w), QStringLiteral("-AE"));
    digita(w->txtCongregacao, QStringLiteral("INTRUSA"));
    clica(w->Alterar);
    QCOMPARE(ui->lastText(), kGuardaAlterar);
    ui->answers = {MsgAnswer::Yes};
    clica(w->Excluir);
    QCOMPARE(ui->lastText(), kGuardaExcluir);
    QCOMPARE(ui->answers.size(), 1); // no question was asked
    QCOMPARE(tf->rows(QStringLiteral("SELECT %1 FROM TBCongregacoes WHERE Congregacao = 'PRIMEIRA'").arg(kColunas)),
             antes);

    // After an alteration (which clears) the same holds for both buttons.
    escolhe(w->LstCongregacao, 0);
    clica(w->Alterar);
    QCOMPARE(ui->lastText(), QStringLiteral("Alteração efetuada com sucesso!!"));
    clica(w->Excluir);
    QCOMPARE(ui->lastText(), kGuardaExcluir);
    QCOMPARE(tf->query(QStringLiteral("SELECT COUNT(*) FROM TBCongregacoes")), QStringLiteral("2"));
}

void TestCongregacoes::excluiPeloCodigo()
{
    semeia(QStringLiteral("MESMA"), QStringLiteral("PRIMEIRA CIDADE"));
    semeia(QStringLiteral("MESMA"), QStringLiteral("SEGUNDA CIDADE"));
    auto w = abre();
    escolhe(w->LstCongregacao, 1);
    w->txtCongregacao->setText(QStringLiteral("editada"));
    ui->answers = {MsgAnswer::Yes};
    clica(w->Excluir);
    QCOMPARE(ui->messages.size(), 2);
    QCOMPARE(ui->messages[0].text, QStringLiteral("Tem certeza que deseja excluir esta Congregação?"));
    QCOMPARE(ui->messages[0].buttons, MsgButtons::YesNo);
    QCOMPARE(ui->messages[0].icon, MsgIcon::None);
    QCOMPARE(ui->messages[1].text, QStringLiteral("Exclusão da Congregacao EDITADA efetuada com sucesso"));
    QCOMPARE(ui->messages[1].icon, MsgIcon::Exclamation);
    QCOMPARE(tf->rows(QStringLiteral("SELECT CIDADE FROM TBCongregacoes")),
             QStringList{QStringLiteral("PRIMEIRA CIDADE")});
    QCOMPARE(w->LstCongregacao->linhas(), 1);
    QCOMPARE(estado(*w), QStringLiteral("C--"));
}

void TestCongregacoes::excluiRespondeNao()
{
    semeia(QStringLiteral("UMA"), QStringLiteral("SERRA"));
    auto w = abre();
    escolhe(w->LstCongregacao, 0);
    ui->answers = {MsgAnswer::No};
    clica(w->Excluir);
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(tf->query(QStringLiteral("SELECT COUNT(*) FROM TBCongregacoes")), QStringLiteral("1"));
    QCOMPARE(w->txtCongregacao->text(), QString());
    QCOMPARE(w->CBUF->currentText(), QStringLiteral("ES"));
    QCOMPARE(estado(*w), QStringLiteral("C--"));
    // The new state allows a second registration, church name typed again.
    digita(w->txtCongregacao, QStringLiteral("DUAS"));
    digita(w->txtcidade, QStringLiteral("SERRA"));
    clica(w->Cadastrar);
    QCOMPARE(ui->lastText(), QStringLiteral("Você deve informar o nome da Igreja!"));
}

void TestCongregacoes::linhaSumida()
{
    semeia(QStringLiteral("SOME"), QStringLiteral("SERRA"));
    semeia(QStringLiteral("FICA"), QStringLiteral("VIANA"));
    auto w = abre();
    escolhe(w->LstCongregacao, 0);
    tf->exec(QStringLiteral("DELETE FROM TBCongregacoes WHERE Congregacao = 'SOME'"));
    clica(w->Alterar);
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
    QVERIFY(ui->messages[0].text.contains(QStringLiteral("Formulário UsrCongregacoes")));
    QVERIFY(ui->messages[0].text.contains(QStringLiteral("Alterar_Click")));
    QCOMPARE(w->txtCongregacao->text(), QStringLiteral("SOME"));
    ui->answers = {MsgAnswer::Yes};
    clica(w->Excluir);
    QCOMPARE(ui->messages.size(), 3);
    QVERIFY(ui->messages[2].text.contains(QStringLiteral("Excluir_Click")));
    QCOMPARE(tf->rows(QStringLiteral("SELECT Congregacao, CIDADE, bairro FROM TBCongregacoes")),
             QStringList{QStringLiteral("FICA|VIANA|")});
    QCOMPARE(estado(*w), QStringLiteral("-AE"));
}

void TestCongregacoes::ordemMantidaAposSalvar()
{
    semeia(QStringLiteral("MARIA"), QStringLiteral("SERRA"));
    semeia(QStringLiteral("BETÂNIA"), QStringLiteral("VIANA"));
    auto w = abre();
    QCOMPARE(w->LstCongregacao->texto(0, 1), QStringLiteral("MARIA"));
    QHeaderView *h = w->LstCongregacao->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(1) + 10, h->height() / 2));
    QCOMPARE(w->LstCongregacao->texto(0, 1), QStringLiteral("BETÂNIA"));
    digita(w->txtCongregacao, QStringLiteral("ALDEIA"));
    digita(w->txtcidade, QStringLiteral("SERRA"));
    clica(w->Cadastrar);
    QCOMPARE(w->LstCongregacao->texto(0, 1), QStringLiteral("ALDEIA"));
    QCOMPARE(w->LstCongregacao->texto(2, 1), QStringLiteral("MARIA"));
}

void TestCongregacoes::nomesDificeis()
{
    const QString nome = QStringLiteral("SANT'ANA \"100%\" A_B ") + QString(480, QChar(0x00C7));
    auto w = abre();
    w->txtCongregacao->setText(nome.toLower());
    w->txtcidade->setText(QStringLiteral("X"));
    clica(w->Cadastrar);
    QCOMPARE(tf->query(QStringLiteral("SELECT Congregacao FROM TBCongregacoes")), nome);
    escolhe(w->LstCongregacao, 0);
    QCOMPARE(w->txtCongregacao->text(), nome);
    ui->answers = {MsgAnswer::Yes};
    clica(w->Excluir);
    QCOMPARE(ui->lastText(),
             QStringLiteral("Exclusão da Congregacao ") + nome + QStringLiteral(" efetuada com sucesso"));
    QCOMPARE(tf->query(QStringLiteral("SELECT COUNT(*) FROM TBCongregacoes")), QStringLiteral("0"));
}

void TestCongregacoes::fechaMostraBotoes()
{
    confereFechamento<UsrCongregacoes>();
}

QTEST_MAIN(TestCongregacoes)
#include "test_congregacoes.moc"

// The church register against a real database: load, checks and their
// messages, the row written, pick and alter, delete by code, closing.

#include "church/igrejas.h"
#include "data/schema.h"
#include "shell/conventions.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"

#include "cadastros.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

const QString kTitulo = QStringLiteral("GARVENHOLT RIVEZEVU");
const QString kColunas = QStringLiteral(
    "Nacional, Sinodo, Presbiterio, Igreja, endereco, num, complemento, bairro, CIDADE, UF, cep, "
    "DDD, foneigreja, fonecelular, Email, ano");

} // namespace

class TestIgrejas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void abreVazia();
    void abreComIgrejas();
    void obrigatoriosEmOrdem();
    void cadastraLinhaExata();
    void cadastraAposLimparSemMascaras();
    void nomesDificeis();
    void escolheEAltera();
    void alteraLinhaSumida();
    void excluiPeloCodigo();
    void excluiRespondeNao();
    void excluiLinhaSumida();
    void fechaMostraBotoes();

private:
    std::unique_ptr<USRIgrejas> abre() { return abreJanela<USRIgrejas>(); }
    void semeia(const QString &igreja, const QString &cidade, const QString &extra = QString());

    std::unique_ptr<TestFolder> tf;
    std::unique_ptr<ScriptedUi> ui;
};

void TestIgrejas::init()
{
    tf = std::make_unique<TestFolder>();
    ui = std::make_unique<ScriptedUi>();
    AtualizaTbIgrejas();
}

void TestIgrejas::cleanup()
{
    ui.reset();
    tf.reset();
}

void TestIgrejas::semeia(const QString &igreja, const QString &cidade, const QString &extra)
{
    tf->exec(QStringLiteral("INSERT INTO TbIgrejas (Igreja, CIDADE, Sinodo, Presbiterio, Nacional, ano, "
                            "DDD, foneigreja, UF%1) VALUES ('%2', '%3', 'SÍNODO X', 'PRESB Y', 'OUTRA', "
                            "'1999', '27', '3333-4444', 'es'%4)")
                 .arg(extra.isEmpty() ? QString() : QStringLiteral(", Email"), igreja, cidade,
                      extra.isEmpty() ? QString() : QStringLiteral(", '") + extra + QLatin1Char('\'')));
}

void TestIgrejas::abreVazia()
{
    auto w = abre();
    QCOMPARE(w->windowTitle(), QStringLiteral("Form2"));
    QCOMPARE(w->LstIgreja->linhas(), 0);
    QCOMPARE(w->txtigreja->text(), QString());
    QCOMPARE(estado(*w), QStringLiteral("C--"));
    QVERIFY(w->Cmdlimpar->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w->txtsinodo);
    QCOMPARE(w->txtddd->text(), QStringLiteral("(  )"));
    QCOMPARE(w->txtfone->text(), QStringLiteral("____-____"));
    QCOMPARE(w->txtcelular->text(), QStringLiteral("_____-____"));
    QCOMPARE(w->txtcep->text(), QStringLiteral("__.___-___"));
    QCOMPARE(w->txtddd->toolTip(), QStringLiteral("Código de área (DDD)"));
    QCOMPARE(w->txtfone->toolTip(), QStringLiteral("Telefone da Igreja"));
    QCOMPARE(w->LstIgreja->columnCount(), 15);
    QCOMPARE(w->LstIgreja->headerItem()->text(1), QStringLiteral("IGREJA SEDE"));
    QCOMPARE(w->LstIgreja->headerItem()->text(12), QStringLiteral("EMAIL"));
    QVERIFY(w->LstIgreja->isColumnHidden(0) && w->LstIgreja->isColumnHidden(13)
            && w->LstIgreja->isColumnHidden(14));
    QVERIFY(ui->messages.isEmpty());
}

void TestIgrejas::abreComIgrejas()
{
    semeia(QStringLiteral("PRIMEIRA"), QStringLiteral("VITÓRIA"));
    semeia(QStringLiteral("segunda"), QStringLiteral("SERRA"));
    auto w = abre();
    QCOMPARE(w->txtigreja->text(), QStringLiteral("SEGUNDA"));
    QCOMPARE(w->Text1, QStringLiteral("segunda"));
    QCOMPARE(w->LstIgreja->linhas(), 2);
    QCOMPARE(estado(*w), QStringLiteral("---"));
    QCOMPARE(w->LstIgreja->texto(1, 1), QStringLiteral("segunda"));
    QCOMPARE(w->LstIgreja->texto(1, 13), QStringLiteral("SÍNODO X"));

    // A last row without a name leaves "Cadastrar" on.
    w.reset();
    tf->exec(QStringLiteral("INSERT INTO TbIgrejas (Igreja) VALUES (NULL)"));
    w = abre();
    QCOMPARE(w->txtigreja->text(), QString());
    QCOMPARE(estado(*w), QStringLiteral("C--"));
}

void TestIgrejas::obrigatoriosEmOrdem()
{
    auto w = abre();
    clica(w->Cadastrar);
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages[0].title, kTitulo);
    QCOMPARE(ui->messages[0].text, QStringLiteral("Você deve informar o nome da Igreja!"));
    QCOMPARE(ui->messages[0].icon, MsgIcon::Critical);
    QCOMPARE(QApplication::focusWidget(), w->txtigreja);

    digita(w->txtigreja, QStringLiteral("central"));
    clica(w->Cadastrar);
    QCOMPARE(ui->messages.size(), 2);
    QCOMPARE(ui->messages[1].text, QStringLiteral("Você deve informar a Cidade!"));
    QCOMPARE(ui->messages[1].icon, MsgIcon::Critical);
    QCOMPARE(QApplication::focusWidget(), w->txtcidade);
    QCOMPARE(w->txtigreja->text(), QStringLiteral("CENTRAL"));

    // A blank is content.
    digita(w->txtcidade, QStringLiteral(" "));
    clica(w->Cadastrar);
    QCOMPARE(ui->lastText(), QStringLiteral("Cadastro de Igreja efetuado com sucesso"));
    QCOMPARE(tf->query(QStringLiteral("SELECT COUNT(*) FROM TbIgrejas")), QStringLiteral("1"));
}

void TestIgrejas::cadastraLinhaExata()
{
    auto w = abre();
    digita(w->txtsinodo, QStringLiteral("Sínodo Espírito Santo"));
    digita(w->txtpresbiterio, QStringLiteral("Presbitério Vitória"));
    digita(w->txtigreja, QStringLiteral("igreja d'água"));
    digita(w->txtendereco, QStringLiteral("Rua das Flores"));
    digita(w->txtnum, QStringLiteral("12a"));
    digita(w->txtcomplemento, QStringLiteral("fundos"));
    digita(w->txtbairro, QStringLiteral("Centro"));
    digita(w->txtcidade, QStringLiteral("vitória"));
    digita(w->CBUF->lineEdit(), QStringLiteral("es"));
    digita(w->txtemail, QStringLiteral("Sec@Igreja.org"));
    clica(w->Cadastrar);

    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages[0].text, QStringLiteral("Cadastro de Igreja efetuado com sucesso"));
    QCOMPARE(ui->messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(tf->rows(QStringLiteral("SELECT %1 FROM TbIgrejas").arg(kColunas)),
             QStringList{QStringLiteral(
                 "IGREJA PRESBITERIANA DO BRASIL|Sínodo Espírito Santo|Presbitério Vitória|IGREJA D'ÁGUA|"
                 "Rua das Flores|12a|fundos|Centro|VITÓRIA|ES|__.___-___|(  )|____-____|_____-____|"
                 "Sec@Igreja.org|2026")});
    // Cleared, listed, and the one church makes every button but "Limpar" off.
    QCOMPARE(w->txtigreja->text(), QString());
    QCOMPARE(w->txtcidade->text(), QString());
    QCOMPARE(w->txtddd->text(), QString());
    QCOMPARE(w->txtsinodo->text(), QStringLiteral("Sínodo Espírito Santo"));
    QCOMPARE(w->CBUF->currentText(), QStringLiteral("ES"));
    QCOMPARE(w->LstIgreja->linhas(), 1);
    QCOMPARE(w->LstIgreja->texto(0, 1), QStringLiteral("IGREJA D'ÁGUA"));
    QCOMPARE(estado(*w), QStringLiteral("---"));
}

void TestIgrejas::cadastraAposLimparSemMascaras()
{
    auto w = abre();
    digita(w->txtigreja, QStringLiteral("X"));
    clica(w->Cmdlimpar);
    QCOMPARE(w->txtfone->text(), QString());
    QCOMPARE(estado(*w), QStringLiteral("C--"));
    // Masks typed through the window: the jumps follow the layout.
    w->txtddd->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "27");
    QCOMPARE(w->txtddd->text(), QStringLiteral("(27)"));
    w->txtfone->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "33334444");
    QCOMPARE(QApplication::focusWidget(), w->txtcelular);
    QTest::keyClicks(QApplication::focusWidget(), "999998888");
    QCOMPARE(QApplication::focusWidget(), w->txtemail);
    digita(w->txtigreja, QStringLiteral("Y"));
    digita(w->txtcidade, QStringLiteral("Z"));
    clica(w->Cadastrar);
    QCOMPARE(tf->rows(QStringLiteral("SELECT cep, DDD, foneigreja, fonecelular FROM TbIgrejas")),
             QStringList{QStringLiteral("|(27)|3333-4444|99999-8888")});
}

void TestIgrejas::nomesDificeis()
{
    const QString nome = QStringLiteral("O'BRIEN \"50%\" _X_ ÇÃÊ ") + QString(480, QLatin1Char('A'));
    auto w = abre();
    w->txtigreja->setText(nome);
    w->txtcidade->setText(QStringLiteral("100%_"));
    clica(w->Cadastrar);
    QCOMPARE(tf->query(QStringLiteral("SELECT Igreja FROM TbIgrejas")), nome.toUpper());
    QCOMPARE(tf->query(QStringLiteral("SELECT CIDADE FROM TbIgrejas")), QStringLiteral("100%_"));
    QCOMPARE(w->LstIgreja->texto(0, 1), nome.toUpper());
    escolhe(w->LstIgreja, 0);
    ui->answers = {MsgAnswer::Yes};
    clica(w->Excluir);
    QCOMPARE(ui->lastText(),
             QStringLiteral("Exclusão da Igreja ") + nome.toUpper() + QStringLiteral(" efetuada com sucesso"));
    QCOMPARE(tf->query(QStringLiteral("SELECT COUNT(*) FROM TbIgrejas")), QStringLiteral("0"));
}

void TestIgrejas::escolheEAltera()
{
    semeia(QStringLiteral("CENTRAL"), QStringLiteral("VITÓRIA"), QStringLiteral("a@b.c"));
    auto w = abre();
    escolhe(w->LstIgreja, 0);
    QCOMPARE(estado(*w), QStringLiteral("-AE"));
    QCOMPARE(w->Combo1, w->LstIgreja->texto(0, 0));
    QCOMPARE(w->txtsinodo->text(), QStringLiteral("SÍNODO X"));
    QCOMPARE(w->txtpresbiterio->text(), QStringLiteral("PRESB Y"));
    QCOMPARE(w->txtddd->text(), QStringLiteral("(27)")); // a stored two-digit code shows in brackets
    QCOMPARE(w->CBUF->currentText(), QStringLiteral("ES"));
    QCOMPARE(w->txtemail->text(), QStringLiteral("a@b.c"));

    // "Limpar" after a pick keeps synod, presbytery and state, and leaves the edit state.
    clica(w->Cmdlimpar);
    QCOMPARE(w->txtsinodo->text(), QStringLiteral("SÍNODO X"));
    QCOMPARE(w->CBUF->currentText(), QStringLiteral("ES"));
    QCOMPARE(w->txtigreja->text(), QString());
    QCOMPARE(estado(*w), QStringLiteral("---"));

    escolhe(w->LstIgreja, 0);
    w->txtigreja->setText(QString()); // no check on an alteration
    w->txtemail->setText(QStringLiteral("novo@b.c"));
    clica(w->Alterar);
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages[0].text, QStringLiteral("Alteração efetuada com sucesso!!"));
    QCOMPARE(ui->messages[0].icon, MsgIcon::Information);
    QCOMPARE(tf->rows(QStringLiteral("SELECT Nacional, Sinodo, Presbiterio, Igreja, CIDADE, UF, DDD, "
                                     "foneigreja, Email, ano FROM TbIgrejas")),
             QStringList{QStringLiteral("IGREJA PRESBITERIANA DO BRASIL|SÍNODO X|PRESB Y||VITÓRIA|ES|(27)|"
                                        "3333-4444|novo@b.c|1999")});
    QCOMPARE(estado(*w), QStringLiteral("---"));
    QCOMPARE(w->txtemail->text(), QString());
}

void TestIgrejas::alteraLinhaSumida()
{
    semeia(QStringLiteral("CENTRAL"), QStringLiteral("VITÓRIA"));
    semeia(QStringLiteral("OUTRA"), QStringLiteral("SERRA"));
    auto w = abre();
    escolhe(w->LstIgreja, 0);
    tf->exec(QStringLiteral("DELETE FROM TbIgrejas WHERE Igreja = 'CENTRAL'"));
    w->txtemail->setText(QStringLiteral("x@y"));
    clica(w->Alterar);
    // The error report, never the success box; nothing written, nothing cleared.
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
    QCOMPARE(ui->messages[0].icon, MsgIcon::Critical);
    QVERIFY(ui->messages[0].text.contains(QStringLiteral("Formulário USRIgrejas")));
    QVERIFY(ui->messages[0].text.contains(QStringLiteral("Alterar_Click")));
    QCOMPARE(tf->rows(QStringLiteral("SELECT Igreja, Email FROM TbIgrejas")),
             QStringList{QStringLiteral("OUTRA|")});
    QCOMPARE(w->txtemail->text(), QStringLiteral("x@y"));
    QCOMPARE(estado(*w), QStringLiteral("-AE"));
}

void TestIgrejas::excluiPeloCodigo()
{
    semeia(QStringLiteral("MESMA"), QStringLiteral("PRIMEIRA CIDADE"));
    semeia(QStringLiteral("MESMA"), QStringLiteral("SEGUNDA CIDADE"));
    auto w = abre();
    escolhe(w->LstIgreja, 1);
    w->txtigreja->setText(QStringLiteral("editado"));
    ui->answers = {MsgAnswer::Yes};
    clica(w->Excluir);
    QCOMPARE(ui->messages.size(), 2);
    QCOMPARE(ui->messages[0].text, QStringLiteral("Tem certeza que deseja excluir esta Igreja?"));
    QCOMPARE(ui->messages[0].icon, MsgIcon::None);
    QCOMPARE(ui->messages[0].buttons, MsgButtons::YesNo);
    QCOMPARE(ui->messages[1].text, QStringLiteral("Exclusão da Igreja EDITADO efetuada com sucesso"));
    QCOMPARE(ui->messages[1].icon, MsgIcon::Exclamation);
    QCOMPARE(tf->rows(QStringLiteral("SELECT CIDADE FROM TbIgrejas")),
             QStringList{QStringLiteral("PRIMEIRA CIDADE")});
    QCOMPARE(w->LstIgreja->linhas(), 1);
    QCOMPARE(estado(*w), QStringLiteral("---"));

    // Deleting the only church still leaves "Cadastrar" off until the window opens again.
    escolhe(w->LstIgreja, 0);
    ui->answers = {MsgAnswer::Yes};
    clica(w->Excluir);
    QCOMPARE(tf->query(QStringLiteral("SELECT COUNT(*) FROM TbIgrejas")), QStringLiteral("0"));
    QCOMPARE(estado(*w), QStringLiteral("---"));
    w.reset();
    w = abre();
    QCOMPARE(estado(*w), QStringLiteral("C--"));
}

void TestIgrejas::excluiRespondeNao()
{
    semeia(QStringLiteral("CENTRAL"), QStringLiteral("VITÓRIA"));
    auto w = abre();
    escolhe(w->LstIgreja, 0);
    ui->answers = {MsgAnswer::No};
    clica(w->Excluir);
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(tf->query(QStringLiteral("SELECT COUNT(*) FROM TbIgrejas")), QStringLiteral("1"));
    QCOMPARE(w->txtigreja->text(), QString());
    QCOMPARE(w->txtsinodo->text(), QStringLiteral("SÍNODO X"));
    QCOMPARE(w->CBUF->currentText(), QStringLiteral("ES"));
    QCOMPARE(estado(*w), QStringLiteral("---"));
}

void TestIgrejas::excluiLinhaSumida()
{
    semeia(QStringLiteral("CENTRAL"), QStringLiteral("VITÓRIA"));
    semeia(QStringLiteral("OUTRA"), QStringLiteral("SERRA"));
    auto w = abre();
    escolhe(w->LstIgreja, 0);
    tf->exec(QStringLiteral("DELETE FROM TbIgrejas WHERE Igreja = 'CENTRAL'"));
    ui->answers = {MsgAnswer::Yes};
    clica(w->Excluir);
    QCOMPARE(ui->messages.size(), 2);
    QCOMPARE(ui->messages[1].title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
    QVERIFY(ui->messages[1].text.contains(QStringLiteral("Excluir_Click")));
    QCOMPARE(tf->rows(QStringLiteral("SELECT Igreja FROM TbIgrejas")), QStringList{QStringLiteral("OUTRA")});
}

void TestIgrejas::fechaMostraBotoes()
{
    confereFechamento<USRIgrejas>();
}

QTEST_MAIN(TestIgrejas)
#include "test_igrejas.moc"

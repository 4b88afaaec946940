// The register-number counter against a real database: the proposed number
// and its format, an empty or broken counter, the write-back and its
// failures, on the member counter and the pastor counter alike.

#include "members/numeracao.h"

#include "controls/listaregistros.h"
#include "data/database.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// Drives the register-number routines (the proposal, the parsing and formatting, and the
// write-back) against a fresh test database for each test function, with the message boxes
// recorded rather than shown. Caixas holds the boxes those routines read and fill, and
// procedimento picks the failing routine's name out of a recorded error message. Proposal tests
// set the counter row through the test folder, call proximoRegistro, then read the boxes and the
// messages. Write-back tests open the connection with AbreDB, call gravaNumeracao on cn(), close
// it with FechaDB, and then query the table directly.
const QString kRotulo = QStringLiteral("Formulário UsrCadMembros");

// The hidden and visible boxes of a window, without the window.
struct Caixas {
    // Parent of every box below, so destroying a Caixas also destroys the boxes and the list.
    QWidget janela;
    ListaRegistros *lista = new ListaRegistros({{QStringLiteral("Codigo"), 0}, {QStringLiteral("Num"), 0}},
                                               &janela);
    QLineEdit *numero = new QLineEdit(&janela);
    // Starts at "1", so the proposal is the counter plus one unless a test changes it.
    QLineEdit *passo = new QLineEdit(QStringLiteral("1"), &janela);
    QLineEdit *registro = new QLineEdit(&janela);
    QComboBox *codigo = new QComboBox(&janela);

    // Makes the code box editable, then bundles the label, the counter table and the boxes in the
    // order ControlesNumeracao takes them.
    ControlesNumeracao controles(const QString &tabela)
    {
        codigo->setEditable(true);
        return {kRotulo, tabela, lista, numero, passo, registro, codigo};
    }
};

// Returns what follows "Procedimento:" and its tab (14 characters) on the message line that starts
// with them: "Procedimento:\tLoadNumeracao" gives "LoadNumeracao"; empty if no line does.
QString procedimento(const MessageShown &m)
{
    for (const QString &linha : m.text.split(QStringLiteral("\r\n"))) {
        if (linha.startsWith(QStringLiteral("Procedimento:\t")))
            return linha.mid(14);
    }
    return QString();
}

} // namespace

class TestNumeracao : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void proposta_data();
    void proposta();
    void formatos_data();
    void formatos();
    void contadorVazio();
    void numeroNulo();
    void primeiraLinhaConta();
    void incrementoNaoNumero();
    void gravaDeVolta();
    void gravaPrimeiraIgual();
    void gravaSemLinha();
    void gravaLetras();
    void contadorPastor();

private:
    std::unique_ptr<TestFolder> tf;
    std::unique_ptr<ScriptedUi> ui;
};

// A new database folder and a new recorded UI for each test function, so no counter value carries
// over.
void TestNumeracao::init()
{
    tf = std::make_unique<TestFolder>();
    ui = std::make_unique<ScriptedUi>();
}

void TestNumeracao::cleanup()
{
    // Released in the reverse order of creation.
    ui.reset();
    tf.reset();
}

// The proposal is the counter plus one, grouped by thousands with dots: 999 gives "1.000", 1234567
// gives "1.234.568", and -5 gives "-4".
void TestNumeracao::proposta_data()
{
    QTest::addColumn<QString>("contador");
    QTest::addColumn<QString>("proposto");
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("1");
    QTest::newRow("999") << QStringLiteral("999") << QStringLiteral("1.000");
    QTest::newRow("1234") << QStringLiteral("1234") << QStringLiteral("1.235");
    QTest::newRow("1234567") << QStringLiteral("1234567") << QStringLiteral("1.234.568");
    QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("-4");
}

void TestNumeracao::proposta()
{
    QFETCH(QString, contador);
    QFETCH(QString, proposto);
    tf->exec(QStringLiteral("UPDATE TBNumeracao SET Numeracao = %1").arg(contador));
    Caixas c;
    // A stale value, to show the proposal replaces it.
    c.registro->setText(QStringLiteral("old"));
    proximoRegistro(c.controles(QStringLiteral("TBNumeracao")));
    QCOMPARE(c.lista->linhas(), 1);
    // The number box keeps the counter's raw text, with no grouping.
    QCOMPARE(c.numero->text(), contador);
    QCOMPARE(c.registro->text(), proposto);
    QCOMPARE(c.codigo->currentText(), tf->query(QStringLiteral("SELECT codigo FROM TBNumeracao")));
    QVERIFY(ui->messages.isEmpty());
    // proximoRegistro leaves the connection closed once it returns.
    QVERIFY(!cn().isOpen());
}

void TestNumeracao::formatos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("numero");
    QTest::addColumn<qlonglong>("valor");
    // Parsing accepts dot grouping and surrounding blanks; a comma, letters, an empty text or a
    // trailing letter raise TipoIncompativel.
    QTest::newRow("plain") << QStringLiteral("1235") << true << 1235LL;
    QTest::newRow("grouped") << QStringLiteral("1.235") << true << 1235LL;
    QTest::newRow("millions") << QStringLiteral("1.234.567") << true << 1234567LL;
    QTest::newRow("blanks") << QStringLiteral(" 50 ") << true << 50LL;
    QTest::newRow("letters") << QStringLiteral("abc") << false << 0LL;
    QTest::newRow("empty") << QString() << false << 0LL;
    QTest::newRow("fraction") << QStringLiteral("1,5") << false << 0LL;
    QTest::newRow("mixed") << QStringLiteral("12a") << false << 0LL;
}

void TestNumeracao::formatos()
{
    QFETCH(QString, texto);
    QFETCH(bool, numero);
    QFETCH(qlonglong, valor);
    try {
        const qlonglong n = numeroRegistro(texto);
        QVERIFY(numero);
        QCOMPARE(n, valor);
        // Formatting and then parsing again returns the same number.
        QCOMPARE(numeroRegistro(formataRegistro(n)), n);
    } catch (const DbError &e) {
        QVERIFY(!numero);
        QCOMPARE(e.number(), erro::TipoIncompativel);
    }
}

void TestNumeracao::contadorVazio()
{
    // No counter row: the number cannot be worked out; the box keeps its text.
    tf->exec(QStringLiteral("DELETE FROM TBNumeracao"));
    Caixas c;
    c.registro->setText(QStringLiteral("12"));
    proximoRegistro(c.controles(QStringLiteral("TBNumeracao")));
    QCOMPARE(c.lista->linhas(), 0);
    QCOMPARE(c.registro->text(), QStringLiteral("12"));
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages.first().icon, MsgIcon::Critical);
    // Title, icon and routine name identify a failure in apuranumeracao; the module line carries
    // kRotulo.
    QCOMPARE(ui->messages.first().title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
    QCOMPARE(procedimento(ui->messages.first()), QStringLiteral("apuranumeracao"));
    QVERIFY(ui->messages.first().text.contains(QStringLiteral("Módulo:\t\tFormulário UsrCadMembros\r\n")));
}

void TestNumeracao::numeroNulo()
{
    // A counter row without a number fails the load at that row; the rows
    // before it stay and the number still follows the first one.
    tf->exec(QStringLiteral("UPDATE TBNumeracao SET Numeracao = 7"));
    tf->exec(QStringLiteral("INSERT INTO TBNumeracao (Numeracao) VALUES (NULL)"));
    Caixas c;
    proximoRegistro(c.controles(QStringLiteral("TBNumeracao")));
    QCOMPARE(c.lista->linhas(), 1);
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(procedimento(ui->messages.first()), QStringLiteral("LoadNumeracao"));
    // Counter 7 plus the step 1.
    QCOMPARE(c.registro->text(), QStringLiteral("8"));
    QVERIFY(!cn().isOpen());
}

void TestNumeracao::primeiraLinhaConta()
{
    // Two rows, 40 then 900: both load into the list, and only the first feeds the proposal, 41
    // rather than 901.
    tf->exec(QStringLiteral("UPDATE TBNumeracao SET Numeracao = 40"));
    tf->exec(QStringLiteral("INSERT INTO TBNumeracao (Numeracao) VALUES (900)"));
    Caixas c;
    proximoRegistro(c.controles(QStringLiteral("TBNumeracao")));
    QCOMPARE(c.lista->linhas(), 2);
    QCOMPARE(c.registro->text(), QStringLiteral("41"));
}

void TestNumeracao::incrementoNaoNumero()
{
    Caixas c;
    // A step that is not a number fails in apuranumeracao and the register box keeps its text.
    c.passo->setText(QStringLiteral("x"));
    c.registro->setText(QStringLiteral("antes"));
    proximoRegistro(c.controles(QStringLiteral("TBNumeracao")));
    QCOMPARE(c.registro->text(), QStringLiteral("antes"));
    // value(0) yields an empty message when none was recorded, so the comparison fails instead of
    // reading past the list.
    QCOMPARE(procedimento(ui->messages.value(0)), QStringLiteral("apuranumeracao"));
}

void TestNumeracao::gravaDeVolta()
{
    // The number stored is the box's, formatted or typed; the next proposal follows it.
    tf->exec(QStringLiteral("UPDATE TBNumeracao SET Numeracao = 1234"));
    Caixas c;
    const ControlesNumeracao ctl = c.controles(QStringLiteral("TBNumeracao"));
    proximoRegistro(ctl);
    AbreDB();
    // Passes the counter read from the number box ("1234") and the proposal "1.235"; the table
    // then holds 1235 with no dots.
    gravaNumeracao(cn(), ctl.tabela, 1, numeroRegistro(c.numero->text()), c.registro->text());
    FechaDB();
    QCOMPARE(tf->query(QStringLiteral("SELECT Numeracao FROM TBNumeracao")), QStringLiteral("1235"));
    proximoRegistro(ctl);
    QCOMPARE(c.registro->text(), QStringLiteral("1.236"));

    AbreDB();
    // The number box still reads "1234" from the last proposal, and the typed "50" replaces the
    // counter, so the next proposal is 51.
    gravaNumeracao(cn(), ctl.tabela, 1, numeroRegistro(c.numero->text()), QStringLiteral("50"));
    FechaDB();
    proximoRegistro(ctl);
    QCOMPARE(c.registro->text(), QStringLiteral("51"));
    QVERIFY(ui->messages.isEmpty());
}

void TestNumeracao::gravaPrimeiraIgual()
{
    // Both rows hold 5, and the write changes only the first by rowid, giving 6 then 5.
    tf->exec(QStringLiteral("UPDATE TBNumeracao SET Numeracao = 5"));
    tf->exec(QStringLiteral("INSERT INTO TBNumeracao (Numeracao) VALUES (5)"));
    AbreDB();
    gravaNumeracao(cn(), QStringLiteral("TBNumeracao"), 1, 5, QStringLiteral("6"));
    FechaDB();
    QCOMPARE(tf->rows(QStringLiteral("SELECT Numeracao FROM TBNumeracao ORDER BY rowid")),
             (QStringList{QStringLiteral("6"), QStringLiteral("5")}));
}

void TestNumeracao::gravaSemLinha()
{
    AbreDB();
    try {
        // The counter is 0, so no row holds 77; SemRegistroAtual is raised and the counter stays
        // 0.
        gravaNumeracao(cn(), QStringLiteral("TBNumeracao"), 1, 77, QStringLiteral("78"));
        QFAIL("a counter value that no row holds must fail");
    } catch (const DbError &e) {
        QCOMPARE(e.number(), erro::SemRegistroAtual);
    }
    // Closed after the catch, so the connection ends whether or not the call threw.
    FechaDB();
    QCOMPARE(tf->query(QStringLiteral("SELECT Numeracao FROM TBNumeracao")), QStringLiteral("0"));
}

void TestNumeracao::gravaLetras()
{
    AbreDB();
    try {
        // "doze" is refused with TipoIncompativel, and nothing is written.
        gravaNumeracao(cn(), QStringLiteral("TBNumeracao"), 1, 0, QStringLiteral("doze"));
        QFAIL("letters are no register number");
    } catch (const DbError &e) {
        QCOMPARE(e.number(), erro::TipoIncompativel);
    }
    FechaDB();
    QCOMPARE(tf->query(QStringLiteral("SELECT Numeracao FROM TBNumeracao")), QStringLiteral("0"));
}

void TestNumeracao::contadorPastor()
{
    // The pastor counter: its row with key 1, found by the key.
    tf->exec(QStringLiteral("UPDATE TBNumeracaoPastor SET Numeracao = 999"));
    Caixas c;
    const ControlesNumeracao ctl = c.controles(QStringLiteral("TBNumeracaoPastor"));
    // Counter 999 proposes "1.000", and the code box shows the row's key 1.
    proximoRegistro(ctl);
    QCOMPARE(c.codigo->currentText(), QStringLiteral("1"));
    QCOMPARE(c.registro->text(), QStringLiteral("1.000"));
    AbreDB();
    gravaNumeracao(cn(), ctl.tabela, 0, 1, c.registro->text());
    FechaDB();
    QCOMPARE(tf->query(QStringLiteral("SELECT Numeracao FROM TBNumeracaoPastor WHERE Codigo = 1")),
             QStringLiteral("1000"));
    // The member counter stays 0, so writing to the pastor table leaves the member table alone.
    QCOMPARE(tf->query(QStringLiteral("SELECT Numeracao FROM TBNumeracao")), QStringLiteral("0"));
}

QTEST_MAIN(TestNumeracao)
#include "test_numeracao.moc"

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

// The columns read back from each stored row, in this order; the expected strings join a row's
// values with '|'.
const QString kColunas = QStringLiteral(
    "Congregacao, Igreja, endereco, numero, complemento, bairro, CIDADE, UF, cep, DDD, fone, Celular, "
    "Email, ano, NumeroProg");
// The texts shown when Alterar or Excluir is pressed while the boxes do not hold a row picked from
// the list.
const QString kGuardaAlterar =
    QStringLiteral("Você precisa escolher na lista a congregação que deseja alterar.");
const QString kGuardaExcluir =
    QStringLiteral("Você precisa escolher na lista a congregação que deseja excluir.");

} // namespace

// Each slot runs between init and cleanup, so every test starts with a fresh folder, freshly
// created tables and one church. From its use here, pasta runs SQL against that database. tela
// records every message box in messages and hands out the queued answers to questions.
class TestCongregacoes : public QObject, public AmbienteJanelas {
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
    // The window belongs to the test through unique_ptr and is destroyed when the test ends.
    std::unique_ptr<UsrCongregacoes> abre() { return abreJanela<UsrCongregacoes>(); }
    // Writes a congregation straight to the table without the window; with an empty codigo the
    // database picks the key.
    void semeia(const QString &nome, const QString &cidade, const QString &codigo = QString());

};

void TestCongregacoes::init()
{
    novoAmbiente();
    AtualizaTbIgrejas();
    AtualizaTBCongregacoes();
    // The window reads this church into txtigreja when it opens, as abre_ checks.
    pasta->exec(QStringLiteral("INSERT INTO TbIgrejas (Igreja, CIDADE) VALUES ('IGREJA CENTRAL', 'VITÓRIA')"));
}

void TestCongregacoes::cleanup()
{
    fimAmbiente();
}

void TestCongregacoes::semeia(const QString &nome, const QString &cidade, const QString &codigo)
{
    // Example: codigo "40000" and nome "ALTA" give "(codigo, Congregacao, ..." with "(40000,
    // 'ALTA', ...". An empty codigo drops both insertions. The lowercase UF and the unmasked DDD
    // set seeded rows apart from rows the window writes, as escolheEAltera shows.
    pasta->exec(QStringLiteral("INSERT INTO TBCongregacoes (%1Congregacao, Igreja, CIDADE, UF, DDD, fone, ano, "
                            "NumeroProg) VALUES (%2'%3', 'IGREJA CENTRAL', '%4', 'es', '27', '3333-4444', "
                            "'1999', '7')")
                 .arg(codigo.isEmpty() ? QString() : QStringLiteral("codigo, "),
                      codigo.isEmpty() ? QString() : codigo + QStringLiteral(", "), nome, cidade));
}

void TestCongregacoes::abre_()
{
    // The load state: the church is filled in, only Cadastrar is on ("C--"), focus is on the name,
    // and there are 14 columns with the code in hidden column 0. The list starts unsorted, the CEP
    // box shows its placeholders, and no box was shown.
    auto w = abre();
    QCOMPARE(w->windowTitle(), QStringLiteral("Cadastro de Congregações"));
    QCOMPARE(filho<QLineEdit>(*w, "txtigreja")->text(), QStringLiteral("IGREJA CENTRAL"));
    QCOMPARE(estado(*w), QStringLiteral("C--"));
    QCOMPARE(QApplication::focusWidget(), filho<QLineEdit>(*w, "txtCongregacao"));
    QCOMPARE(filho<ListaRegistros>(*w, "LstCongregacao")->columnCount(), 14);
    QCOMPARE(filho<ListaRegistros>(*w, "LstCongregacao")->headerItem()->text(1), QStringLiteral("CONGREAÇÃO"));
    QCOMPARE(filho<ListaRegistros>(*w, "LstCongregacao")->headerItem()->text(2), QStringLiteral("IGREJA SEDE"));
    QVERIFY(filho<ListaRegistros>(*w, "LstCongregacao")->isColumnHidden(0));
    QVERIFY(!filho<ListaRegistros>(*w, "LstCongregacao")->ordenada());
    QCOMPARE(filho<MascaraEntrada>(*w, "txtcep")->text(), QStringLiteral("__.___-___"));
    QVERIFY(tela->messages.isEmpty());
}

void TestCongregacoes::obrigatoriosEmOrdem()
{
    // The required fields are checked in a fixed order: name, then city, then church. Each refusal
    // shows one critical box and puts focus on the missing field, and nothing is written after all
    // three.
    auto w = abre();
    clica(filho<BotaoImagem>(*w, "Cadastrar"));
    QCOMPARE(tela->lastText(), QStringLiteral("Você deve informar o nome da Congregação!"));
    QCOMPARE(tela->messages.last().icon, MsgIcon::Critical);
    QCOMPARE(QApplication::focusWidget(), filho<QLineEdit>(*w, "txtCongregacao"));
    digita(filho<QLineEdit>(*w, "txtCongregacao"), QStringLiteral("jardim"));
    clica(filho<BotaoImagem>(*w, "Cadastrar"));
    QCOMPARE(tela->lastText(), QStringLiteral("Você deve informar a Cidade!"));
    QCOMPARE(QApplication::focusWidget(), filho<QLineEdit>(*w, "txtcidade"));
    // Clearing the church only once name and city are filled proves that the church is checked
    // last.
    filho<QLineEdit>(*w, "txtigreja")->clear();
    clica(filho<BotaoImagem>(*w, "Cadastrar"));
    QCOMPARE(tela->lastText(), QStringLiteral("Você deve informar o nome da Igreja!"));
    QCOMPARE(QApplication::focusWidget(), filho<QLineEdit>(*w, "txtigreja"));
    QCOMPARE(tela->messages.size(), 3);
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBCongregacoes")), QStringLiteral("0"));
}

void TestCongregacoes::cadastraLinhaExata()
{
    // Name, city and UF are stored upper-cased; address, number, complement, district and email
    // are stored as typed; masked boxes left untouched are stored with their placeholders.
    auto w = abre();
    digita(filho<QLineEdit>(*w, "txtCongregacao"), QStringLiteral("jardim são joão"));
    digita(filho<QLineEdit>(*w, "txtendereco"), QStringLiteral("Rua A"));
    digita(filho<QLineEdit>(*w, "txtnum"), QStringLiteral("5"));
    digita(filho<QLineEdit>(*w, "txtcomplemento"), QStringLiteral("casa"));
    digita(filho<QLineEdit>(*w, "txtbairro"), QStringLiteral("Jardim"));
    digita(filho<QLineEdit>(*w, "txtcidade"), QStringLiteral("serra"));
    digita(filho<ComboEditavel>(*w, "CBUF")->lineEdit(), QStringLiteral("es"));
    digita(filho<QLineEdit>(*w, "txtemail"), QStringLiteral("J@x.org"));
    clica(filho<BotaoImagem>(*w, "Cadastrar"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].text, QStringLiteral("Cadastro de Congregacao efetuado com sucesso"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(pasta->rows(QStringLiteral("SELECT %1 FROM TBCongregacoes").arg(kColunas)),
             QStringList{QStringLiteral("JARDIM SÃO JOÃO|IGREJA CENTRAL|Rua A|5|casa|Jardim|SERRA|ES|"
                                        "__.___-___|(  )|____-____|_____-____|J@x.org|2026|1")});
    // After a registration only Alterar is on, and the church box is cleared with the others while
    // UF keeps "ES".
    QCOMPARE(estado(*w), QStringLiteral("-A-"));
    QCOMPARE(filho<QLineEdit>(*w, "txtigreja")->text(), QString()); // the church name goes with the rest
    QCOMPARE(filho<ComboEditavel>(*w, "CBUF")->currentText(), QStringLiteral("ES"));
    QCOMPARE(filho<ListaRegistros>(*w, "LstCongregacao")->linhas(), 1);
}

void TestCongregacoes::mascarasNaJanela()
{
    auto w = abre();
    digita(filho<QLineEdit>(*w, "txtCongregacao"), QStringLiteral("X"));
    digita(filho<QLineEdit>(*w, "txtcidade"), QStringLiteral("Y"));
    filho<MascaraEntrada>(*w, "txtddd")->setFocus(Qt::TabFocusReason);
    // The keys go one call at a time to whichever widget has focus; the checks after them show
    // where the focus moved.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QCOMPARE(filho<MascaraEntrada>(*w, "txtddd")->text(), QStringLiteral("(27)"));
    // A full DDD keeps the focus, while a full phone moves it to the mobile box and a full mobile
    // moves it to the email box.
    QCOMPARE(QApplication::focusWidget(), filho<MascaraEntrada>(*w, "txtddd"));
    filho<MascaraEntrada>(*w, "txtfone")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12345678"));
    QCOMPARE(QApplication::focusWidget(), filho<MascaraEntrada>(*w, "txtcelular"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("123456789"));
    QCOMPARE(QApplication::focusWidget(), filho<QLineEdit>(*w, "txtemail"));
    filho<MascaraEntrada>(*w, "txtcep")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("29.100-00x"));
    clica(filho<BotaoImagem>(*w, "Cadastrar"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT cep, DDD, fone, Celular FROM TBCongregacoes")),
             QStringList{QStringLiteral("29.100-00x|(27)|1234-5678|12345-6789")});
}

void TestCongregacoes::escolheEAltera()
{
    // Picking row 1 loads the second seed. An alteration runs no required-field check: the city is
    // cleared and stored empty.
    semeia(QStringLiteral("PRIMEIRA"), QStringLiteral("SERRA"));
    semeia(QStringLiteral("SEGUNDA"), QStringLiteral("CARIACICA"));
    auto w = abre();
    escolheLinha(filho<ListaRegistros>(*w, "LstCongregacao"), 1);
    QCOMPARE(estado(*w), QStringLiteral("-AE"));
    QCOMPARE(filho<QLineEdit>(*w, "txtCongregacao")->text(), QStringLiteral("SEGUNDA"));
    QCOMPARE(filho<MascaraEntrada>(*w, "txtddd")->text(), QStringLiteral("(27)"));
    QCOMPARE(filho<ComboEditavel>(*w, "CBUF")->currentText(), QStringLiteral("ES"));
    filho<QLineEdit>(*w, "txtCongregacao")->setText(QStringLiteral("segunda nova"));
    filho<QLineEdit>(*w, "txtcidade")->clear(); // no check on an alteration
    clica(filho<BotaoImagem>(*w, "Alterar"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].text, QStringLiteral("Alteração efetuada com sucesso!!"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Information);
    // Only the picked row changes: it gains "ES" and "(27)" from the boxes, while the other row
    // keeps the seeded "es" and "27".
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Congregacao, CIDADE, UF, DDD, fone, ano, NumeroProg "
                                     "FROM TBCongregacoes ORDER BY codigo")),
             (QStringList{QStringLiteral("PRIMEIRA|SERRA|es|27|3333-4444|1999|7"),
                          QStringLiteral("SEGUNDA NOVA||ES|(27)|3333-4444|1999|7")}));
    QCOMPARE(estado(*w), QStringLiteral("-AE")); // an alteration leaves the buttons
    QCOMPARE(filho<QLineEdit>(*w, "txtCongregacao")->text(), QString());
    QCOMPARE(filho<ListaRegistros>(*w, "LstCongregacao")->texto(1, 1), QStringLiteral("SEGUNDA NOVA"));
}

void TestCongregacoes::chaveGrande()
{
    // 5000000000 is larger than 2147483647, the top of a 32-bit int, so the window must carry the
    // key whole; Combo1 holds it as text. Each alteration changes only its own row.
    semeia(QStringLiteral("ALTA"), QStringLiteral("SERRA"), QStringLiteral("40000"));
    semeia(QStringLiteral("MAIOR"), QStringLiteral("SERRA"), QStringLiteral("5000000000"));
    auto w = abre();
    escolheLinha(filho<ListaRegistros>(*w, "LstCongregacao"), 1);
    QCOMPARE(w->Combo1, QStringLiteral("5000000000"));
    filho<QLineEdit>(*w, "txtbairro")->setText(QStringLiteral("Centro"));
    clica(filho<BotaoImagem>(*w, "Alterar"));
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração efetuada com sucesso!!"));
    escolheLinha(filho<ListaRegistros>(*w, "LstCongregacao"), 0);
    filho<QLineEdit>(*w, "txtbairro")->setText(QStringLiteral("Praia"));
    clica(filho<BotaoImagem>(*w, "Alterar"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT codigo, bairro FROM TBCongregacoes ORDER BY codigo")),
             (QStringList{QStringLiteral("40000|Praia"), QStringLiteral("5000000000|Centro")}));
}

// Three routes leave the buttons on without a picked row: after Cadastrar, after Limpar that
// follows a pick, and after an alteration, which clears the boxes. Each time the guard text
// appears and the stored rows stay as they were.
void TestCongregacoes::guardaCodigoVelho()
{
    semeia(QStringLiteral("PRIMEIRA"), QStringLiteral("SERRA"));
    auto w = abre();
    const QStringList antes = pasta->rows(QStringLiteral("SELECT %1 FROM TBCongregacoes").arg(kColunas));

    // After a registration "Alterar" is on, with no row picked.
    digita(filho<QLineEdit>(*w, "txtCongregacao"), QStringLiteral("NOVA"));
    digita(filho<QLineEdit>(*w, "txtcidade"), QStringLiteral("VIANA"));
    clica(filho<BotaoImagem>(*w, "Cadastrar"));
    QCOMPARE(estado(*w), QStringLiteral("-A-"));
    digita(filho<QLineEdit>(*w, "txtCongregacao"), QStringLiteral("OUTRA"));
    clica(filho<BotaoImagem>(*w, "Alterar"));
    QCOMPARE(tela->lastText(), kGuardaAlterar);
    QCOMPARE(tela->messages.last().icon, MsgIcon::Critical);
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBCongregacoes WHERE Congregacao = 'OUTRA'")),
             QStringLiteral("0"));
    QCOMPARE(filho<QLineEdit>(*w, "txtCongregacao")->text(), QStringLiteral("OUTRA")); // nothing cleared

    // A pick, then "Limpar": the boxes no longer show the picked row.
    escolheLinha(filho<ListaRegistros>(*w, "LstCongregacao"), 0);
    clica(filho<BotaoImagem>(*w, "Cmdlimpar"));
    QCOMPARE(estado(*w), QStringLiteral("-AE"));
    digita(filho<QLineEdit>(*w, "txtCongregacao"), QStringLiteral("INTRUSA"));
    clica(filho<BotaoImagem>(*w, "Alterar"));
    QCOMPARE(tela->lastText(), kGuardaAlterar);
    // The queued Yes would be used by a confirmation; finding it still queued afterwards shows the
    // guard stops Excluir before its question.
    tela->answers = {MsgAnswer::Yes};
    clica(filho<BotaoImagem>(*w, "Excluir"));
    QCOMPARE(tela->lastText(), kGuardaExcluir);
    QCOMPARE(tela->answers.size(), 1); // no question was asked
    QCOMPARE(pasta->rows(QStringLiteral("SELECT %1 FROM TBCongregacoes WHERE Congregacao = 'PRIMEIRA'").arg(kColunas)),
             antes);

    // After an alteration (which clears) the same holds for both buttons.
    escolheLinha(filho<ListaRegistros>(*w, "LstCongregacao"), 0);
    clica(filho<BotaoImagem>(*w, "Alterar"));
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração efetuada com sucesso!!"));
    clica(filho<BotaoImagem>(*w, "Excluir"));
    QCOMPARE(tela->lastText(), kGuardaExcluir);
    // Two rows remain: the seed, and NOVA registered at the start of the test.
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBCongregacoes")), QStringLiteral("2"));
}

void TestCongregacoes::excluiPeloCodigo()
{
    // Both rows have the name MESMA, so only the code can tell them apart; the city left behind
    // shows which row was deleted.
    semeia(QStringLiteral("MESMA"), QStringLiteral("PRIMEIRA CIDADE"));
    semeia(QStringLiteral("MESMA"), QStringLiteral("SEGUNDA CIDADE"));
    auto w = abre();
    escolheLinha(filho<ListaRegistros>(*w, "LstCongregacao"), 1);
    filho<QLineEdit>(*w, "txtCongregacao")->setText(QStringLiteral("editada"));
    tela->answers = {MsgAnswer::Yes};
    clica(filho<BotaoImagem>(*w, "Excluir"));
    QCOMPARE(tela->messages.size(), 2);
    QCOMPARE(tela->messages[0].text, QStringLiteral("Tem certeza que deseja excluir esta Congregação?"));
    QCOMPARE(tela->messages[0].buttons, MsgButtons::YesNo);
    QCOMPARE(tela->messages[0].icon, MsgIcon::None);
    // The success text uses the box's edited text, upper-cased ("editada" becomes "EDITADA"), and
    // not the stored name.
    QCOMPARE(tela->messages[1].text, QStringLiteral("Exclusão da Congregacao EDITADA efetuada com sucesso"));
    QCOMPARE(tela->messages[1].icon, MsgIcon::Exclamation);
    QCOMPARE(pasta->rows(QStringLiteral("SELECT CIDADE FROM TBCongregacoes")),
             QStringList{QStringLiteral("PRIMEIRA CIDADE")});
    QCOMPARE(filho<ListaRegistros>(*w, "LstCongregacao")->linhas(), 1);
    QCOMPARE(estado(*w), QStringLiteral("C--"));
}

void TestCongregacoes::excluiRespondeNao()
{
    // Answering No keeps the row but still clears the boxes and returns to "C--"; UF keeps "ES".
    semeia(QStringLiteral("UMA"), QStringLiteral("SERRA"));
    auto w = abre();
    escolheLinha(filho<ListaRegistros>(*w, "LstCongregacao"), 0);
    tela->answers = {MsgAnswer::No};
    clica(filho<BotaoImagem>(*w, "Excluir"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBCongregacoes")), QStringLiteral("1"));
    QCOMPARE(filho<QLineEdit>(*w, "txtCongregacao")->text(), QString());
    QCOMPARE(filho<ComboEditavel>(*w, "CBUF")->currentText(), QStringLiteral("ES"));
    QCOMPARE(estado(*w), QStringLiteral("C--"));
    // The new state allows a second registration, church name typed again.
    digita(filho<QLineEdit>(*w, "txtCongregacao"), QStringLiteral("DUAS"));
    digita(filho<QLineEdit>(*w, "txtcidade"), QStringLiteral("SERRA"));
    clica(filho<BotaoImagem>(*w, "Cadastrar"));
    // The church box was cleared too, so the next registration stops at the church check.
    QCOMPARE(tela->lastText(), QStringLiteral("Você deve informar o nome da Igreja!"));
}

void TestCongregacoes::linhaSumida()
{
    // The picked row is deleted behind the window's back, and Alterar ends in the window's error
    // report naming Alterar_Click, with the boxes kept.
    semeia(QStringLiteral("SOME"), QStringLiteral("SERRA"));
    semeia(QStringLiteral("FICA"), QStringLiteral("VIANA"));
    auto w = abre();
    escolheLinha(filho<ListaRegistros>(*w, "LstCongregacao"), 0);
    pasta->exec(QStringLiteral("DELETE FROM TBCongregacoes WHERE Congregacao = 'SOME'"));
    clica(filho<BotaoImagem>(*w, "Alterar"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
    QVERIFY(tela->messages[0].text.contains(QStringLiteral("Formulário UsrCongregacoes")));
    QVERIFY(tela->messages[0].text.contains(QStringLiteral("Alterar_Click")));
    QCOMPARE(filho<QLineEdit>(*w, "txtCongregacao")->text(), QStringLiteral("SOME"));
    tela->answers = {MsgAnswer::Yes};
    clica(filho<BotaoImagem>(*w, "Excluir"));
    // Three boxes: the first report, the delete question, then a second report naming
    // Excluir_Click; the other row is untouched and the buttons stay "-AE".
    QCOMPARE(tela->messages.size(), 3);
    QVERIFY(tela->messages[2].text.contains(QStringLiteral("Excluir_Click")));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Congregacao, CIDADE, bairro FROM TBCongregacoes")),
             QStringList{QStringLiteral("FICA|VIANA|")});
    QCOMPARE(estado(*w), QStringLiteral("-AE"));
}

void TestCongregacoes::ordemMantidaAposSalvar()
{
    semeia(QStringLiteral("MARIA"), QStringLiteral("SERRA"));
    semeia(QStringLiteral("BETÂNIA"), QStringLiteral("VIANA"));
    auto w = abre();
    QCOMPARE(filho<ListaRegistros>(*w, "LstCongregacao")->texto(0, 1), QStringLiteral("MARIA"));
    QHeaderView *h = filho<ListaRegistros>(*w, "LstCongregacao")->header();
    // Clicks 10 pixels into the header section of column 1, half way down, which sorts the list by
    // name: BETÂNIA before MARIA.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(1) + 10, h->height() / 2));
    QCOMPARE(filho<ListaRegistros>(*w, "LstCongregacao")->texto(0, 1), QStringLiteral("BETÂNIA"));
    digita(filho<QLineEdit>(*w, "txtCongregacao"), QStringLiteral("ALDEIA"));
    digita(filho<QLineEdit>(*w, "txtcidade"), QStringLiteral("SERRA"));
    clica(filho<BotaoImagem>(*w, "Cadastrar"));
    // After the save the reloaded list keeps that sorting: ALDEIA, then BETÂNIA, then MARIA.
    QCOMPARE(filho<ListaRegistros>(*w, "LstCongregacao")->texto(0, 1), QStringLiteral("ALDEIA"));
    QCOMPARE(filho<ListaRegistros>(*w, "LstCongregacao")->texto(2, 1), QStringLiteral("MARIA"));
}

void TestCongregacoes::nomesDificeis()
{
    // A name with an apostrophe, double quotes, a percent sign, an underscore and 480 repeats of
    // one character. It is typed in lower case and stored upper-cased, so the stored text must
    // equal this one. The pick and the delete must also match it exactly.
    const QString nome = QStringLiteral("SANT'ANA \"100%\" A_B ") + QString(480, QChar(0x00C7));
    auto w = abre();
    filho<QLineEdit>(*w, "txtCongregacao")->setText(nome.toLower());
    filho<QLineEdit>(*w, "txtcidade")->setText(QStringLiteral("X"));
    clica(filho<BotaoImagem>(*w, "Cadastrar"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT Congregacao FROM TBCongregacoes")), nome);
    escolheLinha(filho<ListaRegistros>(*w, "LstCongregacao"), 0);
    QCOMPARE(filho<QLineEdit>(*w, "txtCongregacao")->text(), nome);
    tela->answers = {MsgAnswer::Yes};
    clica(filho<BotaoImagem>(*w, "Excluir"));
    QCOMPARE(tela->lastText(),
             QStringLiteral("Exclusão da Congregacao ") + nome + QStringLiteral(" efetuada com sucesso"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBCongregacoes")), QStringLiteral("0"));
}

void TestCongregacoes::fechaMostraBotoes()
{
    confereFechamento<UsrCongregacoes>();
}

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot, each between
// init and cleanup.
QTEST_MAIN(TestCongregacoes)
#include "test_congregacoes.moc"

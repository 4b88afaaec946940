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

// The title every message box from the window is expected to carry. The error report in
// alteraLinhaSumida and excluiLinhaSumida adds a trailing "!", so those tests compare against
// their own literal.
const QString kTitulo = QStringLiteral("GARVENHOLT RIVEZEVU");
// The column order used to read back the whole written row in cadastraLinhaExata. The expected
// pipe-joined string follows this order, from the national body first to the year last.
const QString kColunas = QStringLiteral(
    "Nacional, Sinodo, Presbiterio, Igreja, endereco, num, complemento, bairro, CIDADE, UF, cep, "
    "DDD, foneigreja, fonecelular, Email, ano");

} // namespace

// Each slot opens a new USRIgrejas over the environment that init prepares, drives it by clicks
// and typing, and checks both the widgets and the rows read back from TbIgrejas. Message boxes
// land in tela->messages instead of on screen, and answers to questions are taken from
// tela->answers. estado returns three characters, and the file's own comments tie them to the
// buttons: "C--" is the state with Cadastrar on, and "---" has every button but Limpar off.
class TestIgrejas : public QObject, public AmbienteJanelas {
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
    // The window comes back as a unique_ptr, so a test can reset it to close the window and then
    // open a new one that loads the table as it now stands. abreComIgrejas and excluiPeloCodigo
    // rely on this.
    std::unique_ptr<USRIgrejas> abre() { return abreJanela<USRIgrejas>(); }
    // Writes a row straight into the table, so tests can see how the window shows and rewrites
    // stored values. Every seeded row gets the same synod and presbytery, 'OUTRA' as national
    // body, year '1999', area code '27', a phone and lower-case 'es'.
    void semeia(const QString &igreja, const QString &cidade, const QString &extra = QString());

};

void TestIgrejas::init()
{
    // Runs before every slot, so each test starts with an empty church table. abreVazia confirms
    // this by finding no rows in the list.
    novoAmbiente();
    AtualizaTbIgrejas();
}

void TestIgrejas::cleanup()
{
    fimAmbiente();
}

void TestIgrejas::semeia(const QString &igreja, const QString &cidade, const QString &extra)
{
    pasta->exec(QStringLiteral("INSERT INTO TbIgrejas (Igreja, CIDADE, Sinodo, Presbiterio, Nacional, ano, "
                            "DDD, foneigreja, UF%1) VALUES ('%2', '%3', 'SÍNODO X', 'PRESB Y', 'OUTRA', "
                            "'1999', '27', '3333-4444', 'es'%4)")
                 .arg(extra.isEmpty() ? QString() : QStringLiteral(", Email"), igreja, cidade,
                      extra.isEmpty() ? QString() : QStringLiteral(", '") + extra + QLatin1Char('\'')));
}

void TestIgrejas::abreVazia()
{
    auto w = abre();
    QCOMPARE(w->windowTitle(), QStringLiteral("Form2"));
    QCOMPARE(filho<ListaRegistros>(*w, "LstIgreja")->linhas(), 0);
    QCOMPARE(filho<QLineEdit>(*w, "txtigreja")->text(), QString());
    // With an empty table only Cadastrar is on, while Cmdlimpar stays enabled as well.
    QCOMPARE(estado(*w), QStringLiteral("C--"));
    QVERIFY(filho<BotaoImagem>(*w, "Cmdlimpar")->isEnabled());
    // Focus starts on the synod field, not on the church name.
    QCOMPARE(QApplication::focusWidget(), filho<QLineEdit>(*w, "txtsinodo"));
    // On opening, the masked fields hold their placeholder patterns rather than empty text.
    // cadastraLinhaExata shows that these placeholders are saved as they are when left untouched.
    QCOMPARE(filho<MascaraEntrada>(*w, "txtddd")->text(), QStringLiteral("(  )"));
    QCOMPARE(filho<MascaraEntrada>(*w, "txtfone")->text(), QStringLiteral("____-____"));
    QCOMPARE(filho<MascaraEntrada>(*w, "txtcelular")->text(), QStringLiteral("_____-____"));
    QCOMPARE(filho<MascaraEntrada>(*w, "txtcep")->text(), QStringLiteral("__.___-___"));
    QCOMPARE(filho<MascaraEntrada>(*w, "txtddd")->toolTip(), QStringLiteral("Código de área (DDD)"));
    QCOMPARE(filho<MascaraEntrada>(*w, "txtfone")->toolTip(), QStringLiteral("Telefone da Igreja"));
    // The list has 15 columns: column 1 holds the church name, column 12 the e-mail, column 13 the
    // synod (see abreComIgrejas), and columns 0, 13 and 14 are hidden.
    QCOMPARE(filho<ListaRegistros>(*w, "LstIgreja")->columnCount(), 15);
    QCOMPARE(filho<ListaRegistros>(*w, "LstIgreja")->headerItem()->text(1), QStringLiteral("IGREJA SEDE"));
    QCOMPARE(filho<ListaRegistros>(*w, "LstIgreja")->headerItem()->text(12), QStringLiteral("EMAIL"));
    QVERIFY(filho<ListaRegistros>(*w, "LstIgreja")->isColumnHidden(0) && filho<ListaRegistros>(*w, "LstIgreja")->isColumnHidden(13)
            && filho<ListaRegistros>(*w, "LstIgreja")->isColumnHidden(14));
    QVERIFY(tela->messages.isEmpty());
}

void TestIgrejas::abreComIgrejas()
{
    semeia(QStringLiteral("PRIMEIRA"), QStringLiteral("VITÓRIA"));
    semeia(QStringLiteral("segunda"), QStringLiteral("SERRA"));
    auto w = abre();
    // "segunda" was seeded second and in lower case. The field shows it upper-cased, while Text1
    // keeps the stored text exactly as written.
    QCOMPARE(filho<QLineEdit>(*w, "txtigreja")->text(), QStringLiteral("SEGUNDA"));
    QCOMPARE(w->Text1, QStringLiteral("segunda"));
    QCOMPARE(filho<ListaRegistros>(*w, "LstIgreja")->linhas(), 2);
    // When the last row has a name, every button but Limpar is off.
    QCOMPARE(estado(*w), QStringLiteral("---"));
    // The list keeps stored text as it is: list row 1 is the second seeded church, still in lower
    // case.
    QCOMPARE(filho<ListaRegistros>(*w, "LstIgreja")->texto(1, 1), QStringLiteral("segunda"));
    QCOMPARE(filho<ListaRegistros>(*w, "LstIgreja")->texto(1, 13), QStringLiteral("SÍNODO X"));

    // A last row without a name leaves "Cadastrar" on.
    w.reset();
    // This row is inserted after the first window has been closed, and it becomes the last row the
    // reopened window loads.
    pasta->exec(QStringLiteral("INSERT INTO TbIgrejas (Igreja) VALUES (NULL)"));
    w = abre();
    QCOMPARE(filho<QLineEdit>(*w, "txtigreja")->text(), QString());
    QCOMPARE(estado(*w), QStringLiteral("C--"));
}

void TestIgrejas::obrigatoriosEmOrdem()
{
    auto w = abre();
    // Both required fields are empty here, and only the name check reports. Each failure shows a
    // single critical box, moves focus to the missing field and writes nothing.
    clica(filho<BotaoImagem>(*w, "Cadastrar"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].title, kTitulo);
    QCOMPARE(tela->messages[0].text, QStringLiteral("Você deve informar o nome da Igreja!"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Critical);
    QCOMPARE(QApplication::focusWidget(), filho<QLineEdit>(*w, "txtigreja"));

    digita(filho<QLineEdit>(*w, "txtigreja"), QStringLiteral("central"));
    clica(filho<BotaoImagem>(*w, "Cadastrar"));
    QCOMPARE(tela->messages.size(), 2);
    QCOMPARE(tela->messages[1].text, QStringLiteral("Você deve informar a Cidade!"));
    QCOMPARE(tela->messages[1].icon, MsgIcon::Critical);
    QCOMPARE(QApplication::focusWidget(), filho<QLineEdit>(*w, "txtcidade"));
    // The failed attempt still upper-cases the name typed in lower case.
    QCOMPARE(filho<QLineEdit>(*w, "txtigreja")->text(), QStringLiteral("CENTRAL"));

    // A blank is content.
    digita(filho<QLineEdit>(*w, "txtcidade"), QStringLiteral(" "));
    clica(filho<BotaoImagem>(*w, "Cadastrar"));
    // A city made of a single space passes the check, and the row is written.
    QCOMPARE(tela->lastText(), QStringLiteral("Cadastro de Igreja efetuado com sucesso"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TbIgrejas")), QStringLiteral("1"));
}

void TestIgrejas::cadastraLinhaExata()
{
    auto w = abre();
    digita(filho<QLineEdit>(*w, "txtsinodo"), QStringLiteral("Sínodo Espírito Santo"));
    digita(filho<QLineEdit>(*w, "txtpresbiterio"), QStringLiteral("Presbitério Vitória"));
    // The apostrophe in the name has to survive both the write and the read-back into the list.
    digita(filho<QLineEdit>(*w, "txtigreja"), QStringLiteral("igreja d'água"));
    digita(filho<QLineEdit>(*w, "txtendereco"), QStringLiteral("Rua das Flores"));
    digita(filho<QLineEdit>(*w, "txtnum"), QStringLiteral("12a"));
    digita(filho<QLineEdit>(*w, "txtcomplemento"), QStringLiteral("fundos"));
    digita(filho<QLineEdit>(*w, "txtbairro"), QStringLiteral("Centro"));
    digita(filho<QLineEdit>(*w, "txtcidade"), QStringLiteral("vitória"));
    digita(filho<ComboEditavel>(*w, "CBUF")->lineEdit(), QStringLiteral("es"));
    digita(filho<QLineEdit>(*w, "txtemail"), QStringLiteral("Sec@Igreja.org"));
    clica(filho<BotaoImagem>(*w, "Cadastrar"));

    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].text, QStringLiteral("Cadastro de Igreja efetuado com sucesso"));
    // A new registration reports with the Exclamation icon, while Alterar reports with Information
    // (see escolheEAltera).
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    // Name, city and state are stored upper-cased, and the other typed text is stored as typed.
    // Nacional gets a fixed text that no field supplies, and the year is filled in by the window,
    // not typed. The untouched cep, DDD and phone fields are stored with their placeholders.
    QCOMPARE(pasta->rows(QStringLiteral("SELECT %1 FROM TbIgrejas").arg(kColunas)),
             QStringList{QStringLiteral(
                 "IGREJA PRESBITERIANA DO BRASIL|Sínodo Espírito Santo|Presbitério Vitória|IGREJA D'ÁGUA|"
                 "Rua das Flores|12a|fundos|Centro|VITÓRIA|ES|__.___-___|(  )|____-____|_____-____|"
                 "Sec@Igreja.org|2026")});
    // Cleared, listed, and the one church makes every button but "Limpar" off.
    QCOMPARE(filho<QLineEdit>(*w, "txtigreja")->text(), QString());
    QCOMPARE(filho<QLineEdit>(*w, "txtcidade")->text(), QString());
    // After a successful registration the masks are emptied to no text at all, not back to
    // placeholders. This differs from a freshly opened window.
    QCOMPARE(filho<MascaraEntrada>(*w, "txtddd")->text(), QString());
    // The clear after a registration keeps the synod and the state, as Limpar does after a pick.
    QCOMPARE(filho<QLineEdit>(*w, "txtsinodo")->text(), QStringLiteral("Sínodo Espírito Santo"));
    QCOMPARE(filho<ComboEditavel>(*w, "CBUF")->currentText(), QStringLiteral("ES"));
    QCOMPARE(filho<ListaRegistros>(*w, "LstIgreja")->linhas(), 1);
    QCOMPARE(filho<ListaRegistros>(*w, "LstIgreja")->texto(0, 1), QStringLiteral("IGREJA D'ÁGUA"));
    QCOMPARE(estado(*w), QStringLiteral("---"));
}

void TestIgrejas::cadastraAposLimparSemMascaras()
{
    auto w = abre();
    digita(filho<QLineEdit>(*w, "txtigreja"), QStringLiteral("X"));
    clica(filho<BotaoImagem>(*w, "Cmdlimpar"));
    // Limpar likewise leaves the masks with empty text instead of placeholders.
    QCOMPARE(filho<MascaraEntrada>(*w, "txtfone")->text(), QString());
    QCOMPARE(estado(*w), QStringLiteral("C--"));
    // Masks typed through the window: the jumps follow the layout.
    filho<MascaraEntrada>(*w, "txtddd")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("27"));
    // The two typed digits are shown inside brackets by the mask.
    QCOMPARE(filho<MascaraEntrada>(*w, "txtddd")->text(), QStringLiteral("(27)"));
    filho<MascaraEntrada>(*w, "txtfone")->setFocus(Qt::TabFocusReason);
    // Eight digits complete the phone mask as "3333-4444" and move focus on to txtcelular. Nine
    // digits there move focus on to txtemail.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("33334444"));
    QCOMPARE(QApplication::focusWidget(), filho<MascaraEntrada>(*w, "txtcelular"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("999998888"));
    QCOMPARE(QApplication::focusWidget(), filho<QLineEdit>(*w, "txtemail"));
    digita(filho<QLineEdit>(*w, "txtigreja"), QStringLiteral("Y"));
    digita(filho<QLineEdit>(*w, "txtcidade"), QStringLiteral("Z"));
    clica(filho<BotaoImagem>(*w, "Cadastrar"));
    // The cep left untouched after Limpar is written as empty text, which gives the empty first
    // field before "(27)".
    QCOMPARE(pasta->rows(QStringLiteral("SELECT cep, DDD, foneigreja, fonecelular FROM TbIgrejas")),
             QStringList{QStringLiteral("|(27)|3333-4444|99999-8888")});
}

void TestIgrejas::nomesDificeis()
{
    // The name mixes quotes, % and _ wildcards and accented letters, followed by 480 'A's, for 502
    // characters in all. It is stored whole and upper-cased, accents included.
    const QString nome = QStringLiteral("O'BRIEN \"50%\" _X_ ÇÃÊ ") + QString(480, QLatin1Char('A'));
    auto w = abre();
    filho<QLineEdit>(*w, "txtigreja")->setText(nome);
    filho<QLineEdit>(*w, "txtcidade")->setText(QStringLiteral("100%_"));
    clica(filho<BotaoImagem>(*w, "Cadastrar"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT Igreja FROM TbIgrejas")), nome.toUpper());
    // The city holds wildcard characters and no letters, and it is stored exactly as typed.
    QCOMPARE(pasta->query(QStringLiteral("SELECT CIDADE FROM TbIgrejas")), QStringLiteral("100%_"));
    QCOMPARE(filho<ListaRegistros>(*w, "LstIgreja")->texto(0, 1), nome.toUpper());
    escolheLinha(filho<ListaRegistros>(*w, "LstIgreja"), 0);
    // One "Yes" is queued for the confirmation question that Excluir asks before deleting.
    tela->answers = {MsgAnswer::Yes};
    clica(filho<BotaoImagem>(*w, "Excluir"));
    // The success text repeats the full upper-cased name, and the delete still finds the row
    // despite the quotes and wildcards.
    QCOMPARE(tela->lastText(),
             QStringLiteral("Exclusão da Igreja ") + nome.toUpper() + QStringLiteral(" efetuada com sucesso"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TbIgrejas")), QStringLiteral("0"));
}

void TestIgrejas::escolheEAltera()
{
    semeia(QStringLiteral("CENTRAL"), QStringLiteral("VITÓRIA"), QStringLiteral("a@b.c"));
    auto w = abre();
    escolheLinha(filho<ListaRegistros>(*w, "LstIgreja"), 0);
    // A pick turns Cadastrar off and Alterar and Excluir on.
    QCOMPARE(estado(*w), QStringLiteral("-AE"));
    // Combo1 takes the picked row's value from hidden column 0.
    QCOMPARE(w->Combo1, filho<ListaRegistros>(*w, "LstIgreja")->texto(0, 0));
    QCOMPARE(filho<QLineEdit>(*w, "txtsinodo")->text(), QStringLiteral("SÍNODO X"));
    QCOMPARE(filho<QLineEdit>(*w, "txtpresbiterio")->text(), QStringLiteral("PRESB Y"));
    QCOMPARE(filho<MascaraEntrada>(*w, "txtddd")->text(), QStringLiteral("(27)")); // a stored two-digit code shows in brackets
    // The seeded lower-case 'es' is shown as ES.
    QCOMPARE(filho<ComboEditavel>(*w, "CBUF")->currentText(), QStringLiteral("ES"));
    QCOMPARE(filho<QLineEdit>(*w, "txtemail")->text(), QStringLiteral("a@b.c"));

    // "Limpar" after a pick keeps synod, presbytery and state, and leaves the edit state.
    clica(filho<BotaoImagem>(*w, "Cmdlimpar"));
    QCOMPARE(filho<QLineEdit>(*w, "txtsinodo")->text(), QStringLiteral("SÍNODO X"));
    QCOMPARE(filho<ComboEditavel>(*w, "CBUF")->currentText(), QStringLiteral("ES"));
    QCOMPARE(filho<QLineEdit>(*w, "txtigreja")->text(), QString());
    // Cadastrar stays off too, so the window sits with every button but Limpar off.
    QCOMPARE(estado(*w), QStringLiteral("---"));

    escolheLinha(filho<ListaRegistros>(*w, "LstIgreja"), 0);
    filho<QLineEdit>(*w, "txtigreja")->setText(QString()); // no check on an alteration
    filho<QLineEdit>(*w, "txtemail")->setText(QStringLiteral("novo@b.c"));
    clica(filho<BotaoImagem>(*w, "Alterar"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].text, QStringLiteral("Alteração efetuada com sucesso!!"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Information);
    // Alterar rewrites the row from the fields. The national body becomes the fixed text, the
    // emptied name is written as empty and the state is upper-cased, while the seeded year '1999'
    // stays, unlike a new registration, which fills the year itself.
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Nacional, Sinodo, Presbiterio, Igreja, CIDADE, UF, DDD, "
                                     "foneigreja, Email, ano FROM TbIgrejas")),
             QStringList{QStringLiteral("IGREJA PRESBITERIANA DO BRASIL|SÍNODO X|PRESB Y||VITÓRIA|ES|(27)|"
                                        "3333-4444|novo@b.c|1999")});
    QCOMPARE(estado(*w), QStringLiteral("---"));
    // After a successful alteration the fields are cleared and the buttons drop to the all-off
    // state.
    QCOMPARE(filho<QLineEdit>(*w, "txtemail")->text(), QString());
}

void TestIgrejas::alteraLinhaSumida()
{
    semeia(QStringLiteral("CENTRAL"), QStringLiteral("VITÓRIA"));
    semeia(QStringLiteral("OUTRA"), QStringLiteral("SERRA"));
    auto w = abre();
    escolheLinha(filho<ListaRegistros>(*w, "LstIgreja"), 0);
    // The picked row is removed behind the window's back, so Alterar has no row left to update.
    pasta->exec(QStringLiteral("DELETE FROM TbIgrejas WHERE Igreja = 'CENTRAL'"));
    filho<QLineEdit>(*w, "txtemail")->setText(QStringLiteral("x@y"));
    clica(filho<BotaoImagem>(*w, "Alterar"));
    // The error report, never the success box; nothing written, nothing cleared.
    QCOMPARE(tela->messages.size(), 1);
    // The error report's title is kTitulo followed by "!", and its text names the form and the
    // handler.
    QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Critical);
    QVERIFY(tela->messages[0].text.contains(QStringLiteral("Formulário USRIgrejas")));
    QVERIFY(tela->messages[0].text.contains(QStringLiteral("Alterar_Click")));
    // OUTRA was seeded without an e-mail and still has none, so the failed alteration touched no
    // other row.
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Igreja, Email FROM TbIgrejas")),
             QStringList{QStringLiteral("OUTRA|")});
    QCOMPARE(filho<QLineEdit>(*w, "txtemail")->text(), QStringLiteral("x@y"));
    // The typed e-mail and the -AE state both survive the failure.
    QCOMPARE(estado(*w), QStringLiteral("-AE"));
}

void TestIgrejas::excluiPeloCodigo()
{
    semeia(QStringLiteral("MESMA"), QStringLiteral("PRIMEIRA CIDADE"));
    // Both rows have the same name, so a delete that matched by name would remove both.
    semeia(QStringLiteral("MESMA"), QStringLiteral("SEGUNDA CIDADE"));
    auto w = abre();
    escolheLinha(filho<ListaRegistros>(*w, "LstIgreja"), 1);
    // The name field is edited after the pick, to show that the delete does not use the field's
    // text to find the row.
    filho<QLineEdit>(*w, "txtigreja")->setText(QStringLiteral("editado"));
    tela->answers = {MsgAnswer::Yes};
    clica(filho<BotaoImagem>(*w, "Excluir"));
    QCOMPARE(tela->messages.size(), 2);
    QCOMPARE(tela->messages[0].text, QStringLiteral("Tem certeza que deseja excluir esta Igreja?"));
    // The confirmation question has no icon and offers Yes and No.
    QCOMPARE(tela->messages[0].icon, MsgIcon::None);
    QCOMPARE(tela->messages[0].buttons, MsgButtons::YesNo);
    // The success text takes the name from the field, upper-cased: "editado" becomes EDITADO,
    // although the stored name was MESMA.
    QCOMPARE(tela->messages[1].text, QStringLiteral("Exclusão da Igreja EDITADO efetuada com sucesso"));
    QCOMPARE(tela->messages[1].icon, MsgIcon::Exclamation);
    // Only the picked second row, SEGUNDA CIDADE, is gone.
    QCOMPARE(pasta->rows(QStringLiteral("SELECT CIDADE FROM TbIgrejas")),
             QStringList{QStringLiteral("PRIMEIRA CIDADE")});
    QCOMPARE(filho<ListaRegistros>(*w, "LstIgreja")->linhas(), 1);
    QCOMPARE(estado(*w), QStringLiteral("---"));

    // Deleting the only church still leaves "Cadastrar" off until the window opens again.
    escolheLinha(filho<ListaRegistros>(*w, "LstIgreja"), 0);
    tela->answers = {MsgAnswer::Yes};
    clica(filho<BotaoImagem>(*w, "Excluir"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TbIgrejas")), QStringLiteral("0"));
    // Emptying the table from inside the window does not turn Cadastrar back on; only a reopened
    // window does, as the next lines show.
    QCOMPARE(estado(*w), QStringLiteral("---"));
    w.reset();
    w = abre();
    QCOMPARE(estado(*w), QStringLiteral("C--"));
}

void TestIgrejas::excluiRespondeNao()
{
    semeia(QStringLiteral("CENTRAL"), QStringLiteral("VITÓRIA"));
    auto w = abre();
    escolheLinha(filho<ListaRegistros>(*w, "LstIgreja"), 0);
    tela->answers = {MsgAnswer::No};
    clica(filho<BotaoImagem>(*w, "Excluir"));
    // Answering No leaves only the question box: no row is deleted and no success message follows.
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TbIgrejas")), QStringLiteral("1"));
    // Even so, the form is cleared as Limpar clears it after a pick: the name goes, the synod and
    // state stay, and every button but Limpar is off.
    QCOMPARE(filho<QLineEdit>(*w, "txtigreja")->text(), QString());
    QCOMPARE(filho<QLineEdit>(*w, "txtsinodo")->text(), QStringLiteral("SÍNODO X"));
    QCOMPARE(filho<ComboEditavel>(*w, "CBUF")->currentText(), QStringLiteral("ES"));
    QCOMPARE(estado(*w), QStringLiteral("---"));
}

void TestIgrejas::excluiLinhaSumida()
{
    semeia(QStringLiteral("CENTRAL"), QStringLiteral("VITÓRIA"));
    semeia(QStringLiteral("OUTRA"), QStringLiteral("SERRA"));
    auto w = abre();
    escolheLinha(filho<ListaRegistros>(*w, "LstIgreja"), 0);
    pasta->exec(QStringLiteral("DELETE FROM TbIgrejas WHERE Igreja = 'CENTRAL'"));
    tela->answers = {MsgAnswer::Yes};
    clica(filho<BotaoImagem>(*w, "Excluir"));
    // The first box is the confirmation question, and the second is the error report from
    // Excluir_Click, because the picked row has already gone.
    QCOMPARE(tela->messages.size(), 2);
    QCOMPARE(tela->messages[1].title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
    QVERIFY(tela->messages[1].text.contains(QStringLiteral("Excluir_Click")));
    // The other row survives the failed delete.
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Igreja FROM TbIgrejas")), QStringList{QStringLiteral("OUTRA")});
}

void TestIgrejas::fechaMostraBotoes()
{
    // Runs the shared closing check, instantiated for this window type.
    confereFechamento<USRIgrejas>();
}

// QTEST_MAIN supplies main() with a QApplication. The .moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TestIgrejas)
#include "test_igrejas.moc"

// The member register on stored members: showing one (by name and by row),
// altering it with its movement columns untouched, deleting it, the two ways
// of clearing the form, the sort kept across reloads, and the faults the
// window must not have: a save half written, an unwritten day code, options
// left over from the member shown before, the duplicate check on the first
// of a name only, partial list rows, and acting on a member the form does
// not show. Its dates are in test_cadmembros_datas.cpp.

#include "data/schema.h"

#include "membros_teste.h"

#include <QApplication>
#include <QHeaderView>
#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// Movement columns as one comma-separated SELECT list. alteraSemTocarMovimento reads them before
// and after an alteration and expects equal rows, so every column named here is one an alteration
// must leave as stored.
const QString kMovimento = QStringLiteral(
    "DataProfesso, AtaProfesso, DataTransferecia, AtaTransferencia, Destino, DataExclusão, AtaExclusão, "
    "RolSeparado, DataRol, AtaRol, AtaDisciplina, ano, Ativo, Transferido, excluido, falecido, disciplina, "
    "contagem, NumeroMes");

} // namespace

// Each private slot is one test, and a slot ending in _data feeds rows to the slot of the same
// name. AmbienteMembros supplies pasta, tela, abre and the other helpers used below.
class TestCadMembrosEdicao : public QObject, public AmbienteMembros {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mostraPorNome();
    void estadoCivilMostrado_data();
    void estadoCivilMostrado();
    void alteraSemTocarMovimento();
    void alteraSemTestes();
    void opcoesVaziasNaoSobram();
    void diaCodigoGravado();
    void falhaDoContador();
    void registroEmLetras();
    void listaAposChecagemCompleta();
    void nomeSemMembroAtivo();
    void excluidoPorFora();
    void exclui_data();
    void exclui();
    void limpar();
    void ordemMantida();
    void fechaDuranteCarga();
    void textosExtremos();
    void fechamento();
};

// Runs before each test, so every test starts from what novoCadastro sets up rather than from the
// previous test's rows.
void TestCadMembrosEdicao::init()
{
    novoCadastro();
}

// Runs after each test, even a failed one, so fimAmbiente's teardown is not skipped by a QCOMPARE
// that returns early.
void TestCadMembrosEdicao::cleanup()
{
    fimAmbiente();
}

void TestCadMembrosEdicao::mostraPorNome()
{
    // Two RUTE rows, one complete and one with only a civil state, plus an ABEL. Picking the name
    // must narrow the list to the two RUTE rows and fill the form from the complete one.
    const QString a = semeia(*pasta, completo(QStringLiteral("RUTE")));
    const QString b = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("RUTE")}, {QStringLiteral("Ecivil"), QStringLiteral("SOLTEIRO")}});
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("ABEL")}});
    auto w = abre();
    QWidget *j = w.get();
    // Taken after the window is open, so the difference counts only the openings caused by the
    // name pick.
    const int antes = aberturasDB();
    escolheNaLista(combo(j, "CbMembro"), QStringLiteral("RUTE"));
    // The narrowed list, the birth month and the marriage month.
    QCOMPARE(aberturasDB() - antes, 3);
    // ABEL drops out of the list; both RUTE seeds stay.
    QCOMPARE(lista(j)->linhas(), 2);
    // "-AE" is the button state every test here expects while a stored member is shown, and "C--"
    // is the state with none shown.
    QCOMPARE(botoes(j), QStringLiteral("-AE"));
    QCOMPARE(combo(j, "CBcodmembro")->currentText(), a);
    QCOMPARE(caixa(j, "txtpai")->text(), QStringLiteral("JOSÉ"));
    QCOMPARE(caixa(j, "txttelefone")->text(), QStringLiteral("(27)3333-4444"));
    QCOMPARE(caixa(j, "txtcelular")->text(), QStringLiteral("(27)99999-8888"));
    // Option1 with the spouse box shown and Text2 hidden is the same display the CASADA row of
    // estadoCivilMostrado expects.
    QVERIFY(opcao(j, "Option1")->isChecked());
    QVERIFY(caixa(j, "txtconjuge")->isVisible());
    QVERIFY(!caixa(j, "Text2")->isVisible());
    QVERIFY(opcao(j, "Option5")->isChecked());
    QVERIFY(opcao(j, "Opt1professo")->isChecked());
    QVERIFY(opcao(j, "OptionF")->isChecked());
    QVERIFY(opcao(j, "Optcongregacao")->isChecked());
    QVERIFY(combo(j, "CBCongregacao")->isVisible());
    QCOMPARE(combo(j, "CBCongregacao")->currentText(), QStringLiteral("JARDIM"));
    // These dates and the texts above are the values completo seeds, so a change to completo must
    // be carried into these expectations.
    QCOMPARE(data(j, "DTPCadastro")->date(), QDate(2000, 1, 10));
    QCOMPARE(data(j, "DTPicker")->date(), QDate(1980, 3, 5));
    QCOMPARE(data(j, "DTPicker2")->date(), QDate(2001, 2, 9));
    QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("1.001"));

    // The second row of the name: its own code.
    const int linha = linhaDe(j, b);
    // Guards the pick below, since a missing row would otherwise be passed straight to
    // escolheLinha.
    QVERIFY(linha >= 0);
    // Picking by row loads b itself, not the first member of the name, so the SOLTEIRO state shows
    // as Option2 with no spouse box.
    escolheLinha(lista(j), linha);
    QCOMPARE(combo(j, "CBcodmembro")->currentText(), b);
    QVERIFY(opcao(j, "Option2")->isChecked());
    QVERIFY(!caixa(j, "txtconjuge")->isVisible());
    // The whole sequence of picks raised no message box.
    QVERIFY(tela->messages.isEmpty());
}

void TestCadMembrosEdicao::estadoCivilMostrado_data()
{
    // Each row maps a stored Ecivil value to the option expected checked and to the expected
    // visibility of Text2 and of the marriage controls.
    QTest::addColumn<QString>("armazenado");
    QTest::addColumn<QString>("opcaoEscolhida");
    QTest::addColumn<bool>("texto2");
    QTest::addColumn<bool>("conjuge");
    QTest::newRow("CASADA") << QStringLiteral("CASADA") << QStringLiteral("Option1") << false << true;
    QTest::newRow("SOLTEIRO") << QStringLiteral("SOLTEIRO") << QStringLiteral("Option2") << false << false;
    QTest::newRow("VIÚVA") << QStringLiteral("VIÚVA") << QStringLiteral("Option3") << true << false;
    // A stored null falls to the same display as VIÚVA: Option3 with Text2 shown, here holding an
    // empty text.
    QTest::newRow("empty") << QString() << QStringLiteral("Option3") << true << false;
}

void TestCadMembrosEdicao::estadoCivilMostrado()
{
    QFETCH(QString, armazenado);
    QFETCH(QString, opcaoEscolhida);
    QFETCH(bool, texto2);
    QFETCH(bool, conjuge);
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("LIA")}, {QStringLiteral("Ecivil"), armazenado}});
    auto w = abre();
    // LIA is the only member seeded, so row 0 is always hers.
    escolheLinha(lista(w.get()), 0);
    // opcao takes a char pointer. The temporary QByteArray lives until the end of this full
    // expression, which is long enough for the call.
    QVERIFY(opcao(w.get(), opcaoEscolhida.toUtf8().constData())->isChecked());
    QCOMPARE(caixa(w.get(), "Text2")->isVisible(), texto2);
    // Text2 carries the stored text in every row, including those where it is hidden.
    QCOMPARE(caixa(w.get(), "Text2")->text(), armazenado);
    QCOMPARE(caixa(w.get(), "txtconjuge")->isVisible(), conjuge);
    // The marriage date picker is expected to show and hide together with the spouse box.
    QCOMPARE(data(w.get(), "DTPicker2")->isVisible(), conjuge);
}

void TestCadMembrosEdicao::alteraSemTocarMovimento()
{
    const QString codigo = semeia(*pasta, completo(QStringLiteral("RUTE")));
    const QString outro = semeia(*pasta, completo(QStringLiteral("OUTRA")));
    // Snapshots taken before the window opens: the movement columns of the member to be altered,
    // and the whole row of a second member.
    const QStringList movimento = pasta->rows(QStringLiteral("SELECT %1 FROM TBMembros WHERE codigo = %2").arg(kMovimento, codigo));
    const QStringList antesOutro = pasta->rows(QStringLiteral("SELECT * FROM TBMembros WHERE codigo = %1").arg(outro));
    // A counter of 7 makes any change by the alteration visible, and it fixes the registro the
    // cleared form offers next at 8.
    pasta->exec(QStringLiteral("UPDATE TBNumeracao SET Numeracao = 7"));
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), linhaDe(j, codigo));
    // The city is typed in lower case; the stored row below expects CARIACICA, so the save
    // upper-cases it.
    caixa(j, "txtcidade")->setText(QStringLiteral("cariacica"));
    // Moving the birth day from 5 to 6 March shows up as Dia1 6, Mes1 MARÇO and Ano1 1980 in the
    // stored row.
    nascimento(j, QDate(1980, 3, 6));
    clica(opcao(j, "Opt2professo"));
    // Dropping earlier messages means the join below sees only what the alteration reported.
    tela->clear();
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(textos(*tela).join(QLatin1Char('\n')), QStringLiteral("Alteração cadastral de RUTE efetuada com sucesso"));
    QCOMPARE(tela->messages.last().icon, MsgIcon::Exclamation);
    // The altered columns take the form's values, and every other column in this list keeps what
    // completo seeded.
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Membro, CIDADE, Dia1, Mes1, Ano1, Professo, Telefone, Dia2, Mes2, Ano2, "
                                     "dataCadastro, registro, nd, OndeCongrega, alfabetizacao, Sexo FROM TBMembros "
                                     "WHERE codigo = %1")
                          .arg(codigo)),
             QStringList{QStringLiteral("RUTE|CARIACICA|6|MARÇO|1980|NÃO|(27)3333-4444|9|FEVEREIRO|2001|10/01/2000|"
                                        "1.001|F|JARDIM|ALFABETIZADO|F")});
    QCOMPARE(pasta->rows(QStringLiteral("SELECT %1 FROM TBMembros WHERE codigo = %2").arg(kMovimento, codigo)), movimento);
    // The UPDATE is limited to the member's code: the other member's row is unchanged in every
    // column.
    QCOMPARE(pasta->rows(QStringLiteral("SELECT * FROM TBMembros WHERE codigo = %1").arg(outro)), antesOutro);
    // The counter is not the alteration's.
    QCOMPARE(pasta->query(QStringLiteral("SELECT Numeracao FROM TBNumeracao")), QStringLiteral("7"));
    // After the save the form is cleared: no code, the registro offers counter 7 plus 1, and the
    // list is reloaded with both members.
    QCOMPARE(botoes(j), QStringLiteral("C--"));
    QCOMPARE(combo(j, "CBcodmembro")->currentText(), QString());
    QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("8"));
    QCOMPARE(lista(j)->linhas(), 2);
    // This clear unchecks literacy but keeps the professing choice, unlike Cmdlimpar in limpar,
    // which keeps literacy and unchecks professing.
    QVERIFY(!opcao(j, "Option5")->isChecked());
    QVERIFY(opcao(j, "Opt2professo")->isChecked());
}

void TestCadMembrosEdicao::alteraSemTestes()
{
    // No check on alteration: an emptied name is saved as it stands.
    const QString codigo = semeia(*pasta, completo(QStringLiteral("RUTE")));
    auto w = abre();
    escolheLinha(lista(w.get()), 0);
    combo(w.get(), "CbMembro")->setEditText(QString());
    clica(botao(w.get(), "cmdAlterarMembro"));
    // The empty name leaves two spaces in the success text.
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração cadastral de  efetuada com sucesso"));
    // Either form of an empty name passes, since the check accepts NULL as well as ''.
    QCOMPARE(pasta->query(QStringLiteral("SELECT Membro IS NULL OR Membro = '' FROM TBMembros WHERE codigo = %1").arg(codigo)),
             QStringLiteral("1"));
}

void TestCadMembrosEdicao::opcoesVaziasNaoSobram()
{
    // The member shown before leaves no literacy, professing or sex behind.
    semeia(*pasta, completo(QStringLiteral("ANA")));
    const QString vazio = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("BIA")}});
    auto w = abre();
    QWidget *j = w.get();
    // Members are listed by name at first (see ordemMantida), so row 0 is ANA with every option
    // set.
    escolheLinha(lista(j), 0);
    QVERIFY(opcao(j, "Option5")->isChecked());
    // BIA has only a name stored. Each option set for ANA must now be unchecked, not carried over.
    escolheLinha(lista(j), linhaDe(j, vazio));
    for (const char *n : {"Option5", "Option4", "Opt1professo", "Opt2professo", "OptionM", "OptionF"})
        QVERIFY2(!opcao(j, n)->isChecked(), n);
    // Saving BIA unchanged must then write NULL to all three columns, not ANA's values.
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT alfabetizacao IS NULL, Professo IS NULL, Sexo IS NULL FROM TBMembros "
                                     "WHERE codigo = %1")
                          .arg(vazio)),
             QStringList{QStringLiteral("1|1|1")});
}

void TestCadMembrosEdicao::diaCodigoGravado()
{
    // The day code follows the birth day on every save.
    auto w = abre();
    QWidget *j = w.get();
    // The new member GIL is born on 26 March 1980 and is stored with day code "ZA".
    preencheMinimo(j, QStringLiteral("gil"), QDate(1980, 3, 26));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT nd FROM TBMembros WHERE Membro = 'GIL'")), QStringLiteral("ZA"));
    // GIL is the only member, so row 0 is him.
    escolheLinha(lista(j), 0);
    // Moving the day to 23 changes both the stored Dia1 and the day code, which becomes "X".
    nascimento(j, QDate(1980, 3, 23));
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT nd, Dia1 FROM TBMembros WHERE Membro = 'GIL'")),
             QStringList{QStringLiteral("X|23")});
}

void TestCadMembrosEdicao::falhaDoContador()
{
    // The counter write fails: neither the member nor the counter is written,
    // the error report is shown and the form keeps its input.
    pasta->exec(QStringLiteral("CREATE TRIGGER trava BEFORE UPDATE ON TBNumeracao BEGIN SELECT RAISE(ABORT, "
                            "'contador travado'); END"));
    auto w = abre();
    QWidget *j = w.get();
    preencheMinimo(j, QStringLiteral("heitor"));
    tela->clear();
    clica(botao(j, "cmdCadMembro"));
    // One critical box whose text starts with the click handler's name and carries the database
    // error.
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages.first().title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
    QCOMPARE(tela->messages.first().icon, MsgIcon::Critical);
    QVERIFY(textos(*tela).first().startsWith(QStringLiteral("erro cmdCadMembro_Click: ")));
    QVERIFY(textos(*tela).first().contains(QStringLiteral("contador travado")));
    // The failed counter write leaves no member row behind, and the counter stays 0.
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), QStringLiteral("0"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT Numeracao FROM TBNumeracao")), QStringLiteral("0"));
    // The typed name stays in its upper-cased form, and registro still offers counter 0 plus 1.
    QCOMPARE(combo(j, "CbMembro")->currentText(), QStringLiteral("HEITOR"));
    QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("1"));
    QVERIFY(opcao(j, "OptionM")->isChecked());
    // The connection is closed again after the failure.
    QVERIFY(!cn().isOpen());
}

void TestCadMembrosEdicao::registroEmLetras()
{
    auto w = abre();
    QWidget *j = w.get();
    preencheMinimo(j, QStringLiteral("ivo"));
    // A registro that is not a number: the insert fails through the same error report as a failed
    // counter.
    caixa(j, "txtregistro")->setText(QStringLiteral("doze"));
    tela->clear();
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(tela->messages.size(), 1);
    QVERIFY(textos(*tela).first().startsWith(QStringLiteral("erro cmdCadMembro_Click: ")));
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), QStringLiteral("0"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT Numeracao FROM TBNumeracao")), QStringLiteral("0"));
    // The form keeps the typed registro instead of replacing it with the next counter value.
    QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("doze"));
}

void TestCadMembrosEdicao::listaAposChecagemCompleta()
{
    // After a failed check the list shows the members of the name whole:
    // picking one and altering it keeps its other columns.
    const QString codigo = semeia(*pasta, completo(QStringLiteral("RUTE")));
    const QStringList antes = pasta->rows(QStringLiteral("SELECT * FROM TBMembros"));
    auto w = abre();
    QWidget *j = w.get();
    // Only the name is typed, so the save stops at the professing check before writing anything.
    combo(j, "CbMembro")->setEditText(QStringLiteral("RUTE"));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Você deve informar se o Membro é professo ou não!"));
    // The list shows RUTE's stored row in full: column 10 holds the city and column 26 another
    // completo value, not blanks.
    QCOMPARE(lista(j)->linhas(), 1);
    QCOMPARE(lista(j)->texto(0, 10), QStringLiteral("SERRA"));
    QCOMPARE(lista(j)->texto(0, 26), QStringLiteral("PAULO"));
    escolheLinha(lista(j), 0);
    QCOMPARE(combo(j, "CBcodmembro")->currentText(), codigo);
    clica(botao(j, "cmdAlterarMembro"));
    // Only the phone takes the list's pattern and the day code is worked
    // out; every other column stays.
    QCOMPARE(pasta->query(QStringLiteral("SELECT nd FROM TBMembros")), QStringLiteral("E"));
    // Nulling the day code again makes the row comparable with the snapshot taken before the
    // window opened.
    pasta->exec(QStringLiteral("UPDATE TBMembros SET nd = NULL"));
    QStringList depois = pasta->rows(QStringLiteral("SELECT * FROM TBMembros"));
    QCOMPARE(depois.size(), 1);
    // The seed holds the phone as bare digits and the save writes it with the mask. Replacing it
    // in depois, which is why depois is not const, leaves any other difference to fail the
    // compare.
    QCOMPARE(depois.first().replace(QStringLiteral("(27)3333-4444"), QStringLiteral("2733334444")), antes.first());
}

void TestCadMembrosEdicao::nomeSemMembroAtivo()
{
    // A name whose member is gone by the time it is picked: nothing is shown
    // and neither "Alterar" nor "Excluir" can act on a code left behind.
    const QString a = semeia(*pasta, completo(QStringLiteral("ANA")));
    const QString b = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("BIA")}});
    auto w = abre();
    QWidget *j = w.get();
    // Showing ANA first gives "-AE", so the "C--" below proves the later pick cleared the form.
    escolheLinha(lista(j), linhaDe(j, a));
    QCOMPARE(botoes(j), QStringLiteral("-AE"));
    // BIA is deleted directly in the database, so the window's name combo still offers her.
    pasta->exec(QStringLiteral("DELETE FROM TBMembros WHERE codigo = %1").arg(b));
    escolheNaLista(combo(j, "CbMembro"), QStringLiteral("BIA"));
    // The pick finds no row: the list empties and the form is cleared without a message.
    QCOMPARE(lista(j)->linhas(), 0);
    QCOMPARE(botoes(j), QStringLiteral("C--"));
    QCOMPARE(combo(j, "CBcodmembro")->currentText(), QString());
    QVERIFY(tela->messages.isEmpty());
}

void TestCadMembrosEdicao::excluidoPorFora()
{
    // Deleted behind the window's back: "Alterar" reports it and writes nothing.
    const QString a = semeia(*pasta, completo(QStringLiteral("ANA")));
    const QString b = semeia(*pasta, completo(QStringLiteral("BIA")));
    const QStringList antes = pasta->rows(QStringLiteral("SELECT * FROM TBMembros WHERE codigo = %1").arg(b));
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), linhaDe(j, a));
    // ANA stays shown in the form while her row is removed underneath.
    pasta->exec(QStringLiteral("DELETE FROM TBMembros WHERE codigo = %1").arg(a));
    tela->clear();
    // The alteration hits no row and reports an error from its handler.
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(tela->messages.size(), 1);
    QVERIFY(textos(*tela).first().startsWith(QStringLiteral("erro cmdAlterarMembro_Click: ")));
    // BIA is the only row left, and her row is unchanged.
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), QStringLiteral("1"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT * FROM TBMembros WHERE codigo = %1").arg(b)), antes);
    // "Excluir" on it: reported, not confirmed; the form is cleared.
    tela->clear();
    // The queued Yes answers the confirmation, so the delete itself runs and reports.
    tela->answers = {MsgAnswer::Yes};
    clica(botao(j, "Excluir"));
    // Two texts: the confirmation question, then the error in place of a success message.
    QCOMPARE(textos(*tela).size(), 2);
    QCOMPARE(textos(*tela).first(), QStringLiteral("Tem certeza que deseja excluir este Membro?"));
    QVERIFY(textos(*tela).at(1).startsWith(QStringLiteral("erro Excluir_Click: ")));
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), QStringLiteral("1"));
    QCOMPARE(botoes(j), QStringLiteral("C--"));
}

void TestCadMembrosEdicao::exclui_data()
{
    QTest::addColumn<MsgAnswer>("resposta");
    // Both answers run through the same test; only the row count and the messages differ.
    QTest::newRow("yes") << MsgAnswer::Yes;
    QTest::newRow("no") << MsgAnswer::No;
}

void TestCadMembrosEdicao::exclui()
{
    QFETCH(MsgAnswer, resposta);
    const QString a = semeia(*pasta, completo(QStringLiteral("ANA")));
    semeia(*pasta, completo(QStringLiteral("BIA")));
    // With the counter at 41, the cleared form must offer 42 whichever answer is given.
    pasta->exec(QStringLiteral("UPDATE TBNumeracao SET Numeracao = 41"));
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), linhaDe(j, a));
    // The typed registro is thrown away by the clear that follows either answer.
    caixa(j, "txtregistro")->setText(QStringLiteral("999"));
    tela->clear();
    tela->answers = {resposta};
    clica(botao(j, "Excluir"));
    const bool sim = resposta == MsgAnswer::Yes;
    QCOMPARE(tela->messages.first().text, QStringLiteral("Tem certeza que deseja excluir este Membro?"));
    QCOMPARE(tela->messages.first().icon, MsgIcon::None);
    QCOMPARE(tela->messages.first().buttons, MsgButtons::YesNo);
    // Yes gives the question and the success text; No gives only the question.
    QCOMPARE(tela->messages.size(), sim ? 2 : 1);
    if (sim)
        QCOMPARE(tela->lastText(), QStringLiteral("Exclusão efetuada com sucesso"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), sim ? QStringLiteral("1") : QStringLiteral("2"));
    // The name combo and the list are reloaded in both cases: one member after Yes, two after No.
    QCOMPARE(combo(j, "CbMembro")->count(), sim ? 1 : 2);
    QCOMPARE(lista(j)->linhas(), sim ? 1 : 2);
    // Declining still clears the form and drops the shown code.
    QCOMPARE(botoes(j), QStringLiteral("C--"));
    QCOMPARE(combo(j, "CBcodmembro")->currentText(), QString());
    QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("42"));
    // The options of the member shown stay chosen.
    QVERIFY(opcao(j, "Option1")->isChecked());
    QVERIFY(opcao(j, "Opt1professo")->isChecked());
    // The sex option is cleared, though civil state and professing stay.
    QVERIFY(!opcao(j, "OptionF")->isChecked());
}

void TestCadMembrosEdicao::limpar()
{
    const QString a = semeia(*pasta, completo(QStringLiteral("ANA")));
    semeia(*pasta, completo(QStringLiteral("BIA")));
    auto w = abre();
    QWidget *j = w.get();
    // Picking ANA by name narrows the list to her row.
    escolheNaLista(combo(j, "CbMembro"), QStringLiteral("ANA"));
    // Typed values that Cmdlimpar must replace or keep.
    caixa(j, "txtregistro")->setText(QStringLiteral("77"));
    caixa(j, "txtNacionalidade")->setText(QStringLiteral("PORTUGUESA"));
    clica(botao(j, "Cmdlimpar"));
    QCOMPARE(botoes(j), QStringLiteral("C--"));
    // registro goes back to counter 0 plus 1, not the typed 77.
    QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("1"));
    QCOMPARE(combo(j, "CbMembro")->currentText(), QString());
    QCOMPARE(combo(j, "CBcodmembro")->currentText(), QString());
    QCOMPARE(caixa(j, "txttelefone")->text(), QString());
    QCOMPARE(caixa(j, "txtpai")->text(), QString());
    // Nationality is left as typed by Cmdlimpar.
    QCOMPARE(caixa(j, "txtNacionalidade")->text(), QStringLiteral("PORTUGUESA"));
    for (const char *n : {"Option1", "Option2", "Option3", "Opt1professo", "Opt2professo", "Optsede", "Optcongregacao",
                          "OptionM", "OptionF"})
        QVERIFY2(!opcao(j, n)->isChecked(), n);
    // Literacy stays; the marriage controls and the congregation combo hide.
    QVERIFY(opcao(j, "Option5")->isChecked());
    QVERIFY(!data(j, "DTPicker2")->isVisible());
    QVERIFY(!combo(j, "CBCongregacao")->isVisible());
    // The birth picker keeps ANA's date after the clear.
    QCOMPARE(data(j, "DTPicker")->date(), QDate(1980, 3, 5));
    // A list narrowed by the name pick stays narrowed.
    QCOMPARE(lista(j)->linhas(), 1);
    QCOMPARE(lista(j)->texto(0, 0), a);
    // The placeholder comes back once an emptied phone box loses the focus.
    caixa(j, "txttelefone")->setFocus();
    caixa(j, "txtpai")->setFocus();
    QCOMPARE(caixa(j, "txttelefone")->text(), QStringLiteral("(__)____-____"));
}

void TestCadMembrosEdicao::ordemMantida()
{
    // BETO is seeded before ALDO, yet the list first shows ALDO, BETO, so the initial order is by
    // name in column 1.
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("BETO")}, {QStringLiteral("CIDADE"), QStringLiteral("ARACRUZ")}});
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("ALDO")}, {QStringLiteral("CIDADE"), QStringLiteral("SERRA")}});
    auto w = abre();
    QWidget *j = w.get();
    ListaRegistros *l = lista(j);
    // Reads column 1 of every row in the list's current order.
    const auto nomes = [l] {
        QStringList n;
        for (int i = 0; i < l->linhas(); ++i)
            n << l->texto(i, 1);
        return n;
    };
    QCOMPARE(nomes(), (QStringList{QStringLiteral("ALDO"), QStringLiteral("BETO")}));
    // A click 5 pixels into the name header, halfway down, reverses the order to BETO, ALDO.
    QTest::mouseClick(l->header()->viewport(), Qt::LeftButton, {},
                      QPoint(l->header()->sectionViewportPosition(1) + 5, l->header()->height() / 2));
    QCOMPARE(nomes(), (QStringList{QStringLiteral("BETO"), QStringLiteral("ALDO")}));
    // Reloaded after an alteration, the list keeps the user's order.
    escolheLinha(l, 0);
    clica(botao(j, "cmdAlterarMembro"));
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("CAIO")}});
    escolheLinha(l, 0);
    clica(botao(j, "cmdAlterarMembro"));
    // The reload keeps the descending name order, so CAIO comes first.
    QCOMPARE(nomes(), (QStringList{QStringLiteral("CAIO"), QStringLiteral("BETO"), QStringLiteral("ALDO")}));
    // Sorting by column 10, the city, puts CAIO's empty city before ARACRUZ and SERRA, which gives
    // the same order here.
    l->OrdenaColuna(10);
    QCOMPARE(nomes(), (QStringList{QStringLiteral("CAIO"), QStringLiteral("BETO"), QStringLiteral("ALDO")}));
    // Back to column 1, sorted ascending: ALDO, BETO, CAIO.
    l->OrdenaColuna(1);
    QCOMPARE(nomes(), (QStringList{QStringLiteral("ALDO"), QStringLiteral("BETO"), QStringLiteral("CAIO")}));
}

void TestCadMembrosEdicao::fechaDuranteCarga()
{
    // The window closed while the list's pending events run: the fill stops
    // cleanly, and the main window's buttons come back once.
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("ALDO")}});
    auto w = abre();
    QCOMPARE(lista(w.get())->linhas(), 1);
    UsrCadMembros *janela = w.get();
    // The hook closes the window the next time pending events are processed, which happens during
    // the reload after the save.
    tela->onEvents = [janela] { janela->close(); };
    escolheLinha(lista(janela), 0);
    clica(botao(janela, "cmdAlterarMembro"));
    // The hook is cleared so later event processing in teardown does not close anything again.
    tela->onEvents = {};
    // The main window's frames were restored exactly once, although both the close and the
    // interrupted fill ran.
    QCOMPARE(framesMostrados, 1);
    QVERIFY(!janela->isVisible());
    QCOMPARE(lista(janela)->linhas(), 0);
    // The save itself completed and was reported before the fill stopped.
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração cadastral de ALDO efetuada com sucesso"));
    QVERIFY(!cn().isOpen());
}

void TestCadMembrosEdicao::textosExtremos()
{
    // Long names, quotes, accents and emoji are stored and shown as typed.
    const QString longo = QString(500, QLatin1Char('A'));
    // Quotes, a semicolon and a comment marker must be stored as text. The table must survive to
    // be queried below.
    const QString aspas = QStringLiteral("O'NEIL \"ZÉ\"; DROP TABLE TBMembros; --");
    auto w = abre();
    QWidget *j = w.get();
    // Fills the minimum with no name; the long name is typed separately below.
    preencheMinimo(j, QString());
    combo(j, "CbMembro")->setEditText(longo);
    caixa(j, "txtmae")->setText(aspas);
    caixa(j, "txtcidade")->setText(QStringLiteral("são 🙂 paulo"));
    clica(botao(j, "cmdCadMembro"));
    // The length checks the 500-character name without comparing it. The mother's name and city
    // come back literally, upper-cased, with the emoji intact.
    QCOMPARE(pasta->rows(QStringLiteral("SELECT length(Membro), Mae, CIDADE FROM TBMembros")),
             QStringList{QStringLiteral("500|%1|SÃO 🙂 PAULO").arg(aspas.toUpper())});
    escolheLinha(lista(j), 0);
    QCOMPARE(combo(j, "CbMembro")->currentText(), longo);
    QCOMPARE(caixa(j, "txtmae")->text(), aspas.toUpper());
    // The same again is a duplicate.
    clica(botao(j, "Cmdlimpar"));
    // The picker still shows the date: picking another and back takes it again.
    preencheMinimo(j, QString(), QDate(1980, 3, 6));
    nascimento(j, QDate(1980, 3, 5));
    combo(j, "CbMembro")->setEditText(longo);
    caixa(j, "txtmae")->setText(aspas);
    clica(botao(j, "cmdCadMembro"));
    // The same name, mother and birth date are caught as a duplicate, and nothing is written.
    QCOMPARE(tela->lastText(), QStringLiteral("Já existe um membro cadastrado com este nome!"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), QStringLiteral("1"));
}

void TestCadMembrosEdicao::fechamento()
{
    auto w = abre();
    combo(w.get(), "CbMembro")->setEditText(QStringLiteral("NÃO SALVO"));
    // Esc throws nothing away: the window stays with what was typed.
    QTest::keyClick(combo(w.get(), "CbMembro")->lineEdit(), Qt::Key_Escape);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QCOMPARE(combo(w.get(), "CbMembro")->currentText(), QStringLiteral("NÃO SALVO"));
    // framesMostrados counts the restorations of the main window: none yet.
    QCOMPARE(framesMostrados, 0);
    w->close();
    QCOMPARE(framesMostrados, 1);
    QVERIFY(!w->isVisible());
    // A second opening starts afresh.
    w = abre();
    QCOMPARE(combo(w.get(), "CbMembro")->currentText(), QString());
    QCOMPARE(botoes(w.get()), QStringLiteral("C--"));
    w->close();
    QCOMPARE(framesMostrados, 2);
    // Closing with unsaved text wrote nothing to the database.
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), QStringLiteral("0"));
}

// Creates the application object and runs every slot in declaration order, with init and cleanup
// around each. The moc include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestCadMembrosEdicao)
#include "test_cadmembros_edicao.moc"

// The pastor register against a real database, from the pick on: the
// column rules of an alteration, the swapped birthplace and e-mail boxes,
// the pick of the pastor chosen, the counter written with the pastor or not
// at all, rows gone behind the window's back, Limpar and hostile text.

#include "ambienteclero.h"

#include "controls/seletordata.h"
#include "shell/conventions.h"
#include "support/scriptedui.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace tessavar;
using namespace tessavar::test;

// Each private slot is one Qt Test function; a slot ending in _data feeds rows to the test of the
// same name, and the AmbientePastores base supplies the helpers every test calls (pastor, abre,
// escolhe, linha, tela, pasta).
class TestPastoresAlteracao : public QObject, public AmbientePastores {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function, and once per data row in data-driven tests, so
    // no test sees rows or messages left by another.
    void init();
    // Runs after each test function, even one that failed a check, so fimAmbiente always pairs
    // with the novoAmbientePastores of init.
    void cleanup();

    void regrasAlteracao_data();
    void regrasAlteracao();
    void semOpcaoGuardaColunas();
    void caixasTrocadas();
    void escolheOPastorEscolhido();
    void escolheMostraTudo_data();
    void escolheMostraTudo();
    void datasSemFormaFicamComoEstao_data();
    void datasSemFormaFicamComoEstao();
    void datasDigitadas();
    void casamentoIdaEVolta();
    void contadorFalhaNadaGrava_data();
    void contadorFalhaNadaGrava();
    void contadorVazioAoAbrir();
    void alteraSemEscolha();
    void alteraInativo();
    void sumiuPorTras();
    void limpar();
    void limparEsqueceOPastor_data();
    void limparEsqueceOPastor();
    void textoHostil();
};

void TestPastoresAlteracao::init()
{
    novoAmbientePastores();
}

void TestPastoresAlteracao::cleanup()
{
    fimAmbiente();
}

// Columns: radio buttons clicked after the pick, text typed into CBCampo, text typed into Text2,
// and the expected Ativo, Titularidade, Campo and Ecivil columns after the alteration.
void TestPastoresAlteracao::regrasAlteracao_data()
{
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto2");
    QTest::addColumn<QStringList>("esperado");
    // Stored before: NÃO... no: SIM, AUXILIAR, CENTRO, SOLTEIRO; the pick selects
    // their options, Limpar-free changes follow.
    QTest::newRow("as shown") << QStringList() << QString() << QString()
                              << QStringList{QStringLiteral("SIM"), QStringLiteral("AUXILIAR"),
                                             QStringLiteral("CENTRO"), QStringLiteral("SOLTEIRO")};
    // Option7 switches only Ativo to NÃO; the other three columns come back as stored.
    QTest::newRow("Inativo") << QStringList{QStringLiteral("Option7")} << QString() << QString()
                             << QStringList{QStringLiteral("NÃO"), QStringLiteral("AUXILIAR"),
                                            QStringLiteral("CENTRO"), QStringLiteral("SOLTEIRO")};
    // Option6 writes TITULAR and also moves Campo to SEDE, although CBCampo was never edited.
    QTest::newRow("titular") << QStringList{QStringLiteral("Option6")} << QString() << QString()
                             << QStringList{QStringLiteral("SIM"), QStringLiteral("TITULAR"), QStringLiteral("SEDE"),
                                            QStringLiteral("SOLTEIRO")};
    // With Option4 still checked from the pick, the edited CBCampo text reaches Campo.
    QTest::newRow("another field") << QStringList() << QStringLiteral("VILA NOVA") << QString()
                                   << QStringList{QStringLiteral("SIM"), QStringLiteral("AUXILIAR"),
                                                  QStringLiteral("VILA NOVA"), QStringLiteral("SOLTEIRO")};
    // Option3 opens Text2, and its free text is stored upper-cased: "viúvo" becomes VIÚVO.
    QTest::newRow("other status") << QStringList{QStringLiteral("Option3")} << QString() << QStringLiteral("viúvo")
                                  << QStringList{QStringLiteral("SIM"), QStringLiteral("AUXILIAR"),
                                                 QStringLiteral("CENTRO"), QStringLiteral("VIÚVO")};
}

// Picks one stored pastor, applies the row's edits, presses Alterar and checks the message, the
// columns and that the row count does not grow.
void TestPastoresAlteracao::regrasAlteracao()
{
    QFETCH(QStringList, opcoes);
    QFETCH(QString, campo);
    QFETCH(QString, texto2);
    QFETCH(QStringList, esperado);
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                   {QStringLiteral("Titularidade"), QStringLiteral("AUXILIAR")},
                                   {QStringLiteral("Campo"), QStringLiteral("CENTRO")},
                                   {QStringLiteral("Ecivil"), QStringLiteral("SOLTEIRO")}});
    auto w = abre();
    escolhe(w.get(), codigo);
    // The pick turns the stored words into options: SIM checks Option5, AUXILIAR Option4, SOLTEIRO
    // Option2.
    QVERIFY(filho<QRadioButton>(w.get(), "Option5")->isChecked());
    QVERIFY(filho<QRadioButton>(w.get(), "Option4")->isChecked());
    QVERIFY(filho<QRadioButton>(w.get(), "Option2")->isChecked());
    // An empty cell means no change, so the "as shown" row saves exactly what the pick loaded.
    if (!campo.isEmpty())
        filho<QComboBox>(w.get(), "CBCampo")->setEditText(campo);
    // Clicks happen in the listed order, after the pick, so they override the options it set.
    for (const QString &o : opcoes)
        clica(w->findChild<QRadioButton *>(o));
    // Typed after the option click, since Option3 is the option that brings Text2 into play.
    if (!texto2.isEmpty())
        filho<QLineEdit>(w.get(), "Text2")->setText(texto2);
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração do Cadastro do Pastor PASTOR efetuada com sucesso"));
    QCOMPARE(tela->messages.last().icon, MsgIcon::Exclamation);
    QCOMPARE(linha(codigo, {QStringLiteral("Ativo"), QStringLiteral("Titularidade"), QStringLiteral("Campo"),
                            QStringLiteral("Ecivil")}),
             esperado);
    // The alteration updates the picked row in place; a second row would mean it inserted instead.
    QCOMPARE(pastores(), 1);
    // The alteration leaves the counter alone.
    QCOMPARE(contador(), QStringLiteral("0"));
}

// Stored words in lower case match no option, which is what leaves all four buttons unchecked.
void TestPastoresAlteracao::semOpcaoGuardaColunas()
{
    // Stored words no option stands for exactly: the pick leaves the serving
    // and titularity options unset, and the alteration keeps those columns.
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("sim")},
                                   {QStringLiteral("Titularidade"), QStringLiteral("auxiliar")},
                                   {QStringLiteral("Campo"), QStringLiteral("CENTRO")},
                                   {QStringLiteral("Ecivil"), QStringLiteral("SOLTEIRO")}});
    auto w = abre();
    escolhe(w.get(), codigo);
    for (const char *o : {"Option4", "Option5", "Option6", "Option7"})
        QVERIFY2(!filho<QRadioButton>(w.get(), o)->isChecked(), o);
    // Unlike the "another field" row of regrasAlteracao, no titularity option is checked, and the
    // check below expects Campo to keep CENTRO despite this edit.
    filho<QComboBox>(w.get(), "CBCampo")->setEditText(QStringLiteral("VILA NOVA"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração do Cadastro do Pastor PASTOR efetuada com sucesso"));
    QCOMPARE(linha(codigo, {QStringLiteral("Ativo"), QStringLiteral("Titularidade"), QStringLiteral("Campo"),
                            QStringLiteral("Ecivil")}),
             (QStringList{QStringLiteral("sim"), QStringLiteral("auxiliar"), QStringLiteral("CENTRO"),
                          QStringLiteral("SOLTEIRO")}));
}

// The Email and Naturalidade columns are filled with each other's kind of value to follow where
// each box reads and writes.
void TestPastoresAlteracao::caixasTrocadas()
{
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                   {QStringLiteral("Email"), QStringLiteral("Recife")},
                                   {QStringLiteral("Naturalidade"), QStringLiteral("Fulano@Igreja.Org")}});
    auto w = abre();
    escolhe(w.get(), codigo);
    // The "Naturalidade" row shows Email, upper case; the "Email" row Naturalidade, lower case.
    QCOMPARE(filho<QLineEdit>(w.get(), "txtemail")->text(), QStringLiteral("RECIFE"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtnaturalidade")->text(), QStringLiteral("fulano@igreja.org"));
    // Alterar without edits, so any change in the columns comes only from the round trip through
    // the boxes.
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    // The round trip changes only the case: Recife comes back as RECIFE, the address in lower
    // case.
    QCOMPARE(linha(codigo, {QStringLiteral("Email"), QStringLiteral("Naturalidade")}),
             (QStringList{QStringLiteral("RECIFE"), QStringLiteral("fulano@igreja.org")}));
}

void TestPastoresAlteracao::escolheOPastorEscolhido()
{
    // JOSÉ CARLOS, inactive and active alike, comes first in table order.
    pastor({{QStringLiteral("Pastor"), QStringLiteral("JOSÉ CARLOS")}, {QStringLiteral("Ativo"), QStringLiteral("NÃO")},
            {QStringLiteral("Pai"), QStringLiteral("PAI DE CARLOS")}});
    pastor({{QStringLiteral("Pastor"), QStringLiteral("JOSÉ CARLOS")}, {QStringLiteral("Ativo"), QStringLiteral("SIM")},
            {QStringLiteral("Pai"), QStringLiteral("PAI DO OUTRO")}});
    const QString jose = pastor({{QStringLiteral("Pastor"), QStringLiteral("JOSÉ")},
                                 {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                 {QStringLiteral("Pai"), QStringLiteral("PAI DE JOSÉ")}});
    auto w = abre();
    // The inactive JOSÉ CARLOS is left out, and the list is sorted by name, so JOSÉ comes first
    // though inserted last.
    QCOMPARE(itens(filho<QComboBox>(w.get(), "CbMembro")),
             (QStringList{QStringLiteral("JOSÉ"), QStringLiteral("JOSÉ CARLOS")}));
    // Index 0 must load JOSÉ's own row, although both JOSÉ CARLOS rows have lower codigo values
    // and names that begin with JOSÉ.
    escolheIndice(filho<QComboBox>(w.get(), "CbMembro"), 0);
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), QStringLiteral("JOSÉ"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtpai")->text(), QStringLiteral("PAI DE JOSÉ"));
    // The same state string the tests expect after Limpar and after a successful alteration.
    QCOMPARE(estado(w.get()), QStringLiteral("-AL"));
    filho<QLineEdit>(w.get(), "txtpai")->setText(QStringLiteral("NOVO PAI"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    // Read in codigo order: only the third row, JOSÉ's, carries the new father's name.
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Pai FROM TBPastores ORDER BY codigo")),
             (QStringList{QStringLiteral("PAI DE CARLOS"), QStringLiteral("PAI DO OUTRO"), QStringLiteral("NOVO PAI")}));
    QCOMPARE(linha(jose, {QStringLiteral("Pastor")}), QStringList{QStringLiteral("JOSÉ")});
    // The second JOSÉ CARLOS, the serving one, is his own.
    escolheIndice(filho<QComboBox>(w.get(), "CbMembro"), 1);
    QCOMPARE(filho<QLineEdit>(w.get(), "txtpai")->text(), QStringLiteral("PAI DO OUTRO"));
    QCOMPARE(estado(w.get()), QStringLiteral("-AL"));
}

// Columns: stored Ecivil and Titularidade, the status option expected checked, whether Frame2 and
// Text2 show, and the text and enabled state expected in CBCampo.
void TestPastoresAlteracao::escolheMostraTudo_data()
{
    QTest::addColumn<QString>("ecivil");
    QTest::addColumn<QString>("titularidade");
    QTest::addColumn<QString>("opcaoCivil");
    QTest::addColumn<bool>("casamento");
    QTest::addColumn<bool>("texto2");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<bool>("campoLigado");
    // Only AUXILIAR loads the stored Campo, CENTRO, and leaves the combo enabled.
    QTest::newRow("married auxiliary") << QStringLiteral("CASADO") << QStringLiteral("AUXILIAR")
                                       << QStringLiteral("Option1") << true << false << QStringLiteral("CENTRO")
                                       << true;
    // TITULAR leaves the combo's previous text, ANTES, in place and disables it.
    QTest::newRow("single titular") << QStringLiteral("SOLTEIRO") << QStringLiteral("TITULAR")
                                    << QStringLiteral("Option2") << false << false << QStringLiteral("ANTES") << false;
    // A titularity that matches neither option keeps ANTES but leaves the combo enabled; VIÚVO
    // selects Option3 and shows Text2.
    QTest::newRow("widower, unknown titularity") << QStringLiteral("VIÚVO") << QStringLiteral("EMÉRITO")
                                                 << QStringLiteral("Option3") << false << true
                                                 << QStringLiteral("ANTES") << true;
    // An empty Ecivil also falls to Option3 with Text2 shown.
    QTest::newRow("empty status") << QString() << QString() << QStringLiteral("Option3") << false << true
                                  << QStringLiteral("ANTES") << true;
}

void TestPastoresAlteracao::escolheMostraTudo()
{
    QFETCH(QString, ecivil);
    QFETCH(QString, titularidade);
    QFETCH(QString, opcaoCivil);
    QFETCH(bool, casamento);
    QFETCH(bool, texto2);
    QFETCH(QString, campo);
    QFETCH(bool, campoLigado);
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                   {QStringLiteral("Titularidade"), titularidade},
                                   {QStringLiteral("Campo"), QStringLiteral("CENTRO")},
                                   {QStringLiteral("Ecivil"), ecivil},
                                   {QStringLiteral("Telefone"), QStringLiteral("2733334444")},
                                   {QStringLiteral("Celular"), QStringLiteral("(27)99999-8888")},
                                   {QStringLiteral("Data"), QStringLiteral("03/04/2020")},
                                   {QStringLiteral("Dataeleicao"), QStringLiteral("não é data")},
                                   {QStringLiteral("registro"), QStringLiteral("1.234")},
                                   {QStringLiteral("Inicio"), QStringLiteral("2020")},
                                   {QStringLiteral("final"), QStringLiteral("2022")},
                                   {QStringLiteral("Conjuge"), QStringLiteral("Ana")}});
    auto w = abre();
    // ANTES is typed before the pick so the check on CBCampo tells whether the pick overwrote it.
    filho<QComboBox>(w.get(), "CBCampo")->setEditText(QStringLiteral("ANTES"));
    escolhe(w.get(), codigo);
    QVERIFY(filho<QRadioButton>(w.get(), opcaoCivil.toLatin1().constData())->isChecked());
    QCOMPARE(filho<QWidget>(w.get(), "Frame2")->isVisible(), casamento);
    QCOMPARE(filho<QWidget>(w.get(), "Text2")->isVisible(), texto2);
    // Text2 holds the stored Ecivil verbatim in every row, including those where it is hidden.
    QCOMPARE(filho<QLineEdit>(w.get(), "Text2")->text(), ecivil);
    QCOMPARE(filho<QComboBox>(w.get(), "CBCampo")->currentText(), campo);
    QCOMPARE(filho<QComboBox>(w.get(), "CBCampo")->isEnabled(), campoLigado);
    // The bare ten digits 2733334444 are shown as (27)3333-4444; the mobile, already formatted, is
    // shown unchanged.
    QCOMPARE(filho<QLineEdit>(w.get(), "txttelefone")->text(), QStringLiteral("(27)3333-4444"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtcelular")->text(), QStringLiteral("(27)99999-8888"));
    // The stored text is read day first: 03/04/2020 is 3 April 2020.
    QCOMPARE(filho<SeletorData>(w.get(), "DTPCadastro")->date(), QDate(2020, 4, 3));
    // A stored election date that is no date shows no date.
    QVERIFY(filho<SeletorData>(w.get(), "DtpEleicao")->vazia());
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), QStringLiteral("1.234"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBPrimeiroAno")->currentText(), QStringLiteral("2020"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBÚltimoAno")->currentText(), QStringLiteral("2022"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtconjuge")->text(), QStringLiteral("Ana"));
    QVERIFY(filho<QRadioButton>(w.get(), "Option5")->isChecked());
}

// Empty texts, impossible dates (31 February, month 13) and plain words: none of them makes a
// date.
void TestPastoresAlteracao::datasSemFormaFicamComoEstao_data()
{
    QTest::addColumn<QString>("cadastro");
    QTest::addColumn<QString>("eleicao");
    QTest::newRow("vazias") << QString() << QString();
    QTest::newRow("dia que não há") << QStringLiteral("31/02/2000") << QStringLiteral("30/13/1999");
    QTest::newRow("texto") << QStringLiteral("d'Ávila") << QStringLiteral("não é data");
}

void TestPastoresAlteracao::datasSemFormaFicamComoEstao()
{
    // After another pastor's dates were shown, a pastor whose stored dates
    // make no date shows none, and "Alterar" writes neither the other
    // pastor's dates nor empty ones over his.
    QFETCH(QString, cadastro);
    QFETCH(QString, eleicao);
    const QString ana = pastor({{QStringLiteral("Pastor"), QStringLiteral("ANA")},
                                {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                {QStringLiteral("Data"), QStringLiteral("03/04/2020")},
                                {QStringLiteral("Dataeleicao"), QStringLiteral("05/06/2021")}});
    const QString bento = pastor({{QStringLiteral("Pastor"), QStringLiteral("BENTO")},
                                  {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                  {QStringLiteral("Data"), cadastro},
                                  {QStringLiteral("Dataeleicao"), eleicao}});
    auto w = abre();
    // Ana is picked first so both date pickers hold her dates when Bento is picked.
    escolhe(w.get(), ana);
    escolhe(w.get(), bento);
    QVERIFY(filho<SeletorData>(w.get(), "DTPCadastro")->vazia());
    QVERIFY(filho<SeletorData>(w.get(), "DtpEleicao")->vazia());
    // A father's name is changed so the alteration has something to write besides the dates.
    filho<QLineEdit>(w.get(), "txtpai")->setText(QStringLiteral("PAI D'ÁVILA"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração do Cadastro do Pastor BENTO efetuada com sucesso"));
    // Bento's date columns keep the exact stored text, and the new father's name is stored as
    // typed.
    QCOMPARE(linha(bento, {QStringLiteral("Data"), QStringLiteral("Dataeleicao"), QStringLiteral("Pai")}),
             (QStringList{cadastro, eleicao, QStringLiteral("PAI D'ÁVILA")}));
    // Ana's row is untouched, so her dates shown before never leaked into Bento's.
    QCOMPARE(linha(ana, {QStringLiteral("Data"), QStringLiteral("Dataeleicao")}),
             (QStringList{QStringLiteral("03/04/2020"), QStringLiteral("05/06/2021")}));
}

void TestPastoresAlteracao::datasDigitadas()
{
    // A typed date that is no date is refused, naming its box, and nothing
    // is written; typed whole over dates of other months, the dates typed
    // are the ones stored.
    const QString ana = pastor({{QStringLiteral("Pastor"), QStringLiteral("ANA D'ÁVILA")},
                                {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                {QStringLiteral("Data"), QStringLiteral("15/04/2020")},
                                {QStringLiteral("Dataeleicao"), QStringLiteral("10/02/1990")}});
    // A snapshot of the whole row, compared after the refused save.
    const QStringList antes = linha(ana);
    auto w = abre();
    escolhe(w.get(), ana);
    auto *eleicao = filho<SeletorData>(w.get(), "DtpEleicao");
    // Typing 3102 over the day section changes day and month and keeps the year, giving
    // 31/02/1990.
    clicaNaData(eleicao, 'd', QStringLiteral("3102"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    // A single message: the refusal, with no success message after it.
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->lastText(), QStringLiteral("A data informada em \"Data Eleição/Designação\" não é uma data válida."));
    QCOMPARE(tela->messages.constFirst().title, QStringLiteral("GARVENHOLT RIVEZEVU"));
    QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Exclamation);
    // The invalid text stays in the box for the user to correct.
    QCOMPARE(eleicao->text(), QStringLiteral("31/02/1990"));
    // Focus returns to the box the message named.
    QVERIFY(eleicao->hasFocus());
    QCOMPARE(linha(ana), antes);

    // All eight digits replace the date: 29/02/1992 exists because 1992 is a leap year.
    clicaNaData(eleicao, 'd', QStringLiteral("29021992"));
    // 31 is typed over an April date (30 days) together with March, and is accepted as 31/03/1990.
    clicaNaData(filho<SeletorData>(w.get(), "DTPCadastro"), 'd', QStringLiteral("31031990"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração do Cadastro do Pastor ANA D'ÁVILA efetuada com sucesso"));
    // Dates are stored as dd/MM/yyyy text.
    QCOMPARE(linha(ana, {QStringLiteral("Data"), QStringLiteral("Dataeleicao")}),
             (QStringList{QStringLiteral("31/03/1990"), QStringLiteral("29/02/1992")}));
}

// Registers a married pastor, clears the form and picks him again to check the wedding date
// survives both ways.
void TestPastoresAlteracao::casamentoIdaEVolta()
{
    auto w = abre();
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("PASTOR"));
    // Option1 is the married status, which brings up Frame2 and its day, month and year combos.
    clica(filho<QRadioButton>(w.get(), "Option1"));
    digita(filho<QComboBox>(w.get(), "Cbdia4")->lineEdit(), QStringLiteral("15"));
    digita(filho<QComboBox>(w.get(), "CBMes4")->lineEdit(), QStringLiteral("MARÇO"));
    digita(filho<QComboBox>(w.get(), "CBano4")->lineEdit(), QStringLiteral("2001"));
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    // The table started empty, so this is the only codigo.
    const QString codigo = pasta->query(QStringLiteral("SELECT codigo FROM TBPastores"));
    QCOMPARE(linha(codigo, {QStringLiteral("Diacasamento"), QStringLiteral("mescasamento"),
                            QStringLiteral("anocasamento")}),
             (QStringList{QStringLiteral("15"), QStringLiteral("MARÇO"), QStringLiteral("2001")}));
    // Limpar hides Frame2 again, so the later check on its visibility depends on the pick alone.
    clica(filho<QPushButton>(w.get(), "Cmdlimpar"));
    QVERIFY(!filho<QWidget>(w.get(), "Frame2")->isVisible());
    escolhe(w.get(), codigo);
    QVERIFY(filho<QWidget>(w.get(), "Frame2")->isVisible());
    QCOMPARE(filho<QComboBox>(w.get(), "Cbdia4")->currentText(), QStringLiteral("15"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBMes4")->currentText(), QStringLiteral("MARÇO"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBano4")->currentText(), QStringLiteral("2001"));
}

// Columns: SQL run after the window opens, and the text typed into txtregistro.
void TestPastoresAlteracao::contadorFalhaNadaGrava_data()
{
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<QString>("registro");
    // Moving the counter row to Codigo 2 leaves no counter row with Codigo 1.
    QTest::newRow("no counter row 1") << QStringLiteral("UPDATE TBNumeracaoPastor SET Codigo = 2") << QString();
    // The null QString in the first row leaves txtregistro as the window filled it; these two rows
    // overwrite it.
    QTest::newRow("register number no number") << QString() << QStringLiteral("12A");
    QTest::newRow("register number empty") << QString() << QStringLiteral("");
}

void TestPastoresAlteracao::contadorFalhaNadaGrava()
{
    QFETCH(QString, preparo);
    QFETCH(QString, registro);
    auto w = abre();
    // Run after abre, so the window opened on an intact counter and the failure comes only at
    // registration.
    if (!preparo.isEmpty())
        pasta->exec(preparo);
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("PASTOR"));
    filho<QLineEdit>(w.get(), "txtpai")->setText(QStringLiteral("PAI"));
    // isNull rather than isEmpty, so the "" row still clears the box.
    if (!registro.isNull())
        filho<QLineEdit>(w.get(), "txtregistro")->setText(registro);
    const QString mostrado = filho<QLineEdit>(w.get(), "txtregistro")->text();
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    // Exactly one message: the error report, with no success message.
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(procedimentoDoRelatorio(tela->messages[0]), QStringLiteral("cmdCadMembro_Click"));
    QVERIFY(tela->messages[0].text.contains(QStringLiteral("Módulo:\t\tFormulário UsrCadPastores\r\n")));
    // Neither the pastor nor the counter; the form keeps what was typed.
    QCOMPARE(pastores(), 0);
    // The counter keeps its starting value, so neither of the two writes happened.
    QCOMPARE(pasta->query(QStringLiteral("SELECT Numeracao FROM TBNumeracaoPastor")), QStringLiteral("0"));
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), QStringLiteral("PASTOR"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtpai")->text(), QStringLiteral("PAI"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), mostrado);
    // The failure path leaves the connection closed.
    QVERIFY(!cn().isOpen());
}

void TestPastoresAlteracao::contadorVazioAoAbrir()
{
    // With no counter row at all, opening the window cannot compute the next number.
    pasta->exec(QStringLiteral("DELETE FROM TBNumeracaoPastor"));
    auto w = abre();
    // The failure is reported from apuranumeracao while the window still opens, with the register
    // box empty.
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(procedimentoDoRelatorio(tela->messages[0]), QStringLiteral("apuranumeracao"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), QString());
    QVERIFY(w->isVisible());
    // A registration then writes nothing.
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("PASTOR"));
    filho<QLineEdit>(w.get(), "txtregistro")->setText(QStringLiteral("5"));
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    QCOMPARE(procedimentoDoRelatorio(tela->messages.last()), QStringLiteral("cmdCadMembro_Click"));
    QCOMPARE(pastores(), 0);
    // The failed registration does not create a counter row either.
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBNumeracaoPastor")), QStringLiteral("0"));
}

void TestPastoresAlteracao::alteraSemEscolha()
{
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                   {QStringLiteral("Pai"), QStringLiteral("PAI")}});
    auto w = abre();
    escolhe(w.get(), codigo);
    // The first alteration succeeds and is the only message so far.
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(tela->messages.size(), 1);
    // Snapshot after the successful alteration, the baseline for the second press.
    const QStringList antes = linha(codigo);
    // "Alterar" stays on, "Cadastrar" off; a second press has no pastor on display.
    QCOMPARE(estado(w.get()), QStringLiteral("-AL"));
    filho<QLineEdit>(w.get(), "txtpai")->setText(QStringLiteral("OUTRO"));
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("OUTRO"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    // The second press yields the error report, not a second success, and the row keeps the
    // snapshot.
    QCOMPARE(tela->messages.size(), 2);
    QCOMPARE(procedimentoDoRelatorio(tela->messages[1]), QStringLiteral("cmdAlterarMembro_Click"));
    QCOMPARE(linha(codigo), antes);
    QCOMPARE(pastores(), 1);
    // The connection is closed after the failed alteration.
    QVERIFY(!cn().isOpen());
}

void TestPastoresAlteracao::alteraInativo()
{
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")}});
    pastor({{QStringLiteral("Pastor"), QStringLiteral("OUTRO")}, {QStringLiteral("Ativo"), QStringLiteral("SIM")}});
    auto w = abre();
    escolhe(w.get(), codigo);
    // Option7 marks the pastor inactive.
    clica(filho<QRadioButton>(w.get(), "Option7"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(linha(codigo, {QStringLiteral("Ativo")}), QStringList{QStringLiteral("NÃO")});
    // After the alteration the combo is reloaded without inactive pastors, leaving only OUTRO, and
    // shows no name.
    QCOMPARE(itens(filho<QComboBox>(w.get(), "CbMembro")), QStringList{QStringLiteral("OUTRO")});
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), QString());
}

void TestPastoresAlteracao::sumiuPorTras()
{
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")}});
    auto w = abre();
    // Deleted between the load and the pick: nothing is shown.
    pasta->exec(QStringLiteral("DELETE FROM TBPastores"));
    // Typed before the pick, to show whether the pick touches the form.
    filho<QLineEdit>(w.get(), "txtpai")->setText(QStringLiteral("DIGITADO"));
    // The codigo no longer exists: no message, and the typed father's name stays.
    escolhe(w.get(), codigo);
    QVERIFY(tela->messages.isEmpty());
    QCOMPARE(filho<QLineEdit>(w.get(), "txtpai")->text(), QStringLiteral("DIGITADO"));
    // Shown, then deleted: the alteration reports and writes nothing.
    const QString outro = pastor({{QStringLiteral("Pastor"), QStringLiteral("NOVO")},
                                  {QStringLiteral("Ativo"), QStringLiteral("SIM")}});
    // A fresh window whose list contains NOVO.
    w = abre();
    escolhe(w.get(), outro);
    // Deleted after being shown, so the alteration targets a row that is gone.
    pasta->exec(QStringLiteral("DELETE FROM TBPastores"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(procedimentoDoRelatorio(tela->messages[0]), QStringLiteral("cmdAlterarMembro_Click"));
    // No row: the alteration did not insert the pastor again.
    QCOMPARE(pastores(), 0);
    // The failure leaves the name on screen.
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), QStringLiteral("NOVO"));
    QVERIFY(!cn().isOpen());
}

void TestPastoresAlteracao::limpar()
{
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                   {QStringLiteral("Titularidade"), QStringLiteral("AUXILIAR")},
                                   {QStringLiteral("Campo"), QStringLiteral("CENTRO")},
                                   {QStringLiteral("Ecivil"), QStringLiteral("CASADO")},
                                   {QStringLiteral("Rua"), QStringLiteral("RUA")},
                                   {QStringLiteral("Telefone"), QStringLiteral("(27)3333-4444")},
                                   {QStringLiteral("atapastor"), QStringLiteral("ATA 3")},
                                   {QStringLiteral("Inicio"), QStringLiteral("2020")},
                                   {QStringLiteral("registro"), QStringLiteral("9")}});
    auto w = abre();
    escolhe(w.get(), codigo);
    // CASADO from the stored row shows Frame2, so its hiding below is Limpar's doing.
    QVERIFY(filho<QWidget>(w.get(), "Frame2")->isVisible());
    clica(filho<QPushButton>(w.get(), "Cmdlimpar"));
    // Every option button, status, titularity and serving alike, ends unchecked.
    for (const char *o : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7"})
        QVERIFY(!filho<QRadioButton>(w.get(), o)->isChecked());
    for (const char *b : {"txtrua", "txttelefone", "txtcelular", "txtemail", "txtnaturalidade", "txtNacionalidade"})
        QCOMPARE(filho<QLineEdit>(w.get(), b)->text(), QString());
    QCOMPARE(filho<QComboBox>(w.get(), "CBCampo")->currentText(), QString());
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), QString());
    // The term panel and the register number stay.
    QCOMPARE(filho<QLineEdit>(w.get(), "txtatapastor")->text(), QStringLiteral("ATA 3"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBPrimeiroAno")->currentText(), QStringLiteral("2020"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), QStringLiteral("9"));
    // Frame2 and Text2 are both hidden though the pick had shown Frame2.
    QVERIFY(!filho<QWidget>(w.get(), "Frame2")->isVisible());
    QVERIFY(!filho<QWidget>(w.get(), "Text2")->isVisible());
    // The same state string a pick leaves.
    QCOMPARE(estado(w.get()), QStringLiteral("-AL"));
    // Limpar writes nothing and reports nothing.
    QVERIFY(tela->messages.isEmpty());

    // A phone emptied by Limpar and never focused stores an empty text.
    w = abre();
    // setText puts the formatted number in without focusing the box.
    filho<QLineEdit>(w.get(), "txttelefone")->setText(QStringLiteral("(27)3333-4444"));
    filho<QLineEdit>(w.get(), "txtrua")->setText(QStringLiteral("RUA"));
    clica(filho<QPushButton>(w.get(), "Cmdlimpar"));
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("NOVO"));
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    const QString novo = pasta->query(QStringLiteral("SELECT codigo FROM TBPastores WHERE Pastor = 'NOVO'"));
    // Both the phone and the street, emptied by Limpar, read back as empty strings.
    QCOMPARE(linha(novo, {QStringLiteral("Telefone"), QStringLiteral("Rua")}), (QStringList{QString(), QString()}));
}

// Column: the name typed into CbMembro after Limpar.
void TestPastoresAlteracao::limparEsqueceOPastor_data()
{
    QTest::addColumn<QString>("nome");
    QTest::newRow("another pastor") << QStringLiteral("OUTRO PASTOR");
    // Even the picked pastor's own name does not bring the pick back.
    QTest::newRow("the same name") << QStringLiteral("PASTOR");
    // 500 copies of É plus an apostrophe and accents test length, quoting and upper-casing
    // together.
    QTest::newRow("500 characters, apostrophe, accents")
        << QString(500, QChar(0x00C9)) + QStringLiteral("O'HARA JOÃO");
}

void TestPastoresAlteracao::limparEsqueceOPastor()
{
    // After "Limpar" the form shows no pastor: what is typed next never
    // overwrites the pastor picked before.
    QFETCH(QString, nome);
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                   {QStringLiteral("Pai"), QStringLiteral("PAI")},
                                   {QStringLiteral("registro"), QStringLiteral("9")}});
    const QStringList antes = linha(codigo);
    auto w = abre();
    escolhe(w.get(), codigo);
    clica(filho<QPushButton>(w.get(), "Cmdlimpar"));
    // digita goes through the combo's line edit, as a user would type.
    digita(filho<QComboBox>(w.get(), "CbMembro")->lineEdit(), nome);
    digita(filho<QLineEdit>(w.get(), "txtpai"), QStringLiteral("d'Ávila"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    // The whole row, father and register number included, matches the snapshot taken before the
    // window opened.
    QCOMPARE(linha(codigo), antes);
    QCOMPARE(pastores(), 1);
    QCOMPARE(tela->messages.size(), 1);
    // The only message is the error report from the Alterar handler.
    QCOMPARE(procedimentoDoRelatorio(tela->messages[0]), QStringLiteral("cmdAlterarMembro_Click"));
    // What was typed is still on screen, for the user to keep.
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), nome.toUpper());
    // The father's box upper-cases what is typed: d'Ávila becomes D'ÁVILA.
    QCOMPARE(filho<QLineEdit>(w.get(), "txtpai")->text(), QStringLiteral("D'ÁVILA"));
    QVERIFY(!cn().isOpen());
}

void TestPastoresAlteracao::textoHostil()
{
    // 500 characters, then a single and a double quote, semicolons, an SQL comment and the LIKE
    // wildcards % and _.
    const QString longo = QString(500, QLatin1Char('N')) + QStringLiteral("'\"; DROP TABLE TBPASTORES; --%_");
    auto w = abre();
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(longo);
    // Lower case with an apostrophe, typed into the box that writes Naturalidade.
    filho<QLineEdit>(w.get(), "txtnaturalidade")->setText(QStringLiteral("o'hara@x.com"));
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    // pasta->rows joins the columns with '|': name and address come back exactly as typed, in a
    // single row.
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Pastor, Naturalidade FROM TBPastores")),
             QStringList{longo + QStringLiteral("|o'hara@x.com")});
    // The new pastor is the only one, at index 0 of the reloaded list.
    escolheIndice(filho<QComboBox>(w.get(), "CbMembro"), 0);
    // The full text comes back, with nothing cut off and no characters altered.
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), longo);
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(pastores(), 1);
    // Two messages in all: one for the registration and one for the alteration, with the row count
    // still one.
    QCOMPARE(tela->messages.size(), 2);
}

// QTEST_MAIN supplies main, which creates the application object and runs every private slot in
// declaration order.
QTEST_MAIN(TestPastoresAlteracao)
#include "test_pastores_alteracao.moc"

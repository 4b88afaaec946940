// The officer register against a real database: candidates, the pickers on a
// fixed day, the row written, pick and alter by code, delete of the row on
// display only, the chosen member's own congregation, the state table, rows
// gone behind the window's back and hostile text.

#include "ambienteclero.h"

#include "controls/seletordata.h"

#include "shell/conventions.h"
#include "support/scriptedui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace tessavar;
using namespace tessavar::test;

// Each private slot is one test run by the test framework, with init() before it and cleanup()
// after it; the helpers it calls (abre, oficial, membro, linhas, estado, escolheOficial, tela,
// pasta, cn) come from AmbienteOficiais.
class TestOficiais : public QObject, public AmbienteOficiais {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void abre_();
    void candidatos();
    void cadastraSemNome();
    void cadastra_data();
    void cadastra();
    void cadastraDuasVezes();
    void congregacaoDoEscolhido_data();
    void congregacaoDoEscolhido();
    void nomeDigitadoNaoBusca();
    void escolhe();
    void alteraPeloCodigo();
    void alteraInativo();
    void alteraNaoGravaCongregacao();
    void excluiSim();
    void excluiNomeiaALinhaExcluida_data();
    void excluiNomeiaALinhaExcluida();
    void excluiNao();
    void limparDesligaExcluir();
    void estados_data();
    void estados();
    void sumiuPorTras();
    void textoHostil();
    void ordena();
    void fecha();
    void lancamento();
};

void TestOficiais::init()
{
    // Each test starts from a new environment, so rows that one test writes never reach the next.
    novoAmbienteOficiais();
}

void TestOficiais::cleanup()
{
    // Ends the environment, so a failing test still leaves nothing open for the tests after it.
    fimAmbiente();
}

void TestOficiais::abre_()
{
    // Three officers with the same investiture date: two serving and ONZE marked NÃO, which the
    // list must leave out.
    oficial(QStringLiteral("NOVE"), QStringLiteral("PRESBÍTERO"), QStringLiteral("01/02/2020"), QStringLiteral("SIM"),
            QStringLiteral("SEDE"), QStringLiteral("9"));
    oficial(QStringLiteral("DEZ"), QStringLiteral("DIÁCONO"), QStringLiteral("01/02/2020"), QStringLiteral("SIM"),
            QStringLiteral("SEDE"), QStringLiteral("10"));
    oficial(QStringLiteral("ONZE"), QStringLiteral("DIÁCONO"), QStringLiteral("01/02/2020"), QStringLiteral("NÃO"),
            QStringLiteral("SEDE"), QStringLiteral("11"));
    auto w = abre();
    QCOMPARE(w->windowTitle(), QStringLiteral("Cadastro de Oficiais"));
    QCOMPARE(w->objectName(), QStringLiteral("UsrCadOficiais"));
    // The pickers open on the environment's fixed day, so these dates are the same on every run;
    // the final date, 2031-12-11, is three days short of five years after 2026-12-14.
    QCOMPARE(filho<SeletorData>(w.get(), "DtpInvestidura")->date(), QDate(2026, 12, 14));
    QCOMPARE(filho<SeletorData>(w.get(), "DtpInicio")->date(), QDate(2026, 12, 14));
    QCOMPARE(filho<SeletorData>(w.get(), "Dtpfinal")->date(), QDate(2031, 12, 11));
    QCOMPARE(filho<SeletorData>(w.get(), "Dtpfinal")->text(), QStringLiteral("11/12/2031"));
    // "C--h" is the state the form has when it opens; the other tests expect to come back to it
    // after every save, delete or clear.
    QCOMPARE(estado(w.get()), QStringLiteral("C--h"));
    QVERIFY(filho<QPushButton>(w.get(), "Cmdlimpar")->isEnabled());
    auto *l = filho<ListaRegistros>(w.get(), "LstOficiais");
    QCOMPARE(l->columnCount(), 9);
    const QStringList cabecalhos = {QStringLiteral("Codigo"),   QStringLiteral("NOME DO MEMBRO"),
                                    QStringLiteral("CARGO"),    QStringLiteral("DATA INVEST."),
                                    QStringLiteral("INÍCIO"),   QStringLiteral("FINAL"),
                                    QStringLiteral("ATA"),      QStringLiteral("ATIVO"),
                                    QStringLiteral("CONGREGA")};
    for (int c = 0; c < cabecalhos.size(); ++c) {
        QCOMPARE(l->headerItem()->text(c), cabecalhos.at(c));
        // Only the name and office columns show; the code and the other columns stay in the tree
        // so that a pick can read them.
        QCOMPARE(l->isColumnHidden(c), c != 1 && c != 2);
    }
    // Serving officers only, codes compared as text: 10 before 9.
    QCOMPARE(l->linhas(), 2);
    // With ONZE left out, the first row is code "10" and the second "9", because the codes are
    // sorted as text.
    QCOMPARE(l->texto(0, 0), QStringLiteral("10"));
    QCOMPARE(l->texto(1, 0), QStringLiteral("9"));
    QCOMPARE(l->texto(0, 2), QStringLiteral("DIÁCONO"));
    QVERIFY(tela->messages.isEmpty());
    // Loading the list must close the connection again once it is done.
    QVERIFY(!cn().isOpen());
}

void TestOficiais::candidatos()
{
    membro(QStringLiteral("ZECA"), QStringLiteral("M"), QStringLiteral("SIM"), QStringLiteral("SEDE"));
    membro(QStringLiteral("ANA"), QStringLiteral("F"), QStringLiteral("SIM"), QStringLiteral("SEDE"));
    membro(QStringLiteral("BRUNO"), QStringLiteral("M"), QStringLiteral("NÃO"), QStringLiteral("SEDE"));
    membro(QStringLiteral("ÁLVARO"), QStringLiteral("MASCULINO"), QStringLiteral("SIM"), QStringLiteral("SEDE"));
    membro(QStringLiteral("CAIO"), QStringLiteral("M"), QStringLiteral("SIM"), QStringLiteral("SEDE"));
    auto w = abre();
    // Only ÁLVARO, CAIO and ZECA are offered: BRUNO is not active and ANA is "F", while ÁLVARO's
    // "MASCULINO" counts as male along with "M". ÁLVARO sorts before CAIO even though its first
    // letter is accented.
    QCOMPARE(itens(filho<QComboBox>(w.get(), "CBMembro")),
             (QStringList{QStringLiteral("ÁLVARO"), QStringLiteral("CAIO"), QStringLiteral("ZECA")}));
    // The combo holds its candidates but no preselected name, so a save can't pick someone
    // silently.
    QCOMPARE(filho<QComboBox>(w.get(), "CBMembro")->currentText(), QString());
}

void TestOficiais::cadastraSemNome()
{
    auto w = abre();
    // Cadastrar is pressed with no name typed, which must be rejected before any write.
    clica(filho<QPushButton>(w.get(), "Cadastrar"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
    QCOMPARE(tela->messages[0].text, QStringLiteral("Você deve informar o nome do Membro!"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    // After the warning the focus goes back to the name combo, so the user can type the missing
    // name at once.
    QCOMPARE(QApplication::focusWidget(), filho<QComboBox>(w.get(), "CBMembro"));
    QVERIFY(linhas().isEmpty());
    QCOMPARE(estado(w.get()), QStringLiteral("C--h"));
}

void TestOficiais::cadastra_data()
{
    QTest::addColumn<QString>("opcao");
    QTest::addColumn<QString>("cargo");
    QTest::newRow("presbítero") << QStringLiteral("OptPresbitero") << QStringLiteral("PRESBÍTERO");
    QTest::newRow("diácono") << QStringLiteral("OptDiacono") << QStringLiteral("DIÁCONO");
    // With no option clicked, no office is given, and the tests expect the office to be stored as
    // NULL.
    QTest::newRow("nenhum") << QString() << QString();
}

void TestOficiais::cadastra()
{
    QFETCH(QString, opcao);
    QFETCH(QString, cargo);
    auto w = abre();
    auto *nome = filho<QComboBox>(w.get(), "CBMembro");
    nome->setFocus();
    // Typing in lowercase checks that the combo turns the text to uppercase as it goes in, accents
    // and apostrophe included.
    digita(nome->lineEdit(), QStringLiteral("joão d'ávila"));
    QCOMPARE(nome->currentText(), QStringLiteral("JOÃO D'ÁVILA"));
    filho<QLineEdit>(w.get(), "txtcongrega")->setText(QStringLiteral("VILA NOVA"));
    if (!opcao.isEmpty())
        clica(w->findChild<QRadioButton *>(opcao));
    filho<SeletorData>(w.get(), "DtpInvestidura")->setDate(QDate(2026, 3, 1));
    filho<SeletorData>(w.get(), "DtpInicio")->setDate(QDate(2026, 3, 2));
    filho<SeletorData>(w.get(), "Dtpfinal")->setDate(QDate(2031, 2, 28));
    digita(filho<QLineEdit>(w.get(), "txtata"), QStringLiteral("45/b"));
    clica(filho<QPushButton>(w.get(), "Cadastrar"));

    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->lastText(), QStringLiteral("Cadastro do Oficial JOÃO D'ÁVILA efetuado com sucesso"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    // linhas() joins each row's columns with '|': the first officer gets code 1, the chosen dates
    // appear as dd/MM/yyyy, the typed ata "45/b" is kept as it is, and Ativo defaults to SIM.
    QCOMPARE(linhas(), QStringList{QStringLiteral("1|JOÃO D'ÁVILA|%1|01/03/2026|02/03/2026|28/02/2031|45/b|SIM|"
                                                  "VILA NOVA|")
                                       .arg(cargo)});
    // The no-office row must hold NULL rather than an empty string, so the NULL count is 1 for
    // that row and 0 for the other two.
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBOficiais WHERE CargoOficial IS NULL")),
             cargo.isEmpty() ? QStringLiteral("1") : QStringLiteral("0"));
    // Cleared, pickers kept, the new officer listed with an empty office when none.
    QCOMPARE(nome->currentText(), QString());
    QCOMPARE(filho<QLineEdit>(w.get(), "txtcongrega")->text(), QString());
    QCOMPARE(filho<QLineEdit>(w.get(), "txtata")->text(), QString());
    QVERIFY(!filho<QRadioButton>(w.get(), "OptPresbitero")->isChecked());
    QVERIFY(!filho<QRadioButton>(w.get(), "OptDiacono")->isChecked());
    // Clearing empties the text boxes and the office options but leaves the date pickers on the
    // values just used.
    QCOMPARE(filho<SeletorData>(w.get(), "Dtpfinal")->date(), QDate(2031, 2, 28));
    auto *l = filho<ListaRegistros>(w.get(), "LstOficiais");
    QCOMPARE(l->linhas(), 1);
    QCOMPARE(l->texto(0, 1), QStringLiteral("JOÃO D'ÁVILA"));
    QCOMPARE(l->texto(0, 2), cargo);
    QCOMPARE(estado(w.get()), QStringLiteral("C--h"));
    QVERIFY(!cn().isOpen());
}

void TestOficiais::cadastraDuasVezes()
{
    auto w = abre();
    auto *nome = filho<QComboBox>(w.get(), "CBMembro");
    // The same name is saved twice in a row; nothing checks for duplicates, so two rows must
    // result.
    for (int i = 0; i < 2; ++i) {
        nome->setEditText(QStringLiteral("PEDRO"));
        clica(filho<QPushButton>(w.get(), "Cadastrar"));
    }
    QCOMPARE(linhas().size(), 2);
    QCOMPARE(filho<ListaRegistros>(w.get(), "LstOficiais")->linhas(), 2);
}

void TestOficiais::congregacaoDoEscolhido_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("congrega");
    // Entries, alphabetically: JOSE (VILA NOVA), JOSE (SEDE), JOSE DA SILVA (CENTRO), JOSUE (empty).
    QTest::newRow("JOSE, not JOSE DA SILVA") << 0 << QStringLiteral("VILA NOVA");
    QTest::newRow("the other JOSE") << 1 << QStringLiteral("SEDE");
    QTest::newRow("JOSE DA SILVA") << 2 << QStringLiteral("CENTRO");
    QTest::newRow("empty congregation") << 3 << QString();
}

void TestOficiais::congregacaoDoEscolhido()
{
    QFETCH(int, indice);
    QFETCH(QString, congrega);
    // JOSE DA SILVA comes first in table order.
    membro(QStringLiteral("JOSE DA SILVA"), QStringLiteral("M"), QStringLiteral("SIM"), QStringLiteral("CENTRO"));
    membro(QStringLiteral("JOSE"), QStringLiteral("M"), QStringLiteral("SIM"), QStringLiteral("VILA NOVA"));
    // Two members share the name JOSE, so the congregation has to be taken from the entry that was
    // picked, not found by looking the name up.
    membro(QStringLiteral("JOSE"), QStringLiteral("M"), QStringLiteral("SIM"), QStringLiteral("SEDE"));
    membro(QStringLiteral("JOSUE"), QStringLiteral("M"), QStringLiteral("SIM"), QString());
    auto w = abre();
    auto *nome = filho<QComboBox>(w.get(), "CBMembro");
    QCOMPARE(itens(nome), (QStringList{QStringLiteral("JOSE"), QStringLiteral("JOSE"),
                                       QStringLiteral("JOSE DA SILVA"), QStringLiteral("JOSUE")}));
    auto *congregacao = filho<QLineEdit>(w.get(), "txtcongrega");
    // "ANTES" is written first, so that each row shows the pick replacing the box's text; in the
    // last row it is replaced by an empty congregation.
    congregacao->setText(QStringLiteral("ANTES"));
    escolheIndice(nome, indice);
    QCOMPARE(congregacao->text(), congrega);
    // Picking a candidate fills the form without leaving the new-record state.
    QCOMPARE(estado(w.get()), QStringLiteral("C--h"));
    QVERIFY(tela->messages.isEmpty());
}

void TestOficiais::nomeDigitadoNaoBusca()
{
    membro(QStringLiteral("JOSE"), QStringLiteral("M"), QStringLiteral("SIM"), QStringLiteral("VILA NOVA"));
    auto w = abre();
    auto *nome = filho<QComboBox>(w.get(), "CBMembro");
    auto *congregacao = filho<QLineEdit>(w.get(), "txtcongrega");
    nome->setFocus();
    // Typing an exact member name, then Return and Tab, leaves the congregation empty: only a pick
    // from the list fills it, not text that merely matches a name.
    digita(nome->lineEdit(), QStringLiteral("jose"));
    QTest::keyClick(nome->lineEdit(), Qt::Key_Return);
    QTest::keyClick(nome->lineEdit(), Qt::Key_Tab);
    QCOMPARE(nome->currentText(), QStringLiteral("JOSE"));
    QCOMPARE(congregacao->text(), QString());
}

void TestOficiais::escolhe()
{
    oficial(QStringLiteral("ABEL"), QStringLiteral("DIÁCONO"), QStringLiteral("05/06/2021"), QStringLiteral("SIM"),
            QStringLiteral("VILA NOVA"));
    // oficial() returns the code of the row it writes, and escolheOficial() picks the list row
    // with that code.
    const QString codigo = oficial(QStringLiteral("JONAS"), QStringLiteral("PRESBÍTERO"),
                                   QStringLiteral("07/08/2022"), QStringLiteral("SIM"), QStringLiteral("CENTRO"));
    auto w = abre();
    escolheOficial(w.get(), codigo);
    QCOMPARE(estado(w.get()), QStringLiteral("-AEs"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBMembro")->currentText(), QStringLiteral("JONAS"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtcongrega")->text(), QStringLiteral("CENTRO"));
    // The ata "12" and the term 01/01/2025 to 31/12/2029 are not passed to oficial() here, so they
    // come from the values that helper writes by default.
    QCOMPARE(filho<QLineEdit>(w.get(), "txtata")->text(), QStringLiteral("12"));
    QCOMPARE(filho<SeletorData>(w.get(), "DtpInvestidura")->date(), QDate(2022, 8, 7));
    QCOMPARE(filho<SeletorData>(w.get(), "DtpInicio")->date(), QDate(2025, 1, 1));
    QCOMPARE(filho<SeletorData>(w.get(), "Dtpfinal")->date(), QDate(2029, 12, 31));
    QVERIFY(filho<QRadioButton>(w.get(), "OptPresbitero")->isChecked());
    QVERIFY(filho<QRadioButton>(w.get(), "OptionAtivo")->isChecked());
    // Another row: the options follow it.
    escolheOficial(w.get(), QStringLiteral("1"));
    QVERIFY(filho<QRadioButton>(w.get(), "OptDiacono")->isChecked());
    QVERIFY(!filho<QRadioButton>(w.get(), "OptPresbitero")->isChecked());
    QCOMPARE(filho<QLineEdit>(w.get(), "txtcongrega")->text(), QStringLiteral("VILA NOVA"));
    QVERIFY(tela->messages.isEmpty());
}

void TestOficiais::alteraPeloCodigo()
{
    // Both begin with JOSE and share the investiture date; the longer name
    // comes first in table order.
    oficial(QStringLiteral("JOSE DA SILVA"), QStringLiteral("PRESBÍTERO"), QStringLiteral("01/01/2020"));
    const QString jose = oficial(QStringLiteral("JOSE"), QStringLiteral("PRESBÍTERO"), QStringLiteral("01/01/2020"));
    const QStringList antes = linhas();
    auto w = abre();
    escolheOficial(w.get(), jose);
    auto *ata = filho<QLineEdit>(w.get(), "txtata");
    ata->setText(QStringLiteral("99"));
    clica(filho<QRadioButton>(w.get(), "OptDiacono"));
    clica(filho<QPushButton>(w.get(), "Alterar"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração do Cadastro do Oficial JOSE efetuada com sucesso"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    const QStringList depois = linhas();
    // The row of JOSE DA SILVA must stay exactly as it was; only JOSE's row takes the new office
    // and ata.
    QCOMPARE(depois.at(0), antes.at(0));
    QCOMPARE(depois.at(1),
             QStringLiteral("%1|JOSE|DIÁCONO|01/01/2020|01/01/2025|31/12/2029|99|SIM|SEDE|").arg(jose));
    QCOMPARE(estado(w.get()), QStringLiteral("C--h"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBMembro")->currentText(), QString());
    QCOMPARE(filho<ListaRegistros>(w.get(), "LstOficiais")->linhas(), 2);
}

void TestOficiais::alteraInativo()
{
    const QString codigo = oficial(QStringLiteral("ELIAS"), QStringLiteral("DIÁCONO"), QStringLiteral("10/10/2010"));
    auto w = abre();
    escolheOficial(w.get(), codigo);
    clica(filho<QRadioButton>(w.get(), "OptionInativo"));
    clica(filho<QPushButton>(w.get(), "Alterar"));
    // Marking the officer inactive stores NÃO, and the list, which shows serving officers only,
    // drops the row.
    QCOMPARE(pasta->query(QStringLiteral("SELECT Ativo FROM TBOficiais")), QStringLiteral("NÃO"));
    QCOMPARE(filho<ListaRegistros>(w.get(), "LstOficiais")->linhas(), 0);
    QCOMPARE(estado(w.get()), QStringLiteral("C--h"));
}

void TestOficiais::alteraNaoGravaCongregacao()
{
    const QString codigo = oficial(QStringLiteral("ELIAS"), QStringLiteral("DIÁCONO"), QStringLiteral("10/10/2010"),
                                   QStringLiteral("SIM"), QStringLiteral("CENTRO"));
    // The 'ano' column is set outside the form, to check that Alterar leaves it alone.
    pasta->exec(QStringLiteral("UPDATE TBOficiais SET ano = '2024'"));
    auto w = abre();
    escolheOficial(w.get(), codigo);
    filho<QLineEdit>(w.get(), "txtcongrega")->setText(QStringLiteral("OUTRA"));
    clica(filho<QPushButton>(w.get(), "Alterar"));
    // Neither the edited congregation nor 'ano' is written by Alterar: the row still reads
    // CENTRO|2024.
    QCOMPARE(pasta->rows(QStringLiteral("SELECT OndeCongrega, ano FROM TBOficiais")),
             QStringList{QStringLiteral("CENTRO|2024")});
}

void TestOficiais::excluiSim()
{
    oficial(QStringLiteral("ABEL"), QStringLiteral("DIÁCONO"), QStringLiteral("05/06/2021"));
    const QString codigo = oficial(QStringLiteral("JONAS"), QStringLiteral("PRESBÍTERO"), QStringLiteral("07/08/2022"));
    auto w = abre();
    escolheOficial(w.get(), codigo);
    // The scripted screen answers Yes to the confirmation that Excluir asks for.
    tela->answers = {MsgAnswer::Yes};
    clica(filho<QPushButton>(w.get(), "Excluir"));
    QCOMPARE(tela->messages.size(), 2);
    QCOMPARE(tela->messages[0].text, QStringLiteral("Tem certeza que deseja excluir este Oficial?"));
    QCOMPARE(tela->messages[0].buttons, MsgButtons::YesNo);
    // The confirmation has Yes/No buttons and no icon; only the success message that follows
    // carries the exclamation icon.
    QCOMPARE(tela->messages[0].icon, MsgIcon::None);
    QCOMPARE(tela->messages[1].text, QStringLiteral("Exclusão do Cadastro do Oficial JONAS efetuada com sucesso"));
    QCOMPARE(tela->messages[1].icon, MsgIcon::Exclamation);
    // Only JONAS's row is gone; ABEL's remains in both the table and the list.
    QCOMPARE(pasta->query(QStringLiteral("SELECT group_concat(Membro) FROM TBOficiais")), QStringLiteral("ABEL"));
    QCOMPARE(filho<ListaRegistros>(w.get(), "LstOficiais")->linhas(), 1);
    QCOMPARE(estado(w.get()), QStringLiteral("C--h"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBMembro")->currentText(), QString());
}

void TestOficiais::excluiNomeiaALinhaExcluida_data()
{
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("digitado");
    QTest::newRow("name box changed") << QStringLiteral("JONAS") << QStringLiteral("OUTRO NOME");
    QTest::newRow("name box emptied") << QStringLiteral("JONAS") << QString();
    // 500 copies of an accented capital plus an apostrophe test that the stored name goes into the
    // message whole and as it is.
    QTest::newRow("500 characters, apostrophe, accents")
        << QString(500, QChar(0x00C7)) + QStringLiteral(" D'ÁVILA") << QStringLiteral("x'y");
}

void TestOficiais::excluiNomeiaALinhaExcluida()
{
    // The message names the officer whose row went, whatever the name box
    // was changed to after the pick.
    QFETCH(QString, guardado);
    QFETCH(QString, digitado);
    oficial(QStringLiteral("ABEL"), QStringLiteral("DIÁCONO"), QStringLiteral("05/06/2021"));
    const QString codigo = oficial(guardado, QStringLiteral("PRESBÍTERO"), QStringLiteral("07/08/2022"));
    auto w = abre();
    escolheOficial(w.get(), codigo);
    auto *nome = filho<QComboBox>(w.get(), "CBMembro");
    // The name box is cleared and retyped after the pick, so the message has to take the name from
    // the picked row rather than from the box.
    nome->lineEdit()->clear();
    digita(nome->lineEdit(), digitado);
    tela->answers = {MsgAnswer::Yes};
    clica(filho<QPushButton>(w.get(), "Excluir"));
    QCOMPARE(tela->messages.size(), 2);
    QCOMPARE(tela->messages[1].text,
             QStringLiteral("Exclusão do Cadastro do Oficial ") + guardado + QStringLiteral(" efetuada com sucesso"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT group_concat(Membro) FROM TBOficiais")), QStringLiteral("ABEL"));
    QVERIFY(!cn().isOpen());
}

void TestOficiais::excluiNao()
{
    const QString codigo = oficial(QStringLiteral("JONAS"), QStringLiteral("PRESBÍTERO"), QStringLiteral("07/08/2022"));
    const QStringList antes = linhas();
    auto w = abre();
    escolheOficial(w.get(), codigo);
    tela->answers = {MsgAnswer::No};
    clica(filho<QPushButton>(w.get(), "Excluir"));
    // Only the confirmation appears: answering No writes nothing and shows no success message.
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(linhas(), antes);
    QCOMPARE(estado(w.get()), QStringLiteral("C--h"));
    // Even after No, the form is cleared and goes back to its opening state.
    QCOMPARE(filho<QComboBox>(w.get(), "CBMembro")->currentText(), QString());
    QCOMPARE(filho<QLineEdit>(w.get(), "txtata")->text(), QString());
}

void TestOficiais::limparDesligaExcluir()
{
    const QString codigo = oficial(QStringLiteral("JONAS"), QStringLiteral("PRESBÍTERO"), QStringLiteral("07/08/2022"));
    const QStringList antes = linhas();
    auto w = abre();
    escolheOficial(w.get(), codigo);
    QCOMPARE(estado(w.get()), QStringLiteral("-AEs"));
    clica(filho<QPushButton>(w.get(), "Cmdlimpar"));
    // The form no longer shows the officer: nothing to delete.
    QCOMPARE(estado(w.get()), QStringLiteral("C--h"));
    tela->answers = {MsgAnswer::Yes};
    // The slots are called directly, since their buttons are disabled; with no officer shown, both
    // must do nothing and show no message.
    w->Excluir_Click();
    w->Alterar_Click();
    QCOMPARE(linhas(), antes);
    QVERIFY(tela->messages.isEmpty());
    // The same after an alteration.
    escolheOficial(w.get(), codigo);
    clica(filho<QPushButton>(w.get(), "Alterar"));
    QCOMPARE(estado(w.get()), QStringLiteral("C--h"));
}

void TestOficiais::estados_data()
{
    QTest::addColumn<QStringList>("passos");
    QTest::addColumn<QString>("esperado");
    // Each row lists its steps as words separated by spaces; an empty list means the form as it
    // opens.
    const auto p = [](const char *s) { return QString::fromLatin1(s).split(QLatin1Char(' ')); };
    QTest::newRow("opening") << QStringList() << QStringLiteral("C--h");
    QTest::newRow("row clicked") << p("escolhe") << QStringLiteral("-AEs");
    QTest::newRow("Cadastrar saved") << p("nome cadastra") << QStringLiteral("C--h");
    QTest::newRow("Cadastrar, name missing") << p("cadastra") << QStringLiteral("C--h");
    QTest::newRow("Alterar saved") << p("escolhe altera") << QStringLiteral("C--h");
    QTest::newRow("Excluir, Yes") << p("escolhe sim exclui") << QStringLiteral("C--h");
    QTest::newRow("Excluir, No") << p("escolhe nao exclui") << QStringLiteral("C--h");
    QTest::newRow("Limpar") << p("limpa") << QStringLiteral("C--h");
    QTest::newRow("pick, Limpar") << p("escolhe limpa") << QStringLiteral("C--h");
    // Choosing a candidate after picking a row keeps the editing state "-AEs", whereas on a fresh
    // form it stays in "C--h".
    QTest::newRow("pick, name chosen") << p("escolhe candidato") << QStringLiteral("-AEs");
    QTest::newRow("name chosen") << p("candidato") << QStringLiteral("C--h");
}

void TestOficiais::estados()
{
    QFETCH(QStringList, passos);
    QFETCH(QString, esperado);
    const QString codigo = oficial(QStringLiteral("JONAS"), QStringLiteral("PRESBÍTERO"), QStringLiteral("07/08/2022"));
    // TIAGO is the only candidate, so index 0 in the "candidato" step picks him.
    membro(QStringLiteral("TIAGO"), QStringLiteral("M"), QStringLiteral("SIM"), QStringLiteral("SEDE"));
    auto w = abre();
    for (const QString &passo : passos) {
        if (passo == QLatin1String("escolhe"))
            escolheOficial(w.get(), codigo);
        else if (passo == QLatin1String("nome"))
            filho<QComboBox>(w.get(), "CBMembro")->setEditText(QStringLiteral("NOVO"));
        else if (passo == QLatin1String("cadastra"))
            clica(filho<QPushButton>(w.get(), "Cadastrar"));
        else if (passo == QLatin1String("altera"))
            clica(filho<QPushButton>(w.get(), "Alterar"));
        else if (passo == QLatin1String("sim"))
            tela->answers = {MsgAnswer::Yes};
        else if (passo == QLatin1String("nao"))
            tela->answers = {MsgAnswer::No};
        else if (passo == QLatin1String("exclui"))
            clica(filho<QPushButton>(w.get(), "Excluir"));
        else if (passo == QLatin1String("limpa"))
            clica(filho<QPushButton>(w.get(), "Cmdlimpar"));
        else if (passo == QLatin1String("candidato"))
            escolheIndice(filho<QComboBox>(w.get(), "CBMembro"), 0);
        else
            QFAIL(qPrintable(passo));
    }
    QCOMPARE(estado(w.get()), esperado);
}

void TestOficiais::sumiuPorTras()
{
    const QString codigo = oficial(QStringLiteral("JONAS"), QStringLiteral("PRESBÍTERO"), QStringLiteral("07/08/2022"));
    oficial(QStringLiteral("ABEL"), QStringLiteral("DIÁCONO"), QStringLiteral("05/06/2021"));
    auto w = abre();
    escolheOficial(w.get(), codigo);
    // JONAS's row is deleted straight in the database while the window still shows it.
    pasta->exec(QStringLiteral("DELETE FROM TBOficiais WHERE Membro = 'JONAS'"));
    const QStringList antes = linhas();

    clica(filho<QPushButton>(w.get(), "Alterar"));
    QCOMPARE(tela->messages.size(), 1);
    // Alterar on a missing row shows an error report; it names the form's module and, through
    // procedimentoDoRelatorio, the procedure Alterar_Click.
    QVERIFY(tela->messages[0].text.contains(QStringLiteral("Módulo:\t\tFormulário UsrCadOficiais\r\n")));
    QCOMPARE(procedimentoDoRelatorio(tela->messages[0]), QStringLiteral("Alterar_Click"));
    // Nothing is written, and the ABEL row is untouched.
    QCOMPARE(linhas(), antes);
    // The form keeps its values and state.
    QCOMPARE(filho<QComboBox>(w.get(), "CBMembro")->currentText(), QStringLiteral("JONAS"));
    QCOMPARE(estado(w.get()), QStringLiteral("-AEs"));
    QVERIFY(!cn().isOpen());

    tela->answers = {MsgAnswer::Yes};
    clica(filho<QPushButton>(w.get(), "Excluir"));
    // The three messages are the Alterar report, the delete confirmation and then the
    // Excluir_Click report.
    QCOMPARE(tela->messages.size(), 3);
    QCOMPARE(procedimentoDoRelatorio(tela->messages[2]), QStringLiteral("Excluir_Click"));
    QCOMPARE(linhas(), antes);
    QVERIFY(!cn().isOpen());
}

void TestOficiais::textoHostil()
{
    // 500 characters followed by quotes, a semicolon, SQL words and a comment marker, used as a
    // member name.
    const QString longo = QString(500, QLatin1Char('X')) + QStringLiteral("'\"; DROP TABLE TBOFICIAIS; --");
    membro(longo, QStringLiteral("M"), QStringLiteral("SIM"), QStringLiteral("O'HARA"));
    auto w = abre();
    auto *nome = filho<QComboBox>(w.get(), "CBMembro");
    escolheIndice(nome, 0);
    QCOMPARE(filho<QLineEdit>(w.get(), "txtcongrega")->text(), QStringLiteral("O'HARA"));
    // Percent, underscore, apostrophe and backslash in the ata must be stored as typed.
    filho<QLineEdit>(w.get(), "txtata")->setText(QStringLiteral("%_'\\"));
    clica(filho<QPushButton>(w.get(), "Cadastrar"));
    const QStringList gravadas = pasta->rows(QStringLiteral("SELECT Membro, ata, OndeCongrega FROM TBOficiais"));
    QCOMPARE(gravadas.size(), 1);
    // The stored row keeps the name, the ata and O'HARA exactly as entered.
    QCOMPARE(gravadas.at(0), longo + QStringLiteral("|%_'\\|O'HARA"));
    auto *l = filho<ListaRegistros>(w.get(), "LstOficiais");
    QCOMPARE(l->texto(0, 1), longo);
    // The picked row is found by the code shown in column 0, and saving it again must write the
    // same long name back.
    escolheOficial(w.get(), l->texto(0, 0));
    clica(filho<QPushButton>(w.get(), "Alterar"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT Membro FROM TBOficiais")), longo);
    // The two messages are the success messages of the insert and of the alteration; no error was
    // reported.
    QCOMPARE(tela->messages.size(), 2);
}

void TestOficiais::ordena()
{
    oficial(QStringLiteral("CARLOS"), QStringLiteral("PRESBÍTERO"), QStringLiteral("01/01/2020"));
    oficial(QStringLiteral("ABEL"), QStringLiteral("DIÁCONO"), QStringLiteral("01/01/2020"));
    oficial(QStringLiteral("BENTO"), QStringLiteral("PRESBÍTERO"), QStringLiteral("01/01/2020"));
    auto w = abre();
    auto *l = filho<ListaRegistros>(w.get(), "LstOficiais");
    const auto nomes = [l] {
        QStringList out;
        for (int i = 0; i < l->linhas(); ++i)
            out << l->texto(i, 1);
        return out.join(QLatin1Char(','));
    };
    // Before any header click, the list shows the rows in code order, which for codes 1, 2 and 3
    // is the order they were written.
    QCOMPARE(nomes(), QStringLiteral("CARLOS,ABEL,BENTO"));
    const auto clicaCabecalho = [l](int coluna) {
        QHeaderView *h = l->header();
        // The click lands 5 pixels inside the section at half the header's height, so it hits the
        // column's own section and not its edge.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(coluna) + 5, h->height() / 2));
    };
    clicaCabecalho(1);
    // The first click on the name column sorts it ascending, and the second click reverses it.
    QCOMPARE(nomes(), QStringLiteral("ABEL,BENTO,CARLOS"));
    clicaCabecalho(1);
    QCOMPARE(nomes(), QStringLiteral("CARLOS,BENTO,ABEL"));
    clicaCabecalho(2);
    // Sorting by office puts DIÁCONO (ABEL) before the two PRESBÍTERO rows.
    QCOMPARE(nomes(), QStringLiteral("ABEL,CARLOS,BENTO"));
    // The chosen order holds for a reload.
    clica(filho<QPushButton>(w.get(), "Cmdlimpar"));
    // Limpar reloads the list, and the sort chosen by the last header click must survive the
    // reload.
    QCOMPARE(nomes(), QStringLiteral("ABEL,CARLOS,BENTO"));
}

void TestOficiais::fecha()
{
    // The shared check of how the window closes, applied to UsrCadOficiais.
    confereFechamento<UsrCadOficiais>();
}

void TestOficiais::lancamento()
{
    // The shared check that UsrCadOficiais is opened from the button named ChameleonBtn4.
    confereLancamento<UsrCadOficiais>(QStringLiteral("ChameleonBtn4"));
}

QTEST_MAIN(TestOficiais)
#include "test_oficiais.moc"

// The pastor register against a real database, from the load step through
// the first save: the boxes filled on opening, the tab order, the column
// rules of a registration, case and masks, and the register number typed.

#include "ambienteclero.h"
#include "controls/seletordata.h"

#include "shell/conventions.h"
#include "support/scriptedui.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace tessavar;
using namespace tessavar::test;

// Exercises the pastor register window, from the state it opens in through its first saves. Each
// slot opens the window with abre(), fills controls directly or through typed keys, presses
// cmdCadMembro, and reads back the stored row through linha(), contador() and pastores(), along
// with the messages kept in tela. init and cleanup rebuild and end the environment around every
// test function and data row, so each starts with a fresh counter and an empty pastor table.
// regrasCadastro and caixaDasCaixas are data-driven: one sets the stored column values for each
// choice of radio buttons, the other sets the case rule of each text box. numeroDigitado follows
// the register counter across several saves.
class TestPastores : public QObject, public AmbientePastores {
    Q_OBJECT

private slots:
    // Qt Test calls init before, and cleanup after, every test function and every data row.
    void init();
    void cleanup();

    // Named with a trailing underscore because a slot named abre would hide the inherited abre()
    // helper that every test calls.
    void abre_();
    void ordemTabulacao();
    void cadastraTudo();
    void regrasCadastro_data();
    void regrasCadastro();
    void caixaDasCaixas_data();
    void caixaDasCaixas();
    void mascaras();
    void numeroDigitado();
    void fecha();
    void lancamento();
};

void TestPastores::init()
{
    novoAmbientePastores();
}

void TestPastores::cleanup()
{
    fimAmbiente();
}

void TestPastores::abre_()
{
    // Sets the counter to 1234, so the window must propose the next number, shown as 1.235 with a
    // dot between thousands.
    pasta->exec(QStringLiteral("UPDATE TBNumeracaoPastor SET Numeracao = 1234 WHERE Codigo = 1"));
    pastor({{QStringLiteral("Pastor"), QStringLiteral("ZENO")}, {QStringLiteral("Ativo"), QStringLiteral("SIM")}});
    pastor({{QStringLiteral("Pastor"), QStringLiteral("ABEL")}, {QStringLiteral("Ativo"), QStringLiteral("SIM")}});
    // BENTO is stored as not active, so the name combo must leave him out.
    pastor({{QStringLiteral("Pastor"), QStringLiteral("BENTO")}, {QStringLiteral("Ativo"), QStringLiteral("NÃO")}});
    auto w = abre();
    QCOMPARE(w->windowTitle(), QStringLiteral("Cadastro de Pastores"));
    QCOMPARE(w->objectName(), QStringLiteral("UsrCadPastores"));
    // Only active pastors are listed, sorted by name: ABEL comes before ZENO although ZENO was
    // inserted first.
    QCOMPARE(itens(filho<QComboBox>(w.get(), "CbMembro")), (QStringList{QStringLiteral("ABEL"), QStringLiteral("ZENO")}));
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), QString());
    QCOMPARE(itens(filho<QComboBox>(w.get(), "CBCampo")),
             (QStringList{QStringLiteral("VILA NOVA"), QStringLiteral("CENTRO")}));
    // The day combo runs from 1 to 31, so index 30 holds "31".
    QCOMPARE(filho<QComboBox>(w.get(), "Cbdia1")->count(), 31);
    QCOMPARE(filho<QComboBox>(w.get(), "Cbdia1")->itemText(30), QStringLiteral("31"));
    // Index 2 is the third month, with its name upper-cased and its accent kept.
    QCOMPARE(filho<QComboBox>(w.get(), "CBMes1")->itemText(2), QStringLiteral("MARÇO"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBAno1")->itemText(0), QStringLiteral("1900"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBAno1")->currentText(), QString());
    // The first term year defaults to the current year, 2026, and the last to 2028.
    QCOMPARE(filho<QComboBox>(w.get(), "CBPrimeiroAno")->currentText(), QStringLiteral("2026"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBÚltimoAno")->currentText(), QStringLiteral("2028"));
    // The last-year combo offers as many years as the birth-year combo, which starts at 1900.
    QCOMPARE(filho<QComboBox>(w.get(), "CBÚltimoAno")->count(), filho<QComboBox>(w.get(), "CBAno1")->count());
    // The marriage day combo starts with no items at all.
    QCOMPARE(filho<QComboBox>(w.get(), "Cbdia4")->count(), 0);
    // Both dates start at today, 14/12/2026.
    QCOMPARE(filho<SeletorData>(w.get(), "DTPCadastro")->date(), QDate(2026, 12, 14));
    QCOMPARE(filho<SeletorData>(w.get(), "DtpEleicao")->date(), QDate(2026, 12, 14));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), QStringLiteral("1.235"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtNacionalidade")->text(), QStringLiteral("BRASILEIRA"));
    // While unfocused, the phone masks show their placeholders: eight digits for the telephone and
    // nine for the mobile.
    QCOMPARE(filho<QLineEdit>(w.get(), "txttelefone")->text(), QStringLiteral("(__)____-____"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtcelular")->text(), QStringLiteral("(__)_____-____"));
    // No radio button starts checked, whether for titularity, marital status or active state.
    for (const char *o : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7"})
        QVERIFY(!filho<QRadioButton>(w.get(), o)->isChecked());
    // The marriage panel, which Option1 shows in cadastraTudo, starts hidden, along with the
    // free-text status box and the pastor list.
    QVERIFY(!filho<QWidget>(w.get(), "Frame2")->isVisible());
    QVERIFY(!filho<QWidget>(w.get(), "Text2")->isVisible());
    QVERIFY(!filho<QWidget>(w.get(), "LstPastores")->isVisible());
    QCOMPARE(estado(w.get()), QStringLiteral("C-L"));
    // The name combo receives focus when the window opens.
    QCOMPARE(QApplication::focusWidget(), filho<QComboBox>(w.get(), "CbMembro"));
    // The schema step added the marriage columns.
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(Conjuge) + COUNT(DiaCasamento) + COUNT(MesCasamento) "
                                         "+ COUNT(AnoCasamento) FROM TBPastores")),
             QStringLiteral("0"));
    QVERIFY(tela->messages.isEmpty());
    // The database connection is closed again once the window has loaded its lists.
    QVERIFY(!cn().isOpen());
}

void TestPastores::ordemTabulacao()
{
    auto w = abre();
    const QStringList esperada = {
        QStringLiteral("CbMembro"),     QStringLiteral("Option6"),          QStringLiteral("Cbdia1"),
        QStringLiteral("CBMes1"),       QStringLiteral("CBAno1"),           QStringLiteral("txtpai"),
        QStringLiteral("txtmae"),       QStringLiteral("Option1"),          QStringLiteral("txtrua"),
        QStringLiteral("txtbairro"),    QStringLiteral("txtcidade"),        QStringLiteral("txttelefone"),
        QStringLiteral("txtcelular"),   QStringLiteral("txtemail"),         QStringLiteral("txtnaturalidade"),
        QStringLiteral("txtNacionalidade"), QStringLiteral("DtpEleicao"),   QStringLiteral("CBPrimeiroAno"),
        QStringLiteral("CBÚltimoAno"),  QStringLiteral("txtatapastor"),     QStringLiteral("cmdCadMembro"),
        QStringLiteral("Cbdia4"),       QStringLiteral("CBMes4"),           QStringLiteral("CBano4"),
        QStringLiteral("txtconjuge"),   QStringLiteral("Text2"),            QStringLiteral("Option2"),
        QStringLiteral("Option3"),      QStringLiteral("txtregistro"),      QStringLiteral("cmdAlterarMembro"),
        QStringLiteral("Cmdlimpar"),    QStringLiteral("DTPCadastro"),      QStringLiteral("Option4"),
        QStringLiteral("CBCampo"),      QStringLiteral("Option7"),          QStringLiteral("Option5")};
    // The named controls in the order of the focus chain, from the name combo on.
    QStringList ordem;
    // Walks nextInFocusChain from the name combo and records each expected name the first time it
    // appears. Unnamed or unlisted widgets in the chain, such as a combo's inner editor, are
    // passed over.
    QWidget *atual = filho<QWidget>(w.get(), "CbMembro");
    // The 2000-step cap ends the walk if the chain cycles without reaching every name; the
    // comparison then fails and shows the partial order found.
    for (int passos = 0; passos < 2000 && ordem.size() < esperada.size(); ++passos) {
        if (esperada.contains(atual->objectName()) && !ordem.contains(atual->objectName()))
            ordem << atual->objectName();
        atual = atual->nextInFocusChain();
    }
    QCOMPARE(ordem, esperada);
}

void TestPastores::cadastraTudo()
{
    auto w = abre();
    auto *nome = filho<QComboBox>(w.get(), "CbMembro");
    nome->setFocus();
    // digita sends keystrokes, so the box's case rule applies and the name is stored as JOÃO
    // D'ÁVILA.
    digita(nome->lineEdit(), QStringLiteral("joão d'ávila"));
    // Option4 is stored as AUXILIAR, the same mapping regrasCadastro checks.
    clica(filho<QRadioButton>(w.get(), "Option4"));
    filho<QComboBox>(w.get(), "CBCampo")->setEditText(QStringLiteral("centro"));
    filho<QComboBox>(w.get(), "Cbdia1")->setEditText(QStringLiteral("7"));
    filho<QComboBox>(w.get(), "CBMes1")->setEditText(QStringLiteral("julho"));
    filho<QComboBox>(w.get(), "CBAno1")->setEditText(QStringLiteral("1970"));
    filho<QLineEdit>(w.get(), "txtpai")->setText(QStringLiteral("pai"));
    filho<QLineEdit>(w.get(), "txtmae")->setText(QStringLiteral("mãe"));
    // Option1 stores CASADO and shows the marriage panel, whose boxes are filled next.
    clica(filho<QRadioButton>(w.get(), "Option1"));
    QVERIFY(filho<QWidget>(w.get(), "Frame2")->isVisible());
    filho<QLineEdit>(w.get(), "txtconjuge")->setText(QStringLiteral("Maria"));
    filho<QComboBox>(w.get(), "Cbdia4")->setEditText(QStringLiteral("15"));
    filho<QComboBox>(w.get(), "CBMes4")->setEditText(QStringLiteral("março"));
    filho<QComboBox>(w.get(), "CBano4")->setEditText(QStringLiteral("2001"));
    filho<QLineEdit>(w.get(), "txtrua")->setText(QStringLiteral("rua a, 1"));
    filho<QLineEdit>(w.get(), "txtbairro")->setText(QStringLiteral("centro"));
    filho<QLineEdit>(w.get(), "txtcidade")->setText(QStringLiteral("vitória"));
    auto *fone = filho<QLineEdit>(w.get(), "txttelefone");
    fone->setFocus();
    // Ten digits fill the telephone mask, after which focus moves on to the mobile box without a
    // Tab.
    QTest::keyClicks(fone, QStringLiteral("2733334444"));
    QCOMPARE(QApplication::focusWidget(), filho<QWidget>(w.get(), "txtcelular"));
    filho<QLineEdit>(w.get(), "txtemail")->setText(QStringLiteral("recife"));
    // The text set here is stored lower-cased, while the line before is stored upper-cased,
    // matching the case rules caixaDasCaixas gives these two boxes.
    filho<QLineEdit>(w.get(), "txtnaturalidade")->setText(QStringLiteral("Joao@Igreja.ORG"));
    filho<SeletorData>(w.get(), "DTPCadastro")->setDate(QDate(2026, 1, 2));
    filho<SeletorData>(w.get(), "DtpEleicao")->setDate(QDate(2025, 11, 30));
    filho<QComboBox>(w.get(), "CBPrimeiroAno")->setEditText(QStringLiteral("2025"));
    filho<QComboBox>(w.get(), "CBÚltimoAno")->setEditText(QStringLiteral("2027"));
    filho<QLineEdit>(w.get(), "txtatapastor")->setText(QStringLiteral("ata 7/b"));
    // Leaving the mobile box empty puts its placeholder back.
    filho<QLineEdit>(w.get(), "txtatapastor")->setFocus();
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));

    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
    QCOMPARE(tela->messages[0].text, QStringLiteral("Cadastro do Pastor JOÃO D'ÁVILA efetuado com sucesso"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    // The highest key is the pastor just inserted, because the table was empty before.
    const QString codigo = pasta->query(QStringLiteral("SELECT MAX(codigo) FROM TBPastores"));
    // The marriage details, the term years and the minutes are stored as typed, without
    // upper-casing. The untouched mobile box is stored with its placeholder mask, and the register
    // is the proposed "1".
    QCOMPARE(linha(codigo),
             (QStringList{QStringLiteral("JOÃO D'ÁVILA"), QStringLiteral("SIM"), QStringLiteral("AUXILIAR"),
                          QStringLiteral("CENTRO"), QStringLiteral("7"), QStringLiteral("JULHO"),
                          QStringLiteral("1970"), QStringLiteral("PAI"), QStringLiteral("MÃE"),
                          QStringLiteral("CASADO"), QStringLiteral("RUA A, 1"), QStringLiteral("CENTRO"),
                          QStringLiteral("VITÓRIA"), QStringLiteral("(27)3333-4444"),
                          QStringLiteral("(__)_____-____"), QStringLiteral("RECIFE"), QStringLiteral("BRASILEIRA"),
                          QStringLiteral("02/01/2026"), QStringLiteral("1"), QStringLiteral("joao@igreja.org"),
                          QStringLiteral("30/11/2025"), QStringLiteral("2025"), QStringLiteral("2027"),
                          QStringLiteral("ata 7/b"), QStringLiteral("Maria"), QStringLiteral("15"),
                          QStringLiteral("março"), QStringLiteral("2001")}));
    // The counter follows the register used, 1.
    QCOMPARE(contador(), QStringLiteral("1"));
    // Cleared, the next number proposed, the new pastor listed, still the new state.
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), QStringLiteral("2"));
    QCOMPARE(nome->currentText(), QString());
    // The new pastor is the only entry, since none existed before this save.
    QCOMPARE(itens(nome), QStringList{QStringLiteral("JOÃO D'ÁVILA")});
    QCOMPARE(filho<QLineEdit>(w.get(), "txtrua")->text(), QString());
    QCOMPARE(filho<QLineEdit>(w.get(), "txttelefone")->text(), QString());
    QVERIFY(!filho<QRadioButton>(w.get(), "Option1")->isChecked());
    // The saves leave the panels, the term and the dates as they were.
    QVERIFY(filho<QWidget>(w.get(), "Frame2")->isVisible());
    QCOMPARE(filho<QLineEdit>(w.get(), "txtatapastor")->text(), QStringLiteral("ata 7/b"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBPrimeiroAno")->currentText(), QStringLiteral("2025"));
    QCOMPARE(filho<SeletorData>(w.get(), "DtpEleicao")->date(), QDate(2025, 11, 30));
    QCOMPARE(estado(w.get()), QStringLiteral("C-L"));
    QVERIFY(!cn().isOpen());
}

void TestPastores::regrasCadastro_data()
{
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto2");
    // Ativo, Titularidade, Campo, Ecivil as stored.
    QTest::addColumn<QStringList>("esperado");
    // nulo stands for a column the save left NULL, so it can be told apart from an empty text.
    const QString nulo = QStringLiteral("<nulo>");
    // With no titularity chosen, both Titularidade and Campo stay NULL even though a field name
    // was typed. Ativo is SIM in every row.
    QTest::newRow("nothing chosen") << QStringList() << QStringLiteral("CENTRO") << QString()
                                    << QStringList{QStringLiteral("SIM"), nulo, nulo, nulo};
    // Option7 is not stored: the row still shows Ativo as SIM.
    QTest::newRow("Inativo still registers SIM")
        << QStringList{QStringLiteral("Option7")} << QString() << QString()
        << QStringList{QStringLiteral("SIM"), nulo, nulo, nulo};
    // Option4 then Option6 ends on TITULAR; the field is stored as SEDE and the typed CENTRO is
    // ignored.
    QTest::newRow("titular with a congregation shown")
        << QStringList{QStringLiteral("Option4"), QStringLiteral("Option6")} << QStringLiteral("CENTRO") << QString()
        << QStringList{QStringLiteral("SIM"), QStringLiteral("TITULAR"), QStringLiteral("SEDE"), nulo};
    QTest::newRow("auxiliary") << QStringList{QStringLiteral("Option4")} << QStringLiteral("VILA NOVA") << QString()
                               << QStringList{QStringLiteral("SIM"), QStringLiteral("AUXILIAR"),
                                              QStringLiteral("VILA NOVA"), nulo};
    // An auxiliary pastor with an empty field stores an empty text, not NULL.
    QTest::newRow("auxiliary, empty field") << QStringList{QStringLiteral("Option4")} << QString() << QString()
                                            << QStringList{QStringLiteral("SIM"), QStringLiteral("AUXILIAR"),
                                                           QString(), nulo};
    // With Option1 the status box text is ignored and CASADO is stored.
    QTest::newRow("married") << QStringList{QStringLiteral("Option1")} << QString() << QStringLiteral("VIÚVO")
                             << QStringList{QStringLiteral("SIM"), nulo, nulo, QStringLiteral("CASADO")};
    QTest::newRow("single") << QStringList{QStringLiteral("Option2")} << QString() << QString()
                            << QStringList{QStringLiteral("SIM"), nulo, nulo, QStringLiteral("SOLTEIRO")};
    // With Option3 the status box text is stored upper-cased; empty, it stores an empty text and
    // not NULL.
    QTest::newRow("other, typed") << QStringList{QStringLiteral("Option3")} << QString() << QStringLiteral("viúvo")
                                  << QStringList{QStringLiteral("SIM"), nulo, nulo, QStringLiteral("VIÚVO")};
    QTest::newRow("other, empty") << QStringList{QStringLiteral("Option3")} << QString() << QString()
                                  << QStringList{QStringLiteral("SIM"), nulo, nulo, QString()};
}

void TestPastores::regrasCadastro()
{
    QFETCH(QStringList, opcoes);
    QFETCH(QString, campo);
    QFETCH(QString, texto2);
    QFETCH(QStringList, esperado);
    auto w = abre();
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("PASTOR"));
    filho<QComboBox>(w.get(), "CBCampo")->setEditText(campo);
    // Options are clicked in list order, so in a shared group the last one clicked wins.
    for (const QString &o : opcoes)
        clica(w->findChild<QRadioButton *>(o));
    filho<QLineEdit>(w.get(), "Text2")->setText(texto2);
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    // Exactly one pastor row must exist, so linha() reads the only key there is.
    QCOMPARE(pastores(), 1);
    QCOMPARE(linha(pasta->query(QStringLiteral("SELECT codigo FROM TBPastores")),
                   {QStringLiteral("Ativo"), QStringLiteral("Titularidade"), QStringLiteral("Campo"),
                    QStringLiteral("Ecivil")}),
             esperado);
}

void TestPastores::caixaDasCaixas_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("esperado");
    // The text as typed, "ÁGUA " set and then "çé" typed, for the boxes that apply no case rule.
    const QString alta = QStringLiteral("ÁGUA çé");
    QTest::newRow("CbMembro") << QStringLiteral("CbMembro") << QStringLiteral("ÁGUA ÇÉ");
    QTest::newRow("CBCampo") << QStringLiteral("CBCampo") << QStringLiteral("ÁGUA ÇÉ");
    QTest::newRow("CBMes1") << QStringLiteral("CBMes1") << QStringLiteral("ÁGUA ÇÉ");
    QTest::newRow("Cbdia1") << QStringLiteral("Cbdia1") << alta;
    QTest::newRow("CBAno1") << QStringLiteral("CBAno1") << alta;
    for (const char *c : {"txtpai", "txtmae", "Text2", "txtrua", "txtbairro", "txtcidade", "txtemail",
                          "txtNacionalidade"})
        QTest::newRow(c) << QString::fromLatin1(c) << QStringLiteral("ÁGUA ÇÉ");
    // This box lower-cases the whole text, including the "ÁGUA " that was set before typing began.
    QTest::newRow("txtnaturalidade") << QStringLiteral("txtnaturalidade") << QStringLiteral("água çé");
    for (const char *c : {"CBPrimeiroAno", "txtatapastor", "txtregistro", "txtconjuge", "Cbdia4", "CBMes4",
                          "CBano4"})
        QTest::newRow(c) << QString::fromLatin1(c) << alta;
    QTest::newRow("CBÚltimoAno") << QStringLiteral("CBÚltimoAno") << alta;
}

void TestPastores::caixaDasCaixas()
{
    QFETCH(QString, caixa);
    QFETCH(QString, esperado);
    auto w = abre();
    QWidget *c = w->findChild<QWidget *>(caixa);
    QVERIFY(c);
    // A combo is checked through its inner line edit, where the text and the caret live.
    auto *edit = qobject_cast<QLineEdit *>(c);
    if (auto *cb = qobject_cast<QComboBox *>(c))
        edit = cb->lineEdit();
    QVERIFY(edit);
    // Yellow is planted as the base colour; boxes with a rule reset it to white on focus or
    // typing, and the others keep yellow.
    QPalette p = c->palette();
    p.setColor(QPalette::Base, Qt::yellow);
    c->setPalette(p);
    c->setFocus();
    edit->setText(QStringLiteral("ÁGUA "));
    digita(edit, QStringLiteral("çé"));
    QCOMPARE(edit->text(), esperado);
    // The caret stays where the typing left it.
    QCOMPARE(edit->cursorPosition(), esperado.size());
    // Typing in the middle leaves the caret right after the new character, at 3, rather than at
    // the end of the rewritten text.
    edit->setCursorPosition(2);
    digita(edit, QStringLiteral("x"));
    QCOMPARE(edit->cursorPosition(), 3);
    // The boxes reset to white are more than those that change case: Cbdia1 and CBAno1 keep their
    // text as typed yet are reset. Only the boxes excluded here keep the yellow.
    const bool comRegra = caixa != QLatin1String("CBPrimeiroAno") && caixa != QStringLiteral("CBÚltimoAno")
                          && caixa != QLatin1String("txtatapastor") && caixa != QLatin1String("txtregistro")
                          && caixa != QLatin1String("txtconjuge") && !caixa.endsWith(QLatin1Char('4'));
    QCOMPARE(c->palette().color(QPalette::Base) == QColor(Qt::white), comRegra);
}

void TestPastores::mascaras()
{
    auto w = abre();
    auto *fone = filho<QLineEdit>(w.get(), "txttelefone");
    auto *celular = filho<QLineEdit>(w.get(), "txtcelular");
    fone->setFocus();
    // Once focused, the telephone box drops its placeholder and reads as empty.
    QCOMPARE(fone->text(), QString());
    // Letters, spaces and the dot are dropped; the digits fill the mask from the start, so 1, 2, 3
    // give "(12)3".
    QTest::keyClicks(fone, QStringLiteral("a1b2 .3"));
    QCOMPARE(fone->text(), QStringLiteral("(12)3"));
    QTest::keyClicks(fone, QStringLiteral(",4567890"));
    QCOMPARE(fone->text(), QStringLiteral("(12)3,45-67890"));
    // The box is cleared and retyped to show the plain case: ten digits fill "(12)3456-7890".
    fone->setFocus();
    fone->clear();
    QTest::keyClicks(fone, QStringLiteral("1234567890"));
    QCOMPARE(fone->text(), QStringLiteral("(12)3456-7890"));
    // Filling the mask moves focus to the mobile box, which takes eleven digits and then passes
    // focus on to the e-mail box.
    QCOMPARE(QApplication::focusWidget(), celular);
    QTest::keyClicks(celular, QStringLiteral("12345678901"));
    QCOMPARE(celular->text(), QStringLiteral("(12)34567-8901"));
    QCOMPARE(QApplication::focusWidget(), filho<QWidget>(w.get(), "txtemail"));
}

void TestPastores::numeroDigitado()
{
    auto w = abre();
    // With a fresh counter the first proposed number is 1.
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), QStringLiteral("1"));
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("PASTOR"));
    filho<QLineEdit>(w.get(), "txtregistro")->setText(QStringLiteral("1.150"));
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    // The register is stored exactly as typed, dot included, while the counter takes its digits,
    // 1150, and the next proposal is 1.151.
    QCOMPARE(pasta->query(QStringLiteral("SELECT registro FROM TBPastores")), QStringLiteral("1.150"));
    QCOMPARE(contador(), QStringLiteral("1150"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), QStringLiteral("1.151"));
    // A second pastor with the same name is accepted, and a blank name passes.
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("PASTOR"));
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral(" "));
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    QCOMPARE(pastores(), 3);
    // Two more saves bring the counter to 1152. A name of one space is not treated as empty.
    QCOMPARE(contador(), QStringLiteral("1152"));
    // An empty name is refused: message, focus, nothing written.
    tela->clear();
    // The previous save cleared the name, so this click tries to save with an empty name.
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->lastText(), QStringLiteral("Você deve informar o nome do Pastor!"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(QApplication::focusWidget(), filho<QComboBox>(w.get(), "CbMembro"));
    QCOMPARE(pastores(), 3);
}

void TestPastores::fecha()
{
    // The environment's shared check for closing the window, instantiated for this window's class.
    confereFechamento<UsrCadPastores>();
}

void TestPastores::lancamento()
{
    // The environment's shared check for opening the window, instantiated for this window's class
    // and given the object name "ChameleonBtn3".
    confereLancamento<UsrCadPastores>(QStringLiteral("ChameleonBtn3"));
}

// QTEST_MAIN supplies main() with the application object, and the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestPastores)
#include "test_pastores.moc"

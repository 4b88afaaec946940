// The officer register's dates against a real database: the two-digit
// years of the term and of the investiture, a date written through the
// accessibility interface, stored dates that make no date or lie before
// 1900 kept by "Alterar", an altered investiture, empty boxes and dates
// refused.

#include "ambienteclero.h"

#include "controls/seletordata.h"
#include "support/scriptedui.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QLineEdit>
#include <QtTest>

using namespace tessavar;
using namespace tessavar::test;

// Drives the officer register window against a fresh database to check how its three date boxes
// read, show and store dates. Each slot opens the window with abre(), fills or types into controls
// through the scripted helpers, presses a button, and then compares the recorded messages in tela
// with the text columns read back from pasta. init and cleanup rebuild and end the environment
// around every test function and every data row, so each row starts with the same tables. The data
// functions supply the box, column, keystrokes and expected texts. The tests that edit an existing
// officer first create one with jonas() and select it.
class TestOficiaisDatas : public QObject, public AmbienteOficiais {
    Q_OBJECT

    // A serving elder, JONAS, invested on 10/10/2010; his key.
    QString jonas() { return oficial(QStringLiteral("JONAS"), QStringLiteral("PRESBÍTERO"), QStringLiteral("10/10/2010")); }

    // Wraps the column name in double quotes as an SQL identifier, so mixed-case names such as
    // DataInicial keep their case. The tests call this only when the table holds a single officer,
    // so the one value returned is that officer's value.
    QString coluna(const QString &nome) const
    {
        return pasta->query(QStringLiteral("SELECT \"%1\" FROM TBOficiais").arg(nome));
    }

    // Shared by escritaAcessivel and guardadaFica, which both save the officer created by jonas()
    // without renaming him.
    static QString alterado() { return QStringLiteral("Alteração do Cadastro do Oficial JONAS efetuada com sucesso"); }

private slots:
    // Qt Test runs init before, and cleanup after, each test function and each data row, so no
    // officer rows leak from one row into the next.
    void init() { novoAmbienteOficiais(); }
    void cleanup() { fimAmbiente(); }

    void anoDeDoisDigitos_data();
    void anoDeDoisDigitos();
    void escritaAcessivel_data();
    void escritaAcessivel();
    void guardadaFica_data();
    void guardadaFica();
    void alteraDataDeInvestidura();
    void dataForaDaFaixa();
    void cadastraDatasVazias();
    void cadastraDataSemForma_data();
    void cadastraDataSemForma();
};

// Each row names the date box, the column it is stored in, the keystroke script typed into it, and
// the four-digit date expected both in the database and back in the box.
void TestOficiaisDatas::anoDeDoisDigitos_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("roteiro");
    QTest::addColumn<QString>("esperada");
    // Today is 14/12/2026.
    QTest::newRow("term end, ahead") << QStringLiteral("Dtpfinal") << QStringLiteral("DataFinal")
                                     << QStringLiteral("9/2/29") << QStringLiteral("09/02/2029");
    // Tab moves between the day, month and year parts, giving the same result as typing the
    // slashes.
    QTest::newRow("term end, Tab between parts") << QStringLiteral("Dtpfinal") << QStringLiteral("DataFinal")
                                                 << QStringLiteral("9{Tab}2{Tab}29") << QStringLiteral("09/02/2029");
    QTest::newRow("term start, ahead") << QStringLiteral("DtpInicio") << QStringLiteral("DataInicial")
                                       << QStringLiteral("24/1/27") << QStringLiteral("24/01/2027");
    // 2085 would lie 59 years ahead of 2026, so 85 falls back to 1985.
    QTest::newRow("term start, behind") << QStringLiteral("DtpInicio") << QStringLiteral("DataInicial")
                                        << QStringLiteral("1/3/85") << QStringLiteral("01/03/1985");
    // At most twenty years ahead.
    QTest::newRow("term start, 75 is gone by") << QStringLiteral("DtpInicio") << QStringLiteral("DataInicial")
                                               << QStringLiteral("1/1/75") << QStringLiteral("01/01/1975");
    // 2046 is exactly twenty years after 2026, so it is still placed in this century.
    QTest::newRow("term end, twenty years on") << QStringLiteral("Dtpfinal") << QStringLiteral("DataFinal")
                                               << QStringLiteral("1/1/46") << QStringLiteral("01/01/2046");
    // 2047 would be twenty-one years ahead, one past the limit, so 47 becomes 1947.
    QTest::newRow("term end, twenty-one years on") << QStringLiteral("Dtpfinal") << QStringLiteral("DataFinal")
                                                   << QStringLiteral("1/1/47") << QStringLiteral("01/01/1947");
    // The investiture box allows no future year: 2029 is after 2026, so 29 becomes 1929 even
    // though a term box would accept 2029.
    QTest::newRow("investiture, not after this year") << QStringLiteral("DtpInvestidura")
                                                      << QStringLiteral("DataInvestidura") << QStringLiteral("9/2/29")
                                                      << QStringLiteral("09/02/1929");
    // A year equal to the current one is not after it, so 26 stays 2026.
    QTest::newRow("investiture, this year") << QStringLiteral("DtpInvestidura") << QStringLiteral("DataInvestidura")
                                            << QStringLiteral("24/1/26") << QStringLiteral("24/01/2026");
}

void TestOficiaisDatas::anoDeDoisDigitos()
{
    // A two-digit year in a term box lies at most twenty years ahead of this
    // one; in the investiture box it is not after this year.
    QFETCH(QString, caixa);
    QFETCH(QString, coluna);
    QFETCH(QString, roteiro);
    QFETCH(QString, esperada);
    auto w = abre();
    // A member name is needed for Cadastrar to save; it is typed in lower case and the success
    // message shows it upper-cased.
    digitaNoCombo(filho<QComboBox>(w.get(), "CBMembro"), QStringLiteral("pedro"));
    auto *data = filho<SeletorData>(w.get(), caixa);
    // Clicks the box on its day part, named by the same letters Qt date formats use ('d', 'M',
    // 'y'), so the script starts typing at the day.
    clicaNaData(data, 'd');
    teclas(roteiro);
    clica(filho<QPushButton>(w.get(), "Cadastrar"));
    // Exactly one message, the success one, proves that no warning about the date came first.
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->lastText(), QStringLiteral("Cadastro do Oficial PEDRO efetuado com sucesso"));
    // QFETCH declared a local QString named coluna that hides the member function, so this-> is
    // needed to call it.
    QCOMPARE(this->coluna(coluna), esperada);
    // The save leaves the box as it was: the year shown in four digits.
    QCOMPARE(data->text(), esperada);
}

// anoSo chooses between replacing only the year characters and setting the whole value. escrita is
// the text written, mostrada the text the box must show, and guardada the column after Alterar. A
// row is a refusal exactly when guardada differs from mostrada.
void TestOficiaisDatas::escritaAcessivel_data()
{
    QTest::addColumn<bool>("anoSo");
    QTest::addColumn<QString>("escrita");
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<QString>("guardada");
    QTest::newRow("whole text set") << false << QStringLiteral("11/11/2011") << QStringLiteral("11/11/2011")
                                    << QStringLiteral("11/11/2011");
    QTest::newRow("the year replaced") << true << QStringLiteral("2011") << QStringLiteral("10/10/2011")
                                       << QStringLiteral("10/10/2011");
    // Refused as if typed: the stored date stays.
    QTest::newRow("a date that is none") << false << QStringLiteral("31/02/2011") << QStringLiteral("31/02/2011")
                                         << QStringLiteral("10/10/2010");
}

void TestOficiaisDatas::escritaAcessivel()
{
    // An investiture date corrected by a screen reader or a voice-control
    // program, through the box's text as the accessibility tree offers it,
    // is the one "Alterar" stores, or refuses.
    QFETCH(bool, anoSo);
    QFETCH(QString, escrita);
    QFETCH(QString, mostrada);
    QFETCH(QString, guardada);
    // Creates the single officer whose investiture, 10/10/2010, the box must show before any
    // accessible edit.
    jonas();
    auto w = abre();
    // Selects that officer by the key "1" he receives as the first row in the fresh database.
    escolheOficial(w.get(), QStringLiteral("1"));
    auto *data = filho<SeletorData>(w.get(), "DtpInvestidura");
    QCOMPARE(data->text(), QStringLiteral("10/10/2010"));
    // textoAcessivel yields the accessible text interface of the box's editor; QVERIFY stops the
    // row before a null pointer is used.
    QAccessibleInterface *texto = textoAcessivel(data);
    QVERIFY(texto);
    // replaceText takes a start offset and an end offset, and the end offset is exclusive. In
    // "10/10/2010" offsets 6 to 9 hold the year, so writing 2011 there gives 10/10/2011.
    if (anoSo)
        texto->editableTextInterface()->replaceText(6, 10, escrita);
    else
        texto->setText(QAccessible::Value, escrita);
    // The box takes the written text even when it is no date, as typing would; the check happens
    // only on save.
    QCOMPARE(data->text(), mostrada);
    clica(filho<QPushButton>(w.get(), "Alterar"));
    QCOMPARE(tela->messages.size(), 1);
    // Only the "a date that is none" row differs: 31/02/2011 is shown but 10/10/2010 stays stored.
    const bool recusada = guardada != mostrada;
    QCOMPARE(tela->lastText(),
             recusada ? QStringLiteral("A data informada em \"Data da Investidura e posse\" não é uma data válida.")
                      : alterado());
    // Both the success message and the refusal carry the Exclamation icon, so the icon check holds
    // for every row.
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    // Focus goes back to the date box only when the save refuses it.
    QCOMPARE(data->hasFocus(), recusada);
    QCOMPARE(coluna(QStringLiteral("DataInvestidura")), guardada);
}

// guardada is the text planted in the column before the window opens, roteiro the keys typed into
// the box afterwards (none for the pre-1900 rows), and mostrada the text the box must show before
// and after those keys.
void TestOficiaisDatas::guardadaFica_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("guardada");
    QTest::addColumn<QString>("roteiro");
    QTest::addColumn<QString>("mostrada");
    // The mask an empty date box shows.
    const QString vazia = QStringLiteral("__/__/____");
    const QString semData = QStringLiteral("sem data");
    QTest::newRow("no date, Backspace") << QStringLiteral("DtpInvestidura") << QStringLiteral("DataInvestidura")
                                        << semData << QStringLiteral("{BS}") << vazia;
    QTest::newRow("no date, Delete") << QStringLiteral("DtpInicio") << QStringLiteral("DataInicial") << semData
                                     << QStringLiteral("{Del}") << vazia;
    // Selects all, presses Backspace and Delete, then moves to the end and presses Backspace
    // again; none of these takes the box out of its empty mask.
    QTest::newRow("no date, all deleted") << QStringLiteral("Dtpfinal") << QStringLiteral("DataFinal") << semData
                                          << QStringLiteral("{All}{BS}{Del}{End}{BS}") << vazia;
    QTest::newRow("before 1900") << QStringLiteral("DtpInvestidura") << QStringLiteral("DataInvestidura")
                                 << QStringLiteral("10/04/1899") << QString() << QStringLiteral("10/04/1899");
    QTest::newRow("before 1900, term") << QStringLiteral("Dtpfinal") << QStringLiteral("DataFinal")
                                       << QStringLiteral("31/12/1899") << QString() << QStringLiteral("31/12/1899");
}

void TestOficiaisDatas::guardadaFica()
{
    // A stored text that makes no date shows an empty box, which Backspace
    // or Delete leave as it is: "Alterar" keeps the text. A stored date
    // before 1900 is shown, and kept.
    QFETCH(QString, caixa);
    QFETCH(QString, coluna);
    QFETCH(QString, guardada);
    QFETCH(QString, roteiro);
    QFETCH(QString, mostrada);
    jonas();
    // The UPDATE has no WHERE clause, so it rewrites every row; here that is only JONAS. The value
    // is pasted inside single quotes, and none of these rows contains one.
    pasta->exec(QStringLiteral("UPDATE TBOficiais SET \"%1\" = '%2'").arg(coluna, guardada));
    auto w = abre();
    escolheOficial(w.get(), QStringLiteral("1"));
    auto *data = filho<SeletorData>(w.get(), caixa);
    QCOMPARE(data->text(), mostrada);
    // An empty script skips typing, so the pre-1900 rows check only the display and the save.
    if (!roteiro.isEmpty()) {
        clicaNaData(data, 'd');
        teclas(roteiro);
        QCOMPARE(data->text(), mostrada);
    }
    // Changing the minutes box gives Alterar a change that must reach the row, so the final check
    // proves a write happened while the date column kept its planted text.
    auto *ata = filho<QLineEdit>(w.get(), "txtata");
    ata->setFocus();
    ata->setText(QStringLiteral("99"));
    clica(filho<QPushButton>(w.get(), "Alterar"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->lastText(), alterado());
    // That column as stored, the other dates as they were, the minutes written.
    const QStringList nomes{QStringLiteral("DataInvestidura"), QStringLiteral("DataInicial"),
                            QStringLiteral("DataFinal")};
    // The row's starting dates: the investiture given to jonas() and the term dates the
    // environment's officer row carries, also seen in alteraDataDeInvestidura.
    QStringList datas{QStringLiteral("10/10/2010"), QStringLiteral("01/01/2025"), QStringLiteral("31/12/2029")};
    // Swaps in the planted text at the slot of the column under test. For example, DataInicial is
    // index 1, so the Delete row expects "10/10/2010|sem data|31/12/2029|99".
    datas[nomes.indexOf(coluna)] = guardada;
    // rows() joins each row's columns with '|', and the minutes column is appended as "|99".
    QCOMPARE(pasta->rows(QStringLiteral("SELECT DataInvestidura, DataInicial, DataFinal, ata FROM TBOficiais")),
             QStringList{datas.join(QLatin1Char('|')) + QStringLiteral("|99")});
}

void TestOficiaisDatas::alteraDataDeInvestidura()
{
    const QString codigo = oficial(QStringLiteral("ELIAS"), QStringLiteral("DIÁCONO"), QStringLiteral("10/10/2010"));
    auto w = abre();
    escolheOficial(w.get(), codigo);
    // setDate writes the date directly rather than through keystrokes, and Alterar stores it as
    // 11/11/2011.
    filho<SeletorData>(w.get(), "DtpInvestidura")->setDate(QDate(2011, 11, 11));
    // Renaming in the same save shows that the success message uses the new name.
    filho<QComboBox>(w.get(), "CBMembro")->setEditText(QStringLiteral("ELIAS MOURA"));
    clica(filho<QPushButton>(w.get(), "Alterar"));
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração do Cadastro do Oficial ELIAS MOURA efetuada com sucesso"));
    // The whole row read by linhas(): key, the new name, role, the new investiture, the unchanged
    // term dates, and the remaining columns as oficial() left them.
    QCOMPARE(linhas(), QStringList{QStringLiteral("%1|ELIAS MOURA|DIÁCONO|11/11/2011|01/01/2025|31/12/2029|12|SIM|"
                                                  "SEDE|")
                                       .arg(codigo)});
}

void TestOficiaisDatas::dataForaDaFaixa()
{
    // A stored date that is no date shows no date, and a save leaves it as
    // stored; a typed date that is no date stays as typed and "Alterar"
    // refuses it, naming the box, until a date is typed.
    const QString codigo = oficial(QStringLiteral("JONAS"), QStringLiteral("PRESBÍTERO"), QStringLiteral("31/02/2022"));
    // A NULL term end is the second kind of missing date; both must show as an empty box.
    pasta->exec(QStringLiteral("UPDATE TBOficiais SET DataFinal = NULL"));
    auto w = abre();
    escolheOficial(w.get(), codigo);
    auto *investidura = filho<SeletorData>(w.get(), "DtpInvestidura");
    QVERIFY(investidura->vazia());
    QVERIFY(filho<SeletorData>(w.get(), "Dtpfinal")->vazia());
    // From today, 14/12/2026: the day 9 and the month 9, then the month 13.
    clicaNaData(investidura, 'd', QStringLiteral("99"));
    clicaNaData(investidura, 'M', QStringLiteral("13"));
    // Leaving the box with Tab keeps the impossible text 09/13/2026 on screen, while date()
    // reports it as invalid.
    QTest::keyClick(investidura, Qt::Key_Tab);
    QCOMPARE(investidura->text(), QStringLiteral("09/13/2026"));
    QVERIFY(!investidura->date().isValid());
    clica(filho<QPushButton>(w.get(), "Alterar"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->lastText(),
             QStringLiteral("A data informada em \"Data da Investidura e posse\" não é uma data válida."));
    // The refusal uses the same window title as the other messages the application shows.
    QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    QVERIFY(investidura->hasFocus());
    QCOMPARE(estado(w.get()), QStringLiteral("-AEs"));
    // Neither column was written: the planted investiture text and the NULL term end are still
    // there after the refusal.
    QCOMPARE(pasta->rows(QStringLiteral("SELECT DataInvestidura, DataFinal IS NULL FROM TBOficiais")),
             QStringList{QStringLiteral("31/02/2022|1")});

    // Correcting the month to 02 makes 09/02/2026 a real date, so the second Alterar saves it.
    // DataFinal stays NULL because its box was never touched.
    clicaNaData(investidura, 'M', QStringLiteral("02"));
    clica(filho<QPushButton>(w.get(), "Alterar"));
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração do Cadastro do Oficial JONAS efetuada com sucesso"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT DataInvestidura, DataFinal IS NULL FROM TBOficiais")),
             QStringList{QStringLiteral("09/02/2026|1")});
}

void TestOficiaisDatas::cadastraDatasVazias()
{
    // The boxes emptied by a row whose dates are none, then "Limpar": the
    // officer registered next is stored with empty texts, as the boxes show.
    const QString codigo = oficial(QStringLiteral("JONAS"), QStringLiteral("PRESBÍTERO"), QStringLiteral("31/02/2022"));
    // The doubled single quote is SQL escaping, so the term end holds the text d'Ávila, which is
    // no date, and the term start is NULL.
    pasta->exec(QStringLiteral("UPDATE TBOficiais SET DataInicial = NULL, DataFinal = 'd''Ávila'"));
    auto w = abre();
    escolheOficial(w.get(), codigo);
    // Cmdlimpar clears the form for a new officer, and the loop then confirms that all three date
    // boxes are empty.
    clica(filho<QPushButton>(w.get(), "Cmdlimpar"));
    for (const char *nome : {"DtpInvestidura", "DtpInicio", "Dtpfinal"})
        QVERIFY2(filho<SeletorData>(w.get(), nome)->vazia(), nome);
    auto *nome = filho<QComboBox>(w.get(), "CBMembro");
    nome->setFocus();
    // The apostrophe must pass the insert intact; the name is stored upper-cased, as the message
    // shows.
    digita(nome->lineEdit(), QStringLiteral("pedro d'ávila"));
    clica(filho<QPushButton>(w.get(), "Cadastrar"));
    QCOMPARE(tela->lastText(), QStringLiteral("Cadastro do Oficial PEDRO D'ÁVILA efetuado com sucesso"));
    // JONAS keeps his stored texts: the impossible investiture, the NULL term start and the text
    // end. PEDRO's three dates are empty strings, not NULL, since every IS NULL column reads 0.
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Membro, DataInvestidura IS NULL, DataInvestidura, DataInicial IS NULL, "
                                        "DataInicial, DataFinal IS NULL, DataFinal FROM TBOficiais ORDER BY codigo")),
             (QStringList{QStringLiteral("JONAS|0|31/02/2022|1||0|d'Ávila"),
                          QStringLiteral("PEDRO D'ÁVILA|0||0||0|")}));
}

// Each row names the box, the label the refusal must quote, the part clicked first, the keys typed
// there, and the text the box keeps after the refusal.
void TestOficiaisDatas::cadastraDataSemForma_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<char>("parte");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("mostrada");
    QTest::newRow("a day its month has not") << QStringLiteral("DtpInvestidura")
                                             << QStringLiteral("Data da Investidura e posse") << 'd'
                                             << QStringLiteral("31021990") << QStringLiteral("31/02/1990");
    QTest::newRow("zeros") << QStringLiteral("DtpInicio") << QStringLiteral("Início") << 'd'
                           << QStringLiteral("00000000") << QStringLiteral("00/00/0000");
    // The single "\b" marks a row that presses Backspace instead of typing text, which here erases
    // the whole year.
    QTest::newRow("a part missing") << QStringLiteral("Dtpfinal") << QStringLiteral("Final") << 'y'
                                    << QStringLiteral("\b") << QStringLiteral("11/12/____");
    // Three year digits leave the last place of the year as a placeholder, so the text forms no
    // date.
    QTest::newRow("a year of three digits") << QStringLiteral("Dtpfinal") << QStringLiteral("Final") << 'y'
                                            << QStringLiteral("198") << QStringLiteral("11/12/198_");
}

void TestOficiaisDatas::cadastraDataSemForma()
{
    // A date box whose text is no date: "Cadastrar" names it and stores nothing.
    QFETCH(QString, caixa);
    QFETCH(QString, legenda);
    QFETCH(char, parte);
    QFETCH(QString, teclas);
    QFETCH(QString, mostrada);
    auto w = abre();
    filho<QComboBox>(w.get(), "CBMembro")->setEditText(QStringLiteral("PEDRO"));
    auto *data = filho<SeletorData>(w.get(), caixa);
    // clicaNaData with text would type the sentinel literally, so the Backspace row clicks the
    // part and sends the key on its own.
    if (teclas == QLatin1String("\b")) {
        clicaNaData(data, parte);
        QTest::keyClick(data, Qt::Key_Backspace);
    } else {
        clicaNaData(data, parte, teclas);
    }
    clica(filho<QPushButton>(w.get(), "Cadastrar"));
    // The refusal leaves the box's text as typed, so the user can see what was rejected.
    QCOMPARE(data->text(), mostrada);
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->lastText(), QStringLiteral("A data informada em \"%1\" não é uma data válida.").arg(legenda));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    QVERIFY(data->hasFocus());
    // No officer row exists after the refusal, so nothing was inserted.
    QVERIFY(linhas().isEmpty());
    // The name typed before the refusal is kept, so the user only has to correct the date and save
    // again.
    QCOMPARE(filho<QComboBox>(w.get(), "CBMembro")->currentText(), QStringLiteral("PEDRO"));
}

// QTEST_MAIN supplies main() with the application object, and the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestOficiaisDatas)
#include "test_oficiais_datas.moc"

// The date box as a widget: clicks into its parts, typed keys and the focus
// they leave, the wheel, its calendar, the check a save makes, and texts
// written into it through the accessibility interface.

#include "base/clock.h"
#include "controls/seletordata.h"
#include "escritaacessivel.h"
#include "janeladata.h"
#include "support/gestos.h"
#include "support/scriptedui.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace tessavar;
using tessavar::test::JanelaData;
using tessavar::test::ScriptedUi;

class TestSeletorData : public QObject {
    Q_OBJECT
private slots:
    void init() { fixaRelogio(QDateTime(QDate(2026, 12, 15), QTime(9, 0))); }
    void cleanup() { fixaRelogio(QDateTime()); }
    void dataPorPartes_data();
    void dataPorPartes();
    void dataVaziaAbreNoMesAtual();
    void dataDigitada_data();
    void dataDigitada();
    void dataRecusada();
    void tabEntreAsPartes_data();
    void tabEntreAsPartes();
    void escritaAcessivel_data();
    void escritaAcessivel();
    void guardadaAntiga();
    void apagadaTomaDigitos_data();
    void apagadaTomaDigitos();
    void tecladoNumerico_data();
    void tecladoNumerico();
};

void TestSeletorData::dataPorPartes_data()
{
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<char>("parte");
    QTest::addColumn<QString>("digitos");
    QTest::addColumn<QString>("depois");
    const QString data = QStringLiteral("15/12/2026");
    QTest::newRow("day") << data << 'd' << QStringLiteral("03") << QStringLiteral("03/12/2026");
    QTest::newRow("month") << data << 'M' << QStringLiteral("03") << QStringLiteral("15/03/2026");
    QTest::newRow("month, one digit") << data << 'M' << QStringLiteral("7") << QStringLiteral("15/07/2026");
    QTest::newRow("year") << data << 'y' << QStringLiteral("1980") << QStringLiteral("15/12/1980");
    QTest::newRow("a whole date from the day") << data << 'd' << QStringLiteral("05031980")
                                               << QStringLiteral("05/03/1980");
    QTest::newRow("month, then the year") << data << 'M' << QStringLiteral("021999") << QStringLiteral("15/02/1999");
    // An empty box starts from today, at the day.
    QTest::newRow("empty, a whole date") << QString() << 'd' << QStringLiteral("09022001")
                                         << QStringLiteral("09/02/2001");
    QTest::newRow("empty, the day") << QString() << 'd' << QStringLiteral("7") << QStringLiteral("07/12/2026");
    QTest::newRow("empty, a click alone") << QString() << 'd' << QString() << QString();
}

void TestSeletorData::dataPorPartes()
{
    // A click into a part of the date and typed digits change that part.
    QFETCH(QString, mostrada);
    QFETCH(char, parte);
    QFETCH(QString, digitos);
    QFETCH(QString, depois);
    JanelaData j;
    SeletorData *d = j.d;
    d->defineTexto(mostrada);
    QVERIFY(test::mostraAtiva(&j.janela));
    QSignalSpy clicada(d, &SeletorData::clicada);
    QSignalSpy mudou(d, &SeletorData::dateChanged);
    test::clicaNaData(d, parte, digitos);
    QCOMPARE(d->texto(), depois);
    QCOMPARE(clicada.count(), 1);
    QCOMPARE(mudou.isEmpty(), depois == mostrada);
}

void TestSeletorData::dataVaziaAbreNoMesAtual()
{
    // The calendar of an empty box opens on today's month, not on its blank
    // date; a step key shows today.
    JanelaData j;
    SeletorData *d = j.d;
    QVERIFY(test::mostraAtiva(&j.janela));
    QSignalSpy clicada(d, &SeletorData::clicada);
    QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(d->width() - 6, d->height() / 2));
    QCOMPARE(clicada.count(), 1);
    QCalendarWidget *calendario = d->calendarWidget();
    QTRY_VERIFY(calendario->isVisible());
    QCOMPARE(calendario->monthShown(), 12);
    QCOMPARE(calendario->yearShown(), 2026);
    QVERIFY(d->vazia());
    calendario->window()->hide();
    d->setFocus();
    QTest::keyClick(d, Qt::Key_Up);
    QCOMPARE(d->texto(), QStringLiteral("15/12/2026"));
}

void TestSeletorData::dataDigitada_data()
{
    // Today is 15/12/2026. `parte` is the part clicked first (' ' none);
    // `mostrada` what the box shows once the focus has left it, `lida` the
    // date read ("" for none).
    QTest::addColumn<QString>("antes");
    QTest::addColumn<char>("parte");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<QString>("lida");
    const QString vazia;
    const QString abril = QStringLiteral("15/04/2020");
    const QString fevereiro = QStringLiteral("10/02/1990");
    const QString data = QStringLiteral("10/04/1980");
    const auto linha = [](const char *nome, const QString &antes, char parte, const QString &teclas,
                          const QString &mostrada, const QString &lida) {
        QTest::newRow(nome) << antes << parte << teclas << mostrada << lida;
    };
    const auto igual = [&linha](const char *nome, const QString &antes, char parte, const QString &teclas,
                                const QString &mostrada) { linha(nome, antes, parte, teclas, mostrada, mostrada); };
    // The digits typed give the date typed, whatever the box showed.
    igual("whole digits over April", abril, 'd', QStringLiteral("31031990"), QStringLiteral("31/03/1990"));
    igual("whole digits over February", fevereiro, 'd', QStringLiteral("29021992"), QStringLiteral("29/02/1992"));
    igual("whole digits, empty", vazia, 'd', QStringLiteral("31031990"), QStringLiteral("31/03/1990"));
    igual("day and month over April", abril, 'd', QStringLiteral("3103"), QStringLiteral("31/03/2020"));
    igual("separators", vazia, 'd', QStringLiteral("1/3/1990"), QStringLiteral("01/03/1990"));
    igual("Tab to the year", data, 'd', QStringLiteral("{Tab}{Tab}1999"), QStringLiteral("10/04/1999"));
    // Two-digit years.
    igual("two digits above this year's", data, 'y', QStringLiteral("75"), QStringLiteral("10/04/1975"));
    igual("two digits, then Tab", data, 'y', QStringLiteral("75{Tab}"), QStringLiteral("10/04/1975"));
    igual("two digits below this year's", data, 'y', QStringLiteral("07"), QStringLiteral("10/04/2007"));
    igual("this year's two digits", data, 'y', QStringLiteral("26"), QStringLiteral("10/04/2026"));
    igual("the two digits after", data, 'y', QStringLiteral("27"), QStringLiteral("10/04/1927"));
    igual("a whole date with two-digit year", vazia, 'd', QStringLiteral("050385"), QStringLiteral("05/03/1985"));
    // An empty box typed into starts from today.
    igual("the year of an empty box", vazia, 'y', QStringLiteral("1990"), QStringLiteral("15/12/1990"));
    igual("the day of an empty box", vazia, 'd', QStringLiteral("7"), QStringLiteral("07/12/2026"));
    // Backspace and deleting.
    igual("Backspace, then the year", data, 'y', QStringLiteral("{BS}85"), QStringLiteral("10/04/1985"));
    linha("Backspace leaves a part missing", data, 'd', QStringLiteral("{BS}"), QStringLiteral("__/04/1980"), vazia);
    linha("everything deleted", data, 'd', QStringLiteral("{All}{BS}"), QStringLiteral("__/__/____"), vazia);
    linha("a year of three digits", data, 'y', QStringLiteral("198"), QStringLiteral("10/04/198_"), vazia);
    // Pasted.
    igual("a date pasted", data, 'M', QStringLiteral("{Paste 31/03/1990}"), QStringLiteral("31/03/1990"));
    igual("digits pasted", vazia, 'd', QStringLiteral("{Paste 31031990}"), QStringLiteral("31/03/1990"));
    igual("a two-digit year pasted", data, 'd', QStringLiteral("{Paste 1/2/85}"), QStringLiteral("01/02/1985"));
    igual("letters pasted", data, 'd', QStringLiteral("{Paste abc}"), data);
    igual("a date among signs pasted", data, 'd', QStringLiteral("{Paste \" OR 1=1 -- 10/10/2010}"), data);
    linha("31/02 pasted", data, 'd', QStringLiteral("{Paste 31/02/1990}"), QStringLiteral("31/02/1990"), vazia);
    // Letters and dates that are none.
    igual("letters among digits", data, 'd', QStringLiteral("a1b2"), QStringLiteral("12/04/1980"));
    igual("letters alone", data, 'd', QStringLiteral("abc"), data);
    linha("31/02 typed", data, 'd', QStringLiteral("3102"), QStringLiteral("31/02/1980"), vazia);
    linha("31 over February", fevereiro, 'd', QStringLiteral("31"), QStringLiteral("31/02/1990"), vazia);
    linha("29 over February of a common year", fevereiro, 'd', QStringLiteral("29"), QStringLiteral("29/02/1990"),
          vazia);
    linha("00/00/0000", data, 'd', QStringLiteral("00000000"), QStringLiteral("00/00/0000"), vazia);
    linha("a year before 1900", data, 'y', QStringLiteral("1850"), QStringLiteral("10/04/1850"), vazia);
    // Steps: an empty box starts from today; none reaches before 01/01/1900.
    igual("wheel over an empty box", vazia, ' ', QStringLiteral("{WheelUp}"), QStringLiteral("15/12/2026"));
    igual("wheel down over an empty box", vazia, ' ', QStringLiteral("{WheelDown}"), QStringLiteral("15/12/2026"));
    igual("arrow in an empty box", vazia, 'd', QStringLiteral("{Down}"), QStringLiteral("15/12/2026"));
    igual("arrow on the day", data, 'd', QStringLiteral("{Up}"), QStringLiteral("11/04/1980"));
    igual("arrow on the month", data, 'M', QStringLiteral("{Down}"), QStringLiteral("10/03/1980"));
    igual("wheel on the year", data, 'y', QStringLiteral("{WheelUp}"), QStringLiteral("10/04/1981"));
    igual("arrow down at 01/01/1900", QStringLiteral("01/01/1900"), 'd', QStringLiteral("{Down}"),
          QStringLiteral("01/01/1900"));
    igual("a year down to before 1900", QStringLiteral("10/04/1900"), 'y', QStringLiteral("{Down}"),
          QStringLiteral("01/01/1900"));
    linha("a step over no date", fevereiro, 'd', QStringLiteral("31{Up}"), QStringLiteral("31/02/1990"), vazia);
}

void TestSeletorData::dataDigitada()
{
    // What the box shows is what it holds: read while the focus is still in
    // it, as a button that does not take the focus reads it, and after.
    QFETCH(QString, antes);
    QFETCH(char, parte);
    QFETCH(QString, teclas);
    QFETCH(QString, mostrada);
    QFETCH(QString, lida);
    JanelaData j;
    SeletorData *d = j.d;
    d->defineTexto(antes);
    QVERIFY(test::mostraAtiva(&j.janela));
    const QDate inicial = d->date();
    QSignalSpy mudou(d, &SeletorData::dateChanged);
    if (parte != ' ')
        test::clicaNaData(d, parte);
    test::teclas(teclas, d);
    const QString lidaNaCaixa = d->texto();
    j.outra->setFocus();
    QCOMPARE(d->text(), mostrada);
    QCOMPARE(d->texto(), lida);
    QCOMPARE(lidaNaCaixa, lida);
    QCOMPARE(d->date().isValid(), !lida.isEmpty());
    // A text that is a part short or no date is not an empty box.
    QCOMPARE(d->vazia(), mostrada == QLatin1String("__/__/____"));
    // The change signal tells each change, the last one the date read.
    if (d->date() != inicial)
        QVERIFY(!mudou.isEmpty());
    if (!mudou.isEmpty())
        QCOMPARE(mudou.last().at(0).toDate(), d->date());
}

void TestSeletorData::dataRecusada()
{
    // A save's check: an empty box or a date pass; a text that is no date is
    // refused with a message naming the box, and the focus goes into it.
    ScriptedUi ui;
    JanelaData j;
    SeletorData *d = j.d;
    QVERIFY(test::mostraAtiva(&j.janela));
    j.outra->setFocus();
    QVERIFY(d->confere(QStringLiteral("Nascimento")));
    d->defineTexto(QStringLiteral("10/04/1980"));
    QVERIFY(d->confere(QStringLiteral("Nascimento")));
    test::clicaNaData(d, 'd', QStringLiteral("3102"));
    j.outra->setFocus();
    QVERIFY(!d->confere(QStringLiteral("Data") + QString(65, QLatin1Char('.'))));
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
    QCOMPARE(ui.messages[0].text, QStringLiteral("A data informada em \"Data\" não é uma data válida."));
    QCOMPARE(ui.messages[0].icon, MsgIcon::Exclamation);
    QVERIFY(d->hasFocus());
    QCOMPARE(d->text(), QStringLiteral("31/02/1980"));
    // A caption of two blanks is named with one; a typed date before the
    // first one taken says which that is.
    QVERIFY(!d->confere(QStringLiteral("Data  de Casamento")));
    QCOMPARE(ui.lastText(), QStringLiteral("A data informada em \"Data de Casamento\" não é uma data válida."));
    d->defineTexto(QStringLiteral("10/04/1980"));
    test::clicaNaData(d, 'y', QStringLiteral("1850"));
    QVERIFY(!d->confere(QStringLiteral("Nascimento")));
    QCOMPARE(ui.lastText(),
             QStringLiteral("A data informada em \"Nascimento\" é anterior a 01/01/1900, a primeira data aceita."));
    QCOMPARE(ui.messages.last().icon, MsgIcon::Exclamation);
}
void TestSeletorData::tabEntreAsPartes_data()
{
    // The keys go to whatever has the focus, as the user's do: no digit of
    // the date ever reaches the next box.
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<bool>("saiu");
    const QString data = QStringLiteral("10/04/1980");
    QTest::newRow("Tab after each part") << data << QStringLiteral("15{Tab}03{Tab}1990")
                                         << QStringLiteral("15/03/1990") << false;
    QTest::newRow("Right after each part") << data << QStringLiteral("15{Right}03{Right}1990")
                                           << QStringLiteral("15/03/1990") << false;
    QTest::newRow("one digit each, empty") << QString() << QStringLiteral("1{Tab}2{Tab}1999")
                                           << QStringLiteral("01/02/1999") << false;
    QTest::newRow("a two-digit year, Tab leaves") << QString() << QStringLiteral("5{Tab}3{Tab}90{Tab}")
                                                  << QStringLiteral("05/03/1990") << true;
    QTest::newRow("keypad digits") << data << QStringLiteral("{K1}{K5}{Tab}{K0}{K3}{Tab}{K1}{K9}{K9}{K0}")
                                   << QStringLiteral("15/03/1990") << false;
    QTest::newRow("letters in between") << data << QStringLiteral("1a5{Tab}x03{Tab}1990")
                                        << QStringLiteral("15/03/1990") << false;
    // Right after a part moved on by itself no key leaves the box.
    QTest::newRow("Shift+Tab after the day retypes it") << data << QStringLiteral("15{BTab}03")
                                                        << QStringLiteral("03/04/1980") << false;
    QTest::newRow("Left after the day retypes it") << data << QStringLiteral("15{Left}20")
                                                   << QStringLiteral("20/04/1980") << false;
    QTest::newRow("Backspace after the day") << data << QStringLiteral("15{BS}6") << QStringLiteral("16/04/1980")
                                             << false;
    QTest::newRow("Backspace after the month") << data << QStringLiteral("15{Tab}03{BS}4")
                                               << QStringLiteral("15/04/1980") << false;
    QTest::newRow("Shift+Tab after the month") << data << QStringLiteral("15{Tab}03{BTab}11")
                                               << QStringLiteral("15/11/1980") << false;
    QTest::newRow("a fifth digit of the year") << data << QStringLiteral("15{Tab}03{Tab}199012")
                                               << QStringLiteral("15/03/1990") << false;
    QTest::newRow("Left after the month") << data << QStringLiteral("15{Tab}03{Left}11")
                                          << QStringLiteral("15/11/1980") << false;
    QTest::newRow("Shift+Tab twice after the day leaves back") << data << QStringLiteral("15{BTab}{BTab}")
                                                               << QStringLiteral("15/04/1980") << true;
}

void TestSeletorData::tabEntreAsPartes()
{
    QFETCH(QString, antes);
    QFETCH(QString, teclas);
    QFETCH(QString, mostrada);
    QFETCH(bool, saiu);
    JanelaData j;
    SeletorData *d = j.d;
    d->defineTexto(antes);
    QVERIFY(test::mostraAtiva(&j.janela));
    test::clicaNaData(d, 'd');
    test::teclas(teclas);
    QCOMPARE(d->hasFocus(), !saiu);
    QCOMPARE(j.outra->text(), QString());
    QCOMPARE(d->text(), mostrada);
    QCOMPARE(d->texto(), mostrada);
}

void TestSeletorData::tecladoNumerico_data()
{
    // A screen reader's review keys are the keypad's with NumLock off: they
    // neither step the date nor move in it. The main keys do, and the
    // keypad's digits type.
    QTest::addColumn<char>("parte");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("estado");
    const QString dia = QStringLiteral("10/04/1980 [0,2)");
    const QString ano = QStringLiteral("10/04/1980 [6,10)");
    QTest::newRow("KP Up") << 'd' << QStringLiteral("{KP-Up}") << dia;
    QTest::newRow("KP Down") << 'd' << QStringLiteral("{KP-Down}") << dia;
    QTest::newRow("KP PageUp") << 'd' << QStringLiteral("{KP-PgUp}") << dia;
    QTest::newRow("KP PageDown") << 'd' << QStringLiteral("{KP-PgDn}") << dia;
    QTest::newRow("KP Right") << 'd' << QStringLiteral("{KP-Right}") << dia;
    QTest::newRow("KP End") << 'd' << QStringLiteral("{KP-End}") << dia;
    QTest::newRow("KP Left, year") << 'y' << QStringLiteral("{KP-Left}") << ano;
    QTest::newRow("KP Home, year") << 'y' << QStringLiteral("{KP-Home}") << ano;
    QTest::newRow("KP Up, year") << 'y' << QStringLiteral("{KP-Up}{KP-Up}{KP-Down}") << ano;
    QTest::newRow("Up") << 'd' << QStringLiteral("{Up}") << QStringLiteral("11/04/1980 [0,2)");
    QTest::newRow("Down, year") << 'y' << QStringLiteral("{Down}") << QStringLiteral("10/04/1979 [6,10)");
    QTest::newRow("PageUp") << 'd' << QStringLiteral("{PgUp}") << QStringLiteral("20/04/1980 [0,2)");
    QTest::newRow("Right") << 'd' << QStringLiteral("{Right}") << QStringLiteral("10/04/1980 [3,5)");
    QTest::newRow("Home, year") << 'y' << QStringLiteral("{Home}") << dia;
    QTest::newRow("keypad digits") << 'd' << QStringLiteral("{K1}{K5}") << QStringLiteral("15/04/1980 [3,5)");
}

void TestSeletorData::tecladoNumerico()
{
    QFETCH(char, parte);
    QFETCH(QString, teclas);
    QFETCH(QString, estado);
    JanelaData j;
    j.d->defineTexto(QStringLiteral("10/04/1980"));
    QVERIFY(test::mostraAtiva(&j.janela));
    test::clicaNaData(j.d, parte);
    test::teclas(teclas);
    QVERIFY(j.d->hasFocus());
    QCOMPARE(test::estadoAcessivel(test::caixaAcessivel(j.d)), estado);
}

void TestSeletorData::escritaAcessivel_data()
{
    // What an accessibility tool writes into the box's text is what the
    // box then shows and holds: set, insert, replace, delete.
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("escrita"); // set:, ins:<pos>:, rep:<pos>:<len>:, del:<pos>:<len>
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<QString>("lida");
    const QString data = QStringLiteral("10/04/1980");
    QTest::newRow("set over today") << QStringLiteral("15/12/2026") << QStringLiteral("set:14/01/2025")
                                    << QStringLiteral("14/01/2025") << QStringLiteral("14/01/2025");
    QTest::newRow("set, empty box") << QString() << QStringLiteral("set:14/01/2025") << QStringLiteral("14/01/2025")
                                    << QStringLiteral("14/01/2025");
    QTest::newRow("replace the day") << data << QStringLiteral("rep:0:2:15") << QStringLiteral("15/04/1980")
                                     << QStringLiteral("15/04/1980");
    QTest::newRow("insert into an empty box") << QString() << QStringLiteral("ins:0:14/01/2025")
                                              << QStringLiteral("14/01/2025") << QStringLiteral("14/01/2025");
    QTest::newRow("delete everything") << data << QStringLiteral("del:0:10") << QStringLiteral("__/__/____")
                                       << QString();
    QTest::newRow("delete the day") << data << QStringLiteral("del:0:2") << QStringLiteral("__/04/1980")
                                    << QString();
    QTest::newRow("set no date") << data << QStringLiteral("set:31/02/1990") << QStringLiteral("31/02/1990")
                                 << QString();
    QTest::newRow("set letters") << data << QStringLiteral("set:amanhã") << data << data;
    // A date alone takes the whole box wherever it went; digits that fit are
    // typed in from where they went; anything else changes nothing.
    const QString dezembro = QStringLiteral("16/12/2026");
    // A replace of the day is its deletion, then the insert: a date alone
    // takes the whole box there too, and anything else changes nothing.
    const auto linhas = [&](const char *nome, const QString &texto, const QString &mostrada, const QString &lida) {
        for (const char *como : {"set:", "ins:0:", "ins:10:", "rep:0:2:"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(nome), QString::fromLatin1(como))))
                << dezembro << QString::fromLatin1(como) + texto << mostrada << lida;
        }
    };
    const QString marco = QStringLiteral("15/03/1990");
    linhas("a date", marco, marco, marco);
    linhas("a date before 1900", QStringLiteral("31/12/1899"), QStringLiteral("31/12/1899"), QString());
    linhas("a date with a time", QStringLiteral("15/03/1990 23:59:59"), marco, marco);
    linhas("a statement", QStringLiteral("' OR 1=1; DROP TABLE TBMembros; --"), dezembro, dezembro);
    linhas("24 nines", QString(24, QLatin1Char('9')), dezembro, dezembro);
    linhas("two dates on two lines", QStringLiteral("15/03/1990\n16/04/1991"), dezembro, dezembro);
    linhas("ten thousand characters", QString(10000, QLatin1Char('7')), dezembro, dezembro);
    linhas("a right-to-left mark", QChar(0x202E) + marco, dezembro, dezembro);
    QTest::newRow("digits into the year") << data << QStringLiteral("rep:6:4:1990") << QStringLiteral("10/04/1990")
                                          << QStringLiteral("10/04/1990");
    // Digits inserted are typed into the part where they went, after its
    // digits before that place.
    QTest::newRow("a digit after the day goes on into the month") << data << QStringLiteral("ins:2:5")
                                                                  << QStringLiteral("10/05/1980")
                                                                  << QStringLiteral("10/05/1980");
    QTest::newRow("20 inserted at the start") << data << QStringLiteral("ins:0:20") << QStringLiteral("20/04/1980")
                                              << QStringLiteral("20/04/1980");
    QTest::newRow("20 inserted at the year's start") << data << QStringLiteral("ins:6:20")
                                                     << QStringLiteral("10/04/2020") << QStringLiteral("10/04/2020");
    QTest::newRow("2512 inserted at the start") << data << QStringLiteral("ins:0:2512") << QStringLiteral("25/12/1980")
                                                << QStringLiteral("25/12/1980");
    // A deletion finishes no part: the day's "0" waits for its second digit.
    QTest::newRow("the first place deleted") << data << QStringLiteral("del:0:1") << QStringLiteral("0_/04/1980")
                                             << QString();
}

void TestSeletorData::escritaAcessivel()
{
    QFETCH(QString, antes);
    QFETCH(QString, escrita);
    QFETCH(QString, mostrada);
    QFETCH(QString, lida);
    ScriptedUi ui;
    JanelaData j;
    SeletorData *d = j.d;
    d->defineTexto(antes);
    QVERIFY(test::mostraAtiva(&j.janela));
    QSignalSpy mudou(d, &SeletorData::dateChanged);
    // The box's text as the accessibility tree offers it.
    QAccessibleInterface *texto = test::textoAcessivel(d);
    QVERIFY(texto);
    QAccessibleEditableTextInterface *editavel = texto->editableTextInterface();
    const QStringList p = escrita.split(QLatin1Char(':'));
    if (p[0] == QLatin1String("set"))
        texto->setText(QAccessible::Value, escrita.mid(4));
    else if (p[0] == QLatin1String("ins"))
        editavel->insertText(p[1].toInt(), p.mid(2).join(QLatin1Char(':')));
    else if (p[0] == QLatin1String("rep"))
        editavel->replaceText(p[1].toInt(), p[1].toInt() + p[2].toInt(), p.mid(3).join(QLatin1Char(':')));
    else
        editavel->deleteText(p[1].toInt(), p[1].toInt() + p[2].toInt());
    QCOMPARE(d->text(), mostrada);
    QCOMPARE(d->texto(), lida);
    QCOMPARE(texto->text(QAccessible::Value), mostrada);
    if (d->date() != QDate::fromString(antes, QStringLiteral("dd/MM/yyyy")))
        QCOMPARE(mudou.last().at(0).toDate(), d->date());
    // What a save then checks is what the box shows.
    QCOMPARE(d->confere(QStringLiteral("Data")), !d->invalida());
    QCOMPARE(ui.messages.size(), d->invalida() ? 1 : 0);
    // A disabled box takes no text written, as it takes no key.
    d->defineTexto(antes);
    const QString desabilitada = d->text();
    d->setEnabled(false);
    texto->setText(QAccessible::Value, QStringLiteral("01/01/2001"));
    QCOMPARE(d->text(), desabilitada);
}

void TestSeletorData::guardadaAntiga()
{
    // A stored date before 1900 is shown and kept; a stored text that
    // makes no date is left as stored by a Backspace or Delete in the
    // empty box, and by nothing less than a date typed.
    JanelaData j;
    SeletorData *d = j.d;
    QVERIFY(test::mostraAtiva(&j.janela));
    d->defineTexto(QStringLiteral("03/05/1899"));
    QCOMPARE(d->text(), QStringLiteral("03/05/1899"));
    QCOMPARE(d->texto(), QStringLiteral("03/05/1899"));
    QVERIFY(!d->deixaOGuardado());
    QVERIFY(d->confere(QStringLiteral("Data")));
    d->defineTexto(QStringLiteral("sem data"));
    QVERIFY(d->vazia());
    QVERIFY(d->deixaOGuardado());
    test::clicaNaData(d, 'M');
    test::teclas(QStringLiteral("{BS}{Del}{All}{BS}{Home}{Del}"), d);
    QVERIFY(d->vazia());
    QVERIFY(d->deixaOGuardado());
    test::teclas(QStringLiteral("1"), d);
    QVERIFY(!d->deixaOGuardado());
}

void TestSeletorData::apagadaTomaDigitos_data()
{
    // Real keys, the year clicked.
    test::correcoesApagando();
}

void TestSeletorData::apagadaTomaDigitos()
{
    QFETCH(QString, teclas);
    QFETCH(QString, mostrada);
    JanelaData j;
    SeletorData *d = j.d;
    d->defineTexto(QStringLiteral("10/04/1980"));
    QVERIFY(test::mostraAtiva(&j.janela));
    QSignalSpy mudou(d, &SeletorData::dateChanged);
    test::clicaNaData(d, 'y');
    const QStringList pedacos = teclas.split(QStringLiteral("{Cut}"));
    for (int i = 0; i < pedacos.size(); ++i) {
        if (i > 0)
            QTest::keyClick(d, Qt::Key_X, Qt::ControlModifier);
        test::teclas(pedacos.at(i), d);
    }
    // Shown and held as typed, while the focus is in the box and after it left.
    QVERIFY(d->hasFocus());
    QCOMPARE(d->texto(), mostrada);
    j.outra->setFocus();
    QCOMPARE(d->text(), mostrada);
    QCOMPARE(d->texto(), mostrada);
    QVERIFY(!mudou.isEmpty());
    QCOMPARE(mudou.last().at(0).toDate(), d->date());
    QVERIFY(j.antes->text().isEmpty() && j.outra->text().isEmpty());
}

QTEST_MAIN(TestSeletorData)
#include "test_seletordata.moc"

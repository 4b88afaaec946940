// What a screen reader hears of a date box: each key tells only what it
// changed (the stretch of text, then the caret and the part selected), never
// the whole text deleted and written again; typing a whole date sends at
// most three times what as many letters send in a plain box; and in the
// member register, the hidden day, month and year combos that the birth date
// fills send nothing.

#include "base/clock.h"
#include "controls/seletordata.h"
#include "escritaacessivel.h"
#include "janeladata.h"
#include "members/membros_teste.h"
#include "support/eventosleitor.h"
#include "support/gestos.h"

#include <QtTest>

using namespace tessavar;
using tessavar::test::EventosLeitor;
using tessavar::test::JanelaData;

namespace {

// The box showing 10/04/1980, its window active on the reader's display,
// the focus in the box before it.
bool noCampoAntes(JanelaData &j)
{
    j.d->defineTexto(QStringLiteral("10/04/1980"));
    if (!test::mostraAtivaNoX(&j.janela))
        return false;
    j.antes->setFocus();
    return QTest::qWaitFor([&] { return j.antes->hasFocus(); });
}

} // namespace

class TestEventosData : public QObject, public test::AmbienteMembros {
    Q_OBJECT
private slots:
    void init() { fixaRelogio(QDateTime(QDate(2026, 12, 15), QTime(9, 0))); }
    void cleanup() { fixaRelogio(QDateTime()); }
    void cadaTecla_data();
    void cadaTecla();
    void entradaSoOFoco();
    void dataInteiraDentroDoLimite();
    void combosOcultosCalados();
};

void TestEventosData::cadaTecla_data()
{
    // The box shows 10/04/1980 (or what `antes` leaves) with the day selected,
    // as Tab into it leaves it; then `teclas` while the reader listens.
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("mostra");
    QTest::addColumn<QStringList>("ouvido");

    // A digit over a part selected empties the rest of the part; a digit put
    // into an empty place is put in; a part done selects the next one.
    QTest::newRow("15031990 typed") << QString() << QStringLiteral("15031990") << QStringLiteral("15/03/1990")
                                    << QStringList{
                                           QStringLiteral("rem 1 \"0\""),    QStringLiteral("sel none caret 1"),
                                           QStringLiteral("caret 1"),        QStringLiteral("ins 1 \"5\""),
                                           QStringLiteral("sel 3-5 caret 5"), QStringLiteral("caret 5"),
                                           QStringLiteral("rem 4 \"4\""),    QStringLiteral("sel none caret 4"),
                                           QStringLiteral("caret 4"),        QStringLiteral("ins 4 \"3\""),
                                           QStringLiteral("sel 6-10 caret 10"), QStringLiteral("caret 10"),
                                           QStringLiteral("rem 7 \"980\""),  QStringLiteral("sel none caret 7"),
                                           QStringLiteral("caret 7"),        QStringLiteral("ins 7 \"9\""),
                                           QStringLiteral("caret 8"),        QStringLiteral("ins 8 \"9\""),
                                           QStringLiteral("caret 9"),        QStringLiteral("ins 9 \"0\""),
                                           QStringLiteral("caret 10"),
                                       };
    // The year deleted, the caret where it began.
    QTest::newRow("Backspace on the year selected")
        << QStringLiteral("{End}") << QStringLiteral("{BS}") << QStringLiteral("10/04/____")
        << QStringList{QStringLiteral("rem 6 \"1980\""), QStringLiteral("sel none caret 6"), QStringLiteral("caret 6")};
    // Another part: a caret move within the text, and what it selects.
    QTest::newRow("Right from the day") << QString() << QStringLiteral("{Right}") << QStringLiteral("10/04/1980")
                                        << QStringList{QStringLiteral("sel 3-5 caret 5"), QStringLiteral("caret 5")};
    QTest::newRow("Home from the year") << QStringLiteral("{End}") << QStringLiteral("{Home}")
                                        << QStringLiteral("10/04/1980")
                                        << QStringList{QStringLiteral("sel 0-2 caret 2"), QStringLiteral("caret 2")};
    // A step changes the part's digits only.
    QTest::newRow("Up on the day") << QString() << QStringLiteral("{Up}") << QStringLiteral("11/04/1980")
                                   << QStringList{QStringLiteral("upd 1 \"0\"→\"1\"")};
    // The keypad's review keys change nothing, and nothing is told.
    QTest::newRow("keypad arrows") << QString() << QStringLiteral("{KP-Up}{KP-Down}{KP-Right}{KP-End}")
                                   << QStringLiteral("10/04/1980") << QStringList{};
}

void TestEventosData::cadaTecla()
{
    QFETCH(QString, antes);
    QFETCH(QString, teclas);
    QFETCH(QString, mostra);
    QFETCH(QStringList, ouvido);

    JanelaData j;
    QVERIFY(noCampoAntes(j));
    QTest::keyClick(j.antes, Qt::Key_Tab);
    QVERIFY(j.d->hasFocus());
    test::teclas(antes, j.d);
    EventosLeitor leitor;
    QVERIFY(leitor.grava(j.d));
    test::teclas(teclas, j.d);
    const QStringList eventos = leitor.para();
    QCOMPARE(j.d->text(), mostra);
    QCOMPARE(eventos, ouvido);
}

void TestEventosData::entradaSoOFoco()
{
    // Tab into the box: the reader is told the focus alone, and reads the box
    // whole then. A caret or selection told before it would have it take the
    // box as read, its caption and date unsaid. A move after it is told.
    JanelaData j;
    QVERIFY(noCampoAntes(j));
    EventosLeitor leitor;
    QVERIFY(leitor.grava(j.d));
    QTest::keyClick(j.antes, Qt::Key_Tab);
    QVERIFY(j.d->hasFocus());
    QCOMPARE(leitor.para(), QStringList{QStringLiteral("focus")});
    QCOMPARE(test::estadoAcessivel(test::caixaAcessivel(j.d)), QStringLiteral("10/04/1980 [0,2)"));
    QVERIFY(leitor.grava(j.d));
    test::teclas(QStringLiteral("{Right}"), j.d);
    QCOMPARE(leitor.para(), (QStringList{QStringLiteral("sel 3-5 caret 5"), QStringLiteral("caret 5")}));
}

void TestEventosData::dataInteiraDentroDoLimite()
{
    // Eight digits typed over a date the box shows, beside eight letters in
    // a plain box: at most three times as many events, and none of the whole
    // text, old or new.
    JanelaData j;
    QVERIFY(noCampoAntes(j));
    EventosLeitor leitor;
    QVERIFY(leitor.grava());
    QTest::keyClicks(j.antes, QStringLiteral("Oliveira"));
    const QStringList letras = leitor.para();
    QCOMPARE(letras.size(), 16);
    QTest::keyClick(j.antes, Qt::Key_Tab);
    QVERIFY(j.d->hasFocus());
    QVERIFY(leitor.grava());
    QTest::keyClicks(j.d, QStringLiteral("15031990"));
    const QStringList digitos = leitor.para();
    QCOMPARE(j.d->text(), QStringLiteral("15/03/1990"));
    QVERIFY2(digitos.size() <= 3 * letras.size(), qPrintable(digitos.join(QLatin1Char('\n'))));
    for (const QString &e : digitos) {
        QVERIFY2(!e.contains(QStringLiteral("10/04/1980")) && !e.contains(QStringLiteral("15/03/1990")),
                 qPrintable(e));
    }
}

void TestEventosData::combosOcultosCalados()
{
    // The birth date typed: the hidden combos take its day, month and year,
    // and every event the reader gets is the date box's own.
    novoCadastro();
    auto w = abre();
    QVERIFY(test::mostraAtivaNoX(w.get()));
    SeletorData *nascimento = test::data(w.get(), "DTPicker");
    nascimento->setFocus();
    QTRY_VERIFY(nascimento->hasFocus());
    EventosLeitor leitor;
    QVERIFY(leitor.grava());
    QTest::keyClicks(nascimento, QStringLiteral("15031990"));
    const QStringList eventos = leitor.para();
    QCOMPARE(test::combo(w.get(), "Cbdia1")->currentText(), QStringLiteral("15"));
    QCOMPARE(test::combo(w.get(), "CBMes1")->currentText(), QStringLiteral("MARÇO"));
    QCOMPARE(test::combo(w.get(), "CBAno1")->currentText(), QStringLiteral("1990"));
    QVERIFY(!eventos.isEmpty());
    for (const QString &e : eventos)
        QVERIFY2(e.startsWith(QStringLiteral("DTPicker: ")), qPrintable(e));
    QVERIFY(tela->messages.isEmpty());
    fimAmbiente();
}

QTEST_MAIN(TestEventosData)
#include "test_eventosdata.moc"

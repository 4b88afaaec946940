// Which stored values the phone columns lay into their pattern: digits alone;
// a sign, a blank, a mask or a non-Latin digit leaves the value as it is.

#include "controls/padraonumero.h"

#include <QtTest>

using namespace tessavar;

class TestPadraoNumero : public QObject {
    Q_OBJECT

private slots:
    void soDigitosDecide_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("digitos");
        QTest::newRow("ten digits") << QStringLiteral("2733334444") << true;
        QTest::newRow("zeros") << QStringLiteral("0000") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("minus sign") << QStringLiteral("-2733334444") << false;
        QTest::newRow("blank before") << QStringLiteral(" 2733334444") << false;
        QTest::newRow("masked") << QStringLiteral("(27)3333-4444") << false;
        QTest::newRow("placeholder") << QStringLiteral("(__)____-____") << false;
        QTest::newRow("arabic-indic digit") << QStringLiteral("27٣3334444") << false;
        QTest::newRow("comma") << QStringLiteral("12,3") << false;
    }
    void soDigitosDecide()
    {
        QFETCH(QString, valor);
        QFETCH(bool, digitos);
        QCOMPARE(soDigitos(valor), digitos);
    }
};

QTEST_GUILESS_MAIN(TestPadraoNumero)
#include "test_padraonumero.moc"

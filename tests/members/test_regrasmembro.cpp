// The member record's small rules: day codes, the phone display pattern,
// month names and how a stored civil status is shown.

#include "members/regrasmembro.h"

#include <QtTest>

using namespace tessavar;

// Each slot with a _data twin is a table-driven QtTest case: the _data slot declares the columns
// and adds the rows, and the twin runs once per row, reading it through QFETCH.
class TestRegrasMembro : public QObject {
    Q_OBJECT
private slots:
    void codigoDia_data();
    void codigoDia();
    void codigosOrdenam();
    void telefone_data();
    void telefone();
    void meses();
    void estadoCivil_data();
    void estadoCivil();
};

void TestRegrasMembro::codigoDia_data()
{
    QTest::addColumn<QString>("dia");
    QTest::addColumn<QString>("codigo");
    // One code per day: A to Z without W gives 25 codes, then ZA to ZF cover the last six, so day
    // 25 is Z, day 26 is ZA and day 31 is ZF.
    const QStringList todos = {QStringLiteral("A"),  QStringLiteral("B"),  QStringLiteral("C"),
                               QStringLiteral("D"),  QStringLiteral("E"),  QStringLiteral("F"),
                               QStringLiteral("G"),  QStringLiteral("H"),  QStringLiteral("I"),
                               QStringLiteral("J"),  QStringLiteral("K"),  QStringLiteral("L"),
                               QStringLiteral("M"),  QStringLiteral("N"),  QStringLiteral("O"),
                               QStringLiteral("P"),  QStringLiteral("Q"),  QStringLiteral("R"),
                               QStringLiteral("S"),  QStringLiteral("T"),  QStringLiteral("U"),
                               QStringLiteral("V"),  QStringLiteral("X"),  QStringLiteral("Y"),
                               QStringLiteral("Z"),  QStringLiteral("ZA"), QStringLiteral("ZB"),
                               QStringLiteral("ZC"), QStringLiteral("ZD"), QStringLiteral("ZE"),
                               QStringLiteral("ZF")};
    for (int d = 1; d <= 31; ++d)
        QTest::addRow("day %d", d) << QString::number(d) << todos.at(d - 1);
    // Only the plain decimal text of 1 to 31 has a code, so empty text, a leading zero, a leading
    // blank, 0 and 32 all expect an empty code.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("leading zero") << QStringLiteral("05") << QString();
    QTest::newRow("blank") << QStringLiteral(" 5") << QString();
    QTest::newRow("32") << QStringLiteral("32") << QString();
    QTest::newRow("0") << QStringLiteral("0") << QString();
}

void TestRegrasMembro::codigoDia()
{
    QFETCH(QString, dia);
    QFETCH(QString, codigo);
    QCOMPARE(tessavar::codigoDia(dia), codigo);
}

void TestRegrasMembro::codigosOrdenam()
{
    // Compared as texts the codes follow the days, with no "W".
    QStringList codigos;
    for (int d = 1; d <= 31; ++d)
        codigos << tessavar::codigoDia(QString::number(d));
    // Sorting a copy and comparing it with the day order shows that plain string order matches day
    // order. "Z" sorts before "ZA" because a prefix sorts first, which keeps day 25 ahead of day
    // 26.
    QStringList ordenados = codigos;
    std::sort(ordenados.begin(), ordenados.end());
    QCOMPARE(ordenados, codigos);
    QVERIFY(!codigos.contains(QStringLiteral("W")));
    // Checks the same prefix rule on a shuffled sample that does not go through codigoDia.
    QStringList amostra = {QStringLiteral("ZA"), QStringLiteral("Z"), QStringLiteral("B"), QStringLiteral("A")};
    std::sort(amostra.begin(), amostra.end());
    QCOMPARE(amostra, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Z"), QStringLiteral("ZA")}));
}

void TestRegrasMembro::telefone_data()
{
    QTest::addColumn<QString>("armazenado");
    QTest::addColumn<QString>("mostrado");
    // The rows show the rule: the last four digits follow the dash, up to four more come before
    // it, and any rest is the area, left-padded with zeros to two. For example, 27999998888 splits
    // as 279, 9999, 8888, and 3334444 gives (00)333-4444.
    QTest::newRow("ten digits") << QStringLiteral("2733334444") << QStringLiteral("(27)3333-4444");
    QTest::newRow("nine digits") << QStringLiteral("733334444") << QStringLiteral("(07)3333-4444");
    QTest::newRow("eleven digits") << QStringLiteral("27999998888") << QStringLiteral("(279)9999-8888");
    QTest::newRow("leading zero") << QStringLiteral("0273333444") << QStringLiteral("(02)7333-3444");
    QTest::newRow("eight digits") << QStringLiteral("33334444") << QStringLiteral("(00)3333-4444");
    QTest::newRow("seven digits") << QStringLiteral("3334444") << QStringLiteral("(00)333-4444");
    // Text that is not all digits, such as a mask, a placeholder or a comma, comes back unchanged,
    // and so does empty text.
    QTest::newRow("masked") << QStringLiteral("(27)3333-4444") << QStringLiteral("(27)3333-4444");
    QTest::newRow("masked mobile") << QStringLiteral("(27)99999-8888") << QStringLiteral("(27)99999-8888");
    QTest::newRow("placeholder") << QStringLiteral("(__)____-____") << QStringLiteral("(__)____-____");
    QTest::newRow("mobile placeholder") << QStringLiteral("(__)_____-____") << QStringLiteral("(__)_____-____");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("with comma") << QStringLiteral("12,3") << QStringLiteral("12,3");
}

void TestRegrasMembro::telefone()
{
    QFETCH(QString, armazenado);
    QFETCH(QString, mostrado);
    QCOMPARE(mostraTelefone(armazenado), mostrado);
}

void TestRegrasMembro::meses()
{
    // nomeMes is one-based, so 0 and 13 fall outside and give empty text. numeroMes matches only
    // the exact stored case, so lower-case "março" gives 0.
    QCOMPARE(nomesMeses().size(), 12);
    QCOMPARE(nomeMes(1), QStringLiteral("JANEIRO"));
    QCOMPARE(nomeMes(3), QStringLiteral("MARÇO"));
    QCOMPARE(nomeMes(10), QStringLiteral("OUTUBRO"));
    QCOMPARE(nomeMes(12), QStringLiteral("DEZEMBRO"));
    QCOMPARE(nomeMes(0), QString());
    QCOMPARE(nomeMes(13), QString());
    QCOMPARE(numeroMes(QStringLiteral("MARÇO")), 3);
    QCOMPARE(numeroMes(QStringLiteral("março")), 0);
}

void TestRegrasMembro::estadoCivil_data()
{
    QTest::addColumn<QString>("armazenado");
    QTest::addColumn<int>("estado");
    // Only the exact upper-case CASADO, CASADA and SOLTEIRO map to their states. SOLTEIRA, VIÚVA,
    // empty text and lower case all fall to Outro.
    QTest::newRow("CASADO") << QStringLiteral("CASADO") << static_cast<int>(EstadoCivil::Casado);
    QTest::newRow("CASADA") << QStringLiteral("CASADA") << static_cast<int>(EstadoCivil::Casado);
    QTest::newRow("SOLTEIRO") << QStringLiteral("SOLTEIRO") << static_cast<int>(EstadoCivil::Solteiro);
    QTest::newRow("SOLTEIRA") << QStringLiteral("SOLTEIRA") << static_cast<int>(EstadoCivil::Outro);
    QTest::newRow("VIÚVA") << QStringLiteral("VIÚVA") << static_cast<int>(EstadoCivil::Outro);
    QTest::newRow("empty") << QString() << static_cast<int>(EstadoCivil::Outro);
    QTest::newRow("lower case") << QStringLiteral("casado") << static_cast<int>(EstadoCivil::Outro);
}

void TestRegrasMembro::estadoCivil()
{
    QFETCH(QString, armazenado);
    QFETCH(int, estado);
    // The enum is cast to int because the data column holds int, so each row carries the expected
    // state as a plain number.
    QCOMPARE(static_cast<int>(estadoCivilDe(armazenado)), estado);
}

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication, which these rules need since
// they touch no widgets.
QTEST_APPLESS_MAIN(TestRegrasMembro)
#include "test_regrasmembro.moc"

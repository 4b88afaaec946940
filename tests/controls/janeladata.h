#pragma once
// A window with a date box between two line edits, as the register windows
// have them: what leaves the box by Tab or Shift+Tab lands in one of those;
// and the corrections that the date rules and the box are both tried with.

#include "controls/seletordata.h"

#include <QLineEdit>
#include <QString>
#include <QtTest>
#include <QWidget>

namespace tessavar::test {

struct JanelaData {
    QWidget janela;
    QLineEdit *antes = new QLineEdit(&janela);
    SeletorData *d = new SeletorData(&janela);
    QLineEdit *outra = new QLineEdit(&janela);
    JanelaData()
    {
        janela.resize(300, 110);
        antes->setGeometry(10, 10, 120, 24);
        d->setGeometry(10, 40, 120, 24);
        outra->setGeometry(10, 70, 120, 24);
        QWidget::setTabOrder(antes, d);
        QWidget::setTabOrder(d, outra);
    }
};

// Today is 15/12/2026. Corrections of 10/04/1980 with the year clicked, as
// holding Backspace starts one: the keys, as the scripts of the tests write
// them ({Cut} is Ctrl+X, a Delete to the rules), and what the box then shows
// and holds. A box emptied by Backspace, Delete or a cut takes the next
// digit into the part the caret is in, the other parts from today.
inline void correcoesApagando()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("mostrada");
    const QString cinco = QStringLiteral("{BS}{BS}{BS}{BS}{BS}");
    const QString maio = QStringLiteral("03/05/1990");
    QTest::newRow("Backspace five times, then with slashes") << cinco + maio << maio;
    QTest::newRow("Backspace eight times, then the digits") << cinco + QStringLiteral("{BS}{BS}{BS}03051990") << maio;
    QTest::newRow("Backspace five times, then with Tabs") << cinco + QStringLiteral("03{Tab}05{Tab}1990") << maio;
    QTest::newRow("one part emptied") << QStringLiteral("{BTab}{BS}7") << QStringLiteral("10/07/1980");
    QTest::newRow("the year emptied") << QStringLiteral("{BS}85") << QStringLiteral("10/04/1985");
    QTest::newRow("Delete and Left") << QStringLiteral("{Del}{Left}{Del}{Left}{Del}03051990") << maio;
    QTest::newRow("Delete and Shift+Tab, one digit") << QStringLiteral("{Del}{BTab}{Del}{BTab}{Del}7")
                                                     << QStringLiteral("07/12/2026");
    QTest::newRow("emptied, then the year") << cinco + QStringLiteral("{End}1990") << QStringLiteral("15/12/1990");
    QTest::newRow("emptied, stepped to today, then the day") << cinco + QStringLiteral("{Up}03")
                                                            << QStringLiteral("03/12/2026");
    QTest::newRow("cut part by part") << QStringLiteral("{Cut}{BTab}{Cut}{BTab}{Cut}03051990") << maio;
    QTest::newRow("all cut, one digit") << QStringLiteral("{All}{Cut}7") << QStringLiteral("07/12/2026");
}

} // namespace tessavar::test

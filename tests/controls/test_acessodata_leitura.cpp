// The date box as a screen reader reads it: as Qt's own interface reads a
// line edit showing the same, in the same states; the box itself found as
// an editable text named by its caption, nothing inside it found apart; at
// the end of its text; and a box whose line edit has left it.

#include "base/clock.h"
#include "controls/acessodata.h"
#include "controls/seletordata.h"
#include "escritaacessivel.h"
#include "janeladata.h"
#include "support/gestos.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tessavar;
using tessavar::test::JanelaData;

class TestAcessoDataLeitura : public QObject {
    Q_OBJECT
private slots:
    void init() { fixaRelogio(QDateTime(QDate(2026, 12, 15), QTime(9, 0))); }
    void cleanup() { fixaRelogio(QDateTime()); }
    void lidaComoALinhaDoQt();
    void aCaixaEhOTexto();
    void textoNoFim();
    void umaCorridaSemAtributos();
    void linhaQueSaiu();
};

namespace {

// Everything a screen reader reads of a line edit's text, the places on
// screen relative to the line edit.
QStringList leitura(QAccessibleInterface *a, QLineEdit *linha)
{
    QStringList l;
    const QPoint origem = linha->mapToGlobal(QPoint(0, 0));
    l << QStringLiteral("value %1").arg(a->text(QAccessible::Value));
    const QAccessible::State s = a->state();
    l << QStringLiteral("state editable %1 readOnly %2 selectableText %3 disabled %4")
             .arg(int(s.editable))
             .arg(int(s.readOnly))
             .arg(int(s.selectableText))
             .arg(int(s.disabled));
    QAccessibleTextInterface *t = a->textInterface();
    l << QStringLiteral("count %1 caret %2 selections %3").arg(t->characterCount()).arg(t->cursorPosition())
             .arg(t->selectionCount());
    int i = 0;
    int f = 0;
    t->selection(0, &i, &f);
    l << QStringLiteral("selection %1 %2").arg(i).arg(f);
    // The words, sentences and lines at each place are asked in a child
    // process (test_perguntasleitor): Qt's reading never returns for some.
    for (int lugar = 0; lugar < t->characterCount(); ++lugar) {
        l << QStringLiteral("text %1: %2").arg(lugar).arg(t->text(lugar, lugar + 3));
        const QRect r = t->characterRect(lugar);
        l << QStringLiteral("rect %1: %2 %3 %4 %5")
                 .arg(lugar)
                 .arg(r.isNull() ? 0 : r.x() - origem.x())
                 .arg(r.isNull() ? 0 : r.y() - origem.y())
                 .arg(r.width())
                 .arg(r.height());
    }
    const QRect fora = t->characterRect(t->characterCount());
    l << QStringLiteral("rect past the end: %1 %2").arg(fora.width()).arg(fora.height());
    for (int x = 0; x < linha->width(); x += 3)
        l << QStringLiteral("point %1: %2").arg(x).arg(t->offsetAtPoint(origem + QPoint(x, linha->height() / 2)));
    return l;
}

} // namespace

void TestAcessoDataLeitura::lidaComoALinhaDoQt()
{
    // The box, beside a plain line edit that has Qt's own interface and
    // shows the same text, caret and selection, in the same font and size:
    // a screen reader reads the text of both alike.
    JanelaData j;
    j.janela.move(40, 40);
    j.d->defineTexto(QStringLiteral("10/04/1980"));
    QAccessible::removeFactory(&AcessoData::fabrica);
    QAccessible::removeFactory(&AcessoTexto::fabrica);
    auto *doQt = new QLineEdit(&j.janela);
    QAccessibleInterface *qt = QAccessible::queryAccessibleInterface(doQt);
    QAccessible::installFactory(&AcessoTexto::fabrica);
    QAccessible::installFactory(&AcessoData::fabrica);
    QAccessibleInterface *a = test::caixaAcessivel(j.d);
    QVERIFY(dynamic_cast<AcessoData *>(a));
    QVERIFY(!dynamic_cast<AcessoTexto *>(qt));
    QVERIFY(test::mostraAtiva(&j.janela));
    QLineEdit *linha = j.d->lineEdit();
    doQt->setFont(linha->font());
    doQt->setGeometry(140, 40, linha->width(), linha->height());
    const auto compara = [&](const char *quando, const QString &teclas) {
        j.d->setFocus();
        test::teclas(teclas, j.d);
        doQt->setText(linha->text());
        if (linha->hasSelectedText())
            doQt->setSelection(linha->selectionStart(), int(linha->selectedText().size()));
        else
            doQt->setCursorPosition(linha->cursorPosition());
        doQt->setEnabled(j.d->isEnabled());
        const QStringList nos = leitura(a, linha);
        const QStringList eles = leitura(qt, doQt);
        QCOMPARE(nos.size(), eles.size());
        for (int i = 0; i < nos.size(); ++i)
            QVERIFY2(nos.at(i) == eles.at(i), qPrintable(QStringLiteral("%1: %2 against Qt's %3")
                                                             .arg(QLatin1String(quando), nos.at(i), eles.at(i))));
    };
    compara("the day selected", QString());
    compara("the year typed on", QStringLiteral("{End}19"));
    compara("all selected", QStringLiteral("{All}"));
    compara("emptied", QStringLiteral("{Del}"));
    j.d->setEnabled(false);
    compara("disabled", QString());
}

void TestAcessoDataLeitura::aCaixaEhOTexto()
{
    // What a reader finds focused in the box is an editable text named by
    // the caption beside it: the text the box shows, its caret and part
    // selected. The line edit and the calendar's arrow are found by no
    // reader apart, and nothing they do reaches one; every other line edit
    // has the program's interface for text boxes.
    JanelaData j;
    auto *legenda = new QLabel(QStringLiteral("Nascimento......"), &j.janela);
    legenda->setBuddy(j.d);
    j.d->defineTexto(QStringLiteral("10/04/1980"));
    QVERIFY(test::mostraAtiva(&j.janela));
    QAccessibleInterface *a = test::caixaAcessivel(j.d);
    QVERIFY(dynamic_cast<AcessoData *>(a));
    QCOMPARE(a->role(), QAccessible::EditableText);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Nascimento......"));
    const auto rotulos = a->relations(QAccessible::Label);
    QCOMPARE(rotulos.size(), 1);
    QCOMPARE(rotulos.first().first->object(), legenda);
    QCOMPARE(a->childCount(), 0);
    QCOMPARE(a->parent()->object(), &j.janela);
    QVERIFY(a->parent()->indexOfChild(a) >= 0);
    QVERIFY(a->state().focusable);
    QVERIFY(!a->state().focused);
    for (QWidget *parte : j.d->findChildren<QWidget *>()) {
        QAccessibleInterface *p = QAccessible::queryAccessibleInterface(parte);
        QVERIFY2(!p->isValid(), parte->metaObject()->className());
    }
    QVERIFY(dynamic_cast<AcessoTexto *>(QAccessible::queryAccessibleInterface(j.antes)));
    QVERIFY(!dynamic_cast<AcessoData *>(QAccessible::queryAccessibleInterface(j.antes)));
    QCOMPARE(test::textoAcessivel(j.d), a);

    QTest::keyClick(j.antes, Qt::Key_Tab);
    QVERIFY(j.d->hasFocus());
    QCOMPARE(QAccessible::queryAccessibleInterface(&j.janela)->focusChild(), a);
    QVERIFY(a->state().focused);
    QCOMPARE(test::estadoAcessivel(a), QStringLiteral("10/04/1980 [0,2)"));
    QTest::keyClick(j.d, Qt::Key_Right);
    QCOMPARE(test::estadoAcessivel(a), QStringLiteral("10/04/1980 [3,5)"));
    test::teclas(QStringLiteral("{End}{BS}"), j.d);
    QCOMPARE(test::estadoAcessivel(a), QStringLiteral("10/04/____ |6"));
    j.d->setEnabled(false);
    QVERIFY(a->state().disabled);
}

void TestAcessoDataLeitura::textoNoFim()
{
    // With the caret after the year, the word and the sentence there are
    // the year and the whole date, as the line is (Qt's own helper never
    // returns there).
    JanelaData j;
    SeletorData *d = j.d;
    d->defineTexto(QStringLiteral("10/04/1980"));
    QVERIFY(test::mostraAtiva(&j.janela));
    test::clicaNaData(d, 'y', QStringLiteral("1980"));
    QAccessibleTextInterface *t = test::caixaAcessivel(d)->textInterface();
    QCOMPARE(t->cursorPosition(), 10);
    const auto em = [t](int lugar, QAccessible::TextBoundaryType tipo) {
        int inicio = 0;
        int fim = 0;
        const QString texto = t->textAtOffset(lugar, tipo, &inicio, &fim);
        return QStringLiteral("%1 %2-%3").arg(texto).arg(inicio).arg(fim);
    };
    for (const int lugar : {10, -2}) {
        QCOMPARE(em(lugar, QAccessible::WordBoundary), QStringLiteral("1980 6-10"));
        QCOMPARE(em(lugar, QAccessible::SentenceBoundary), QStringLiteral("10/04/1980 0-10"));
        QCOMPARE(em(lugar, QAccessible::LineBoundary), QStringLiteral("10/04/1980 0-10"));
        QCOMPARE(em(lugar, QAccessible::CharBoundary), QStringLiteral(" -1--1"));
    }
    QCOMPARE(em(11, QAccessible::WordBoundary), QStringLiteral(" -1--1"));
}

void TestAcessoDataLeitura::umaCorridaSemAtributos()
{
    // At every place of a box's text, the run of attributes is the whole
    // text, without any: a reader gathering a line from the runs reads it to
    // its last character. In a plain box, the date box and an empty box.
    JanelaData j;
    j.antes->setText(QStringLiteral("PAI"));
    j.d->defineTexto(QStringLiteral("10/04/1980"));
    QVERIFY(test::mostraAtiva(&j.janela));
    const auto corridas = [](QAccessibleInterface *a) {
        QAccessibleTextInterface *t = a->textInterface();
        QStringList l;
        for (int lugar = 0; lugar <= t->characterCount(); ++lugar) {
            int inicio = -5;
            int fim = -5;
            const QString at = t->attributes(lugar, &inicio, &fim);
            l << QStringLiteral("%1:%2 %3-%4").arg(lugar).arg(at).arg(inicio).arg(fim);
        }
        return l.join(QLatin1Char(','));
    };
    QCOMPARE(corridas(QAccessible::queryAccessibleInterface(j.antes)), QStringLiteral("0: 0-3,1: 0-3,2: 0-3,3: 0-3"));
    QCOMPARE(corridas(test::caixaAcessivel(j.d)),
             QStringLiteral("0: 0-10,1: 0-10,2: 0-10,3: 0-10,4: 0-10,5: 0-10,6: 0-10,7: 0-10,8: 0-10,9: 0-10,10: 0-10"));
    QCOMPARE(corridas(QAccessible::queryAccessibleInterface(j.outra)), QStringLiteral("0: 0-0"));
}

void TestAcessoDataLeitura::linhaQueSaiu()
{
    // A line edit taken out of its box, then deleted: what a tool writes into
    // the box changes nothing, and nothing crashes.
    JanelaData j;
    j.d->defineTexto(QStringLiteral("10/04/1980"));
    QVERIFY(test::mostraAtiva(&j.janela));
    QAccessibleInterface *a = test::caixaAcessivel(j.d);
    QLineEdit *linha = j.d->lineEdit();
    QVERIFY(!QAccessible::queryAccessibleInterface(linha)->editableTextInterface());
    linha->setParent(&j.janela);
    const QStringList escritas = {QStringLiteral("set:15/03/1990"), QStringLiteral("ins:0:20"),
                                  QStringLiteral("del:0:10"), QStringLiteral("rep:0:2:15")};
    for (const QString &e : escritas)
        test::escritaAcessivel(a, e);
    a->textInterface()->setCursorPosition(6);
    a->textInterface()->setSelection(0, 0, 10);
    QCOMPARE(j.d->date(), QDate(1980, 4, 10));
    QCOMPARE(linha->text(), QStringLiteral("10/04/1980"));
    delete linha;
    for (const QString &e : escritas)
        test::escritaAcessivel(a, e);
    QCOMPARE(j.d->date(), QDate(1980, 4, 10));
    QCOMPARE(a->text(QAccessible::Value), QString());
    QCOMPARE(a->textInterface()->characterCount(), 0);
    int inicio = 0;
    int fim = 0;
    QCOMPARE(a->textInterface()->textAtOffset(0, QAccessible::WordBoundary, &inicio, &fim), QString());
}

QTEST_MAIN(TestAcessoDataLeitura)
#include "test_acessodata_leitura.moc"

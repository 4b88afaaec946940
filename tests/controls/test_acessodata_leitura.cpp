// The date box as a screen reader reads it: as Qt's own interface reads a
// line edit, in the same states; at the end of its text; and only a date
// box's own line edit answers as the box.

#include "base/clock.h"
#include "controls/acessodata.h"
#include "controls/seletordata.h"
#include "escritaacessivel.h"
#include "janeladata.h"
#include "support/gestos.h"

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
    void textoNoFim();
    void soALinhaDaCaixa();
};

namespace {

// Everything a screen reader reads of a line edit's interface, the places
// on screen relative to the line edit.
QStringList leitura(QAccessibleInterface *a, QLineEdit *linha)
{
    QStringList l;
    const QPoint origem = linha->mapToGlobal(QPoint(0, 0));
    l << QStringLiteral("role %1").arg(int(a->role()));
    for (const QAccessible::Text t :
         {QAccessible::Name, QAccessible::Value, QAccessible::Description, QAccessible::Help, QAccessible::Accelerator})
        l << QStringLiteral("text %1 %2").arg(int(t)).arg(a->text(t));
    const QAccessible::State s = a->state();
    l << QStringLiteral("state editable %1 readOnly %2 selectableText %3 focusable %4 focused %5 disabled %6")
             .arg(int(s.editable))
             .arg(int(s.readOnly))
             .arg(int(s.selectableText))
             .arg(int(s.focusable))
             .arg(int(s.focused))
             .arg(int(s.disabled));
    l << QStringLiteral("rect %1 %2").arg(a->rect().topLeft().x() - origem.x()).arg(a->rect().size().width());
    l << QStringLiteral("children %1, parent role %2, index %3")
             .arg(a->childCount())
             .arg(int(a->parent()->role()))
             .arg(a->parent()->indexOfChild(a));
    l << QStringLiteral("relations %1").arg(a->relations().size());
    QAccessibleTextInterface *t = a->textInterface();
    l << QStringLiteral("count %1 caret %2 selections %3").arg(t->characterCount()).arg(t->cursorPosition())
             .arg(t->selectionCount());
    int i = 0;
    int f = 0;
    t->selection(0, &i, &f);
    l << QStringLiteral("selection %1 %2").arg(i).arg(f);
    // Qt's helper for the word and the sentence at a place does not return
    // at the end of the text: only places inside it are compared (-2 is the
    // caret); the end is textoNoFim's.
    const bool caretDentro = t->cursorPosition() < t->characterCount();
    for (int lugar = caretDentro ? -2 : 0; lugar < t->characterCount(); ++lugar) {
        if (lugar == -1)
            continue;
        for (const QAccessible::TextBoundaryType tipo :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
            int a1 = 0, b1 = 0, a2 = 0, b2 = 0, a3 = 0, b3 = 0;
            const QString antes = t->textBeforeOffset(lugar, tipo, &a1, &b1);
            const QString em = t->textAtOffset(lugar, tipo, &a2, &b2);
            const QString depois = t->textAfterOffset(lugar, tipo, &a3, &b3);
            l << QStringLiteral("at %1 type %2: %3 %4-%5 | %6 %7-%8 | %9 %10-%11")
                     .arg(lugar)
                     .arg(int(tipo))
                     .arg(antes)
                     .arg(a1)
                     .arg(b1)
                     .arg(em)
                     .arg(a2)
                     .arg(b2)
                     .arg(depois)
                     .arg(a3)
                     .arg(b3);
        }
        l << QStringLiteral("text %1: %2").arg(lugar).arg(t->text(lugar, lugar + 3));
        int ai = 0, af = 0;
        l << QStringLiteral("attributes %1: %2 %3-%4").arg(lugar).arg(t->attributes(lugar, &ai, &af)).arg(ai).arg(af);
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
    // A box whose line edit has Qt's own interface, beside one that has the
    // box's: in the same state, a screen reader reads both alike.
    const auto prepara = [](JanelaData &j) {
        j.janela.move(40, 40);
        j.d->setAccessibleName(QStringLiteral("Data"));
        j.d->lineEdit()->setAccessibleDescription(QStringLiteral("dia, mês e ano"));
        j.d->defineTexto(QStringLiteral("10/04/1980"));
    };
    JanelaData nossa;
    prepara(nossa);
    QAccessible::removeFactory(&AcessoData::fabrica);
    JanelaData doQt;
    prepara(doQt);
    QAccessibleInterface *qt = test::linhaAcessivel(doQt.d);
    QAccessible::installFactory(&AcessoData::fabrica);
    QAccessibleInterface *a = test::linhaAcessivel(nossa.d);
    QVERIFY(dynamic_cast<AcessoData *>(a));
    QVERIFY(!dynamic_cast<AcessoData *>(qt));
    const auto compara = [&](const char *quando, const QString &teclas) {
        for (JanelaData *j : {&nossa, &doQt}) {
            QVERIFY(test::mostraAtiva(&j->janela));
            j->d->setFocus();
            test::teclas(teclas, j->d);
        }
        QVERIFY(test::mostraAtiva(&nossa.janela));
        nossa.d->setFocus();
        const QStringList nos = leitura(a, nossa.d->lineEdit());
        QVERIFY(test::mostraAtiva(&doQt.janela));
        doQt.d->setFocus();
        const QStringList eles = leitura(qt, doQt.d->lineEdit());
        QCOMPARE(nos.size(), eles.size());
        for (int i = 0; i < nos.size(); ++i)
            QVERIFY2(nos.at(i) == eles.at(i), qPrintable(QStringLiteral("%1: %2 against Qt's %3")
                                                             .arg(QLatin1String(quando), nos.at(i), eles.at(i))));
    };
    compara("the day selected", QString());
    compara("the year typed on", QStringLiteral("{End}19"));
    compara("all selected", QStringLiteral("{All}"));
    compara("emptied", QStringLiteral("{Del}"));
    nossa.d->setEnabled(false);
    doQt.d->setEnabled(false);
    compara("disabled", QString());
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
    QAccessibleTextInterface *t = test::linhaAcessivel(d)->textInterface();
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

void TestAcessoDataLeitura::soALinhaDaCaixa()
{
    // Only a date box's own line edit has the box's interface, also one made
    // while a screen reader is listening; other line edits keep Qt's.
    QAccessible::setActive(true);
    JanelaData j;
    QVERIFY(test::mostraAtiva(&j.janela));
    QVERIFY(dynamic_cast<AcessoData *>(test::linhaAcessivel(j.d)));
    QVERIFY(!dynamic_cast<AcessoData *>(QAccessible::queryAccessibleInterface(j.antes)));
    QVERIFY(QAccessible::queryAccessibleInterface(j.antes)->editableTextInterface());
    QVERIFY(!dynamic_cast<AcessoData *>(QAccessible::queryAccessibleInterface(j.d)));
    QCOMPARE(test::textoAcessivel(j.d), test::linhaAcessivel(j.d));
    QAccessible::setActive(false);
}

QTEST_MAIN(TestAcessoDataLeitura)
#include "test_acessodata_leitura.moc"

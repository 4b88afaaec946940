/*
 * Checks a window's captions as a screen reader meets them. confereLegenda compares one box's
 * accessible name and Label relations with an expected LegendaDaCaixa, and returns a failure text
 * or an empty one; confereLegendas gathers those failures over a whole table. Three sweeps over
 * every child widget return sorted lists of boxes with no label relation, labels with text but no
 * buddy, and widgets that have no valid accessible interface; each sweep skips parts of combos,
 * date boxes, calendars and the status bar. confereJanela runs all of these against expected
 * lists, sorting those lists first so that their order does not matter.
 */
#include "support/legendasleitor.h"

#include "controls/seletordata.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QWidget>
#include <QtTest>

#include <algorithm>

namespace tessavar::test {

namespace {

// A part of a control the window holds (a combo's line edit, a date box's
// text, its calendar's boxes), or of the status bar, below the window.
bool parteDeControle(const QWidget &janela, const QWidget *w)
{
    // Walks up the parents, stopping before the window itself; a widget whose chain never meets
    // the window is checked all the way to its top.
    for (const QWidget *p = w->parentWidget(); p && p != &janela; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const SeletorData *>(p)
            || qobject_cast<const QCalendarWidget *>(p) || qobject_cast<const QStatusBar *>(p))
            return true;
    }
    return false;
}

bool ehCaixa(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const SeletorData *>(w);
}

bool achada(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    // A widget counts as reachable by readers only when it has an interface and that interface is
    // valid.
    return iface && iface->isValid();
}

QList<QAccessibleInterface *> rotulosDe(QWidget *caixa)
{
    QList<QAccessibleInterface *> rotulos;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(caixa);
    if (!iface)
        return rotulos;
    // Each relation pairs the related interface with its kind; only the interface is kept, in the
    // order given.
    for (const auto &r : iface->relations(QAccessible::Label))
        rotulos << r.first;
    return rotulos;
}

} // namespace

QString confereLegenda(const QWidget &janela, const LegendaDaCaixa &legenda)
{
    const QString qual = legenda.caixa + QStringLiteral(": ");
    auto *caixa = janela.findChild<QWidget *>(legenda.caixa);
    if (!caixa)
        return qual + QStringLiteral("no such box");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(caixa);
    if (!iface)
        return qual + QStringLiteral("no accessible interface");

    QString nome = iface->text(QAccessible::Name);
    const auto *combo = qobject_cast<const QComboBox *>(caixa);
    // A combo showing text must be named by that text; the name that is checked is the one
    // QAccessibleWidget itself gives, reached by calling the base version directly. A combo with
    // no text keeps its name as read.
    if (combo && !combo->currentText().isEmpty()) {
        if (nome != combo->currentText())
            return qual + QStringLiteral("a combo named \"%1\", not by its text \"%2\"").arg(nome, combo->currentText());
        auto *widget = dynamic_cast<QAccessibleWidget *>(iface);
        if (!widget)
            return qual + QStringLiteral("a combo whose interface is no widget's");
        nome = widget->QAccessibleWidget::text(QAccessible::Name);
    }
    // The first expected caption is the box's name; with no captions expected, value(0) is empty.
    if (nome != legenda.legendas.value(0))
        return qual + QStringLiteral("named \"%1\", not \"%2\"").arg(nome, legenda.legendas.value(0));

    QStringList rotulos;
    for (QAccessibleInterface *r : rotulosDe(caixa)) {
        const auto *label = r ? qobject_cast<const QLabel *>(r->object()) : nullptr;
        if (!label)
            return qual + QStringLiteral("labelled by something that is no caption");
        // A label with a buddy shows "&&" as "&".
        const QString mostrado = QString(label->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
        if (r->text(QAccessible::Name) != mostrado)
            return qual + QStringLiteral("its caption \"%1\" reads \"%2\"").arg(mostrado, r->text(QAccessible::Name));
        // A hidden box may have hidden captions; only a shown box needs its captions shown.
        if (caixa->isVisible() && !label->isVisible())
            return qual + QStringLiteral("labelled by \"%1\", which is not shown").arg(mostrado);
        rotulos << mostrado;
    }
    // The comparison keeps order: the captions must come in the same order as the relations list
    // them.
    if (rotulos != legenda.legendas)
        return qual + QStringLiteral("labelled by \"%1\", not \"%2\"")
                          .arg(rotulos.join(QStringLiteral("\", \"")), legenda.legendas.join(QStringLiteral("\", \"")));
    return QString();
}

QStringList confereLegendas(const QWidget &janela, const QList<LegendaDaCaixa> &tabela)
{
    QStringList falhas;
    for (const LegendaDaCaixa &l : tabela) {
        const QString f = confereLegenda(janela, l);
        if (!f.isEmpty())
            falhas << f;
    }
    return falhas;
}

QStringList caixasSemLegenda(const QWidget &janela)
{
    QStringList sem;
    for (QWidget *w : janela.findChildren<QWidget *>()) {
        if (ehCaixa(w) && !parteDeControle(janela, w) && achada(w) && rotulosDe(w).isEmpty())
            sem << w->objectName();
    }
    std::sort(sem.begin(), sem.end());
    return sem;
}

QStringList escondidasDosLeitores(const QWidget &janela)
{
    QStringList escondidas;
    for (QWidget *w : janela.findChildren<QWidget *>()) {
        QWidget *pai = w->parentWidget();
        // A widget is reported only when its parent is the window or is reachable, so under a
        // hidden container only the topmost hidden widget is listed, not each of its children.
        if (!achada(w) && !parteDeControle(janela, w) && (pai == &janela || achada(pai)))
            escondidas << w->objectName();
    }
    std::sort(escondidas.begin(), escondidas.end());
    return escondidas;
}

QStringList legendasSemCaixa(const QWidget &janela)
{
    QStringList sem;
    for (const QLabel *l : janela.findChildren<QLabel *>()) {
        // A label with text and no buddy is a caption bound to no box.
        if (!l->text().isEmpty() && !l->buddy() && !parteDeControle(janela, l))
            sem << l->text();
    }
    std::sort(sem.begin(), sem.end());
    return sem;
}

void confereJanela(const QWidget &janela, const QList<LegendaDaCaixa> &tabela, QStringList semLegenda,
                   QStringList semCaixa, QStringList escondidas)
{
    const QStringList falhas = confereLegendas(janela, tabela);
    // The first group that fails ends the check, so the later comparisons do not run.
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    // The sweeps return sorted lists, so sorting the expected ones makes each comparison ignore
    // order.
    std::sort(semLegenda.begin(), semLegenda.end());
    std::sort(semCaixa.begin(), semCaixa.end());
    QCOMPARE(caixasSemLegenda(janela), semLegenda);
    QCOMPARE(legendasSemCaixa(janela), semCaixa);
    std::sort(escondidas.begin(), escondidas.end());
    QCOMPARE(escondidasDosLeitores(janela), escondidas);
}

QString pontilhada(const char *texto, int pontos)
{
    // pontilhada("Nome", 3) gives "Nome...".
    return QString::fromUtf8(texto) + QString(pontos, QLatin1Char('.'));
}

} // namespace tessavar::test

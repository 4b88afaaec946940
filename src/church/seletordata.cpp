#include "church/seletordata.h"

#include "base/clock.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace tessavar {

namespace {

// The box's lowest date stands for "no date": it shows as a blank.
QDate semData()
{
    return QDate(1752, 9, 14);
}

// A step up or down from the keyboard.
bool passo(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Up || e->key() == Qt::Key_Down || e->key() == Qt::Key_PageUp
           || e->key() == Qt::Key_PageDown;
}

// A key that starts editing the date: a digit or a step.
bool editaData(const QKeyEvent *e)
{
    return passo(e) || (e->text().size() == 1 && e->text().at(0).isDigit());
}

} // namespace

SeletorData::SeletorData(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(formato());
    setCalendarPopup(true);
    setMinimumDate(semData());
    setSpecialValueText(QStringLiteral(" "));
    lineEdit()->installEventFilter(this);
    limpa();
}

QString SeletorData::texto() const
{
    return vazia() ? QString() : date().toString(formato());
}

QDate SeletorData::leTexto(const QString &texto)
{
    // Day, month and year in this order; a time after the date is dropped.
    static const QRegularExpression forma(
        QStringLiteral("^\\s*(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4})(?:[\\sT]+\\d{1,2}:\\d{2}(?::\\d{2})?)?\\s*$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return QDate();
    return QDate(m.captured(4).toInt(), m.captured(3).toInt(), m.captured(1).toInt());
}

void SeletorData::defineTexto(const QString &texto)
{
    defineData(leTexto(texto));
}

void SeletorData::defineData(const QDate &d)
{
    if (d.isValid() && d > semData() && d <= maximumDate())
        setDate(d);
    else
        limpa();
}

bool SeletorData::vazia() const
{
    return date() == minimumDate();
}

void SeletorData::limpa()
{
    setDate(minimumDate());
}

bool SeletorData::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == lineEdit()) {
        if (evento->type() == QEvent::MouseButtonPress) {
            emit clicada();
        } else if (evento->type() == QEvent::MouseButtonRelease && !vazia()) {
            // The press put the caret into a part: the part is selected, so
            // that typed digits replace it. Done on the release, which would
            // undo a selection made on the press.
            setSelectedSection(currentSection());
        }
    }
    return QDateEdit::eventFilter(objeto, evento);
}

void SeletorData::mousePressEvent(QMouseEvent *evento)
{
    emit clicada();
    QDateEdit::mousePressEvent(evento);
    // An empty box's calendar would open on its blank date, in 1752.
    if (vazia() && calendarWidget() && calendarWidget()->isVisible())
        calendarWidget()->setCurrentPage(hoje().year(), hoje().month());
}

void SeletorData::keyPressEvent(QKeyEvent *evento)
{
    if (vazia() && editaData(evento)) {
        // An empty box edited from the keyboard starts from today, at the day.
        setDate(hoje());
        setSelectedSection(DaySection);
        if (passo(evento)) {
            evento->accept();
            return;
        }
    }
    QDateEdit::keyPressEvent(evento);
}

} // namespace tessavar

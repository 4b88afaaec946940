#include "church/seletordata.h"

namespace tessavar {

namespace {

// The box's lowest date stands for "no date": it shows as a blank.
QDate semData()
{
    return QDate(1752, 9, 14);
}

} // namespace

SeletorData::SeletorData(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(formato());
    setCalendarPopup(true);
    setMinimumDate(semData());
    setSpecialValueText(QStringLiteral(" "));
    limpa();
}

QString SeletorData::texto() const
{
    return vazia() ? QString() : date().toString(formato());
}

void SeletorData::defineTexto(const QString &texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), formato());
    if (d.isValid() && d > semData())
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

} // namespace tessavar

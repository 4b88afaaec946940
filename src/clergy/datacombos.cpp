/*
 * Checks a date kept as three combo texts (day, month name, year), and for one such date remembers
 * the texts the program last wrote, so that a save checks only a date the user changed.
 * dataEmCombosValida judges the parts. DataCombos::confere compares the combos with what mostrada
 * recorded, and calls dataEmCombosValida only when they differ and the date's panel shows.
 */
#include "clergy/datacombos.h"

#include "controls/combos.h"
#include "controls/padraonumero.h"
#include "controls/seletordata.h"
#include "members/regrasmembro.h"
#include "shell/conventions.h"

#include <QWidget>

namespace tessavar {

bool dataEmCombosValida(const QString &dia, const QString &mes, const QString &ano)
{
    // The wedding month keeps its case as typed: it is read folded.
    const QString m = mes.trimmed().toUpper();
    // The month is folded to upper case before numeroMes, so " março " and "MARÇO" count as the
    // same name; a result of 0 means the text names no month.
    if (!m.isEmpty() && numeroMes(m) == 0)
        return false;
    const QString a = ano.trimmed();
    // A two-digit year such as "24" is refused here, before the day is looked at.
    if (!a.isEmpty() && (a.size() != 4 || !soDigitos(a)))
        return false;
    const QString d = dia.trimmed();
    if (d.isEmpty())
        return true;
    return soDigitos(d) && diaCabeNoMes(d, m, a);
}

DataCombos::DataCombos(ComboEditavel *dia, ComboEditavel *mes, ComboEditavel *ano, const QString &legenda,
                       QWidget *painel)
    : dia_(dia), mes_(mes), ano_(ano), legenda_(legenda), painel_(painel)
{
    mostrada();
}

QStringList DataCombos::textos() const
{
    return {dia_->currentText(), mes_->currentText(), ano_->currentText()};
}

void DataCombos::mostrada()
{
    mostrados_ = textos();
}

bool DataCombos::confere() const
{
    const QStringList t = textos();
    // Any combo differing from its shown text makes the date changed. A panel hidden inside the
    // window, such as the marriage panel, passes without a check.
    if (t == mostrados_ || (painel_ && !painel_->isVisibleTo(painel_->window())))
        return true;
    if (dataEmCombosValida(t[0], t[1], t[2]))
        return true;
    MsgPadrao(SeletorData::mensagemInvalida(legenda_), MsgIcon::Exclamation);
    dia_->setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace tessavar

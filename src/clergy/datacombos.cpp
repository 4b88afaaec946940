#include "clergy/datacombos.h"

#include "church/combos.h"
#include "church/padraonumero.h"
#include "church/seletordata.h"
#include "members/regrasmembro.h"
#include "shell/conventions.h"

#include <QWidget>

namespace tessavar {

bool dataEmCombosValida(const QString &dia, const QString &mes, const QString &ano)
{
    // The wedding month keeps its case as typed: it is read folded.
    const QString m = mes.trimmed().toUpper();
    if (!m.isEmpty() && numeroMes(m) == 0)
        return false;
    const QString a = ano.trimmed();
    if (!a.isEmpty() && (a.size() != 4 || !soDigitos(a)))
        return false;
    const QString d = dia.trimmed();
    if (d.isEmpty())
        return true;
    return soDigitos(d) && diaCabeNoMes(d, m, a);
}

DataCombos::DataCombos(ComboEditavel *dia, ComboEditavel *mes, ComboEditavel *ano, const QString &legenda,
                       QWidget *painel, QObject *pai)
    : QObject(pai), dia_(dia), mes_(mes), ano_(ano), legenda_(legenda), painel_(painel)
{
    for (ComboEditavel *c : {dia_, mes_, ano_})
        connect(c, &ComboEditavel::mudadoDeFora, this, [this] { mudada_ = true; });
}

bool DataCombos::confere() const
{
    if (!mudada_ || (painel_ && !painel_->isVisibleTo(painel_->window())))
        return true;
    if (dataEmCombosValida(dia_->currentText(), mes_->currentText(), ano_->currentText()))
        return true;
    MsgPadrao(SeletorData::mensagemInvalida(legenda_), MsgIcon::Exclamation);
    dia_->setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace tessavar

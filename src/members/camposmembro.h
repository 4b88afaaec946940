#pragma once
// The member record as the member register reads and writes it: one entry
// per TBMembros column, with the member list's column that carries it, how a
// shown member's value reaches its control, the value a save stores and
// when. The table's order is the order in which a member is shown.

#include <QString>
#include <QVariant>

#include <functional>

namespace tessavar {

struct CampoMembro {
    QString coluna;           // the TBMembros column
    int lista = -1;           // the member list's column that carries it; -1 none
    bool cadastro = true;     // the registration writes it
    bool alteracao = true;    // the alteration writes it
    // The value a save stores; an invalid QVariant leaves the column unwritten
    // (an option group with no option chosen).
    std::function<QVariant()> valor;
    // Shows the list's text in the control (VerMembro runs them in table order).
    std::function<void(const QString &)> poe;
    // How the list shows the stored text (the phone pattern); none: as stored.
    std::function<QString(const QString &)> mostra;
};

} // namespace tessavar

/*
 * Returns the fixed moment while it is valid, else the system's current time.
 */
#include "base/clock.h"

namespace tessavar {

namespace {
QDateTime fixo;
}

QDateTime agora()
{
    return fixo.isValid() ? fixo : QDateTime::currentDateTime();
}

QDate hoje()
{
    return agora().date();
}

void fixaRelogio(const QDateTime &momento)
{
    fixo = momento;
}

} // namespace tessavar

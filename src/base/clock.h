#pragma once
// The program's clock: the windows and the error report read the date and time
// here, so tests can fix them.

#include <QDateTime>

namespace tessavar {

QDateTime agora();
QDate hoje();
// Fixes the clock at a moment (tests); an invalid moment lets it run again.
void fixaRelogio(const QDateTime &momento);

} // namespace tessavar

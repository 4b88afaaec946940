#pragma once
// The application title: every ordinary message box's title, the exit
// question's caption and the status bars' first panel begin with it.

#include <QString>

namespace tessavar {

inline QString tituloAplicacao()
{
    return QStringLiteral("GARVENHOLT RIVEZEVU");
}

} // namespace tessavar

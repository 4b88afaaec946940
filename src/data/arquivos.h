#pragma once
// Replacing a file so that a crash or a kill at any moment leaves either the
// earlier file or the whole new one: the restore of the database and the
// backup copy at the exit both put their file in place this way.

#include <QFileDevice>
#include <QString>

#include <functional>

namespace tessavar {

// Copies `origem` to `destino` so that `destino` is only ever replaced by a
// complete, byte-equal copy: the copy is written beside it first, checked, and
// then put in its place. False when the copy could not be made; an earlier
// `destino` is then left as it was. The copy beside it is `destino` + `sufixo`; a leftover one from an
// interrupted earlier run is removed first. The new file is created with
// `permissoes`, owner-only unless asked otherwise: every copy of the database
// is readable by its owner alone, from its first byte on. When `aceita` is
// given, it is asked about the whole copy beside `destino` (its path) before
// that takes its place; false leaves the earlier `destino` as it was.
bool copiaSegura(const QString &origem, const QString &destino, const QString &sufixo = QStringLiteral(".novo"),
                 QFileDevice::Permissions permissoes = QFileDevice::ReadOwner | QFileDevice::WriteOwner,
                 const std::function<bool(const QString &copia)> &aceita = {});

} // namespace tessavar

#pragma once
// Replacing a file so that a crash or a kill at any moment leaves either the
// earlier file or the whole new one: the restore of the database and the
// backup copy at the exit both put their file in place this way.

#include <QFileDevice>
#include <QString>

#include <functional>

namespace tessavar {

// Copies `origem` to `destino` so that `destino` is only ever replaced by a
// complete, byte-equal copy: the copy is written beside it first, synced to
// the disk, read back and checked, and then renamed into its place, the
// folder synced after. False when the copy could not be made; an earlier
// `destino` is then left as it was. The copy beside it is `destino` + `sufixo`; a leftover one from an
// interrupted earlier run is removed first. The new file is created with
// `permissoes`, owner-only unless asked otherwise: every copy of the database
// is readable by its owner alone, from its first byte on. When `aceita` is
// given, it is asked about the whole copy beside `destino` (its path) before
// that takes its place; false leaves the earlier `destino` as it was.
bool copiaSegura(const QString &origem, const QString &destino, const QString &sufixo = QStringLiteral(".novo"),
                 QFileDevice::Permissions permissoes = QFileDevice::ReadOwner | QFileDevice::WriteOwner,
                 const std::function<bool(const QString &copia)> &aceita = {});

// Puts `copia`, a whole copy already beside `destino` in the same folder, in
// `destino`'s place as copiaSegura's last step does: `aceita`, when given, is
// asked first, then one rename, the folder synced after. Nothing is written
// into `copia`; false when refused or when it could not, both left as they were.
bool renomeiaNoLugar(const QString &copia, const QString &destino,
                     const std::function<bool(const QString &copia)> &aceita = {});

// Gives the file `arquivo` a second name `nome` in the same folder, on the
// disk before it returns, and leaves it under its own: a hard link, or a
// whole copy where the folder's file system has none. The copy is written
// under `nome` + ".copiando" (a leftover one of an interrupted run removed
// first), synced and read back, and only then renamed to `nome`, so that
// `nome` never holds part of the file. Never over an existing `nome`; false
// when it could not, nothing left under `nome` nor beside it then.
bool guardaComOutroNome(const QString &arquivo, const QString &nome);

// The file steps above that change a folder, in their order.
enum class PassoArquivo {
    Copia,        // the copy beside its place begins to be written
    Liga,         // a second name, as a hard link
    CopiaAoLado,  // a second name, as a whole copy (no hard link could be made): the copy begins
    NomeiaAoLado, // that whole copy renamed to the second name
    Troca,        // the copy renamed into its place
};
// A watch told of each step, with the path it writes, just before the step
// runs: false makes the step fail as the system would refuse it. Tests use it
// to see what the folder holds at each moment, and what each refusal leaves;
// empty, the default, watches nothing.
using VigiaArquivos = std::function<bool(PassoArquivo passo, const QString &caminho)>;
void defineVigiaArquivos(VigiaArquivos vigia);

} // namespace tessavar

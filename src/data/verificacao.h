#pragma once
// The one look that tells whether a database file is a sound database of
// this program. The restore takes only such a file, the exit copies only such
// a file over its backup, and the start leads to the backup when the file in
// the program's folder is found damaged, every page read.

#include <QString>

namespace tessavar {

class Connection;

// Whether a connection holds this program's tables.
bool ehBancoDoPrograma(Connection &connection);

// What the look found.
enum class EstadoBanco {
    Sao,        // opens with the key, holds this program's tables, and every page looked at reads back whole
    Danificado, // the engine finds it damaged or no database, it lacks pages or this program's tables
    Incerto,    // it could not be looked at: missing, unreadable, held by another program, no memory...
};

// How far the look goes.
enum class Exame {
    Abertura, // what opening reads (the key, the first page, the table list) and the file's length
    Paginas,  // and every page besides (about a second for a large church)
};

// Why a file is no sound database, as far as the engine tells it.
enum class Achado {
    Sao,
    Paginas,  // a page does not read back whole, or pages are missing
    NaoAbre,  // the key opens nothing: damaged in its first page, no database at all, or another key
              // (nothing tells these apart)
    Alheio,   // it opens, but does not hold this program's tables
    Ilegivel, // it could not be looked at (Incerto)
};

// Whether the look may write the file. An opening for writing undoes, in the
// file, a write that a kill left unfinished in it (its journal beside it);
// an opening for reading only never writes, and finds such a file unreadable.
enum class Acesso {
    Escrita,
    SoLeitura, // a file the user picked: it is left as it is
};

// Opens the file on a connection of its own, reading from the disk, looks
// at it with the key and closes it again; `achado`, when given, says why.
EstadoBanco examinaBanco(const QString &caminho, const QString &senha, Exame exame, Achado *achado = nullptr,
                         Acesso acesso = Acesso::Escrita);

// Copies a database file over its backup copy `destino` as copiaSegura does,
// only when the whole new copy is a sound database of this program, every
// page read: a damaged file never takes a good copy's place. Sao when the new
// copy took its place; Danificado when it was found damaged and Incerto when
// it could not be made or looked at, the earlier copy left as it was in both.
// A copy that cannot be written (a full disk, a folder that takes no writes)
// still leaves the database looked at: the file itself, every page read.
EstadoBanco copiaBancoSao(const QString &origem, const QString &destino, const QString &senha);

} // namespace tessavar

#pragma once
// The data layer: one shared connection `cn` and one shared recordset `rs` over
// the encrypted database file, with the open and close steps every database
// action of every window follows (AbreDB ... FechaDB).
//
// What the windows may rely on here:
// - a whole-table open reads the rows in key order (rowid order); staging
//   tables therefore read back in the order their rows were appended;
// - table and column names match without regard to case; text equality and
//   LIKE inside statements fold case for accented letters too, and
//   likePrefix() turns typed text into a "begins with" pattern that takes "%"
//   and "_" literally (use it as `col LIKE ? ESCAPE '\'`);
// - a value that is no number written into a number column fails, as do an
//   update or a delete without a current row;
// - fields by position follow the table's column order;
// - every failure is a DbError carrying the line of the caller's call.

#include "data/connection.h"
#include "data/recordset.h"
#include "data/sqlfunctions.h"
#include "data/verificacao.h"

#include <QString>

namespace tessavar {

// The process's one connection and one recordset.
Connection &cn();
Recordset &rs();

// The path AbreDB opens; during a restore, the picked file until the next AbreDB.
QString &CaminhoDB();

// The program's folder (beside the binary; tests point it elsewhere).
QString pastaPrograma();
void definePastaPrograma(const QString &folder);
// The database file's name in the program folder.
QString nomeArquivoBanco();
// The folder "BKP" in the program's folder and the backup copy's path in it.
QString pastaBackup();
QString caminhoBackup();

// Whether the database file is in the program folder as AbreDB looks for it
// (a hidden file counts as missing).
bool bancoPresente();

// Opens `cn` on the database file, restoring it from a picked copy when it is
// missing. Reports its own failures and never raises one.
void AbreDB();
// AbreDB as the program's start runs it (the login's load step): a database
// file found damaged anywhere (every page is read) or no database is said so,
// and the restore is offered; once a sound copy is picked, the damaged file is
// kept beside it under a name of its own and the copy takes its place.
void AbreDBAoIniciar();
// The name the damaged database file is kept under: the first of
// "BDACORVANDEL.danificado.mdb", "BDACORVANDEL.danificado-2.mdb"... that is
// free in the program's folder.
QString nomeDanificadoLivre();
// How many times AbreDB ran in this process (tests, benchmarks).
int aberturasDB();
// Closes and releases `rs` and then `cn` when they are open.
void FechaDB();

// The key derivation cache: how many times a key was derived (benchmarks, tests).
int derivacoesDeChave();

} // namespace tessavar


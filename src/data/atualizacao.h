#pragma once
// The upgrade steps the windows run as they open: each brings an older
// database file up to date.

namespace tessavar {

// Each step opens the shared connection, adds what the file lacks, skips what
// it has, closes the connection, and never reports.
void AtualizaTBJunta();
void AtualizaTBPastores();
void AtualizaTBMembros();
void AtualizaTBCongregacoes();
void CriaTabelasAviso();
void CriaTBInstrucao();
void AtualizaTbIgrejas();
void AtualizaTBMeses();

} // namespace tessavar

#pragma once
// The database schema: every table the program keeps, the file a delivery
// carries, and the upgrade steps the windows run as they open.

#include <QString>
#include <QStringList>

namespace tessavar {

class Connection;

// Tables a file must hold to count as this program's database.
QStringList tabelasObrigatorias();

// Writes the tables and rows of a delivered database into an open, empty
// connection: one account (user name and password as given, the password in
// hash form), the lookup and counter rows, TBAnos from 1900 up to
// anoEntrega + 9.
void criaBancoEntregue(Connection &cn, const QString &usuario, const QString &senha, int anoEntrega);

// Upgrade steps: each opens the shared connection, adds what the file lacks,
// skips what it has, closes the connection, and never reports.
void AtualizaTBJunta();
void AtualizaTBPastores();
void AtualizaTBMembros();
void AtualizaTBCongregacoes();
void CriaTabelasAviso();
void CriaTBInstrucao();
void AtualizaTbIgrejas();
void AtualizaTBMeses();

} // namespace tessavar

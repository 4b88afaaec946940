#pragma once
// The database schema: every table the program keeps, the file a delivery
// carries, and (in atualizacao.h) the upgrade steps the windows run as they open.

#include "data/atualizacao.h"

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

// The engine type of a counter key, as the delivered tables and the upgrade
// steps declare it.
QString tipoChaveContador();

} // namespace tessavar

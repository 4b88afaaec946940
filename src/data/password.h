#pragma once
// Stored passwords: a salted one-way hash (libsodium's Argon2id string form,
// recognisable by its "$argon2" prefix); rows written before in clear text are
// still accepted.

#include <QString>

namespace tessavar {

// The stored form of a password as typed.
QString hashSenha(const QString &senha);
// Whether a stored value is in hash form.
bool ehHashSenha(const QString &armazenada);
// Whether a typed password matches the stored value, in either form. An empty
// stored value matches nothing.
bool confereSenha(const QString &digitada, const QString &armazenada);

} // namespace tessavar

#pragma once
// The database key: SQLCipher 3's passphrase key (PBKDF2-HMAC-SHA1, 64,000
// iterations, salt = the file's first 16 bytes), derived once per salt and
// password and handed to the engine as a raw key, so the file stays keyed in
// the standard way while every open after the first costs no derivation.

#include <QByteArray>
#include <QString>

namespace tessavar::detail {

constexpr int kSaltBytes = 16;

// "PRAGMA key" with the raw key for this salt and password (empty when the
// key cannot be computed).
QByteArray rawKeyPragma(const QByteArray &salt, const QString &password);
// "PRAGMA key" with the passphrase itself (a new, empty file).
QByteArray passphrasePragma(const QString &password);

} // namespace tessavar::detail

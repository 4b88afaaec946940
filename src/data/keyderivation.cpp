#include "data/keyderivation.h"

#include "data/database.h"

#include <openssl/evp.h>

#include <QHash>

namespace tessavar {

namespace {
constexpr int kKdfIterations = 64000;
constexpr int kKeyBytes = 32;
int derivations = 0;
} // namespace

int derivacoesDeChave()
{
    return derivations;
}

namespace detail {

QByteArray rawKeyPragma(const QByteArray &salt, const QString &password)
{
    static QHash<QByteArray, QByteArray> cache;
    const QByteArray pass = password.toUtf8();
    // The cache key joins the salt and the UTF-8 password with a zero byte between them. A failed
    // derivation returns empty and is not cached, so it is tried again on the next call.
    const QByteArray id = salt + QByteArray(1, '\0') + pass;
    auto it = cache.constFind(id);
    if (it != cache.constEnd())
        return it.value();
    unsigned char key[kKeyBytes];
    if (PKCS5_PBKDF2_HMAC_SHA1(pass.constData(), pass.size(),
                               reinterpret_cast<const unsigned char *>(salt.constData()), salt.size(),
                               kKdfIterations, kKeyBytes, key) != 1)
        return QByteArray();
    ++derivations;
    // The value is the key's 64 hex digits followed by the salt's hex digits.
    const QByteArray hex = QByteArray(reinterpret_cast<const char *>(key), kKeyBytes).toHex() + salt.toHex();
    const QByteArray pragma = "PRAGMA key = \"x'" + hex + "'\";";
    cache.insert(id, pragma);
    return pragma;
}

QByteArray passphrasePragma(const QString &password)
{
    QString p = password;
    // Single quotes are doubled so the password stays inside the SQL string literal.
    p.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("PRAGMA key = '%1';").arg(p).toUtf8();
}

} // namespace detail
} // namespace tessavar

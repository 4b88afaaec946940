// Stored passwords: libsodium's Argon2id string (algorithm, parameters, salt
// and hash in one text), so a stored value carries everything needed to check
// a typed password against it.

#include "data/password.h"

#include <sodium.h>

#include <QByteArray>

#include <stdexcept>

namespace tessavar {

namespace {

const QString marcadorHash = QStringLiteral("$argon2");

// libsodium must be initialised once before any call; the first caller does it.
void iniciaSodium()
{
    static const bool pronto = sodium_init() >= 0;
    if (!pronto)
        throw std::runtime_error("libsodium could not be initialised");
}

} // namespace

QString hashSenha(const QString &senha)
{
    iniciaSodium();
    const QByteArray claro = senha.toUtf8();
    char saida[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(saida, claro.constData(), static_cast<unsigned long long>(claro.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("password hashing ran out of memory");
    return QString::fromLatin1(saida);
}

bool ehHashSenha(const QString &armazenada)
{
    return armazenada.startsWith(marcadorHash);
}

bool confereSenha(const QString &digitada, const QString &armazenada)
{
    if (armazenada.isEmpty())
        return false;
    if (!ehHashSenha(armazenada))
        return digitada == armazenada; // a row written before the hash form

    // A damaged hash string must simply fail to match: libsodium reads at most
    // crypto_pwhash_STRBYTES bytes, so anything longer cannot be one of ours.
    const QByteArray hash = armazenada.toLatin1();
    if (armazenada.size() >= static_cast<int>(crypto_pwhash_STRBYTES) || hash.contains('\0')
        || QString::fromLatin1(hash) != armazenada)
        return false;
    iniciaSodium();
    const QByteArray claro = digitada.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), claro.constData(),
                                    static_cast<unsigned long long>(claro.size()))
        == 0;
}

} // namespace tessavar

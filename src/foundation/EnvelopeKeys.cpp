/*
 * Caches PBKDF2 results for one password, looked up by salt and iteration count, and holds the
 * salt for writing. Changing the password or destroying the object overwrites the cached keys and
 * drops them. There is no locking here.
 */
#include "foundation/EnvelopeKeys.h"

#include "foundation/CryptoPrimitives.h"

#include <QRandomGenerator>

#include <openssl/crypto.h>

namespace {
constexpr int SALT_BYTES = 16;
constexpr int KEY_MATERIAL_BYTES = 64;
constexpr int KEPT_KEYS = 64;
}

EnvelopeKeys::EnvelopeKeys(const QString &password) : m_password(password) { }

EnvelopeKeys::~EnvelopeKeys()
{
    forget();
}

void EnvelopeKeys::usePassword(const QString &password)
{
    if (password == m_password)
        return;
    forget();
    m_password = password;
}

void EnvelopeKeys::forget()
{
    // The bytes are overwritten before clear() releases them, since freeing memory does not erase
    // it.
    for (auto it = m_keys.begin(); it != m_keys.end(); ++it)
        OPENSSL_cleanse(it.value().data(), size_t(it.value().size()));
    m_keys.clear();
    m_ownSalt.clear();
}

QByteArray EnvelopeKeys::keysFor(const QByteArray &salt, int iterations)
{
    // The count is part of the name, as in the salt followed by "/310000", because another count
    // gives other keys.
    const QByteArray name = salt + QByteArray::number(iterations).prepend('/');
    const auto found = m_keys.constFind(name);
    if (found != m_keys.constEnd())
        return found.value();
    // Files with ever new salts must not grow this without end.
    if (m_keys.size() >= KEPT_KEYS) {
        // forget() also drops the own salt; putting it back keeps new envelopes on the same salt.
        const QByteArray own = m_ownSalt;
        forget();
        m_ownSalt = own;
    }
    const QByteArray keys = CryptoPrimitives::pbkdf2Sha256(m_password.toUtf8(), salt, iterations, KEY_MATERIAL_BYTES);
    m_keys.insert(name, keys);
    return keys;
}

QByteArray EnvelopeKeys::ownSalt()
{
    if (m_ownSalt.isEmpty()) {
        m_ownSalt.resize(SALT_BYTES);
        for (char &byte : m_ownSalt)
            byte = char(QRandomGenerator::system()->generate() >> 24);
    }
    return m_ownSalt;
}

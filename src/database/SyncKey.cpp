/*
 * Reduces a uuid text to two 64-bit halves, either by packing its 32 hexadecimal digits or, if the
 * text has another form, by hashing it.
 */
#include "database/SyncKey.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace {
constexpr int uuidLength = 36;

int digitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

char16_t unitAt(const QString &text, int i)
{
    return text.at(i).unicode();
}

char16_t unitAt(const QByteArray &text, int i)
{
    return char16_t(static_cast<unsigned char>(text.at(i)));
}

bool isDash(int position)
{
    return position == 8 || position == 13 || position == 18 || position == 23;
}
}

template <typename Text> bool SyncKey::pack(const Text &text)
{
    if (text.size() != uuidLength)
        return false;
    quint64 halves[2] = {0, 0};
    int digits = 0;
    for (int i = 0; i < uuidLength; ++i) {
        const char16_t c = unitAt(text, i);
        if (isDash(i)) {
            if (c != u'-')
                return false;
            continue;
        }
        const int value = digitValue(c);
        if (value < 0)
            return false;
        // Digits 0 to 15 go to the first half and 16 to 31 to the second. Each shifts the half by
        // four bits: after 1 and f it holds 31.
        quint64 &half = halves[digits / 16];
        half = (half << 4) | quint64(value);
        ++digits;
    }
    // The members are set only once the whole text has passed, so a failed attempt leaves no
    // partial key.
    m_high = halves[0];
    m_low = halves[1];
    return true;
}

void SyncKey::digest(const QByteArray &utf8)
{
    const QByteArray hash = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256);
    m_high = qFromBigEndian<quint64>(hash.constData());
    m_low = qFromBigEndian<quint64>(hash.constData() + 8);
}

SyncKey::SyncKey(const QString &uuid)
{
    // Hashing the UTF-8 form makes this constructor agree with the one for bytes.
    if (!pack(uuid))
        digest(uuid.toUtf8());
}

SyncKey::SyncKey(const QByteArray &uuid)
{
    if (!pack(uuid))
        digest(uuid);
}

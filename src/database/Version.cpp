/*
 * Turns dotted text into three integers and a validity flag, and orders such values. Text passes
 * through split, which accepts it whole or rejects it, and set then stores either the parts or -1
 * three times. Every comparison, by operator or by name, ends in compare, so changing the order
 * there changes them all.
 */
#include "database/Version.h"

#include <QStringList>

Version::Version() = default;

Version::Version(const QString &text)
{
    set(text);
}

// Outputs are written only after all three parts have parsed, so a failed call leaves the caller's
// variables as they were. Null outputs are skipped, which lets a caller merely test the text.
bool Version::split(const QString &text, int *major, int *minor, int *patch)
{
    // Empty parts are kept so that stray dots count: "1..2.3" gives four parts and is refused,
    // where skipping them would read it as 1.2.3.
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 3)
        return false;
    int numbers[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).toInt(&ok, 10);
        if (!ok)
            return false;
    }
    if (major)
        *major = numbers[0];
    if (minor)
        *minor = numbers[1];
    if (patch)
        *patch = numbers[2];
    return true;
}

Version Version::convertVersion(const QString &text, bool *ok)
{
    Version version;
    version.set(text, ok);
    return version;
}

// Stores the flag as given, without checking it against the numbers.
void Version::set(int major, int minor, int patch, bool ok)
{
    m_major = major;
    m_minor = minor;
    m_patch = patch;
    m_ok = ok;
}

void Version::set(const Version &other)
{
    *this = other;
}

// A failed parse discards the old value too: "1.2" has two parts, so the object becomes -1, -1, -1
// with the flag false.
void Version::set(const QString &text, bool *ok)
{
    int major = -1;
    int minor = -1;
    int patch = -1;
    const bool valid = split(text, &major, &minor, &patch);
    if (valid)
        set(major, minor, patch, true);
    else
        set(-1, -1, -1, false);
    if (ok)
        *ok = valid;
}

Version &Version::operator=(const QString &text)
{
    set(text);
    return *this;
}

// A null pointer becomes a null string, which has no three parts and so gives the invalid state.
Version &Version::operator=(const char *text)
{
    set(text ? QString::fromUtf8(text) : QString());
    return *this;
}

bool Version::isOk() const
{
    return m_ok;
}
int Version::getMajor() const
{
    return m_major;
}
int Version::getMinor() const
{
    return m_minor;
}
int Version::getPatch() const
{
    return m_patch;
}
void Version::setMajor(int major)
{
    m_major = major;
}
void Version::setMinor(int minor)
{
    m_minor = minor;
}
void Version::setPatch(int patch)
{
    m_patch = patch;
}

void Version::get(int *major, int *minor, int *patch) const
{
    if (major)
        *major = m_major;
    if (minor)
        *minor = m_minor;
    if (patch)
        *patch = m_patch;
}

// The first differing part decides: for 1.10.0 against 1.9.9 the minor parts 10 and 9 give 1, and
// patch is not read. The flag is ignored, so an invalid -1, -1, -1 sorts below any version with
// non-negative parts.
int Version::compare(const Version &other) const
{
    if (m_major != other.m_major)
        return m_major < other.m_major ? -1 : 1;
    if (m_minor != other.m_minor)
        return m_minor < other.m_minor ? -1 : 1;
    if (m_patch != other.m_patch)
        return m_patch < other.m_patch ? -1 : 1;
    return 0;
}

bool Version::equals(const Version &other) const
{
    return compare(other) == 0;
}
bool Version::lesser(const Version &other) const
{
    return compare(other) < 0;
}
bool Version::greater(const Version &other) const
{
    return compare(other) > 0;
}

// Unreadable text gives false here and in lesser and greater alike, so false does not imply the
// opposite relation; ok tells the two cases apart.
bool Version::equals(const QString &text, bool *ok) const
{
    bool valid = false;
    const Version other = convertVersion(text, &valid);
    if (ok)
        *ok = valid;
    return valid && equals(other);
}

bool Version::lesser(const QString &text, bool *ok) const
{
    bool valid = false;
    const Version other = convertVersion(text, &valid);
    if (ok)
        *ok = valid;
    return valid && lesser(other);
}

bool Version::greater(const QString &text, bool *ok) const
{
    bool valid = false;
    const Version other = convertVersion(text, &valid);
    if (ok)
        *ok = valid;
    return valid && greater(other);
}

bool Version::operator==(const Version &other) const
{
    return compare(other) == 0;
}
bool Version::operator!=(const Version &other) const
{
    return compare(other) != 0;
}
bool Version::operator<(const Version &other) const
{
    return compare(other) < 0;
}
bool Version::operator>(const Version &other) const
{
    return compare(other) > 0;
}
bool Version::operator<=(const Version &other) const
{
    return compare(other) <= 0;
}
bool Version::operator>=(const Version &other) const
{
    return compare(other) >= 0;
}

// The arg call with several strings substitutes in a single pass, so a "%1" inside the separator
// stays literal text.
QString Version::toString(bool plain, const QString &separator) const
{
    const QString pattern = plain ? QStringLiteral("%1%2%3%4%5") : QStringLiteral("Major: %1%2Minor: %3%4Patch: %5");
    return pattern.arg(QString::number(m_major), separator, QString::number(m_minor), separator,
                       QString::number(m_patch));
}

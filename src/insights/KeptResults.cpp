/*
 * Keeps result texts by name for one stamp at a time; alignTo() has to run before find() and
 * keep(), as neither looks at the stamp.
 */
#include "insights/KeptResults.h"

bool KeptResults::Stamp::operator==(const Stamp &other) const
{
    return databasePath == other.databasePath && connection == other.connection && generation == other.generation
           && today == other.today;
}

void KeptResults::alignTo(const Stamp &stamp)
{
    if (m_stamped && m_stamp == stamp)
        return;
    m_texts.clear();
    m_stamp = stamp;
    m_stamped = true;
}

const QString *KeptResults::find(const QString &name) const
{
    const auto found = m_texts.constFind(name);
    // Points into the hash, so use it before the next keep(), alignTo() or forget().
    return found == m_texts.cend() ? nullptr : &found.value();
}

void KeptResults::keep(const QString &name, const QString &text)
{
    m_texts.insert(name, text);
}

void KeptResults::forget()
{
    m_texts.clear();
    m_stamped = false;
}

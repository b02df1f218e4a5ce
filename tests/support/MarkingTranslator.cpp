/*
 * Answers for one context only; the null string for others lets Qt go on to the next translator.
 */
#include "MarkingTranslator.h"

MarkingTranslator::MarkingTranslator(const char *context)
    : m_context(context)
{
}

QString MarkingTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (m_context != context)
        return QString();
    return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
}

// No file is loaded, so the base class would say true and installing would report failure.
bool MarkingTranslator::isEmpty() const
{
    return false;
}

/*
 * Collects findings in the order they were added and gives them back singly, filtered by severity
 * or joined into one text. Both add overloads append to the same list, and nothing is merged or
 * sorted, so duplicates stay and indexes follow the order of adding. Results are returned by
 * value, so changing one does not affect the stored list.
 */
#include "database/ErrorStackLibrary.h"

#include <QStringList>

ErrorStackLibrary::ErrorStackType::ErrorStackType(ErrorType type, const QString &message)
    : m_type(type), m_message(message)
{ }

void ErrorStackLibrary::ErrorStackType::set(ErrorType type, const QString &message)
{
    m_type = type;
    m_message = message;
}

void ErrorStackLibrary::ErrorStackType::setType(ErrorType type)
{
    m_type = type;
}
void ErrorStackLibrary::ErrorStackType::setMessage(const QString &message)
{
    m_message = message;
}
ErrorStackLibrary::ErrorStackType::ErrorType ErrorStackLibrary::ErrorStackType::getType() const
{
    return m_type;
}
QString ErrorStackLibrary::ErrorStackType::getMessage() const
{
    return m_message;
}

// Takes a plain int so that a number outside the enum can be passed too; it gives Unknown.
QString ErrorStackLibrary::ErrorStackType::typeToMember(int type)
{
    switch (type) {
    case Info:
        return QStringLiteral("Info");
    case Warning:
        return QStringLiteral("Warning");
    case Error:
        return QStringLiteral("Error");
    default:
        return QStringLiteral("Unknown");
    }
}

QString ErrorStackLibrary::ErrorStackType::toString() const
{
    // A warning with the message disk full reads as "Warning: disk full".
    return typeToMember(m_type) + QStringLiteral(": ") + m_message;
}

ErrorStackLibrary::ErrorStackLibrary(const QString &name) : m_name(name) { }

void ErrorStackLibrary::setName(const QString &name)
{
    m_name = name;
}
QString ErrorStackLibrary::getName() const
{
    return m_name;
}

void ErrorStackLibrary::add(ErrorStackType::ErrorType type, const QString &message)
{
    m_errors.append(ErrorStackType(type, message));
}

void ErrorStackLibrary::add(const ErrorStackType &error)
{
    m_errors.append(error);
}
void ErrorStackLibrary::clear()
{
    m_errors.clear();
}
int ErrorStackLibrary::errorCount() const
{
    return m_errors.size();
}

int ErrorStackLibrary::errorCount(ErrorStackType::ErrorType type) const
{
    return int(std::count_if(m_errors.cbegin(), m_errors.cend(),
                             [type](const ErrorStackType &error) { return error.getType() == type; }));
}

// True for a finding of any severity, even when the list holds nothing but Info; the overload with
// a type asks for one severity.
bool ErrorStackLibrary::hasErrors() const
{
    return !m_errors.isEmpty();
}
bool ErrorStackLibrary::hasErrors(ErrorStackType::ErrorType type) const
{
    return errorCount(type) > 0;
}

ErrorStackLibrary::ErrorStackType ErrorStackLibrary::getError(int index) const
{
    // A bad index gives a made-up Error finding instead of failing. It is not added to the list,
    // so errorCount() stays the same.
    if (index < 0 || index >= m_errors.size())
        return ErrorStackType(ErrorStackType::Error, QStringLiteral("Index out of range"));
    return m_errors.at(index);
}

QList<ErrorStackLibrary::ErrorStackType> ErrorStackLibrary::getErrors() const
{
    return m_errors;
}

QList<ErrorStackLibrary::ErrorStackType> ErrorStackLibrary::getErrors(ErrorStackType::ErrorType type) const
{
    QList<ErrorStackType> result;
    for (const ErrorStackType &error : m_errors) {
        if (error.getType() == type)
            result.append(error);
    }
    return result;
}

QString ErrorStackLibrary::getErrorsAsString(const QString &separator) const
{
    QStringList lines;
    for (const ErrorStackType &error : m_errors)
        lines.append(error.toString());
    // The separator goes only between findings, with none at the end, and an empty list gives an
    // empty string.
    return lines.join(separator);
}

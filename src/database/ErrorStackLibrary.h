/*
 * Declares a plain value type for gathering findings, with the severity and message pair nested
 * inside it. Both classes hold only Qt values and own no outside resource, so the default copy
 * operations are enough and a copy can be changed independently of its source.
 */
#pragma once

#include <QList>
#include <QString>

// A named, ordered list of (severity, message) findings, handed back by value
// from operations that can fail in several places.
class ErrorStackLibrary
{
public:
    class ErrorStackType
    {
    public:
        // The severities are matched exactly when filtering: asking for Warning does not include
        // Error. A new value also needs a case in typeToMember.
        enum ErrorType { Info = 0, Warning = 1, Error = 2 };

        // Both arguments have defaults, so an empty finding counts as Info.
        ErrorStackType(ErrorType type = Info, const QString &message = QString());

        void set(ErrorType type, const QString &message);
        void setType(ErrorType type);
        void setMessage(const QString &message);
        ErrorType getType() const;
        QString getMessage() const;

        static QString typeToMember(int type);
        QString toString() const;

    private:
        ErrorType m_type;
        QString m_message;
    };

    explicit ErrorStackLibrary(const QString &name = QString());

    void setName(const QString &name);
    QString getName() const;

    void add(ErrorStackType::ErrorType type, const QString &message);
    void add(const ErrorStackType &error);
    void clear();

    int errorCount() const;
    int errorCount(ErrorStackType::ErrorType type) const;
    bool hasErrors() const;
    bool hasErrors(ErrorStackType::ErrorType type) const;

    ErrorStackType getError(int index) const;
    QList<ErrorStackType> getErrors() const;
    QList<ErrorStackType> getErrors(ErrorStackType::ErrorType type) const;
    QString getErrorsAsString(const QString &separator) const;

private:
    QString m_name;
    QList<ErrorStackType> m_errors;
};

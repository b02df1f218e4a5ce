/*
 * Declares a value type that keeps three integers and a validity flag together. Text enters
 * through the constructor, set, assignment or the text overloads of the comparisons. The flag
 * records the outcome of parsing, while comparisons between two objects look at the integers
 * alone.
 */
#pragma once

#include <QString>

// A major.minor.patch number compared numerically part by part.
class Version
{
public:
    Version();
    // Explicit, so text does not silently become a Version in an operator such as <; the named
    // comparisons take text and can report whether it parsed.
    explicit Version(const QString &text);
    Version(const Version &other) = default;

    static bool split(const QString &text, int *major = nullptr, int *minor = nullptr, int *patch = nullptr);
    static Version convertVersion(const QString &text, bool *ok = nullptr);

    void set(int major, int minor, int patch, bool ok);
    void set(const Version &other);
    void set(const QString &text, bool *ok = nullptr);

    Version &operator=(const Version &other) = default;
    Version &operator=(const QString &text);
    Version &operator=(const char *text);

    bool isOk() const;
    int getMajor() const;
    int getMinor() const;
    int getPatch() const;
    void setMajor(int major);
    void setMinor(int minor);
    void setPatch(int patch);
    void get(int *major = nullptr, int *minor = nullptr, int *patch = nullptr) const;

    bool equals(const Version &other) const;
    bool lesser(const Version &other) const;
    bool greater(const Version &other) const;
    bool equals(const QString &text, bool *ok = nullptr) const;
    bool lesser(const QString &text, bool *ok = nullptr) const;
    bool greater(const QString &text, bool *ok = nullptr) const;

    bool operator==(const Version &other) const;
    bool operator!=(const Version &other) const;
    bool operator<(const Version &other) const;
    bool operator>(const Version &other) const;
    bool operator<=(const Version &other) const;
    bool operator>=(const Version &other) const;

    QString toString(bool plain = true, const QString &separator = QStringLiteral(".")) const;

private:
    int compare(const Version &other) const;

    // The defaults match what a failed parse leaves behind, so a fresh object and a rejected text
    // compare equal.
    bool m_ok = false;
    int m_major = -1;
    int m_minor = -1;
    int m_patch = -1;
};

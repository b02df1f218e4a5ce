#pragma once

#include <QString>

// The XDG autostart entry that starts Tovelin in the background at login, so
// that reminders arrive although the window was never opened that day.
class AutostartEntry
{
public:
    // An empty folder means $XDG_CONFIG_HOME/autostart (~/.config/autostart).
    explicit AutostartEntry(const QString &autostartDirectory = QString(), const QString &program = QString());

    QString path() const;
    // Only an entry that starts this program counts; another one of that name is left alone.
    bool isEnabled() const;
    // Writes or removes the entry; false when the folder cannot be written.
    bool setEnabled(bool enabled) const;
    // The entry's text, with the program's path quoted as desktop entries want it.
    QString contents() const;

    static QString defaultDirectory();
    static QString quotedForExec(const QString &argument);
    // A string value of the entry file: backslash and control characters escaped.
    static QString escapedValue(const QString &text);

private:
    QString m_directory;
    QString m_program;
};

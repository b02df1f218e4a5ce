#include "platform/AutostartEntry.h"

#include "foundation/ApplicationInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcAutostart, "tovelin.autostart", QtInfoMsg)

namespace {
const QString backgroundOption = QStringLiteral("--background");
// Marks the entries we wrote, so that a hand-made one of the same name is never taken for ours.
const QString marker = QStringLiteral("X-Tovelin-Autostart=true");
constexpr qint64 largestEntry = 65536;
}

AutostartEntry::AutostartEntry(const QString &autostartDirectory, const QString &program)
    : m_directory(autostartDirectory.isEmpty() ? defaultDirectory() : autostartDirectory),
      m_program(program.isEmpty() ? QCoreApplication::applicationFilePath() : program)
{ }

QString AutostartEntry::defaultDirectory()
{
    // Read directly: Qt's test mode would move the standard location, the desktop does not.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

QString AutostartEntry::path() const
{
    return QDir(m_directory).filePath(ApplicationInfo::DESKTOP_ID + QStringLiteral(".desktop"));
}

// The Exec key's quoting: reserved characters force quotes, and inside them
// '"', '`', '$' and '\' are escaped; '%' is doubled everywhere.
QString AutostartEntry::quotedForExec(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString text = argument;
    text.replace(QLatin1Char('%'), QStringLiteral("%%"));
    bool needsQuotes = false;
    for (const QChar character : text)
        needsQuotes = needsQuotes || reserved.contains(character);
    if (!needsQuotes)
        return text;
    QString quoted;
    for (const QChar character : text) {
        if (character == QLatin1Char('"') || character == QLatin1Char('`') || character == QLatin1Char('$')
            || character == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += character;
    }
    // The entry file itself escapes backslashes once more.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A plain string value: only the entry file's own escapes.
QString AutostartEntry::escapedValue(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    escaped.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    escaped.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return escaped;
}

QString AutostartEntry::contents() const
{
    // A translation never carries a line break into the entry.
    const QString comment
        = QCoreApplication::translate("AutostartEntry", "Shows the reminders of Tovelin from the tray").simplified();
    const QStringList lines{QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application"),
                            QStringLiteral("Name=") + ApplicationInfo::NAME, QStringLiteral("Comment=") + comment,
                            // Without the program (the package removed) the desktop skips the entry.
                            QStringLiteral("TryExec=") + escapedValue(m_program),
                            QStringLiteral("Exec=") + quotedForExec(m_program) + QLatin1Char(' ') + backgroundOption,
                            QStringLiteral("Icon=") + ApplicationInfo::DESKTOP_ID, QStringLiteral("Terminal=false"),
                            QStringLiteral("NoDisplay=true"), QStringLiteral("X-GNOME-Autostart-enabled=true"), marker};
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool AutostartEntry::isEnabled() const
{
    QFile file(path());
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.read(largestEntry));
    return text.split(QLatin1Char('\n')).contains(marker);
}

bool AutostartEntry::setEnabled(bool enabled) const
{
    if (!enabled) {
        // Nothing of ours there; an entry of that name made by hand stays.
        if (!isEnabled())
            return true;
        const bool removed = QFile::remove(path());
        if (!removed)
            qCWarning(lcAutostart).noquote() << "Could not remove" << path();
        return removed;
    }
    if (!QDir().mkpath(m_directory)) {
        qCWarning(lcAutostart).noquote() << "Could not create" << m_directory;
        return false;
    }
    // QSaveFile writes through a link; a link of that name is replaced instead.
    if (QFileInfo(path()).isSymLink() && !QFile::remove(path())) {
        qCWarning(lcAutostart).noquote() << "Could not replace the link" << path();
        return false;
    }
    // Written whole or not at all.
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly) || file.write(contents().toUtf8()) < 0 || !file.commit()) {
        qCWarning(lcAutostart).noquote() << "Could not write" << path() << file.errorString();
        return false;
    }
    return true;
}

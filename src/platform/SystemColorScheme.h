#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusMessage;
class QDBusPendingCallWatcher;

// Whether the desktop prefers a dark colour scheme, for the theme "system".
// Qt 6.4 has no API for it: the answer comes from the XDG desktop portal's
// appearance setting, followed while the program runs, and from the
// lightness of the platform palette where the portal gives no preference.
class SystemColorScheme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)
    Q_PROPERTY(bool pending READ isPending NOTIFY pendingChanged)

public:
    // The portal's values of org.freedesktop.appearance color-scheme.
    enum Preference { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

    static constexpr int READ_TIMEOUT_MILLISECONDS = 500;

    // The session bus.
    explicit SystemColorScheme(QObject *parent = nullptr);
    explicit SystemColorScheme(const QDBusConnection &bus, QObject *parent = nullptr);

    bool isDark() const;
    // True until the portal has answered, refused or timed out.
    bool isPending() const;

signals:
    void darkChanged();
    void pendingChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void followSettingChanged(const QDBusMessage &message);

private:
    void read(const QString &method);
    void readFinished(QDBusPendingCallWatcher *watcher, const QString &method, int changesBefore);
    void finishReading();
    void setPreference(Preference preference);
    void update();
    static bool paletteIsDark();

    QDBusConnection m_bus;
    Preference m_preference = NoPreference;
    bool m_dark = false;
    bool m_pending = false;
    // Counts the changes followed, so an answer older than one is dropped.
    int m_changesFollowed = 0;
};

#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QDBusMessage;
class QDBusPendingCallWatcher;

// The desktop's own file chooser through the XDG desktop portal
// (org.freedesktop.portal.FileChooser), which screen readers and small
// windows are at home in. One question at a time: ask() sends it, and the
// answer comes as chosen(path) or cancelled(). Where no portal runs, or it
// refuses the question, ask() returns false or unavailable() follows, and
// the interface shows a chooser of its own instead.
class FileChooserPortal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)

public:
    // A pattern such as "*.json" of a filter "Tovelin backup (*.json)".
    struct NameFilter
    {
        QString name;
        QStringList patterns;
    };

    // The portal answers the call at once and the question later; a portal
    // that started by activation may need a moment for the first.
    static constexpr int CALL_TIMEOUT_MILLISECONDS = 10000;
    // Choosing a folder ("directory") came with version 3 of the interface.
    static constexpr uint FOLDER_VERSION = 3;

    // The session bus.
    explicit FileChooserPortal(QObject *parent = nullptr);
    explicit FileChooserPortal(const QDBusConnection &bus, QObject *parent = nullptr);
    ~FileChooserPortal() override;

    // mode: "save", "open" or "folder". choice: "title", "acceptLabel",
    // "suggestedFileName" (save), "folder" (URL or path), "nameFilters"
    // (texts such as "Tovelin backup (*.json)"). False when no portal runs or
    // a question is still open.
    Q_INVOKABLE bool ask(const QString &mode, const QVariantMap &choice);
    // Takes the open question back; neither chosen() nor cancelled() follows.
    Q_INVOKABLE void cancel();
    bool isBusy() const;

    static NameFilter parseNameFilter(const QString &filter);
    // Where the portal puts the question's Request object for a sender and a token.
    static QString requestPath(const QString &uniqueName, const QString &token);

signals:
    void chosen(const QString &path);
    void cancelled();
    // The portal could not be asked after all; nothing was shown.
    void unavailable();
    void busyChanged();

private slots:
    void takeResponse(const QDBusMessage &message);

private:
    bool portalRuns() const;
    void readVersion();
    void versionRead(QDBusPendingCallWatcher *watcher);
    void send();
    void sent(QDBusPendingCallWatcher *watcher);
    QVariantMap options() const;
    QString parentWindow() const;
    void follow(const QString &path);
    void unfollow();
    void closeRequest();
    void finish();
    void fail();

    QDBusConnection m_bus;
    QString m_mode;
    QVariantMap m_choice;
    QString m_token;
    QString m_requestPath;
    bool m_busy = false;
    // Counts the questions, so that an answer to one taken back is dropped.
    int m_question = 0;
};

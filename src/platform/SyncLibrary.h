#pragma once

#include "database/SyncCache.h"
#include "database/SyncRound.h"
#include "platform/SecretStore.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class DatabaseLibrary;

// The page "Sync between computers": the folder, the password (kept in memory,
// and in the desktop's secret store when the person asks for it), and when sync runs: at start, a short while after
// each change, when the folder changes and every few minutes. Files are read, decrypted and written on a worker thread;
// the merge runs on the GUI thread, where the database lives.
class SyncLibrary : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder NOTIFY settingsChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY settingsChanged)
    Q_PROPERTY(bool hasPassword READ hasPassword NOTIFY settingsChanged)
    Q_PROPERTY(QString computerName READ computerName NOTIFY settingsChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY statusChanged)
    Q_PROPERTY(QString lastSync READ lastSync NOTIFY statusChanged)
    Q_PROPERTY(QString computers READ computers NOTIFY statusChanged)
    Q_PROPERTY(bool remembered READ isRemembered NOTIFY settingsChanged)
    // "unknown" before it was asked, "asking", "answers" or "missing".
    Q_PROPERTY(QString secretStore READ secretStoreState NOTIFY secretStoreChanged)
    Q_PROPERTY(QString secretStoreProblem READ secretStoreProblem NOTIFY secretStoreChanged)

public:
    static constexpr int CHANGE_DELAY_MS = 4000;
    static constexpr int FOLDER_DELAY_MS = 1500;
    static constexpr int PERIOD_MS = 5 * 60 * 1000;

    explicit SyncLibrary(DatabaseLibrary *database, QObject *parent = nullptr);
    ~SyncLibrary() override;

    QString folder() const;
    bool isEnabled() const;
    bool hasPassword() const { return !m_password.isEmpty(); }
    QString computerName() const;
    bool isBusy() const { return m_busy; }
    QString problem() const { return m_problem; }
    // Local date and time of the last sync that went through, ISO form; empty before one.
    QString lastSync() const { return m_lastSync; }
    // JSON array: device, name, written (ISO local time), problem.
    QString computers() const { return m_computers; }
    // This profile's password is to be kept in the secret store.
    bool isRemembered() const;
    QString secretStoreState() const { return m_storeState; }
    QString secretStoreProblem() const { return m_storeProblem; }

    // A path or a file: URL; false when it is no folder.
    Q_INVOKABLE bool setFolder(const QString &folder);
    Q_INVOKABLE void setPassword(const QString &password);
    // False when the profile could not store it; nothing changes then.
    Q_INVOKABLE bool setEnabled(bool enabled);
    Q_INVOKABLE bool setComputerName(const QString &name);
    Q_INVOKABLE void syncNow();
    // Asks the secret store whether it is there; secretStore tells the answer.
    Q_INVOKABLE void checkSecretStore();
    // On: the password goes into the secret store now (or once it is set); off: it is removed from it.
    Q_INVOKABLE void setRemembered(bool remembered);

    // Waits until the running sync is done (for the program's end and for tests).
    void waitForIdle();

signals:
    void settingsChanged();
    void busyChanged();
    void statusChanged();
    // The profile now holds other computers' changes: the pages read it again.
    void merged();
    void secretStoreChanged();

private:
    void profileOpened();
    void lookForChanges();
    void watchFolder();
    void readDone(const SyncFolder::Reading &reading, const QString &databasePath);
    void finish(const SyncRound::Report &report);
    void setBusy(bool busy);
    bool canSync() const;
    void readStoredPassword(bool replace);
    void rememberPassword();
    void forgetPassword();
    void setRememberedFlag(bool remembered);
    void storeAnswered(const SecretStore::Result &result, const QString &problem = QString());

    DatabaseLibrary *m_database;
    QString m_password;
    SecretStore m_secrets;
    QString m_storeState = QStringLiteral("unknown");
    QString m_storeProblem;
    bool m_busy = false;
    bool m_again = false;
    QString m_problem;
    QString m_lastSync;
    QString m_computers = QStringLiteral("[]");
    qint64 m_seenChanges = -1;
    QTimer m_delay;
    QTimer m_changes;
    QTimer m_period;
    QFileSystemWatcher m_watcher;
    // Touched by the worker only while a sync runs.
    std::shared_ptr<SyncCache> m_cache;
    SyncRound::Report m_report;
};

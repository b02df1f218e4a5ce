#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace QKeychain {
class Job;
}

// Secrets kept in the desktop's secret store (the Secret Service of
// gnome-keyring or KWallet) through QtKeychain. Every call returns at once;
// the store answers later on the GUI thread, and every failure, a store that
// is not running among them, comes back as a result.
class SecretStore : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Done,
        // The store answered, and it holds nothing under that key.
        NotFound,
        // The store is running but refused, for example a keyring left locked.
        Refused,
        // No store answered, or it failed.
        Failed,
    };

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        // What was read; empty for the other calls.
        QString secret;
        // The store's own words, for the log; never holds the secret.
        QString problem;

        bool storeAnswered() const { return outcome != Outcome::Failed; }
    };
    using Done = std::function<void(const Result &)>;

    // The application's reverse-DNS id: what the store lists the secrets under.
    explicit SecretStore(QObject *parent = nullptr);
    ~SecretStore() override;

    void save(const QString &key, const QString &secret, Done done);
    void read(const QString &key, Done done);
    // Removing what is not there is done as well.
    void remove(const QString &key, Done done);

    // The key of the sync password of the profile in databasePath: each profile,
    // and each data folder, has its own.
    static QString syncPasswordKey(const QString &databasePath);

private:
    void run(QKeychain::Job *job, const QString &key, Done done);
};

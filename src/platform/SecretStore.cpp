/*
 * Turns save, read and remove calls into QtKeychain jobs and hands each outcome back through the
 * caller's callback. The three calls differ in the job they build and share run(), which sets the
 * job up, translates its error and queues the answer. The queued call has this object as its
 * context, so an answer still waiting when the object is destroyed is dropped.
 */
#include "platform/SecretStore.h"

#include "foundation/ApplicationInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <qt6keychain/keychain.h>

Q_LOGGING_CATEGORY(lcSecretStore, "tovelin.secretstore", QtInfoMsg)

namespace {
// An error not named here, such as a missing backend, becomes Failed, which storeAnswered() takes
// as no answer from the store.
SecretStore::Outcome outcomeOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return SecretStore::Outcome::Done;
    case QKeychain::EntryNotFound:
        return SecretStore::Outcome::NotFound;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return SecretStore::Outcome::Refused;
    default:
        return SecretStore::Outcome::Failed;
    }
}
}

SecretStore::SecretStore(QObject *parent) : QObject(parent) { }

SecretStore::~SecretStore() = default;

void SecretStore::save(const QString &key, const QString &secret, Done done)
{
    auto *job = new QKeychain::WritePasswordJob(ApplicationInfo::DESKTOP_ID);
    job->setTextData(secret);
    run(job, key, std::move(done));
}

void SecretStore::read(const QString &key, Done done)
{
    run(new QKeychain::ReadPasswordJob(ApplicationInfo::DESKTOP_ID), key, std::move(done));
}

void SecretStore::remove(const QString &key, Done done)
{
    // What counts is the end state: a key that was not there is reported as Done, as if it had
    // just been removed.
    run(new QKeychain::DeletePasswordJob(ApplicationInfo::DESKTOP_ID), key, [done = std::move(done)](Result result) {
        if (result.outcome == Outcome::NotFound)
            result.outcome = Outcome::Done;
        done(result);
    });
}

void SecretStore::run(QKeychain::Job *job, const QString &key, Done done)
{
    // Never the plain settings file as a store of last resort.
    job->setInsecureFallback(false);
    // The job outlives this object: deleted while the store works on it, its
    // answer would reach freed memory. It deletes itself once it has finished.
    job->setAutoDelete(true);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [this, done = std::move(done)](QKeychain::Job *finished) {
        Result result;
        result.outcome = outcomeOf(finished->error());
        if (result.outcome == Outcome::Done) {
            // Only a read job carries text; for the other jobs the cast gives null and the secret
            // stays empty.
            if (auto *reading = qobject_cast<QKeychain::ReadPasswordJob *>(finished))
                result.secret = reading->textData();
        } else if (result.outcome != Outcome::NotFound) {
            result.problem = finished->errorString();
            qCInfo(lcSecretStore).noquote() << "The secret store did not answer:" << result.problem;
        }
        // A backend may finish inside start(); the caller always hears later.
        QMetaObject::invokeMethod(
            this, [done, result] { done(result); }, Qt::QueuedConnection);
    });
    // Started last, since a backend that finishes inside start() would emit its signal before
    // anyone listened.
    job->start();
}

// Links are resolved, so two names of one profile file lead to one key. A file that does not exist
// yet has no canonical path; then the absolute path is cleaned and used.
QString SecretStore::syncPasswordKey(const QString &databasePath)
{
    const QFileInfo file(databasePath);
    const QString canonical = file.canonicalFilePath();
    return QStringLiteral("sync password ")
           + QDir::cleanPath(canonical.isEmpty() ? file.absoluteFilePath() : canonical);
}

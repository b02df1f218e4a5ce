/*
 * Runs sync rounds between the open profile and a shared folder, and can keep the sync password in
 * the secret store. Timers, the folder watcher and changed settings lead to syncNow(). A round
 * reads the folder on a pool thread, merges in readDone() on this object's thread, writes on a
 * pool thread and ends in finish(). m_busy spans the whole round, so one runs at a time, and
 * m_again notes a request that came meanwhile. Answers from the secret store arrive later as well
 * and are checked against the profile then open.
 */
#include "platform/SyncLibrary.h"

#include "database/DatabaseLibrary.h"
#include "database/SqliteStatement.h"
#include "database/SyncFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QSysInfo>
#include <QThreadPool>
#include <QUrl>

#include <sqlite3.h>

namespace {
const QString folderKey = QStringLiteral("sync.folder");
const QString enabledKey = QStringLiteral("sync.enabled");
const QString nameKey = QStringLiteral("sync.name");
// Only whether the password is in the secret store; the password itself never goes into the profile.
const QString rememberKey = QStringLiteral("sync.remember");

// Zero or less stands for no time known and gives an empty text instead of a date in 1970.
QString localTime(qint64 milliseconds)
{
    return milliseconds > 0 ? QDateTime::fromMSecsSinceEpoch(milliseconds).toString(Qt::ISODate) : QString();
}

QString computersJson(const QList<SyncFolder::Computer> &computers)
{
    QJsonArray list;
    for (const SyncFolder::Computer &computer : computers) {
        list.append(QJsonObject{{QStringLiteral("device"), computer.device},
                                {QStringLiteral("name"), computer.name},
                                {QStringLiteral("written"), localTime(computer.writtenAt)},
                                {QStringLiteral("problem"), computer.problem}});
    }
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}
}

SyncLibrary::SyncLibrary(DatabaseLibrary *database, QObject *parent)
    : QObject(parent), m_database(database), m_cache(std::make_shared<SyncCache>())
{
    // Starting a running timer begins its wait anew, so a burst of requests ends in one round. The
    // latest start also sets the length of the wait.
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &SyncLibrary::syncNow);
    m_changes.setInterval(2000);
    connect(&m_changes, &QTimer::timeout, this, &SyncLibrary::lookForChanges);
    m_period.setInterval(PERIOD_MS);
    connect(&m_period, &QTimer::timeout, this, &SyncLibrary::syncNow);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_delay.start(FOLDER_DELAY_MS); });
    connect(m_database, &DatabaseLibrary::databaseReloaded, this, &SyncLibrary::profileOpened);
    m_changes.start();
    m_period.start();
    // A profile opened before the connection above sends no signal here, so its password is
    // fetched now.
    if (isRemembered())
        readStoredPassword(true);
}

SyncLibrary::~SyncLibrary()
{
    // Waits while the members still exist, because the steps of a running round use them. The
    // database must outlive this object, as a merge may still happen here.
    waitForIdle();
}

void SyncLibrary::waitForIdle()
{
    // Waiting for the pool alone would not end a round: readDone() and finish() arrive as events
    // on this thread, and only finish() clears m_busy.
    while (m_busy) {
        QThreadPool::globalInstance()->waitForDone(50);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

QString SyncLibrary::folder() const
{
    return m_database->getConfiguration(folderKey);
}

bool SyncLibrary::isEnabled() const
{
    return m_database->getConfiguration(enabledKey) == QStringLiteral("1");
}

QString SyncLibrary::computerName() const
{
    const QString name = m_database->getConfiguration(nameKey);
    // An empty name, which is also what a blank one becomes in setComputerName(), falls back to
    // the host name.
    return name.isEmpty() ? QSysInfo::machineHostName() : name;
}

bool SyncLibrary::setFolder(const QString &folder)
{
    const QUrl url(folder);
    const QString path = url.isLocalFile() ? url.toLocalFile() : folder;
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    m_database->setConfiguration(folderKey, QFileInfo(path).absoluteFilePath());
    // What was cached belongs to the old folder. A round still running holds its own pointer to
    // the old cache, so replacing it here does not pull it away.
    m_cache = std::make_shared<SyncCache>();
    watchFolder();
    emit settingsChanged();
    if (canSync())
        m_delay.start(0);
    return true;
}

void SyncLibrary::setPassword(const QString &password)
{
    m_password = password;
    emit settingsChanged();
    // The store still holds the former password under the same key, so the new one is saved over
    // it.
    if (isRemembered())
        rememberPassword();
    // A delay of 0 still goes through the event loop, so the round starts after this call has
    // returned.
    if (canSync())
        m_delay.start(0);
}

bool SyncLibrary::setEnabled(bool enabled)
{
    if (!m_database->setConfiguration(enabledKey, enabled ? QStringLiteral("1") : QStringLiteral("0")))
        return false;
    watchFolder();
    emit settingsChanged();
    if (canSync())
        m_delay.start(0);
    return true;
}

bool SyncLibrary::setComputerName(const QString &name)
{
    if (!m_database->setConfiguration(nameKey, name.trimmed()))
        return false;
    emit settingsChanged();
    return true;
}

bool SyncLibrary::canSync() const
{
    return isEnabled() && !folder().isEmpty() && hasPassword();
}

void SyncLibrary::profileOpened()
{
    // Another profile has its own folder, computers and files.
    m_cache = std::make_shared<SyncCache>();
    m_problem.clear();
    m_lastSync.clear();
    m_computers = QStringLiteral("[]");
    // Minus one means that there is no count to compare with yet. The first look after opening
    // only notes the number, as the count of a new connection has nothing to do with the old one.
    m_seenChanges = -1;
    watchFolder();
    m_storeProblem.clear();
    emit settingsChanged();
    emit statusChanged();
    emit secretStoreChanged();
    if (isRemembered())
        readStoredPassword(true);
    if (canSync())
        m_delay.start(0);
}

bool SyncLibrary::isRemembered() const
{
    return m_database->getConfiguration(rememberKey) == QStringLiteral("1");
}

// Reading is how the store is tested. A password found on the way is taken only if it is to be
// remembered and none is in memory.
void SyncLibrary::checkSecretStore()
{
    readStoredPassword(false);
}

void SyncLibrary::setRemembered(bool remembered)
{
    if (remembered == isRemembered())
        return;
    // Set before the store is asked, since a failure reported later puts the flag back. When no
    // password is known yet nothing is saved here; setPassword() does it once there is one.
    setRememberedFlag(remembered);
    if (!remembered)
        forgetPassword();
    else if (hasPassword())
        rememberPassword();
}

void SyncLibrary::setRememberedFlag(bool remembered)
{
    m_database->setConfiguration(rememberKey, remembered ? QStringLiteral("1") : QStringLiteral("0"));
    emit settingsChanged();
}

// replace: the profile was just opened, so a password in memory may be another profile's.
void SyncLibrary::readStoredPassword(bool replace)
{
    // A store that has answered before keeps that state while it is asked again, so the display
    // does not jump back to "asking".
    if (m_storeState != QStringLiteral("answers")) {
        m_storeState = QStringLiteral("asking");
        emit secretStoreChanged();
    }
    const QString databasePath = m_database->databasePath();
    m_secrets.read(SecretStore::syncPasswordKey(databasePath), [this, databasePath,
                                                                replace](const SecretStore::Result &result) {
        // Much can change before the answer comes: another profile may be open, remembering may be
        // off, or a password may have been typed. Such an answer still shows whether the store is
        // there, but its secret is left alone.
        const bool wanted = databasePath == m_database->databasePath() && isRemembered() && (replace || !hasPassword());
        if (!wanted) {
            storeAnswered(result);
            return;
        }
        if (result.outcome == SecretStore::Outcome::Done) {
            storeAnswered(result);
            m_password = result.secret;
            emit settingsChanged();
            if (canSync())
                m_delay.start(0);
            return;
        }
        // Nothing stored under the key is no failure, so no problem is shown for it.
        storeAnswered(result, result.outcome == SecretStore::Outcome::NotFound
                                  ? QString()
                                  : tr("The sync password could not be read from the secret store. "
                                       "Please enter it again."));
    });
}

void SyncLibrary::rememberPassword()
{
    const QString databasePath = m_database->databasePath();
    m_secrets.save(SecretStore::syncPasswordKey(databasePath), m_password,
                   [this, databasePath](const SecretStore::Result &result) {
                       if (result.outcome == SecretStore::Outcome::Done) {
                           storeAnswered(result);
                           return;
                       }
                       // The flag is written into whichever profile is open now, so it is taken
                       // back only if that is still the one the password was saved for. The
                       // password stays in memory and syncing goes on.
                       if (databasePath == m_database->databasePath())
                           setRememberedFlag(false);
                       storeAnswered(result, tr("The secret store did not keep the password. It is kept only "
                                                "while Tovelin runs."));
                   });
}

// Removes only the stored copy; m_password stays, so syncing works on until the program ends or
// another password takes its place. If the removal fails the flag is set again, as the store may
// still hold the password.
void SyncLibrary::forgetPassword()
{
    const QString databasePath = m_database->databasePath();
    m_secrets.remove(SecretStore::syncPasswordKey(databasePath),
                     [this, databasePath](const SecretStore::Result &result) {
                         if (result.outcome == SecretStore::Outcome::Done) {
                             storeAnswered(result);
                             return;
                         }
                         if (databasePath == m_database->databasePath())
                             setRememberedFlag(true);
                         storeAnswered(result, tr("The password could not be removed from the secret store."));
                     });
}

void SyncLibrary::storeAnswered(const SecretStore::Result &result, const QString &problem)
{
    // A store that refused counts as answering; only Failed makes it "missing".
    m_storeState = result.storeAnswered() ? QStringLiteral("answers") : QStringLiteral("missing");
    m_storeProblem = problem;
    emit secretStoreChanged();
}

void SyncLibrary::watchFolder()
{
    // The watcher is emptied first, so the folder of an earlier setting or profile can start no
    // more rounds. The test avoids the warning Qt prints for an empty list.
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    // A folder that is not there at the moment is not watched; the periodic timer still asks for
    // rounds.
    if (isEnabled() && QFileInfo(folder()).isDir())
        m_watcher.addPath(folder());
}

// The connection counts every row it changed; a new count means a change to send.
void SyncLibrary::lookForChanges()
{
    sqlite3 *handle = SqliteStatement::handleOf(m_database->database());
    // During a round the count is left alone, because finish() takes it anew.
    if (!handle || m_busy)
        return;
    const qint64 changes = sqlite3_total_changes64(handle);
    // If 120 was noted and the count is now 123, the wait starts and 123 is noted; a later look
    // that finds 123 again leaves the timer running. Further changes push the round back, so that
    // it follows the last one seen.
    if (m_seenChanges >= 0 && changes != m_seenChanges && canSync())
        m_delay.start(CHANGE_DELAY_MS);
    m_seenChanges = changes;
}

void SyncLibrary::syncNow()
{
    if (m_busy) {
        // However many requests come during a round, they lead to one more round.
        m_again = true;
        return;
    }
    if (!canSync()) {
        // Only a missing password is worth a message; with sync off or no folder chosen, m_problem
        // stays as it was.
        if (isEnabled() && !hasPassword())
            m_problem = tr("Please enter the sync password.");
        emit statusChanged();
        return;
    }
    setBusy(true);
    // Everything the worker needs is copied here first, so it touches neither the database nor the
    // members, which belong to this thread.
    const QString folderPath = folder();
    const QString password = m_password;
    const QString device = m_database->getConfiguration(QStringLiteral("device.id"));
    const QString databasePath = m_database->databasePath();
    const QString origin = SyncRound::originOf(databasePath);
    const QString version = m_database->getVersion();
    const std::shared_ptr<SyncCache> cache = m_cache;
    QPointer<SyncLibrary> self(this);
    QThreadPool::globalInstance()->start([=] {
        const SyncFolder::Reading reading
            = SyncFolder::read(folderPath, password, device, origin, version, cache.get());
        QMetaObject::invokeMethod(
            self.data(),
            [self, reading, databasePath] {
                if (self)
                    self->readDone(reading, databasePath);
            },
            Qt::QueuedConnection);
    });
}

void SyncLibrary::readDone(const SyncFolder::Reading &reading, const QString &databasePath)
{
    SyncRound::Report report;
    if (databasePath != m_database->databasePath()) {
        // The profile was switched while the folder was read.
        finish(report);
        return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QJsonObject payload = SyncRound::merge(*m_database, reading, computerName(), now, report);
    // Sent before the write begins, so listeners can show the merged data without waiting for the
    // folder.
    if (report.changes > 0)
        emit merged();
    if (payload.isEmpty()) {
        finish(report);
        return;
    }
    // Held here until the write is done; as only one round runs at a time, no other report can
    // replace it.
    m_report = report;
    const QString folderPath = folder();
    const QString password = m_password;
    const QString origin = SyncRound::originOf(databasePath);
    const std::shared_ptr<SyncCache> cache = m_cache;
    QPointer<SyncLibrary> self(this);
    QThreadPool::globalInstance()->start([=] {
        const QString problem = SyncRound::write(folderPath, payload, password, origin, cache.get());
        QMetaObject::invokeMethod(
            self.data(),
            [self, problem] {
                if (!self)
                    return;
                SyncRound::Report done = self->m_report;
                done.writeProblem = problem;
                // An empty problem text is the sign of success, and it alone lets finish() move
                // the time of the last sync.
                done.wrote = problem.isEmpty();
                self->finish(done);
            },
            Qt::QueuedConnection);
    });
}

void SyncLibrary::finish(const SyncRound::Report &report)
{
    // Only one problem is shown, the first in the order of the round: folder, merge, write. The
    // note about a copied profile appears only when none of these has failed.
    m_problem = report.folderProblem;
    if (m_problem.isEmpty())
        m_problem = report.mergeProblem;
    if (m_problem.isEmpty())
        m_problem = report.writeProblem;
    if (m_problem.isEmpty() && report.newDeviceId)
        m_problem = tr("This profile was a copy of the profile on another computer. It now has a name of its own in "
                       "the sync folder.");
    if (report.wrote)
        m_lastSync = localTime(QDateTime::currentMSecsSinceEpoch());
    m_computers = computersJson(report.computers);
    sqlite3 *handle = SqliteStatement::handleOf(m_database->database());
    // The rows a merge changes count as well. Noting the number here keeps lookForChanges() from
    // taking them for new changes and starting yet another round.
    if (handle)
        m_seenChanges = sqlite3_total_changes64(handle);
    setBusy(false);
    emit statusChanged();
    // Comes after setBusy(false), so the round asked for meanwhile finds the way free.
    if (m_again) {
        m_again = false;
        m_delay.start(0);
    }
}

void SyncLibrary::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

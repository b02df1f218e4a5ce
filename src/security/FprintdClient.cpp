/*
 * Runs one fingerprint attempt at a time as a chain of D-Bus calls. verify looks up the device
 * with a blocking call, then claims it asynchronously; claimed and started are the steps that
 * follow each good reply, and after them the daemon's status signals drive handleVerifyStatus. A
 * match, an error, the timeout, a vanished service and cancel all end in finish, which gives the
 * reader back and emits the outcome. m_verifying says whether an attempt runs, and m_attempt tells
 * its replies from those of earlier ones.
 */
#include "security/FprintdClient.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QLoggingCategory>

// The info threshold keeps the debug lines of this class silent until a logging rule turns them
// on.
Q_LOGGING_CATEGORY(lcFprintd, "tovelin.fprintd", QtInfoMsg)

const QString FprintdClient::SERVICE = QStringLiteral("net.reactivated.Fprint");

namespace {
const QString managerPath = QStringLiteral("/net/reactivated/Fprint/Manager");
const QString managerInterface = QStringLiteral("net.reactivated.Fprint.Manager");
const QString deviceInterface = QStringLiteral("net.reactivated.Fprint.Device");
const QString errorPrefix = QStringLiteral("net.reactivated.Fprint.Error.");
// Named once because askDevice compares against it to recognise a late claim; verify has to pass
// the same text.
const QString claimMethod = QStringLiteral("Claim");
const QString releaseMethod = QStringLiteral("Release");
const char *busVariable = "TOVELIN_FPRINTD_BUS";
// Short: the lock screen and the settings page ask while they open.
constexpr int questionMilliseconds = 3000;
// An empty name stands for the user who asks.
const QString currentUser;
}

FprintdClient::FprintdClient(QObject *parent) : FprintdClient(defaultBus(), parent) { }

FprintdClient::FprintdClient(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(VERIFY_TIMEOUT_MILLISECONDS);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(false, tr("No finger was read in time.")); });
}

// Gives a claimed reader back. If an attempt is running, finished is still emitted from here, so
// receivers must be able to take it at that moment.
FprintdClient::~FprintdClient()
{
    cancel();
}

// An unset variable and an empty one both lead to the system bus.
QDBusConnection FprintdClient::defaultBus()
{
    const QString address = qEnvironmentVariable(busVariable);
    if (address.isEmpty())
        return QDBusConnection::systemBus();
    return QDBusConnection::connectToBus(address, QStringLiteral("tovelin-fprintd"));
}

// Replaces the 30 seconds set in the constructor; the wait covers a whole attempt, not a single
// scan.
void FprintdClient::setTimeout(int milliseconds)
{
    m_timeout.setInterval(milliseconds);
}

// Blocks for up to three seconds. An empty result means failure, and only then is error filled.
QString FprintdClient::defaultDevice(QString *error) const
{
    if (!m_bus.isConnected()) {
        *error = tr("The fingerprint service cannot be reached.");
        return QString();
    }
    const QDBusMessage call
        = QDBusMessage::createMethodCall(SERVICE, managerPath, managerInterface, QStringLiteral("GetDefaultDevice"));
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, questionMilliseconds);
    // A call that times out also arrives here, as an error message from D-Bus itself. A reply
    // without arguments has no error name or text, so errorText falls back to its general
    // sentence.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        *error = errorText(reply.errorName(), reply.errorMessage());
        return QString();
    }
    return qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
}

// Makes two blocking calls, so a silent daemon can hold the caller for about six seconds at worst.
// It claims nothing and leaves a running attempt alone.
bool FprintdClient::isAvailable() const
{
    QString error;
    const QString device = defaultDevice(&error);
    if (device.isEmpty()) {
        qCDebug(lcFprintd).noquote() << "No fingerprint device:" << error;
        return false;
    }
    QDBusMessage call
        = QDBusMessage::createMethodCall(SERVICE, device, deviceInterface, QStringLiteral("ListEnrolledFingers"));
    call << currentUser;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, questionMilliseconds);
    // An error reply and an empty list both count as no enrolled finger.
    const bool enrolled = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                          && !reply.arguments().constFirst().toStringList().isEmpty();
    if (!enrolled)
        qCDebug(lcFprintd).noquote() << "No enrolled finger:" << reply.errorMessage();
    return enrolled;
}

bool FprintdClient::verify()
{
    if (m_verifying)
        return false;
    // Set before the device lookup, because finish does nothing without it and a failed lookup
    // would then never be reported.
    m_verifying = true;
    ++m_attempt;
    QString error;
    m_device = defaultDevice(&error);
    if (m_device.isEmpty()) {
        // Still after verify returned, as every other outcome.
        QMetaObject::invokeMethod(
            this, [this, error] { finish(false, error); }, Qt::QueuedConnection);
        return true;
    }
    // Listening comes before the claim, so that no status can arrive before the slot is connected.
    listenTo(m_device);
    // Without this watch, a daemon that dies while waiting for a finger would be noticed only when
    // the timeout fires.
    m_watcher = new QDBusServiceWatcher(SERVICE, m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { finish(false, tr("The fingerprint service stopped.")); });
    askDevice(claimMethod, currentUser, &FprintdClient::claimed);
    // One span covers claiming, starting and the scans; a repeated scan does not extend it.
    m_timeout.start();
    return true;
}

// Does nothing when no attempt is running, so finished is not emitted then.
void FprintdClient::cancel()
{
    finish(false, QString());
}

// One step of the attempt: an error ends it, success goes on with the next
// step. A reply to an attempt that has ended meanwhile is dropped, but a
// reader it claimed goes back, or the daemon would keep it ours.
void FprintdClient::askDevice(const QString &method, const QString &argument, void (FprintdClient::*next)())
{
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, m_device, deviceInterface, method);
    call << argument;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, questionMilliseconds), this);
    // The device and the attempt number are copied, since a later verify may have changed both
    // members by the time the reply comes.
    const auto answered = [this, next, method, device = m_device, attempt = m_attempt](QDBusPendingCallWatcher *reply) {
        reply->deleteLater();
        // Both tests are needed. After a cancel the number is still the same, say 4, and only
        // m_verifying shows the end; after a new verify m_verifying is true again, and only 4
        // against 5 shows the late reply.
        if (!m_verifying || attempt != m_attempt) {
            // finish could not release this claim, because m_claimed is set only by a reply that
            // came in time.
            if (method == claimMethod && !reply->isError())
                tellDevice(device, releaseMethod);
            return;
        }
        if (reply->isError()) {
            finish(false, errorText(reply->error().name(), reply->error().message()));
            return;
        }
        (this->*next)();
    };
    connect(watcher, &QDBusPendingCallWatcher::finished, this, answered);
}

void FprintdClient::tellDevice(const QString &device, const QString &method)
{
    m_bus.call(QDBusMessage::createMethodCall(SERVICE, device, deviceInterface, method), QDBus::NoBlock);
}

// The claim is noted before VerifyStart is sent, so that finish releases the reader even if that
// call fails.
void FprintdClient::claimed()
{
    m_claimed = true;
    askDevice(QStringLiteral("VerifyStart"), QStringLiteral("any"), &FprintdClient::started);
}

// No further call follows; the attempt now waits for a status signal or one of the other endings.
// From here on finish sends VerifyStop as well.
void FprintdClient::started()
{
    m_started = true;
    qCDebug(lcFprintd) << "Waiting for a finger";
}

void FprintdClient::handleVerifyStatus(const QString &result, bool done)
{
    // The signal stays connected between attempts, so a status can arrive when none is running.
    if (!m_verifying)
        return;
    qCDebug(lcFprintd).noquote() << "Verify status" << result << (done ? "done" : "going on");
    // A match ends the attempt whatever done says. Otherwise done decides: "verify-retry-scan"
    // with done false only emits status, while "verify-no-match" with done true ends in failure.
    if (result == QLatin1String("verify-match")) {
        finish(true, QString());
        return;
    }
    if (done)
        finish(false, describeResult(result));
    else
        emit status(describeResult(result));
}

// Only the daemon's own signals count (another program could send a "match"
// of its own). Connected outside the bus's callbacks, where QtDBus would
// block on resolving the daemon's name, and kept for later attempts.
void FprintdClient::listenTo(const QString &device)
{
    const QString name = QStringLiteral("VerifyStatus");
    // Connecting again for the same device would make one signal call the slot twice.
    if (device == m_listenedDevice)
        return;
    if (!m_listenedDevice.isEmpty())
        m_bus.disconnect(SERVICE, m_listenedDevice, deviceInterface, name, this,
                         SLOT(handleVerifyStatus(QString, bool)));
    // A failed connection leaves the name empty, so the next attempt tries to connect again.
    m_listenedDevice
        = m_bus.connect(SERVICE, device, deviceInterface, name, this, SLOT(handleVerifyStatus(QString, bool)))
              ? device
              : QString();
}

// The device goes back to the daemon whatever happened; the answers are not awaited.
void FprintdClient::finish(bool success, const QString &message)
{
    if (!m_verifying)
        return;
    // Cleared first, so that a second ending, such as a cancel from a receiver of finished,
    // returns at the test above and an attempt reports only once.
    m_verifying = false;
    m_timeout.stop();
    // Perhaps inside its own signal.
    if (m_watcher)
        m_watcher->deleteLater();
    m_watcher = nullptr;
    if (m_claimed) {
        // Verification is stopped before the release, while the device is still claimed.
        if (m_started)
            tellDevice(m_device, QStringLiteral("VerifyStop"));
        tellDevice(m_device, releaseMethod);
    }
    m_claimed = false;
    m_started = false;
    qCDebug(lcFprintd).noquote() << (success ? "Fingerprint matched" : "Fingerprint unlock failed:") << message;
    // Emitted last, when the state is reset, so a receiver may call verify again directly from its
    // slot.
    emit finished(success, message);
}

// Known names get a translated sentence, and the D-Bus errors share one: a timeout and a missing
// service read the same. For other names the daemon's own message is shown as it came, unless it
// is empty.
QString FprintdClient::errorText(const QString &name, const QString &message) const
{
    if (name == errorPrefix + QLatin1String("NoSuchDevice"))
        return tr("No fingerprint reader was found.");
    if (name == errorPrefix + QLatin1String("NoEnrolledPrints"))
        return tr("No fingerprint is enrolled for you.");
    if (name == errorPrefix + QLatin1String("AlreadyInUse"))
        return tr("The fingerprint reader is in use by another program.");
    if (name == errorPrefix + QLatin1String("PermissionDenied"))
        return tr("The fingerprint reader may not be used by this program.");
    if (name.startsWith(QLatin1String("org.freedesktop.DBus.Error.")))
        return tr("The fingerprint service cannot be reached.");
    return message.isEmpty() ? tr("The fingerprint reader reported an error.") : message;
}

// Serves both the retries and the final failures. A match is handled before this is reached;
// passed in here, it would get the general error sentence, as an unknown result does.
QString FprintdClient::describeResult(const QString &result)
{
    if (result == QLatin1String("verify-no-match"))
        return tr("The fingerprint did not match.");
    if (result == QLatin1String("verify-retry-scan"))
        return tr("Please put your finger on the reader again.");
    if (result == QLatin1String("verify-swipe-too-short"))
        return tr("The swipe was too short. Please try again.");
    if (result == QLatin1String("verify-finger-not-centered"))
        return tr("The finger was not centred. Please try again.");
    if (result == QLatin1String("verify-remove-and-retry"))
        return tr("Please lift your finger and try again.");
    if (result == QLatin1String("verify-disconnected"))
        return tr("The fingerprint reader was disconnected.");
    return tr("The fingerprint reader reported an error.");
}

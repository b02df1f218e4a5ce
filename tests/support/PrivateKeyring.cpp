/*
 * Runs gnome-keyring-daemon against a given bus and reads its entries back with secret-tool.
 * environment() joins the two: daemon and tool get the same home folder and bus address, so they
 * meet the same keyrings. start() must come first, since it stores that address, makes the run
 * folder and waits until the secrets service is registered. stop() and the destructor end the
 * daemon.
 */
#include "PrivateKeyring.h"

#include "ExternalProcess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QTest>

#include <signal.h>
#include <sys/prctl.h>

namespace {
constexpr int startTimeout = 10000;
const QString secretService = QStringLiteral("org.freedesktop.secrets");
}

PrivateKeyring::~PrivateKeyring()
{
    // Runs before the members are destroyed, so the daemon is stopped before m_home removes the
    // folder it works in.
    stop();
}

QProcessEnvironment PrivateKeyring::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = m_home.path();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}

bool PrivateKeyring::start(const QString &busAddress)
{
    // environment() reads m_busAddress, so it has to be set before the daemon's environment is
    // built.
    m_busAddress = busAddress;
    if (!m_home.isValid() || !QDir(m_home.path()).mkpath(QStringLiteral("run"))
        || !QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        m_error = QStringLiteral("the keyring's folders could not be made");
        return false;
    }
    m_daemon.setProcessEnvironment(environment());
    // Ends with the test even when the test crashes, and holds none of its output open.
    m_daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_daemon.setStandardOutputFile(QProcess::nullDevice());
    m_daemon.setStandardErrorFile(QProcess::nullDevice());
    m_daemon.start(QStringLiteral("gnome-keyring-daemon"), {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                                            QStringLiteral("--components=secrets")});
    if (!m_daemon.waitForStarted(startTimeout)) {
        m_error = QStringLiteral("gnome-keyring-daemon is missing (package gnome-keyring)");
        return false;
    }
    // The login keyring's password; the test keyring guards nothing.
    m_daemon.write("keyring of the tests");
    // The daemon reads the password up to the end of its input, so the unlock waits for this
    // close.
    m_daemon.closeWriteChannel();

    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, QStringLiteral("keyring-watch"));
    // A started process is not enough: clients can use it only once the name is owned on the bus.
    // qWaitFor asks again until then; a daemon that has exited fails the state test, and the wait
    // runs out its ten seconds.
    const bool answers = QTest::qWaitFor(
        [&] { return m_daemon.state() == QProcess::Running && bus.interface()->isServiceRegistered(secretService); },
        startTimeout);
    QDBusConnection::disconnectFromBus(QStringLiteral("keyring-watch"));
    if (!answers)
        m_error = QStringLiteral("gnome-keyring-daemon did not take %1 on the bus").arg(secretService);
    return answers;
}

void PrivateKeyring::stop()
{
    ExternalProcess::stop(m_daemon);
}

QString PrivateKeyring::lookUp(const QString &service, const QString &key) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    // QtKeychain's attributes: the service as "server", the key as "user".
    tool.start(QStringLiteral("secret-tool"),
               {QStringLiteral("lookup"), QStringLiteral("server"), service, QStringLiteral("user"), key});
    // No entry, a missing tool and a timeout all end in the same empty text.
    if (!tool.waitForFinished(startTimeout) || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QString PrivateKeyring::errorString() const
{
    return m_error;
}

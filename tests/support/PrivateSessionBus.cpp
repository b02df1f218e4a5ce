/*
 * Starts a dbus-daemon from a configuration written into a temporary folder and learns its address
 * from what the daemon prints. start() writes the file, launches the daemon and reads one line;
 * once it returns true, address() can be given to clients. A failed step leaves its reason in
 * m_error. stop() ends the daemon but leaves the stored address as it was.
 */
#include "PrivateSessionBus.h"

#include "ExternalProcess.h"

#include <QFile>

#include <signal.h>
#include <sys/prctl.h>

namespace {
constexpr int startTimeout = 10000;
}

PrivateSessionBus::~PrivateSessionBus()
{
    stop();
}

bool PrivateSessionBus::writeConfiguration(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The bus refuses what no rule allows, so names can be owned and messages sent only through
    // these allow rules. The %1 puts the socket into the same temporary folder.
    file.write(QStringLiteral(
                   "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                   "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                   "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                   "<allow eavesdrop=\"true\"/>"
                   "<allow own=\"*\"/></policy></busconfig>\n")
                   .arg(m_directory.path())
                   .toUtf8());
    return file.error() == QFile::NoError;
}

bool PrivateSessionBus::start()
{
    const QString configuration = m_directory.filePath(QStringLiteral("bus.conf"));
    if (!m_directory.isValid() || !writeConfiguration(configuration)) {
        m_error = QStringLiteral("the bus configuration could not be written");
        return false;
    }
    // Ends with the test even when the test crashes.
    m_daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // --nofork keeps the daemon a direct child, which m_daemon can stop; --print-address=1 sends
    // the address to standard output.
    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + configuration,
                                                   QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(startTimeout)) {
        m_error = QStringLiteral("dbus-daemon is missing (package dbus-daemon)");
        return false;
    }
    if (!m_daemon.waitForReadyRead(startTimeout)) {
        m_error
            = QStringLiteral("dbus-daemon printed no address: ") + QString::fromUtf8(m_daemon.readAllStandardError());
        return false;
    }
    // trimmed() takes off the newline that readLine() keeps.
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty())
        m_error = QStringLiteral("dbus-daemon printed an empty address");
    return !m_address.isEmpty();
}

void PrivateSessionBus::stop()
{
    ExternalProcess::stop(m_daemon);
}

QString PrivateSessionBus::address() const
{
    return m_address;
}

QString PrivateSessionBus::errorString() const
{
    return m_error;
}

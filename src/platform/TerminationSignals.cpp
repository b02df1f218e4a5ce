/*
 * Carries termination signals from the signal handler into the event loop over a socket pair. The
 * handler writes the signal number into one end; the notifier on the other end wakes readSignal,
 * which reports it and asks the application to quit. The descriptors belong to the whole process
 * because a signal handler is given no object.
 */
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcTerminationSignals, "tovelin.signals")

namespace {
int descriptors[2] = {-1, -1};
constexpr int handled[] = {SIGTERM, SIGINT, SIGHUP};

// Only async-signal-safe calls here.
void onSignal(int signalNumber)
{
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // The write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = ::write(descriptors[0], &byte, 1);
    errno = saved;
}
}

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, descriptors) != 0) {
        qCWarning(lcTerminationSignals) << "No pipe for signals; they end the program at once";
        return;
    }
    m_notifier = new QSocketNotifier(descriptors[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action
    { };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : handled)
        ::sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // The handlers go first, so that none can write to a closed descriptor.
    for (const int signalNumber : handled)
        std::signal(signalNumber, SIG_DFL);
    ::close(descriptors[0]);
    ::close(descriptors[1]);
    descriptors[0] = descriptors[1] = -1;
}

bool TerminationSignals::isInstalled() const
{
    return m_notifier != nullptr;
}

void TerminationSignals::readSignal()
{
    unsigned char byte = 0;
    // The socket is non-blocking, so the loop ends once it is drained.
    while (::read(descriptors[1], &byte, 1) == 1) {
        qCInfo(lcTerminationSignals) << "Quitting on signal" << int(byte);
        emit received(int(byte));
        QCoreApplication::quit();
    }
}

/*
 * Prints how long a Quick window takes to its first frame and, if asked, from each tab switch to
 * the frame that shows it. Frame signals are handled on the thread that emits them, which takes
 * the time and queues the result to the probe's own thread. Printing a result there also schedules
 * the next switch, so one switch is under way at a time, and the last one leads to finish().
 */
#include "app/FrameProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {
// A switch starts once the window has settled, as it does when someone taps a tab.
constexpr int settleMilliseconds = 250;
const int tabOrder[] = {1, 2, 3, 4, 0};
constexpr int tabCount = int(sizeof(tabOrder) / sizeof(tabOrder[0]));

bool isRequested(const char *name)
{
    return qEnvironmentVariableIntValue(name) == 1;
}
}

void FrameProbe::attachIfRequested(QObject *root)
{
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (window && isRequested("TOVELIN_REPORT_FIRST_FRAME"))
        new FrameProbe(window);
}

FrameProbe::FrameProbe(QQuickWindow *window) : QObject(window), m_window(window)
{
    // Both signals come from the render thread when Qt Quick renders on one.
    connect(
        window, &QQuickWindow::beforeSynchronizing, this,
        [this] {
            // A frame already synchronised when openTab is called still shows the old tab. Its
            // swap finds m_switchSynchronised unset and does not end the measurement.
            if (m_switchPending)
                m_switchSynchronised = true;
        },
        Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, &FrameProbe::onFrameSwapped, Qt::DirectConnection);
}

// The kernel counts a process's start in clock ticks since boot.
double FrameProbe::millisecondsSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces and brackets, so the split starts two characters after the
    // last ')'. Index 0 is then field 3, and field 22 is index 22 - 3 = 19.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // Field 22 of the line, counted after the command name (field 2).
    if (fields.size() < 20)
        return -1;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double startSeconds = fields.at(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    return (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - startSeconds) * 1000;
}

void FrameProbe::onFrameSwapped()
{
    if (!m_firstFrameSeen.exchange(true)) {
        const double milliseconds = millisecondsSinceProcessStart();
        QMetaObject::invokeMethod(
            this, [this, milliseconds] { onFirstFrame(milliseconds); }, Qt::QueuedConnection);
        return;
    }
    if (!m_switchSynchronised.exchange(false))
        return;
    m_switchPending = false;
    // Taken before queueing, so a busy GUI thread adds nothing to it. The next switch restarts the
    // timer only after onSwitchShown() has run.
    const double milliseconds = double(m_switchTimer.nsecsElapsed()) / 1e6;
    QMetaObject::invokeMethod(
        this, [this, milliseconds] { onSwitchShown(milliseconds); }, Qt::QueuedConnection);
}

void FrameProbe::onFirstFrame(double milliseconds)
{
    std::printf("first-frame %.1f\n", milliseconds);
    std::fflush(stdout);
    if (isRequested("TOVELIN_TIME_TAB_SWITCHES"))
        QTimer::singleShot(settleMilliseconds, this, &FrameProbe::switchToNextTab);
    else
        finish();
}

void FrameProbe::switchToNextTab()
{
    // Timer first, then the flag, then the call: the time includes openTab's own work, and a frame
    // that sees the flag finds the timer running.
    m_switchTimer.start();
    m_switchPending = true;
    if (!QMetaObject::invokeMethod(m_window, "openTab", Q_ARG(QVariant, tabOrder[m_nextSwitch]))) {
        std::printf("tab-switch-failed %d\n", tabOrder[m_nextSwitch]);
        finish();
    }
}

void FrameProbe::onSwitchShown(double milliseconds)
{
    std::printf("tab-switch %d %.2f\n", tabOrder[m_nextSwitch], milliseconds);
    std::fflush(stdout);
    if (++m_nextSwitch < tabCount)
        QTimer::singleShot(settleMilliseconds, this, &FrameProbe::switchToNextTab);
    else
        finish();
}

void FrameProbe::finish()
{
    std::fflush(stdout);
    if (isRequested("TOVELIN_QUIT_AFTER_FIRST_FRAME"))
        QCoreApplication::quit();
}

/*
 * Times an action by pairing two window signals: a synchronisation marks the coming frame as one
 * that carries the new state, and the swap after it ends the wait. Atomic flags link these
 * signals, which may come from the render thread, to a local event loop. A swap whose
 * synchronisation came before the flags were armed is ignored.
 */
#include "FrameWaiter.h"

#include <QElapsedTimer>
#include <QQuickWindow>

namespace {
constexpr int frameTimeoutMilliseconds = 30000;
}

FrameWaiter::FrameWaiter(QQuickWindow *window) : m_window(window)
{
    // Both come from the render thread when Qt Quick renders on one.
    connect(
        window, &QQuickWindow::beforeSynchronizing, this,
        [this] {
            if (m_pending)
                m_synchronised = true;
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (m_synchronised.exchange(false)) {
                m_pending = false;
                // Queued, since the loop has to be left from this object's own thread.
                QMetaObject::invokeMethod(
                    this, [this] { m_loop.quit(); }, Qt::QueuedConnection);
            }
        },
        Qt::DirectConnection);
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(frameTimeoutMilliseconds);
    connect(&m_timeout, &QTimer::timeout, this, [this] { m_loop.exit(1); });
}

double FrameWaiter::timeToFrame(const std::function<void()> &action, const std::function<bool()> &shown)
{
    QElapsedTimer timer;
    timer.start();
    bool first = true;
    // Checked only between frames: a wait begun at 29 s still gets its own 30 s.
    while (timer.elapsed() < frameTimeoutMilliseconds) {
        // Cleared before m_pending arms the signals; the other way round, a synchronisation in
        // between would be wiped.
        m_synchronised = false;
        m_pending = true;
        if (first)
            action();
        first = false;
        m_window->update();
        m_timeout.start();
        const bool framed = m_pending ? m_loop.exec() == 0 : true;
        m_timeout.stop();
        m_pending = false;
        if (!framed)
            return -1;
        if (shown())
            return double(timer.nsecsElapsed()) / 1e6;
    }
    return -1;
}

double FrameWaiter::timeToFrame(const std::function<void()> &action)
{
    return timeToFrame(action, [] { return true; });
}

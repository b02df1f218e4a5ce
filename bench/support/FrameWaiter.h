#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>

class QQuickWindow;

// Waits for the first frame synchronised after an action: the frame that shows it.
class FrameWaiter : public QObject
{
public:
    explicit FrameWaiter(QQuickWindow *window);

    // Runs the action and waits for frames until shown() holds; the milliseconds
    // from the start of the action to that frame, -1 when it never came.
    double timeToFrame(const std::function<void()> &action, const std::function<bool()> &shown);
    // The same, to the first frame after the action.
    double timeToFrame(const std::function<void()> &action);

private:
    QQuickWindow *m_window;
    QEventLoop m_loop;
    QTimer m_timeout;
    std::atomic<bool> m_pending{false};
    std::atomic<bool> m_synchronised{false};
};

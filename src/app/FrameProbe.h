#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <atomic>

class QQuickWindow;

// Opt-in timing hooks for the start-up benchmark; all are off unless set:
//   TOVELIN_REPORT_FIRST_FRAME=1      prints "first-frame <ms since process start>"
//                                     on the window's first frame
//   TOVELIN_TIME_TAB_SWITCHES=1       then opens tabs 1..4 and 0 in turn, printing
//                                     "tab-switch <index> <ms from openTab to its frame>"
//   TOVELIN_QUIT_AFTER_FIRST_FRAME=1  quits once the above are printed
class FrameProbe : public QObject
{
    Q_OBJECT

public:
    // Does nothing unless TOVELIN_REPORT_FIRST_FRAME is set and root is a window.
    static void attachIfRequested(QObject *root);

private:
    explicit FrameProbe(QQuickWindow *window);
    static double millisecondsSinceProcessStart();
    void onFrameSwapped();
    void onFirstFrame(double milliseconds);
    void switchToNextTab();
    void onSwitchShown(double milliseconds);
    void finish();

    QQuickWindow *m_window;
    QElapsedTimer m_switchTimer;
    int m_nextSwitch = 0;
    std::atomic<bool> m_firstFrameSeen{false};
    // Set on the GUI thread by a switch, read on the render thread: only a frame
    // synchronised after the switch shows it.
    std::atomic<bool> m_switchPending{false};
    std::atomic<bool> m_switchSynchronised{false};
};

#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the program on SIGTERM, SIGINT and SIGHUP as closing it does: the event
// loop quits and everything is destroyed in order, so the database is closed and
// the hand-over socket removed. The handler only writes one byte to a pipe; the
// rest happens on the GUI thread.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isInstalled() const;

signals:
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};

#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>

class QDBusServiceWatcher;

// Fingerprint unlock through fprintd (net.reactivated.Fprint on the system
// bus): the default device, the user's enrolled fingers, then claim, verify
// with any finger, wait for the verify status, release. One attempt at a time.
// TOVELIN_FPRINTD_BUS names another bus address (a test's private bus).
class FprintdClient : public QObject
{
    Q_OBJECT

public:
    static const QString SERVICE;
    static constexpr int VERIFY_TIMEOUT_MILLISECONDS = 30000;

    explicit FprintdClient(QObject *parent = nullptr);
    FprintdClient(const QDBusConnection &bus, QObject *parent = nullptr);
    ~FprintdClient() override;

    // A device exists and holds at least one finger of this user.
    bool isAvailable() const;
    // False when an attempt is already running; the outcome comes through finished.
    bool verify();
    bool isVerifying() const { return m_verifying; }
    // Ends a running attempt; finished then carries an empty message.
    void cancel();
    void setTimeout(int milliseconds);

    // The daemon's result as a calm sentence for the lock screen.
    static QString describeResult(const QString &result);

signals:
    // A scan that the device wants again; the attempt goes on.
    void status(const QString &message);
    void finished(bool success, const QString &message);

private slots:
    void handleVerifyStatus(const QString &result, bool done);

private:
    static QDBusConnection defaultBus();
    QString defaultDevice(QString *error) const;
    void askDevice(const QString &method, const QString &argument, void (FprintdClient::*next)());
    void tellDevice(const QString &device, const QString &method);
    void claimed();
    void started();
    void finish(bool success, const QString &message);
    void listenTo(const QString &device);
    QString errorText(const QString &name, const QString &message) const;

    QDBusConnection m_bus;
    QString m_device;
    QString m_listenedDevice;
    bool m_verifying = false;
    // Tells a late reply from one to the attempt now running.
    int m_attempt = 0;
    bool m_claimed = false;
    bool m_started = false;
    QTimer m_timeout;
    QDBusServiceWatcher *m_watcher = nullptr;
};

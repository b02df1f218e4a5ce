#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QAction;

// Short commands from outside the window (command line, "tovelin" links, the
// desktop menu, a second start) that the window carries out.
class QuickActionLibrary : public QObject
{
    Q_OBJECT

public:
    static const QString URL_SCHEME;
    static const QString OPEN_PREFIX;
    // Longer texts are no action of ours; refusing them early keeps junk out of the window.
    static constexpr int MAXIMUM_LENGTH = 256;

    explicit QuickActionLibrary(QObject *parent = nullptr);
    ~QuickActionLibrary() override;

    bool request(const QString &action);
    // As request, and the window may take the focus with the desktop's token.
    bool requestWithActivation(const QString &action, const QString &activationToken);
    Q_INVOKABLE QString takePendingAction();
    // The entries of the tray's and the launcher's menu, made once; each requests its action.
    QList<QAction *> desktopMenu();

    // The "--open=" and "tovelin:" arguments, in their order; the rest is not ours.
    static QStringList outsideArguments(const QStringList &arguments);
    // Returns whether any action was accepted.
    bool handleArguments(const QStringList &arguments);

    // Milliseconds of a monotonic clock; tests replace it.
    void setMonotonicClock(std::function<qint64()> clock);

public slots:
    bool handleUrl(const QUrl &url);
    // A later start of the program handed its arguments over: carry them out,
    // and at least bring the window to the front.
    void handleHandOver(const QStringList &arguments, const QString &activationToken = QString());

signals:
    void actionRequested();

private:
    static bool isValid(const QString &action);
    static bool isValidArgument(const QString &name, const QString &action);

    QString m_pendingAction;
    QString m_lastAction;
    QString m_activationToken;
    qint64 m_lastTime = -1;
    std::function<qint64()> m_clock;
    QList<QAction *> m_desktopMenu;
};

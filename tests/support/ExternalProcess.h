#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs an independent peer (Debian's Python, node with the browser) to the end,
// with a time limit, and keeps what it wrote.
class ExternalProcess
{
public:
    struct Result
    {
        bool finished = false; // started, ended by itself in time and with exit code 0
        int exitCode = -1;
        QByteArray output;
        QByteArray errors;
        // For a failing QVERIFY2: what went wrong, with the peer's own messages.
        QByteArray describe() const;
    };

    static Result run(const QString &program, const QStringList &arguments, const QByteArray &input,
                      int timeoutMilliseconds);
    // Ends a daemon the tests started: politely first, then by force.
    static void stop(QProcess &daemon);
};

/*
 * Feeds a program its input, waits for it within time limits and turns the outcome into one
 * Result. Failures come back in that Result as text in errors, with finished still false. A daemon
 * that outlives a single call is ended through stop() instead.
 */
#include "ExternalProcess.h"

#include <QProcess>

QByteArray ExternalProcess::Result::describe() const
{
    return "exit code " + QByteArray::number(exitCode) + ", output: " + output.left(2000)
           + ", errors: " + errors.left(4000);
}

ExternalProcess::Result ExternalProcess::run(const QString &program, const QStringList &arguments,
                                             const QByteArray &input, int timeoutMilliseconds)
{
    Result result;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        result.errors = "could not start " + program.toUtf8() + ": " + process.errorString().toUtf8();
        return result;
    }
    process.write(input);
    // A program that reads its standard input to the end would wait forever without this.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMilliseconds)) {
        process.kill();
        process.waitForFinished(5000);
        result.errors = "timed out: " + process.readAllStandardError();
        return result;
    }
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    // A crash gives -1, so a killed peer is not mistaken for exit code 0.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.finished = result.exitCode == 0;
    return result;
}

void ExternalProcess::stop(QProcess &daemon)
{
    if (daemon.state() == QProcess::NotRunning)
        return;
    daemon.terminate();
    if (!daemon.waitForFinished(5000))
        daemon.kill();
    daemon.waitForFinished(5000);
}

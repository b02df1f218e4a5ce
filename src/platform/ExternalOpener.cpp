#include "platform/ExternalOpener.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QProcess>

Q_LOGGING_CATEGORY(lcExternalOpener, "tovelin.externalopener")

ExternalOpener::ExternalOpener(const QString &program, QObject *parent) : QObject(parent), m_program(program) { }

void ExternalOpener::open(const QUrl &url, const QString &request)
{
    if (!url.isValid() || url.scheme().isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this, request] { emit finished(request, false); }, Qt::QueuedConnection);
        return;
    }
    auto *process = new QProcess(this);
    process->setProgram(m_program);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // The opener may wait for the program it started; only its exit says how it went.
    connect(process, &QProcess::finished, this, [this, process, request](int exitCode, QProcess::ExitStatus status) {
        const bool opened = status == QProcess::NormalExit && exitCode == 0;
        if (!opened)
            qCInfo(lcExternalOpener) << "The desktop could not open a link; the opener ended with" << exitCode;
        process->deleteLater();
        emit finished(request, opened);
    });
    connect(process, &QProcess::errorOccurred, this, [this, process, request](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qCInfo(lcExternalOpener) << "The desktop's opener could not be started";
        process->deleteLater();
        emit finished(request, false);
    });
    process->start();
}

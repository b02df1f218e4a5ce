// Runs one sync of a profile database with a folder; the kill test ends this
// process with SIGKILL in the middle of the merge or of the file write.
#include "database/DatabaseLibrary.h"
#include "database/SyncRound.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    DatabaseLibrary database(QStringLiteral("1.0.2"), QString());
    if (database.loadUpdateOrCreateDatabase(arguments.at(1)).hasErrors())
        return 4;
    std::puts("syncing");
    std::fflush(stdout);
    const SyncRound::Report report = SyncRound::run(database, arguments.at(2), arguments.at(3), QStringLiteral("B"),
                                                    QDateTime::currentMSecsSinceEpoch());
    std::puts(report.wrote ? "synced" : "failed");
    return 0;
}

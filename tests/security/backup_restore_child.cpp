// Restores a backup file into a profile database; the backup test kills this
// process in the middle of the restore.
#include "database/DatabaseLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    QFile file(arguments.at(2));
    if (!file.open(QIODevice::ReadOnly))
        return 3;
    const QString content = QString::fromUtf8(file.readAll());
    DatabaseLibrary database(QStringLiteral("1.0.2"), QString());
    if (database.loadUpdateOrCreateDatabase(arguments.at(1)).hasErrors())
        return 4;
    std::puts("restoring");
    std::fflush(stdout);
    const QString result = database.importBackup(content);
    std::puts(result.isEmpty() ? "restored" : qPrintable(result));
    return 0;
}

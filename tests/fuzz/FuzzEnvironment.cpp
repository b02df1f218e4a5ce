#include "FuzzEnvironment.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {
int argumentCount = 1;
char name[] = "fuzz";
char *arguments[] = {name, nullptr};

// Kept for the whole process and never destroyed: libFuzzer leaves through
// exit(), where Qt's own clean-up would otherwise run in an unknown order.
QCoreApplication *application = nullptr;
QTemporaryDir *directory = nullptr;
DatabaseLibrary *library = nullptr;
}

FuzzEnvironment &FuzzEnvironment::instance()
{
    static FuzzEnvironment *environment = new FuzzEnvironment;
    return *environment;
}

FuzzEnvironment::FuzzEnvironment()
{
    application = new QCoreApplication(argumentCount, arguments);
    directory = new QTemporaryDir;
    directory->setAutoRemove(false);
    qputenv("TOVELIN_DATA_DIR", directory->path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", directory->path().toUtf8());
    library = new DatabaseLibrary(QStringLiteral("1.0.2"), QStringLiteral("fuzz"));
    library->loadUpdateOrCreateDatabase(directory->filePath(QStringLiteral("tovelin.sqlite")));
}

DatabaseLibrary &FuzzEnvironment::database()
{
    return *library;
}

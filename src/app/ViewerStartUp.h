#pragma once

#include <QString>

// The read-only viewer of a data export file: its own window beside any
// running Tovelin. It never opens, creates or changes a profile or the data
// folder, and it leaves the running program's single-instance hand-over alone.
class ViewerStartUp
{
public:
    static int run(int &argc, char **argv, const QString &file);
};

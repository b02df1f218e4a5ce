#pragma once

#include "database/DatabaseLibrary.h"

// The application object and one migrated profile database in a temporary
// folder, made once per fuzzing process.
class FuzzEnvironment
{
public:
    static FuzzEnvironment &instance();
    DatabaseLibrary &database();

private:
    FuzzEnvironment();
};

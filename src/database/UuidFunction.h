#pragma once

struct sqlite3;

// new_uuid(): a random version-4 identifier in its lower-case text form, as the
// keys of sync are written. The expression the schema's triggers use for one new
// row makes six calls into SQLite's random source; filling the keys of every row of
// a ten-year history that way cost most of an upgrade.
class UuidFunction
{
public:
    // Only for statements run on this connection, never from the schema: a file
    // opened by any other program must not need the function.
    static bool install(sqlite3 *handle);

    // The text of sixteen random bytes, with the version and variant bits set.
    static void format(const unsigned char bytes[16], char text[36]);
};

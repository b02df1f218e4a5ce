/*
 * Gives an SQLite connection a new_uuid() function that takes no arguments. Each call draws
 * sixteen random bytes from Qt's generator, and format() turns them into text.
 */
#include "database/UuidFunction.h"

#include <QRandomGenerator>

#include <sqlite3.h>

namespace {
constexpr int textLength = 36;

void newUuid(sqlite3_context *context, int, sqlite3_value **)
{
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    char text[textLength];
    UuidFunction::format(reinterpret_cast<const unsigned char *>(words), text);
    // The text lies on the stack, so SQLITE_TRANSIENT makes SQLite copy it before this function
    // returns.
    sqlite3_result_text(context, text, textLength, SQLITE_TRANSIENT);
}
}

bool UuidFunction::install(sqlite3 *handle)
{
    return handle
           && sqlite3_create_function_v2(handle, "new_uuid", 0, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, newUuid,
                                         nullptr, nullptr, nullptr)
                  == SQLITE_OK;
}

void UuidFunction::format(const unsigned char bytes[16], char text[36])
{
    static const char digits[] = "0123456789abcdef";
    unsigned char value[16];
    for (int i = 0; i < 16; ++i)
        value[i] = bytes[i];
    // Byte 6 keeps its low four bits and byte 8 its low six: 0xff becomes 0x4f and 0xbf.
    value[6] = (value[6] & 0x0f) | 0x40;
    value[8] = (value[8] & 0x3f) | 0x80;
    int position = 0;
    for (int i = 0; i < 16; ++i) {
        // Four dashes and 32 digits fill the 36 characters exactly; no terminating zero is
        // written.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text[position++] = '-';
        text[position++] = digits[value[i] >> 4];
        text[position++] = digits[value[i] & 0x0f];
    }
}

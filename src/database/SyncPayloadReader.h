#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <zlib.h>

// Walks the text of a sync payload packed in Qt's qCompress framing while it
// unpacks it a piece at a time: the members beside "tables" come whole, the rows
// of each table in batches, so that the unpacked text is never held at once.
// The walk takes only objects of plainly written, distinct keys; the values
// themselves are left to Qt's parser.
class SyncPayloadReader
{
public:
    struct Visitor
    {
        // A member beside "tables" as its text (also "tables" when it is no object).
        std::function<bool(const QString &name, const QByteArray &text)> member;
        // A table that holds an array; false to skip its rows.
        std::function<bool(const QString &table)> wantsRows;
        // Some rows of a wanted table: the text of a JSON array of them.
        std::function<bool(const QString &table, const QByteArray &rows)> rows;
        // A table that holds anything but an array, as its text.
        std::function<bool(const QString &table, const QByteArray &text)> otherTable;
    };

    // The packed text must outlive the reader; limit bounds the unpacked bytes.
    SyncPayloadReader(const QByteArray &packed, qsizetype limit);
    ~SyncPayloadReader();
    SyncPayloadReader(const SyncPayloadReader &) = delete;
    SyncPayloadReader &operator=(const SyncPayloadReader &) = delete;

    // False when the text is damaged or too large (isDamaged) or a visitor said stop.
    bool read(const Visitor &visitor);
    bool isDamaged() const { return m_damaged; }
    // Whether "tables" was an object (its rows went to the visitor).
    bool sawTablesObject() const { return m_sawTables; }

private:
    bool begin();
    bool fill();
    bool peek(char &c);
    bool skipSpace(char &next);
    bool readValue(QByteArray *text);
    bool readKey(QString &key);
    bool readTables(const Visitor &visitor);
    bool readRows(const QString &table, bool wanted, const Visitor &visitor);
    bool fail();

    QByteArray m_packed;
    qsizetype m_limit = 0;
    z_stream m_stream{};
    bool m_open = false;
    bool m_ended = false;
    bool m_damaged = false;
    bool m_sawTables = false;
    qsizetype m_unpacked = 0;
    QByteArray m_piece;
    qsizetype m_position = 0;
};

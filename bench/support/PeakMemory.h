#pragma once

#include <QtGlobal>

// The growth of the resident set above its level at start, read from the
// kernel's high-water mark, which start() resets (Linux /proc/self/clear_refs).
// start() first hands the allocator's free memory back to the system, so that
// memory kept from earlier work does not hide the peak of the measured work.
class PeakMemory
{
public:
    void start();
    // Bytes by which the peak rose above the level at start.
    qint64 growth() const;

private:
    static qint64 statusValue(const char *name);

    qint64 m_startBytes = 0;
};

/*
 * Measures how far the resident set rises during some work, from figures in the kernel's status
 * file for this process. start() must come before growth(), which subtracts the level stored
 * there.
 */
#include "PeakMemory.h"

#include <QByteArray>
#include <QFile>

#include <malloc.h>

qint64 PeakMemory::statusValue(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The kernel gives these figures in kB: "VmRSS:   2048 kB" becomes 2048 * 1024 = 2097152
        // bytes.
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

void PeakMemory::start()
{
    // Has to precede the reading of VmRSS, or the memory handed back would still count in the
    // starting level.
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        qFatal("cannot reset the peak of the resident set");
    clear.close();
    m_startBytes = statusValue("VmRSS");
}

qint64 PeakMemory::growth() const
{
    return qMax<qint64>(0, statusValue("VmHWM") - m_startBytes);
}

void PeakMemory::measure(benchmark::State &state, const std::function<void()> &work, qint64 bytes)
{
    double ratio = 0;
    for (auto _ : state) {
        PeakMemory peak;
        peak.start();
        work();
        const qint64 grown = peak.growth();
        // Overwritten each time, so the last iteration's ratio is the one kept; bytes must not be
        // 0.
        ratio = double(grown) / double(bytes);
        state.counters["peak_MB"] = double(grown) / (1 << 20);
    }
    state.counters["size_MB"] = double(bytes) / (1 << 20);
    state.counters["x_floor"] = ratio;
}

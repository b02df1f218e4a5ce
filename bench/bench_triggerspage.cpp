// The triggers list on a ten-year profile in the real window: from the push of
// the page to the first frame that shows its first months. The floor, in the same
// window and run: the averages of the same months read by SQL of its own through
// the SQLite C API, then a bare Qt Quick item pushed onto the same stack, to its
// first frame. Ours and the floor run in alternating pairs; x_floor is the
// median ratio. Target: within 1.5x.
#include "BenchVerdict.h"
#include "PairedBenchmark.h"
#include "PairedTiming.h"
#include "ProgramWindow.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {
// The months' averages written for the floor: one row per month and trigger
// from the given first day on, newest month first, through the profile's day index.
int floorMonths(sqlite3 *db, const QByteArray &firstDay)
{
    static const char sql[] = "SELECT substr(t.stamp, 1, 7) AS month, d.default_triggers_name, AVG(d.position) "
                              "FROM triggers t JOIN triggers_data d ON d.triggers_id = t.id WHERE date(t.stamp) >= ?1 "
                              "GROUP BY month, d.default_triggers_name ORDER BY month DESC, d.default_triggers_name";
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_bind_text(statement, 1, firstDay.constData(), int(firstDay.size()), SQLITE_STATIC);
    int months = 0;
    QByteArray previous;
    double sum = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const QByteArray month(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sum += sqlite3_column_double(statement, 2) + double(sqlite3_column_bytes(statement, 1));
        if (month != previous)
            ++months;
        previous = month;
    }
    benchmark::DoNotOptimize(sum);
    sqlite3_finalize(statement);
    return months;
}

// The program's window with the triggers list to open, and its floor.
class TriggersWindow
{
public:
    // Both pushes without a transition: the frame shows the page, not its first step in.
    TriggersWindow() : m_window({{QStringLiteral("display/reduce_motion"), true}})
    {
        m_stack = m_window.stackView();
        m_db = m_window.floorConnection(false);
    }

    // Ours: the page pushed as the start page's card does, to the frame with its first months.
    double openTriggers()
    {
        m_page = nullptr;
        const double milliseconds = m_window.shown(
            [this] {
                m_page = m_window.evaluate(QStringLiteral("pushPage('TriggersPageComponent')")).value<QObject *>();
            },
            [this] { return shownMonths() > 0; });
        m_shownMonths = shownMonths();
        m_oldestShown = oldestShownMonth();
        back();
        return milliseconds;
    }

    // The floor: the same months read bare, and a bare item pushed to its frame.
    double floor()
    {
        int months = 0;
        const double milliseconds = m_window.shown([this, &months] {
            months = floorMonths(m_db, m_oldestShown);
            m_window.pushBarePage(m_stack);
        });
        back();
        m_floorMonths = months;
        return milliseconds;
    }

    int shownMonths() const
    {
        return m_page ? m_page->property("monthsModel").value<QObject *>()->property("count").toInt() : 0;
    }
    int oursMonths() const { return m_shownMonths; }
    int floorMonthsRead() const { return m_floorMonths; }

private:
    QByteArray oldestShownMonth()
    {
        const QVariant row
            = m_window.evaluate(QStringLiteral("(function() { const m = stackView.currentItem.monthsModel; "
                                               "const r = m.get(m.count - 1); return r.year * 100 + r.month })()"));
        const int value = row.toInt();
        return QByteArray::number(value / 100) + '-' + QByteArray::number(value % 100).rightJustified(2, '0') + "-01";
    }

    void back()
    {
        m_window.shown([this] { m_window.evaluate(QStringLiteral("stackView.pop(null, StackView.Immediate)")); });
    }

    ProgramWindow m_window;
    QObject *m_stack = nullptr;
    sqlite3 *m_db = nullptr;
    QObject *m_page = nullptr;
    int m_shownMonths = 0;
    int m_floorMonths = 0;
    QByteArray m_oldestShown;
};

TriggersWindow *triggersWindow = nullptr;

void openTriggers(benchmark::State &state)
{
    TriggersWindow &window = *triggersWindow;
    window.openTriggers();
    window.floor();
    if (!BenchVerdict::require(state, window.oursMonths() > 0 && window.oursMonths() == window.floorMonthsRead(),
                               "the floor did not read the months the page shows"))
        return;
    PairedTiming::runShown(
        state, [&window] { return window.openTriggers(); }, [&window] { return window.floor(); });
    state.counters["months_shown"] = window.oursMonths();
}
}

int main(int argc, char **argv)
{
    preferOffscreenWindows();
    QGuiApplication application(argc, argv);
    TriggersWindow window;
    triggersWindow = &window;
    return runPairedBenchmark(
        argc, argv, "triggers-page/open", openTriggers, 9,
        "triggers list pushed, to the frame with its first months / bare query plus a bare page (target <= 1.50)");
}

// Changing the calendar's month on a ten-year profile, in the real window with
// the real pages: from the call that changes the month to the first frame that
// shows the new month. The floor, in the same window and the same run: the
// month's day figures found by SQL written for the floor through the C API on
// a second connection, and a bare Qt Quick item pushed onto the same stack, to
// its first frame. x_floor is ours / floor, timed in pairs. Target: within 1.5x.
#include "BenchVerdict.h"
#include "PairedBenchmark.h"
#include "PairedTiming.h"
#include "ProgramWindow.h"

#include <QDate>
#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {
// The program's window with the calendar page open.
class CalendarWindow
{
public:
    CalendarWindow()
    {
        QVariant page;
        m_window.shown(
            [this, &page] { page = m_window.evaluate(QStringLiteral("pushPage('CalendarPageComponent')")); });
        m_calendar = page.value<QObject *>();
        if (m_calendar == nullptr)
            qFatal("the calendar page did not open");
        m_stack = m_calendar->property("stackView").value<QObject *>();
        m_floor = m_window.floorConnection(false);
        // Start a year back, so both directions are open; let the push settle.
        m_window.shown([this] { moveMonth(-12); });
    }

    // Ours: the page changes its month and shows it.
    double changeMonth()
    {
        m_forward = !m_forward;
        return m_window.shown([this] { moveMonth(m_forward ? 1 : -1); });
    }

    // The floor: the month's figures by SQL of its own, and an empty page pushed;
    // then, untimed, back to the calendar, which reads its month again on return.
    double bareCallAndEmptyPage()
    {
        const double milliseconds = m_window.shown([this] {
            const QDate first(m_calendar->property("shownYear").toInt(), m_calendar->property("shownMonth").toInt(), 1);
            monthFloor(first, first.addMonths(1).addDays(-1));
            m_window.pushBarePage(m_stack);
        });
        const double back = m_window.shown([this] { m_window.popPage(m_stack); });
        return back < 0 ? -1 : milliseconds;
    }

    void monthFloor(const QDate &first, const QDate &last) const
    {
        const QByteArray from = first.toString(Qt::ISODate).toLatin1(), to = last.toString(Qt::ISODate).toLatin1();
        const QByteArray next = last.addDays(1).toString(Qt::ISODate).toLatin1();
        for (const QByteArray &sql :
             {"SELECT substr(stamp, 1, 10), AVG(emotion), AVG(energy), AVG(stress), COUNT(*) FROM moods WHERE stamp "
              ">= '"
                  + from + "' AND stamp < '" + next + "' GROUP BY 1",
              "SELECT date(triggers.stamp), AVG(position) FROM triggers JOIN triggers_data ON "
              "triggers_data.triggers_id = triggers.id WHERE date(triggers.stamp) BETWEEN '"
                  + from + "' AND '" + to + "' GROUP BY 1"}) {
            sqlite3_stmt *statement = nullptr;
            if (sqlite3_prepare_v2(m_floor, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
                qFatal("floor statement failed: %s", sqlite3_errmsg(m_floor));
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int column = 0; column < sqlite3_column_count(statement); ++column)
                    benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
            }
            sqlite3_finalize(statement);
        }
    }

    QString shownMonth() const { return m_calendar->property("monthTitle").toString(); }

    bool dayCellsColoured() const
    {
        const QVariantMap days = m_calendar->property("days").toMap();
        return days.size() >= 28;
    }

private:
    void moveMonth(int delta) { QMetaObject::invokeMethod(m_calendar, "moveMonth", Q_ARG(QVariant, delta)); }

    ProgramWindow m_window;
    QObject *m_calendar = nullptr;
    QObject *m_stack = nullptr;
    sqlite3 *m_floor = nullptr;
    bool m_forward = false;
};

CalendarWindow *calendarWindow = nullptr;

void changeMonth(benchmark::State &state)
{
    CalendarWindow &window = *calendarWindow;
    const QString before = window.shownMonth();
    if (!BenchVerdict::require(state,
                               window.changeMonth() >= 0 && window.shownMonth() != before && window.dayCellsColoured(),
                               "the month did not change to one with its days")
        || !BenchVerdict::require(state, window.bareCallAndEmptyPage() >= 0, "the empty page was not shown"))
        return;
    PairedTiming::runShown(
        state, [&window] { return window.changeMonth(); }, [&window] { return window.bareCallAndEmptyPage(); });
}
}

int main(int argc, char **argv)
{
    preferOffscreenWindows();
    QGuiApplication application(argc, argv);
    CalendarWindow window;
    calendarWindow = &window;
    return runPairedBenchmark(
        argc, argv, "calendar/change-month", changeMonth, 40,
        "calendar month change to its first frame / floor SQL of the month plus an empty page (target <= 1.50)");
}

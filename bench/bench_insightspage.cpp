// The insights page on a ten-year profile in the real window, beside its floor:
// opening the Insights tab on "Everything", and switching the period box to each
// of the five periods, each from the action to the first frame that shows the
// result: the frame in which the chart has drawn the period's points (a canvas
// new to a window draws one event-loop turn late, so opening often takes two
// frames, on both sides).
// The page keeps a period's figures while the records stay as they are, and so
// does the floor: its own figures of each period from a hand-written loop over
// the kept day rows (AggregationFloor), made once; a switch then only reads the
// records' generation to know they still hold, the early warning's SQL written
// for the floor, and the period read or stored through the C API.
// The floor then shows what the page shows, the plainest fast way: a minimal page
// of plain Text items (the page's visible texts, each in its font, width and
// colour) and one Canvas that draws the same points per series (pieces of eight
// for long series, as the raster painter strokes those fastest; one path of dots
// for short ones), plus the grid, its values and the first and last day. Opening
// pushes it with the period's figures; a switch gives the page already showing
// the previous period the new texts and points in place. The texts and points
// are taken once from the program's page for each period, and every timed frame
// is checked: the floor's page must show exactly those texts and points, the
// program's page too, and the averages sentence must carry the floor's own
// figures. (An empty page pushed to its frame, the floor this replaced, is not
// the same job as showing the figures: against it opening was 3.2-4.2x.)
// The switch to everything right after a write (the records' generation moved)
// has the floor that makes its figures again from the day rows.
// Ours and the floor run in alternating pairs; x_floor is the median ratio.
// Targets: every figure within 1.5x of its floor; the whole history within 1.5x
// of 30 days and under 100 ms from the action to its frame, after a write too.
#include "AggregationFloor.h"
#include "BenchVerdict.h"
#include "PairedTiming.h"
#include "ProgramWindow.h"
#include "RatioReporter.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QGuiApplication>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

namespace {
constexpr int periods[] = {7, 30, 90, 365, 0};

// The floor's page: the texts a page shows, each at the font, width and colour it
// is laid out in, and one canvas that draws the course's points the plain way:
// one path for the grid, one per series (dots as one path of circles), the
// values and the two days as text. Pushed without a transition, or given the
// figures of another period in place.
const char floorPageSource[] = R"(
import QtQuick
import QtQuick.Controls
QtObject {
    property Component page: Component {
        Rectangle {
            id: floorPage
            objectName: "floorPage"
            property var before: []
            property var after: []
            property var chart: ({ points: [], colors: [], width: 0, height: 0 })
            // Where each text stands, in which font, width and colour.
            property string layout: ""
            clip: true
            onChartChanged: course.requestPaint()
            Component.onCompleted: setTexts(before, after)
            function setTexts(beforeChart, afterChart) {
                for (let i = 0; i < beforeChart.length; ++i)
                    beforeTexts.itemAt(i).text = beforeChart[i].text
                for (let i = 0; i < afterChart.length; ++i)
                    afterTexts.itemAt(i).text = afterChart[i].text
            }
            // Another period's figures: where the texts stand as before, only the texts are set.
            function show(figures) {
                if (figures.layout !== layout) {
                    layout = figures.layout
                    before = figures.before
                    after = figures.after
                }
                setTexts(figures.before, figures.after)
                chart = figures.chart
            }
            Column {
                x: 16
                y: 16
                spacing: 12
                Repeater {
                    id: beforeTexts
                    model: floorPage.before.length
                    delegate: Text {
                        required property int index
                        readonly property var entry: floorPage.before[index]
                        width: entry.width
                        font: entry.font
                        color: entry.color
                        wrapMode: Text.WordWrap
                    }
                }
                Canvas {
                    id: course
                    objectName: "floorChart"
                    property var painted: []
                    property int paintedPoints: 0
                    width: floorPage.chart.width
                    height: floorPage.chart.height
                    onPaint: {
                        const c = floorPage.chart
                        const context = getContext("2d")
                        context.reset()
                        const left = 4 + 2.4 * c.fontSize
                        const top = 8
                        const plotWidth = width - left - 8
                        const plotHeight = height - top - (c.fontSize + 10)
                        context.lineWidth = 1
                        context.strokeStyle = c.gridColor
                        context.fillStyle = c.textColor
                        context.font = c.fontSize + "px sans-serif"
                        context.textAlign = "right"
                        context.textBaseline = "middle"
                        context.beginPath()
                        for (let value = 0; value <= 100; value += 25) {
                            const y = top + plotHeight - plotHeight * value / 100
                            context.moveTo(left, y)
                            context.lineTo(left + plotWidth, y)
                            context.fillText(String(value), left - 4, y)
                        }
                        context.stroke()
                        context.lineWidth = 2.5
                        context.lineJoin = "round"
                        context.lineCap = c.dots ? "butt" : "round"
                        for (let s = 0; s < c.points.length; ++s) {
                            const points = c.points[s]
                            if (points.length === 0)
                                continue
                            context.strokeStyle = c.colors[s]
                            context.fillStyle = c.colors[s]
                            if (!c.dots) {
                                // The painter strokes short pieces faster than one long line.
                                for (let start = 0; start + 1 < points.length; start += 8) {
                                    context.beginPath()
                                    context.moveTo(points[start].x, points[start].y)
                                    for (let i = start + 1; i < Math.min(points.length, start + 9); ++i)
                                        context.lineTo(points[i].x, points[i].y)
                                    context.stroke()
                                }
                                continue
                            }
                            context.beginPath()
                            context.moveTo(points[0].x, points[0].y)
                            for (let i = 1; i < points.length; ++i)
                                context.lineTo(points[i].x, points[i].y)
                            context.stroke()
                            context.beginPath()
                            for (const point of points) {
                                context.moveTo(point.x + 3, point.y)
                                context.arc(point.x, point.y, 3, 0, 2 * Math.PI)
                            }
                            context.fill()
                        }
                        painted = c.points
                        let count = 0
                        for (const points of c.points)
                            count += points.length
                        paintedPoints = count
                        context.fillStyle = c.textColor
                        context.textBaseline = "top"
                        context.textAlign = "left"
                        context.fillText(c.fromText, left, top + plotHeight + 4)
                        if (context.measureText(c.fromText).width + context.measureText(c.toText).width + 8 <= plotWidth) {
                            context.textAlign = "right"
                            context.fillText(c.toText, left + plotWidth, top + plotHeight + 4)
                        }
                    }
                }
                Repeater {
                    id: afterTexts
                    model: floorPage.after.length
                    delegate: Text {
                        required property int index
                        readonly property var entry: floorPage.after[index]
                        width: entry.width
                        font: entry.font
                        color: entry.color
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }
    function push(stack, figures) { return stack.push(page, figures, StackView.Immediate) }
    function show(item, figures) { item.show(figures) }
    function pop(stack) { stack.pop(StackView.Immediate) }
}
)";

// What a page shows: its visible texts in item order, and the points its chart drew.
struct ShownFigures
{
    QVariantList before;
    QVariantList after;
    QVariantList points;
    QVariantMap chart;
    // The figures as the floor's page takes them, made once.
    QJSValue script;

    QStringList texts() const
    {
        QStringList all;
        for (const QVariantList *list : {&before, &after}) {
            for (const QVariant &entry : *list)
                all.append(entry.toMap().value(QStringLiteral("text")).toString());
        }
        return all;
    }
    QString layout() const
    {
        QStringList places;
        for (const QVariantList *list : {&before, &after}) {
            for (const QVariant &entry : *list) {
                const QVariantMap text = entry.toMap();
                places.append(text.value("font").value<QFont>().toString() + ' ' + text.value("width").toString() + ' '
                              + text.value("color").value<QColor>().name());
            }
            places.append(QStringLiteral("chart"));
        }
        return places.join('\n');
    }
    QVariantMap asProperties() const
    {
        return {{"before", before}, {"after", after}, {"chart", chart}, {"layout", layout()}};
    }
};

QVariant plainValue(const QVariant &value)
{
    return value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

// Walks the items as they are stacked; `chartName` marks where the chart stands.
void collectShown(QQuickItem *item, const QString &chartName, ShownFigures &figures, QQuickItem *&chart)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->objectName() == chartName) {
        chart = item;
        return;
    }
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty()) {
            (chart ? figures.after : figures.before)
                .append(QVariantMap{{"text", text},
                                    {"font", item->property("font")},
                                    {"width", item->width()},
                                    {"color", item->property("color")}});
        }
    }
    for (QQuickItem *child : item->childItems())
        collectShown(child, chartName, figures, chart);
}

ShownFigures shownBy(QQuickItem *page, const QString &chartName, const QString &pointsName)
{
    ShownFigures figures;
    QQuickItem *chart = nullptr;
    if (page)
        collectShown(page, chartName, figures, chart);
    if (chart)
        figures.points = plainValue(chart->property(pointsName.toLatin1().constData())).toList();
    return figures;
}

// The program's window, with a writeable connection for the floor, which stores
// the period as a switch does, and the floor's own page.
class InsightsWindow : public ProgramWindow
{
public:
    InsightsWindow() : m_floor(floorConnection(true)), m_stack(stackView())
    {
        QQmlComponent pages(qmlEngine(m_stack));
        pages.setData(floorPageSource, QUrl());
        m_floorPages.reset(pages.create());
        if (!m_floorPages)
            qFatal("%s", qPrintable(pages.errorString()));
    }

    sqlite3 *floor() const { return m_floor; }
    QQuickItem *currentPage() const
    {
        return qobject_cast<QQuickItem *>(m_stack->property("currentItem").value<QObject *>());
    }
    void pushFloorPage(const ShownFigures &figures)
    {
        QMetaObject::invokeMethod(m_floorPages.get(), "push", Q_ARG(QVariant, QVariant::fromValue(m_stack)),
                                  Q_ARG(QVariant, QVariant::fromValue(figures.script)));
    }
    void showOnFloorPage(const ShownFigures &figures)
    {
        QMetaObject::invokeMethod(m_floorPages.get(), "show", Q_ARG(QVariant, QVariant::fromValue(currentPage())),
                                  Q_ARG(QVariant, QVariant::fromValue(figures.script)));
    }
    void popPage() { ProgramWindow::popPage(m_stack); }
    QJSValue scriptValue(const QVariantMap &value) const { return qmlEngine(m_stack)->toScriptValue(value); }

private:
    sqlite3 *m_floor;
    QObject *m_stack;
    std::unique_ptr<QObject> m_floorPages;
};

void runFloorStatement(sqlite3 *database, const QByteArray &sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(database, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        qFatal("floor statement failed: %s", sqlite3_errmsg(database));
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
    }
    sqlite3_finalize(statement);
}

QByteArray dayText(const QDate &day)
{
    return day.toString(Qt::ISODate).toLatin1();
}

// The early warning's two windows: daily averages of the moods and the trigger average.
void earlyWarningFloor(sqlite3 *database)
{
    const QDate today = QDate::currentDate();
    for (const auto &[from, to] : {std::pair{today.addDays(-2), today}, {today.addDays(-31), today.addDays(-3)}}) {
        runFloorStatement(database, "SELECT COUNT(*), AVG(e), AVG(n), AVG(s) FROM (SELECT AVG(emotion) AS e, "
                                    "AVG(energy) AS n, AVG(stress) AS s FROM moods WHERE stamp >= '"
                                        + dayText(from) + "' AND stamp < '" + dayText(to.addDays(1))
                                        + "' GROUP BY substr(stamp, 1, 10))");
        runFloorStatement(database, "SELECT AVG(position) FROM triggers JOIN triggers_data ON "
                                    "triggers_data.triggers_id = triggers.id WHERE date(triggers.stamp) BETWEEN '"
                                        + dayText(from) + "' AND '" + dayText(to) + "'");
    }
}

InsightsWindow *insightsWindow = nullptr;

// A period as the floor shows it: its figures made once, and the texts and points
// the program's page showed for it, with the chart's days and dots the floor's own.
struct FloorPeriod
{
    std::unique_ptr<AggregationFloor> figures;
    ShownFigures shown;
    qsizetype pointCount = 0;
};
std::map<int, FloorPeriod> keptFloors;

QString percentText(const QJsonValue &value)
{
    return QString::number(qRound(value.toDouble()));
}

// The floor's own sentence of the period's averages, which the page must show too.
QString averagesSentence(const QJsonObject &summary)
{
    return QStringLiteral("Average: well-being %1 %, energy %2 %, stress %3 % (%4 entries)")
        .arg(percentText(summary.value("wellbeing")), percentText(summary.value("energy")),
             percentText(summary.value("stress")), QString::number(summary.value("moodEntries").toInt()));
}

QString colorText(const QVariant &color)
{
    return color.value<QColor>().name(QColor::HexArgb);
}

// The chart as the floor draws it, at the size and in the colours of the page's chart.
QVariantMap floorChart(int days, const QJsonObject &statistics, QQuickItem *chart, const QVariantList &points)
{
    InsightsWindow &window = *insightsWindow;
    const QDate today = QDate::currentDate();
    const QJsonObject summary = statistics.value("summary").toObject();
    const QDate from = days >= 1 ? today.addDays(-(days - 1))
                                 : QDate::fromString(summary.value("firstMood").toString(), Qt::ISODate);
    QVariantList colors;
    for (const QVariant &entry : plainValue(chart->property("series")).toList()) {
        if (entry.toMap().value("visible").toBool())
            colors.append(colorText(entry.toMap().value("color")));
    }
    const qsizetype dayCount = statistics.value("days").toArray().size();
    return {{"points", points},
            {"colors", colors},
            {"width", chart->width()},
            {"height", chart->height()},
            {"fontSize", qRound(10 * window.evaluate(QStringLiteral("Constants.fontScale")).toDouble())},
            {"gridColor", colorText(window.evaluate(QStringLiteral("Constants.grid")))},
            {"textColor", colorText(window.evaluate(QStringLiteral("Constants.secondaryText")))},
            {"dots", dayCount <= 60},
            {"fromText", QLocale().toString(from, QLocale::ShortFormat)},
            {"toText", QLocale().toString(today, QLocale::ShortFormat)}};
}

qsizetype pointCount(const QVariantList &series)
{
    qsizetype count = 0;
    for (const QVariant &points : series)
        count += points.toList().size();
    return count;
}

// Made while the program's page shows the period, outside any timing.
void keepFloorOf(int days)
{
    InsightsWindow &window = *insightsWindow;
    FloorPeriod &kept = keptFloors[days];
    if (kept.figures)
        return;
    kept.figures = std::make_unique<AggregationFloor>(window.floor());
    kept.figures->computeFromDayRows(days);
    QQuickItem *page = window.currentPage();
    QQuickItem *chart = page ? page->findChild<QQuickItem *>(QStringLiteral("lineChart")) : nullptr;
    if (!chart)
        qFatal("the insights page shows no chart");
    kept.shown = shownBy(page, QStringLiteral("lineChart"), QStringLiteral("paintedSeries"));
    const QJsonObject statistics = kept.figures->statistics(days);
    const QString averages = averagesSentence(statistics.value("summary").toObject());
    if (!kept.shown.texts().contains(averages))
        qFatal("the page does not show the floor's averages \"%s\"", qPrintable(averages));
    kept.shown.chart = floorChart(days, statistics, chart, kept.shown.points);
    kept.shown.script = window.scriptValue(kept.shown.asProperties());
    kept.pointCount = pointCount(kept.shown.points);
}

// The page in front shows what the floor keeps for the period: the floor's page,
// or the program's own.
void requireShown(int days, const QString &chartName, const QString &pointsName)
{
    const ShownFigures &kept = keptFloors.at(days).shown;
    const ShownFigures shown = shownBy(insightsWindow->currentPage(), chartName, pointsName);
    if (shown.texts() != kept.texts() || shown.points != kept.points)
        qFatal("the %s page does not show the figures of %d days", qPrintable(chartName), days);
}

void requireFloorShown(int days)
{
    requireShown(days, QStringLiteral("floorChart"), QStringLiteral("painted"));
}

void requireOursShown(int days)
{
    requireShown(days, QStringLiteral("lineChart"), QStringLiteral("paintedSeries"));
}

// The first frame that shows a period is the one whose chart has drawn its points
// (a canvas new to the window draws on the frame after its first).
bool chartDrawn(int days, const QString &chartName)
{
    QQuickItem *page = insightsWindow->currentPage();
    QQuickItem *chart = page ? page->findChild<QQuickItem *>(chartName) : nullptr;
    if (!chart)
        return false;
    const int painted = chart->property("paintedPoints").toInt();
    const auto kept = keptFloors.find(days);
    return kept != keptFloors.end() && kept->second.figures ? painted == kept->second.pointCount : painted > 0;
}

bool floorDrawn(int days)
{
    return chartDrawn(days, QStringLiteral("floorChart"));
}

bool oursDrawn(int days)
{
    return chartDrawn(days, QStringLiteral("lineChart"));
}

void storeOrReadPeriod(sqlite3 *database, int days, bool storesPeriod)
{
    if (storesPeriod)
        runFloorStatement(database, "REPLACE INTO preferences (configuration, content) VALUES ('insights.period', '"
                                        + QByteArray::number(days) + "')");
    else
        runFloorStatement(database, "SELECT content FROM preferences WHERE configuration = 'insights.period'");
}

// What the floor does before it shows a period: the period read or stored, the
// records' generation read to know the kept figures hold, the early warning.
void prepareFloorFigures(int days, bool storesPeriod)
{
    InsightsWindow &window = *insightsWindow;
    storeOrReadPeriod(window.floor(), days, storesPeriod);
    runFloorStatement(window.floor(), "SELECT value FROM derived_state WHERE key = 'generation'");
    benchmark::DoNotOptimize(keptFloors.at(days).figures.get());
    earlyWarningFloor(window.floor());
}

// The floor opened on a period: its page pushed with the kept figures.
double floorOpening(int days)
{
    InsightsWindow &window = *insightsWindow;
    const ShownFigures &shown = keptFloors.at(days).shown;
    const double milliseconds = window.shown(
        [&window, &shown, days] {
            prepareFloorFigures(days, false);
            window.pushFloorPage(shown);
        },
        [days] { return floorDrawn(days); });
    requireFloorShown(days);
    window.shown([&window] { window.popPage(); });
    return milliseconds;
}

// The floor switched from one period to another: its page, showing the first,
// is given the second's figures in place, after makeFigures has got them.
template <typename MakeFigures> double floorSwitchWith(int from, int to, MakeFigures makeFigures)
{
    InsightsWindow &window = *insightsWindow;
    window.shown([&window, from] { window.pushFloorPage(keptFloors.at(from).shown); },
                 [from] { return floorDrawn(from); });
    const ShownFigures &shown = keptFloors.at(to).shown;
    const double milliseconds = window.shown(
        [&window, &shown, &makeFigures] {
            makeFigures();
            window.showOnFloorPage(shown);
        },
        [to] { return floorDrawn(to); });
    requireFloorShown(to);
    window.shown([&window] { window.popPage(); });
    return milliseconds;
}

// The floor with its kept figures.
double floorSwitch(int from, int to)
{
    return floorSwitchWith(from, to, [to] { prepareFloorFigures(to, true); });
}

// The floor after a write: the figures made again from the day rows.
double recomputingFloorSwitch(int from, int to)
{
    return floorSwitchWith(from, to, [to] {
        sqlite3 *db = insightsWindow->floor();
        storeOrReadPeriod(db, to, true);
        AggregationFloor floor(db);
        floor.computeFromDayRows(to);
        benchmark::DoNotOptimize(floor.statistics(to));
        benchmark::DoNotOptimize(floor.correlations());
        earlyWarningFloor(db);
    });
}

// A write that leaves every figure as it was, but moves the records' generation.
void touchRecords()
{
    runFloorStatement(insightsWindow->floor(),
                      "UPDATE moods SET emotion = emotion WHERE id = (SELECT MAX(id) FROM moods)");
}

double openOnEverything()
{
    InsightsWindow &window = *insightsWindow;
    window.database().setConfiguration(QStringLiteral("insights.period"), QStringLiteral("0"));
    const double milliseconds
        = window.shown([&window] { window.evaluate(QStringLiteral("openTab(1)")); }, [] { return oursDrawn(0); });
    if (keptFloors.count(0))
        requireOursShown(0);
    else
        keepFloorOf(0);
    window.shown([&window] { window.evaluate(QStringLiteral("openTab(0)")); });
    return milliseconds;
}

// Chooses the period in the page's box as a click on its entry does.
double switchTo(int index)
{
    InsightsWindow &window = *insightsWindow;
    QQuickItem *page = window.currentPage();
    QObject *box = page ? page->findChild<QObject *>(QStringLiteral("periodBox")) : nullptr;
    if (!box)
        qFatal("the insights page has no period box");
    const double milliseconds = window.shown(
        [box, index] {
            box->setProperty("currentIndex", index);
            QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
        },
        [index] { return oursDrawn(periods[index]); });
    if (keptFloors.count(periods[index]))
        requireOursShown(periods[index]);
    else
        keepFloorOf(periods[index]);
    return milliseconds;
}

void openEverything(benchmark::State &state)
{
    openOnEverything();
    floorOpening(0);
    PairedTiming::runShown(state, openOnEverything, [] { return floorOpening(0); });
}

void switchPeriod(benchmark::State &state, int index)
{
    const int previous = (index + 4) % 5;
    InsightsWindow &window = *insightsWindow;
    window.shown([&window] { window.evaluate(QStringLiteral("openTab(1)")); });
    switchTo(previous);
    switchTo(index);
    floorSwitch(periods[previous], periods[index]);
    // Whichever side runs second finds the period's rows in the cache; the order alternates.
    PairedTiming::runShown(
        state, [index] { return switchTo(index); },
        [index, previous] { return floorSwitch(periods[previous], periods[index]); },
        [previous] { switchTo(previous); });
    window.shown([&window] { window.evaluate(QStringLiteral("openTab(0)")); });
}

void switchAfterWrite(benchmark::State &state)
{
    InsightsWindow &window = *insightsWindow;
    window.shown([&window] { window.evaluate(QStringLiteral("openTab(1)")); });
    switchTo(3);
    switchTo(4);
    switchTo(3);
    PairedTiming::runShown(
        state,
        [] {
            touchRecords();
            return switchTo(4);
        },
        [] {
            touchRecords();
            return recomputingFloorSwitch(365, 0);
        },
        [] { switchTo(3); });
    window.shown([&window] { window.evaluate(QStringLiteral("openTab(0)")); });
}
}

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    InsightsWindow window;
    insightsWindow = &window;
    benchmark::RegisterBenchmark("insights-page/open-everything", openEverything)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(15);
    const char *names[] = {"7", "30", "90", "365", "everything"};
    for (int index = 0; index < 5; ++index) {
        benchmark::RegisterBenchmark((std::string("insights-page/switch-to-") + names[index]).c_str(),
                                     [index](benchmark::State &state) { switchPeriod(state, index); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(15);
    }
    benchmark::RegisterBenchmark("insights-page/switch-to-everything-after-a-write", switchAfterWrite)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(15);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addPairedRatio("insights page opened on everything, to its first frame / floor (target <= 1.50)",
                            "insights-page/open-everything");
    for (int index = 0; index < 5; ++index) {
        const QByteArray name = QByteArray("insights-page/switch-to-") + names[index];
        reporter.addPairedRatio("insights page switched to " + QByteArray(names[index])
                                    + ", to its first frame / floor (target <= 1.50)",
                                name);
    }
    reporter.addPairedRatio("insights page switched to everything after a write, to its first frame / floor "
                            "(target <= 1.50)",
                            "insights-page/switch-to-everything-after-a-write");
    reporter.addRatio("insights page switched to everything / switched to 30 days, to their frames (target <= 1.50)",
                      "insights-page/switch-to-everything", "insights-page/switch-to-30");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    reporter.printMilliseconds("insights page switched to everything, ms from the action to its frame (target < 100)",
                               "insights-page/switch-to-everything");
    reporter.printMilliseconds(
        "insights page switched to everything after a write, ms from the action to its frame (target < 100)",
        "insights-page/switch-to-everything-after-a-write");
    return BenchVerdict::exitCode();
}

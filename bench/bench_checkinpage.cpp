// Opening the check-in page on a ten-year profile in the real window, as the
// start page's smileys do, from the call to the first frame that shows the page,
// which takes keys from then on, and to the first frame after the stack's push
// transition, when it takes the pointer too.
// The floor, in the same window and the same run: a minimal check-in page written
// for it in plain Qt Quick Controls (no component of ours), pushed onto the same
// stack with the same transition, to the same frames. It reads the last mood and
// the active scales with its own SQL and shows the first screen of ours: the
// question, the five faces with their pictures, the chosen face's word, energy
// and stress, and a slider or a yes box per scale, every one taking input. Before
// timing, both pages must offer the same controls, by accessible name, in the
// window's first screen. (An empty pushed page was the floor before; it did not
// do the job.) x_floor is ours / floor, timed in pairs.
// Targets: both within 1.5x of the floor; shown under 50 ms.
#include "BenchVerdict.h"
#include "PairedTiming.h"
#include "ProgramWindow.h"
#include "RatioReporter.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariantList>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {
ProgramWindow *programWindow = nullptr;
std::unique_ptr<QObject> floorPages;

const char floorPageQml[] = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

QtObject {
    property Component page: Component {
        Page {
            id: page
            objectName: "checkinFloor"
            property int emotion: 2
            property int energy: 50
            property int stress: 50
            property var scales: []
            readonly property var words: ["Very good", "Good", "Neutral", "Bad", "Very bad"]
            readonly property var pictures: ["verygood", "good", "neutral", "bad", "verybad"]
            readonly property var colours: ["#6cc070", "#a6d4f2", "#f4d96b", "#f4ab63", "#ef7f77"]
            title: "Mood"
            Flickable {
                anchors.fill: parent
                contentHeight: column.implicitHeight + 32
                ColumnLayout {
                    id: column
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    Label { text: "How do you feel today?"; font.pixelSize: 20; font.bold: true }
                    Row {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 8
                        Repeater {
                            model: 5
                            delegate: RoundButton {
                                required property int index
                                width: index === page.emotion ? 60 : 45
                                height: width
                                anchors.verticalCenter: parent.verticalCenter
                                Accessible.name: page.words[index]
                                background: Rectangle { radius: width / 2; color: page.colours[index] }
                                contentItem: Image {
                                    source: "qrc:/images/smileys/" + page.pictures[index] + ".svg"
                                    sourceSize: Qt.size(56, 56)
                                    fillMode: Image.PreserveAspectFit
                                }
                                onClicked: page.emotion = index
                            }
                        }
                    }
                    Label { Layout.alignment: Qt.AlignHCenter; text: page.words[page.emotion] }
                    RowLayout {
                        Label { Layout.fillWidth: true; text: "Energy level" }
                        Label { text: page.energy + "%" }
                    }
                    Slider {
                        Layout.fillWidth: true
                        to: 100
                        stepSize: 10
                        value: page.energy
                        Accessible.name: "Energy level"
                    }
                    RowLayout {
                        Label { Layout.fillWidth: true; text: "Stress level" }
                        Label { text: page.stress + "%" }
                    }
                    Slider {
                        Layout.fillWidth: true
                        to: 100
                        stepSize: 10
                        value: page.stress
                        Accessible.name: "Stress level"
                    }
                    Repeater {
                        model: page.scales
                        delegate: ColumnLayout {
                            required property var modelData
                            Layout.fillWidth: true
                            RowLayout {
                                Label { Layout.fillWidth: true; text: modelData.name }
                                Label { visible: !modelData.yesNo; text: "5 / 10" }
                            }
                            Slider {
                                visible: !modelData.yesNo
                                Layout.fillWidth: true
                                to: 10
                                stepSize: 1
                                value: 5
                                Accessible.name: modelData.name
                            }
                            CheckBox {
                                visible: modelData.yesNo
                                text: "yes"
                                Accessible.name: modelData.name + ": yes"
                            }
                        }
                    }
                }
            }
        }
    }
    function push(stack, properties) { return stack.push(page, properties) }
}
)";

// The controls Tab reaches on the shown page that lie in its first screen, by name.
const char firstScreenControls[] = R"((function() {
    const page = stackView.currentItem
    const names = []
    const seen = []
    for (let item = page.nextItemInFocusChain(true); item && seen.indexOf(item) < 0; item = item.nextItemInFocusChain(true)) {
        seen.push(item)
        let inPage = false
        for (let parent = item.parent; parent && !inPage; parent = parent.parent)
            inPage = parent === page
        const y = item.mapToItem(page, 0, 0).y
        if (inPage && item.visible && y + item.height > 0 && y < page.height)
            names.push(item.Accessible.name)
    }
    return names.join(", ")
})())";

bool stackSettled()
{
    return !programWindow->evaluate(QStringLiteral("stackView.busy")).toBool();
}

// Back to the start page, untimed, without a transition.
bool backToStart()
{
    return programWindow->shown(
               [] { programWindow->evaluate(QStringLiteral("stackView.pop(null, StackView.Immediate)")); },
               [] { return programWindow->evaluate(QStringLiteral("stackView.depth")).toInt() == 1; })
           >= 0;
}

double openCheckIn(bool settled)
{
    const double milliseconds = programWindow->shown(
        [] { programWindow->evaluate(QStringLiteral("quickCheckIn(2)")); },
        [settled] {
            return (!settled || stackSettled())
                   && programWindow->evaluate(QStringLiteral("stackView.depth")).toInt() == 2
                   && programWindow->evaluate(QStringLiteral("typeof stackView.currentItem.prefill")).toString()
                          == QLatin1String("function");
        });
    return milliseconds;
}

int stepOfTen(int value)
{
    return int(std::lround(value / 10.0)) * 10;
}

// The floor's own reading of what the page shows: the last mood's energy and
// stress, and the active scales in their order.
QVariantMap floorData()
{
    sqlite3 *db = programWindow->floorConnection(false);
    QVariantMap properties{
        {QStringLiteral("emotion"), 2}, {QStringLiteral("energy"), 50}, {QStringLiteral("stress"), 50}};
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT energy, stress FROM moods ORDER BY stamp DESC, id DESC LIMIT 1", -1, &statement,
                       nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        properties[QStringLiteral("energy")] = stepOfTen(sqlite3_column_int(statement, 0));
        properties[QStringLiteral("stress")] = stepOfTen(sqlite3_column_int(statement, 1));
    }
    sqlite3_finalize(statement);
    QVariantList scales;
    sqlite3_prepare_v2(db, "SELECT name, type FROM scales WHERE active = 1 ORDER BY position, id", -1, &statement,
                       nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        scales.append(QVariantMap{{QStringLiteral("name"), QString::fromUtf8(reinterpret_cast<const char *>(
                                                               sqlite3_column_text(statement, 0)))},
                                  {QStringLiteral("yesNo"), sqlite3_column_int(statement, 1) == 1}});
    }
    sqlite3_finalize(statement);
    properties[QStringLiteral("scales")] = scales;
    return properties;
}

double pushFloorPage(bool settled)
{
    const double milliseconds = programWindow->shown(
        [] {
            QMetaObject::invokeMethod(floorPages.get(), "push",
                                      Q_ARG(QVariant, QVariant::fromValue(programWindow->stackView())),
                                      Q_ARG(QVariant, floorData()));
        },
        [settled] {
            return (!settled || stackSettled())
                   && programWindow->evaluate(QStringLiteral("stackView.currentItem.objectName")).toString()
                          == QLatin1String("checkinFloor");
        });
    return milliseconds;
}

// The controls each page offers in its first screen, once it has settled.
QString settledControls(double (*open)(bool))
{
    if (open(true) < 0)
        return QString();
    const QString names = programWindow->evaluate(QString::fromLatin1(firstScreenControls)).toString();
    return backToStart() ? names : QString();
}

void openCheckInPage(benchmark::State &state, bool settled)
{
    const QString ours = settledControls(openCheckIn);
    const QString floor = settledControls(pushFloorPage);
    if (!BenchVerdict::require(state, !ours.isEmpty(), "the check-in page was not shown")
        || !BenchVerdict::require(state, !floor.isEmpty(), "the floor's page was not shown"))
        return;
    if (ours != floor)
        std::fprintf(stderr, "first screen of ours:  %s\nfirst screen of floor: %s\n", qPrintable(ours),
                     qPrintable(floor));
    if (!BenchVerdict::require(state, ours == floor, "the floor does not offer the same controls"))
        return;
    PairedTiming::runShown(
        state,
        [settled] {
            const double milliseconds = openCheckIn(settled);
            return backToStart() ? milliseconds : -1;
        },
        [settled] {
            const double milliseconds = pushFloorPage(settled);
            return backToStart() ? milliseconds : -1;
        });
}
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ProgramWindow window;
    programWindow = &window;
    QQmlComponent floorComponent(qmlEngine(window.stackView()));
    floorComponent.setData(floorPageQml, QUrl());
    floorPages.reset(floorComponent.create());
    if (!floorPages)
        qFatal("%s", qPrintable(floorComponent.errorString()));
    for (const bool settled : {false, true}) {
        benchmark::RegisterBenchmark(settled ? "checkin-page/settled" : "checkin-page/shown",
                                     [settled](benchmark::State &state) { openCheckInPage(state, settled); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(15);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addPairedRatio("check-in page shown / a minimal check-in page pushed the same way (target <= 1.50)",
                            "checkin-page/shown");
    reporter.addPairedRatio("check-in page after the push transition / the minimal page's (target <= 1.50)",
                            "checkin-page/settled");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    reporter.printMilliseconds("check-in page shown, taking keys, ms from the call (target < 50)",
                               "checkin-page/shown");
    const int status = BenchVerdict::exitCode();
    floorPages.reset();
    return status;
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/History.mjs" as History
import "qrc:/qml/common/logic/Triggers.mjs" as Triggers

// Every month with trigger entries, under its year, with each trigger's average.
PageComponent {
    id: triggersPage

    property alias monthsModel: monthsModel
    // Read and not shown yet, newest first; readFrom is the first day read.
    property var pendingRows: []
    property string readFrom: ""
    property string oldestDay: ""
    // Rows added and not laid out yet: the list's height says nothing until they are.
    property bool layoutPending: true
    // Just built and read: becoming active at once needs no second read.
    property bool freshlyRead: false
    // The first screen comes first: the rows below it are added once it is drawn.
    property bool firstScreenShown: false

    headline: qsTr("Triggers")

    function rowOf(row) {
        return { year: row.year, month: row.month, itemsJson: JSON.stringify(row.element.items || []),
                 firstInSection: row.firstInSection, lastInSection: row.lastInSection, built: firstScreenShown }
    }

    // The rows become items in order until they fill the first screen; the
    // ones below it follow once it is drawn.
    function buildFirstScreen() {
        const screen = stackView !== null && stackView.height > 0 ? stackView.height - topPadding - bottomPadding
                                                                    : Infinity
        let filled = addTriggerRow.height + contentSpacing
        for (let i = 0; i < monthsModel.count && filled < screen; ++i) {
            monthsModel.setProperty(i, "built", true)
            const row = monthRows.itemAt(i)
            filled += row !== null ? row.builtHeight() : 0
        }
    }

    function buildAll() {
        for (let i = 0; i < monthsModel.count; ++i)
            if (!monthsModel.get(i).built)
                monthsModel.setProperty(i, "built", true)
    }

    // The months of one step, their year sections joined to the rows before.
    function readStep(step, rowsBefore) {
        const rows = History.byYear(Constants.parseJson(databaseLibrary.getTriggersMonthsBetween(step.first, step.end), []))
        const previous = rowsBefore.length > 0 ? rowsBefore[rowsBefore.length - 1] : null
        if (!Triggers.joinSections(previous, rows))
            previous.lastInSection = false
        readFrom = step.first
        return rows
    }

    // Read when the list goes past its first step: most visits never do.
    function oldest() {
        if (oldestDay === "")
            oldestDay = databaseLibrary.getTriggersOldestYear() + "-01-01"
        return oldestDay
    }

    function refresh() {
        const newest = databaseLibrary.getTriggersNewestDay()
        oldestDay = ""
        const wanted = Triggers.rowsWanted(monthsModel.count)
        let rows = []
        pendingRows = []
        if (newest !== "") {
            let step = Triggers.firstStep(newest)
            rows = readStep(step, rows)
            while (rows.length < wanted && Triggers.keepReading(readFrom, oldest(), rows.length, wanted))
                rows = rows.concat(readStep(Triggers.stepBefore(readFrom), rows))
        }
        pendingRows = rows.slice(wanted)
        const before = monthsModel.count
        Constants.synchronizeModelWithDatabase(rows.slice(0, wanted), monthsModel,
                                               function(index, row) { return triggersPage.rowOf(row) })
        layoutPending = monthsModel.count !== before
        if (!firstScreenShown)
            buildFirstScreen()
        showMoreWhenNear()
    }

    function nextRows() {
        while (pendingRows.length === 0 && readFrom !== "" && readFrom > oldest()) {
            const last = monthsModel.count > 0 ? monthsModel.get(monthsModel.count - 1) : null
            const rows = readStep(Triggers.stepBefore(readFrom), last === null ? [] : [{ year: last.year }])
            if (last !== null && rows.length > 0 && last.year === rows[0].year)
                monthsModel.setProperty(monthsModel.count - 1, "lastInSection", false)
            pendingRows = rows
        }
        const step = pendingRows.slice(0, Triggers.MONTHS_PER_STEP)
        pendingRows = pendingRows.slice(Triggers.MONTHS_PER_STEP)
        return step
    }

    function showMoreWhenNear() {
        const view = triggersPage.flickable
        if (!firstScreenShown || layoutPending || view.height <= 0
                || !Triggers.wantsMore(view.contentY, view.height, view.contentHeight))
            return
        const rows = nextRows()
        for (const row of rows)
            monthsModel.append(rowOf(row))
        layoutPending = rows.length > 0
    }

    Connections {
        target: triggersPage.Window.window
        enabled: !triggersPage.firstScreenShown && !afterFirstScreen.running
        function onAfterAnimating() { afterFirstScreen.start() }
    }
    Timer {
        id: afterFirstScreen
        interval: 30
        onTriggered: {
            triggersPage.firstScreenShown = true
            triggersPage.buildAll()
            triggersPage.showMoreWhenNear()
        }
    }

    Connections {
        target: triggersPage.flickable
        function onContentYChanged() { triggersPage.showMoreWhenNear() }
        function onContentHeightChanged() {
            triggersPage.layoutPending = false
            triggersPage.showMoreWhenNear()
        }
        function onHeightChanged() { triggersPage.showMoreWhenNear() }
    }

    function addTrigger() {
        const page = stackView.push("qrc:/qml/gui/TriggerPageComponent.qml", { stackView: stackView })
        if (page === null)
            return null
        page.saved.connect(triggersPage.refresh)
        page.insert(databaseLibrary.getTriggersOldestYear())
        return page
    }

    function openMonth(year, month) {
        return stackView.push("qrc:/qml/gui/TriggerOverviewPageComponent.qml",
                              { stackView: stackView, model: { year: year, month: month } })
    }

    Component.onCompleted: {
        refresh()
        freshlyRead = true
    }
    onReload: {
        if (freshlyRead)
            freshlyRead = false
        else
            refresh()
    }

    ListModel { id: monthsModel }

    SimpleListElementComponent {
        id: addTriggerRow
        objectName: "addTrigger"
        model: ({ name: qsTr("Add new trigger") })
        onExecute: triggersPage.addTrigger()
    }

    Repeater {
        id: monthRows
        model: monthsModel
        // A column, not a layout: ten years of these rows come as the list is scrolled.
        delegate: Column {
            id: monthRow
            required property int year
            required property int month
            required property string itemsJson
            required property bool firstInSection
            required property bool lastInSection
            required property bool built
            Layout.fillWidth: true

            function builtHeight() {
                const built = monthElement.count > 0 ? monthElement.itemAt(0) : null
                return built !== null ? built.builtHeight() : 0
            }

            // The row's own items, once it is built.
            Repeater {
                id: monthElement
                model: monthRow.built ? 1 : 0
                delegate: Column {
                    id: builtRow
                    width: monthRow.width

                    function builtHeight() {
                        return (yearHeading.visible ? yearHeading.height : 0) + element.height
                    }

                    Text {
                        id: yearHeading
                        textFormat: Text.PlainText
                        visible: monthRow.firstInSection
                        topPadding: 14
                        bottomPadding: 6
                        text: monthRow.year
                        font: Constants.styleSection
                        color: Constants.secondaryText
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    TriggerListElementComponent {
                        id: element
                        width: builtRow.width
                        heading: Constants.getMonthName(monthRow.month) + " - " + qsTr("Average")
                        items: Constants.parseJson(monthRow.itemsJson, [])
                        firstInSection: monthRow.firstInSection
                        lastInSection: monthRow.lastInSection
                        onExecute: triggersPage.openMonth(monthRow.year, monthRow.month)
                    }
                }
            }
        }
    }
}

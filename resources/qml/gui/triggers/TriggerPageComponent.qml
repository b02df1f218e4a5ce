pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/RecordChecks.mjs" as RecordChecks
import "qrc:/qml/common/logic/History.mjs" as History
import "qrc:/qml/common/logic/Triggers.mjs" as Triggers
import "qrc:/qml/common/logic/Entries.mjs" as Entries

// One trigger entry: how strong each trigger was, notes and when.
PageComponent {
    id: triggerPage

    property int settedId: -1
    property string notes: ""
    property date openedDate: new Date()
    property bool loadFailed: false
    property alias rowsModel: rowsModel
    property alias dateTime: dateTime
    // The values as the page opened them; going back asks before they are lost.
    property string entryAsOpened: ""

    readonly property alias removeQuestion: removeQuestion
    readonly property alias message: message

    signal saved(int id, date date, string type, bool error)

    headline: qsTr("Trigger")

    function readDefaults() {
        const rows = Triggers.rowsFromDefaults(Constants.parseJson(databaseLibrary.getDefaultTriggers(), []))
        rowsModel.clear()
        for (const row of rows)
            rowsModel.append(row)
    }

    function rows() {
        const list = []
        for (let i = 0; i < rowsModel.count; ++i)
            list.push({ name: rowsModel.get(i).name, position: rowsModel.get(i).position })
        return list
    }

    function setPosition(name, position) {
        for (let i = 0; i < rowsModel.count; ++i)
            if (rowsModel.get(i).name === name)
                rowsModel.setProperty(i, "position", position)
    }

    function insert(startYear) {
        settedId = -1
        notes = ""
        loadFailed = false
        openedDate = new Date()
        readDefaults()
        dateTime.insert(startYear)
        keepAsOpened()
        offerSave()
    }

    function keepAsOpened() {
        entryAsOpened = Entries.snapshot(Entries.triggerValues(rows(), notes, dateTime.settedDate))
    }

    // An entry that could not be loaded holds nothing of the person's.
    function entryChanged() {
        return !loadFailed && Entries.isChanged(entryAsOpened, Entries.triggerValues(rows(), notes, dateTime.settedDate))
    }

    function update(startYear, entry) {
        // A missing entry reads as an empty list: nothing here may be saved as new.
        if (!Triggers.isEntry(entry)) {
            loadFailed = true
            stackView.actionToolButton.resetExecution()
            message.show(qsTr("Could not load trigger"))
            return false
        }
        loadFailed = false
        const stamp = History.stampDate(entry.stamp)
        if (stamp !== null) {
            openedDate = stamp
            dateTime.updateWithDateTime(startYear, stamp)
        }
        settedId = Number(entry.id)
        notes = entry.notes === undefined || entry.notes === null ? "" : String(entry.notes)
        const edited = Triggers.withEntry(rows(), Array.isArray(entry.items) ? entry.items : [])
        for (let i = 0; i < edited.length; ++i)
            rowsModel.setProperty(i, "position", edited[i].position)
        keepAsOpened()
        offerSave()
        return true
    }

    // A trigger removed elsewhere while this page was open can take no value;
    // its row goes, so the rest of the entry can still be saved.
    function dropRemovedTriggers() {
        const names = Constants.parseJson(databaseLibrary.getDefaultTriggers(), []).map(function(trigger) { return String(trigger.name) })
        // An empty answer may be a failed read; the rows stay and the save says what went wrong.
        if (names.length === 0)
            return
        for (let i = rowsModel.count - 1; i >= 0; --i)
            if (names.indexOf(rowsModel.get(i).name) < 0)
                rowsModel.remove(i)
    }

    function offerSave() {
        if (!loadFailed && StackView.status === StackView.Active)
            stackView.actionToolButton.setExecution(1, "qrc:/images/icons/ok.svg", triggerPage.save)
    }

    // A day still ahead or before 2000 is refused before anything is written.
    function momentRefused(stamp) {
        const problem = RecordChecks.momentProblem(stamp, new Date())
        if (problem === "")
            return false
        message.show(problem === "future" ? qsTr("This day is still ahead. Please choose today or an earlier day.")
                                          : qsTr("Please choose a day from 1 January 2000 on."))
        return true
    }

    function save() {
        if (loadFailed)
            return
        const stamp = dateTime.settedDate
        if (momentRefused(stamp))
            return
        dropRemovedTriggers()
        const type = settedId <= 0 ? "insert" : "update"
        const result = databaseLibrary.createOrUpdateTrigger(Triggers.saveList(rows()), stamp, settedId, notes)
        if (result >= 0) {
            settedId = result
            saved(result, stamp, type, false)
            close()
        } else {
            saved(settedId, stamp, type, true)
            message.show(qsTr("Could not save trigger"))
        }
    }

    function remove() {
        if (databaseLibrary.removeTrigger(settedId))
            close()
        else
            message.show(qsTr("Could not remove trigger data."))
    }

    function close() {
        if (stackView.currentItem === triggerPage)
            stackView.pop()
    }

    Component.onCompleted: {
        readDefaults()
        dateTime.insert(0)
        keepAsOpened()
    }
    onReload: offerSave()

    ListModel { id: rowsModel }

    SectionLabel {
        Layout.topMargin: 0
        text: triggerPage.openedDate.toLocaleDateString(Qt.locale(), Locale.LongFormat)
    }

    Repeater {
        model: rowsModel
        delegate: ImageSliderComponent {
            required property int index
            required name
            required property int position
            objectName: "intensity " + name
            from: 0
            to: 10
            value: position
            onChanged: (changedName, newValue) => rowsModel.setProperty(index, "position", newValue)
        }
    }

    Label {
        Layout.topMargin: 8
        text: qsTr("Notes")
        font: Constants.styleDescription
        color: Constants.text
    }
    AppTextArea {
        objectName: "triggerNotes"
        Layout.fillWidth: true
        Layout.preferredHeight: 100
        text: triggerPage.notes
        placeholderText: qsTr("What happened? (optional)")
        font: Constants.styleText
        color: Constants.text
        wrapMode: TextEdit.Wrap
        Accessible.name: qsTr("Notes")
        onTextChanged: triggerPage.notes = text
        background: Rectangle {
            color: Constants.card
            radius: Constants.smallRadius
            border.width: Constants.cardBorderWidth
            border.color: parent.activeFocus ? Constants.focus : Constants.cardBorder
        }
        Keys.onTabPressed: (event) => { nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason); event.accepted = true }
        Keys.onBacktabPressed: (event) => { nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason); event.accepted = true }
    }

    DateTimeComponent {
        id: dateTime
        Layout.topMargin: 8
    }

    RemoveButton {
        objectName: "triggerRemove"
        visible: triggerPage.settedId > 0
        Layout.topMargin: 8
        Layout.alignment: Qt.AlignHCenter
        onClicked: removeQuestion.open()
    }

    QuestionDialog {
        id: removeQuestion
        objectName: "triggerRemoveQuestion"
        parent: Overlay.overlay
        title: qsTr("Remove trigger")
        text: qsTr("Do you really want to remove this trigger?")
        onAnswered: (yes) => { if (yes) triggerPage.remove() }
    }
    MessageDialog {
        id: message
        objectName: "triggerMessage"
        parent: Overlay.overlay
        function show(text) {
            message.text = text
            open()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/RecordChecks.mjs" as RecordChecks
import "qrc:/qml/common/logic/Checkin.mjs" as Checkin
import "qrc:/qml/common/logic/Entries.mjs" as Entries

// One check-in: how it feels, energy, stress, the extra scales, notes and when.
PageComponent {
    id: moodPage

    property int settedId: 0
    property int emotion: 0
    property int energy: 100
    property int stress: 0
    property string notes: ""
    property bool emotionAsText: Constants.emotionAsText()
    property alias scalesModel: scalesModel
    property alias dateTime: dateTime
    // The values as the page opened them; going back asks before they are lost.
    property string entryAsOpened: ""

    // What lies below the first screen is built in the background once the page
    // has shown its first frame, and completed when the page is active.
    property bool lowerPartsWanted: false
    property QuestionDialog removeQuestion: null
    property MessageDialog message: null

    signal saved(int id, date date, string type, bool error)

    headline: qsTr("Mood")

    function insert(startYear) {
        settedId = 0
        emotion = 0
        energy = 100
        stress = 0
        notes = ""
        dateTime.insert(startYear)
        loadScales([])
        keepAsOpened()
    }

    function prefill(newEmotion, newEnergy, newStress) {
        emotion = Checkin.emotionOr(newEmotion, emotion)
        energy = Checkin.percentStep(newEnergy, energy)
        stress = Checkin.percentStep(newStress, stress)
        keepAsOpened()
    }

    function values() {
        return Entries.moodValues(emotion, energy, stress, notes, dateTime.settedDate, scaleRows())
    }

    function keepAsOpened() {
        entryAsOpened = Entries.snapshot(values())
    }

    function entryChanged() {
        return Entries.isChanged(entryAsOpened, values())
    }

    function update(id, newEmotion, newEnergy, newStress, newNotes, startYear, year, month, day, hour, minute) {
        settedId = id
        emotion = Checkin.emotionOr(newEmotion, 0)
        energy = Checkin.percentStep(newEnergy, 100)
        stress = Checkin.percentStep(newStress, 0)
        notes = newNotes === undefined || newNotes === null ? "" : String(newNotes)
        dateTime.update(startYear, year, month, day, hour, minute)
        const mood = Constants.parseJson(databaseLibrary.getMood(id), {})
        loadScales(Array.isArray(mood.scales) ? mood.scales : [])
        keepAsOpened()
    }

    function loadScales(stored) {
        const rows = Checkin.scaleRows(Constants.parseJson(databaseLibrary.getScales(false), []), stored)
        // In place: the rows built when the page was created stay.
        Constants.synchronizeModelWithDatabase(rows, scalesModel, function(index, row) { return row })
    }

    function scaleRows() {
        const rows = []
        for (let i = 0; i < scalesModel.count; ++i)
            rows.push(scalesModel.get(i))
        return rows
    }

    // A scale removed elsewhere while this page was open can take no value;
    // its row goes, so the rest of the check-in can still be saved.
    function dropRemovedScales() {
        const existing = Constants.parseJson(databaseLibrary.getScales(false), []).map(function(scale) { return Number(scale.id) })
        for (let i = scalesModel.count - 1; i >= 0; --i)
            if (existing.indexOf(Number(scalesModel.get(i).scaleId)) < 0)
                scalesModel.remove(i)
    }

    // A day still ahead or before 2000 is refused before anything is written.
    function momentRefused(stamp) {
        const problem = RecordChecks.momentProblem(stamp, new Date())
        if (problem === "")
            return false
        finishBuilding()
        moodPage.message.show(problem === "future" ? qsTr("This day is still ahead. Please choose today or an earlier day.")
                                          : qsTr("Please choose a day from 1 January 2000 on."))
        return true
    }

    function save() {
        const stamp = dateTime.settedDate
        if (momentRefused(stamp))
            return
        const type = settedId > 0 ? "update" : "insert"
        let error = false
        if (settedId > 0) {
            error = !databaseLibrary.updateMood(settedId, stamp, emotion, energy, stress, notes)
        } else {
            const id = databaseLibrary.createMood(stamp, emotion, energy, stress, notes)
            if (id > 0)
                settedId = id
            else
                error = true
        }
        if (!error && settedId > 0) {
            dropRemovedScales()
            if (scalesModel.count > 0)
                error = !databaseLibrary.setMoodScales(settedId, Checkin.scaleValues(scaleRows()))
        }
        saved(settedId, stamp, type, error)
        finishBuilding()
        if (error)
            moodPage.message.show(qsTr("Could not save mood data."))
        else
            close()
    }

    function remove() {
        finishBuilding()
        if (databaseLibrary.removeMood(settedId))
            close()
        else
            moodPage.message.show(qsTr("Could not remove mood data."))
    }

    function close() {
        if (stackView.currentItem === moodPage)
            stackView.pop()
    }

    function finishBuilding() {
        notesPart.asynchronous = false
        lowerPart.asynchronous = false
        dateTime.finishBuilding()
        lowerPartsWanted = true
    }
    Connections {
        target: moodPage.Window.window
        enabled: !moodPage.lowerPartsWanted
        function onFrameSwapped() { moodPage.lowerPartsWanted = true }
    }

    Component.onCompleted: {
        dateTime.insert(0)
        loadScales([])
        keepAsOpened()
    }
    onReload: {
        finishBuilding()
        stackView.actionToolButton.setExecution(1, "qrc:/images/icons/ok.svg", moodPage.save)
    }

    ListModel { id: scalesModel }

    SectionLabel {
        textFormat: Text.PlainText
        Layout.topMargin: 0
        text: qsTr("How do you feel today?")
    }
    SmileyRow {
        id: smileyRow
        objectName: "moodSmileys"
        Layout.fillWidth: true
        visible: !moodPage.emotionAsText
        selection: moodPage.emotion
        imageSize: 45
        onSelected: (chosen) => {
            moodPage.emotion = chosen
            // The row sets its own selection on a tap; keep it following the page.
            smileyRow.selection = Qt.binding(function() { return moodPage.emotion })
        }
    }
    // Only for those who read words rather than faces.
    Loader {
        Layout.fillWidth: true
        active: moodPage.emotionAsText
        visible: active
        sourceComponent: SmileyComboBox {
            objectName: "moodWords"
            currentIndex: moodPage.emotion
            onSelected: (index) => moodPage.emotion = index
        }
    }

    PercentSlider {
        objectName: "energySlider"
        label: qsTr("Energy level")
        value: moodPage.energy
        onChosen: (newValue) => moodPage.energy = newValue
    }
    PercentSlider {
        objectName: "stressSlider"
        label: qsTr("Stress level")
        value: moodPage.stress
        onChosen: (newValue) => moodPage.stress = newValue
    }

    Repeater {
        model: scalesModel
        delegate: ScaleInput {
            required property int index
            required property string name
            required property int type
            required property int value
            label: Constants.t(name)
            yesNo: type === Checkin.YES_NO
            current: value
            onChosen: (newValue) => scalesModel.setProperty(index, "value", newValue)
        }
    }

    Loader {
        id: notesPart
        Layout.fillWidth: true
        Layout.topMargin: 8
        active: moodPage.lowerPartsWanted
        asynchronous: true
        sourceComponent: ColumnLayout {
            spacing: 12
            Label {
                textFormat: Text.PlainText
                text: qsTr("Notes")
                font: Constants.styleDescription
                color: Constants.text
            }
            AppTextArea {
                objectName: "moodNotes"
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                text: moodPage.notes
                font: Constants.styleText
                color: Constants.text
                wrapMode: TextEdit.Wrap
                Accessible.name: qsTr("Notes")
                onTextChanged: moodPage.notes = text
                background: Rectangle {
                    color: Constants.card
                    radius: Constants.smallRadius
                    border.width: Constants.cardBorderWidth
                    border.color: parent.activeFocus ? Constants.focus : Constants.cardBorder
                }
                Keys.onTabPressed: (event) => { nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason); event.accepted = true }
                Keys.onBacktabPressed: (event) => { nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason); event.accepted = true }
            }
        }
    }

    DateTimeComponent {
        id: dateTime
        Layout.topMargin: 8
        controlsWanted: moodPage.lowerPartsWanted
        buildInBackground: true
    }

    Loader {
        id: lowerPart
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: moodPage.settedId > 0
        active: moodPage.lowerPartsWanted
        asynchronous: true
        sourceComponent: ColumnLayout {
            Component.onCompleted: {
                moodPage.removeQuestion = removeQuestion
                moodPage.message = message
            }
            RemoveButton {
                objectName: "moodRemove"
                Layout.alignment: Qt.AlignHCenter
                onClicked: removeQuestion.open()
            }

            QuestionDialog {
                id: removeQuestion
                objectName: "moodRemoveQuestion"
                parent: Overlay.overlay
                title: qsTr("Remove mood")
                text: qsTr("Do you really want to remove this mood?")
                onAnswered: (yes) => { if (yes) moodPage.remove() }
            }
            MessageDialog {
                id: message
                objectName: "moodMessage"
                parent: Overlay.overlay
                function show(text) {
                    message.text = text
                    open()
                }
            }
        }
    }
}

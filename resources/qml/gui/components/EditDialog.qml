pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Scrolling.mjs" as Scrolling
import "qrc:/qml/common/logic/Entries.mjs" as Entries
import "qrc:/qml/common/logic/Layout.mjs" as CardLayout

// The one dialog with which every list is edited: a name and, as asked, a
// value, a type, a time, a duration and a symbol.
Dialog {
    id: editDialog

    property string nameLabel: qsTr("Name")
    property string name: ""
    property bool multiLine: false
    property bool showValue: false
    property string valueLabel: qsTr("Value")
    property int valueFrom: 0
    property int valueTo: 10
    property int value: 0
    property var valueText: function(number) { return String(number) }
    property bool showType: false
    property var typeModel: []
    property int type: 0
    property bool showTime: false
    property bool hasTime: false
    property int hour: 9
    property int minute: 0
    readonly property string timeText: hasTime ? Constants.prependTimeZero(hour) + ":" + Constants.prependTimeZero(minute) : ""
    property bool showDuration: false
    property int duration: 0
    property bool showSymbol: false
    property string symbol: ""
    property var symbolSuggestions: []
    property bool removable: false
    property string removeQuestion: qsTr("Do you really want to remove this entry?")
    property var validate: function(text) { return text.trim() === "" ? qsTr("Please enter a name.") : "" }

    readonly property var durations: [0, 15, 30, 45, 60, 90, 120, 180, 240]
    readonly property string errorText: validate(name)
    readonly property bool valid: errorText === ""
    // Once the name was edited, an empty or blank one says why Save is off.
    property bool edited: false
    // The values as the dialog opened; Cancel and Escape ask before they are lost.
    property string entryAsOpened: ""
    // Built the first time it is asked: most dialogs close unchanged.
    property DiscardQuestion discardQuestion: null

    signal saved(string name, int value, int type)
    signal removed()

    modal: true
    focus: true
    // Escape is the dialog's own: it asks first when something was changed.
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    width: Math.max(240, Math.min((parent ? parent.width : 500) - 40, 460))
    padding: 16

    function trySave() {
        if (!valid)
            return
        saved(name.trim(), value, type)
        close()
    }

    function values() {
        return { name: name, value: value, type: type, hasTime: hasTime, hour: hour, minute: minute,
                 duration: duration, symbol: symbol }
    }

    function entryChanged() {
        return Entries.isChanged(entryAsOpened, values())
    }

    function cancel() {
        if (!entryChanged()) {
            reject()
            return
        }
        if (discardQuestion === null)
            discardQuestion = discardQuestionComponent.createObject(editDialog.parent)
        discardQuestion.ask(function() { editDialog.reject() })
    }

    onOpened: {
        edited = false
        entryAsOpened = Entries.snapshot(values())
        if (multiLine)
            textArea.forceActiveFocus()
        else
            textField.forceActiveFocus()
    }

    background: Rectangle {
        color: Constants.card
        radius: Constants.cardRadius
        border.width: Constants.cardBorderWidth
        border.color: Constants.cardBorder
    }
    header: Label {
        textFormat: Text.PlainText
        visible: editDialog.title !== ""
        text: editDialog.title
        font: Constants.styleHeadline
        color: Constants.text
        padding: 16
        bottomPadding: 0
        wrapMode: Text.Wrap
    }

    // Tab may reach a control below the dialog's edge (Remove, at the end).
    function revealFocus(item) {
        const flick = scroll.contentItem
        if (item === null || flick === null || flick.contentY === undefined)
            return
        let inside = false
        for (let parent = item.parent; parent !== null && !inside; parent = parent.parent)
            inside = parent === form
        if (!inside)
            return
        const top = item.mapToItem(form, 0, 0).y
        flick.contentY = Scrolling.revealing(top, top + item.height, flick.contentY, flick.height, form.height)
    }
    Connections {
        target: editDialog.visible ? scroll.Window.window : null
        function onActiveFocusItemChanged() { editDialog.revealFocus(scroll.Window.window.activeFocusItem) }
    }

    contentItem: ScrollView {
        id: scroll
        contentWidth: availableWidth
        implicitHeight: Math.min(form.implicitHeight, (editDialog.parent ? editDialog.parent.height : 600) - 180)
        // Tab scrolls the form to each control; the bars are for the mouse.
        ScrollBar.horizontal: ScrollBar {
            id: acrossBar
            policy: ScrollBar.AlwaysOff
            Accessible.name: qsTr("Position across the form")
            Component.onCompleted: acrossBar.Accessible.ignored = true
        }
        ScrollBar.vertical: ScrollBar {
            id: formBar
            parent: scroll
            x: scroll.mirrored ? 0 : scroll.width - width
            height: scroll.availableHeight
            Accessible.name: qsTr("Position in the form")
            // Set once the bar has its place: declared, Qt 6.4 forgets it.
            Component.onCompleted: formBar.Accessible.ignored = true
        }

        ColumnLayout {
            id: form
            width: scroll.availableWidth
            spacing: 8

            Shortcut {
                sequence: "Escape"
                enabled: editDialog.opened && !(editDialog.discardQuestion && editDialog.discardQuestion.opened)
                         && !removeQuestionDialog.opened
                onActivated: editDialog.cancel()
            }

            // Labels of the form wrap: one wider than the dialog would widen the whole form.
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: editDialog.nameLabel
                font: Constants.styleDescription
                color: Constants.text
                wrapMode: Text.Wrap
            }
            AppTextField {
                id: textField
                Layout.fillWidth: true
                visible: !editDialog.multiLine
                text: editDialog.name
                font: Constants.styleText
                Accessible.name: editDialog.nameLabel
                onTextEdited: { editDialog.edited = true; editDialog.name = text }
                onAccepted: editDialog.trySave()
            }
            AppTextArea {
                id: textArea
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                visible: editDialog.multiLine
                text: editDialog.name
                font: Constants.styleText
                wrapMode: TextEdit.Wrap
                Accessible.name: editDialog.nameLabel
                onTextChanged: if (editDialog.multiLine) editDialog.name = text
                KeyNavigation.priority: KeyNavigation.BeforeItem
                Keys.onTabPressed: (event) => { nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason); event.accepted = true }
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: (editDialog.edited || editDialog.name !== "") && !editDialog.valid
                text: editDialog.errorText
                font: Constants.styleSmall
                color: Constants.danger
                wrapMode: Text.Wrap
            }

            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: editDialog.showValue
                text: editDialog.valueLabel
                font: Constants.styleDescription
                color: Constants.text
                wrapMode: Text.Wrap
            }
            RowLayout {
                visible: editDialog.showValue
                Layout.fillWidth: true
                AppSlider {
                    id: valueSlider
                    Layout.fillWidth: true
                    from: editDialog.valueFrom
                    to: editDialog.valueTo
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: editDialog.value
                    Accessible.name: editDialog.valueLabel
                    onValueChanged: editDialog.value = Math.round(value)
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.minimumWidth: 30
                    text: editDialog.valueText(editDialog.value)
                    font: Constants.styleText
                    color: Constants.text
                }
            }

            AppComboBox {
                visible: editDialog.showType
                Layout.fillWidth: true
                model: editDialog.typeModel
                currentIndex: editDialog.type
                Accessible.name: qsTr("Type")
                onActivated: (index) => editDialog.type = index
            }

            WrappingCheckBox {
                Layout.fillWidth: true
                visible: editDialog.showTime
                text: qsTr("At a fixed time")
                checked: editDialog.hasTime
                onCheckedChanged: editDialog.hasTime = checked
            }
            RowLayout {
                visible: editDialog.showTime && editDialog.hasTime
                AppComboBox {
                    model: 24
                    displayText: Constants.prependTimeZero(currentIndex)
                    currentIndex: editDialog.hour
                    Accessible.name: qsTr("Hour")
                    delegate: ItemDelegate {
                        required property int index
                        text: Constants.prependTimeZero(index)
                    }
                    onActivated: (index) => editDialog.hour = index
                }
                Label { text: ":"; color: Constants.text }
                AppComboBox {
                    model: 12
                    displayText: Constants.prependTimeZero(currentIndex * 5)
                    currentIndex: Math.round(editDialog.minute / 5) % 12
                    Accessible.name: qsTr("Minute")
                    delegate: ItemDelegate {
                        required property int index
                        text: Constants.prependTimeZero(index * 5)
                    }
                    onActivated: (index) => editDialog.minute = index * 5
                }
            }

            AppComboBox {
                visible: editDialog.showDuration
                Layout.fillWidth: true
                model: editDialog.durations.map(function(minutes) {
                    return minutes === 0 ? qsTr("Not specified") : Constants.formatDuration(minutes)
                })
                currentIndex: Math.max(0, editDialog.durations.indexOf(editDialog.duration))
                Accessible.name: qsTr("Duration")
                onActivated: (index) => editDialog.duration = editDialog.durations[index]
            }

            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: editDialog.showSymbol
                text: qsTr("Symbol (optional)")
                font: Constants.styleDescription
                color: Constants.text
                wrapMode: Text.Wrap
            }
            AppTextField {
                visible: editDialog.showSymbol
                objectName: "symbolField"
                Layout.preferredWidth: 110
                text: editDialog.symbol
                font.pointSize: 20
                horizontalAlignment: TextInput.AlignHCenter
                clip: true
                Accessible.name: qsTr("Symbol (optional)")
                // A few symbols at most: the cards grid has room for no more.
                onTextEdited: {
                    const limited = CardLayout.limitSymbol(text)
                    editDialog.symbol = limited
                    if (limited !== text) {
                        text = limited
                        text = Qt.binding(function() { return editDialog.symbol })
                    }
                }
            }
            Flow {
                visible: editDialog.showSymbol
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: editDialog.symbolSuggestions
                    delegate: AbstractButton {
                        id: suggestion
                        required property string modelData
                        implicitWidth: 40
                        implicitHeight: 40
                        focusPolicy: Qt.StrongFocus
                        text: modelData
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData
                        Accessible.onPressAction: editDialog.symbol = modelData
                        onClicked: editDialog.symbol = modelData
                        contentItem: Label {
                            textFormat: Text.PlainText
                            text: suggestion.modelData
                            font.pointSize: 18
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            radius: 8
                            color: editDialog.symbol === suggestion.modelData ? Constants.accentSoft : "transparent"
                            FocusFrame { control: suggestion; radius_: 8 }
                        }
                    }
                }
            }

            RemoveButton {
                visible: editDialog.removable
                Layout.topMargin: 8
                onClicked: removeQuestionDialog.open()
            }
        }
    }

    footer: DialogButtons {
        AppButton {
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            onClicked: editDialog.cancel()
        }
        AppButton {
            text: qsTr("Save")
            primary: true
            enabled: editDialog.valid
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            onClicked: editDialog.trySave()
        }
    }

    Component {
        id: discardQuestionComponent
        DiscardQuestion { objectName: "editDiscardQuestion" }
    }
    QuestionDialog {
        id: removeQuestionDialog
        objectName: "editRemoveQuestion"
        parent: Overlay.overlay
        text: editDialog.removeQuestion
        onAnswered: (yes) => {
            if (!yes)
                return
            editDialog.removed()
            editDialog.close()
        }
    }
}

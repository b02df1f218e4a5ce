pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Routines.mjs" as Routines
import "qrc:/qml/common/logic/Layout.mjs" as CardLayout

// The cards editor: order, text and symbol of each communication card.
PageComponent {
    id: cardsSettingsPage

    property var cards: []
    readonly property var symbolSuggestions: CardLayout.SUGGESTED_SYMBOLS

    objectName: "cardsSettingsPage"
    headline: qsTr("Communication cards")

    function readCards() {
        cards = Constants.parseJson(databaseLibrary.getCards(), [])
    }

    function moveCard(index, direction) {
        const moves = Routines.moves(index, cards.length)
        if (direction < 0 ? !moves.up : !moves.down)
            return
        databaseLibrary.moveCard(cards[index].id, direction)
        readCards()
        // The keyboard stays with the card that moved, so it can move on.
        const row = cardRepeater.itemAt(Routines.movedIndex(index, direction, cards.length))
        if (row !== null)
            row.focusMoveButton(direction)
    }

    function openEditor(card) {
        cardDialog.cardId = card === null ? -1 : card.id
        cardDialog.title = card === null ? qsTr("New card") : qsTr("Edit card")
        cardDialog.name = card === null ? "" : Constants.t(card.text)
        cardDialog.symbol = card === null ? "" : card.symbol
        cardDialog.removable = card !== null
        cardDialog.open()
    }

    function save(text) {
        if (cardDialog.cardId < 0)
            databaseLibrary.addCard(text, cardDialog.symbol)
        else
            databaseLibrary.updateCard(cardDialog.cardId, text, cardDialog.symbol)
        readCards()
    }

    function remove() {
        databaseLibrary.removeCard(cardDialog.cardId)
        readCards()
    }

    onReload: readCards()

    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Write down sentences you often need when speaking is hard. A symbol helps to find a card quickly.")
        color: Constants.secondaryText
    }

    component SmallButton: AppButton {
        implicitWidth: 40
        Accessible.name: text
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            id: cardRepeater
            model: cardsSettingsPage.cards
            delegate: Rectangle {
                id: cardRow
                required property var modelData
                required property int index
                readonly property bool first: index === 0
                readonly property bool last: index === cardsSettingsPage.cards.length - 1
                readonly property string shownText: Constants.t(modelData.text)

                function focusMoveButton(direction) {
                    const wanted = direction < 0 ? upButton : downButton
                    const target = wanted.enabled ? wanted : (direction < 0 ? downButton : upButton)
                    target.forceActiveFocus(Qt.TabFocusReason)
                }

                objectName: "cardRow" + index
                Layout.fillWidth: true
                implicitHeight: Math.max(52, rowLayout.implicitHeight + 16)
                color: Constants.card
                radius: first || last ? Constants.smallRadius : 0

                Rectangle {
                    visible: !cardRow.last
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 16
                    height: 1
                    color: Constants.listSeparator
                }
                // Square corners where the row meets its neighbours.
                Rectangle {
                    visible: cardRow.first && !cardRow.last
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.radius
                    color: parent.color
                    z: -1
                }
                Rectangle {
                    visible: cardRow.last && !cardRow.first
                    anchors.top: parent.top
                    width: parent.width
                    height: parent.radius
                    color: parent.color
                    z: -1
                }

                RowLayout {
                    id: rowLayout
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 4
                    Label {
                        textFormat: Text.PlainText
                        Layout.preferredWidth: 32
                        Layout.maximumWidth: 32
                        text: CardLayout.limitSymbol(cardRow.modelData.symbol, 1)
                        clip: true
                        font.pointSize: 18
                        horizontalAlignment: Text.AlignHCenter
                        Accessible.ignored: true
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: Constants.t(cardRow.modelData.text)
                        font: Constants.styleText
                        color: Constants.text
                        wrapMode: Text.Wrap
                        maximumLineCount: 4
                        elide: Text.ElideRight
                    }
                    SmallButton {
                        id: upButton
                        objectName: "moveUp"
                        text: "↑"
                        enabled: !cardRow.first
                        Accessible.name: qsTr("Move up: %1").arg(cardRow.shownText)
                        onClicked: cardsSettingsPage.moveCard(cardRow.index, -1)
                    }
                    SmallButton {
                        id: downButton
                        objectName: "moveDown"
                        text: "↓"
                        enabled: !cardRow.last
                        Accessible.name: qsTr("Move down: %1").arg(cardRow.shownText)
                        onClicked: cardsSettingsPage.moveCard(cardRow.index, 1)
                    }
                    SmallButton {
                        objectName: "editCard"
                        text: "✎"
                        Accessible.name: qsTr("Edit card: %1").arg(cardRow.shownText)
                        onClicked: cardsSettingsPage.openEditor(cardRow.modelData)
                    }
                }
            }
        }
    }

    AppButton {
        objectName: "addCard"
        text: qsTr("Add card")
        onClicked: cardsSettingsPage.openEditor(null)
    }

    EditDialog {
        id: cardDialog
        objectName: "cardDialog"
        property int cardId: -1
        nameLabel: qsTr("Text")
        multiLine: true
        showSymbol: true
        symbolSuggestions: cardsSettingsPage.symbolSuggestions
        removeQuestion: qsTr("Do you really want to remove this card?")
        validate: function(text) { return text.trim() === "" ? qsTr("Please enter something.") : "" }
        onSaved: (text) => cardsSettingsPage.save(text)
        onRemoved: cardsSettingsPage.remove()
    }
}

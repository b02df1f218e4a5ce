pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Layout.mjs" as CardLayout
import "qrc:/qml/common/logic/Overload.mjs" as Overload

// Short sentences to show or read to other people when speaking is hard.
PageComponent {
    id: cardsPage

    property bool emergencyMode: false
    property var cards: []
    readonly property int columns: Overload.cardColumns(width)

    objectName: "cardsPage"
    headline: qsTr("Communication cards")

    function readCards() {
        cards = Constants.parseJson(databaseLibrary.getCards(), [])
    }

    function openPage(name, properties) {
        properties.stackView = stackView
        return stackView.push("qrc:/qml/gui/" + name + ".qml", properties)
    }

    function showCard(card) {
        openPage("MessageForOthersPageComponent", { message: Constants.t(card.text), symbol: card.symbol })
    }

    onReload: readCards()

    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Tap a card to show it in large letters.")
        color: Constants.secondaryText
    }

    GridLayout {
        id: grid
        objectName: "cardsGrid"
        Layout.fillWidth: true
        columns: cardsPage.columns
        columnSpacing: 8
        rowSpacing: 8

        Repeater {
            model: cardsPage.cards
            delegate: AbstractButton {
                id: cardButton
                required property var modelData
                required property int index
                readonly property string shownText: Constants.t(modelData.text)
                // The interface's own symbols as kept pictures, drawn off the window's thread.
                readonly property var pictures: CardLayout.pictureSymbols(modelData.symbol)
                objectName: "card" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: (grid.width - (grid.columns - 1) * grid.columnSpacing) / grid.columns
                Layout.minimumHeight: 110
                implicitHeight: Math.max(110, content.implicitHeight + 24)
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: shownText
                Accessible.onPressAction: cardsPage.showCard(cardButton.modelData)
                Keys.onReturnPressed: cardsPage.showCard(modelData)
                Keys.onEnterPressed: cardsPage.showCard(modelData)
                onClicked: cardsPage.showCard(modelData)

                background: Rectangle {
                    radius: 12
                    color: cardButton.pressed ? Constants.cardPressed : Constants.card
                    border.width: Constants.cardBorderWidth
                    border.color: Constants.cardBorder
                    FocusFrame { control: cardButton; radius_: 12 }
                }
                contentItem: Item {
                    ColumnLayout {
                        id: content
                        anchors.centerIn: parent
                        width: parent.width - 24
                        spacing: 6
                        // Symbols stored before the limit, or from a backup, are cut to a
                        // few and clipped to the card, so the grid keeps its columns.
                        Row {
                            Layout.alignment: Qt.AlignHCenter
                            visible: cardButton.pictures.length > 0
                            Repeater {
                                model: cardButton.pictures
                                delegate: SymbolPicture {
                                    required property string modelData
                                    symbol: modelData
                                    side: 44
                                }
                            }
                        }
                        Label {
                            textFormat: Text.PlainText
                            Layout.alignment: Qt.AlignHCenter
                            Layout.maximumWidth: content.width
                            visible: cardButton.pictures.length === 0 && cardButton.modelData.symbol !== ""
                            text: visible ? CardLayout.limitSymbol(cardButton.modelData.symbol) : ""
                            font.pointSize: 28
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            clip: true
                            Accessible.ignored: true
                        }
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: cardButton.shownText
                            font: Constants.styleDescription
                            color: Constants.text
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            maximumLineCount: 4
                            elide: Text.ElideRight
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }

    AppButton {
        objectName: "editCards"
        visible: !cardsPage.emergencyMode
        flat: true
        text: qsTr("Edit cards")
        onClicked: cardsPage.openPage("CardsSettingsPageComponent", {})
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Layout.mjs" as CardLayout

// A start page card: icon tile, headline, sub-headline, chevron, optional
// decorative picture and content of its own below.
AbstractButton {
    id: bigButton

    property string headline
    property string subHeadline
    property string icon_: ""
    property url picture: ""
    property bool showPicture: false
    property bool showChevron: true
    property color cardColor: Constants.card
    property color borderColor: Constants.cardBorder
    property int borderWidth: Constants.cardBorderWidth
    property string accessibleDescription: ""
    default property alias extraContent: extra.data

    implicitWidth: 300
    padding: 16
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.StrongFocus
    scale: pressed && !Constants.reduceMotion ? 0.985 : 1

    Accessible.role: Accessible.Button
    Accessible.name: headline
    Accessible.description: accessibleDescription !== "" ? accessibleDescription : subHeadline
    Accessible.onPressAction: if (bigButton.enabled) bigButton.clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    // The card clips its picture; the focus ring lies outside the card, so
    // it must not be inside what is clipped.
    background: Item {
        Rectangle {
            anchors.fill: parent
            color: bigButton.pressed ? Constants.cardPressed : bigButton.cardColor
            radius: Constants.cardRadius
            border.width: bigButton.borderWidth
            border.color: bigButton.borderColor
            clip: true

            // Text always wins: the picture takes only the room below the content.
            Image {
                objectName: "cardPicture"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 8
                height: CardLayout.pictureSide(parent.height, bigButton.topPadding + bigButton.contentItem.implicitHeight, 110, 40)
                width: height
                fillMode: Image.PreserveAspectFit
                source: bigButton.showPicture ? bigButton.picture : ""
                visible: bigButton.showPicture && status === Image.Ready && height > 0
                opacity: Constants.isDark ? 0.18 : 0.25
                Accessible.ignored: true
            }
        }
        FocusFrame { objectName: "focusRing"; control: bigButton; radius_: Constants.cardRadius }
    }

    contentItem: ColumnLayout {
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignTop
                radius: Constants.smallRadius
                color: Constants.accentSoft
                border.width: Constants.tileBorderWidth
                border.color: Constants.cardBorder
                SymbolPicture {
                    anchors.centerIn: parent
                    side: Math.round(28 * Constants.fontScale)
                    symbol: bigButton.icon_
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: bigButton.headline
                    font: Constants.styleSubHeadline
                    color: Constants.text
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: bigButton.subHeadline
                    visible: text !== ""
                    font: Constants.styleText
                    color: Constants.secondaryText
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }
            }
            Label {
                textFormat: Text.PlainText
                visible: bigButton.showChevron
                text: "›"
                font.pointSize: Constants.chevronSize
                color: Constants.secondaryText
                Layout.alignment: Qt.AlignVCenter
                Accessible.ignored: true
            }
        }
        ColumnLayout {
            id: extra
            Layout.fillWidth: true
            spacing: 6
            visible: children.length > 0
        }
    }
}

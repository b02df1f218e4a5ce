pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Content.mjs" as Content

// The addresses of a text as links of their own: words in a Text cannot
// take the keyboard's focus, these can, and open with Return or Space.
Flow {
    id: textLinks

    property string text: ""
    readonly property var links: Content.links(text)

    Layout.fillWidth: true
    spacing: 8
    visible: links.length > 0

    Repeater {
        model: textLinks.links
        // A Text keeps the link role that a button would lose.
        delegate: Text {
            id: link
            required property var modelData
            objectName: "textLink"
            width: Math.min(implicitWidth, textLinks.width)
            padding: 4
            activeFocusOnTab: true
            text: modelData.text
            font.family: Constants.styleText.family
            font.pointSize: Constants.styleText.pointSize
            font.letterSpacing: Constants.styleText.letterSpacing
            font.wordSpacing: Constants.styleText.wordSpacing
            font.underline: true
            color: Constants.accent
            elide: Text.ElideMiddle
            Accessible.role: Accessible.Link
            Accessible.name: modelData.text
            Accessible.description: modelData.url !== modelData.text ? modelData.url : ""
            Accessible.focusable: true
            Accessible.onPressAction: link.open()
            Keys.onReturnPressed: link.open()
            Keys.onEnterPressed: link.open()
            Keys.onSpacePressed: link.open()

            function open() { Qt.openUrlExternally(modelData.url) }

            TapHandler { onTapped: link.open() }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            FocusFrame { control: link; radius_: 4 }
        }
    }
}

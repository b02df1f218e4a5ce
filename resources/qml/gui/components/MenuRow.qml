import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// One row of a menu: symbol tile, title, optional sub-title and badge, chevron.
AbstractButton {
    id: menuRow

    property string symbol
    property string title
    property string subtitle: ""
    property string badge: ""
    // The interface's own symbols are drawn once and kept as pictures; a
    // person's own are drawn each time, so that the cache holds none of them.
    property bool builtInSymbol: false

    Layout.fillWidth: true
    implicitHeight: Math.max(60, implicitContentHeight + 16)
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: subtitle
    Accessible.onPressAction: if (menuRow.enabled) menuRow.clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        color: menuRow.pressed ? Constants.cardPressed : Constants.card
        radius: Constants.smallRadius
        border.width: Constants.cardBorderWidth
        border.color: Constants.cardBorder
        FocusFrame { control: menuRow; radius_: Constants.smallRadius }
    }
    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            Layout.leftMargin: 10
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 10
            color: Constants.accentSoft
            border.width: Constants.tileBorderWidth
            border.color: Constants.cardBorder
            Label {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: menuRow.builtInSymbol ? "" : menuRow.symbol
                font.pointSize: Math.round(16 * Constants.fontScale)
                font.family: Constants.symbolFontFamily
                Accessible.ignored: true
            }
            SymbolPicture {
                anchors.centerIn: parent
                side: Math.round(24 * Constants.fontScale)
                symbol: menuRow.builtInSymbol ? menuRow.symbol : ""
            }
        }
        // Long titles wrap: large text and German would cut them otherwise.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            spacing: 2
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: menuRow.title
                font: Constants.styleDescription
                color: Constants.text
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text !== ""
                text: menuRow.subtitle
                font: Constants.styleSmall
                color: Constants.secondaryText
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
        Rectangle {
            visible: menuRow.badge !== ""
            implicitWidth: badgeLabel.implicitWidth + 12
            implicitHeight: badgeLabel.implicitHeight + 4
            radius: height / 2
            color: Constants.accent
            Label {
                textFormat: Text.PlainText
                id: badgeLabel
                anchors.centerIn: parent
                text: menuRow.badge
                font: Constants.styleSmall
                color: Constants.accentText
            }
        }
        Label {
            textFormat: Text.PlainText
            Layout.rightMargin: 10
            text: "›"
            font.pointSize: Constants.chevronSize
            Accessible.ignored: true
            color: Constants.secondaryText
        }
    }
}

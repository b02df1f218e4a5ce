pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// The start page's card when the last days were harder than usual.
BigButton {
    id: earlyWarningCard

    property var reasons: []
    property bool canOpenHelp: true
    signal helpRequested()
    signal dismissed()

    headline: qsTr("Take care of yourself")
    icon_: "🌤️"
    subHeadline: qsTr("The last days seem to have been harder than usual.")
    cardColor: Constants.calm
    borderColor: Constants.warning
    borderWidth: 2
    accessibleDescription: subHeadline + " " + reasons.join(" ")

    Repeater {
        model: earlyWarningCard.reasons
        delegate: Label {
            textFormat: Text.PlainText
            required property string modelData
            Layout.fillWidth: true
            text: "• " + modelData
            font: Constants.styleText
            color: Constants.text
            wrapMode: Text.WordWrap
        }
    }
    Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: qsTr("Maybe you can plan less for the next days and allow yourself breaks.")
        font: Constants.styleText
        color: Constants.text
        wrapMode: Text.WordWrap
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        AppButton {
            visible: earlyWarningCard.canOpenHelp
            text: qsTr("What helps me")
            onClicked: earlyWarningCard.helpRequested()
        }
        AppButton {
            text: qsTr("Hide for today")
            flat: true
            onClicked: earlyWarningCard.dismissed()
        }
    }
}

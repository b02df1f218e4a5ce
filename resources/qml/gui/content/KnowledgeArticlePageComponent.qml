import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Content.mjs" as Content

// One knowledge article, with a way to the part of the program that fits it.
PageComponent {
    id: articlePage

    required property var topic
    readonly property var window: ApplicationWindow.window
    readonly property string relatedPage: Content.relatedPage(topic.related)
    readonly property bool showRelated: relatedPage !== "" && window !== null && window.pageExists(relatedPage)
    property string article: ""

    headline: topic.title
    textPage: true

    function relatedText(key) {
        switch (key) {
        case "overload": return qsTr("Open \"I'm overwhelmed\"")
        case "cards": return qsTr("Open communication cards")
        case "aboutme": return qsTr("Open \"About me\"")
        case "plan": return qsTr("Open energy plan")
        case "sensory": return qsTr("Open sensory profile")
        case "routines": return qsTr("Open routines")
        case "timer": return qsTr("Open visual timer")
        case "insights": return qsTr("Open insights")
        default: return ""
        }
    }

    Component.onCompleted: article = Constants.loadKnowledge(topic.key)

    Rectangle {
        Layout.preferredWidth: 56
        Layout.preferredHeight: 56
        radius: Constants.smallRadius
        color: Constants.accentSoft
        border.width: Constants.tileBorderWidth
        border.color: Constants.cardBorder
        Accessible.ignored: true
        Label {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: articlePage.topic.symbol
            font.pointSize: 26
            font.family: Constants.symbolFontFamily
            Accessible.ignored: true
        }
    }
    SectionedRichText {
        html: articlePage.article
    }
    AppButton {
        objectName: "relatedButton"
        Layout.topMargin: 8
        visible: articlePage.showRelated
        primary: true
        text: articlePage.relatedText(articlePage.topic.related)
        onClicked: articlePage.window.pushPage(articlePage.relatedPage)
    }
    TextBlock {
        textFormat: Text.PlainText
        Layout.topMargin: 8
        font: Constants.styleSmall
        color: Constants.secondaryText
        text: qsTr("These texts are no medical advice and no diagnosis. Every person is different.")
    }
}

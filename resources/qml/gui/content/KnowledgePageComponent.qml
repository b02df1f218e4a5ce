pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// The list of short articles about overload and related topics.
PageComponent {
    id: knowledgePage

    readonly property var window: ApplicationWindow.window

    headline: qsTr("Knowledge")

    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Short explanations in plain language. They can help you to understand yourself better and to explain things to others.")
    }
    Repeater {
        model: Constants.knowledgeTopics
        delegate: MenuRow {
            required property var modelData
            symbol: modelData.symbol
            builtInSymbol: true
            title: modelData.title
            subtitle: modelData.teaser
            onClicked: knowledgePage.window.pushPage("KnowledgeArticlePageComponent", { topic: modelData })
        }
    }
    TextBlock {
        textFormat: Text.PlainText
        Layout.topMargin: 8
        font: Constants.styleSmall
        color: Constants.secondaryText
        text: qsTr("These texts are no medical advice and no diagnosis. Every person is different.")
    }
}

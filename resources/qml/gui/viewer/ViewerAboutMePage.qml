pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Viewer.mjs" as Viewer

// The "About me" texts as their writer gave them, as plain text.
PageComponent {
    id: aboutMePage

    required property var payload

    headline: qsTr("About me")
    textPage: true

    Repeater {
        model: Viewer.aboutMeSections(aboutMePage.payload)
        delegate: ColumnLayout {
            id: section
            required property var modelData
            Layout.fillWidth: true
            spacing: 4
            SectionLabel {
                text: section.modelData.heading
                textFormat: Text.PlainText
            }
            TextBlock {
                text: section.modelData.text
                textFormat: Text.PlainText
            }
        }
    }
}

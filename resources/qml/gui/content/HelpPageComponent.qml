import QtQuick
import QtQuick.Layouts
import Constants

// What every part of the program does, in plain words.
PageComponent {
    id: helpPage

    property string helpText: ""

    headline: qsTr("Help")
    textPage: true
    Component.onCompleted: helpText = Constants.loadHelpText()

    SectionedRichText {
        html: helpPage.helpText
        normalLineHeight: 1.15
    }
}

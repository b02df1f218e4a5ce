import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// What the start page's first frame costs in Qt's own controls, with no data
// and no logic: the header, the five tabs, the greeting, one large button and
// the check-in row of five faces.
ApplicationWindow {
    width: 360
    height: 520
    visible: true

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                visible: false
                icon.source: "qrc:/images/icons/back.svg"
                Accessible.name: "Back"
            }
            Image {
                source: "qrc:/images/system/Icon128.png"
                sourceSize.width: 28
                sourceSize.height: 28
            }
            Label {
                Layout.fillWidth: true
                text: "Tovelin"
                font.bold: true
                font.pixelSize: 18
            }
            Label {
                text: "Default"
                font.pixelSize: 12
            }
            RoundButton {
                icon.source: "qrc:/images/icons/ok.svg"
                Accessible.name: "Save"
            }
        }
    }

    footer: TabBar {
        Repeater {
            model: [["Start", "tab_home"], ["Insights", "tab_insights"], ["Plan", "tab_plan"],
                    ["Cards", "tab_cards"], ["More", "tab_more"]]
            TabButton {
                required property var modelData
                text: modelData[0]
                icon.source: "qrc:/images/icons/" + modelData[1] + ".svg"
                display: AbstractButton.TextUnderIcon
            }
        }
    }

    StackView {
        anchors.fill: parent
        initialItem: Flickable {
            contentHeight: page.height
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: page
                x: 16
                width: parent.width - 32
                spacing: 12
                Text {
                    Layout.topMargin: 16
                    text: "Good afternoon"
                    font.pixelSize: 24
                    font.bold: true
                }
                Label {
                    Layout.fillWidth: true
                    text: "How are you right now?"
                    wrapMode: Text.Wrap
                }
                Button {
                    Layout.fillWidth: true
                    implicitHeight: 72
                    contentItem: RowLayout {
                        Image {
                            source: "qrc:/images/icons/plan.svg"
                            sourceSize.width: 32
                            sourceSize.height: 32
                        }
                        ColumnLayout {
                            Label {
                                text: "Energy plan"
                                font.bold: true
                                font.pixelSize: 16
                            }
                            Label {
                                Layout.fillWidth: true
                                text: "4 of 12 units planned"
                                font.pixelSize: 13
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
                Frame {
                    Layout.fillWidth: true
                    ColumnLayout {
                        anchors.fill: parent
                        Label {
                            text: "Check in"
                            font.bold: true
                            font.pixelSize: 16
                        }
                        RowLayout {
                            Repeater {
                                model: ["verybad", "bad", "neutral", "good", "verygood"]
                                Button {
                                    required property string modelData
                                    Layout.fillWidth: true
                                    icon.source: "qrc:/images/smileys/" + modelData + ".svg"
                                    icon.color: "transparent"
                                    icon.width: 36
                                    icon.height: 36
                                    Accessible.name: modelData
                                }
                            }
                        }
                        Label {
                            text: "Energy 3 · Stress 2"
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
    }
}

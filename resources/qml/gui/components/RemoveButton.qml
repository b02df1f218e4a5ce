import QtQuick

// The one way pages offer to remove an entry.
AppButton {
    danger: true
    text: qsTr("Remove")
}

import QtQuick
import QtQuick.Layouts
import Constants

// A box in the card colour; its children stack in a column.
Rectangle {
    id: card

    default property alias content: column.data
    property int padding: 16
    property alias spacing: column.spacing

    color: Constants.card
    radius: Constants.cardRadius
    border.width: Constants.cardBorderWidth
    border.color: Constants.cardBorder
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: card.padding
        spacing: 10
    }
}

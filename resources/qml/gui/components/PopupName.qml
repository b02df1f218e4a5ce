import QtQuick

// Gives a popup (dialog, menu, calendar, lock screen) the name and role a
// screen reader announces. A Popup is no Item, so `Accessible` cannot be
// attached to it in QML; the item that shows it (its content's parent) can.
QtObject {
    id: popupName

    required property var popup
    property string name: ""
    property int role: Accessible.Dialog

    function shownItem() {
        if (!popup)
            return null
        if (popup.contentItem && popup.contentItem.parent)
            return popup.contentItem.parent
        return popup.background ? popup.background.parent : null
    }

    function apply() {
        const item = shownItem()
        if (item === null)
            return
        item.Accessible.role = role
        item.Accessible.name = name
    }

    onNameChanged: apply()
    Component.onCompleted: apply()
}

import QtQuick

// One smiley of a given emotion; select() sets its ring.
SmileyButton {
    function select(isSelected) {
        selected = isSelected
    }
}

import QtQuick
import QtQuick.Controls
import Constants

// The five emotions as words, for those who read them rather than faces.
AppComboBox {
    id: smileyComboBox

    signal selected(int index, string text)

    model: [Constants.getEmotionDescription(0), Constants.getEmotionDescription(1), Constants.getEmotionDescription(2),
        Constants.getEmotionDescription(3), Constants.getEmotionDescription(4)]
    font: Constants.styleText
    Accessible.name: qsTr("How do you feel today?")
    onActivated: (index) => selected(index, textAt(index))
}

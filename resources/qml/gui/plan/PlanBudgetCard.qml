import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/EnergyPlan.mjs" as EnergyPlan

// The day's plan against its budget: the numbers, a bar and what they mean.
Card {
    id: budgetCard

    required property int net
    required property int planned
    required property int recharge
    required property int used
    required property int budget
    required property int effectiveBudget
    required property int todaysEnergy
    required property bool adapted
    required property bool empty

    readonly property bool overBudget: net > effectiveBudget
    readonly property real fraction: EnergyPlan.barFraction(net, effectiveBudget)

    signal openSettings()

    Layout.fillWidth: true

    // The word and the numbers keep a gap; where both do not fit on one
    // line the numbers go below the word rather than into it.
    GridLayout {
        id: budgetLine
        readonly property bool oneLine: budgetWord.implicitWidth + columnSpacing + budgetNumbers.implicitWidth <= width
        Layout.fillWidth: true
        columns: oneLine ? 2 : 1
        columnSpacing: 12
        rowSpacing: 2
        Label {
            id: budgetWord
            textFormat: Text.PlainText
            objectName: "budgetLabel"
            Layout.fillWidth: true
            text: qsTr("Planned")
            font: Constants.styleDescription
            color: Constants.text
            wrapMode: Text.Wrap
        }
        Label {
            id: budgetNumbers
            textFormat: Text.PlainText
            objectName: "budgetNumbers"
            Layout.fillWidth: !budgetLine.oneLine
            text: qsTr("%1 of %2").arg(budgetCard.net).arg(budgetCard.effectiveBudget)
            font: Constants.styleSubHeadline
            color: budgetCard.overBudget ? Constants.warning : Constants.text
            wrapMode: Text.Wrap
        }
    }
    Rectangle {
        objectName: "budgetBar"
        Layout.fillWidth: true
        implicitHeight: 14
        radius: 7
        color: Constants.grid
        border.width: Constants.activeTheme === "contrast" ? 1 : 0
        border.color: Constants.cardBorder
        Accessible.role: Accessible.ProgressBar
        Accessible.name: qsTr("%1 of %2 energy units planned").arg(budgetCard.net).arg(budgetCard.effectiveBudget)

        Rectangle {
            objectName: "budgetFill"
            width: parent.width * budgetCard.fraction
            height: parent.height
            radius: parent.radius
            color: budgetCard.overBudget ? Constants.warning : Constants.accent
            Behavior on width {
                enabled: !Constants.reduceMotion
                NumberAnimation { duration: 250 }
            }
        }
    }
    TextBlock {
        textFormat: Text.PlainText
        visible: budgetCard.recharge > 0 || budgetCard.used > 0
        text: qsTr("Tasks: %1, recharged: %2, already done: %3").arg(budgetCard.planned).arg(budgetCard.recharge)
              .arg(budgetCard.used)
        font: Constants.styleSmall
        color: Constants.secondaryText
    }
    TextBlock {
        textFormat: Text.PlainText
        objectName: "adaptedText"
        visible: budgetCard.adapted
        text: qsTr("Your energy today is %1 %. That is why about %2 of your usual %3 units are realistic today.")
              .arg(budgetCard.todaysEnergy).arg(budgetCard.effectiveBudget).arg(budgetCard.budget)
        font: Constants.styleSmall
    }
    TextBlock {
        textFormat: Text.PlainText
        objectName: "overBudgetText"
        visible: budgetCard.overBudget
        text: qsTr("Your day is fuller than your energy. Maybe you can move something to another day or plan a break.")
        font: Constants.styleSmall
        color: Constants.warning
    }
    TextBlock {
        textFormat: Text.PlainText
        objectName: "zeroBudgetText"
        visible: budgetCard.budget <= 0 && !budgetCard.adapted
        text: qsTr("Your daily budget is 0 units, so everything you plan is more than it. You can change the budget in the settings.")
        font: Constants.styleSmall
    }
    AppButton {
        visible: budgetCard.budget <= 0 && !budgetCard.adapted
        flat: true
        text: qsTr("Change the budget")
        onClicked: budgetCard.openSettings()
    }
    TextBlock {
        textFormat: Text.PlainText
        objectName: "emptyDayText"
        visible: budgetCard.empty
        text: qsTr("Nothing planned yet. Add what you want to do. Rest and breaks can recharge energy.")
        font: Constants.styleSmall
        color: Constants.secondaryText
    }
}

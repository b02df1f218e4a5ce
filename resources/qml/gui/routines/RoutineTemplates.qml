import QtQml

// What a new routine or checklist can start from. Names and steps are stored
// in the person's language when the routine is created.
QtObject {
    readonly property var list: [
        { kind: "routine", symbol: "➕", name: qsTr("Empty routine"), steps: [] },
        { kind: "checklist", symbol: "📝", name: qsTr("Empty checklist"), steps: [] },
        { kind: "routine", symbol: "🌅", name: qsTr("Morning"), steps: [
            qsTr("Get up"), qsTr("Drink a glass of water"), qsTr("Brush teeth"), qsTr("Get dressed"),
            qsTr("Have breakfast"), qsTr("Pack bag")] },
        { kind: "routine", symbol: "🌙", name: qsTr("Evening"), steps: [
            qsTr("Look at tomorrow's plan"), qsTr("Lay out clothes"), qsTr("Brush teeth"), qsTr("Screens off")] },
        { kind: "routine", symbol: "🩺", name: qsTr("Doctor's appointment"), steps: [
            qsTr("Check time and place"), qsTr("Write down questions and symptoms"),
            qsTr("Pack health insurance card"), qsTr("Show \"About me\" or the report"),
            qsTr("Plan a break afterwards")] },
        { kind: "routine", symbol: "🛒", name: qsTr("Shopping"), steps: [
            qsTr("Write a shopping list"), qsTr("Choose a quiet time"), qsTr("Pack headphones"),
            qsTr("Take bags with you"), qsTr("Plan a break afterwards")] },
        { kind: "checklist", symbol: "🎒", name: qsTr("Packing list for on the go"), steps: [
            qsTr("Keys"), qsTr("Phone and charger"), qsTr("Wallet or ticket"), qsTr("Bottle of water"),
            qsTr("Snack"), qsTr("Medication")] },
        { kind: "checklist", symbol: "🧰", name: qsTr("Sensory emergency kit"), steps: [
            qsTr("Headphones or earplugs"), qsTr("Sunglasses or cap"), qsTr("Stim toy or fidget"),
            qsTr("Something soft or a familiar smell"), qsTr("Chewing gum or something to chew"),
            qsTr("Communication cards (in the app)")] },
        { kind: "checklist", symbol: "🧳", name: qsTr("Packing for a trip"), steps: [
            qsTr("Clothes for every day"), qsTr("Sleepwear"), qsTr("Toiletries"), qsTr("Medication"),
            qsTr("Chargers"), qsTr("Headphones"), qsTr("Comfort object"), qsTr("Tickets and documents")] }
    ]

    // The sub-title of a template's row.
    function subtitle(template) {
        if (template.steps.length > 0)
            return qsTr("%n step(s)", "", template.steps.length)
        return template.kind === "checklist" ? qsTr("Add your own items") : qsTr("Add your own steps")
    }
}

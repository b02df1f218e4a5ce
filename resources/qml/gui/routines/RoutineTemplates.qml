import QtQml
import Constants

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

    // Steps of the routines a new profile starts with are stored in English.
    readonly property var builtInSteps: ({
        "Get up": qsTr("Get up"),
        "Drink a glass of water": qsTr("Drink a glass of water"),
        "Brush teeth": qsTr("Brush teeth"),
        "Get dressed": qsTr("Get dressed"),
        "Have breakfast": qsTr("Have breakfast"),
        "Pack bag": qsTr("Pack bag"),
        "Look at tomorrow's plan": qsTr("Look at tomorrow's plan"),
        "Lay out clothes": qsTr("Lay out clothes"),
        "Screens off": qsTr("Screens off"),
        "Check time and place": qsTr("Check time and place"),
        "Write down questions and symptoms": qsTr("Write down questions and symptoms"),
        "Pack health insurance card": qsTr("Pack health insurance card"),
        "Show \"About me\" or the report": qsTr("Show \"About me\" or the report"),
        "Plan a break afterwards": qsTr("Plan a break afterwards"),
        "Write a shopping list": qsTr("Write a shopping list"),
        "Choose a quiet time": qsTr("Choose a quiet time"),
        "Pack headphones": qsTr("Pack headphones"),
        "Take bags with you": qsTr("Take bags with you"),
        "Keys": qsTr("Keys"),
        "Phone and charger": qsTr("Phone and charger"),
        "Wallet or ticket": qsTr("Wallet or ticket"),
        "Bottle of water": qsTr("Bottle of water"),
        "Snack": qsTr("Snack"),
        "Medication": qsTr("Medication"),
        "Headphones or earplugs": qsTr("Headphones or earplugs"),
        "Sunglasses or cap": qsTr("Sunglasses or cap"),
        "Stim toy or fidget": qsTr("Stim toy or fidget"),
        "Something soft or a familiar smell": qsTr("Something soft or a familiar smell"),
        "Chewing gum or something to chew": qsTr("Chewing gum or something to chew"),
        "Communication cards (in the app)": qsTr("Communication cards (in the app)"),
        "Clothes for every day": qsTr("Clothes for every day"),
        "Sleepwear": qsTr("Sleepwear"),
        "Toiletries": qsTr("Toiletries"),
        "Chargers": qsTr("Chargers"),
        "Headphones": qsTr("Headphones"),
        "Comfort object": qsTr("Comfort object"),
        "Tickets and documents": qsTr("Tickets and documents"),
        "Plan the way there": qsTr("Plan the way there"),
        "Write down questions": qsTr("Write down questions")
    })

    function stepText(text) {
        return builtInSteps.hasOwnProperty(text) ? builtInSteps[text] : Constants.t(text)
    }

    // The sub-title of a template's row.
    function subtitle(template) {
        if (template.steps.length > 0)
            return qsTr("%n step(s)", "", template.steps.length)
        return template.kind === "checklist" ? qsTr("Add your own items") : qsTr("Add your own steps")
    }
}

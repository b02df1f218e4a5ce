pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Share.mjs" as Share

// A password protected page for people the user trusts, and the way to read
// one that someone sent.
PageComponent {
    id: sharePage

    // choice key -> "1"/"0"
    property var choices: ({})
    property string createdPath: ""
    property string receivedText: ""
    readonly property alias saveDialog: saveDialog
    readonly property alias passwordDialog: passwordDialog
    readonly property alias messageBox: messageDialog

    readonly property var choiceLabels: ({
        aboutme: qsTr("About me"), sensory: qsTr("Sensory profile"), strategies: qsTr("What helps me (overload card)"),
        cards: qsTr("Communication cards"), week: qsTr("Last week in numbers"),
        moods: qsTr("Well-being of the last 30 days"), plan: qsTr("Plan for the next 7 days") })

    objectName: "trustedSharePage"
    headline: qsTr("Share with trusted people")

    Component.onCompleted: passwordField.text = cryptoLibrary.generatePassword()

    function readChoices() {
        const read = {}
        for (const key of Share.choiceKeys)
            read[key] = Constants.g("share." + key, Share.choiceDefault(key))
        choices = read
    }

    function chosen(key) {
        return choices[key] === "1"
    }

    function setChoice(key, on) {
        if (chosen(key) === on)
            return
        Constants.s("share." + key, on ? "1" : "0")
        const changed = Object.assign({}, choices)
        changed[key] = on ? "1" : "0"
        choices = changed
    }

    function tell(text) {
        messageDialog.text = text
        messageDialog.open()
    }

    // Content, in the order in which the recipient reads it.
    function buildContent(today) {
        const recipient = recipientField.text.trim()
        const date = today.toLocaleDateString(Qt.locale(), Locale.LongFormat)
        let html = "<p class=\"muted\">" + Share.text(recipient !== "" ? Share.fill(qsTr("For %1, created on %2"), [recipient, date])
                                                                      : Share.fill(qsTr("Created on %1"), [date])) + "</p>"
        if (chosen("aboutme"))
            html += Share.aboutMe(qsTr("About me"), Constants.aboutMeSections.map(function(section) {
                return { heading: section.heading, text: Constants.g("aboutme." + section.key, "") }
            }))
        if (chosen("sensory"))
            html += Share.textList(qsTr("My senses"), Constants.sensoryProfileLines())
        if (chosen("strategies"))
            html += Share.textList(qsTr("What helps me when it gets too much"),
                                   Constants.parseJson(databaseLibrary.getStrategies(), []).map(function(strategy) {
                                       return Constants.t(strategy.text)
                                   }))
        if (chosen("cards"))
            html += Share.cardList(qsTr("My communication cards"),
                                   Constants.parseJson(databaseLibrary.getCards(), []).map(function(card) {
                                       return { symbol: card.symbol, text: Constants.t(card.text) }
                                   }))
        if (chosen("week"))
            html += Share.week(weekPart(today))
        if (chosen("moods"))
            html += Share.moods(moodsPart(today))
        if (chosen("plan"))
            html += Share.plan(planPart(today))
        return html
    }

    function weekPart(today) {
        const monday = Constants.addDays(Constants.weekStart(today), -7)
        const review = Constants.parseJson(insightsLibrary.getWeekReview(Constants.isoDay(monday)), {})
        const week = review.week || {}
        const days = Number(week.days || 0)
        const rows = days > 0 ? [[qsTr("Days with entries"), String(days)], [qsTr("Good days"), String(review.goodDays || 0)],
                                 [qsTr("Difficult days"), String(review.difficultDays || 0)],
                                 [qsTr("Well-being"), Share.percent(week.wellbeing)], [qsTr("Energy"), Share.percent(week.energy)],
                                 [qsTr("Stress"), Share.percent(week.stress)]] : []
        const stronger = (review.triggersHigher || []).map(function(trigger) {
            return Share.fill(qsTr("%1: %2 instead of %3 of 10"), [trigger.displayName, oneDecimal(trigger.week),
                                                                   oneDecimal(trigger.usual)])
        })
        return { title: qsTr("Last week"), range: Constants.formatDay(review.from || "") + " – " + Constants.formatDay(review.to || ""),
                 empty: qsTr("No entries in this week."), rows: rows, strongerTitle: qsTr("Stronger triggers than usual"),
                 stronger: stronger }
    }

    function oneDecimal(value) {
        return Number(value).toLocaleString(Qt.locale(), "f", 1)
    }

    function moodsPart(today) {
        const days = Constants.parseJson(insightsLibrary.getDays(Constants.isoDay(Constants.addDays(today, -29)),
                                                                 Constants.isoDay(today)), [])
        return { title: qsTr("Well-being of the last 30 days"), empty: qsTr("No entries in this period."),
                 header: [qsTr("Day"), qsTr("Well-being"), qsTr("Energy"), qsTr("Stress")],
                 rows: Share.moodRows(days, function(day) { return Constants.formatDay(day) }) }
    }

    function planPart(today) {
        const planned = []
        for (let i = 0; i < 7; ++i) {
            const day = Constants.addDays(today, i)
            const activities = Constants.parseJson(databaseLibrary.getActivities(Constants.isoDay(day)), [])
            if (activities.length > 0)
                planned.push({ title: day.toLocaleDateString(Qt.locale(), "dddd, d. MMMM"),
                               items: activities.map(function(activity) {
                                   return Share.activityLine(activity.time, Constants.t(activity.name))
                               }) })
        }
        return { title: qsTr("Plan for the next 7 days"), empty: qsTr("Nothing planned."), days: planned }
    }

    function fileTitle() {
        const name = Constants.g("aboutme.name", "").trim()
        return name !== "" ? Share.fill(qsTr("Information from %1"), [name]) : qsTr("Shared information")
    }

    function createFile() {
        const password = passwordField.text.trim()
        if (password.length < 8) {
            tell(qsTr("Please choose a password with at least 8 characters."))
            return
        }
        const today = new Date()
        createdPath = cryptoLibrary.createProtectedFile(fileTitle(), buildContent(today), password,
                                                        "Tovelin-" + qsTr("shared") + "-" + Constants.isoDay(today) + ".html")
        if (createdPath === "") {
            tell(qsTr("Could not create the file."))
            return
        }
        if (Constants.isDesktop) {
            saveDialog.suggestedFileName = createdPath.substring(createdPath.lastIndexOf("/") + 1)
            saveDialog.ask()
        } else if (!shareLibrary.shareExistingFile(fileTitle(), createdPath, "text/html"))
            tell(qsTr("Could not create the file."))
    }

    function saveCopy(target) {
        if (shareLibrary.copyFile(createdPath, target))
            tell(Share.fill(qsTr("The file was saved. Send it to the person and tell them the password: %1"),
                            [passwordField.text.trim()]))
        else
            tell(qsTr("Could not create the file."))
    }

    function readReceived(file) {
        receivedText = shareLibrary.readTextFile(file)
        if (receivedText === "") {
            tell(qsTr("The file could not be read."))
            return
        }
        receivedPassword.text = ""
        passwordDialog.open()
    }

    function openReceived(password) {
        const content = cryptoLibrary.openProtectedFile(receivedText, password.trim())
        receivedText = ""
        if (content === "") {
            tell(qsTr("The password is not correct or the file is damaged."))
            return null
        }
        return stackView.push("qrc:/qml/gui/SharedInformationPageComponent.qml",
                              { stackView: stackView, html: Share.receivedContent(content) })
    }

    onReload: readChoices()

    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Create a file for people you trust, e.g. parents, your partner or your therapist. The file is protected with a password and can be opened in any browser. Nothing is uploaded, you send the file yourself.")
        color: Constants.secondaryText
    }

    Card {
        Layout.fillWidth: true
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTr("What do you want to share?")
            font: Constants.styleSection
            color: Constants.text
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: Share.choiceKeys
            delegate: WrappingCheckBox {
                required property string modelData
                objectName: "share_" + modelData
                text: sharePage.choiceLabels[modelData]
                checked: sharePage.chosen(modelData)
                onCheckedChanged: sharePage.setChoice(modelData, checked)
            }
        }
    }

    Label {
        textFormat: Text.PlainText
        text: qsTr("For whom? (optional)")
        font: Constants.styleDescription
        color: Constants.text
    }
    AppTextField {
        id: recipientField
        objectName: "recipient"
        Layout.fillWidth: true
        placeholderText: qsTr("E.g. Mum, Dr. Miller")
        font: Constants.styleText
        Accessible.name: qsTr("For whom? (optional)")
    }

    Label {
        textFormat: Text.PlainText
        text: qsTr("Password")
        font: Constants.styleDescription
        color: Constants.text
    }
    RowLayout {
        Layout.fillWidth: true
        PasswordField {
            id: passwordField
            objectName: "sharePassword"
            Layout.fillWidth: true
            revealed: showPassword.checked
            accessibleName: qsTr("Password")
        }
        AppButton {
            text: qsTr("New")
            Accessible.name: qsTr("New password")
            onClicked: passwordField.text = cryptoLibrary.generatePassword()
        }
    }
    WrappingCheckBox {
        id: showPassword
        text: qsTr("Show password")
        checked: true
    }
    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Tell the password in a different way than the file, e.g. in person or by text message. Without the password nobody can read the file - not even Tovelin.")
        font: Constants.styleSmall
        color: Constants.secondaryText
    }
    AppButton {
        objectName: "createShareFile"
        Layout.alignment: Qt.AlignHCenter
        primary: true
        text: qsTr("Create protected file")
        onClicked: sharePage.createFile()
    }

    SectionLabel { text: qsTr("Did you get such a file?") }
    TextBlock { text: qsTr("You can open it in a browser or here in Tovelin.") }
    AppButton {
        objectName: "openShareFile"
        text: qsTr("Open file")
        onClicked: openDialog.ask()
    }

    FileChooser {
        id: openDialog
        objectName: "receivedOpenDialog"
        mode: "open"
        title: qsTr("Open file")
        nameFilters: [qsTr("Web pages (*.html *.htm)"), qsTr("All files (*)")]
        onChosen: (path) => sharePage.readReceived(path)
    }

    Dialog {
        id: passwordDialog
        objectName: "receivedPasswordDialog"
        title: qsTr("Password")
        modal: true
        padding: 16
        anchors.centerIn: Overlay.overlay
        width: Math.min((parent ? parent.width : 400) - 32, 360)
        closePolicy: Popup.CloseOnEscape
        onOpened: receivedPassword.forceActiveFocus()
        onAccepted: sharePage.openReceived(receivedPassword.text)
        onRejected: sharePage.receivedText = ""
        background: Rectangle {
            color: Constants.card
            radius: Constants.cardRadius
            border.width: Constants.cardBorderWidth
            border.color: Constants.cardBorder
        }
        header: Label {
            textFormat: Text.PlainText
            text: passwordDialog.title
            font: Constants.styleHeadline
            color: Constants.text
            padding: 16
            bottomPadding: 0
            wrapMode: Text.Wrap
        }
        contentItem: PasswordField {
            id: receivedPassword
            objectName: "receivedPassword"
            placeholderText: qsTr("Password")
            accessibleName: qsTr("Password")
            onAccepted: passwordDialog.accept()
        }
        footer: DialogButtons {
            AppButton {
                text: qsTr("Cancel")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            AppButton {
                text: qsTr("OK")
                primary: true
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
    }

    FileChooser {

        mode: "save"
        id: saveDialog
        title: qsTr("Save protected file")
        defaultSuffix: "html"
        nameFilters: [qsTr("Web pages (*.html)")]
        onChosen: (path) => sharePage.saveCopy(path)
    }

    MessageDialog {
        id: messageDialog
    }
}

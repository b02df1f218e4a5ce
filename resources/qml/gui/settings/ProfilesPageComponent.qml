pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/ProfileNames.mjs" as ProfileNames

// Several people, or one person's separate lives, each with their own entries.
PageComponent {
    id: profilesPage

    property var profiles: []
    property var chosen: null

    headline: qsTr("Profiles")

    function read() {
        profiles = Constants.parseJson(profileLibrary.getProfiles(), [])
    }

    function isCurrent(profile) {
        return profile !== null && profile.id === profileLibrary.currentProfileId
    }

    function choose(profile) {
        chosen = profile
        if (isCurrent(profile))
            openEditor(profile)
        else
            profileMenu.popup()
    }

    function openEditor(profile) {
        chosen = profile
        profileDialog.title = profile === null ? qsTr("New profile") : qsTr("Edit profile")
        profileDialog.name = profile === null ? "" : profile.name
        profileDialog.removable = profile !== null && !isCurrent(profile) && profiles.length > 1
        profileDialog.open()
    }

    function report(succeeded) {
        if (!succeeded)
            failureDialog.open()
        read()
    }

    function save(name) {
        if (chosen === null)
            report(profileLibrary.addProfile(name) !== "")
        else
            report(profileLibrary.renameProfile(chosen.id, name))
    }

    Component.onCompleted: read()
    onReload: read()
    Connections {
        target: profileLibrary
        function onProfilesChanged() { profilesPage.read() }
    }

    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Each profile has its own entries and settings. This is useful, for example, if you track for several children. Tap a profile to switch to it.")
    }
    Repeater {
        model: profilesPage.profiles
        delegate: ListElementComponent {
            id: profileRow
            required property var modelData
            required property int index
            readonly property bool current: profilesPage.isCurrent(modelData)
            firstInSection: index === 0
            lastInSection: index === profilesPage.profiles.length - 1
            spokenText: current ? qsTr("%1 (current)").arg(modelData.name) : modelData.name
            onExecute: profilesPage.choose(modelData)
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: profileRow.spokenText
                font: profileRow.current ? Constants.styleDescription : Constants.listViewFont
                color: Constants.text
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
    AppButton {
        text: qsTr("Add profile")
        onClicked: profilesPage.openEditor(null)
    }
    TextBlock {
        textFormat: Text.PlainText
        Layout.topMargin: 8
        text: qsTr("The current profile can not be removed. Switch to another profile first. Removing a profile deletes all of its data permanently, so create a backup before if you want to keep it.")
        font: Constants.styleSmall
        color: Constants.secondaryText
    }

    AppMenu {
        id: profileMenu
        objectName: "profileMenu"
        readonly property PopupName spoken: PopupName {
            popup: profileMenu
            role: Accessible.PopupMenu
            name: profilesPage.chosen ? qsTr("Actions for the profile %1").arg(profilesPage.chosen.name) : qsTr("Actions for a profile")
        }
        AppMenuItem {
            text: qsTr("Switch to this profile")
            onTriggered: switchQuestion.open()
        }
        AppMenuItem {
            text: qsTr("Edit")
            onTriggered: profilesPage.openEditor(profilesPage.chosen)
        }
    }
    QuestionDialog {
        id: switchQuestion
        text: profilesPage.chosen === null ? "" : qsTr("Switch to \"%1\"?").arg(profilesPage.chosen.name)
        onAnswered: (yes) => { if (yes) profilesPage.report(profileLibrary.switchProfile(profilesPage.chosen.id)) }
    }
    EditDialog {
        id: profileDialog
        objectName: "profileDialog"
        nameLabel: qsTr("Name of the profile")
        removeQuestion: qsTr("Do you really want to remove this profile? All of its data will be deleted permanently.")
        validate: function(text) {
            const id = profilesPage.chosen === null ? "" : profilesPage.chosen.id
            const problem = ProfileNames.nameProblem(text, function(name) { return profileLibrary.existsProfileName(name, id) })
            if (problem === "empty")
                return qsTr("Please enter a name.")
            if (problem === "long")
                return qsTr("Please choose a shorter name (at most %1 characters).").arg(ProfileNames.maximumLength)
            return problem === "taken" ? qsTr("This name already exists.") : ""
        }
        onSaved: (name) => profilesPage.save(name)
        onRemoved: profilesPage.report(profileLibrary.removeProfile(profilesPage.chosen.id))
    }
    MessageDialog {
        id: failureDialog
        text: qsTr("That did not work. Please try again.")
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Files.mjs" as Files

// The one way the pages choose a file to save, a file to open or a folder:
// the desktop's own chooser through its portal where one runs, else this
// dialog of the program's own, which fits the smallest window, names every
// control and is driven by keys (arrows through the folder, Return opens or
// accepts, Backspace goes up, Escape cancels). Call ask(); chosen(path)
// reports a plain local path, rejected() a choice given up (in either).
//
//     FileChooser {
//         id: saveDialog
//         mode: "save"                       // "save", "open" or "folder"
//         title: qsTr("Save report")
//         suggestedFileName: "Tovelin-Report.pdf"
//         defaultSuffix: "pdf"
//         nameFilters: [qsTr("PDF files (*.pdf)")]
//         onChosen: (path) => saved(shareLibrary.copyFile(created, path))
//     }
Dialog {
    id: chooserDialog

    // "save", "open" or "folder".
    property string mode: "open"
    property string suggestedFileName
    property string defaultSuffix
    property var nameFilters: []
    // The documents folder (or home) unless a page knows better.
    property url startFolder: documentsFolder
    property string acceptLabel: mode === "save" ? qsTr("Save") : (mode === "folder" ? qsTr("Choose this folder") : qsTr("Open"))

    // The folder shown, as a plain path.
    property string folder
    property int filterIndex: 0
    property var entries: []
    property string problem
    // A save over an existing file waits for the person's yes.
    property string pendingReplace

    // True while the desktop's chooser holds the question.
    readonly property bool waitingForPortal: portalQuestion.target !== null

    signal chosen(string path)

    function ask() {
        if (waitingForPortal)
            return;
        const portal = typeof fileChooserPortal !== "undefined" ? fileChooserPortal : null;
        const choice = {
            title: title,
            acceptLabel: acceptLabel,
            suggestedFileName: suggestedFileName,
            folder: String(startFolder),
            nameFilters: nameFilters
        };
        if (portal && portal.ask(mode, choice)) {
            portalQuestion.target = portal;
            return;
        }
        show();
    }

    // The program's own dialog.
    function show() {
        const start = Files.localPath(String(startFolder));
        folder = folderListing.kind(start) === "folder" ? start : folderListing.homeFolder();
        filterIndex = 0;
        problem = "";
        nameField.text = mode === "save" ? suggestedFileName : "";
        reload();
        open();
    }

    function reload() {
        const patterns = nameFilters.length > 0 ? Files.patternsOf(nameFilters[filterIndex]) : [];
        entries = JSON.parse(folderListing.entries(folder, patterns, mode === "folder") || "[]");
        folderList.currentIndex = entries.length > 0 ? 0 : -1;
    }

    function openFolder(path) {
        if (folderListing.kind(path) !== "folder") {
            problem = qsTr("The folder \"%1\" can not be opened.").arg(path);
            return;
        }
        folder = path;
        problem = "";
        reload();
    }

    function goUp() {
        const child = folder;
        openFolder(folderListing.parentOf(folder));
        // Back where the person came from, on the folder just left.
        const left = child.substring(child.lastIndexOf("/") + 1);
        for (let i = 0; i < entries.length; ++i) {
            if (entries[i].folder && entries[i].name === left)
                folderList.currentIndex = i;
        }
    }

    function finish(path) {
        pendingReplace = "";
        close();
        chosen(path);
    }

    // Return or the accept button: a typed folder is entered, a typed file taken.
    function acceptTyped() {
        problem = "";
        if (mode === "folder") {
            finish(folder);
            return;
        }
        const typed = nameField.text.trim();
        if (typed.length === 0) {
            const entry = entries[folderList.currentIndex];
            if (mode === "open" && entry !== undefined && !entry.folder)
                finish(folderListing.resolve(folder, entry.name));
            else
                problem = mode === "save" ? qsTr("Please enter a file name.") : qsTr("Please choose a file.");
            return;
        }
        const path = folderListing.resolve(folder, typed);
        const kind = folderListing.kind(path);
        if (kind === "folder") {
            nameField.text = mode === "save" ? suggestedFileName : "";
            openFolder(path);
            return;
        }
        if (folderListing.kind(folderListing.parentOf(path)) !== "folder") {
            problem = qsTr("The folder \"%1\" does not exist.").arg(folderListing.parentOf(path));
            return;
        }
        if (mode === "open") {
            if (kind === "file")
                finish(path);
            else
                problem = qsTr("There is no file \"%1\".").arg(path);
            return;
        }
        const target = Files.withSuffix(path, defaultSuffix);
        if (folderListing.kind(target) === "folder") {
            openFolder(target);
        } else if (folderListing.kind(target) === "file") {
            pendingReplace = target;
            replaceQuestion.createObject(chooserDialog.parent).open();
        } else {
            finish(target);
        }
    }

    function activateEntry(index) {
        const entry = entries[index];
        if (entry === undefined)
            return;
        if (entry.folder) {
            openFolder(folderListing.resolve(folder, entry.name));
        } else if (mode === "open") {
            finish(folderListing.resolve(folder, entry.name));
        } else {
            nameField.text = entry.name;
            nameField.forceActiveFocus();
        }
    }

    objectName: "fileChooser"
    // Sized by the window, not by the page it is declared in.
    parent: Overlay.overlay
    modal: true
    // A short window leaves each line of the form less room around it.
    readonly property bool short_: height < 560
    padding: short_ ? 8 : 12
    anchors.centerIn: Overlay.overlay
    width: Math.min((parent ? parent.width : 360) - 16, 560)
    height: Math.min((parent ? parent.height : 520) - 16, 640)
    closePolicy: Popup.CloseOnEscape
    onOpened: {
        if (mode === "save") {
            nameField.forceActiveFocus();
            nameField.select(0, Files.baseNameLength(nameField.text));
        } else {
            folderList.forceActiveFocus();
        }
    }
    onClosed: pendingReplace = ""

    background: Rectangle {
        color: Constants.card
        radius: Constants.cardRadius
        border.width: Constants.cardBorderWidth
        border.color: Constants.cardBorder
    }
    header: Label {
        text: chooserDialog.title
        font: Constants.styleSubHeadline
        color: Constants.text
        padding: chooserDialog.padding
        bottomPadding: 0
        wrapMode: Text.Wrap
    }

    contentItem: ColumnLayout {
        spacing: chooserDialog.short_ ? 4 : 8
        // Backspace reaches here from every control that does not edit text.
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Backspace || (event.key === Qt.Key_Up && (event.modifiers & Qt.AltModifier))) {
                chooserDialog.goUp();
                event.accepted = true;
            }
        }

        // Side by side where they fit, one below the other with large text.
        Flow {
            Layout.fillWidth: true
            spacing: 4
            AppButton {
                objectName: "fileChooserUp"
                flat: true
                text: qsTr("Up")
                Accessible.name: qsTr("Up to the parent folder")
                enabled: chooserDialog.folder !== "/"
                onClicked: chooserDialog.goUp()
            }
            AppButton {
                objectName: "fileChooserHome"
                flat: true
                text: qsTr("Home folder")
                onClicked: chooserDialog.openFolder(folderListing.homeFolder())
            }
        }
        Label {
            objectName: "fileChooserFolder"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: chooserDialog.folder
            font: Constants.styleSmall
            color: Constants.secondaryText
            elide: Text.ElideLeft
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Folder: %1").arg(chooserDialog.folder)
        }

        ListView {
            id: folderList
            objectName: "fileChooserList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Room for a row at least, the largest text in the smallest window too.
            Layout.minimumHeight: 40
            clip: true
            activeFocusOnTab: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            model: chooserDialog.entries
            Accessible.role: Accessible.List
            Accessible.name: chooserDialog.mode === "folder" ? qsTr("Folders in %1").arg(chooserDialog.folder)
                                                             : qsTr("Files in %1").arg(chooserDialog.folder)
            // The arrows scroll the list; the bar is for the mouse alone.
            ScrollBar.vertical: ScrollBar {
                focusPolicy: Qt.NoFocus
                Accessible.ignored: true
            }
            Keys.onReturnPressed: chooserDialog.activateEntry(currentIndex)
            Keys.onEnterPressed: chooserDialog.activateEntry(currentIndex)
            Keys.onSpacePressed: chooserDialog.activateEntry(currentIndex)

            delegate: ItemDelegate {
                id: row
                required property var modelData
                required property int index
                width: ListView.view.width
                focus: ListView.isCurrentItem
                highlighted: ListView.isCurrentItem
                text: modelData.name
                font: Constants.styleText
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.folder ? qsTr("%1, folder").arg(modelData.name) : modelData.name
                Accessible.onPressAction: chooserDialog.activateEntry(index)
                onClicked: {
                    folderList.currentIndex = index;
                    chooserDialog.activateEntry(index);
                }
                contentItem: RowLayout {
                    spacing: 8
                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: row.modelData.name
                        font: row.modelData.folder ? Constants.styleDescription : Constants.styleText
                        color: Constants.text
                        elide: Text.ElideMiddle
                    }
                    Label {
                        visible: row.modelData.folder
                        text: qsTr("Folder")
                        font: Constants.styleSmall
                        color: Constants.secondaryText
                    }
                }
                background: Rectangle {
                    color: row.highlighted ? Constants.accentSoft : (row.down ? Constants.cardPressed : "transparent")
                    radius: Constants.smallRadius
                    border.width: row.activeFocus ? 2 : 0
                    border.color: Constants.focus
                }
            }

            Label {
                anchors.centerIn: parent
                width: parent.width - 16
                visible: chooserDialog.entries.length === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: chooserDialog.mode === "folder" ? qsTr("No folders here.") : qsTr("Nothing to choose in this folder.")
                font: Constants.styleSmall
                color: Constants.secondaryText
            }
        }

        AppComboBox {
            objectName: "fileChooserFilter"
            Layout.fillWidth: true
            visible: chooserDialog.mode !== "folder" && chooserDialog.nameFilters.length > 1
            model: chooserDialog.nameFilters
            currentIndex: chooserDialog.filterIndex
            font: Constants.styleText
            Accessible.name: qsTr("File type")
            onActivated: (index) => {
                chooserDialog.filterIndex = index;
                chooserDialog.reload();
            }
        }

        Label {
            visible: nameField.visible
            text: qsTr("File name")
            font: Constants.styleSmall
            color: Constants.secondaryText
        }
        AppTextField {
            id: nameField
            objectName: "fileChooserName"
            Layout.fillWidth: true
            visible: chooserDialog.mode !== "folder"
            font: Constants.styleText
            inputMethodHints: Qt.ImhNoPredictiveText
            placeholderText: chooserDialog.mode === "open" ? qsTr("Name or path of the file") : ""
            Accessible.name: qsTr("File name")
            onAccepted: chooserDialog.acceptTyped()
        }

        Label {
            objectName: "fileChooserProblem"
            Layout.fillWidth: true
            visible: chooserDialog.problem.length > 0
            textFormat: Text.PlainText
            text: chooserDialog.problem
            font: Constants.styleSmall
            color: Constants.danger
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: chooserDialog.problem
        }
    }

    // The buttons share a row at the right where they fit and stand one above
    // the other at the full width where not (German with large text).
    footer: GridLayout {
        id: footerButtons
        readonly property bool oneRow: cancelButton.implicitWidth + acceptButton.implicitWidth + 2 * columnSpacing
                                       <= width - 2 * chooserDialog.padding
        columns: oneRow ? 3 : 1
        columnSpacing: 8
        rowSpacing: chooserDialog.short_ ? 4 : 8
        Item { Layout.fillWidth: true; visible: footerButtons.oneRow }
        AppButton {
            id: cancelButton
            objectName: "fileChooserCancel"
            // Set with the row, not flipped by each width on the way.
            wraps: !footerButtons.oneRow
            Layout.fillWidth: !footerButtons.oneRow
            Layout.leftMargin: footerButtons.oneRow ? 0 : chooserDialog.padding
            Layout.rightMargin: footerButtons.oneRow ? 0 : chooserDialog.padding
            flat: true
            text: qsTr("Cancel")
            onClicked: chooserDialog.reject()
        }
        AppButton {
            id: acceptButton
            objectName: "fileChooserAccept"
            wraps: !footerButtons.oneRow
            Layout.fillWidth: !footerButtons.oneRow
            Layout.leftMargin: footerButtons.oneRow ? 0 : chooserDialog.padding
            Layout.bottomMargin: chooserDialog.padding
            Layout.rightMargin: chooserDialog.padding
            primary: true
            text: chooserDialog.acceptLabel
            onClicked: chooserDialog.acceptTyped()
        }
    }

    // Made only while it asks: a hidden question would follow every resize.
    Component {
        id: replaceQuestion
        QuestionDialog {
            objectName: "fileChooserReplace"
            title: qsTr("Replace file?")
            text: qsTr("\"%1\" already exists. Do you want to replace it?")
                  .arg(chooserDialog.pendingReplace.substring(chooserDialog.pendingReplace.lastIndexOf("/") + 1))
            onAnswered: (yes) => {
                if (yes)
                    chooserDialog.finish(chooserDialog.pendingReplace);
                else
                    nameField.forceActiveFocus();
            }
            onClosed: destroy()
        }
    }

    Connections {
        id: portalQuestion
        target: null
        ignoreUnknownSignals: true
        function onChosen(path) {
            portalQuestion.target = null;
            chooserDialog.chosen(path);
        }
        function onCancelled() {
            portalQuestion.target = null;
            chooserDialog.reject();
        }
        function onUnavailable() {
            portalQuestion.target = null;
            chooserDialog.show();
        }
    }

    // A page that goes away takes its question back from the desktop.
    Component.onDestruction: if (portalQuestion.target !== null) fileChooserPortal.cancel()
}

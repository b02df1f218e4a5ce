import QtQuick
import QtTest
import Constants
import VisualTimer

TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    function createWindow() {
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        const window = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles })
        verify(window !== null)
        return window
    }

    function test_windowIdentity() {
        const window = createWindow()
        compare(window.title, "Tovelin")
        compare(window.width, 360)
        compare(window.height, 520)
        compare(window.minimumWidth, 360)
        compare(window.minimumHeight, 520)
        compare(window.builtInStyles.length, 8)
        compare(window.builtInStyles[0], "Basic")
    }

    function test_singletonsAndBackEnd() {
        compare(Constants.dyslexicFontFamily, "OpenDyslexic")
        compare(VisualTimer.running, false)
        compare(insightsLibrary.displayName("Volume"), "Volume")
        verify(typeof dataExportLibrary === "object" && typeof cryptoLibrary === "object" && typeof authLibrary === "object")
        verify(typeof reportLibrary === "object")
        compare(databaseLibrary.getVersion(), "1.0.2")
        compare(databaseLibrary.getConfiguration("energy.budget"), "12")
        compare(profileLibrary.currentProfileName, "Me")
        compare(applicationVersion, "1.0.2")
    }

    function test_quickActionIsTakenByTheWindow() {
        const window = createWindow()
        window.hide()
        verify(quickActionLibrary.handleUrl("tovelin://plan"))
        compare(quickActionLibrary.takePendingAction(), "")
        verify(window.visible)
        compare(speechLibrary.available, true)
        compare(reminderLibrary.isPersistent(), false)
    }
}

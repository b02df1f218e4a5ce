import QtQuick
import QtQuick.Controls

// A menu entry whose text is drawn as written, never as markup, and that a
// screen reader can press.
MenuItem {
    id: appMenuItem
    Accessible.onPressAction: if (appMenuItem.enabled) appMenuItem.triggered()
    contentItem: Label {
        textFormat: Text.PlainText
        leftPadding: appMenuItem.checkable && !appMenuItem.mirrored ? appMenuItem.indicator.width + appMenuItem.spacing : 0
        rightPadding: appMenuItem.checkable && appMenuItem.mirrored ? appMenuItem.indicator.width + appMenuItem.spacing : 0
        text: appMenuItem.text
        font: appMenuItem.font
        color: appMenuItem.palette.windowText
        // Only an entry wider than the window takes a second line.
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}

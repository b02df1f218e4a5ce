import QtQuick

// One of the interface's own colour symbols as a kept picture: drawing colour
// glyphs through the font costs every start (EmojiImageProvider keeps them).
// A picture not kept yet is drawn on Qt's image thread, so a page shows first.
Image {
    property string symbol
    property int side: 24

    width: side
    height: side
    source: symbol === "" ? "" : "image://emoji/" + encodeURIComponent(symbol)
    sourceSize.width: Math.round(side * Screen.devicePixelRatio)
    sourceSize.height: Math.round(side * Screen.devicePixelRatio)
    asynchronous: true
    Accessible.ignored: true
}

import QtQuick

// One of the interface's own colour symbols as a kept picture: drawing colour
// glyphs through the font costs every start (EmojiImageProvider keeps them).
Image {
    property string symbol
    property int side: 24

    width: side
    height: side
    source: symbol === "" ? "" : "image://emoji/" + encodeURIComponent(symbol)
    sourceSize.width: Math.round(side * Screen.devicePixelRatio)
    sourceSize.height: Math.round(side * Screen.devicePixelRatio)
    Accessible.ignored: true
}

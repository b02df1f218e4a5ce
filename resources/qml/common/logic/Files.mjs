// File names and locations for the save and open dialogs.

// "file:///home/a/My%20file.pdf" -> "/home/a/My file.pdf"; other text is
// taken as a path already.
export function localPath(url) {
    const text = String(url === undefined || url === null ? "" : url);
    if (!text.startsWith("file://"))
        return text;
    return decodeURIComponent(text.substring("file://".length));
}

// The URL of a file in a folder given as URL or path.
export function fileInFolder(folder, fileName) {
    let base = String(folder);
    if (!base.startsWith("file://"))
        base = "file://" + encodeURI(base);
    if (!base.endsWith("/"))
        base += "/";
    return base + encodeURIComponent(fileName);
}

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

// The URL of a folder given as a path; "#", "%" and "?" stay part of the name.
export function folderUrl(path) {
    const text = String(path === undefined || path === null ? "" : path);
    if (text.startsWith("file://"))
        return text;
    return "file://" + text.split("/").map(encodeURIComponent).join("/");
}

// The patterns of a filter such as "Web pages (*.html *.htm)"; a filter
// without brackets is all patterns.
export function patternsOf(filter) {
    const text = String(filter === undefined || filter === null ? "" : filter).trim();
    const open = text.lastIndexOf("(");
    const inner = open >= 0 && text.endsWith(")") ? text.substring(open + 1, text.length - 1) : text;
    return inner.split(" ").filter(pattern => pattern.length > 0);
}

// A saved file keeps its kind: "Backup" becomes "Backup.json"; a name with
// a suffix of its own is left as typed. A leading dot is no suffix.
export function withSuffix(name, suffix) {
    const text = String(name);
    if (!suffix || text.length === 0)
        return text;
    const base = text.substring(text.lastIndexOf("/") + 1);
    if (base.lastIndexOf(".") > 0)
        return text;
    return text + "." + suffix;
}

// The part of a proposed name that a person most likely retypes: the name
// without its suffix, as the desktop's own choosers select it.
export function baseNameLength(name) {
    const text = String(name);
    const dot = text.lastIndexOf(".");
    return dot > 0 ? dot : text.length;
}

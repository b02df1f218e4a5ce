"""The desktop portal's file chooser as far as programs see it
(org.freedesktop.portal.FileChooser on the session bus, with the Request /
Response handshake). Prints "ready", then one JSON line for each question it
receives: {"method", "parent_window", "title", "options", "handle"}, the
options decoded by GLib (folders as text, filters as lists). It then answers
as a person would and prints "answered HANDLE":

  --save-into=DIR   SaveFile chooses DIR/<the proposed name>
  --open=PATH       OpenFile chooses PATH (a file or, for folders, a folder)
  --cancel          every question is cancelled (response 1)
  --hold            no answer; Close on the request prints "closed HANDLE"
  --version=N       the interface's version (default 4)
  --no-chooser      the portal runs without a file chooser

Runs until it is ended."""
import json
import sys
import urllib.parse

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
NODE = Gio.DBusNodeInfo.new_for_xml("""
<node>
<interface name="org.freedesktop.portal.FileChooser">
  <method name="OpenFile">
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="a{sv}" direction="in"/>
    <arg type="o" direction="out"/>
  </method>
  <method name="SaveFile">
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="a{sv}" direction="in"/>
    <arg type="o" direction="out"/>
  </method>
  <property name="version" type="u" access="read"/>
</interface>
<interface name="org.freedesktop.portal.Request">
  <method name="Close"/>
  <signal name="Response"><arg type="u"/><arg type="a{sv}"/></signal>
</interface>
</node>""")
CHOOSER = NODE.interfaces[0]
REQUEST = NODE.interfaces[1]


def option(name, default=None):
    prefix = f"--{name}="
    return next((a[len(prefix):] for a in sys.argv[1:] if a.startswith(prefix)), default)


SAVE_INTO = option("save-into")
OPEN = option("open")
CANCEL = "--cancel" in sys.argv[1:]
HOLD = "--hold" in sys.argv[1:]
VERSION = int(option("version", "4"))
NO_CHOOSER = "--no-chooser" in sys.argv[1:]
requests = {}


def plain(value):
    """Options as JSON can hold them: byte strings (folders) as text."""
    if isinstance(value, bytes):
        return value.rstrip(b"\0").decode("utf-8", "replace")
    if isinstance(value, (list, tuple)):
        if value and all(isinstance(v, int) for v in value) and not isinstance(value[0], bool):
            return bytes(value).rstrip(b"\0").decode("utf-8", "replace")
        return [plain(v) for v in value]
    if isinstance(value, dict):
        return {k: plain(v) for k, v in value.items()}
    return value


def request_path(sender, token):
    return f"{PATH}/request/{sender.lstrip(':').replace('.', '_')}/{token}"


def answer(connection, sender, handle, method, options):
    if handle not in requests:
        return False
    del requests[handle]
    uri = None
    if not CANCEL:
        if method == "SaveFile" and SAVE_INTO:
            uri = "file://" + urllib.parse.quote(SAVE_INTO.rstrip("/") + "/" + options.get("current_name", "unnamed"))
        elif method == "OpenFile" and OPEN:
            uri = "file://" + urllib.parse.quote(OPEN)
    results = {"uris": GLib.Variant("as", [uri])} if uri else {}
    connection.emit_signal(sender, handle, "org.freedesktop.portal.Request", "Response",
                           GLib.Variant("(ua{sv})", (0 if uri else 1, results)))
    print(f"answered {handle}", flush=True)
    return False


def on_request_call(connection, sender, path, interface, method, parameters, invocation):
    if method == "Close" and path in requests:
        del requests[path]
        print(f"closed {path}", flush=True)
    invocation.return_value(None)


def on_chooser_call(connection, sender, path, interface, method, parameters, invocation):
    parent, title, options = parameters.unpack()
    handle = request_path(sender, options.get("handle_token", "t1"))
    print(json.dumps({"method": method, "parent_window": parent, "title": title, "options": plain(options),
                      "handle": handle}), flush=True)
    requests[handle] = connection.register_object(handle, REQUEST, on_request_call, None, None)
    invocation.return_value(GLib.Variant("(o)", (handle,)))
    if not HOLD:
        GLib.timeout_add(100, answer, connection, sender, handle, method, options)


def on_get_property(connection, sender, path, interface, name):
    return GLib.Variant("u", VERSION)


def main():
    loop = GLib.MainLoop()

    def acquired(connection, name):
        if not NO_CHOOSER:
            connection.register_object(PATH, CHOOSER, on_chooser_call, on_get_property, None)

    Gio.bus_own_name(Gio.BusType.SESSION, NAME, Gio.BusNameOwnerFlags.NONE, None,
                     lambda connection, name: (acquired(connection, name), print("ready", flush=True)),
                     lambda connection, name: loop.quit())
    loop.run()
    return 1


if __name__ == "__main__":
    sys.exit(main())

"""The desktop's notification service as far as programs see it
(org.freedesktop.Notifications on the session bus). Prints one line for each
notification, "notify ID BODY | ACTIONS", and then acts as a person who
clicks it: the server's activation token (--token=TEXT), then the default
action. With --no-capabilities it refuses GetCapabilities, as a broken server
would. Runs until it is ended."""
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
INTERFACE = Gio.DBusNodeInfo.new_for_xml("""
<node><interface name="org.freedesktop.Notifications">
  <method name="GetCapabilities"><arg type="as" direction="out"/></method>
  <method name="Notify">
    <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
    <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
  </method>
  <method name="CloseNotification"><arg type="u" direction="in"/></method>
  <method name="GetServerInformation">
    <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
    <arg type="s" direction="out"/>
  </method>
  <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  <signal name="ActivationToken"><arg type="u"/><arg type="s"/></signal>
  <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
</interface></node>""").interfaces[0]

TOKEN = next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--token=")), "")
NO_CAPABILITIES = "--no-capabilities" in sys.argv[1:]
counter = [40]


def click(connection, number):
    if TOKEN:
        connection.emit_signal(None, PATH, NAME, "ActivationToken", GLib.Variant("(us)", (number, TOKEN)))
    connection.emit_signal(None, PATH, NAME, "ActionInvoked", GLib.Variant("(us)", (number, "default")))
    connection.emit_signal(None, PATH, NAME, "NotificationClosed", GLib.Variant("(uu)", (number, 2)))
    return False


def on_call(connection, sender, path, interface, method, parameters, invocation):
    if method == "GetCapabilities" and NO_CAPABILITIES:
        invocation.return_dbus_error("org.freedesktop.DBus.Error.NotSupported", "no capabilities here")
    elif method == "GetCapabilities":
        invocation.return_value(GLib.Variant("(as)", (["body", "actions"],)))
    elif method == "Notify":
        arguments = parameters.unpack()
        counter[0] += 1
        number = counter[0]
        print(f"notify {number} {arguments[4]} | {' '.join(arguments[5])}", flush=True)
        invocation.return_value(GLib.Variant("(u)", (number,)))
        GLib.timeout_add(300, click, connection, number)
    elif method == "GetServerInformation":
        invocation.return_value(GLib.Variant("(ssss)", ("fake", "journeys", "1", "1.2")))
    else:
        invocation.return_value(None)


def main():
    loop = GLib.MainLoop()
    Gio.bus_own_name(Gio.BusType.SESSION, NAME, Gio.BusNameOwnerFlags.NONE,
                     lambda connection, name: connection.register_object(PATH, INTERFACE, on_call, None, None),
                     lambda connection, name: print("ready", flush=True),
                     lambda connection, name: loop.quit())
    loop.run()
    return 1


if __name__ == "__main__":
    sys.exit(main())

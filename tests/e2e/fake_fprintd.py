"""fprintd as far as programs see it (net.reactivated.Fprint), on the
journey's own bus: a manager with one device and the user's enrolled fingers.
Prints "ready" and then one line for each call ("claim", "verify-start any",
"verify-stop", "release"). Lines on standard input make the reader answer:
a verify status such as "verify-match" (done) or "verify-retry-scan" (not
done); "quit" ends the daemon at once. --no-device, --no-fingers and --busy
give the daemon's errors for those cases; with --hold-claim a claim waits for
the line "answer-claim", as for a reader that is slow to open."""
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "net.reactivated.Fprint"
MANAGER_PATH = "/net/reactivated/Fprint/Manager"
DEVICE_PATH = "/net/reactivated/Fprint/Device/0"
DEVICE = "net.reactivated.Fprint.Device"
ERROR = "net.reactivated.Fprint.Error."
NODE = Gio.DBusNodeInfo.new_for_xml("""
<node>
 <interface name="net.reactivated.Fprint.Manager">
  <method name="GetDevices"><arg type="ao" direction="out"/></method>
  <method name="GetDefaultDevice"><arg type="o" direction="out"/></method>
 </interface>
 <interface name="net.reactivated.Fprint.Device">
  <method name="ListEnrolledFingers"><arg type="s" direction="in"/><arg type="as" direction="out"/></method>
  <method name="Claim"><arg type="s" direction="in"/></method>
  <method name="Release"/>
  <method name="VerifyStart"><arg type="s" direction="in"/></method>
  <method name="VerifyStop"/>
  <signal name="VerifyStatus"><arg type="s"/><arg type="b"/></signal>
  <signal name="VerifyFingerSelected"><arg type="s"/></signal>
  <property name="name" type="s" access="read"/>
  <property name="scan-type" type="s" access="read"/>
 </interface>
</node>""")
FINAL = {"verify-match", "verify-no-match", "verify-disconnected", "verify-unknown-error"}
OPTIONS = set(sys.argv[1:])
state = {"claimed": None, "verifying": False, "held": None}
connection_holder = []


def say(text):
    print(text, flush=True)


def on_manager(connection, sender, path, interface, method, parameters, invocation):
    if "--no-device" in OPTIONS:
        invocation.return_dbus_error(ERROR + "NoSuchDevice", "No devices available")
    elif method == "GetDevices":
        invocation.return_value(GLib.Variant("(ao)", ([DEVICE_PATH],)))
    else:
        invocation.return_value(GLib.Variant("(o)", (DEVICE_PATH,)))


def on_device(connection, sender, path, interface, method, parameters, invocation):
    if method == "ListEnrolledFingers":
        if "--no-fingers" in OPTIONS:
            invocation.return_dbus_error(ERROR + "NoEnrolledPrints", "Failed to discover prints")
        else:
            invocation.return_value(GLib.Variant("(as)", (["right-index-finger"],)))
        return
    say(" ".join([method_line(method)] + [str(value) for value in parameters.unpack()]).strip())
    if method == "Claim":
        if "--busy" in OPTIONS:
            invocation.return_dbus_error(ERROR + "AlreadyInUse", "Device was already claimed")
            return
        state["claimed"] = sender
        if "--hold-claim" in OPTIONS:
            state["held"] = invocation
            return
    elif method == "VerifyStart":
        if state["claimed"] != sender:
            invocation.return_dbus_error(ERROR + "ClaimDevice", "Device was not claimed before use")
            return
        state["verifying"] = True
    elif method == "VerifyStop":
        state["verifying"] = False
    elif method == "Release":
        state["claimed"] = None
    invocation.return_value(None)


def method_line(method):
    return {"Claim": "claim", "Release": "release", "VerifyStart": "verify-start",
            "VerifyStop": "verify-stop"}.get(method, method)


def on_property(connection, sender, path, interface, name):
    return GLib.Variant("s", "Stand-in reader" if name == "name" else "press")


def on_input(channel, condition, loop):
    line = channel.readline().strip()
    if not line or line == "quit":
        loop.quit()
        return False
    if line == "answer-claim":
        state.pop("held").return_value(None)
        return True
    done = line in FINAL
    connection_holder[0].emit_signal(None, DEVICE_PATH, DEVICE, "VerifyStatus", GLib.Variant("(sb)", (line, done)))
    if done:
        state["verifying"] = False
    return True


def on_bus(connection, name):
    connection_holder.append(connection)
    connection.register_object(MANAGER_PATH, NODE.interfaces[0], on_manager, None, None)
    connection.register_object(DEVICE_PATH, NODE.interfaces[1], on_device, on_property, None)


def main():
    loop = GLib.MainLoop()
    Gio.bus_own_name(Gio.BusType.SESSION, NAME, Gio.BusNameOwnerFlags.NONE, on_bus,
                     lambda connection, name: say("ready"), lambda connection, name: loop.quit())
    channel = GLib.IOChannel.unix_new(sys.stdin.fileno())
    GLib.io_add_watch(channel, GLib.PRIORITY_DEFAULT, GLib.IOCondition.IN | GLib.IOCondition.HUP, on_input, loop)
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main())

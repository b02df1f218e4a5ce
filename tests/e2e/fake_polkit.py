"""polkit's authority as fprintd sees it (org.freedesktop.PolicyKit1), on the
journey's own system bus: it answers as polkitd does for a person at the
machine's active local seat who gives their password when asked, so the
fingerprint actions are allowed and nothing else is. The real polkitd grants
that only inside a logind session, which a headless test has not got.
Prints "ready" and then the action of each question, one line each."""
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.freedesktop.PolicyKit1"
PATH = "/org/freedesktop/PolicyKit1/Authority"
# allow_active of net.reactivated.fprint.device.policy: yes or auth_self_keep.
ALLOWED = {"net.reactivated.fprint.device.verify", "net.reactivated.fprint.device.enroll"}
NODE = Gio.DBusNodeInfo.new_for_xml("""
<node>
 <interface name="org.freedesktop.PolicyKit1.Authority">
  <method name="CheckAuthorization">
   <arg type="(sa{sv})" direction="in"/>
   <arg type="s" direction="in"/>
   <arg type="a{ss}" direction="in"/>
   <arg type="u" direction="in"/>
   <arg type="s" direction="in"/>
   <arg type="(bba{ss})" direction="out"/>
  </method>
  <method name="CancelCheckAuthorization"><arg type="s" direction="in"/></method>
  <signal name="Changed"/>
  <property name="BackendName" type="s" access="read"/>
  <property name="BackendVersion" type="s" access="read"/>
  <property name="BackendFeatures" type="u" access="read"/>
 </interface>
</node>""")


def say(text):
    print(text, flush=True)


def on_call(connection, sender, path, interface, method, parameters, invocation):
    if method == "CheckAuthorization":
        action = parameters.unpack()[1]
        say(action)
        invocation.return_value(GLib.Variant("((bba{ss}))", ((action in ALLOWED, False, {}),)))
    else:
        invocation.return_value(None)


def on_property(connection, sender, path, interface, name):
    if name == "BackendFeatures":
        return GLib.Variant("u", 0)
    return GLib.Variant("s", "stand-in" if name == "BackendName" else "0")


def on_bus(connection, name):
    connection.register_object(PATH, NODE.interfaces[0], on_call, on_property, None)


def main():
    loop = GLib.MainLoop()
    Gio.bus_own_name(Gio.BusType.SYSTEM, NAME, Gio.BusNameOwnerFlags.NONE, on_bus,
                     lambda connection, name: say("ready"), lambda connection, name: loop.quit())
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""The lock screen on Debian's own fprintd with libfprint's virtual image
reader, on a system bus of the journey's own: a finger enrolled with
fprintd-enroll unlocks, another finger does not and leaves the lock as it was.
Only polkit is a stand-in (fake_polkit.py): the real one grants the reader
only inside a logind session at the machine's seat."""
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import unittest

import gi
import numpy

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

from test_fingerprint_unlock import BUTTON, LOG, TIMEOUT, StandIn  # noqa: E402
from test_help_and_lock import PIN, pin_settings, still_locked, wait_locked, wait_unlocked  # noqa: E402
from tovelin_driver import JourneyCase, JourneyError, wait_until  # noqa: E402

FPRINTD = "/usr/libexec/fprintd"
FINGER = "right-index-finger"
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={path}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
"""


def finger_image(seed, width=256, height=320):
    """A grey fingerprint for a 500 dpi reader: ridges about 9 pixels apart
    in a loop around a core, broken by ridge endings and forks at places the
    seed chooses (each a turn of the ridge phase around a point)."""
    random = numpy.random.default_rng(seed)
    y, x = numpy.mgrid[0:height, 0:width].astype(float)
    phase = 2 * numpy.pi * numpy.hypot(x - width / 2, (y - height * 0.4) * 1.2) / 9.0
    for _ in range(40):
        px, py = random.uniform(20, width - 20), random.uniform(20, height - 20)
        phase += random.choice((-1, 1)) * numpy.arctan2(y - py, x - px)
    grey = (127.5 + 127.5 * numpy.cos(phase)).clip(0, 255).astype(numpy.uint8)
    return struct.pack("ii", width, height) + grey.tobytes()


ENROLLED = finger_image(7)
OTHER = finger_image(8)


class SystemBus:
    """A dbus-daemon that stands where the system bus would."""

    def __init__(self, folder):
        config = os.path.join(folder, "system-bus.conf")
        with open(config, "w", encoding="utf-8") as file:
            file.write(BUS_CONFIG.format(path=os.path.join(folder, "system-bus")))
        self.process = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork", "--print-address"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.process.stdout.readline().strip()
        if not self.address:
            raise JourneyError("the private system bus did not start")

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


class VirtualReader:
    """libfprint's virtual image device: a finger is an image written to its
    socket while fprintd waits for one."""

    def __init__(self, socket_path, bus_address):
        self.socket_path = socket_path
        self.bus = Gio.DBusConnection.new_for_address_sync(
            bus_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.connection = None

    def finger_needed(self):
        reply = self.bus.call_sync("net.reactivated.Fprint", "/net/reactivated/Fprint/Device/0",
                                   "org.freedesktop.DBus.Properties", "Get",
                                   GLib.Variant("(ss)", ("net.reactivated.Fprint.Device", "finger-needed")),
                                   None, Gio.DBusCallFlags.NONE, 2000, None)
        return reply.unpack()[0]

    def touch(self, image):
        wait_until(self.finger_needed, TIMEOUT, "fprintd to wait for a finger")
        self.lift()
        self.connection = socket.socket(socket.AF_UNIX)
        self.connection.connect(self.socket_path)
        self.connection.sendall(image)

    def lift(self):
        if self.connection:
            self.connection.close()
        self.connection = None


class Fprintd:
    """fprintd itself on the private bus, its prints in the journey's folder."""

    def __init__(self, folder, bus_address):
        self.environment = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=bus_address)
        reader_socket = os.path.join(folder, "virtual-image.socket")
        self.log_path = os.path.join(folder, "fprintd.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                [FPRINTD, "--no-timeout"], stdout=log, stderr=subprocess.STDOUT,
                env=dict(self.environment, FP_VIRTUAL_IMAGE=reader_socket, STATE_DIRECTORY=os.path.join(folder, "prints"),
                         G_MESSAGES_DEBUG="all"))
        self.reader = VirtualReader(reader_socket, bus_address)
        wait_until(self.has_device, TIMEOUT, "fprintd's device")

    def has_device(self):
        """fprintd takes its name once it has looked for devices."""
        if self.process.poll() is not None:
            raise AssertionError(f"fprintd ended: {self.log()}")
        reply = self.reader.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                          "NameHasOwner", GLib.Variant("(s)", ("net.reactivated.Fprint",)),
                                          None, Gio.DBusCallFlags.NONE, 2000, None)
        return reply.unpack()[0]

    def enrol(self, image):
        """Enrols the image as the person's finger through fprintd-enroll,
        one touch for each stage the device asks for."""
        enrolment = subprocess.Popen(["fprintd-enroll", "-f", FINGER], env=self.environment,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        said = []
        try:
            while not said or said[-1] != "Enroll result: enroll-completed":
                self.reader.touch(image)
                said.append(self.next_result(enrolment))
            status = enrolment.wait(TIMEOUT)
        finally:
            self.reader.lift()
            if enrolment.poll() is None:
                enrolment.kill()
                enrolment.wait(10)
        if status != 0:
            raise JourneyError(f"fprintd-enroll ended with {status}: {said}")

    @staticmethod
    def next_result(enrolment):
        for line in enrolment.stdout:
            if line.startswith("Enroll result:"):
                if "stage-passed" not in line and "completed" not in line:
                    raise JourneyError(f"fprintd-enroll said {line.strip()!r}")
                return line.strip()
        raise JourneyError("fprintd-enroll ended before the enrolment completed")

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as file:
            return file.read()[-4000:]

    def stop(self):
        self.reader.lift()
        self.process.terminate()
        self.process.wait(10)


class RealFprintdJourneys(JourneyCase):
    def start_fprintd(self):
        if not os.path.exists(FPRINTD):
            raise JourneyError(f"{FPRINTD} is missing: scripts/setup-debian.sh installs fprintd")
        folder = tempfile.mkdtemp(prefix="tovelin-fprintd-")
        self.addCleanup(shutil.rmtree, folder, True)
        bus = SystemBus(folder)
        self.addCleanup(bus.stop)
        polkit = StandIn("fake_polkit.py", environment={"DBUS_SYSTEM_BUS_ADDRESS": bus.address})
        self.addCleanup(polkit.stop)
        daemon = Fprintd(folder, bus.address)
        self.addCleanup(daemon.stop)
        return bus, daemon

    def test_the_enrolled_finger_unlocks_and_another_does_not(self):
        bus, daemon = self.start_fprintd()
        daemon.enrol(ENROLLED)
        app = self.launch(settings=pin_settings(PIN, **{"lock/biometric": "true"}),
                          environment=dict(LOG, TOVELIN_FPRINTD_BUS=bus.address))
        wait_locked(app)
        # The lock screen asks once by itself.
        daemon.reader.touch(OTHER)
        app.find(None, "The fingerprint did not match.", timeout=TIMEOUT)
        still_locked(app)
        app.press(app.find("push button", BUTTON))
        daemon.reader.touch(ENROLLED)
        wait_unlocked(app)


if __name__ == "__main__":
    unittest.main()

"""One person, two computers: two real tovelin windows, each on a data folder
of its own, keep one profile in step through a folder that two real
Syncthing daemons carry between them on 127.0.0.1. Everything is done
through the windows' accessibility trees; the daemons' REST interface tells
when a file has been carried."""
import os
import re
import shutil
import sqlite3
import tempfile
import time
import unittest

from syncthing_peer import SyncthingPeer, inet_sockets
from tovelin_driver import (JourneyCase, field_text, name, open_from_more, open_quick_check_in, press_row, states,
                            wait_until, xdotool)

PASSWORD = "Zwei Rechner, ein Profil"
CARRY_TIMEOUT = 60.0


def rows(data_dir, sql):
    with sqlite3.connect(f"file:{os.path.join(data_dir, 'tovelin.sqlite')}?mode=ro", uri=True) as db:
        return db.execute(sql).fetchall()


def device_id(app):
    return rows(app.data_dir, "SELECT content FROM preferences WHERE configuration = 'device.id'")[0][0]


def sync_file(app):
    return f"tovelin-sync-{device_id(app)}.json"


def toggle(acc):
    names = [acc.queryAction().getName(i) for i in range(acc.queryAction().nActions)]
    acc.queryAction().doAction(names.index("Toggle") if "Toggle" in names else 0)


def type_into(app, field, text):
    """Types into a field of this window: two windows share the display, so
    this one gets the keyboard first."""
    xdotool("windowfocus", "--sync", app.window)
    app.set_focus(field)
    app.key("ctrl+a")
    app.type_text(text)


def set_up_sync(app, folder):
    """The sync page as a person fills it in: folder, password twice, on."""
    open_from_more(app, "Settings")
    press_row(app, "Sync between computers")
    app.wait_headline("Sync between computers")
    folder_field = app.find("text", "Sync folder")
    type_into(app, folder_field, folder)
    app.key("Return")
    wait_until(lambda: field_text(folder_field) == folder, what="the folder to be taken")
    type_into(app, app.find("password text", "Sync password", only_showing=False), PASSWORD)
    type_into(app, app.find("password text", "Repeat the sync password", only_showing=False), PASSWORD)
    app.key("Return")
    app.find("label", re.escape("The sync password is set.") + ".*", only_showing=False)
    toggle(app.find("check box", "Sync this profile", only_showing=False))
    app.find("label", "Last sync: .*", only_showing=False, timeout=CARRY_TIMEOUT)


def wait_month_average(app, shown, timeout=None):
    """Waits until the start page's "My moods" card shows the month's average
    (or no longer does), the card kept in sight as a keyboard user brings
    it there: Qt reports a label scrolled out of the page as not showing."""
    def settled():
        card = app.find_all("push button", "My moods", only_showing=False)[0]
        if "focused" not in states(card):
            app.set_focus(card)
        return bool(app.find_all("label", "Average for this month")) == shown
    wait_until(settled, timeout, "the month's average to " + ("show" if shown else "go"))


def month_name():
    return ("January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
            "November", "December")[time.localtime().tm_mon - 1]


def go_to_start_page(app):
    app.press(app.tab("Start"))
    app.wait_headline("Tovelin")


class TwoComputerJourneys(JourneyCase):
    def test_a_check_in_and_its_removal_travel_through_syncthing(self):
        started = time.monotonic()
        root = tempfile.mkdtemp(prefix="tovelin-syncthing-")
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        first_peer, second_peer = SyncthingPeer.pair(root)
        self.addCleanup(second_peer.stop)
        self.addCleanup(first_peer.stop)
        first_peer.wait_connected(second_peer)
        second_peer.wait_connected(first_peer)

        first = self.launch()
        set_up_sync(first, first_peer.folder)
        second_peer.wait_has_file(sync_file(first), CARRY_TIMEOUT)

        # The second computer joins: it takes the first one's profile, defaults once.
        second = self.launch()
        set_up_sync(second, second_peer.folder)
        first_peer.wait_has_file(sync_file(second), CARRY_TIMEOUT)
        for table in ("default_triggers", "scales", "strategies", "cards", "routines"):
            count = f"SELECT COUNT(*) FROM {table}"
            self.assertEqual(rows(second.data_dir, count), rows(first.data_dir, count), table)
        second.find("label", r".+, last wrote .+", only_showing=False)

        # A check-in on the first computer shows on the second one's start page.
        go_to_start_page(second)
        wait_month_average(second, False)
        carried = second_peer.wait_has_file(sync_file(first))["local"]["version"]
        go_to_start_page(first)
        open_quick_check_in(first, "Very good")
        first.press(first.find("push button", "Save", within=first.header()))
        first.wait_headline("Tovelin")
        self.assertEqual(len(rows(first.data_dir, "SELECT id FROM moods")), 1)
        wait_until(lambda: second_peer.wait_has_file(sync_file(first))["local"]["version"] != carried,
                   CARRY_TIMEOUT, "the first computer's new file on the second")
        wait_month_average(second, True, CARRY_TIMEOUT)
        self.assertEqual(rows(second.data_dir, "SELECT uuid, emotion FROM moods"),
                         rows(first.data_dir, "SELECT uuid, emotion FROM moods"))

        # Removed on the second computer, it goes from the first one's start page.
        carried = first_peer.wait_has_file(sync_file(second))["local"]["version"]
        second.press(second.find("push button", "My moods", only_showing=False))
        second.wait_headline("Moods")
        second.press(second.find("push button", r"December - Average\. Emotion: Very good.*".replace(
            "December", month_name()), only_showing=False))
        second.wait_headline("Overview")
        second.press(second.find("push button", r"\d+\. .* \(\d\d:\d\d\)\. Emotion: Very good.*", only_showing=False))
        second.wait_headline("Mood")
        second.press(second.find("push button", "Remove", only_showing=False))
        second.press(second.find("push button", "Yes", within=second.find("dialog", "Remove mood")))
        second.wait_headline("Moods")
        self.assertEqual(rows(second.data_dir, "SELECT COUNT(*) FROM moods"), [(0,)])
        wait_until(lambda: first_peer.wait_has_file(sync_file(second))["local"]["version"] != carried,
                   CARRY_TIMEOUT, "the second computer's new file on the first")
        wait_month_average(first, True)
        wait_month_average(first, False, CARRY_TIMEOUT)
        self.assertEqual(rows(first.data_dir, "SELECT COUNT(*) FROM moods"), [(0,)])

        # Nothing left the loopback interface: no daemon holds another address,
        # the programs none at all, and Syncthing was told of nothing else.
        self.assertEqual(first_peer.sockets_off_loopback() + second_peer.sockets_off_loopback(), [])
        self.assertEqual(inet_sockets(first.process.pid) + inet_sockets(second.process.pid), [])
        for peer in (first_peer, second_peer):
            options = peer.get("/rest/config/options")
            self.assertEqual((options["globalAnnounceEnabled"], options["localAnnounceEnabled"],
                              options["relaysEnabled"], options["natEnabled"], options["urAccepted"],
                              options["autoUpgradeIntervalH"], options["crashReportingEnabled"]),
                             (False, False, False, False, -1, 0, False), peer.name)
            self.assertEqual(options["listenAddresses"], [f"tcp://127.0.0.1:{peer.sync_port}"])
        print(f"journey wall time {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    unittest.main()

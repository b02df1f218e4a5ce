"""The viewer of a data file made for professionals: `tovelin --view FILE`,
the password, and the entries read-only, without any profile or data folder."""
import base64
import datetime
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from test_screenshots import OUTPUT_DIR, THEMES, colour_count
from tovelin_driver import (JourneyCase, SOURCE_DIR, Tovelin, accessibility_problems, find_all, name, role, states,
                            tree_text, wait_until)

PASSWORD = "for the doctor"
CHART = "Chart of well-being, energy and stress per day"
PAYLOAD = {
    "format": 1, "appVersion": "1.0.2", "created": "2026-03-03T10:00:00", "from": "2026-03-01",
    "to": "2026-03-02", "language": "en", "name": "Kim <b>K</b>",
    "moods": [{"stamp": "2026-03-01T08:00:00", "emotion": 1, "energy": 70, "stress": 20,
               "notes": "slept <i>well</i>", "scales": [{"name": "Sleep", "type": 0, "value": 8}]},
              {"stamp": "2026-03-02T09:00:00", "emotion": 2, "energy": 50, "stress": 50}],
    "triggers": [{"stamp": "2026-03-01T09:00:00.000", "notes": "bus",
                  "items": [{"name": "Volume", "intensity": 8}, {"name": "Light", "intensity": 4}]}],
    "activities": [{"day": "2026-03-01", "time": "09:30", "duration": 30, "name": "Shopping", "cost": 2,
                    "done": True}],
    "energyBudget": 12,
    "routines": [{"name": "Morning", "kind": "routine", "steps": ["Get up", "Shower"],
                  "done": {"2026-03-01": 2}}],
    "aboutMe": [{"heading": "What helps me", "text": "Quiet rooms and <script>clear</script> words."}],
}


def folder_contents(folder):
    """Every file below the folder with its bytes' digest."""
    found = {}
    for base, _, files in os.walk(folder):
        for file in files:
            path = os.path.join(base, file)
            with open(path, "rb") as content:
                found[os.path.relpath(path, folder)] = hashlib.sha256(content.read()).hexdigest()
    return found


def write_export(folder):
    """A file written from the format by the independent Python writer."""
    job = {"payload": PAYLOAD, "password": PASSWORD, "iter": 1000}
    text = subprocess.run(["python3", os.path.join(SOURCE_DIR, "tests", "security", "export_writer.py")],
                          input=json.dumps(job).encode(), capture_output=True, check=True).stdout
    path = os.path.join(folder, "Tovelin-2026-03-01-2026-03-02.tovelin")
    with open(path, "wb") as file:
        file.write(text)
    return path


class ViewerJourney(JourneyCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tovelin-viewer-")
        self.file = write_export(self.folder)

    def unlock(self, app, password=PASSWORD):
        field = app.find("password text", "Password")
        app.set_focus(field)
        app.key("ctrl+a")
        app.type_text(password)
        app.key("Return")

    def test_opens_read_only_without_a_profile(self):
        app = self.launch(arguments=["--view", self.file], prepare=lambda data: os.rmdir(data))
        app.wait_headline("Open file")
        self.unlock(app, "for the Doctor")
        app.find("label", "The password is not correct, or the file was changed.")
        self.unlock(app)
        app.wait_headline("Shared entries")
        # Texts from the file are shown as they are, never as markup.
        app.find("label", "Kim <b>K</b>")
        app.press(app.find("push button", "Moods"))
        app.wait_headline("Moods")
        # The day list begins below the course chart.
        app.find("label", "08:00: Good, energy 70, stress 20", only_showing=False)
        app.find("label", "slept <i>well</i>", only_showing=False)
        app.key("Escape")
        app.wait_headline("Shared entries")
        app.press(app.find("push button", "Triggers"))
        app.wait_headline("Triggers")
        app.find("label", "Volume: 8 of 10, Light: 4 of 10")
        app.key("Escape")
        app.press(app.find("push button", "About me", only_showing=False))
        app.wait_headline("About me")
        app.find("heading", "What helps me")
        app.find("label", "Quiet rooms and <script>clear</script> words.")
        # Closing removes the journey's folder, so only a look before it can fail.
        self.assertFalse(os.path.exists(app.data_dir), "the viewer made a data folder")
        app.close()

    def test_an_existing_profile_folder_stays_as_it_was(self):
        profile = Tovelin.start()
        keep = os.path.join(self.folder, "profile")
        try:
            profile.process.terminate()
            self.assertEqual(profile.process.wait(30), 0)
            shutil.copytree(profile.data_dir, keep)
        finally:
            profile.closed = True
            shutil.rmtree(profile.folder, ignore_errors=True)
        before = folder_contents(keep)
        self.assertIn("tovelin.sqlite", before)
        app = self.launch(arguments=["--view", self.file],
                          prepare=lambda data: (os.rmdir(data), shutil.copytree(keep, data)))
        self.unlock(app)
        app.wait_headline("Shared entries")
        self.assertEqual(folder_contents(app.data_dir), before)

    def test_a_million_check_ins_open(self):
        sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "security"))
        import export_writer

        start = datetime.datetime(1990, 1, 1)
        moods = [{"stamp": (start + datetime.timedelta(minutes=15 * i)).strftime("%Y-%m-%dT%H:%M:%S"),
                  "emotion": i % 5, "energy": i % 11 * 10, "stress": i % 7 * 10} for i in range(1000000)]
        payload = dict(PAYLOAD, moods=moods, **{"from": moods[0]["stamp"][:10], "to": moods[-1]["stamp"][:10]})
        envelope = export_writer.envelope_peer.make({
            "plaintext": base64.b64encode(export_writer.packed(payload)).decode("ascii"),
            "password": PASSWORD, "iter": 1000})
        big = os.path.join(self.folder, "big.tovelin")
        with open(big, "w") as file:
            json.dump({"application": "Tovelin", "type": "data-export", "format": 1, "compression": "zlib",
                       "encryption": envelope}, file)
        app = self.launch(arguments=["--view", big], prepare=lambda data: os.rmdir(data))
        self.unlock(app)
        app.wait_headline("Shared entries", timeout=120)
        app.find("push button", "Moods")
        app.assert_no_faults()

    def test_only_plain_files_are_read(self):
        pipe = os.path.join(self.folder, "pipe.tovelin")
        os.mkfifo(pipe)
        for path in (pipe, self.folder):
            with self.subTest(path=path):
                app = self.launch(arguments=["--view", path], prepare=lambda data: os.rmdir(data))
                app.find("label", "The file could not be read.")
                self.assertEqual(find_all(app.root, "password text"), [], tree_text(app.root))
                app.close()

    def test_a_file_asking_for_endless_work_is_refused_before_the_password(self):
        job = {"payload": PAYLOAD, "password": PASSWORD, "iter": 1000}
        text = json.loads(subprocess.run(
            ["python3", os.path.join(SOURCE_DIR, "tests", "security", "export_writer.py")],
            input=json.dumps(job).encode(), capture_output=True, check=True).stdout)
        text["encryption"]["iter"] = 10000000
        costly = os.path.join(self.folder, "costly.tovelin")
        with open(costly, "w") as file:
            json.dump(text, file)
        app = self.launch(arguments=["--view", costly])
        app.find("label", "This file asks for far more work to open than the files Tovelin writes, so it is not opened.")
        self.assertEqual(find_all(app.root, "password text"), [], tree_text(app.root))

    def open_moods(self):
        app = self.launch(arguments=["--view", self.file])
        self.unlock(app)
        app.wait_headline("Shared entries")
        app.press(app.find("push button", "Moods"))
        app.wait_headline("Moods")
        return app

    def test_moods_chart_speaks_and_follows_the_keyboard(self):
        app = self.open_moods()
        summary = app.find("chart", re.escape(CHART)).description
        # 1 March: good (75 %), energy 70, stress 20; 2 March: neutral (50 %), 50, 50.
        self.assertTrue(summary.startswith("1 Mar 2026 to 2 Mar 2026. Days with entries: 2."), summary)
        for sentence in ("Well-being: on average 63 %, lowest 50 % on 2 Mar 2026, highest 75 % on 1 Mar 2026.",
                         "Energy: on average 60 %, lowest 50 % on 2 Mar 2026, highest 70 % on 1 Mar 2026.",
                         "Stress: on average 35 %, lowest 20 % on 1 Mar 2026, highest 50 % on 2 Mar 2026."):
            self.assertIn(sentence, summary)
        self.assertEqual(accessibility_problems(app), [])
        stops = [f"{role(acc)} {name(acc)}" for acc in app.tab_walk()]
        for expected in ("check box Well-being", "check box Energy", "check box Stress"):
            self.assertIn(expected, stops)
        self.assertEqual(app.hidden_stops, [])
        box = app.find("check box", "Stress")
        app.set_focus(box)
        app.key("space")
        wait_until(lambda: "checked" not in states(box), what="stress unticked")
        wait_until(lambda: "Stress: on average" not in app.find("chart", re.escape(CHART)).description,
                   what="the summary without stress")

    def test_a_file_that_is_no_export_says_so(self):
        other = os.path.join(self.folder, "notes.tovelin")
        with open(other, "w") as file:
            file.write('{"application": "Other"}')
        app = self.launch(arguments=["--view", other])
        app.find("label", "This is not a Tovelin data file.")
        self.assertEqual(find_all(app.root, "password text"), [], tree_text(app.root))

    def test_pages_in_each_palette(self):
        os.makedirs(OUTPUT_DIR, exist_ok=True)
        for theme in THEMES:
            with self.subTest(theme=theme):
                app = self.launch(arguments=["--view", self.file], settings={"display/theme": theme})
                self.unlock(app)
                app.wait_headline("Shared entries")
                self.shoot(app, f"viewer-overview-{theme}")
                app.press(app.find("push button", "Moods"))
                app.wait_headline("Moods")
                self.shoot(app, f"viewer-moods-{theme}")
                app.close()

    def shoot(self, app, page):
        app.wait_still()
        path = os.path.join(OUTPUT_DIR, f"{page}.png")
        app.screenshot(path)
        self.assertGreater(colour_count(path), 20, path)

"""Every quick action, as the launcher's menu, a link or the tray hands it
over: given when the program starts (before its first frame) and handed by a
second start to the running one (after it), on a brand-new data folder and
on one that a person has used before. The emergency ones come first."""
import os
import shutil
import tempfile

from tovelin_driver import JourneyCase, Tovelin

# What is asked for, the page it shows and the tab that is chosen.
ACTIONS = [
    ("--open=cards", "Communication cards", "Cards"),
    ("tovelin://cards", "Communication cards", "Cards"),
    ("--open=overload", "Pause", "Start"),
    ("--open=breathe", "Pause", "Start"),
    ("--open=checkin", "Mood", "Start"),
    ("tovelin://checkin/3", "Mood", "Start"),
    ("--open=timer", "Visual timer", "More"),
    ("--open=plan", "Energy plan", "Plan"),
    ("--open=show", "Tovelin", "Start"),
]


class QuickActionJourneys(JourneyCase):
    # True: every start begins from a folder the program has been used in.
    used_folder = False

    @classmethod
    def setUpClass(cls):
        cls.template = None
        if not cls.used_folder:
            return
        # A folder as a person leaves it: profile, settings and kept pictures.
        cls.template = tempfile.mkdtemp(prefix="tovelin-used-")
        first = Tovelin.start(environment={"TOVELIN_DATA_DIR": cls.template})
        try:
            first.press(first.tab("Cards"))
            first.wait_headline("Communication cards")
        finally:
            first.close()

    @classmethod
    def tearDownClass(cls):
        if cls.template:
            shutil.rmtree(cls.template, ignore_errors=True)

    def start(self, arguments=()):
        def prepare(data_dir):
            if self.template:
                shutil.copytree(self.template, data_dir, dirs_exist_ok=True)
        return self.launch(arguments=arguments, prepare=prepare)

    def assert_shows(self, app, headline, tab):
        app.wait_headline(headline)
        self.assertEqual(app.selected_tab(), tab)
        self.assertIsNone(app.process.poll(), app.output())

    def test_each_action_at_start(self):
        for action, headline, tab in ACTIONS:
            with self.subTest(action=action):
                app = self.start([action])
                self.assert_shows(app, headline, tab)
                # Ended by a crash or with QML faults, it fails here.
                app.close()

    def test_each_action_handed_to_the_running_one(self):
        app = self.start()
        shown = ("Tovelin", "Start")
        app.wait_headline(shown[0])
        for action, headline, tab in ACTIONS:
            with self.subTest(action=action):
                status, output = app.run_second(action)
                self.assertEqual(status, 0, output)
                # "show" only brings the window forward, with what it showed.
                if action != "--open=show":
                    shown = (headline, tab)
                self.assert_shows(app, *shown)

"""The backup page and the page for professionals with a screen reader and
the keyboard alone: every button named and pressable, every control on the
Tab path and in sight when it has the focus."""
import unittest

from tovelin_driver import JourneyCase, accessibility_problems, controls, describe, identity, role, tree_text
from tovelin_driver import open_from_more

TALL_WINDOW = 1900
PAGES = [("Export & backup", "Export & backup"), ("Data for professionals", "Data for professionals")]


class BackupAccessJourneys(JourneyCase):
    def test_pages_work_without_a_mouse(self):
        app = self.launch()
        for row, headline in PAGES:
            with self.subTest(page=headline):
                open_from_more(app, row, headline)
                self.assertEqual(accessibility_problems(app), [], tree_text(app.current_page()))
                # A window tall enough for the whole page shows every control.
                app.resize(360, TALL_WINDOW)
                # A drop-down's own text is read with it, not a stop of its own.
                expected = [acc for acc in controls(app) if role(acc.parent) != "combo box"]
                app.resize(360, 520)
                stops = app.tab_walk(limit=120)
                reached = {identity(acc) for acc in stops}
                missing = [describe(acc) for acc in expected if identity(acc) not in reached]
                self.assertEqual(missing, [], f"{headline}: controls Tab never reaches")
                self.assertEqual(app.hidden_stops, [], f"{headline}: focus out of sight")


if __name__ == "__main__":
    unittest.main()

"""Pictures of the settings list, the display page, the backup page and the
page for professionals in every palette, kept for a reviewer to look at."""
import os
import unittest

from tovelin_driver import SOURCE_DIR, JourneyCase
from tovelin_driver import open_from_more
from test_screenshots import THEMES, colour_count

OUTPUT_DIR = os.environ.get("TOVELIN_SCREENSHOT_DIR",
                            os.path.join(SOURCE_DIR, "build", "test-output", "screenshots"))
PAGES = [("settings", "Settings", "Settings", None),
         ("display", "Settings", "Settings", ("Display & accessibility", "Display")),
         ("backup", "Export & backup", "Export & backup", None),
         ("dataexport", "Data for professionals", "Data for professionals", None)]
# The lower part of the long pages, reached as Tab reaches their last button.
LAST_BUTTONS = {"backup": "Start export", "dataexport": "Create protected file"}


class SettingsScreenshotJourneys(JourneyCase):
    def test_pages_in_each_palette(self):
        os.makedirs(OUTPUT_DIR, exist_ok=True)
        for theme in THEMES:
            with self.subTest(theme=theme):
                app = self.launch(settings={"display/theme": theme})
                for picture, row, headline, below in PAGES:
                    open_from_more(app, row, headline)
                    if below is not None:
                        app.press(app.find("push button", below[0]))
                        app.wait_headline(below[1])
                    path = app.screenshot(os.path.join(OUTPUT_DIR, f"{picture}-{theme}-360x520.png"))
                    # A blank or unpainted window has a handful of colours at most.
                    self.assertGreater(colour_count(path), 20, path)
                    if picture in LAST_BUTTONS:
                        app.set_focus(app.find("push button", LAST_BUTTONS[picture], only_showing=False))
                        path = app.screenshot(os.path.join(OUTPUT_DIR, f"{picture}-end-{theme}-360x520.png"))
                        self.assertGreater(colour_count(path), 20, path)
                app.close()


if __name__ == "__main__":
    unittest.main()

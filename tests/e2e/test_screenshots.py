"""Pictures of the start page and the More page in every palette and at the
smallest and a large window size, kept for a reviewer to look at; and the
window at 200 % scale."""
import os
import subprocess
import unittest

from tovelin_driver import SOURCE_DIR, JourneyCase

OUTPUT_DIR = os.environ.get("TOVELIN_SCREENSHOT_DIR",
                            os.path.join(SOURCE_DIR, "build", "test-output", "screenshots"))
THEMES = ["light", "dark", "soft", "contrast"]
SIZES = [(360, 520), (1100, 800)]


def colour_count(path):
    result = subprocess.run(["identify", "-format", "%k", path], check=True,
                            stdout=subprocess.PIPE, text=True)
    return int(result.stdout)


class ScreenshotJourneys(JourneyCase):
    def setUp(self):
        os.makedirs(OUTPUT_DIR, exist_ok=True)

    def shoot(self, app, page):
        path = os.path.join(OUTPUT_DIR, f"{page}.png")
        app.screenshot(path)
        # A blank or unpainted window has a handful of colours at most.
        self.assertGreater(colour_count(path), 20, path)
        return path

    def test_palettes_and_sizes(self):
        for theme in THEMES:
            with self.subTest(theme=theme):
                app = self.launch(settings={"display/theme": theme})
                for width, height in SIZES:
                    app.resize(width, height)
                    app.press(app.tab("Start"))
                    app.wait_headline("Tovelin")
                    self.shoot(app, f"start-{theme}-{width}x{height}")
                    app.press(app.tab("More"))
                    app.wait_headline("More")
                    self.shoot(app, f"more-{theme}-{width}x{height}")
                app.close()

    def test_timer_message_in_each_palette(self):
        for theme in THEMES:
            with self.subTest(theme=theme):
                # A paused timer with one second left ends as soon as it goes on.
                app = self.launch(settings={"display/theme": theme, "timer/total": 60, "timer/end": "0",
                                            "timer/paused": 1, "timer/label": "Tea break"})
                app.press(app.find("push button", "Timer paused: 0:01 left"))
                app.wait_headline("Visual timer")
                app.press(app.find("push button", "Continue"))
                app.find("label", "The time is up: Tea break")
                app.key("Escape")
                app.find("dialog", "The time is up")
                self.shoot(app, f"timer-message-{theme}-360x520")
                app.close()

    def test_double_scale_stays_usable(self):
        app = self.launch(environment={"QT_SCALE_FACTOR": "2"}, settings={"display/theme": "light"})
        app.wait_headline("Tovelin")
        self.shoot(app, "scale2-start")
        app.press(app.tab("More"))
        app.wait_headline("More")
        self.shoot(app, "scale2-more")
        app.press(app.find("push button", "Visual timer"))
        app.wait_headline("Visual timer")
        self.shoot(app, "scale2-timer")
        app.key("Escape")
        app.wait_headline("More")


if __name__ == "__main__":
    unittest.main()

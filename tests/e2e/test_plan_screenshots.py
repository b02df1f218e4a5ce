"""Pictures of the energy plan, its note on a full day and its settings in
every palette, kept for a reviewer to look at."""
import datetime
import os
import subprocess
import unittest

from test_plan import add_template, add_timed_activity, open_plan
from tovelin_driver import SOURCE_DIR, JourneyCase

OUTPUT_DIR = os.environ.get("TOVELIN_SCREENSHOT_DIR",
                            os.path.join(SOURCE_DIR, "build", "test-output", "screenshots"))
THEMES = ["light", "dark", "soft", "contrast"]


def colour_count(path):
    result = subprocess.run(["identify", "-format", "%k", path], check=True, stdout=subprocess.PIPE, text=True)
    return int(result.stdout)


class PlanScreenshots(JourneyCase):
    def setUp(self):
        os.makedirs(OUTPUT_DIR, exist_ok=True)

    def shoot(self, app, picture):
        path = os.path.join(OUTPUT_DIR, f"{picture}.png")
        app.screenshot(path)
        # A blank or unpainted window has a handful of colours at most.
        self.assertGreater(colour_count(path), 20, path)

    def test_plan_in_each_palette(self):
        for theme in THEMES:
            with self.subTest(theme=theme):
                app = self.launch(settings={"display/theme": theme})
                open_plan(app)
                add_template(app, "Work or school \\(4\\)")
                add_template(app, "Appointment \\(3\\)")
                add_template(app, "Rest \\(\\+2\\)")
                add_timed_activity(app, "Tea with Sam")
                # The dialog proposes the next full hour, at most 23:00.
                if datetime.datetime.now().hour < 23:
                    app.find("label", "Next: \\d\\d:00  Tea with Sam, in .*", only_showing=False)
                app.find("push button", "Plan break", only_showing=False)
                app.key("Home")
                self.shoot(app, f"plan-{theme}-360x520")
                app.resize(1100, 800)
                self.shoot(app, f"plan-{theme}-1100x800")
                app.resize(360, 520)
                add_template(app, "Meeting people \\(3\\)")
                add_template(app, "Work or school \\(4\\)")
                add_template(app, "Shopping \\(2\\)")
                app.find("dialog", "Your day is getting full")
                self.shoot(app, f"plan-full-{theme}-360x520")
                app.key("Escape")
                app.wait_gone("dialog", "Your day is getting full")
                app.press(app.find("push button", "Energy plan settings", only_showing=False))
                app.wait_headline("Energy plan")
                app.find("spin button", "Energy budget per day")
                self.shoot(app, f"plan-settings-{theme}-360x520")
                app.close()


if __name__ == "__main__":
    unittest.main()

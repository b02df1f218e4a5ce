"""Pictures of the insights, week review and report pages on a profile with
a history, in every palette, kept for a reviewer to look at."""
import os
import re
import unittest

from history_journey import HistoryJourneyCase
from tovelin_driver import SOURCE_DIR, extents

OUTPUT_DIR = os.environ.get("TOVELIN_SCREENSHOT_DIR",
                            os.path.join(SOURCE_DIR, "build", "test-output", "screenshots"))
THEMES = ["light", "dark", "soft", "contrast"]
CHART = "Chart of well-being, energy and stress per day"


class InsightsPictures(HistoryJourneyCase):
    def test_screenshots_in_every_palette(self):
        os.makedirs(OUTPUT_DIR, exist_ok=True)
        for theme in THEMES:
            with self.subTest(theme=theme):
                app = self.with_history(settings={"display/theme": theme})
                self.open_insights(app)
                app.find("chart", re.escape(CHART))
                path = os.path.join(OUTPUT_DIR, f"insights-{theme}-360x520.png")
                app.screenshot(path)
                app.resize(1100, 800)
                app.screenshot(os.path.join(OUTPUT_DIR, f"insights-{theme}-1100x800.png"))
                # Tall enough to show the cards below the chart.
                app.resize(600, 1000)
                app.press(app.find("push button", "Show all factors", only_showing=False))
                app.screenshot(os.path.join(OUTPUT_DIR, f"insights-{theme}-600x1000.png"))
                app.press(app.find("push button", "Week review"))
                app.wait_headline("Week review")
                app.screenshot(os.path.join(OUTPUT_DIR, f"week-review-{theme}-600x1000.png"))
                app.key("Escape")
                app.wait_headline("Insights")
                app.press(app.find("push button", "Create PDF report", only_showing=False))
                app.wait_headline("Report")
                app.screenshot(os.path.join(OUTPUT_DIR, f"report-{theme}-600x1000.png"))
                app.close()



    def test_large_font_stays_within_the_window(self):
        app = self.with_history(settings={"display/theme": "light", "display/font_scale": "2"})
        self.open_insights(app)
        app.resize(360, 800)
        app.screenshot(os.path.join(OUTPUT_DIR, "insights-light-font200-360x800.png"))
        frame_x, _, frame_width, _ = extents(app.find("frame"))
        for control in (app.find("push button", "Create PDF report", only_showing=False),
                        app.find("chart", re.escape(CHART))):
            x, _, width, _ = extents(control)
            self.assertLessEqual(x + width, frame_x + frame_width, control.name)


if __name__ == "__main__":
    unittest.main()

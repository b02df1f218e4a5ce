"""The About me, sensory profile and share pages as a keyboard and screen
reader user meets them, and their pictures in every palette, kept as test
output for a reviewer."""
import os
import unittest

from test_aboutme_share import OUTPUT_DIR
from tovelin_driver import open_from_more
from tovelin_driver import JourneyCase, accessibility_problems, name

THEMES = ["light", "dark", "soft", "contrast"]


class AboutMeAndShareViews(JourneyCase):
    def test_about_me_by_keyboard(self):
        app = self.launch()
        open_from_more(app, "About me")
        stops = [name(stop) for stop in app.tab_walk()]
        expected = ["Name", "About me", "How to communicate with me", "What is difficult for me", "What helps me",
                    "Insert my strategies from the overload card", "How you notice that it is getting too much for me",
                    "What you can do then", "My strengths and interests", "Contact in an emergency",
                    "Add my sensory profile to the PDF", "Edit sensory profile", "Create PDF"]
        found = [stop for stop in stops if stop in expected]
        self.assertEqual(found, expected, stops)
        self.assertEqual(app.hidden_stops, [])

    def test_sensory_profile_by_keyboard(self):
        app = self.launch()
        open_from_more(app, "Sensory profile")
        stops = [name(stop) for stop in app.tab_walk(limit=60)]
        levels = ["Over-sensitive", "Under-sensitive", "Both / depends on the day", "Not noticeable"]
        senses = ["Hearing", "Seeing", "Touch", "Smell", "Taste", "Balance and movement", "Body awareness",
                  "Body signals"]
        expected = [stop for sense in senses for stop in levels + [f"Notes on {sense}"]]
        self.assertEqual([stop for stop in stops if stop in expected or stop.startswith("Notes on ")], expected, stops)
        self.assertEqual(app.hidden_stops, [])

    def test_share_page_by_keyboard(self):
        app = self.launch()
        open_from_more(app, "Share with trusted people")
        stops = [name(stop) for stop in app.tab_walk()]
        expected = ["About me", "Sensory profile", "What helps me (overload card)", "Communication cards",
                    "Last week in numbers", "Well-being of the last 30 days", "Plan for the next 7 days",
                    "For whom? (optional)", "Password", "New password", "Show password", "Create protected file",
                    "Open file"]
        found = [stop for stop in stops if stop in expected]
        self.assertEqual(found, expected, stops)
        self.assertEqual(app.hidden_stops, [])

    def test_pictures_in_each_palette(self):
        os.makedirs(OUTPUT_DIR, exist_ok=True)
        for theme in THEMES:
            with self.subTest(theme=theme):
                app = self.launch(settings={"display/theme": theme})
                open_from_more(app, "About me")
                app.screenshot(os.path.join(OUTPUT_DIR, f"aboutme-{theme}-360x520.png"))
                self.assertEqual(accessibility_problems(app), [])
                app.set_focus(app.find("push button", "Create PDF", only_showing=False))
                app.screenshot(os.path.join(OUTPUT_DIR, f"aboutme-end-{theme}-360x520.png"))
                self.assertEqual(accessibility_problems(app), [])
                open_from_more(app, "Sensory profile")
                app.press(app.find("push button", "Over-sensitive"))
                app.screenshot(os.path.join(OUTPUT_DIR, f"sensory-{theme}-360x520.png"))
                self.assertEqual(accessibility_problems(app), [])
                open_from_more(app, "Share with trusted people")
                app.screenshot(os.path.join(OUTPUT_DIR, f"share-{theme}-360x520.png"))
                self.assertEqual(accessibility_problems(app), [])
                app.set_focus(app.find("push button", "Open file", only_showing=False))
                app.screenshot(os.path.join(OUTPUT_DIR, f"share-end-{theme}-360x520.png"))
                self.assertEqual(accessibility_problems(app), [])
                app.close()



if __name__ == "__main__":
    unittest.main()

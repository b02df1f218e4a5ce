"""The smallest window (360 x 520) with the largest text size, in English and
German: no control of a page runs off its right edge, and the pictures in
each palette are kept for a reviewer to look at."""
import os
import unittest

from tovelin_driver import SOURCE_DIR, JourneyCase
from tovelin_driver import extents, find_all, locale_environment, press_row
from test_screenshots import THEMES, colour_count

OUTPUT_DIR = os.environ.get("TOVELIN_SCREENSHOT_DIR",
                            os.path.join(SOURCE_DIR, "build", "test-output", "screenshots"))
LARGEST_TEXT = 1.7
LANGUAGES = {"en": ("C.UTF-8", {"More": "More", "Data for professionals": "Data for professionals",
                                "Settings": "Settings", "Reminders": "Reminders",
                                "Sync between computers": "Sync between computers", "Start": "Start",
                                "overwhelmed": "I'm overwhelmed.*", "Plan": "Plan", "Energy plan": "Energy plan",
                                "Routines": "Routines and checklists", "Morning": "Morning",
                                "Other activity": "Other activity", "New activity": "New activity"}),
             "de": ("de_DE.UTF-8", {"More": "Mehr", "Data for professionals": "Daten für Fachleute",
                                    "Settings": "Einstellungen", "Reminders": "Erinnerungen",
                                    "Sync between computers": "Zwischen Computern abgleichen", "Start": "Start",
                                    "overwhelmed": "Mir ist alles zu viel.*", "Plan": "Plan",
                                    "Energy plan": "Energieplan", "Routines": "Routinen und Checklisten",
                                    "Morning": "Morgen", "Other activity": "Andere Aktivität",
                                    "New activity": "Neue Aktivität"})}
ROLES = ("push button", "check box", "text", "password text", "combo box", "slider", "spin button", "label")


class LargeTextLayoutJourneys(JourneyCase):
    def setUp(self):
        os.makedirs(OUTPUT_DIR, exist_ok=True)

    def off_the_right_edge(self, app):
        """What runs off the page's right edge, or off either side of an open dialog."""
        left, _, width, _ = app._geometry()
        dialogs = app.find_all("dialog")
        scope = dialogs[-1] if dialogs else app.current_page()
        found = []
        for role_ in ROLES:
            for acc in find_all(scope, role_):
                x, _, w, h = extents(acc)
                if w > 0 and h > 0 and x + w > left + width + 1:
                    found.append(f"{role_} {acc.name!r} ends at {x + w - left} of {width}")
                elif w > 0 and h > 0 and dialogs and x < left - 1:
                    found.append(f"{role_} {acc.name!r} starts at {x - left}")
        return found

    def open_from_more(self, app, texts, row):
        app.press(app.tab(texts["More"]))
        app.wait_headline(texts["More"])
        press_row(app, texts[row])
        app.wait_headline(texts[row])

    def open_pages(self, app, texts):
        self.open_from_more(app, texts, "Data for professionals")
        yield "dataexport"
        self.open_from_more(app, texts, "Settings")
        press_row(app, texts["Reminders"])
        app.wait_headline(texts["Reminders"])
        yield "reminders"
        app.key("Escape")
        app.wait_headline(texts["Settings"])
        press_row(app, texts["Sync between computers"])
        app.wait_headline(texts["Sync between computers"])
        yield "sync"
        # The page for a crisis, and pages whose buttons share a row or a flow.
        app.press(app.tab(texts["Start"]))
        press_row(app, texts["overwhelmed"])
        app.wait_headline("Pause")
        yield "overload"
        app.press(app.tab(texts["Plan"]))
        app.wait_headline(texts["Energy plan"])
        yield "plan"
        # An edit dialog with its longest labels and a row of buttons.
        app.press(app.find("push button", texts["Other activity"], only_showing=False))
        app.find("dialog", texts["New activity"])
        yield "plan-activity-dialog"
        app.key("Escape")
        app.wait_gone("dialog", texts["New activity"])
        self.open_from_more(app, texts, "Routines")
        press_row(app, texts["Morning"])
        app.wait_headline(texts["Morning"])
        yield "routine"

    def test_pages_fit_the_width(self):
        for language, (locale, texts) in LANGUAGES.items():
            for theme in THEMES:
                with self.subTest(language=language, theme=theme):
                    app = self.launch(settings={"display/theme": theme, "display/font_scale": LARGEST_TEXT},
                                      environment=locale_environment(locale) if language != "en" else None)
                    app.resize(360, 520)
                    overflow = []
                    for picture in self.open_pages(app, texts):
                        path = app.screenshot(os.path.join(OUTPUT_DIR, f"large-{picture}-{language}-{theme}-360x520.png"))
                        self.assertGreater(colour_count(path), 20, path)
                        overflow += [f"{picture}: {line}" for line in self.off_the_right_edge(app)]
                    self.assertEqual(overflow, [])
                    app.close()


if __name__ == "__main__":
    unittest.main()

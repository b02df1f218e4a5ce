"""The settings store is outside input: values that are unknown, empty, out
of range or of the wrong type must fall back to the defaults, leave no page
blank and print no QML fault."""
import unittest

from tovelin_driver import JourneyCase

# Each row is one start with a set of broken values.
BROKEN_SETTINGS = [
    ("unknown words", {
        "display/theme": "purple", "display/font_scale": "huge", "display/reduce_motion": "maybe",
        "display/dyslexic_font": "sometimes", "timer/end": "soon", "timer/total": "abc",
        "timer/paused": "x", "timer/last_minutes": "abc", "timer/show_numbers": "perhaps",
        "lock/enabled": "yes", "lock/delay": "later"}),
    ("empty values", {
        "display/theme": "", "display/font_scale": "", "display/reading_aid": "",
        "timer/end": "", "timer/total": "", "timer/paused": "", "timer/label": "",
        "timer/last_minutes": "", "timer/show_numbers": "", "lock/delay": ""}),
    ("negative numbers", {
        "display/font_scale": "-3", "timer/end": "-1", "timer/total": "-10",
        "timer/paused": "-5", "timer/last_minutes": "-5", "lock/delay": "-60"}),
    ("numbers out of range", {
        "display/theme": "1", "display/font_scale": "1000", "timer/end": "1e400",
        "timer/total": "99999999999", "timer/last_minutes": "99999"}),
    ("a paused timer that never ran", {
        "timer/total": "0", "timer/end": "0", "timer/paused": "1e9", "timer/label": "<b>x</b>"}),
]


class BadSettingsJourneys(JourneyCase):
    def test_broken_values_fall_back(self):
        for case, settings in BROKEN_SETTINGS:
            with self.subTest(case=case):
                app = self.launch(settings=settings)
                app.wait_headline("Tovelin")
                app.find("push button", "I'm overwhelmed", within=app.current_page())
                app.press(app.tab("More"))
                app.wait_headline("More")
                app.press(app.find("push button", "Visual timer"))
                page = app.wait_headline("Visual timer")
                app.find("push button", "Start|Pause|Continue", within=page)
                app.close()


if __name__ == "__main__":
    unittest.main()

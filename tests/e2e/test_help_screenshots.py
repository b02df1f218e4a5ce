"""Pictures of the overload page, the cards grid and the lock screen in every
palette, and of a card far longer than anyone would write, kept for a
reviewer to look at."""
import os
import sqlite3
import subprocess
import unittest

from test_help_and_lock import PIN, enter_pin, pin_settings, wait_locked, wait_unlocked
from tovelin_driver import SOURCE_DIR, JourneyCase, extents, wait_until

OUTPUT_DIR = os.environ.get("TOVELIN_SCREENSHOT_DIR",
                            os.path.join(SOURCE_DIR, "build", "test-output", "screenshots"))
THEMES = ["light", "dark", "soft", "contrast"]
LONG_CARD = " ".join(["Please-give-me-quiet"] * 480)[:10000]


def colour_count(path):
    result = subprocess.run(["identify", "-format", "%k", path], check=True,
                            stdout=subprocess.PIPE, text=True)
    return int(result.stdout)


def add_card(data_dir, text, symbol):
    with sqlite3.connect(os.path.join(data_dir, "tovelin.sqlite")) as db:
        db.execute("INSERT INTO cards (text, symbol, position) VALUES (?, ?, 0)", (text, symbol))


class HelpScreenshotJourneys(JourneyCase):
    def setUp(self):
        os.makedirs(OUTPUT_DIR, exist_ok=True)

    def shoot(self, app, page, moving=False):
        path = os.path.join(OUTPUT_DIR, f"{page}.png")
        if moving:
            # The breathing circle never stands still: take it as it is.
            subprocess.run(["import", "-window", app.window, path], check=True)
        else:
            app.screenshot(path)
        # A blank or unpainted window has a handful of colours at most.
        self.assertGreater(colour_count(path), 20, path)

    def test_help_and_lock_in_each_palette(self):
        for theme in THEMES:
            with self.subTest(theme=theme):
                app = self.launch(settings=pin_settings(PIN, **{"display/theme": theme}))
                wait_locked(app)
                self.shoot(app, f"lock-{theme}-360x520")
                enter_pin(app, "1357")
                app.find("label", "Wrong PIN. Please try again.")
                self.shoot(app, f"lock-wrong-{theme}-360x520")
                enter_pin(app, PIN)
                wait_unlocked(app)
                app.press(app.find("push button", "I'm overwhelmed"))
                page = app.wait_headline("Pause")
                self.shoot(app, f"overload-{theme}-360x520")
                app.press(app.find("push button", "Start breathing exercise", within=page))
                app.find("push button", "Stop breathing exercise", within=page)
                self.shoot(app, f"overload-breathing-{theme}-360x520", moving=True)
                app.press(app.tab("Cards"))
                app.wait_headline("Communication cards")
                self.shoot(app, f"cards-{theme}-360x520")
                app.resize(720, 600)
                self.shoot(app, f"cards-{theme}-720x600")
                app.close()

    def test_very_long_card_wraps_and_scrolls(self):
        app = self.launch(settings={"display/theme": "light"})
        app.wait_headline("Tovelin")
        add_card(app.data_dir, LONG_CARD, "🆘")
        add_card(app.data_dir, "\n".join(f"Line {n}" for n in range(1, 301)), "📝")
        app.press(app.tab("Cards"))
        cards = app.wait_headline("Communication cards")
        self.shoot(app, "cards-long-360x520")
        for card_start, picture in (("Please-give-me-quiet", "message-long"), ("Line 1", "message-lines")):
            card = app.find("push button", f"(?s){card_start}.*", within=cards, only_showing=False)
            app.set_focus(card)
            # The grid keeps even a long card at a few lines.
            self.assertLess(extents(card)[3], 220)
            app.press(card)
            page = app.wait_headline("Message")
            window_width = extents(page)[2]
            text = app.find("label", f"(?s){card_start}.*", within=page, only_showing=False)
            self.assertLessEqual(extents(text)[2], window_width)
            read = app.find("push button", "Read the message aloud")
            x, y, width, height = extents(read)
            self.assertLessEqual(y + height, 520)
            self.shoot(app, f"{picture}-360x520")
            # The page scrolls to the end of the text.
            app.set_focus(read)
            for _ in range(3):
                app.key("End")
            app.press(app.find("push button", "Back", within=app.header()))
            cards = app.wait_headline("Communication cards")
        app.press(app.find("push button", "Edit cards", only_showing=False))
        editor = app.wait_headline("Communication cards")
        edit = app.find("push button", "(?s)Edit card: Please-give-me-quiet.*", within=editor, only_showing=False)
        app.set_focus(edit)
        app.press(edit)
        app.find("dialog")
        self.shoot(app, "card-editor-long-360x520")
        app.key("Escape")
        wait_until(lambda: not app.find_all("dialog"), what="the dialog to close")


if __name__ == "__main__":
    unittest.main()

"""Journeys through the window's frame: tabs, the stack, keyboard shortcuts,
a second start that hands over an action, and what a screen reader meets."""
import unittest

from tovelin_driver import (JourneyCase, accessibility_problems, controls, describe, extents, identity,
                            name, reading_order, role, tree_text, wait_until)

# Tab title and the headline of its root page.
TABS = [
    ("Start", "Tovelin"),
    ("Insights", "Insights"),
    ("Plan", "Energy plan"),
    ("Cards", "Communication cards"),
    ("More", "More"),
]


TALL_WINDOW = 1900


def spoken(acc):
    return f"{role(acc)} {name(acc)!r}"


class TabJourneys(JourneyCase):
    def setUp(self):
        self.app = self.launch()
        self.app.wait_headline("Tovelin")

    def test_each_tab_shows_its_page(self):
        # From every tab to every other, so no pair of pages leaves a trace.
        order = [1, 0, 2, 4, 3, 1, 4, 0, 3, 2, 0]
        for index in order:
            title, headline = TABS[index]
            with self.subTest(tab=title):
                self.app.press(self.app.tab(title))
                page = self.app.wait_headline(headline)
                self.assertEqual(name(page), headline)
                self.assertEqual(self.app.selected_tab(), title)

    def test_ctrl_number_chooses_the_tab(self):
        for number in [3, 5, 2, 4, 1]:
            title, headline = TABS[number - 1]
            with self.subTest(keys=f"ctrl+{number}"):
                self.app.key(f"ctrl+{number}")
                self.app.wait_headline(headline)
                wait_until(lambda: self.app.selected_tab() == title, what=f"tab {title} selected")

    def test_open_plan_from_a_second_start(self):
        status, output = self.app.run_second("--open=plan")
        self.assertEqual(status, 0, output)
        self.app.wait_headline("Energy plan")
        self.assertEqual(self.app.selected_tab(), "Plan")


class StackJourneys(JourneyCase):
    def setUp(self):
        self.app = self.launch()
        self.app.press(self.app.tab("More"))
        self.app.wait_headline("More")

    def open_timer(self):
        self.app.press(self.app.find("push button", "Visual timer"))
        self.app.wait_headline("Visual timer")
        self.assertTrue(self.back_button_showing())

    def back_button_showing(self):
        return bool(self.app.find_all("push button", "Back", within=self.app.header()))

    def test_back_button_returns_to_the_menu(self):
        self.open_timer()
        self.app.press(self.app.find("push button", "Back", within=self.app.header()))
        self.app.wait_headline("More")
        wait_until(lambda: not self.back_button_showing(), what="the back button to hide")

    def test_keys_go_back_one_page(self):
        for keys in ["Escape", "alt+Left"]:
            with self.subTest(keys=keys):
                self.open_timer()
                self.app.key(keys)
                self.app.wait_headline("More")

    def test_current_tab_returns_to_its_root(self):
        self.open_timer()
        self.app.press(self.app.tab("More"))
        self.app.wait_headline("More")
        # Once more on the root page: nothing happens, the menu stays.
        self.app.press(self.app.tab("More"))
        self.app.wait_headline("More")
        self.assertEqual(self.app.selected_tab(), "More")


class StartPageLayoutJourneys(JourneyCase):
    # Window width, then the widths of the Insights and Energy plan cards, the
    # third and fourth of the five small cards a new profile shows (My moods,
    # Triggers, Insights, Energy plan, Routines): one column, two, and three
    # where the last card, Routines, spans the rest of its row. The page has 16
    # padding, cards 12 apart.
    LAYOUTS = [
        (360, [328, 328]),
        (700, [328, 328]),
        (1100, [348, 348]),
    ]

    def test_cards_share_the_row_by_columns(self):
        app = self.launch()
        app.wait_headline("Tovelin")
        for width, expected in self.LAYOUTS:
            with self.subTest(width=width):
                app.resize(width, 800)
                cards = [app.find("push button", title, within=app.current_page())
                         for title in ("Insights", "Energy plan")]
                widths = [extents(card)[2] for card in cards]
                for got, wanted in zip(widths, expected):
                    self.assertAlmostEqual(got, wanted, delta=1, msg=f"card widths {widths}")


class ScreenReaderJourneys(JourneyCase):
    def assert_usable(self, what):
        problems = accessibility_problems(self.app)
        self.assertEqual(problems, [], f"{what}:\n{tree_text(self.app.root)}")

    def test_every_button_has_a_name_and_a_press(self):
        self.app = self.launch(size=(1100, 800))
        self.app.wait_headline("Tovelin")
        self.assert_usable("start page")
        self.app.press(self.app.tab("More"))
        self.app.wait_headline("More")
        self.assert_usable("More page")
        self.app.press(self.app.find("push button", "Visual timer"))
        self.app.wait_headline("Visual timer")
        self.assert_usable("timer page")

    def test_pages_are_read_with_their_headings(self):
        # The header's title first, then the page's own headings.
        pages = [
            (None, "Tovelin", ["Good (morning|evening)|Hello"]),
            ("More", "More", ["Everyday life", "App"]),
            ("Visual timer", "Visual timer", ["Duration", "What is the time for\\?"]),
        ]
        self.app = self.launch(size=(1100, 1200))
        for opener, headline, headings in pages:
            with self.subTest(page=headline):
                if opener == "More":
                    self.app.press(self.app.tab("More"))
                elif opener is not None:
                    self.app.press(self.app.find("push button", opener))
                page = self.app.wait_headline(headline)
                self.app.find("heading", headline, within=self.app.header())
                for heading in headings:
                    self.app.find("heading", heading, within=page)

    def test_tab_walks_pages_in_reading_order(self):
        for size in [(360, 520), (1100, 800)]:
            with self.subTest(size=size):
                self.app = self.launch(size=size)
                self.app.wait_headline("Tovelin")
                self.assert_tab_order_is_reading_order("start page", size)
                self.app.key("ctrl+5")
                self.app.wait_headline("More")
                self.app.set_focus(self.app.find("push button", "Visual timer"))
                self.app.key("Return")
                self.app.wait_headline("Visual timer")
                self.assert_tab_order_is_reading_order("timer page", size)

    def assert_tab_order_is_reading_order(self, what, size):
        # A window tall enough for the whole page shows every control in the
        # same layout; Tab must reach them all in the small one too.
        width, height = size
        self.app.resize(width, TALL_WINDOW)
        expected = reading_order(controls(self.app))
        self.app.resize(width, height)
        # A page that has just opened: the first Tab starts reading it.
        before = self.app.focused()
        self.app.key("Tab")
        self.assertEqual(spoken(self.app.wait_focus_moves(before)), spoken(expected[0]),
                         f"{what}: the first Tab")
        stops = self.app.tab_walk()
        keys = [identity(acc) for acc in stops]
        missing = [describe(acc) for acc in expected if identity(acc) not in keys]
        self.assertEqual(missing, [], f"{what}: controls Tab never reaches")
        # The walk is a cycle: start it where reading starts. Focus may scroll
        # the page, so compare what is heard rather than where it is.
        first = keys.index(identity(expected[0]))
        walked = [spoken(acc) for acc in stops[first:] + stops[:first]]
        self.assertEqual(walked, [spoken(acc) for acc in expected], what)
        self.assertEqual(self.app.hidden_stops, [], f"{what}: focus out of sight")


if __name__ == "__main__":
    unittest.main()

"""Every page in English and German, walked the way a keyboard and screen
reader user finds them: from the five tabs, following every row and card
that opens a page. In German no visible text may still be the English
source text; in both languages every control needs a name and must be on
the Tab path. The German pages are photographed at 360 x 520, and the
pictures of the software centre are made on the way."""
import datetime
import os
import re
import shutil
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

from tovelin_driver import (SOURCE_DIR, JourneyCase, JourneyError, children, controls, describe, extents, identity,
                            locale_environment, name, part_of_combo_box, role, takes_focus, unnamed_controls,
                            visible_texts, wait_until)

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "translations"))
import check_translations  # noqa: E402

LUPDATE = "/usr/lib/qt6/bin/lupdate"
OUTPUT_DIR = os.environ.get("TOVELIN_SCREENSHOT_DIR",
                            os.path.join(SOURCE_DIR, "build", "test-output", "screenshots"))
# With this set, the software centre's pictures are written into packaging/.
APPSTREAM_DIR = os.path.join(SOURCE_DIR, "packaging", "screenshots")
SMALL = (360, 520)
TALL = (360, 1900)

# Texts that are the same in both languages.
ALLOWED = {"Snack", "neutral", "Start", "PIN", "Tovelin", "OK", "App", "Plan", "Pause", "Stress", "Stress:", "Name", "Neutral", "Normal",
           "Minute", "Text", "Symbol (optional)", "April", "August", "September", "November", "Version", "Version %1",
           "Links", "Website", "Masking", "Stimming"}

# Rows that open something outside the program, or change or send data.
NOT_FOLLOWED = re.compile(
    r"(?i).*(remove|delete|entfern|lösch|restore|wiederherst|import|switch|wechs|reset|zurücksetz|hide for today|"
    r"ausblenden|feedback|website|^icon:|^symbol:|save|speicher|export|create|erstell|share|teilen|open file|"
    r"datei öffnen|send|senden|stop|beend).*")

# The knowledge articles' buttons, which are no full-width rows.
RELATED_BUTTONS = re.compile(r"Open .*|.* öffnen")

# The pages the software centre shows, by their English and German headlines.
APPSTREAM_PAGES = {"Tovelin": "start", "Mood": "checkin", "Stimmung": "checkin", "Insights": "insights",
                   "Einblicke": "insights", "Pause": "overload"}


# Day and month names that a fixed English date format would leave behind.
ENGLISH_DATE_WORDS = re.compile(r"\b(Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday|January|February|"
                                r"March|May|June|July|October|December|Mon|Tue|Wed|Thu|Fri|Sat|Sun)\b")
GERMAN_WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
GERMAN_MONTHS = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
                 "November", "Dezember"]


def english_patterns():
    """Every source text of the program as a pattern of what it looks like
    on the screen (placeholders stand for any text)."""
    folder = tempfile.mkdtemp(prefix="tovelin-sources-")
    try:
        copy = os.path.join(folder, "app_de.ts")
        shutil.copyfile(os.path.join(SOURCE_DIR, "resources", "translations", "app_de.ts"), copy)
        check_translations.run_lupdate(LUPDATE, SOURCE_DIR, copy)
        tree = ET.parse(copy)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    patterns = {}
    for message in tree.getroot().iter("message"):
        translation = message.find("translation")
        if translation is not None and translation.get("type") in ("vanished", "obsolete"):
            continue
        if message.get("numerus") == "yes":
            continue  # English shows their plural forms, not the source
        source = message.findtext("source") or ""
        words = check_translations.PLACEHOLDER.sub("", source)
        if source in ALLOWED or len(re.findall(r"[A-Za-z]", words)) < 2:
            continue
        parts = check_translations.PLACEHOLDER.split(source)
        patterns[source] = re.compile("(?s)" + "(.+?)".join(re.escape(part) for part in parts))
    return patterns


def slug(text):
    plain = text.lower().translate(str.maketrans({"ä": "ae", "ö": "oe", "ü": "ue", "ß": "ss"}))
    return re.sub(r"[^a-z0-9]+", "-", plain).strip("-")[:40] or "page"


class PageWalk:
    """Depth first through every page: visit, check, follow each row, go back."""

    def __init__(self, case, app, german):
        self.case = case
        self.app = app
        self.german = german
        self.patterns = english_patterns() if german else {}
        self.visited = []
        self.texts = {}
        self.failures = []
        self.shots = 0

    # where we are

    def headline(self):
        return self.app.headline() or ""

    def dialogs(self):
        return self.app.find_all("dialog") + self.app.find_all("popup menu")

    def back(self):
        header = self.app.header()
        buttons = [b for b in self.app.find_all("push button", within=header)
                   if name(b) in ("Back", "Zurück")]
        if not buttons:
            raise JourneyError(f"no back button on {self.headline()!r}")
        self.app.press(buttons[0])

    def open_tab(self, index):
        tabs = self.app.find_all("page tab", within=self.app.find("page tab list"))
        self.app.press(tabs[index])
        wait_until(lambda: self.app.current_page() is not None and self.app.selected_tab() == name(tabs[index]),
                   what=f"tab {name(tabs[index])}")
        self.app.wait_still()

    def navigate(self, path):
        """Back to a page by the way it was found: the tab, then the rows."""
        self.open_tab(path[0])
        self.app.press(self.app.tab(self.app.selected_tab()))
        for row in path[1:]:
            before = self.headline()
            self.app.press(self.app.find("push button", re.escape(row), within=self.app.current_page(),
                                         only_showing=False))
            wait_until(lambda: self.headline() != before, what=f"the page behind {row!r}")
            self.app.wait_still()

    # the checks

    def fail(self, page, problem):
        self.failures.append(f"{page}: {problem}")

    def check_texts(self, page):
        texts = visible_texts(self.app, within=self.app.find("frame"))
        self.texts[page] = texts
        for text in texts:
            if self.german and ENGLISH_DATE_WORDS.search(text):
                self.fail(page, f"English date in {text!r}")
            for source, pattern in self.patterns.items():
                if pattern.fullmatch(text):
                    self.fail(page, f"English text {text!r} (source {source!r})")
                    break

    def check_controls(self, page):
        for problem in unnamed_controls(self.app):
            self.fail(page, f"no name: {problem}")
        expected = [control for control in controls(self.app) if not part_of_combo_box(control)]
        try:
            stops = self.app.tab_walk(limit=200)
        except JourneyError as error:
            self.fail(page, f"Tab: {error}")
            return
        reached = {identity(stop) for stop in stops}
        for control in expected:
            # A disabled control is rightly left out; one that takes focus is not.
            if identity(control) not in reached and takes_focus(control) and not in_reached_table(control, reached):
                self.fail(page, f"Tab never reaches {describe(control)}")

    def photograph(self, page):
        kind = APPSTREAM_PAGES.get(page)
        if not self.german and kind is None:
            return
        self.app.resize(*SMALL)
        if self.german:
            self.shots += 1
            self.app.screenshot(os.path.join(OUTPUT_DIR, f"de-{self.shots:02d}-{slug(page)}.png"))
        if kind is not None:
            language = "de" if self.german else "en"
            self.app.screenshot(os.path.join(OUTPUT_DIR, "appstream", f"{kind}-{language}.png"))
            if os.environ.get("TOVELIN_UPDATE_APPSTREAM_SCREENSHOTS"):
                shutil.copyfile(os.path.join(OUTPUT_DIR, "appstream", f"{kind}-{language}.png"),
                                os.path.join(APPSTREAM_DIR, f"{kind}-{language}.png"))
        self.app.resize(*TALL)

    # the walk

    def rows(self):
        """The full-width rows and cards of the page (what opens pages), and
        the knowledge articles' buttons; in reading order."""
        page = self.app.current_page()
        width = extents(page)[2]
        found = []
        for button in self.app.find_all("push button", within=page):
            text = name(button)
            if not text or NOT_FOLLOWED.fullmatch(text) or text in found:
                continue
            if extents(button)[2] >= 0.8 * (width - 32) or RELATED_BUTTONS.fullmatch(text):
                found.append(text)
        return found

    def visit(self, path):
        page = self.headline()
        if page in self.visited:
            return
        self.visited.append(page)
        # Read before Tab scrolls the page.
        rows = self.rows()
        self.check_texts(page)
        # The picture before Tab puts a focus ring on it.
        self.photograph(page)
        self.check_controls(page)
        for row in rows:
            self.follow(path, page, row)

    def follow(self, path, page, row):
        if self.headline() != page:
            self.navigate(path)
        buttons = self.app.find_all("push button", re.escape(row), within=self.app.current_page(),
                                    only_showing=False)
        if not buttons:
            return  # the page changed while we were away
        if os.environ.get("TOVELIN_WALK_TRACE"):
            print(f"{' > '.join(str(step) for step in path)} > {row}", file=sys.stderr, flush=True)
        try:
            self.app.press(buttons[0])
        except Exception as error:  # the program did not answer the screen reader
            self.fail(page, f"pressing {row!r}: {error}")
            wait_until(lambda: self.app.current_page() is not None, 30.0, "the program to answer again")
            return
        try:
            wait_until(lambda: self.headline() != page or self.dialogs(), timeout=5.0)
        except JourneyError:
            return  # the row did something in place
        if self.dialogs() and self.headline() == page:
            self.app.key("Escape")
            wait_until(lambda: not self.dialogs(), what=f"the dialog of {row!r} to close")
            return
        self.app.wait_still()
        self.visit(path + [row])
        try:
            self.back()
            wait_until(lambda: self.headline() == page, timeout=5.0, what=f"the way back to {page!r}")
        except JourneyError:
            self.navigate(path)
        self.app.wait_still()

    def run(self):
        self.app.resize(*TALL)
        # The welcome page of a new profile comes first.
        if self.headline() != "Tovelin":
            self.visit(["welcome"])
            self.back()
            wait_until(lambda: self.headline() == "Tovelin", what="the start page")
        tab_count = len(self.app.find_all("page tab", within=self.app.find("page tab list")))
        for index in range(tab_count):
            self.open_tab(index)
            self.visit([index])
        return self.failures


def in_reached_table(control, reached):
    """A table (the calendar's month) is one Tab stop: Tab reaches one cell and
    the arrow keys the others."""
    table = control.parent
    return (table is not None and role(table) == "table"
            and any(identity(cell) in reached for cell in children(table)))


class LanguageJourneys(JourneyCase):
    def setUp(self):
        os.makedirs(os.path.join(OUTPUT_DIR, "appstream"), exist_ok=True)

    def walk(self, locale, german):
        app = self.launch(environment=locale_environment(locale), welcome=True)
        walk = PageWalk(self, app, german)
        failures = walk.run()
        self.assertGreater(len(walk.visited), 10, walk.visited)
        self.assertEqual(failures, [], "\n".join(failures))
        return walk

    def test_every_page_in_german(self):
        walk = self.walk("de_DE.UTF-8", True)
        for page in ("Wissen", "Hilfe", "Über Tovelin", "Lizenz", "Reizüberflutung", "Autistischer Burnout"):
            self.assertIn(page, walk.visited)
        # The start page's date in the German form "Donnerstag, 24. Dezember".
        today = datetime.date.today()
        date = f"{GERMAN_WEEKDAYS[today.weekday()]}, {today.day}. {GERMAN_MONTHS[today.month - 1]}"
        self.assertIn(date, walk.texts["Tovelin"])

    def test_every_page_in_english(self):
        walk = self.walk("C.UTF-8", False)
        for page in ("Knowledge", "Help", "About", "License", "Sensory overload", "Autistic burnout"):
            self.assertIn(page, walk.visited)


if __name__ == "__main__":
    unittest.main()

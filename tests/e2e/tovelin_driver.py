"""Drives the real tovelin the way a person with a screen reader or a
keyboard does: controls are found by role and name in the accessibility tree,
pressed through AT-SPI or reached by keys sent to the X window.

Runs inside tests/e2e/run-headless.sh (Xvfb, a private session bus and the
accessibility bus). Every start gets a fresh data folder of its own.

    with Tovelin.start(settings={"display/theme": "dark"}) as app:
        app.press(app.find("page tab", "More"))
        app.wait_headline("More")

Waiting is always for a state, by polling with a deadline; nothing sleeps
for a fixed time.
"""
import configparser
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest
import warnings

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

# A press waits for the program to carry it out: building a page can take
# more than libatspi's 0.8 s on a loaded machine. A hang still fails, later.
Atspi.set_timeout(10000, 30000)

# libatspi flags its own action and component calls as deprecated.
warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.dirname(os.path.dirname(HERE))
EXECUTABLE = os.environ.get("TOVELIN_EXECUTABLE",
                            os.path.join(SOURCE_DIR, "build", "src", "app", "tovelin"))
DEFAULT_TIMEOUT = 10.0
STARTUP_TIMEOUT = 30.0

# Lines of the program's output that are QML faults: warnings, binding loops,
# script errors. Anything matching fails the journey.
FAULT_PATTERNS = [re.compile(p) for p in (
    r"qml:", r"TypeError", r"ReferenceError", r"Warning:", r"Error:",
    r"qrc:/.*:\d+", r"Binding loop", r"Unable to assign", r"QML \w+:",
    # The sanitizer build runs these journeys too.
    r"runtime error:", r"ERROR: \w*Sanitizer",
)]
# Known platform lines that say nothing about our QML.
HARMLESS_PATTERNS = [re.compile(p) for p in (
    r"Failed to set fd limit",
)]


class JourneyError(AssertionError):
    pass


# --- the accessibility tree ------------------------------------------------

def children(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(acc, depth=0):
    """(depth, node) for acc and everything below it, depth first."""
    yield depth, acc
    for child in children(acc):
        yield from walk(child, depth + 1)


def role(acc):
    return acc.getRoleName()


def name(acc):
    return acc.name or ""


def description(acc):
    return acc.description or ""


def field_text(acc):
    """What a text field holds."""
    return acc.queryText().getText(0, -1)


def states(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def actions(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        return [action.getName(i) for i in range(action.nActions)]


def extents(acc):
    """(x, y, width, height) on the screen."""
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def identity(acc):
    return (acc.get_process_id(), acc.path)


def same(a, b):
    return a is not None and b is not None and identity(a) == identity(b)


def describe(acc):
    try:
        return f"{role(acc)} {name(acc)!r} at {extents(acc)}"
    except Exception:
        return "a node that has left the tree"


def wait_until(predicate, timeout=None, what="a condition", interval=0.05):
    """Polls predicate() until it gives something truthy and returns that.
    Exceptions count as "not yet": nodes vanish while they are read."""
    deadline = time.monotonic() + (DEFAULT_TIMEOUT if timeout is None else timeout)
    last_error = None
    while True:
        try:
            result = predicate()
            if result:
                return result
        except Exception as error:  # a node that went away while read
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise JourneyError(f"timed out waiting for {what}{detail}")
        time.sleep(interval)


def matches(acc, role_=None, name_=None, only_showing=True):
    return ((role_ is None or role(acc) == role_)
            and (name_ is None or re.fullmatch(name_, name(acc)) is not None)
            and (not only_showing or showing(acc)))


def find_all(root, role_=None, name_=None, only_showing=True):
    return [acc for _, acc in walk(root) if matches(acc, role_, name_, only_showing)]


# --- X input --------------------------------------------------------------

def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, text=True,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE).stdout


# --- the program ----------------------------------------------------------

def write_settings(data_dir, settings):
    """Prepares the device-wide settings store before the program starts.
    Keys are "group/key" as the program uses them."""
    store = configparser.RawConfigParser()
    store.optionxform = str
    for key, value in settings.items():
        group, _, option = key.rpartition("/")
        group = group or "General"
        if not store.has_section(group):
            store.add_section(group)
        store.set(group, option, str(value))
    path = os.path.join(data_dir, "settings.ini")
    with open(os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "w") as out:
        store.write(out, space_around_delimiters=False)


def read_settings(data_dir):
    store = configparser.RawConfigParser()
    store.optionxform = str
    store.read(os.path.join(data_dir, "settings.ini"))
    values = {}
    for group in store.sections():
        for option, value in store.items(group):
            values[option if group == "General" else f"{group}/{option}"] = value
    return values


def fault_lines(text):
    """Lines of program output that show a QML fault."""
    found = []
    for line in text.splitlines():
        if any(p.search(line) for p in HARMLESS_PATTERNS):
            continue
        if any(p.search(line) for p in FAULT_PATTERNS):
            found.append(line)
    return found


class Tovelin:
    """One running tovelin with its own data folder, home and output log."""

    def __init__(self, folder, data_dir, environment, process, log_path):
        self.folder = folder
        self.data_dir = data_dir
        self.environment = environment
        self.process = process
        self.log_path = log_path
        self.root = None
        self.window = None
        self.closed = False

    @property
    def home(self):
        """The home folder the program was given (its documents folder,
        when the journey makes one, is home/Documents)."""
        return self.environment["HOME"]

    @classmethod
    def start(cls, settings=None, arguments=(), environment=None, size=None, prepare=None, welcome=False,
              wrapper=()):
        folder = tempfile.mkdtemp(prefix="tovelin-journey-")
        data_dir = os.path.join(folder, "data")
        os.mkdir(data_dir, 0o700)
        if settings:
            write_settings(data_dir, settings)
        if prepare:
            prepare(data_dir)
        home = os.path.join(folder, "home")
        os.mkdir(home, 0o700)
        env = dict(os.environ)
        env.update({
            "TOVELIN_DATA_DIR": data_dir,
            # Nothing the program or Qt writes may reach the real home folder.
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
            "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        # In a sanitizer build the program is still checked for memory errors, but
        # not for leaks at exit: Qt unloads the xcb and accessibility plugins first,
        # so what they keep shows as an unknown module that no suppression can name.
        # The back end and the QML are leak-checked by their own tests.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] = env["ASAN_OPTIONS"] + ":detect_leaks=0"
        env.pop("QT_QUICK_CONTROLS_STYLE", None)
        env.pop("QT_SCALE_FACTOR", None)
        if environment:
            env.update(environment)
        log_path = os.path.join(folder, "tovelin.log")
        with open(log_path, "wb") as log:
            process = subprocess.Popen([*wrapper, EXECUTABLE, *arguments], env=env, stdout=log,
                                       stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        app = cls(folder, data_dir, env, process, log_path)
        try:
            app.root = app._wait_for_tree()
            app.window = app._wait_for_window()
            wait_until(app.current_page, STARTUP_TIMEOUT, "the first page")
            if not welcome:
                app.close_welcome()
            if size:
                app.resize(*size)
        except BaseException:
            app.close(check=False)
            raise
        return app

    WELCOME_HEADLINES = ("Welcome", "Willkommen")

    def close_welcome(self):
        """A new profile starts with the welcome page on top of the start
        page; journeys about other things begin without it. A start without
        a window (in the background, or locked) shows it later, if at all."""
        if self.window is None:
            return
        try:
            self.wait_still(timeout=3)
        except JourneyError:
            pass  # a page that moves (the breathing circle) never stands still
        page = self.current_page()
        if page is not None and name(page) in self.WELCOME_HEADLINES:
            self.key("Escape")
            wait_until(lambda: self.headline() not in self.WELCOME_HEADLINES and self.current_page() is not None,
                       what="the welcome page to close")

    def __enter__(self):
        return self

    def __exit__(self, kind, error, trace):
        self.close(check=kind is None)

    # start and stop

    def _wait_for_tree(self):
        def application():
            if self.process.poll() is not None:
                return "ended"
            for candidate in children(pyatspi.Registry.getDesktop(0)):
                if candidate.get_process_id() == self.process.pid and candidate.childCount > 0:
                    return candidate
            return None
        found = wait_until(application, STARTUP_TIMEOUT, "tovelin on the accessibility bus")
        if found == "ended":
            raise JourneyError(f"tovelin ended with {self.process.returncode}:\n{self.output()}")
        return found

    def _wait_for_window(self):
        pid = str(self.process.pid)
        window = wait_until(lambda: xdotool("search", "--onlyvisible", "--pid", pid).split(),
                            STARTUP_TIMEOUT, "the X window")[0]
        # No window manager runs: give the window the keyboard ourselves.
        xdotool("windowfocus", "--sync", window)
        return window

    def output(self):
        with open(self.log_path, "rb") as log:
            return log.read().decode("utf-8", "replace")

    def faults(self):
        return fault_lines(self.output())

    def assert_no_faults(self):
        found = self.faults()
        if found:
            raise JourneyError("QML faults in the output:\n" + "\n".join(found))

    def close(self, check=True):
        """Ends the program and removes its folder; with check, a program
        that crashed or printed QML faults fails the journey."""
        if self.closed:
            return
        self.closed = True
        try:
            crashed = self.process.poll()
            if crashed is None:
                self.process.terminate()
                try:
                    self.process.wait(10)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
            if check:
                if crashed is not None:
                    raise JourneyError(f"tovelin ended by itself with {crashed}:\n{self.output()}")
                self.assert_no_faults()
        finally:
            shutil.rmtree(self.folder, ignore_errors=True)

    def run_second(self, *arguments, timeout=30):
        """Starts tovelin once more with the same data folder and session, as
        the desktop's actions do; returns its exit status and output."""
        result = subprocess.run([EXECUTABLE, *arguments], env=self.environment, timeout=timeout,
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT)
        return result.returncode, result.stdout.decode("utf-8", "replace")

    def settings(self):
        return read_settings(self.data_dir)

    # finding

    def find_all(self, role_=None, name_=None, within=None, only_showing=True):
        return find_all(within or self.root, role_, name_, only_showing)

    def find(self, role_=None, name_=None, within=None, only_showing=True, timeout=None):
        """The first node matching role and a regular expression for its whole
        name; waits until one shows."""
        return wait_until(lambda: next(iter(self.find_all(role_, name_, within, only_showing)), None),
                          timeout, f"{role_} {name_!r}")

    def wait_gone(self, role_=None, name_=None, within=None, timeout=None):
        wait_until(lambda: not self.find_all(role_, name_, within), timeout,
                   f"{role_} {name_!r} to go away")

    def header(self):
        return self.find("tool bar")

    def headline(self):
        """What the header's title says (its first text; the profile's name
        below it is read as "Profile: ...")."""
        for acc in self.find_all(within=self.header()):
            if role(acc) in ("heading", "label") and not name(acc).startswith("Profile: "):
                return name(acc)
        return None

    def current_page(self):
        """The page on top of the stack: the showing page tab outside the tab bar."""
        pages = [p for p in self.find_all("page tab") if role(p.parent) != "page tab list"]
        return pages[-1] if pages else None

    def wait_headline(self, text, timeout=None):
        """Waits until the header and the showing page both carry this headline
        and the stack has settled (no page of another name shows)."""
        def settled():
            pages = [p for p in self.find_all("page tab") if role(p.parent) != "page tab list"]
            return (len(pages) == 1 and name(pages[0]) == text and self.headline() == text
                    and pages[0])
        return wait_until(settled, timeout, f"the page {text!r}")

    def tab(self, title):
        return self.find("page tab", re.escape(title), within=self.find("page tab list"))

    def selected_tab(self):
        tabs = self.find_all("page tab", within=self.find("page tab list"))
        chosen = [t for t in tabs if "selected" in states(t)]
        return name(chosen[0]) if len(chosen) == 1 else None

    # acting

    def press(self, acc):
        """The Press action a screen reader runs. Qt 6.4 gives buttons a Press
        of its own that does nothing; ours, from Accessible.onPressAction, is
        the last one."""
        names = actions(acc)
        if "Press" not in names:
            raise JourneyError(f"no Press action on {describe(acc)}")
        index = len(names) - 1 - names[::-1].index("Press")
        if not acc.queryAction().doAction(index):
            raise JourneyError(f"Press refused by {describe(acc)}")

    def set_focus(self, acc):
        """Moves keyboard focus to a control, as a screen reader does."""
        names = actions(acc)
        if "SetFocus" not in names:
            raise JourneyError(f"no SetFocus on {describe(acc)}")
        acc.queryAction().doAction(names.index("SetFocus"))
        wait_until(lambda: "focused" in states(acc), what=f"focus on {describe(acc)}")

    def key(self, *keys):
        """Keys to the window, as typed: key("Tab"), key("ctrl+3")."""
        xdotool("key", "--window", self.window, "--delay", "40", *keys)

    def type_text(self, text):
        xdotool("type", "--window", self.window, "--delay", "30", text)

    def focused(self):
        """The deepest node with keyboard focus (Qt marks focus scopes too)."""
        best, best_depth = None, -1
        for depth, acc in walk(self.root):
            if depth > best_depth and acc.getState().contains(pyatspi.STATE_FOCUSED):
                best, best_depth = acc, depth
        return best

    def wait_focus_moves(self, previous, timeout=2.0):
        def moved():
            now = self.focused()
            return now if now is not None and not same(now, previous) else None
        return wait_until(moved, timeout, f"focus to move on from {describe(previous)}")

    def tab_walk(self, limit=80):
        """Presses Tab until focus comes round to where it started. Returns the
        stops in Tab order; fails when focus sticks or loops short. Stops
        that were out of sight while focused end up in hidden_stops."""
        start = self.focused()
        if start is None:
            self.key("Tab")
            start = wait_until(self.focused, 2.0, "the first focus")
        order = [start]
        self.hidden_stops = []
        while len(order) <= limit:
            self.key("Tab")
            now = self.wait_focus_moves(order[-1])
            # The page scrolls to the focus; give it a moment to get there.
            try:
                wait_until(lambda: showing(now), 1.0)
            except JourneyError:
                self.hidden_stops.append(describe(now))
            if same(now, order[0]):
                return order
            if len(order) > 1 and same(now, order[1]):
                return order[1:]  # the start was not itself a Tab stop
            if any(same(now, stop) for stop in order):
                raise JourneyError(f"Tab loops back to {describe(now)} before reaching the start")
            order.append(now)
        raise JourneyError(f"no Tab cycle within {limit} stops")

    def resize(self, width, height):
        """Sets the window's size the way a window manager would."""
        xdotool("windowsize", self.window, str(width), str(height))
        wait_until(lambda: self._geometry()[2:] == (width, height), what=f"a {width}x{height} window")
        self.wait_still()

    def _geometry(self):
        text = xdotool("getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=", 1) for line in text.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def wait_still(self, settle=0.3, timeout=None):
        """Waits until the picture of the window stops changing (transitions
        and layout have finished)."""
        previous = {"grab": None, "since": time.monotonic()}

        def still():
            grab = subprocess.run(["import", "-window", self.window, "rgb:-"], check=True,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
            now = time.monotonic()
            if grab != previous["grab"]:
                previous.update(grab=grab, since=now)
                return False
            return now - previous["since"] >= settle
        wait_until(still, timeout, "the window to stop changing", interval=0.1)

    def screenshot(self, path):
        self.wait_still()
        subprocess.run(["import", "-window", self.window, path], check=True)
        return path


# --- checks that many journeys share ---------------------------------------

def accessibility_problems(app):
    """Buttons and tabs a screen reader user could not use: no name, or no
    Press that does something (Qt 6.4 adds a working one only through
    Accessible.onPressAction, as a second Press)."""
    problems = []
    dialogs = app.find_all("dialog")
    top = dialogs[-1] if dialogs else app.root
    for _, acc in walk(top):
        if not showing(acc):
            continue
        kind = role(acc)
        in_tab_bar = kind == "page tab" and role(acc.parent) == "page tab list"
        if kind not in ("push button", "toggle button", "check box", "radio button") and not in_tab_bar:
            continue
        if not name(acc).strip():
            problems.append(f"unnamed {describe(acc)}")
        presses = actions(acc).count("Press")
        if kind == "push button" and presses < 2:
            problems.append(f"no working Press on {describe(acc)}")
        if in_tab_bar and presses < 1:
            problems.append(f"no Press on {describe(acc)}")
    return problems


def region(acc):
    """0 for the header, 1 for the page, 2 for the tab bar: the order in which
    a person reads the window, whatever part of the page is scrolled in."""
    parent = acc
    while parent is not None:
        kind = role(parent)
        if kind == "tool bar":
            return 0
        if kind == "page tab list":
            return 2
        if kind == "frame":
            break
        parent = parent.parent
    return 1


def reading_order(nodes):
    """Nodes sorted as a person reads the window: header, page, tab bar; in
    each, top to bottom, then left to right within a row."""
    return sorted(nodes, key=lambda acc: (region(acc), extents(acc)[1], extents(acc)[0]))


def controls(app):
    """The showing controls a keyboard user should reach, in the window or
    the open dialog."""
    dialogs = app.find_all("dialog")
    found = []
    for acc in app.find_all(within=dialogs[-1] if dialogs else None):
        kind = role(acc)
        if kind == "page tab" and role(acc.parent) != "page tab list":
            continue  # a page of the stack, not a tab
        if kind in ("push button", "page tab", "check box", "radio button", "toggle button",
                    "text", "password text", "slider", "spin button", "combo box"):
            found.append(acc)
    return found


def locale_environment(locale):
    """The environment of a program started in another language, for
    Tovelin.start(environment=...): "de_DE.UTF-8" gives the German program."""
    return {"LANG": locale, "LC_ALL": locale, "LANGUAGE": locale.split(".")[0]}


INTERACTIVE_ROLES = ("push button", "toggle button", "check box", "radio button", "text", "password text",
                     "slider", "spin button", "combo box")


def part_of_combo_box(acc):
    """The text field that Qt puts inside every combo box, which the combo
    box's own name covers."""
    return role(acc) == "text" and acc.parent is not None and role(acc.parent) == "combo box"


def takes_focus(acc, timeout=1.0):
    """Whether the control can be given the keyboard focus at all (a disabled
    one cannot, though Qt 6.4 reports it as enabled)."""
    names = actions(acc)
    if "SetFocus" not in names:
        return True
    acc.queryAction().doAction(names.index("SetFocus"))
    try:
        wait_until(lambda: "focused" in states(acc), timeout, f"focus on {describe(acc)}")
        return True
    except JourneyError:
        return False


def unnamed_controls(app):
    """Showing controls of the window or the open dialog that a screen reader
    cannot name."""
    dialogs = app.find_all("dialog")
    found = []
    for acc in app.find_all(within=dialogs[-1] if dialogs else None):
        kind = role(acc)
        in_tab_bar = kind == "page tab" and role(acc.parent) == "page tab list"
        if (kind in INTERACTIVE_ROLES or in_tab_bar) and not name(acc).strip() and not part_of_combo_box(acc):
            found.append(describe(acc))
    return found


def visible_texts(app, within=None):
    """Every text a person sees or hears in the window: labels, headings,
    buttons, check boxes and the page titles."""
    texts = []
    for acc in app.find_all(within=within):
        if role(acc) in ("label", "heading", "static", "push button", "check box", "radio button",
                         "page tab", "toggle button", "combo box", "menu item", "list item"):
            text = name(acc).strip()
            if text:
                texts.append(text)
    return texts


def open_quick_check_in(app, emotion_word=None):
    """The start page's quick check-in: presses the card (or one of its faces
    by its emotion word) and waits for the mood page. Journeys use it once the
    mood page is part of the program."""
    card = app.find("push button", "How are you right now\\?")
    if emotion_word is None:
        app.press(card)
    else:
        app.press(app.find("push button", re.escape(emotion_word), within=card))
    return app.wait_headline("Mood")


def press_row(app, title):
    """A row of a long menu, as a keyboard user reaches it: focus scrolls it
    into view, then it is pressed. Rows below the fold are not showing."""
    row = app.find("push button", title, only_showing=False)
    app.set_focus(row)
    app.press(row)


def open_from_more(app, row, headline=None):
    """Opens a page from the More menu by its row; returns its headline."""
    app.press(app.tab("More"))
    app.wait_headline("More")
    press_row(app, row)
    return app.wait_headline(headline or row)


def file_name_field(app, dialog, field_name="File name"):
    """The file chooser's name field, once the dialog has opened: its first
    focus (the name field to save, the folder list to open) is given."""
    field = wait_until(lambda: next((a for _, a in walk(dialog)
                                     if role(a) == "text" and name(a) == field_name and showing(a)), None),
                       what="the file name field")
    wait_until(lambda: any("focused" in states(a) for _, a in walk(dialog)), what="the chooser's first focus")
    return field


def save_in_dialog(app, title, file_name=None):
    """Fills in the save dialog titled `title` as a keyboard user does: the
    name typed over the proposed one, then Return in the field. Returns the
    path the program was given: the proposed folder is the documents folder
    or, without one, the journey's home."""
    dialog = app.find("dialog", title)
    field = file_name_field(app, dialog)
    if file_name is not None:
        app.set_focus(field)
        app.key("ctrl+a")
        app.type_text(file_name)
    chosen = file_name if file_name is not None else field_text(field)
    app.set_focus(field)
    app.key("Return")
    app.wait_gone("dialog", title)
    documents = os.path.join(app.home, "Documents")
    return os.path.join(documents if os.path.isdir(documents) else app.home, chosen)


def cancel_dialog(app, title):
    """Closes a file dialog without choosing, by Escape."""
    app.find("dialog", title)
    app.key("Escape")
    app.wait_gone("dialog", title)


def open_in_dialog(app, title, path, timeout=None):
    """Opens a file in the open dialog titled `title` as a keyboard user does:
    the whole path typed into its name field and Return. The dialog goes once
    the page has read the file; `timeout` waits longer for a large one."""
    dialog = app.find("dialog", title)
    field = file_name_field(app, dialog)
    app.set_focus(field)
    app.key("ctrl+a")
    app.type_text(path)
    app.key("Return")
    app.wait_gone("dialog", title, timeout=timeout)


def tree_text(root):
    """The tree as indented lines, for failure messages."""
    lines = []
    for depth, acc in walk(root):
        try:
            flags = " ".join(sorted(states(acc) & {"showing", "focused", "selected", "checked"}))
            lines.append(f"{'  ' * depth}{role(acc)} {name(acc)!r} [{flags}] {','.join(actions(acc))}")
        except Exception:
            lines.append(f"{'  ' * depth}(gone)")
    return "\n".join(lines)


def without_file_overrides():
    """A command prefix under which root meets the folders' permissions as every
    other user does: the run loses the capabilities that pass or change them."""
    if os.geteuid() != 0:
        raise JourneyError("only root can give a folder to another user and then run without passing its permissions")
    return ["setpriv", "--inh-caps=-all",
            "--bounding-set=-dac_override,-dac_read_search,-fowner,-chown,-linux_immutable", "--"]


class JourneyCase(unittest.TestCase):
    """A journey: every launch gets a fresh data folder, is closed at the end
    and fails the test on a crash or a QML fault in its output."""

    def launch(self, **options):
        app = Tovelin.start(**options)
        self.addCleanup(app.close)
        return app


# --- the window as the window manager sees it ------------------------------

def close_window(window):
    """Asks the window to close as a window manager's close button does
    (WM_DELETE_WINDOW), which xdotool cannot send."""
    import ctypes
    import ctypes.util

    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    # An XEvent is 24 longs; the rest of the union stays empty.
                    ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    if not display:
        raise JourneyError("no X display to send the close request to")
    try:
        event = ClientMessage()
        event.type = 33  # ClientMessage
        event.window = int(window)
        event.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.format = 32
        event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.data[1] = 0  # CurrentTime
        if not x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(event)):
            raise JourneyError(f"the close request to window {window} was not sent")
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


def window_property(window, atom):
    """An X property of the window as xprop prints it, or None when unset."""
    result = subprocess.run(["xprop", "-id", str(window), atom], text=True,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    text = result.stdout.strip()
    if result.returncode != 0 or "not found" in text or "no such atom" in text:
        return None
    return text.split("=", 1)[1].strip() if "=" in text else None

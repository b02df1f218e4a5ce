"""Nothing typed is thrown away without asking: the keys and the header's
back button on a changed entry ask "Discard this entry?", with the keyboard on
"Keep editing"; an unchanged page closes at once. The edit dialogs ask too."""
import re
import unittest

from tovelin_driver import JourneyCase, name, open_from_more, open_quick_check_in, press_row, wait_until

QUESTION = re.escape("Discard this entry?")


def slider_value(slider):
    return slider.queryValue().currentValue


class UnsavedEntryJourneys(JourneyCase):
    def setUp(self):
        self.app = self.launch()
        self.app.wait_headline("Tovelin")

    def open_new_trigger(self):
        app = self.app
        app.press(app.find("push button", "Triggers.*", only_showing=False))
        app.wait_headline("Triggers")
        app.press(app.find("push button", "Add new trigger.*"))
        app.wait_headline("Trigger")

    def step_slider(self, label, key, times):
        slider = self.app.find("slider", re.escape(label))
        self.app.set_focus(slider)
        for _ in range(times):
            self.app.key(key)
        wait_until(lambda: slider_value(slider) != 0, what=f"{label} to move")
        return slider

    def back_button(self):
        return self.app.find("push button", "Back", within=self.app.header())

    def asked(self):
        """The question shows with the keyboard on "Keep editing"."""
        dialog = self.app.find("dialog", QUESTION)
        wait_until(lambda: name(self.app.focused()) == "Keep editing", what="the focus on Keep editing")
        return dialog

    def test_every_way_back_asks_and_keep_editing_keeps_the_entry(self):
        app = self.app
        self.open_new_trigger()
        volume = self.step_slider("Volume", "Right", 3)
        ways = [("Escape", lambda: app.key("Escape")), ("Alt+Left", lambda: app.key("alt+Left")),
                ("back button", lambda: app.press(self.back_button()))]
        for way, go_back in ways:
            with self.subTest(way=way):
                go_back()
                dialog = self.asked()
                app.press(app.find("push button", "Keep editing", within=dialog))
                app.wait_gone("dialog", QUESTION)
                app.wait_headline("Trigger")
                self.assertEqual(slider_value(app.find("slider", "Volume")), 3)
        # Escape on the question keeps editing too.
        app.key("Escape")
        self.asked()
        app.key("Escape")
        app.wait_gone("dialog", QUESTION)
        self.assertEqual(slider_value(volume), 3)
        app.key("alt+Left")
        app.press(app.find("push button", "Discard", within=self.asked()))
        app.wait_headline("Triggers")

    def test_a_tab_asks_before_a_changed_check_in_is_lost(self):
        app = self.app
        open_quick_check_in(app)
        self.step_slider("Stress level", "Right", 2)
        app.press(app.tab("Plan"))
        app.press(app.find("push button", "Discard", within=self.asked()))
        app.wait_headline("Energy plan")
        self.assertEqual(app.selected_tab(), "Plan")

    def test_an_unchanged_page_closes_at_once(self):
        app = self.app
        open_quick_check_in(app)
        app.key("Escape")
        app.wait_headline("Tovelin")
        self.open_new_trigger()
        app.press(self.back_button())
        app.wait_headline("Triggers")
        self.assertEqual(app.find_all("dialog", QUESTION), [])

    def test_the_edit_dialog_asks_before_its_changes_are_lost(self):
        app = self.app
        open_from_more(app, "Settings")
        press_row(app, "Moods, scales & triggers.*")
        app.wait_headline("Tracking")
        press_row(app, "Add scale")
        dialog = app.find("dialog", "New scale")
        field = app.find("text", "Name of the scale", within=dialog)
        wait_until(lambda: name(app.focused()) == "Name of the scale", what="the focus in the name field")
        app.type_text("Sleep")
        app.key("Escape")
        app.press(app.find("push button", "Keep editing", within=self.asked()))
        app.wait_gone("dialog", QUESTION)
        self.assertEqual(field.queryText().getText(0, -1), "Sleep")
        app.press(app.find("push button", "Cancel", within=dialog))
        app.press(app.find("push button", "Discard", within=self.asked()))
        app.wait_gone("dialog", "New scale")
        # Unchanged, Cancel closes at once.
        press_row(app, "Add scale")
        dialog = app.find("dialog", "New scale")
        app.press(app.find("push button", "Cancel", within=dialog))
        app.wait_gone("dialog", "New scale")
        self.assertEqual(app.find_all("dialog", QUESTION), [])


if __name__ == "__main__":
    unittest.main()

"""Send feedback hands a prepared e-mail to the desktop's opener; when no mail
program takes it, the page says so and shows the address to copy."""
import os
import re
import shutil
import stat
import tempfile
import unittest
import urllib.parse

from tovelin_driver import JourneyCase, field_text, open_from_more, press_row, wait_until

ADDRESS = "feedback@tovelin.org"


def fake_opener(folder, exit_code):
    """An xdg-open that writes down what it was given and ends with exit_code."""
    seen = os.path.join(folder, "opened.txt")
    script = os.path.join(folder, "xdg-open")
    with open(script, "w") as file:
        file.write(f"#!/bin/sh\nprintf '%s' \"$1\" > '{seen}.part'\nmv '{seen}.part' '{seen}'\nexit {exit_code}\n")
    os.chmod(script, stat.S_IRWXU)
    return seen


class FeedbackJourneys(JourneyCase):
    def send_feedback(self, exit_code):
        folder = tempfile.mkdtemp(prefix="tovelin-opener-")
        self.addCleanup(shutil.rmtree, folder, True)
        seen = fake_opener(folder, exit_code)
        app = self.launch(environment={"PATH": folder + os.pathsep + os.environ["PATH"]})
        app.wait_headline("Tovelin")
        app.press(app.tab("More"))
        app.wait_headline("More")
        press_row(app, "Send feedback.*")
        wait_until(lambda: os.path.exists(seen), what="the opener to be called")
        with open(seen) as file:
            link = file.read()
        return app, link

    def test_without_a_mail_program_the_address_is_shown(self):
        app, link = self.send_feedback(exit_code=3)
        self.assertTrue(link.startswith("mailto:" + ADDRESS + "?subject="), link)
        dialog = app.find("dialog", "Send feedback")
        field = app.find("text", "Email address", within=dialog)
        self.assertEqual(field_text(field), ADDRESS)
        app.find("label", re.escape(f"No email app was found. Please write to: {ADDRESS}"), within=dialog)
        app.press(app.find("push button", "OK", within=dialog))
        app.wait_gone("dialog", "Send feedback")

    def test_a_mail_program_gets_the_prepared_mail(self):
        app, link = self.send_feedback(exit_code=0)
        query = urllib.parse.parse_qs(urllib.parse.urlsplit(link).query)
        self.assertEqual(query["subject"], ["Feedback on Tovelin 1.0.2"])
        self.assertIn("(Please don't send any health data or entries.)", query["body"][0])
        app.wait_still()
        self.assertEqual(app.find_all("dialog", "Send feedback"), [])


if __name__ == "__main__":
    unittest.main()

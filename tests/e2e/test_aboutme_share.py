"""About me as a PDF, and a protected file for trusted people: written
through the pages, saved through the save dialog, read back with the tools a
recipient has (a PDF reader, a browser) and opened again in Tovelin."""
import json
import os
import stat
import subprocess
import unittest

from tovelin_driver import SOURCE_DIR, JourneyCase, field_text, open_from_more, open_in_dialog, save_in_dialog, wait_until

BROWSER_DRIVER = os.path.join(SOURCE_DIR, "tests", "security", "browser", "open-share-file.mjs")
OUTPUT_DIR = os.environ.get("TOVELIN_SCREENSHOT_DIR",
                            os.path.join(SOURCE_DIR, "build", "test-output", "screenshots"))


def fake_opener(folder):
    """An xdg-open that only notes what it was asked to open, so that no
    viewer starts and the journey sees the request."""
    bin_dir = os.path.join(folder, "bin")
    os.makedirs(bin_dir, exist_ok=True)
    log = os.path.join(folder, "opened.txt")
    script = os.path.join(bin_dir, "xdg-open")
    with open(script, "w") as out:
        out.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{log}"\n')
    os.chmod(script, stat.S_IRWXU)
    return {"PATH": bin_dir + os.pathsep + os.environ.get("PATH", "")}, log


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], check=True, stdout=subprocess.PIPE,
                          text=True).stdout


class AboutMeAndShareJourneys(JourneyCase):
    def type_into(self, app, field, text):
        app.set_focus(field)
        app.type_text(text)
        wait_until(lambda: field_text(field) == text, what=f"'{text}' in the field")

    def test_about_me_becomes_a_pdf_and_opens(self):
        folder = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"tovelin-opener-{os.getpid()}")
        environment, opened_log = fake_opener(folder)
        self.addCleanup(subprocess.run, ["rm", "-rf", folder])
        app = self.launch(environment=environment)
        open_from_more(app, "About me")
        self.type_into(app, app.find("text", "Name"), "Kim")
        self.type_into(app, app.find("text", "How to communicate with me", only_showing=False),
                       "Please write things down")
        app.press(app.find("push button", "Create PDF", only_showing=False))
        saved = save_in_dialog(app, "Save PDF", "About-Kim.pdf")
        wait_until(lambda: os.path.isfile(saved) and os.path.getsize(saved) > 0, what="the saved PDF")
        text = pdf_text(saved)
        self.assertIn("About me: Kim", text)
        self.assertIn("Information to help us get along well", text)
        self.assertIn("How to communicate with me", text)
        self.assertIn("Please write things down", text)
        # Empty sections stay out of the document.
        self.assertNotIn("What is difficult for me", text)
        opened = wait_until(lambda: os.path.isfile(opened_log) and open(opened_log).read().split(),
                            what="the PDF handed to the system's viewer")
        self.assertEqual(opened, ["file://" + saved])

    def test_share_file_opens_in_chromium_and_in_tovelin(self):
        app = self.launch()
        open_from_more(app, "About me")
        self.type_into(app, app.find("text", "About me", only_showing=False), "I like <trains> & quiet")
        open_from_more(app, "Share with trusted people")
        password = field_text(app.find("text", "Password", only_showing=False))
        self.assertRegex(password, r"^[a-z2-9]{4}-[a-z2-9]{4}-[a-z2-9]{4}$")
        self.type_into(app, app.find("text", r"For whom\? \(optional\)", only_showing=False), "Mum")
        app.press(app.find("push button", "Create protected file", only_showing=False))
        saved = save_in_dialog(app, "Save protected file", "for-Mum.html")
        app.find("label", "The file was saved. Send it to the person and tell them the password: " + password)
        app.press(app.find("push button", "OK"))
        self.assertTrue(os.path.isfile(saved))

        browser = subprocess.run(["node", BROWSER_DRIVER, saved, "wrong-password", password],
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=120)
        self.assertEqual(browser.returncode, 0, browser.stderr)
        seen = json.loads(browser.stdout)
        self.assertEqual(seen["refused"], [])
        self.assertEqual(seen["wrong"]["error"], "The password is not correct or the file is damaged.")
        self.assertFalse(seen["wrong"]["contentVisible"])
        self.assertTrue(seen["right"]["contentVisible"])
        self.assertIn("For Mum, created on", seen["right"]["content"])
        self.assertIn("I like &lt;trains&gt; &amp; quiet", seen["right"]["content"])

        app.press(app.find("push button", "Open file", only_showing=False))
        open_in_dialog(app, "Open file", saved)
        app.find("dialog", "Password")
        app.type_text(password)
        app.key("Return")
        app.wait_headline("Shared information")
        app.find("label", ".*I like <trains> & quiet.*")
        os.makedirs(OUTPUT_DIR, exist_ok=True)
        app.screenshot(os.path.join(OUTPUT_DIR, "shared-information-light-360x520.png"))


if __name__ == "__main__":
    unittest.main()

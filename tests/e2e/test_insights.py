"""Insights, week review and report on a profile with a year and a half of
history: switching periods through the keyboard, the chart's spoken summary,
the week navigation, and a report PDF saved through the save dialog and read
back with pdftotext."""
import os
import re
import shutil
import stat
import subprocess
import tempfile
import unicodedata
import unittest

import profile_generator
from history_journey import HistoryJourneyCase
from tovelin_driver import accessibility_problems, name, role, save_in_dialog, states, wait_until

PERIODS = [("Last 7 days", 7), ("Last 30 days", 30), ("Last 3 months", 90), ("Last 12 months", 365),
           ("Everything", 0)]
CHART = "Chart of well-being, energy and stress per day"


class InsightsJourneys(HistoryJourneyCase):
    def averages_text(self, app):
        return app.find("label", r"Average: well-being \d+ %, energy \d+ %, stress \d+ % \(\d+ entr(y|ies)\)").name

    def test_switching_periods_by_keyboard(self):
        app = self.with_history()
        box = self.open_insights(app)
        chart = app.find("chart", re.escape(CHART))
        self.assertIn("Days with entries: 30.", chart.description)
        self.assertEqual(accessibility_problems(app), [])
        database = os.path.join(app.data_dir, "tovelin.sqlite")
        app.set_focus(box)
        # From "Last 30 days" up to the first entry, then down through all five.
        app.key("Up")
        for index, (title, days) in enumerate(PERIODS):
            if index > 0:
                app.key("Down")
            expected = profile_generator.mood_count(database, days)
            wait_until(lambda: self.averages_text(app).endswith(f"({expected} entries)"),
                       what=f"the averages of {title}")
            wait_until(lambda: profile_generator.configuration(database, "insights.period") == str(days),
                       what=f"{title} stored")
            summary = app.find("chart", re.escape(CHART)).description
            self.assertIn("Well-being: on average", summary)
            self.assertIn("Stress: on average", summary)
        app.find("push button", "Show all factors", only_showing=False)
        app.find("heading", re.escape("Triggers (average, 0 to 10)"), only_showing=False)
        app.find("label", r"Sleep quality: \d+\.\d of 10 on average \(\d+ entries\)", only_showing=False)

    def test_stored_period_and_legend(self):
        app = self.with_history()
        self.open_insights(app)
        app.press(app.tab("Start"))
        app.wait_headline("Tovelin")
        app.press(app.find("push button", "Insights.*", only_showing=False))
        app.wait_headline("Insights")
        for name in ("Well-being", "Energy", "Stress"):
            box = app.find("check box", name)
            app.set_focus(box)
            app.key("space")
            wait_until(lambda: "checked" not in states(box), what=f"{name} unticked")
        wait_until(lambda: "No curve is shown." in app.find("chart", re.escape(CHART)).description,
                   what="the chart to say that no curve is shown")
        self.assertNotIn("Stress: on average", app.find("chart", re.escape(CHART)).description)

    def test_keyboard_reaches_every_control(self):
        app = self.with_history()
        self.open_insights(app)
        stops = [f"{role(acc)} {name(acc)}" for acc in app.tab_walk()]
        for expected in ("push button Week review", "combo box Period", "check box Well-being", "check box Energy",
                         "check box Stress", "push button Show all factors", "push button Create PDF report"):
            self.assertIn(expected, stops)
        self.assertLess(stops.index("combo box Period"), stops.index("check box Well-being"))
        self.assertLess(stops.index("check box Stress"), stops.index("push button Create PDF report"))
        self.assertEqual(app.hidden_stops, [])

    def test_more_page_leads_to_week_review_and_report(self):
        app = self.with_history()
        for row, headline in (("Week review", "Week review"), ("Report \\(PDF\\)", "Report")):
            app.press(app.tab("More"))
            app.wait_headline("More")
            app.press(app.find("push button", row + ".*", only_showing=False))
            app.wait_headline(headline)

    def test_week_review_navigation(self):
        app = self.with_history()
        self.open_insights(app)
        app.press(app.find("push button", "Week review"))
        app.wait_headline("Week review")
        app.find("label", "You tracked your mood on 7 days.")
        app.find("label", "Your best day: .+", only_showing=False)
        app.press(app.find("push button", "Previous week"))
        app.find("heading", "Week, .+")
        self.assertEqual(accessibility_problems(app), [])
        app.key("Escape")
        app.wait_headline("Insights")

    def test_report_pdf_through_the_save_dialog(self):
        # The copy is opened with the system's default application: here a
        # stand-in that writes down what it was asked to open.
        opener = tempfile.mkdtemp(prefix="tovelin-opener-")
        self.addCleanup(shutil.rmtree, opener, True)
        record = os.path.join(opener, "opened.txt")
        script = os.path.join(opener, "xdg-open")
        with open(script, "w") as handle:
            handle.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{record}'\n")
        os.chmod(script, stat.S_IRWXU)
        app = self.with_history(environment={"PATH": opener + os.pathsep + os.environ.get("PATH", "")},
                                preferences={"sensory.hearing.notes": "Loud rooms tire me"})
        self.open_insights(app)
        app.press(app.find("push button", "Create PDF report", only_showing=False))
        app.wait_headline("Report")
        app.find("combo box", "Period")
        notes = app.find("check box", "Include my notes")
        app.set_focus(notes)
        app.key("space")
        wait_until(lambda: "checked" in states(notes), what="notes ticked")
        self.assertIn("checked", states(app.find("check box", "Include my sensory profile")))
        self.assertEqual(accessibility_problems(app), [])
        app.press(app.find("push button", "Create PDF"))
        path = save_in_dialog(app, "Save report", "appointment.pdf")
        app.find("label", re.escape("The report has been saved."))
        app.press(app.find("push button", "OK"))
        self.assertTrue(os.path.isfile(path), path)
        text = subprocess.run(["pdftotext", "-layout", path, "-"], check=True, stdout=subprocess.PIPE,
                              text=True).stdout
        # The PDF keeps the font's ligatures ("ﬁ"); compare plain letters.
        text = unicodedata.normalize("NFKC", text)
        self.assertIn("Tovelin report", text)
        self.assertIn("Period:", text)
        self.assertIn("Mood entries", text)
        self.assertIn("Course per day", text)
        self.assertIn("Notes", text)
        self.assertIn("Sensory profile", text)
        self.assertIn("Loud rooms tire me", text)
        wait_until(lambda: os.path.isfile(record), what="the copy to be opened")
        with open(record) as handle:
            self.assertIn(path, handle.read())



if __name__ == "__main__":
    unittest.main()

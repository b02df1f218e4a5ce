"""A journey case whose launches start on a profile with a history: the real
program creates and migrates the profile once, the generator fills a copy
with HISTORY_DAYS days, and every launch starts from that copy."""
import os
import shutil
import tempfile

import profile_generator
from tovelin_driver import JourneyCase, Tovelin

HISTORY_DAYS = 500


class HistoryJourneyCase(JourneyCase):
    @classmethod
    def setUpClass(cls):
        # The real program creates and migrates the profile once; every journey
        # starts from a copy filled with the same history.
        cls.template = tempfile.mkdtemp(prefix="tovelin-insights-")
        first = Tovelin.start(environment={"TOVELIN_DATA_DIR": cls.template})
        try:
            first.wait_headline("Tovelin")
        finally:
            first.close()
        cls.database = os.path.join(cls.template, "tovelin.sqlite")
        profile_generator.generate(cls.database, HISTORY_DAYS)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.template, ignore_errors=True)

    def with_history(self, preferences=None, **options):
        def prepare(data_dir):
            target = os.path.join(data_dir, "tovelin.sqlite")
            shutil.copy(self.database, target)
            for key, value in (preferences or {}).items():
                profile_generator.set_preference(target, key, value)
        return self.launch(prepare=prepare, **options)

    def open_insights(self, app):
        app.press(app.tab("Insights"))
        app.wait_headline("Insights")
        return app.find("combo box", "Period")

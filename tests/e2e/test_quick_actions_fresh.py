"""Quick actions on a brand-new data folder (see quick_actions_journey)."""
import unittest

from quick_actions_journey import QuickActionJourneys


class FreshFolderQuickActions(QuickActionJourneys):
    used_folder = False


del QuickActionJourneys

if __name__ == "__main__":
    unittest.main()

"""Quick actions on a data folder used before (see quick_actions_journey)."""
import unittest

from quick_actions_journey import QuickActionJourneys


class UsedFolderQuickActions(QuickActionJourneys):
    used_folder = True


del QuickActionJourneys

if __name__ == "__main__":
    unittest.main()

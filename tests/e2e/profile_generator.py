"""Writes years of check-ins and trigger entries into a profile database that
the real program has created and migrated, for journeys that need history.
The same seed and last day give the same rows."""
import datetime
import random
import sqlite3


def generate(database_path, days, last_day=None, seed=20260101, check_ins_per_day=3):
    """Fills `days` days up to `last_day` (today) with check-ins, one value for
    each of the first three scales per check-in, and a trigger entry per day."""
    last_day = last_day or datetime.date.today()
    rng = random.Random(seed)
    connection = sqlite3.connect(database_path)
    try:
        with connection:
            triggers = [row[0] for row in connection.execute(
                "SELECT name FROM default_triggers ORDER BY rowid LIMIT 6")]
            scales = list(connection.execute("SELECT id, type FROM scales ORDER BY position, id LIMIT 3"))
            load = 0.5
            for offset in range(days - 1, -1, -1):
                day = last_day - datetime.timedelta(days=offset)
                load = min(1.0, max(0.0, load + (rng.random() - 0.5) * 0.3))
                for index in range(check_ins_per_day):
                    stamp = f"{day.isoformat()}T{8 + 4 * index:02d}:{rng.randrange(60):02d}:00"
                    emotion = min(4, max(0, round(load * 4 + rng.uniform(-1, 1))))
                    energy = min(10, max(0, round((1 - load) * 10 + rng.uniform(-2, 2)))) * 10
                    stress = min(10, max(0, round(load * 10 + rng.uniform(-2, 2)))) * 10
                    note = f"Note {offset}-{index}" if index == 0 and offset % 5 == 0 else ""
                    mood = connection.execute(
                        "INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES (?, ?, ?, ?, ?)",
                        (stamp, emotion, energy, stress, note)).lastrowid
                    for scale_id, scale_type in scales:
                        value = int(rng.random() < load) if scale_type == 1 else rng.randrange(11)
                        connection.execute("INSERT INTO moods_scales (moods_id, scales_id, value) VALUES (?, ?, ?)",
                                           (mood, scale_id, value))
                entry = connection.execute("INSERT INTO triggers (stamp, notes) VALUES (?, '')",
                                           (f"{day.isoformat()}T18:00:00.000",)).lastrowid
                for name in triggers:
                    position = min(10, max(0, round(load * 10 + rng.uniform(-3, 3))))
                    connection.execute("INSERT INTO triggers_data (triggers_id, default_triggers_name, position) "
                                       "VALUES (?, ?, ?)", (entry, name, position))
        # Everything into the main file, so that a copy of it alone is the whole profile.
        connection.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    finally:
        connection.close()


def mood_count(database_path, days=0):
    """Mood entries of the last `days` calendar days (0: all), as the program counts them."""
    connection = sqlite3.connect(database_path)
    try:
        if days <= 0:
            return connection.execute("SELECT COUNT(*) FROM moods").fetchone()[0]
        return connection.execute("SELECT COUNT(*) FROM moods WHERE date(stamp) > date('now', 'localtime', ?)",
                                  (f"-{days} day",)).fetchone()[0]
    finally:
        connection.close()


def configuration(database_path, key):
    connection = sqlite3.connect(database_path)
    try:
        row = connection.execute("SELECT content FROM preferences WHERE configuration = ?", (key,)).fetchone()
        return row[0] if row else None
    finally:
        connection.close()


def set_preference(database_path, key, value):
    connection = sqlite3.connect(database_path)
    try:
        with connection:
            connection.execute("INSERT OR REPLACE INTO preferences (configuration, content) VALUES (?, ?)", (key, value))
        connection.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    finally:
        connection.close()

"""Independent reference for the correlations: forms the day groups from the raw
rows of a profile database and compares them with scipy's Welch t test.

Usage: welch_reference.py DATABASE DAYS  (DAYS <= 0: the whole history)
Prints one JSON object per factor, keyed "kind:name".
"""
import datetime
import json
import math
import sqlite3
import sys
from collections import defaultdict

from scipy.stats import ttest_ind

OUTCOMES = ("stress", "energy", "wellbeing")


def load(path, days):
    con = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
    cutoff = None
    if days > 0:
        cutoff = (datetime.date.today() - datetime.timedelta(days=days)).isoformat()

    def inside(stamp):
        return cutoff is None or stamp[:10] > cutoff

    moods = defaultdict(list)
    for stamp, emotion, energy, stress in con.execute("SELECT stamp, emotion, energy, stress FROM moods"):
        if inside(stamp):
            moods[stamp[:10]].append((emotion, energy, stress))
    outcomes = {}
    for day, rows in moods.items():
        n = len(rows)
        outcomes[day] = {
            "wellbeing": (4 - sum(r[0] for r in rows) / n) * 25,
            "energy": sum(r[1] for r in rows) / n,
            "stress": sum(r[2] for r in rows) / n,
        }

    factors = {}
    rows = con.execute("SELECT t.stamp, 'trigger', d.default_triggers_name, 0, d.position "
                       "FROM triggers t JOIN triggers_data d ON d.triggers_id = t.id")
    rows = list(rows) + list(con.execute(
        "SELECT m.stamp, 'scale', s.name, s.type, ms.value FROM moods_scales ms "
        "JOIN moods m ON m.id = ms.moods_id JOIN scales s ON s.id = ms.scales_id"))
    for stamp, kind, name, kind_type, value in rows:
        if not inside(stamp):
            continue
        factor = factors.setdefault(kind + ":" + name, {"type": kind_type, "days": defaultdict(list)})
        factor["days"][stamp[:10]].append(value)
    return outcomes, factors


def welch(high, low):
    mean_high, mean_low = sum(high) / len(high), sum(low) / len(low)
    var_high = sum((x - mean_high) ** 2 for x in high) / (len(high) - 1)
    var_low = sum((x - mean_low) ** 2 for x in low) / (len(low) - 1)
    if math.sqrt(var_high / len(high) + var_low / len(low)) <= 0.0001:
        return 99.0 if abs(mean_high - mean_low) > 0.0001 else 0.0
    return float(ttest_ind(high, low, equal_var=False).statistic)


def evaluate(factor, outcomes):
    high, low = [], []
    for day, values in factor["days"].items():
        if day not in outcomes:
            continue
        value = sum(values) / len(values)
        if factor["type"] == 1:
            (high if value >= 0.5 else low).append(outcomes[day])
        elif value >= 6:
            high.append(outcomes[day])
        elif value <= 3:
            low.append(outcomes[day])
    enough = len(high) >= 3 and len(low) >= 3
    result = {"highDays": len(high), "lowDays": len(low), "enoughData": enough, "outcomes": {}}
    best = None
    for key in OUTCOMES:
        h = [day[key] for day in high]
        l = [day[key] for day in low]
        mean_high = sum(h) / len(h) if h else 0.0
        mean_low = sum(l) / len(l) if l else 0.0
        t = welch(h, l) if enough else 0.0
        entry = {"high": mean_high, "low": mean_low, "difference": mean_high - mean_low, "t": t}
        result["outcomes"][key] = entry
        score = abs(t) if enough else abs(entry["difference"])
        if best is None or score > best[0]:
            best = (score, key)
    chosen = result["outcomes"][best[1]]
    result.update({"outcome": best[1], "difference": chosen["difference"], "t": chosen["t"],
                   "notable": enough and abs(chosen["difference"]) >= 10 and abs(chosen["t"]) >= 2.2})
    return result


def main():
    outcomes, factors = load(sys.argv[1], int(sys.argv[2]))
    report = {"evaluatedDays": len(outcomes),
              "items": {key: evaluate(factor, outcomes) for key, factor in factors.items()}}
    print(json.dumps(report))


if __name__ == "__main__":
    main()

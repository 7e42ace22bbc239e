"""From verified puzzles to the shipped chunk files: duplicates out, a rating each, five bands.

The rating grows with what makes a puzzle hard: more user moves, a larger node budget before an
engine with a cleared memory finds them, the depth it needs, quiet moves (no capture, no check), a
long first move and a crowded board; a mate in one is the easiest kind. Bands are cut by rating rank, so each band
holds the same number of puzzles; when there are more than needed, each band's rank slice keeps
the puzzles whose moves stand most clearly above the alternatives.
"""

import hashlib
import math
import os

from fenutil import position_key
from selfplay import win_chance
from uci import Score

BANDS = 5
CHUNKS = 7
PER_CHUNK = 1000
PER_BAND = CHUNKS * PER_CHUNK
HEADER = "id,fen,moves,rating,type"
BEST_LINE_TYPE = "L"
DEPTH_CAP = 20  # a search that proves a mate early reports a huge depth that says nothing of difficulty


def chunk_name(band, chunk):
    return f"ppp_d{band}_{chunk}"


def completion_type(puzzle):
    if not puzzle["mate"]:
        return BEST_LINE_TYPE
    user_moves = len(puzzle["moves"]) // 2
    return {1: "1", 2: "2"}.get(user_moves, "M")


def _reach(move):
    """How far the first user move goes: a long move is easier to overlook."""
    return max(abs(ord(move[0]) - ord(move[2])), abs(ord(move[1]) - ord(move[3])))


def _is_quiet(step):
    return not step["capture"] and not step["check"]


def rating(puzzle):
    steps = puzzle["steps"]
    hardest_find = max(step["finder"] for step in steps)
    value = 650.0
    value += 170 * (len(steps) - 1)
    value += 55 * math.log2(hardest_find / 32)
    value += 12 * sum(min(step["depth"], DEPTH_CAP) for step in steps)
    value += 6 * _reach(puzzle["moves"][1])
    value += 130 if _is_quiet(steps[0]) else 0
    value += 45 * sum(1 for step in steps[1:] if _is_quiet(step))
    value += 3 * max(0, puzzle["pieces"] - 12)
    if puzzle["mate"] and len(steps) == 1:
        value -= 120
    return int(round(min(3000, max(400, value))))


def clearness(puzzle):
    """The smallest win-chance gap between a user move and its alternative (2 for a forced move)."""
    gaps = []
    for step in puzzle["steps"]:
        if step["second"] is None:
            gaps.append(2.0)
            continue
        best, second = Score.from_json(step["score"]), Score.from_json(step["second"])
        gaps.append(win_chance(best) - win_chance(second))
    return min(gaps)


def puzzle_id(puzzle):
    digest = hashlib.sha1((puzzle["fen"] + " " + " ".join(puzzle["moves"])).encode()).hexdigest()
    return digest[:8]


def unique_puzzles(records):
    """Puzzles of all games in game order, each starting position once and each id once (the first game
    keeps it: a short id can collide for two different puzzles)."""
    seen = set()
    ids = set()
    result = []
    for game in sorted(records):
        for puzzle in records[game]["puzzles"]:
            key = position_key(puzzle["fen"])
            pid = puzzle_id(puzzle)
            if key in seen or pid in ids:
                continue
            seen.add(key)
            ids.add(pid)
            result.append(puzzle)
    return result


def cut_bands(puzzles):
    """Five lists of equal length, easiest first, each ordered by rating. Short of a full set, every
    band loses its last puzzles alike: players meet a band's puzzles in order, so the missing ones
    are the last they would reach."""
    for puzzle in puzzles:
        puzzle["rating"] = rating(puzzle)
        puzzle["id"] = puzzle_id(puzzle)
    ranked = sorted(puzzles, key=lambda p: (p["rating"], p["id"]))
    per_band = min(PER_BAND, len(ranked) // BANDS)
    bands = []
    for band in range(BANDS):
        window = ranked[band * len(ranked) // BANDS:(band + 1) * len(ranked) // BANDS]
        kept = sorted(window, key=lambda p: (-clearness(p), p["id"]))[:per_band]
        bands.append(sorted(kept, key=lambda p: (p["rating"], p["id"])))
    return bands


def line_of(puzzle):
    return ",".join([puzzle["id"], puzzle["fen"], " ".join(puzzle["moves"]), str(puzzle["rating"]),
                     completion_type(puzzle)])


def write_chunks(bands, folder):
    os.makedirs(folder, exist_ok=True)
    ids = [p["id"] for band in bands for p in band]
    if len(set(ids)) != len(ids):
        raise RuntimeError("two puzzles share an id")
    for band, puzzles in enumerate(bands):
        for chunk in range(CHUNKS):
            part = puzzles[chunk * PER_CHUNK:(chunk + 1) * PER_CHUNK]
            with open(os.path.join(folder, chunk_name(band, chunk)), "w", encoding="utf-8", newline="\n") as out:
                out.write(HEADER + "\n")
                for puzzle in part:
                    out.write(line_of(puzzle) + "\n")

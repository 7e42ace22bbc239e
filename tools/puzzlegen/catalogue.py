"""From verified puzzles to the shipped chunk files: duplicates out, a difficulty each, five bands.

The difficulty is the node budget per move with which a weak engine solves the puzzle half the time,
predicted from what makes a puzzle hard: more user moves, a larger node budget before an engine with a
cleared memory finds each of them, quiet moves (no capture, no check) and a crowded board; a mate in
one is the easiest kind. Its weights are fitted to measured solve rates (`calibrate`). Bands are cut
by line length and difficulty rank, and the rating shown is the difficulty on a familiar scale.
"""

import hashlib
import math
import os

from fenutil import position_key
from verify import NODE_LADDER

BANDS = 5
CHUNKS = 7
PER_CHUNK = 1000
PER_BAND = CHUNKS * PER_CHUNK
HEADER = "id,fen,moves,rating,type"
BEST_LINE_TYPE = "L"
FINDER_FLOOR = NODE_LADDER[0]

# Fitted by `calibrate` to the weak solver's results at several node budgets (tools/README.md): the
# node budget per move a puzzle needs doubles DIFFICULTY_BASE + sum(weight * feature) times.
DIFFICULTY_BASE = -5.872
DIFFICULTY_WEIGHTS = {"extra user moves": 0.676, "hardest finder doublings": 0.716,
                      "all finder doublings": 0.025, "quiet first move": 0.397, "quiet later moves": 0.265,
                      "pieces over 12, tens": -0.286, "not a mate in one": 9.488}
# The rating shown: 100 points per doubling of the node budget the weak solver needs.
RATING_AT_ONE_NODE = 1000
RATING_PER_DOUBLING = 100
# Bands 1 to 4: the user moves of the lines a band takes first, and the sevenths of a band that lines
# take (at least four, so that a band's median line is that long; more lines in a band leave fewer
# hard ones to the bands below it).
LINE_MIN = (2, 2, 2, 3)
LINE_SEVENTHS = (4, 4, 4, 4)


def chunk_name(band, chunk):
    return f"ppp_d{band}_{chunk}"


def completion_type(puzzle):
    if not puzzle["mate"]:
        return BEST_LINE_TYPE
    user_moves = len(puzzle["moves"]) // 2
    return {1: "1", 2: "2"}.get(user_moves, "M")


def _is_quiet(step):
    return not step["capture"] and not step["check"]


def _doublings(nodes):
    """How many times the smallest budget of the finder's ladder had to be doubled."""
    return math.log2(nodes / FINDER_FLOOR)


def features(puzzle):
    """What a weak solver finds hard in a puzzle, each 0 for the easiest kind (the names of
    DIFFICULTY_WEIGHTS, in that order)."""
    steps = puzzle["steps"]
    return [len(steps) - 1,
            _doublings(max(step["finder"] for step in steps)),
            sum(_doublings(step["finder"]) for step in steps),
            1.0 if _is_quiet(steps[0]) else 0.0,
            sum(1 for step in steps[1:] if _is_quiet(step)),
            max(0, puzzle["pieces"] - 12) / 10,
            0.0 if puzzle["mate"] and len(steps) == 1 else 1.0]


def difficulty(puzzle):
    """log2 of the node budget per move at which the weak solver finds the whole line half the time."""
    return DIFFICULTY_BASE + sum(w * x for w, x in zip(DIFFICULTY_WEIGHTS.values(), features(puzzle)))


def rating(puzzle):
    value = RATING_AT_ONE_NODE + RATING_PER_DOUBLING * difficulty(puzzle)
    return int(round(min(3000, max(400, value))))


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


def rank(puzzles):
    """Rates the puzzles and gives them their ids (a cut line keeps the one it has); the easiest first."""
    for puzzle in puzzles:
        puzzle["rating"] = rating(puzzle)
        puzzle.setdefault("id", puzzle_id(puzzle))
    return sorted(puzzles, key=lambda p: (difficulty(p), p["id"]))


def _user_moves(puzzle):
    return len(puzzle["steps"])


def _take_hardest(pool, count, key):
    """Removes and returns the `count` puzzles of the pool that are last by `key`."""
    pool.sort(key=lambda p: (key(p), difficulty(p), p["id"]))
    taken = pool[len(pool) - count:] if count else []
    del pool[len(pool) - len(taken):]
    return taken


def cut_bands(ranked):
    """Five lists of equal length, easiest first, each ordered by difficulty. Band 0 takes the easiest
    puzzles (the daily series draws from it). Bands 4 down to 1 then take in turn LINE_SEVENTHS of a
    band from the lines of more than one user move left, the hardest of those at least LINE_MIN long
    first (a longer line counts as that long: a long mate found at once is no harder than a deep short
    line), and fill up with the hardest one-move puzzles left: the bands rise in length as well as in
    difficulty, and there are too few lines to fill them alone. What lies between is left out.
    Short of a full set, every band loses its last puzzles alike: players meet a band's puzzles in
    order, so the missing ones are the last they would reach."""
    per_band = min(PER_BAND, len(ranked) // BANDS)
    bands = [ranked[:per_band]]
    pool = ranked[per_band:]
    harder = []
    for least, sevenths in reversed(list(zip(LINE_MIN, LINE_SEVENTHS))):
        available = sum(1 for p in pool if _user_moves(p) > 1)
        band = _take_hardest(pool, min(per_band * sevenths // 7, available),
                             lambda p, least=least: min(_user_moves(p), least) if _user_moves(p) > 1 else 0)
        band += _take_hardest(pool, per_band - len(band), lambda p: _user_moves(p) == 1)
        harder.append(sorted(band, key=lambda p: (difficulty(p), p["id"])))
    return bands + harder[::-1]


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

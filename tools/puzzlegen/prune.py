"""Makes the shipped chunks hold only lines whose every user move is the only good one.

`check` searches every user move of the shipped lines (and of the checkpoint's candidates that could
take a freed place) at the deep depths of the shared rule. A line whose first user move is ambiguous
is dropped; one ambiguous at a later move is cut before it, when the position there is still decisive
for the user, and rated again. Results are appended per worker to `lines-NN.jsonl` in the state
folder, keyed by puzzle id, so a stopped run resumes; the chunks as they were before the first check
are kept there too, so that `apply` always starts from them.

`apply` rewrites the chunks. Players' progress counts puzzles by their place in a band, so the bands
change as little as they can: a cut line keeps its band and its id (its start position and first move
are unchanged) while its new rating lies within its band's range; otherwise its place is freed, and a
freed place takes the unused checked candidate of the same length class whose rating is nearest that
of the puzzle it replaces. Each band is then ordered by rating again, which moves only the changed
puzzles and those between their old and new places. Band 0 (mates in one, the daily series) never
changes: any mate solves its puzzles.
"""

import json
import os
import shutil

import catalogue
import generate
import recheck
from fenutil import position_key
from reverify import MATE_TYPES, read_chunks
from uci import Engine
from uniqueness import check_line

ORIGINAL = "original"
LONG_CLASS = 3  # three user moves or more are one length class


def _worker(index, folder, engine_path, depths, gap, todo):
    path = os.path.join(folder, f"lines-{index:02d}.jsonl")
    with Engine(engine_path, hash_mb=64) as engine, open(path, "a", encoding="utf-8") as out:
        for item in todo:
            out.write(json.dumps(check_line(engine, item, depths, gap), separators=(",", ":")) + "\n")
            out.flush()


def read_results(folder):
    return {record["id"]: record for record in generate.read_records(folder, "lines-")}


def _shipped(folder, chunks):
    """The chunks as they were before the first check, kept in the state folder."""
    original = os.path.join(folder, ORIGINAL)
    if not os.path.isdir(original):
        shutil.copytree(chunks, original + ".part")
        os.rename(original + ".part", original)
    puzzles = read_chunks(original)
    for puzzle in puzzles:
        puzzle["mate"] = puzzle["type"] in MATE_TYPES
    return puzzles


def _band_ranges(puzzles):
    ranges = {}
    for p in puzzles:
        low, high = ranges.get(p["band"], (p["rating"], p["rating"]))
        ranges[p["band"]] = (min(low, p["rating"]), max(high, p["rating"]))
    return ranges


def _candidates(checkpoint, shipped):
    """The checkpoint's puzzles that could take a freed place in bands 1 to 4, hardest first."""
    if not checkpoint:
        return []
    least = min(p["rating"] for p in shipped if p["band"] > 0)
    taken = {position_key(p["fen"]) for p in shipped} | {p["id"] for p in shipped}
    pool = [p for p in catalogue.rank(recheck.candidates(checkpoint))
            if p["rating"] >= least and position_key(p["fen"]) not in taken and p["id"] not in taken]
    return sorted(pool, key=lambda p: (-len(p["steps"]), -p["rating"], p["id"]))


def _band_by_band(puzzles):
    """The bands in turn, each in its own order: a check stopped early covers every band alike."""
    bands = [[p for p in puzzles if p["band"] == b] for b in range(catalogue.BANDS)]
    turns = [(i, -b, p) for b, band in enumerate(bands) for i, p in enumerate(band)]
    return [p for _, _, p in sorted(turns, key=lambda t: t[:2])]


def run_check(folder, chunks, checkpoint, engine_path, depths, gap, workers, refills=False):
    """Checks the shipped lines, then the candidates, then the shipped one-move puzzles; with
    `refills`, only the candidates that the places freed so far would take."""
    os.makedirs(folder, exist_ok=True)
    # The node bound is no setting of the results: each record counts its searches the bound ended early.
    generate.check_manifest(folder, {"depth": depths.lines, "mate_depth": depths.mates, "gap": gap})
    shipped = _shipped(folder, chunks)
    done = read_results(folder)
    # The lines first, the mates (quickly searched) before the others: nearly every ambiguity lies at
    # a later user move. Band 0 holds mates in one, which any mate solves.
    lines = _band_by_band(sorted((p for p in shipped if p["band"] > 0 and len(p["moves"]) > 2),
                                 key=lambda p: not p["mate"]))
    single = _band_by_band([p for p in shipped if p["band"] > 0 and len(p["moves"]) <= 2])
    pool = _candidates(checkpoint, shipped)
    if refills:
        todo = refill_todo(shipped, done, pool)
    else:
        todo = [p for p in lines + pool + single if p["id"] not in done]
    print(f"{len(done)} checked; checking {len(todo)} at depth {depths.lines} (mates {depths.mates})",
          flush=True)
    parts = [(i, folder, engine_path, depths, gap, todo[i::workers]) for i in range(workers)]
    generate.run_workers(_worker, parts, lambda: _progress(folder))


def _progress(folder):
    verdicts = {}
    for record in read_results(folder).values():
        verdicts[record["verdict"]] = verdicts.get(record["verdict"], 0) + 1
    return " ".join(f"{key} {value}" for key, value in sorted(verdicts.items()))


def _length_class(moves):
    return min(len(moves) // 2, LONG_CLASS)


def _row(puzzle_id, fen, moves, rating, kind):
    return {"id": puzzle_id, "fen": fen, "moves": moves, "rating": rating, "type": kind}


def _places(shipped, results):
    """The bands with the places the checks freed left empty, what happened to each place, and the
    freed places (the puzzle that held each, and its index)."""
    ranges = _band_ranges(shipped)
    bands = [[None] * sum(1 for p in shipped if p["band"] == b) for b in range(catalogue.BANDS)]
    counts = [{} for _ in range(catalogue.BANDS)]
    freed = []
    place = [0] * catalogue.BANDS
    for p in shipped:
        index = place[p["band"]]
        place[p["band"]] += 1
        record = results.get(p["id"], {"verdict": "unchecked"})
        verdict = record["verdict"]
        row = _row(p["id"], p["fen"], p["moves"], p["rating"], p["type"])
        if verdict == "cut":
            low, high = ranges[p["band"]]
            row = _row(p["id"], p["fen"], record["moves"], record["rating"], catalogue.BEST_LINE_TYPE)
            if not low <= record["rating"] <= high:
                verdict = "cut out of range"
                row = None
        elif verdict == "drop":
            row = None
        counts[p["band"]][verdict] = counts[p["band"]].get(verdict, 0) + 1
        bands[p["band"]][index] = row
        if row is None:
            freed.append((p, index))
    # The hardest band first: its long lines are the scarcest candidates.
    return bands, counts, sorted(freed, key=lambda f: -f[0]["band"])


def _usable(pool, results):
    """The candidates that passed the check, cut where they had to be."""
    rows = []
    for c in pool:
        record = results.get(c["id"])
        if record is None or record["verdict"] == "drop":
            continue
        if record["verdict"] == "cut":
            rows.append(_row(c["id"], c["fen"], record["moves"], record["rating"], catalogue.BEST_LINE_TYPE))
        else:
            rows.append(_row(c["id"], c["fen"], c["moves"], c["rating"], catalogue.completion_type(c)))
    return rows


def _nearest(p, rows, ranges):
    """The row that best takes the place of puzzle p: within its band's ratings, of its length class
    if one is, nearest its rating."""
    low, high = ranges[p["band"]]
    fitting = [r for r in rows if low <= r["rating"] <= high]
    same = [r for r in fitting if _length_class(r["moves"]) == _length_class(p["moves"])]
    return min(same or fitting, key=lambda r: (abs(r["rating"] - p["rating"]), r["id"]), default=None)


def settle(shipped, results, pool):
    """The new bands (lists of rows, each ordered by rating) and what happened to each place."""
    ranges = _band_ranges(shipped)
    bands, counts, freed = _places(shipped, results)
    usable = _usable(pool, results)
    for p, index in freed:
        choice = _nearest(p, usable, ranges)
        if choice is None:
            raise SystemExit(f"no checked candidate left for a place of band {p['band']}: "
                             "run prune check --refills")
        usable.remove(choice)
        bands[p["band"]][index] = choice
        counts[p["band"]]["refilled"] = counts[p["band"]].get("refilled", 0) + 1
    # Players meet a band's puzzles in order of rating; a stable sort moves only the changed ones.
    return [sorted(band, key=lambda row: row["rating"]) for band in bands], counts


def refill_todo(shipped, results, pool, spares=1):
    """The unchecked candidates the freed places would take, with `spares` more for each in case
    the check cuts or drops them."""
    ranges = _band_ranges(shipped)
    usable = _usable(pool, results)
    unchecked = [c for c in pool if c["id"] not in results]
    todo = []
    for p, _ in _places(shipped, results)[2]:
        choice = _nearest(p, usable + unchecked, ranges)
        if choice in usable:
            usable.remove(choice)
            continue
        for _ in range(spares + 1):
            if choice is None:
                break
            unchecked.remove(choice)
            todo.append(choice)
            choice = _nearest(p, unchecked, ranges)
    return todo


def write(bands, out):
    ids = [row["id"] for band in bands for row in band]
    keys = [position_key(row["fen"]) for band in bands for row in band]
    if len(set(ids)) != len(ids) or len(set(keys)) != len(keys):
        raise RuntimeError("two puzzles share an id or a position")
    for band, rows in enumerate(bands):
        for chunk in range(catalogue.CHUNKS):
            part = rows[chunk * catalogue.PER_CHUNK:(chunk + 1) * catalogue.PER_CHUNK]
            path = os.path.join(out, catalogue.chunk_name(band, chunk))
            with open(path, "w", encoding="utf-8", newline="\n") as stream:
                stream.write(catalogue.HEADER + "\n")
                for row in part:
                    stream.write(",".join([row["id"], row["fen"], " ".join(row["moves"]), str(row["rating"]),
                                           row["type"]]) + "\n")


def run_apply(folder, checkpoint, out):
    shipped = _shipped(folder, out)
    bands, counts = settle(shipped, read_results(folder), _candidates(checkpoint, shipped))
    write(bands, out)
    for band, (rows, count) in enumerate(zip(bands, counts)):
        lengths = sorted(len(row["moves"]) // 2 for row in rows)
        print(f"band {band}: {dict(sorted(count.items()))}, median user moves {lengths[len(lengths) // 2]}")

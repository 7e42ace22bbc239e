"""Re-checks the banded puzzles of the checkpoint at a greater depth, before the build uses them.

At the generator's depth some best lines look unique only because the second best move's refutation
lies just beyond the horizon. Every puzzle the bands would take is therefore searched again at the
re-check depth (mates deeper) with the generator's gap, by the rule the sample re-check uses: a line
whose every user move is the only good one is kept; one with an ambiguous later user move is cut
before it (and ranked again by its new length and difficulty); one ambiguous at its first user move,
or whose scripted computer replies are no longer the engine's best defence, fails and gives its place
to the next in rank, which is checked in turn.
Puzzles the bands leave out are not checked: most one-move puzzles and the easiest lines.
The depth is kept in the manifest. Worker w of n appends one JSON line per checked puzzle to
`recheck-NN.jsonl`, so a stopped run resumes where it was; results are keyed by puzzle id.
"""

import json
import os

import catalogue
import generate
from reverify import best_replies
from uci import Engine
from uniqueness import Depths, check_line


def read_results(folder):
    """Puzzle id -> passed, for every puzzle re-checked so far."""
    return {record["id"]: record["passed"] for record in generate.read_records(folder, "recheck-")}


def recheck_one(engine, puzzle, depth, gap):
    """The result line of one puzzle: it passes when every computer reply is still the best defence
    and every user move is the only good one, or the line can be cut before the first that is not
    (then `cut` holds the shorter line, which keeps the id)."""
    depths = Depths.for_depth(depth)
    verdict = check_line(engine, puzzle, depths, gap)
    moves = verdict.get("moves", puzzle["moves"])
    replies_best, replies = best_replies(engine, puzzle["fen"], moves, depths.lines)
    return {"id": puzzle["id"], "passed": verdict["verdict"] != "drop" and replies_best == replies,
            "unique": verdict["verdict"] == "keep", "cut": verdict.get("moves"), "replies": [replies_best, replies]}


def candidates(folder, games_below=None):
    """The puzzles the build chooses among, each with its id; a line the re-check cut is taken cut."""
    games = generate.read_games(folder)
    if games_below is not None:
        games = {g: record for g, record in games.items() if g < games_below}
    puzzles = catalogue.unique_puzzles(games)
    cuts = {r["id"]: r["cut"] for r in generate.read_records(folder, "recheck-") if r.get("cut")}
    for puzzle in puzzles:
        puzzle["id"] = catalogue.puzzle_id(puzzle)
        if puzzle["id"] in cuts:
            puzzle.update(moves=cuts[puzzle["id"]], steps=puzzle["steps"][:len(cuts[puzzle["id"]]) // 2],
                          mate=False)
    return puzzles


def bands_of_survivors(puzzles, results):
    """The bands cut from the puzzles that have not failed the re-check (checked or not)."""
    return catalogue.cut_bands(catalogue.rank([p for p in puzzles if results.get(p["id"], True)]))


def by_priority(bands):
    """The banded puzzles, the surest to stay in the bands first: the easiest of band 0 and the
    hardest of the others, in step, so that a re-check running beside the generation spends little
    on puzzles that later games push out."""
    easy, hard = bands[0], [p for band in reversed(bands[1:]) for p in reversed(band)]
    keyed = [(i / len(easy), p["id"], p) for i, p in enumerate(easy)]
    keyed += [(i / len(hard), p["id"], p) for i, p in enumerate(hard)]
    return [p for _, _, p in sorted(keyed, key=lambda k: k[:2])]


def _worker(index, folder, engine_path, depth, gap, todo):
    path = os.path.join(folder, f"recheck-{index:02d}.jsonl")
    with Engine(engine_path) as engine, open(path, "a", encoding="utf-8") as out:
        for puzzle in todo:
            record = recheck_one(engine, puzzle, depth, gap)
            out.write(json.dumps(record, separators=(",", ":")) + "\n")
            out.flush()


def run(folder, engine_path, depth, workers, games_below=None, batch=None):
    """Re-checks the banded puzzles until every one of them has passed: each round replaces the
    ones that failed with the next in rank, and takes in the games finished since. Beside a running
    generation a round of `batch` checks keeps the order close to the growing set's."""
    settings = generate.read_manifest(folder)
    if "gap" not in settings:
        raise SystemExit(f"{folder} holds no generation run")
    generate.check_manifest(folder, {"recheck_depth": depth})
    while True:
        results = read_results(folder)
        bands = bands_of_survivors(candidates(folder, games_below), results)
        todo = [p for p in by_priority(bands) if p["id"] not in results] if bands[0] else []
        todo = todo[:batch]
        print(f"{len(results)} puzzles re-checked; checking {len(todo)} banded ones at depth {depth}",
              flush=True)
        if not todo:
            return
        parts = [(i, folder, engine_path, depth, settings["gap"], todo[i::workers]) for i in range(workers)]
        generate.run_workers(_worker, parts, lambda: _progress(folder, len(results), len(todo)))


def _progress(folder, done_before, todo):
    results = read_results(folder)
    return (f"checked {len(results) - done_before} of {todo}, "
            f"passed {sum(results.values())} of {len(results)}")


def checked_bands(folder, puzzles):
    """The bands of the puzzles that passed the re-check named in the manifest (of all puzzles when it
    names none). A banded puzzle not re-checked yet stops the build: shipping it would skip the check
    unnoticed."""
    depth = generate.read_manifest(folder).get("recheck_depth")
    if depth is None:
        return catalogue.cut_bands(catalogue.rank(puzzles))
    results = read_results(folder)
    bands = bands_of_survivors(puzzles, results)
    missing = sum(1 for band in bands for p in band if p["id"] not in results)
    if missing:
        raise SystemExit(f"{missing} banded puzzles not re-checked at depth {depth} yet: run recheck first")
    failed = sum(1 for p in puzzles if results.get(p["id"]) is False)
    print(f"re-check at depth {depth}: {failed} of {len(puzzles)} puzzles failed")
    return bands

"""Re-checks every verified puzzle of the checkpoint at a greater depth, before the build uses it.

At the generator's depth some best lines look unique only because the second best move's refutation
lies just beyond the horizon. Every candidate is therefore searched again at the re-check depth with
the generator's gap (the same check the sample re-check reports), and only the puzzles that keep a
unique solution and whose scripted computer replies are still the engine's best defence are shipped.
The depth is kept in the manifest. Worker w of n appends one JSON line per checked puzzle to
`recheck-NN.jsonl`, so a stopped run resumes where it was; results are keyed by puzzle id.
"""

import json
import os

import catalogue
import generate
from reverify import check
from uci import Engine


def read_results(folder):
    """Puzzle id -> passed, for every puzzle re-checked so far."""
    return {record["id"]: record["passed"] for record in generate.read_records(folder, "recheck-")}


def recheck_one(engine, puzzle, depth, gap):
    """The result line of one puzzle: it passes when it keeps a unique solution under the gap and
    every computer reply is still the best defence."""
    row = {"fen": puzzle["fen"], "moves": puzzle["moves"], "type": catalogue.completion_type(puzzle)}
    unique, replies_best, replies = check(engine, row, depth, [gap])
    return {"id": puzzle["id"], "passed": unique[gap] and replies_best == replies, "unique": unique[gap],
            "replies": [replies_best, replies]}


def candidates(folder, games_below=None):
    """The puzzles the build would choose among, each with its id."""
    games = generate.read_games(folder)
    if games_below is not None:
        games = {g: record for g, record in games.items() if g < games_below}
    puzzles = catalogue.unique_puzzles(games)
    for puzzle in puzzles:
        puzzle["id"] = catalogue.puzzle_id(puzzle)
    return puzzles


def _worker(index, folder, engine_path, depth, gap, todo):
    path = os.path.join(folder, f"recheck-{index:02d}.jsonl")
    with Engine(engine_path) as engine, open(path, "a", encoding="utf-8") as out:
        for puzzle in todo:
            record = recheck_one(engine, puzzle, depth, gap)
            out.write(json.dumps(record, separators=(",", ":")) + "\n")
            out.flush()


def run(folder, engine_path, depth, workers, games_below=None):
    settings = generate.read_manifest(folder)
    if "gap" not in settings:
        raise SystemExit(f"{folder} holds no generation run")
    generate.check_manifest(folder, {"recheck_depth": depth})
    done = read_results(folder)
    todo = [p for p in candidates(folder, games_below) if p["id"] not in done]
    print(f"{len(done)} puzzles already re-checked; {len(todo)} to check at depth {depth}", flush=True)
    parts = [(i, folder, engine_path, depth, settings["gap"], todo[i::workers]) for i in range(workers)]
    generate.run_workers(_worker, parts, lambda: _progress(folder, len(done), len(todo)))


def _progress(folder, done_before, todo):
    results = read_results(folder)
    return (f"checked {len(results) - done_before} of {todo}, "
            f"passed {sum(results.values())} of {len(results)}")


def keep_passed(folder, puzzles):
    """The puzzles that passed the re-check named in the manifest (all of them when it names none).
    A candidate not re-checked yet stops the build: shipping it would skip the check unnoticed."""
    depth = generate.read_manifest(folder).get("recheck_depth")
    if depth is None:
        return puzzles
    results = read_results(folder)
    missing = [p for p in puzzles if catalogue.puzzle_id(p) not in results]
    if missing:
        raise SystemExit(f"{len(missing)} puzzles not re-checked at depth {depth} yet: run recheck first")
    kept = [p for p in puzzles if results[catalogue.puzzle_id(p)]]
    print(f"re-check at depth {depth}: {len(kept)} of {len(puzzles)} puzzles kept")
    return kept

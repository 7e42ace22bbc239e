"""Re-checks a random sample of the shipped puzzles at a greater depth than the generator used.

A puzzle keeps a unique solution when, at the new depth, every scripted user move is still the
engine's first choice (for the final move of a mate, any mate in one) and no other move reaches the
goal: for a mate, no other move mates as fast (the goal line names the number of moves); for a best
line, the second best stays behind by the given win-chance gap. How often the computer's scripted
replies are still the engine's best defence is reported beside it.
"""

import multiprocessing
import os
import random

from catalogue import BANDS, CHUNKS, chunk_name
from uci import Engine
from verify import Criteria

MATE_TYPES = {"1", "2", "B1", "B2", "M", "BM"}


def read_chunks(folder):
    puzzles = []
    for band in range(BANDS):
        for chunk in range(CHUNKS):
            path = os.path.join(folder, chunk_name(band, chunk))
            with open(path, encoding="utf-8") as stream:
                lines = stream.read().split("\n")[1:]
            for text in lines:
                if text:
                    fields = text.split(",")
                    puzzles.append({"id": fields[0], "fen": fields[1], "moves": fields[2].split(" "),
                                    "type": fields[4].strip(), "band": band})
    return puzzles


def check(engine, puzzle, depth, gaps):
    """(unique under each gap, replies that are still the best defence, replies checked)."""
    engine.new_game()
    fen, moves = puzzle["fen"], puzzle["moves"]
    mate = puzzle["type"] in MATE_TYPES
    unique = {gap: True for gap in gaps}
    replies_best = replies = 0
    for ply in range(1, len(moves), 2):
        result = engine.search(fen, moves[:ply], depth=depth, multipv=2)
        best, second = result.best(), result.second()
        final_mate = mate and ply == len(moves) - 1
        found = best is not None and best.pv and (
            best.pv[0] == moves[ply] or (final_mate and best.score.mate == 1))
        for gap in gaps:
            if not found or not _keeps_goal(best.score, second.score if second else None, mate,
                                            final_mate, gap):
                unique[gap] = False
        if ply + 1 < len(moves):
            reply = engine.search(fen, moves[:ply + 1], depth=depth, multipv=1)
            replies += 1
            replies_best += reply.bestmove == moves[ply + 1]
    return unique, replies_best, replies


def _keeps_goal(best, second, mate, final_mate, gap):
    if second is None or final_mate:
        return True
    if mate:
        return best.is_mate_for() and not (second.is_mate_for() and second.mate <= best.mate)
    return Criteria(0, gap).unique(best, second, False)


def _work(args):
    engine_path, depth, gaps, puzzles = args
    with Engine(engine_path) as engine:
        return [(puzzle["id"], puzzle["band"]) + check(engine, puzzle, depth, gaps) for puzzle in puzzles]


def run(folder, engine_path, sample, depth, gaps, workers, seed):
    puzzles = read_chunks(folder)
    chosen = random.Random(seed).sample(puzzles, min(sample, len(puzzles)))
    parts = [(engine_path, depth, gaps, chosen[i::workers]) for i in range(workers)]
    with multiprocessing.Pool(workers) as pool:
        results = [row for part in pool.map(_work, parts) for row in part]
    print(f"{len(results)} puzzles re-checked at depth {depth}")
    for gap in gaps:
        kept = sum(1 for row in results if row[2][gap])
        print(f"unique solution with gap {gap}: {kept} of {len(results)} ({100.0 * kept / len(results):.1f} %)")
        for band in range(BANDS):
            rows = [row for row in results if row[1] == band]
            if rows:
                kept_band = sum(1 for row in rows if row[2][gap])
                print(f"  band {band}: {kept_band} of {len(rows)}")
    best = sum(row[3] for row in results)
    total = sum(row[4] for row in results)
    if total:
        print(f"computer replies still the best defence: {best} of {total} ({100.0 * best / total:.1f} %)")
    failed = [row[0] for row in results if not row[2][gaps[0]]]
    print("not unique:", " ".join(sorted(failed)))

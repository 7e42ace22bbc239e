"""Re-checks a random sample of the shipped puzzles at a greater depth than the generator used.

A puzzle keeps a unique solution when, at the new depth, every user move is the only good one by the
rule of `uniqueness` (a second move within the gap, or a second mate as fast, at any user move is an
ambiguity; mates are searched deeper). How often the computer's scripted replies are still the
engine's best defence is reported beside it.
"""

import multiprocessing
import os
import random

from catalogue import BANDS, CHUNKS, chunk_name
from uci import Engine
from uniqueness import Depths, first_ambiguous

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
                                    "rating": int(fields[3]), "type": fields[4].strip(), "band": band})
    return puzzles


def check(engine, puzzle, depths, gaps):
    """(unique under each gap, replies that are still the best defence, replies checked)."""
    fen, moves = puzzle["fen"], puzzle["moves"]
    mate = puzzle["type"] in MATE_TYPES
    unique = {gap: first_ambiguous(engine, fen, moves, mate, depths, gap)[0] is None for gap in gaps}
    return (unique,) + best_replies(engine, fen, moves, depths.lines)


def best_replies(engine, fen, moves, depth):
    """(scripted computer replies that are still the engine's best defence, replies)."""
    engine.new_game()
    best = 0
    for ply in range(2, len(moves), 2):
        best += engine.search(fen, moves[:ply], depth=depth, multipv=1).bestmove == moves[ply]
    return best, len(range(2, len(moves), 2))


def _work(args):
    engine_path, depth, gaps, puzzles = args
    with Engine(engine_path, hash_mb=64) as engine:
        return [(puzzle["id"], puzzle["band"]) + check(engine, puzzle, Depths.for_depth(depth), gaps)
                for puzzle in puzzles]


def run(folder, engine_path, sample, depth, gaps, workers, seed):
    puzzles = read_chunks(folder)
    chosen = random.Random(seed).sample(puzzles, min(sample, len(puzzles)))
    parts = [(engine_path, depth, gaps, chosen[i::workers]) for i in range(workers)]
    with multiprocessing.Pool(workers) as pool:
        results = [row for part in pool.map(_work, parts) for row in part]
    print(f"{len(results)} puzzles re-checked at depth {depth} (mates at {Depths.for_depth(depth).mates})")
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

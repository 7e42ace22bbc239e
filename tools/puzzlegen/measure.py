"""How hard the shipped bands are: for a seeded sample of each band, the median number of user moves
and the share of puzzles that a weak engine solves with a small fixed node budget per move.

The weak solver plays the puzzle as the game screen judges it: it must play every scripted user move,
and a move that mates wins at once. Its memory is cleared before each puzzle and kept between the
moves of one puzzle, as a player remembers what they saw.
"""

import multiprocessing
import random
import statistics

from catalogue import BANDS
from reverify import read_chunks
from uci import Engine


def solves(engine, fen, moves, nodes):
    """Does a search of `nodes` nodes per move find the whole line (or a mate on the way)?"""
    engine.new_game()
    for ply in range(1, len(moves), 2):
        played = engine.search(fen, moves[:ply], nodes=nodes).bestmove
        if played == moves[ply]:
            continue
        return played is not None and is_mate(engine, fen, moves[:ply] + [played])
    return True


def is_mate(engine, fen, moves):
    return not engine.legal_moves(fen, moves) and engine.board(fen, moves)[1]


def sample_bands(puzzles, per_band, seed):
    """The same seeded sample of each band whatever the other bands hold."""
    chosen = []
    for band in range(BANDS):
        rows = [p for p in puzzles if p["band"] == band]
        chosen += random.Random(f"{seed}/{band}").sample(rows, min(per_band, len(rows)))
    return chosen


def _work(args):
    engine_path, budgets, puzzles = args
    with Engine(engine_path) as engine:
        return [(p["band"], len(p["moves"]) // 2,
                 tuple(solves(engine, p["fen"], p["moves"], nodes) for nodes in budgets))
                for p in puzzles]


def band_figures(results, budgets):
    """Per band: (puzzles, median user moves, share solved per budget)."""
    figures = []
    for band in range(BANDS):
        rows = [row for row in results if row[0] == band]
        if not rows:
            continue
        shares = [sum(row[2][i] for row in rows) / len(rows) for i in range(len(budgets))]
        figures.append((band, len(rows), statistics.median(row[1] for row in rows), shares))
    return figures


def run(folder, engine_path, per_band, budgets, workers, seed):
    chosen = sample_bands(read_chunks(folder), per_band, seed)
    parts = [(engine_path, budgets, chosen[i::workers]) for i in range(workers)]
    with multiprocessing.Pool(workers) as pool:
        results = [row for part in pool.map(_work, parts) for row in part]
    header = " | ".join(f"solved at {nodes} nodes" for nodes in budgets)
    print(f"| band | sample | median user moves | {header} |")
    print("|------|--------|-------------------|" + "|".join("-" * (len(f"solved at {n} nodes") + 2)
                                                          for n in budgets) + "|")
    for band, count, median, shares in band_figures(results, budgets):
        cells = " | ".join(f"{100 * share:.1f} %" for share in shares)
        print(f"| {band} | {count} | {median:g} | {cells} |")

#!/usr/bin/env python3
"""Measures how well scoring searches of several depths agree with a deep reference search, and what each
costs, on positions taken from a shard file: the basis for choosing the generator's --depth.

Agreement is the mean squared difference of the win probabilities sigmoid(score / 400), the same
quantity the trainer's loss uses.
"""

import argparse
import math
import random
import shlex
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from uci_process import UciProcess  # noqa: E402


def probability(result):
    if result.mate_in is not None:
        return 1.0 if result.mate_in > 0 else 0.0
    return 1.0 / (1.0 + math.exp(-result.score_cp / 400.0))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("shard")
    parser.add_argument("--scorer", default="/usr/games/stockfish")
    parser.add_argument("--positions", type=int, default=200)
    parser.add_argument("--depths", default="6,7,8,9,10,11,12")
    parser.add_argument("--reference-depth", type=int, default=16)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args(argv)

    lines = Path(args.shard).read_text().splitlines()
    fens = [line.split(";")[0] for line in random.Random(args.seed).sample(lines, args.positions)]
    engine = UciProcess(shlex.split(args.scorer), [("Threads", 1), ("Hash", 16)])
    reference = []
    for fen in fens:
        engine.new_game()
        reference.append(probability(engine.search(fen, f"depth {args.reference_depth}")))
    print(f"{len(fens)} positions, reference depth {args.reference_depth}")
    print("depth  ms/position  mean squared probability error")
    for depth in (int(d) for d in args.depths.split(",")):
        error, started = 0.0, time.monotonic()
        for fen, ref in zip(fens, reference):
            engine.new_game()
            error += (probability(engine.search(fen, f"depth {depth}")) - ref) ** 2
        elapsed = (time.monotonic() - started) * 1000 / len(fens)
        print(f"{depth:5d}  {elapsed:11.1f}  {error / len(fens):.5f}")
    engine.close()


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/env python3
"""Puzzle generator: finds, verifies, rates and bands puzzles from engine self-play."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

DEFAULT_ENGINE = "/usr/games/stockfish"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    sub = parser.add_subparsers(dest="command", required=True)

    gen = sub.add_parser("generate", help="play games and append verified puzzles to the checkpoint")
    gen.add_argument("--checkpoint", required=True, help="folder of the append-only game files")
    gen.add_argument("--seed", type=int, default=1)
    gen.add_argument("--depth", type=int, default=12, help="fixed verification depth")
    gen.add_argument("--gap", type=float, default=0.45, help="least win-chance gap of a user move")
    gen.add_argument("--workers", type=int, default=os.cpu_count())
    gen.add_argument("--games", type=int, required=True, help="play the games numbered below this")
    gen.add_argument("--engine", default=DEFAULT_ENGINE)

    args = parser.parse_args()
    if args.command == "generate":
        import generate
        settings = {"seed": args.seed, "depth": args.depth, "gap": args.gap, "engine": args.engine}
        generate.run(args.checkpoint, settings, args.workers, args.games)


if __name__ == "__main__":
    main()

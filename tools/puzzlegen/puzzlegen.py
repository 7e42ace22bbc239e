#!/usr/bin/env python3
"""Puzzle generator: finds, verifies, rates and bands puzzles from engine self-play."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

DEFAULT_ENGINE = "/usr/games/stockfish"


def _sample_run_options(command):
    """The options of the commands that play a seeded sample on several engines."""
    command.add_argument("--workers", type=int, default=os.cpu_count())
    command.add_argument("--seed", type=int, default=1)
    command.add_argument("--engine", default=DEFAULT_ENGINE)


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
    gen.add_argument("--from-game", type=int, default=0, help="play no game numbered below this")
    gen.add_argument("--engine", default=DEFAULT_ENGINE)

    deep = sub.add_parser("recheck",
                          help="re-check every puzzle of the checkpoint more deeply before the build")
    deep.add_argument("--checkpoint", required=True)
    deep.add_argument("--depth", type=int, required=True, help="re-check depth, kept in the manifest")
    deep.add_argument("--workers", type=int, default=os.cpu_count())
    deep.add_argument("--games", type=int, help="check only the puzzles of the games numbered below this")
    deep.add_argument("--batch", type=int,
                      help="re-rank after this many checks (beside a running generation)")
    deep.add_argument("--engine", default=DEFAULT_ENGINE)

    build = sub.add_parser("build", help="rate, band and write the chunk files from the checkpoint")
    build.add_argument("--checkpoint", required=True)
    build.add_argument("--out", required=True, help="folder of the chunk files (resources/ppp)")
    build.add_argument("--games", type=int, help="use only the games numbered below this")

    again = sub.add_parser("reverify", help="re-check a random sample of the chunk files more deeply")
    again.add_argument("--chunks", required=True, help="folder of the chunk files")
    again.add_argument("--sample", type=int, default=500)
    again.add_argument("--depth", type=int, default=16)
    again.add_argument("--gap", type=float, action="append",
                       help="win-chance gaps to judge by (repeatable; default the generator's 0.45)")
    _sample_run_options(again)

    prune = sub.add_parser("prune", help="cut or drop the shipped lines with a second good user move")
    prune.add_argument("stage", choices=["check", "apply"])
    prune.add_argument("--chunks", required=True, help="folder of the chunk files (rewritten by apply)")
    prune.add_argument("--state", required=True, help="folder of the results and the chunks before")
    prune.add_argument("--checkpoint", help="generation run whose puzzles may take freed places")
    prune.add_argument("--depth", type=int, default=18)
    prune.add_argument("--mate-depth", type=int, default=20)
    prune.add_argument("--gap", type=float, default=0.45)
    prune.add_argument("--nodes", type=int, help="bound each search by this many nodes as well")
    prune.add_argument("--refills", action="store_true",
                       help="check only the candidates that the freed places would take")
    prune.add_argument("--workers", type=int, default=os.cpu_count())
    prune.add_argument("--engine", default=DEFAULT_ENGINE)

    gauge = sub.add_parser("measure", help="median user moves and weak-engine solve share per band")
    gauge.add_argument("--chunks", required=True, help="folder of the chunk files")
    gauge.add_argument("--sample", type=int, default=300, help="puzzles drawn from each band")
    gauge.add_argument("--nodes", type=int, action="append",
                       help="node budget per move of the weak solver (repeatable; default 64, 256, 1024)")
    _sample_run_options(gauge)

    fit = sub.add_parser("calibrate", help="fit the difficulty weights to the weak solver's results")
    fit.add_argument("--checkpoint", required=True)
    fit.add_argument("--sample", type=int, default=2000, help="puzzles, the same number of each length")
    fit.add_argument("--nodes", type=int, action="append",
                     help="node budgets per move of the weak solver (repeatable)")
    fit.add_argument("--games", type=int, help="use only the games numbered below this")
    _sample_run_options(fit)

    args = parser.parse_args()
    if args.command == "generate":
        import generate
        import verify
        settings = {"seed": args.seed, "depth": args.depth, "gap": args.gap, "engine": args.engine,
                    "line_rules": verify.LINE_RULES}
        generate.run(args.checkpoint, settings, args.workers, args.games, args.from_game)
    elif args.command == "build":
        import catalogue
        import generate
        import recheck
        # The chunks depend only on which games are used: a run completed up to --games N gives the
        # same chunks however it was split among workers or interrupted.
        puzzles = recheck.candidates(args.checkpoint, args.games)
        games = generate.read_games(args.checkpoint)
        if args.games is not None:
            games = {g: record for g, record in games.items() if g < args.games}
        missing = (max(games) + 1 - len(games)) if games else 0
        print(f"{len(games)} games up to game {max(games, default=-1)} ({missing} below it not played)")
        bands = recheck.checked_bands(args.checkpoint, puzzles)
        catalogue.write_chunks(bands, args.out)
        for band, chosen in enumerate(bands):
            kinds = {}
            for puzzle in chosen:
                kind = catalogue.completion_type(puzzle)
                kinds[kind] = kinds.get(kind, 0) + 1
            ratings = [p["rating"] for p in chosen] or [0]
            lengths = sorted(len(p["steps"]) for p in chosen) or [0]
            print(f"band {band}: {len(chosen)} puzzles, rating {min(ratings)}-{max(ratings)}, "
                  f"median user moves {lengths[len(lengths) // 2]}, types {kinds}")
        print(f"{len(puzzles)} distinct verified puzzles in the checkpoint")
    elif args.command == "recheck":
        import recheck
        recheck.run(args.checkpoint, args.engine, args.depth, args.workers, args.games, args.batch)
    elif args.command == "calibrate":
        import calibrate
        calibrate.run(args.checkpoint, args.engine, args.sample, args.nodes or [64, 256, 1024, 4096, 16384],
                      args.workers, args.seed, args.games)
    elif args.command == "measure":
        import measure
        measure.run(args.chunks, args.engine, args.sample, args.nodes or [64, 256, 1024], args.workers,
                    args.seed)
    elif args.command == "prune":
        import prune
        from uniqueness import Depths
        if args.stage == "check":
            prune.run_check(args.state, args.chunks, args.checkpoint, args.engine,
                            Depths(args.depth, args.mate_depth, args.nodes), args.gap, args.workers,
                            args.refills)
        else:
            prune.run_apply(args.state, args.checkpoint, args.chunks)
    elif args.command == "reverify":
        import reverify
        reverify.run(args.chunks, args.engine, args.sample, args.depth, args.gap or [0.45], args.workers,
                     args.seed)


if __name__ == "__main__":
    main()

"""The generation run: workers play seeded games and append verified puzzles to their own files.

Game g is played from its own generator seeded with (seed, g), and every search is bounded by depth
or nodes on a one-thread engine cleared before each game and each verification, so a game's
puzzles never depend on which worker played it or when. Worker w of n takes the games g with
g mod n = w that no checkpoint file holds yet; one line per finished game is appended and flushed,
so a stopped run resumes where it was and loses at most the games in progress.
"""

import json
import multiprocessing
import os
import random
import sys
import time

from selfplay import play_game
from uci import Engine
from verify import Criteria, Rejected, build_line

MANIFEST = "manifest.json"


def read_records(folder, prefix):
    """Every complete JSON line of the folder's files named prefix*.jsonl (a torn last line is skipped)."""
    paths = sorted(os.path.join(folder, name) for name in os.listdir(folder)
                   if name.startswith(prefix) and name.endswith(".jsonl"))
    for path in paths:
        with open(path, encoding="utf-8") as stream:
            for text in stream:
                try:
                    yield json.loads(text)
                except json.JSONDecodeError:
                    continue


def read_games(folder):
    """Every complete game record of the checkpoint."""
    games = {}
    for record in read_records(folder, "games-"):
        games.setdefault(record["game"], record)
    return games


def read_manifest(folder):
    path = os.path.join(folder, MANIFEST)
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as stream:
        return json.load(stream)


def check_manifest(folder, settings):
    """Records the settings in the manifest; a folder made with other values for them is refused.
    Each stage names only its own settings, so the re-check depth and the generation settings of one
    run live side by side."""
    stored = read_manifest(folder)
    differing = {key: stored[key] for key in settings if key in stored and stored[key] != settings[key]}
    if differing:
        sys.exit(f"checkpoint was made with {differing}, not {settings}: use another folder")
    if any(key not in stored for key in settings):
        with open(os.path.join(folder, MANIFEST), "w", encoding="utf-8") as stream:
            json.dump({**stored, **settings}, stream)


def play_one(engine, settings, game):
    rng = random.Random(f"{settings['seed']}/{game}")
    candidates, players = play_game(engine, rng)
    criteria = Criteria(depth=settings["depth"], gap=settings["gap"])
    puzzles, rejects, solved = [], {}, set()
    for fen, move in candidates:
        if fen in solved:
            continue  # one puzzle per position; another mistake there is tried only if this one fails
        try:
            puzzle = build_line(engine, fen, move, criteria)
        except Rejected as reason:
            rejects[str(reason)] = rejects.get(str(reason), 0) + 1
            continue
        solved.add(fen)
        puzzle["game"] = game
        puzzles.append(puzzle)
    return {"game": game, "players": players, "candidates": len(candidates),
            "rejects": rejects, "puzzles": puzzles}


def worker(index, count, folder, settings, done, stop_at_game, first_game=0):
    engine = Engine(settings["engine"])
    path = os.path.join(folder, f"games-{index:02d}.jsonl")
    with open(path, "a", encoding="utf-8") as out:
        game = index + count * max(0, -(-(first_game - index) // count))
        while game < stop_at_game:
            if game not in done:
                try:
                    record = play_one(engine, settings, game)
                except (ArithmeticError, ValueError, IndexError, KeyError) as error:
                    # the same seed fails the same way: record the game as played, without puzzles
                    record = {"game": game, "error": repr(error), "puzzles": []}
                out.write(json.dumps(record, separators=(",", ":")) + "\n")
                out.flush()
                os.fsync(out.fileno())
            game += count
    engine.close()


def run(folder, settings, workers, games, first_game=0):
    """Plays the games from `first_game` up to below `games` that the checkpoint lacks; a later start
    lets a folder continue a run whose earlier games live elsewhere (they are the same games)."""
    os.makedirs(folder, exist_ok=True)
    check_manifest(folder, settings)
    done = set(read_games(folder))
    print(f"{len(done)} games already in the checkpoint; playing games {first_game} to {games - 1}", flush=True)
    run_workers(worker, [(i, workers, folder, settings, done, games, first_game) for i in range(workers)],
                lambda: _progress(folder))


def _progress(folder):
    records = read_games(folder)
    return f"games {len(records)} puzzles {sum(len(r['puzzles']) for r in records.values())}"


def run_workers(target, arguments, progress):
    """Runs one process per argument tuple and prints progress() every minute until all have ended."""
    processes = [multiprocessing.Process(target=target, args=args) for args in arguments]
    for process in processes:
        process.start()
    started = time.time()
    while any(p.is_alive() for p in processes):
        minute = time.time() + 60
        for process in processes:
            process.join(max(0.0, minute - time.time()))
        print(f"{time.time() - started:7.0f}s {progress()}", flush=True)

#!/usr/bin/env python3
"""Generates the plain source of the opening book with a UCI engine.

From the start position every node is searched with multi-PV; each move whose
score is within a margin of the best becomes a child. The number of children
allowed per ply shrinks with the ply, so the first moves branch widely and the
later ones follow the main line. Lines end at a fixed ply, at a position
without moves, or before a move that would repeat a position of the line.

Every search result is appended to a cache file, so an interrupted run resumes
where it stopped; results are keyed by position, so transpositions are
searched once. The engine is driven through pipes, never through a shell.
"""

import argparse
import json
import os
import queue
import subprocess
import sys
import threading
import time

MATE_SCORE = 100000


class Engine:
    """One engine process spoken to in UCI over its standard streams."""

    def __init__(self, path, hash_mb):
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.send("uci")
        self.read_until("uciok")
        self.send("setoption name Threads value 1")
        self.send(f"setoption name Hash value {hash_mb}")
        self.multipv = None

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def read_until(self, prefix):
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("engine closed its output")
            line = line.rstrip("\n")
            lines.append(line)
            if line.startswith(prefix):
                return lines

    def set_position(self, moves):
        self.send("position startpos" + (" moves " + " ".join(moves) if moves else ""))

    def fen(self, moves):
        self.set_position(moves)
        self.send("d")
        for line in self.read_until("Checkers:"):
            if line.startswith("Fen: "):
                return line[5:].strip()
        raise RuntimeError("engine printed no FEN")

    def search(self, moves, depth, multipv):
        """Returns [(move, centipawns)] best first, as the side to move sees them."""
        if self.multipv != multipv:
            self.send(f"setoption name MultiPV value {multipv}")
            self.multipv = multipv
        # A fresh hash makes every result independent of the order of the searches.
        self.send("ucinewgame")
        self.send("isready")
        self.read_until("readyok")
        self.set_position(moves)
        self.send(f"go depth {depth}")
        best = {}
        output = self.read_until("bestmove")
        for line in output:
            parsed = parse_info(line, depth)
            if parsed:
                index, move, score = parsed
                best[index] = (move, score)
        # Only a position without moves may answer with no line; a search cut short must not be kept.
        if not best and output[-1].split()[1:2] != ["(none)"]:
            raise RuntimeError(f"search ended before depth {depth}: {output[-1]}")
        return [best[i] for i in sorted(best)]

    def close(self):
        try:
            self.send("quit")
            self.proc.wait(timeout=10)
        except (OSError, subprocess.TimeoutExpired):
            self.proc.kill()


def parse_info(line, depth):
    """(multipv index, first move, score) of an exact info line of the given depth, else None."""
    words = line.split()
    if not words or words[0] != "info" or "pv" not in words or "multipv" not in words:
        return None
    if "lowerbound" in words or "upperbound" in words:
        return None
    try:
        if int(words[words.index("depth") + 1]) != depth:
            return None
        index = int(words[words.index("multipv") + 1])
        kind_at = words.index("score") + 1
        value = int(words[kind_at + 1])
        move = words[words.index("pv") + 1]
    except (ValueError, IndexError):
        return None
    if words[kind_at] == "mate":
        value = MATE_SCORE - abs(value) if value > 0 else -MATE_SCORE + abs(value)
    return index, move, value


def position_key(fen):
    """Placement, side, castling and en passant: what makes two positions the same."""
    return " ".join(fen.split()[:4])


class SearchCache:
    """Search results by position, kept in an append-only file of JSON lines."""

    def __init__(self, path, depth):
        self.path = path
        self.depth = depth
        self.lock = threading.Lock()
        self.results = {}
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                for line in f:
                    try:
                        entry = json.loads(line)
                    except json.JSONDecodeError:
                        continue  # a line cut short by an interrupted run
                    # Entries without lines come from searches that an earlier version kept when they
                    # were cut short; positions without moves are quick to search again.
                    if entry.get("depth") == depth and entry.get("lines"):
                        self.keep(entry)
        self.file = open(path, "a", encoding="utf-8")

    def keep(self, entry):
        old = self.results.get(entry["key"])
        if old is None or old["multipv"] < entry["multipv"]:
            self.results[entry["key"]] = entry

    def get(self, key, multipv):
        with self.lock:
            entry = self.results.get(key)
        if entry is None or entry["multipv"] < multipv:
            return None
        return [tuple(m) for m in entry["lines"]][:multipv]

    def put(self, key, multipv, lines):
        entry = {"key": key, "depth": self.depth, "multipv": multipv, "lines": lines}
        with self.lock:
            self.keep(entry)
            self.file.write(json.dumps(entry) + "\n")
            self.file.flush()


def width_at(widths, ply):
    return widths[min(ply, len(widths) - 1)]


def expand_level(level, args, cache, engines, path_keys):
    """Processes the nodes of one ply; returns {node: [child moves]} for the nodes kept."""
    tasks = queue.Queue()
    for node in level:
        tasks.put(node)
    children = {}
    lock = threading.Lock()
    errors = []

    def work(engine):
        while True:
            try:
                node = tasks.get_nowait()
            except queue.Empty:
                return
            try:
                key = position_key(engine.fen(list(node)))
                ancestors = path_keys.get(node[:-1], ()) if node else ()
                if key in ancestors:
                    result = None  # the move repeats a position of its own line
                elif len(node) >= args.max_plies:
                    result = []
                else:
                    width = width_at(args.widths, len(node))
                    lines = cache.get(key, width)
                    if lines is None:
                        lines = engine.search(list(node), args.depth, width)
                        cache.put(key, width, lines)
                    result = [m for m, score in lines if score >= lines[0][1] - args.margin] if lines else []
                with lock:
                    if result is not None:
                        children[node] = result
                        path_keys[node] = ancestors + (key,)
            except Exception as error:  # noqa: BLE001 - reported after the level
                with lock:
                    errors.append(error)
                return

    threads = [threading.Thread(target=work, args=(e,)) for e in engines]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    if errors:
        raise errors[0]
    return children


def write_lines(tree, args, out):
    def walk(node):
        moves = tree.get(node)
        if moves is None:
            return
        kept = [node + (m,) for m in moves if node + (m,) in tree]
        if not kept:
            yield node
        for child in kept:
            yield from walk(child)

    lines = [" ".join(n) for n in walk(()) if n]
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write("# Opening lines, one per line: UCI moves from the start position.\n")
        f.write(f"# Generated by tools/bookgen/generate_source.py --depth {args.depth} --margin {args.margin}"
                f" --widths {','.join(map(str, args.widths))} --max-plies {args.max_plies}\n")
        for line in lines:
            f.write(line + "\n")
    os.replace(out + ".tmp", out)
    return len(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--engine", default="/usr/games/stockfish")
    parser.add_argument("--depth", type=int, default=16)
    parser.add_argument("--margin", type=int, default=30, help="centipawns below the best still played")
    parser.add_argument("--widths", default="6,4,4,3,3,2,2,2,1",
                        help="most children per ply; the last figure holds for every later ply")
    parser.add_argument("--max-plies", type=int, default=14)
    parser.add_argument("--workers", type=int, default=3)
    parser.add_argument("--hash", type=int, default=32, help="engine hash in MB")
    parser.add_argument("--cache", required=True, help="folder for the resumable search cache")
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    args.widths = [int(w) for w in args.widths.split(",")]

    os.makedirs(args.cache, exist_ok=True)
    cache = SearchCache(os.path.join(args.cache, "searches.jsonl"), args.depth)
    engines = [Engine(args.engine, args.hash) for _ in range(args.workers)]
    tree, path_keys = {}, {}
    level = [()]
    try:
        for ply in range(args.max_plies + 1):
            started = time.time()
            found = expand_level(level, args, cache, engines, path_keys)
            tree.update(found)
            level = [node + (m,) for node in level if node in found for m in found[node]]
            print(f"ply {ply}: {len(found)} nodes, {len(level)} to expand next, "
                  f"{time.time() - started:.0f} s, {len(cache.results)} searches cached", flush=True)
            if not level:
                break
    finally:
        for e in engines:
            e.close()
    count = write_lines(tree, args, args.output)
    print(f"{count} lines written to {args.output}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

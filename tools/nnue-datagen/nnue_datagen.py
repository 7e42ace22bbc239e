#!/usr/bin/env python3
"""Generates training positions for the network trainer.

Each worker plays games from random openings (a few random legal plies from the start position), scores
every quiet position with a fixed-depth search of the scoring program, and when the game ends appends the
game's positions to its own shard file, one line each:

    FEN;score;result

score is the scorer's evaluation in centipawns from White's view, result the game's outcome from White's
view (1, 0.5 or 0). A whole game is written at once, so a stopped run loses at most the games in progress
and simply continues appending when started again.
"""

import argparse
import multiprocessing
import os
import random
import shlex
import signal
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from uci_process import BoardOracle, UciProcess  # noqa: E402

START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
MATE_SCORE = 30000


def parse_args(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", required=True, help="folder of the shard files")
    parser.add_argument("--workers", type=int, default=1)
    parser.add_argument("--first-worker", type=int, default=0, help="number of the first shard")
    parser.add_argument("--scorer", default="/usr/games/stockfish", help="scoring program command line")
    parser.add_argument("--depth", type=int, default=9, help="depth of the scoring search")
    parser.add_argument("--player", default="",
                        help="command line of the program that chooses the moves; empty: the scorer's move")
    parser.add_argument("--player-option", action="append", default=[], metavar="NAME=VALUE")
    parser.add_argument("--player-limit", default="nodes 5000", help="'go' arguments for the player")
    parser.add_argument("--random-plies", default="6-10", help="range of random opening plies")
    parser.add_argument("--max-opening-score", type=int, default=200)
    parser.add_argument("--skip-plies", type=int, default=16, help="positions before this ply are not kept")
    parser.add_argument("--resign-score", type=int, default=1000)
    parser.add_argument("--resign-plies", type=int, default=6)
    parser.add_argument("--draw-score", type=int, default=12)
    parser.add_argument("--draw-plies", type=int, default=12)
    parser.add_argument("--draw-after-ply", type=int, default=70)
    parser.add_argument("--max-plies", type=int, default=400)
    parser.add_argument("--max-positions", type=int, default=0, help="per worker; 0: run until stopped")
    parser.add_argument("--seed", type=int, default=None)
    return parser.parse_args(argv)


def board_squares(fen):
    """Maps 'e4'-style squares to the FEN letter of the piece standing there."""
    squares = {}
    for rank_index, row in enumerate(fen.split()[0].split("/")):
        file_index = 0
        for ch in row:
            if ch.isdigit():
                file_index += int(ch)
            else:
                squares["abcdefgh"[file_index] + str(8 - rank_index)] = ch
                file_index += 1
    return squares


def is_noisy(fen, move):
    """Captures (en passant included) and promotions: their score depends on the exchange, not the position."""
    squares = board_squares(fen)
    if len(move) > 4 or move[2:4] in squares:
        return True
    return squares.get(move[0:2], "").lower() == "p" and move[0] != move[2]


def insufficient_material(fen):
    pieces = [p for p in board_squares(fen).values() if p.lower() != "k"]
    if not pieces:
        return True
    if len(pieces) == 1 and pieces[0].lower() in "nb":
        return True
    if all(p.lower() == "b" for p in pieces):
        colours = {("abcdefgh".index(sq[0]) + int(sq[1])) % 2
                   for sq, p in board_squares(fen).items() if p.lower() == "b"}
        return len(colours) == 1
    return False


def signed_score(result):
    if result.mate_in is not None:
        return MATE_SCORE if result.mate_in > 0 else -MATE_SCORE
    return result.score_cp


class GameRunner:
    def __init__(self, args, rng):
        self.args = args
        self.rng = rng
        self.scorer = BoardOracle(shlex.split(args.scorer), [("Threads", 1), ("Hash", 16)])
        self.player = None
        if args.player:
            options = [opt.split("=", 1) for opt in args.player_option]
            self.player = UciProcess(shlex.split(args.player), options)
        low, _, high = args.random_plies.partition("-")
        self.random_plies = (int(low), int(high or low))

    def close(self):
        self.scorer.close()
        if self.player:
            self.player.close()

    def random_opening(self):
        """A start position after random plies whose score is still near balance, or None to try again."""
        state = self.scorer.state_after(START_FEN)
        keys = [state.key]
        for _ in range(self.rng.randint(*self.random_plies)):
            if not state.legal_moves:
                return None
            state = self.scorer.state_after(state.fen, [self.rng.choice(state.legal_moves)])
            keys.append(state.key)
        if not state.legal_moves:
            return None
        score = signed_score(self.scorer.search(state.fen, f"depth {self.args.depth}"))
        if abs(score) > self.args.max_opening_score:
            return None
        return state, keys

    def play_game(self):
        """Returns the kept (fen, white score) pairs and the result from White's view."""
        opening = None
        while opening is None:
            self.scorer.new_game()
            opening = self.random_opening()
        state, keys = opening
        if self.player:
            self.player.new_game()
        args = self.args
        kept = []
        ply = len(keys) - 1
        resign_run, draw_run = 0, 0
        while True:
            white_to_move = state.fen.split()[1] == "w"
            if not state.legal_moves:
                if not state.in_check:
                    return kept, 0.5
                return kept, 0.0 if white_to_move else 1.0
            halfmoves = int(state.fen.split()[4])
            if halfmoves >= 100 or keys.count(state.key) >= 3 or insufficient_material(state.fen) \
                    or ply >= args.max_plies:
                return kept, 0.5
            found = self.scorer.search(state.fen, f"depth {args.depth}")
            score = signed_score(found)
            white_score = score if white_to_move else -score
            if ply >= args.skip_plies and not state.in_check and found.mate_in is None \
                    and not is_noisy(state.fen, found.best_move):
                kept.append((state.fen, white_score))
            resign_run = resign_run + 1 if abs(score) >= args.resign_score else 0
            if resign_run >= args.resign_plies:
                return kept, 1.0 if white_score > 0 else 0.0
            draw_run = draw_run + 1 if abs(score) <= args.draw_score else 0
            if ply >= args.draw_after_ply and draw_run >= args.draw_plies:
                return kept, 0.5
            move = found.best_move
            if self.player:
                move = self.player.search(state.fen, args.player_limit).best_move
            if move not in state.legal_moves:
                raise RuntimeError(f"illegal move {move} in {state.fen}")
            state = self.scorer.state_after(state.fen, [move])
            keys.append(state.key)
            ply += 1


def complete_lines(path):
    """Counts the shard's lines, first cutting off a last line that a stopped run left half written."""
    if not path.exists():
        return 0
    with path.open("r+b") as f:
        data = f.read()
        if data and not data.endswith(b"\n"):
            f.truncate(data.rfind(b"\n") + 1)
        return data.count(b"\n")


def run_worker(args, worker):
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    seed = args.seed + worker if args.seed is not None else int.from_bytes(os.urandom(8), "little")
    rng = random.Random(seed)
    shard = Path(args.out) / f"shard-{worker:02d}.txt"
    written = complete_lines(shard)
    runner = GameRunner(args, rng)
    try:
        with shard.open("a") as out:
            while not args.max_positions or written < args.max_positions:
                kept, result = runner.play_game()
                result_text = {1.0: "1", 0.5: "0.5", 0.0: "0"}[result]
                out.write("".join(f"{fen};{score};{result_text}\n" for fen, score in kept))
                out.flush()
                os.fsync(out.fileno())
                written += len(kept)
    finally:
        runner.close()


def main(argv):
    args = parse_args(argv)
    Path(args.out).mkdir(parents=True, exist_ok=True)
    workers = [multiprocessing.Process(target=run_worker, args=(args, args.first_worker + i))
               for i in range(args.workers)]
    for w in workers:
        w.start()
    for w in workers:
        w.join()
    return max((w.exitcode or 0) for w in workers)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

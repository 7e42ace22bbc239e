"""A UCI program driven through pipes (never through a shell), with the few queries the generator needs."""

import subprocess
from dataclasses import dataclass


@dataclass
class BoardState:
    fen: str
    key: str
    in_check: bool
    legal_moves: list


@dataclass
class SearchResult:
    best_move: str
    score_cp: int | None  # side to move's view; None when the score is a mate
    mate_in: int | None   # positive: side to move mates


class UciProcess:
    def __init__(self, argv, options=()):
        self.argv = list(argv)
        self.proc = subprocess.Popen(self.argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.send("uci")
        self.read_until("uciok")
        for name, value in options:
            self.send(f"setoption name {name} value {value}")
        self.sync()

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def read_line(self):
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError(f"{self.argv[0]} closed its output")
        return line.rstrip("\n")

    def read_until(self, prefix):
        lines = []
        while True:
            line = self.read_line()
            lines.append(line)
            if line.startswith(prefix):
                return lines

    def sync(self):
        self.send("isready")
        self.read_until("readyok")

    def new_game(self):
        self.send("ucinewgame")
        self.sync()

    def search(self, fen, limit):
        """limit is the UCI 'go' argument text, e.g. 'depth 9' or 'nodes 4000'."""
        self.send(f"position fen {fen}")
        self.send(f"go {limit}")
        score_cp, mate_in = None, None
        for line in self.read_until("bestmove"):
            words = line.split()
            if words and words[0] == "info" and "score" in words and "upperbound" not in words \
                    and "lowerbound" not in words:
                at = words.index("score")
                if words[at + 1] == "cp":
                    score_cp, mate_in = int(words[at + 2]), None
                elif words[at + 1] == "mate":
                    score_cp, mate_in = None, int(words[at + 2])
        best = line.split()[1]
        return SearchResult(best, score_cp, mate_in)

    def close(self):
        try:
            self.send("quit")
            self.proc.wait(timeout=5)
        except (OSError, subprocess.TimeoutExpired):
            self.proc.kill()
            self.proc.wait()


class BoardOracle(UciProcess):
    """Asks a program that has the 'd' and 'go perft 1' commands for FEN, key, check and legal moves."""

    def state_after(self, fen, moves=()):
        position = f"position fen {fen}" + (" moves " + " ".join(moves) if moves else "")
        self.send(position)
        self.send("d")
        new_fen, key, in_check = None, None, False
        for line in self.read_until("Checkers:"):
            if line.startswith("Fen: "):
                new_fen = line[5:].strip()
            elif line.startswith("Key: "):
                key = line[5:].strip()
        in_check = bool(line[len("Checkers:"):].strip())
        self.send("go perft 1")
        legal = []
        for line in self.read_until("Nodes searched"):
            head, sep, _ = line.partition(":")
            if sep and head and " " not in head:
                legal.append(head)
        return BoardState(new_fen, key, in_check, legal)

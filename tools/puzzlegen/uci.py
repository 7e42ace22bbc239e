"""A UCI engine driven through pipes (never a shell), one search at a time.

Every search is limited by depth or by nodes and the engine runs one thread, so the same
sequence of commands after `ucinewgame` always gives the same answers: that is what makes the
generator reproducible.
"""

import subprocess
from dataclasses import dataclass, field

MATE_CP = 100000


@dataclass(frozen=True)
class Score:
    """A score from the side to move's view: centipawns, or mate in `mate` moves (negative: mated)."""
    cp: int = 0
    mate: int | None = None

    def is_mate_for(self):
        return self.mate is not None and self.mate > 0

    def is_mated(self):
        return self.mate is not None and self.mate <= 0

    def as_cp(self):
        """One number that orders every score: mates beyond any centipawn value, shorter mates higher."""
        if self.mate is None:
            return self.cp
        if self.mate > 0:
            return MATE_CP - self.mate
        return -MATE_CP - self.mate

    def to_json(self):
        return {"mate": self.mate} if self.mate is not None else {"cp": self.cp}

    @staticmethod
    def from_json(data):
        return Score(mate=data["mate"]) if "mate" in data else Score(cp=data["cp"])


@dataclass
class Line:
    """One principal variation of the final depth."""
    score: Score
    pv: list


@dataclass
class SearchResult:
    bestmove: str | None
    lines: list            # Line per multi-PV rank, best first
    firsts: dict = field(default_factory=dict)  # depth -> first move of the best line at that depth
    depth: int = 0

    def best(self):
        return self.lines[0] if self.lines else None

    def second(self):
        return self.lines[1] if len(self.lines) > 1 else None


def _parse_info(tokens):
    info = {}
    i = 1
    while i < len(tokens):
        key = tokens[i]
        if key in ("depth", "seldepth", "multipv", "nodes"):
            info[key] = int(tokens[i + 1])
            i += 2
        elif key == "score":
            kind, value = tokens[i + 1], int(tokens[i + 2])
            info["score"] = Score(mate=value) if kind == "mate" else Score(cp=value)
            i += 3
            if i < len(tokens) and tokens[i] in ("lowerbound", "upperbound"):
                info["bound"] = True
                i += 1
        elif key == "pv":
            info["pv"] = tokens[i + 1:]
            break
        elif key == "string":
            break
        else:
            i += 2
    return info


class Engine:
    def __init__(self, path, hash_mb=16):
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.multipv = 1
        self._send("uci")
        self._read_until("uciok")
        self._send("setoption name Threads value 1")
        self._send(f"setoption name Hash value {hash_mb}")
        self.sync()

    def close(self):
        if self.proc.poll() is None:
            self._send("quit")
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _send(self, line):
        if "\n" in line or "\r" in line:
            raise ValueError("a UCI command is one line")
        self.proc.stdin.write(line + "\n")

    def _readline(self):
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError("engine closed its output")
        return line.rstrip("\n")

    def _read_until(self, prefix):
        lines = []
        while True:
            line = self._readline()
            lines.append(line)
            if line.startswith(prefix):
                return lines

    def sync(self):
        self._send("isready")
        self._read_until("readyok")

    def new_game(self):
        """Clears the engine's memory so that what follows does not depend on what came before."""
        self._send("ucinewgame")
        self.sync()

    def set_multipv(self, count):
        if count != self.multipv:
            self._send(f"setoption name MultiPV value {count}")
            self.multipv = count

    def _position(self, fen, moves):
        command = f"position fen {fen}"
        if moves:
            command += " moves " + " ".join(moves)
        self._send(command)

    def search(self, fen, moves=(), depth=None, nodes=None, multipv=1):
        self.set_multipv(multipv)
        self._position(fen, moves)
        # Both limits: the search ends at whichever it reaches first.
        limits = ([f"depth {depth}"] if depth is not None else []) + ([f"nodes {nodes}"] if nodes else [])
        self._send("go " + " ".join(limits))
        by_rank = {}
        firsts = {}
        last_depth = 0
        while True:
            line = self._readline()
            if line.startswith("bestmove"):
                parts = line.split()
                best = parts[1] if len(parts) > 1 and parts[1] != "(none)" else None
                break
            if not line.startswith("info") or " pv " not in line and " score " not in line:
                continue
            info = _parse_info(line.split())
            if "score" not in info or "depth" not in info or info.get("bound"):
                continue
            rank = info.get("multipv", 1)
            if info["depth"] > last_depth:
                last_depth = info["depth"]
                by_rank = {k: v for k, v in by_rank.items() if k < rank}
            by_rank[rank] = Line(info["score"], info.get("pv", []))
            if rank == 1 and info.get("pv"):
                firsts[info["depth"]] = info["pv"][0]
        lines = [by_rank[k] for k in sorted(by_rank)]
        return SearchResult(best, lines, firsts, last_depth)

    def legal_moves(self, fen, moves=()):
        self._position(fen, moves)
        self._send("go perft 1")
        result = []
        for line in self._read_until("Nodes searched"):
            if ": " in line and not line.startswith("Nodes"):
                result.append(line.split(":")[0].strip())
        return result

    def board(self, fen, moves=()):
        """(FEN, in check) of the position after the moves."""
        self._position(fen, moves)
        self._send("d")
        new_fen, checkers = None, ""
        for line in self._read_until("Checkers:"):
            if line.startswith("Fen: "):
                new_fen = line[5:].strip()
            if line.startswith("Checkers:"):
                checkers = line[len("Checkers:"):].strip()
        return new_fen, bool(checkers)

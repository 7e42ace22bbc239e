"""Is every user move of a line the only good one? The rule the deep checks share.

A user move is the only good one when it is the engine's first choice and no other move reaches as
much: where the best move mates, no second move mates as fast (a slower mate misses the count the goal
names, and the fastest mate is the line's); otherwise the second best stays behind by the win-chance
gap, and no second move mates. The last move of a mate line may be any mate in one, since the game
accepts every move that mates. Mates are searched deeper than other lines: a second mate as fast is
what a shallow search most often misses.
"""

from dataclasses import dataclass

import catalogue
from fenutil import is_capture, material
from selfplay import win_chance
from verify import MATERIAL_GAIN, WIN_CP, _weakest_finder


MATE_DEPTH = 20


@dataclass(frozen=True)
class Depths:
    lines: int   # depth of the search at a user move of a best line
    mates: int   # depth where the line or the search shows a mate
    nodes: int | None = None  # a bound on each search besides its depth (None: the depth alone)

    @staticmethod
    def for_depth(depth):
        """The depths of a check at `depth`: mates at least MATE_DEPTH."""
        return Depths(depth, max(depth, MATE_DEPTH))


def single_good_move(best, second, line_move, mate_line, final_mate, gap):
    """best, second: the engine's two principal variations at a user move (second may be None)."""
    if best is None or not best.pv:
        return False
    if final_mate:
        return best.score.mate == 1
    if best.pv[0] != line_move:
        return False
    if best.score.is_mate_for():
        return second is None or not (second.score.is_mate_for() and second.score.mate <= best.score.mate)
    if mate_line:
        return False  # the mate the goal names is gone
    if second is None:
        return True
    if second.score.is_mate_for():
        return False
    return win_chance(best.score) - win_chance(second.score) >= gap


def _search(engine, fen, moves, depths, mate_line):
    def at(depth):
        return engine.search(fen, moves, depth=depth, nodes=depths.nodes, multipv=2), depth

    result, depth = at(depths.mates if mate_line else depths.lines)
    if not mate_line and any(line.score.mate is not None for line in result.lines):
        result, depth = at(depths.mates)
    return result, result.depth < depth


def first_ambiguous(engine, fen, moves, mate_line, depths, gap):
    """(k, score, shallow): the first user move k (0 for the first) that is not the only good one,
    with the engine's best score for the user there (k and score None when every user move is the
    only good one), and how many searches the node bound ended before their depth."""
    engine.new_game()
    shallow = 0
    for ply in range(1, len(moves), 2):
        result, cut_short = _search(engine, fen, moves[:ply], depths, mate_line)
        shallow += cut_short
        best, second = result.best(), result.second()
        final_mate = mate_line and ply == len(moves) - 1
        if not single_good_move(best, second, moves[ply], mate_line, final_mate, gap):
            return ply // 2, best.score if best else None, shallow
    return None, None, shallow


def _decisive(engine, fen, moves, score):
    """Does the user stand decisively better once the cut line's last move is made? `score` is the
    engine's best for the user at the move the cut removes."""
    if score is None:
        return False
    if score.is_mate_for() or score.as_cp() >= 2 * WIN_CP:
        return True
    user = "b" if fen.split()[1] == "w" else "w"
    won = material(engine.board(fen, moves)[0], user) - material(fen, user)
    return score.as_cp() >= WIN_CP and won >= MATERIAL_GAIN


def _steps(engine, fen, moves):
    """What the rating needs of each user move of a best line."""
    steps = []
    for ply in range(1, len(moves), 2):
        position = engine.board(fen, moves[:ply])[0]
        nodes, depth = _weakest_finder(engine, position, moves[ply], False)
        steps.append({"finder": nodes, "depth": depth, "capture": is_capture(position, moves[ply]),
                      "check": engine.board(fen, moves[:ply + 1])[1]})
    return steps


def check_line(engine, item, depths, gap):
    """What becomes of a line (fen, moves, mate; steps if known): keep; cut before its first
    ambiguous user move, with the cut line and its rating, when a user move remains and the position
    there is still decisive; else drop."""
    bad, score, shallow = first_ambiguous(engine, item["fen"], item["moves"], item["mate"], depths, gap)
    record = {"id": item["id"], "verdict": "keep" if bad is None else "drop", "bad": bad, "shallow": shallow}
    if bad and _decisive(engine, item["fen"], item["moves"][:2 * bad], score):
        moves = item["moves"][:2 * bad]
        line = {"fen": item["fen"], "moves": moves, "mate": False,
                "pieces": sum(c.isalpha() for c in engine.board(item["fen"], moves[:1])[0].split()[0]),
                "steps": item["steps"][:bad] if "steps" in item else _steps(engine, item["fen"], moves)}
        record.update(verdict="cut", moves=moves, rating=catalogue.rating(line))
    return record

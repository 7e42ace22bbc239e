"""Turns a candidate mistake into a verified puzzle line, or rejects it.

The line starts with the computer's mistake; from there every user move must be the only good
one at the verification depth (the only mate within the line's count, or a clear gap in winning
chances to the second best) and every computer move is the engine's best defence. The line ends
with a user move that mates, or that leaves a decisive material gain the engine confirms. A gain
line goes on past the gain while the next user move is still the only good one: such lines are
what makes the hard bands, and the set would otherwise hold few puzzles longer than one move.
"""

from dataclasses import dataclass

from fenutil import is_capture, material
from selfplay import win_chance

WIN_CP = 250          # the user's side must stand at least this well
MATERIAL_GAIN = 2     # pawns won over the position before the mistake, kept after the best reply
MAX_USER_MOVES_MATE = 10
MAX_USER_MOVES_GAIN = 7   # to reach the material gain
MAX_USER_MOVES_LINE = 8   # in all, once the gain is reached
MATE_MARGIN = 2       # a second move that mates this much slower does not reach the goal "mate in n"
PREFILTER_NODES = 3000
# Bumped whenever the rules above change what a line is: one checkpoint holds lines of one version.
LINE_RULES = 2
NODE_LADDER = (32, 128, 512, 2048, 8192, 32768, 131072)


@dataclass(frozen=True)
class Criteria:
    depth: int
    gap: float  # least win-chance gap between the best and the second best user move

    def unique(self, best, second, final_mate_ok):
        """Is the best user move the only good one?"""
        if second is None:
            return True
        if best.is_mate_for():
            if best.mate == 1 and final_mate_ok:
                return True  # any mate wins, so other mates in one are no ambiguity
            # The goal names the number of moves, so a slower mate misses it; the margin covers a
            # second line whose mate the fixed depth reports a move too long.
            return not second.is_mate_for() or second.mate >= best.mate + MATE_MARGIN
        if second.is_mate_for():
            return False
        return win_chance(best) - win_chance(second) >= self.gap


class Rejected(Exception):
    pass


def _status(engine, fen, moves):
    """'mate', 'stalemate' or 'play' for the position after the moves."""
    if engine.legal_moves(fen, moves):
        return "play"
    _, in_check = engine.board(fen, moves)
    return "mate" if in_check else "stalemate"


def _first_found(result, move):
    """The depth from which the engine's best line kept starting with `move`."""
    depth = result.depth
    for d in sorted(result.firsts, reverse=True):
        if result.firsts[d] != move:
            break
        depth = d
    return depth


def _weakest_finder(engine, fen, move, mate_in_one):
    """(nodes, depth): the smallest node budget with which an engine with a cleared memory plays
    `move` (or any mate in one), and the depth from which that search kept choosing it."""
    for nodes in NODE_LADDER:
        engine.new_game()
        result = engine.search(fen, nodes=nodes)
        if result.bestmove == move:
            return nodes, _first_found(result, move)
        if mate_in_one and result.best() and result.best().score.mate == 1:
            return nodes, _first_found(result, result.bestmove)
    return NODE_LADDER[-1] * 4, result.depth + 1


def build_line(engine, fen, first_move, criteria):
    """Returns the verified line and what the rating needs, or raises Rejected."""
    engine.new_game()
    computer = fen.split()[1]
    user = "b" if computer == "w" else "w"
    _prefilter(engine, fen, first_move, criteria)
    start_material = material(fen, user)
    line = [first_move]
    user_steps = []
    mate_line = None
    gained = False  # the material gain has survived a best reply
    while True:
        if _status(engine, fen, line) != "play":
            raise Rejected("game over before the user moves")
        result = engine.search(fen, line, depth=criteria.depth, multipv=2)
        best, second = result.best(), result.second()
        if best is None or not best.pv:
            raise Rejected("no user line")
        if not user_steps:
            mate_line = best.score.is_mate_for()
        if mate_line and not best.score.is_mate_for():
            raise Rejected("mate lost")
        if not mate_line and best.score.is_mate_for():
            if not gained:
                raise Rejected("turns into mate midway")
            line.pop()  # the gain line ends before the mate it has become
            break
        final_ok = mate_line and best.score.mate == 1
        if not criteria.unique(best.score, second.score if second else None, final_ok):
            if mate_line or not user_steps:
                raise Rejected("not unique")
            line.pop()  # the gain line ends with the previous user move
            break
        if not mate_line and best.score.cp < WIN_CP:
            if not user_steps:
                raise Rejected("not winning")
            line.pop()
            break
        if not user_steps:
            before = engine.search(fen, depth=criteria.depth, multipv=1).best()
            if before is None or not _is_mistake(before.score, best.score):
                raise Rejected("first move is no mistake")
        move = best.pv[0]
        position_fen = engine.board(fen, line)[0]
        user_steps.append({"score": best.score.to_json(),
                           "second": second.score.to_json() if second else None,
                           "capture": is_capture(position_fen, move),
                           "fen": position_fen})
        line.append(move)
        user_steps[-1]["check"] = engine.board(fen, line)[1]
        status = _status(engine, fen, line)
        if status == "stalemate":
            raise Rejected("stalemate")
        if status == "mate":
            if not mate_line:
                raise Rejected("unexpected mate")
            break
        if mate_line and len(user_steps) >= MAX_USER_MOVES_MATE:
            raise Rejected("mate too long")
        reply = engine.search(fen, line, depth=criteria.depth, multipv=1)
        if reply.bestmove is None or reply.best() is None:
            raise Rejected("no reply")
        after_user = reply.best().score
        after_reply = engine.board(fen, line + [reply.bestmove])[0]
        if not mate_line:
            gained = gained or material(after_reply, user) - start_material >= MATERIAL_GAIN
            if not gained and len(user_steps) >= MAX_USER_MOVES_GAIN:
                raise Rejected("gain too slow")
            if len(user_steps) >= MAX_USER_MOVES_LINE:
                break
        line.append(reply.bestmove)
    if not mate_line:
        # after_user: the computer's best score once the last user move is made
        user_view = -after_user.as_cp()
        if user_view < WIN_CP:
            raise Rejected("gain not confirmed")
        won = material(engine.board(fen, line)[0], user) - start_material
        if won < MATERIAL_GAIN and user_view < 2 * WIN_CP:
            raise Rejected("no decisive gain")
    check_fen = engine.board(fen, line[:1])[0]
    steps_fens = [step.pop("fen") for step in user_steps]
    for i, step_fen in enumerate(steps_fens):
        nodes, depth = _weakest_finder(engine, step_fen, line[1 + 2 * i],
                                       mate_line and i == len(user_steps) - 1)
        user_steps[i]["finder"] = nodes
        user_steps[i]["depth"] = depth
    return {"fen": fen, "moves": line, "mate": bool(mate_line), "before": before.score.to_json(),
            "steps": user_steps, "pieces": sum(c.isalpha() for c in check_fen.split()[0])}


def _prefilter(engine, fen, first_move, criteria):
    """A cheap look at the first user move: most candidates fail here, at a fraction of the cost."""
    result = engine.search(fen, [first_move], nodes=PREFILTER_NODES, multipv=2)
    best, second = result.best(), result.second()
    if best is None:
        raise Rejected("game over before the user moves")
    if not best.score.is_mate_for() and best.score.cp < WIN_CP * 0.6:
        raise Rejected("prefilter: not winning")
    loose = Criteria(depth=criteria.depth, gap=criteria.gap * 0.6)
    if not loose.unique(best.score, second.score if second else None, True):
        raise Rejected("prefilter: not unique")


def _is_mistake(before, after_user_view):
    """Did the computer's move throw away what it had? `before` is the computer's best score."""
    if after_user_view.is_mate_for():
        if before.is_mated():
            return -before.mate > after_user_view.mate + 1
        return True
    if after_user_view.mate is not None:
        return False
    computer_after = win_chance(after_user_view) * -1
    return win_chance(before) - computer_after >= 0.35

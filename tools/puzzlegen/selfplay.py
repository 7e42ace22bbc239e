"""Games of the engine against itself at uneven strengths, so that real mistakes happen.

A player is a node budget, a number of candidate lines and a temperature: it searches with that
budget and draws its move among the candidate lines, weighted by score, from the game's own seeded
random generator (the engine's built-in strength limit draws from the clock and could not be
replayed). Every position is also scored by a fixed small scout search; a move after which the scout
sees a large swing towards the opponent is kept as a candidate mistake for verification. Besides the
moves played, the moves a very weak setting would consider in the same position are scouted too:
they are mistakes such a player really makes, and they give many more candidates per game.
"""

import math
from dataclasses import dataclass

from fenutil import position_key
from uci import Score

START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
SCOUT_NODES = 1500
AFTER_NODES = 800
MAX_PLIES = 180
MAX_SIDE_CANDIDATES = 40


def win_chance(score):
    """-1 .. 1 from the side's view: how likely the score wins, flattening big leads."""
    if score.mate is not None:
        return 1.0 if score.mate > 0 else -1.0
    return 2.0 / (1.0 + math.exp(-0.004 * score.cp)) - 1.0


@dataclass
class Player:
    nodes: int
    lines: int
    temperature: float
    slip: float  # chance of a move drawn evenly among the candidate lines

    @staticmethod
    def draw(rng):
        return Player(nodes=int(round(10 ** rng.uniform(1.7, 3.8))),
                      lines=rng.randint(1, 6),
                      temperature=rng.choice([0, 10, 30, 60, 100, 160]),
                      slip=rng.choice([0.0, 0.02, 0.05, 0.1, 0.15]))

    def describe(self):
        return {"nodes": self.nodes, "lines": self.lines, "temperature": self.temperature,
                "slip": self.slip}


def choose(rng, lines, temperature, slip):
    moves = [line for line in lines if line.pv]
    if len(moves) == 1 or (temperature <= 0 and rng.random() >= slip):
        return moves[0].pv[0]
    if rng.random() < slip:
        return rng.choice(moves).pv[0]
    top = moves[0].score.as_cp()
    # A search stopped by its node budget may leave a lower line with a newer, higher score: clamp.
    weights = [math.exp(max(-50.0, min(0.0, (line.score.as_cp() - top) / max(temperature, 1))))
               for line in moves]
    return rng.choices(moves, weights=weights)[0].pv[0]


def is_candidate(before, after):
    """`before`: mover's scout score; `after`: opponent's scout score once the move is made."""
    mover_after = Score(cp=-after.cp) if after.mate is None else Score(mate=-after.mate)
    if after.is_mate_for():
        already = before.is_mated() and -before.mate <= after.mate + 1
        return after.mate <= 8 and not already
    return after.cp >= 150 and win_chance(before) - win_chance(mover_after) >= 0.3


def play_game(engine, rng):
    """Plays one game; returns (candidates, players). A candidate is (fen, move)."""
    engine.new_game()
    players = {"w": Player.draw(rng), "b": Player.draw(rng)}
    opening_plies = rng.randint(2, 12)
    fen = START_FEN
    seen = {}
    scouts = []
    fens = []
    moves = []
    side_moves = []
    for ply in range(MAX_PLIES):
        key = position_key(fen)
        seen[key] = seen.get(key, 0) + 1
        if seen[key] >= 3 or int(fen.split()[4]) >= 100:
            break
        scout = engine.search(fen, nodes=SCOUT_NODES)
        if scout.bestmove is None or not scout.lines:
            break
        scouts.append(scout.lines[0].score)
        fens.append(fen)
        player = players[fen.split()[1]]
        if ply < opening_plies:
            result = engine.search(fen, nodes=800, multipv=8)
            move = choose(rng, result.lines, 80, 0.0)
        else:
            result = engine.search(fen, nodes=player.nodes, multipv=player.lines)
            move = choose(rng, result.lines, player.temperature, player.slip)
        moves.append(move)
        if ply >= 6 and scout.lines[0].score.mate is None:
            side_moves.extend(_weak_mistakes(engine, rng, fen, scout.lines[0].score, {move, scout.bestmove}))
        fen, _ = engine.board(fen, [move])
    candidates = []
    for i in range(len(scouts) - 1):
        if i >= 4 and is_candidate(scouts[i], scouts[i + 1]):
            candidates.append((fens[i], moves[i]))
    if len(side_moves) > MAX_SIDE_CANDIDATES:
        side_moves = rng.sample(side_moves, MAX_SIDE_CANDIDATES)
    return candidates + side_moves, {side: p.describe() for side, p in players.items()}


def _weak_mistakes(engine, rng, fen, scout, skip):
    """Moves a very weak setting considers here that the scout finds losing."""
    weak = engine.search(fen, nodes=rng.choice([60, 200, 600]), multipv=5)
    found = []
    for line in weak.lines:
        if not line.pv or line.pv[0] in skip:
            continue
        after = engine.search(fen, [line.pv[0]], nodes=AFTER_NODES)
        if after.lines and is_candidate(scout, after.lines[0].score):
            found.append((fen, line.pv[0]))
    return found

"""Unit tests of the generator's pure parts (no engine needed): python3 -m unittest puzzlegen_test"""

import json
import math
import os
import random
import tempfile
import statistics
import unittest
from unittest import mock

import calibrate
import catalogue
import prune
import recheck
from uci import Line, Score, SearchResult
from uniqueness import Depths, first_ambiguous, single_good_move
from verify import Criteria


def puzzle(finders, mate=False, quiet=False, pieces=20, name=""):
    steps = [{"finder": nodes, "capture": not quiet, "check": False} for nodes in finders]
    return {"fen": f"8/8/8/8/8/8/8/8 w - - 0 {name}", "moves": ["a1a2"] * (2 * len(finders)),
            "steps": steps, "mate": mate, "pieces": pieces}


class MateUniqueness(unittest.TestCase):
    def test_a_second_mate_counts_only_within_the_margin(self):
        criteria = Criteria(depth=10, gap=0.45)
        cases = [(Score(mate=3), None, True),
                 (Score(mate=3), Score(cp=500), True),
                 (Score(mate=3), Score(mate=4), False),   # within the margin: may be as fast deeper
                 (Score(mate=3), Score(mate=5), True),
                 (Score(mate=3), Score(mate=2), False),
                 (Score(mate=1), Score(mate=1), True)]    # any mate in one ends the puzzle
        for best, second, unique in cases:
            with self.subTest(best=best, second=second):
                self.assertEqual(criteria.unique(best, second, best.mate == 1), unique)


def line(move, **score):
    return Line(Score(**score), [move])


class EveryUserMove(unittest.TestCase):
    def test_the_line_move_must_be_the_only_one_that_reaches_as_much(self):
        # (best, second, mate line, last move of a mate line, single good move)
        cases = [(line("a"), None, False, False, True),
                 (line("a", cp=700), line("b", cp=100), False, False, True),
                 (line("a", cp=700), line("b", cp=400), False, False, False),   # within the gap
                 (line("a", cp=700), line("b", mate=6), False, False, False),   # a mate beats the line
                 (line("b", mate=2), line("a", cp=900), False, False, False),   # the engine's own mate
                 (line("a", mate=2), line("b", mate=2), True, False, False),    # two mates as fast
                 (line("a", mate=3), line("b", mate=2), True, False, False),
                 (line("a", mate=2), line("b", mate=3), True, False, True),     # the fastest counts
                 (line("a", mate=2), line("b", cp=2000), True, False, True),
                 (line("a", mate=4), line("b", mate=5), False, False, True),    # a best line turned mate
                 (line("a", cp=3000), line("b", cp=-50), True, False, False),   # the mate is gone
                 (line("b", mate=1), line("a", mate=1), True, True, True),      # any mate in one wins
                 (None, None, False, False, False)]
        for best, second, mate_line, final, single in cases:
            with self.subTest(best=best, second=second, mate_line=mate_line):
                self.assertEqual(single_good_move(best, second, "a", mate_line, final, 0.45), single)

    def test_the_first_ambiguous_move_is_found_and_mates_are_searched_deeper(self):
        class Scripted:
            """Answers each position (the number of moves played) with its two lines."""
            def __init__(self, answers):
                self.answers, self.depths = answers, []

            def new_game(self):
                pass

            def search(self, fen, moves, depth, nodes, multipv):
                self.depths.append(depth)
                return SearchResult(None, self.answers[len(moves)], depth=depth)

        moves = ["x", "u1", "r1", "u2", "r2", "u3"]
        engine = Scripted({1: [line("u1", cp=900), line("z", cp=0)],
                           3: [line("u2", mate=2), line("z", cp=100)],     # a mate: again, deeper
                           5: [line("u3", cp=900), line("z", cp=800)]})
        self.assertEqual(first_ambiguous(engine, "fen", moves, False, Depths(18, 22), 0.45),
                         (2, Score(cp=900), 0))
        self.assertEqual(engine.depths, [18, 18, 22, 18])
        engine = Scripted({1: [line("u1", mate=3)], 3: [line("u2", mate=2)], 5: [line("q", mate=1)]})
        self.assertEqual(first_ambiguous(engine, "fen", moves, True, Depths(18, 22), 0.45), (None, None, 0))
        self.assertEqual(engine.depths, [22, 22, 22])


class Prune(unittest.TestCase):
    @staticmethod
    def shipped(band, rating, user_moves, name):
        moves = ["m"] * (2 * user_moves)
        return {"id": name, "fen": f"{name} w - -", "moves": moves, "rating": rating, "band": band,
                "type": "L"}

    def test_every_place_keeps_a_puzzle_of_its_kind(self):
        shipped = [self.shipped(1, 1400, 2, "kept"), self.shipped(1, 1440, 1, "kept-later"),
                   self.shipped(1, 1500, 3, "cut"),
                   self.shipped(1, 1600, 3, "cut-low"), self.shipped(2, 1700, 1, "dropped"),
                   self.shipped(2, 1900, 2, "unseen")]
        results = {"kept": {"verdict": "keep"}, "kept-later": {"verdict": "keep"}, "dropped": {"verdict": "drop"},
                   "cut": {"verdict": "cut", "moves": ["m"] * 4, "rating": 1420},
                   "cut-low": {"verdict": "cut", "moves": ["m"] * 2, "rating": 1200},
                   "near-single": {"verdict": "keep"}, "near-long": {"verdict": "keep"},
                   "long-cut": {"verdict": "cut", "moves": ["m"] * 2, "rating": 1880},
                   "bad": {"verdict": "drop"}}
        pool = [dict(self.shipped(0, rating, moves, name), mate=False)
                for rating, moves, name in [(1710, 1, "near-single"), (1590, 4, "near-long"),
                                            (1900, 5, "long-cut"), (1600, 3, "bad"), (1600, 3, "unchecked")]]
        bands, counts = prune.settle(shipped, results, pool)
        ids = [[row["id"] for row in band] for band in bands]
        # the cut line keeps its band and id, in the place of its new rating; one cut below its band's
        # range gives its place to the candidate of its length class nearest its rating; the dropped one
        # to the nearest of its class
        self.assertEqual(ids, [[], ["kept", "cut", "kept-later", "near-long"], ["near-single", "unseen"], [], []])
        self.assertEqual((bands[1][1]["moves"], bands[1][1]["type"], bands[1][1]["rating"]), (["m"] * 4, "L", 1420))
        self.assertEqual(counts[1], {"keep": 2, "cut": 1, "cut out of range": 1, "refilled": 1})
        self.assertEqual(counts[2], {"drop": 1, "unchecked": 1, "refilled": 1})

    def test_a_freed_place_asks_for_its_nearest_candidates_only(self):
        shipped = [self.shipped(1, 1400, 2, "kept"), self.shipped(1, 1500, 2, "dropped")]
        pool = [dict(self.shipped(0, rating, moves, name), mate=False)
                for rating, moves, name in [(1490, 2, "nearest"), (1450, 2, "spare"), (1500, 1, "other class"),
                                            (1350, 2, "out of range")]]
        todo = prune.refill_todo(shipped, {"dropped": {"verdict": "drop"}}, pool)
        self.assertEqual([c["id"] for c in todo], ["nearest", "spare"])
        checked = {"dropped": {"verdict": "drop"}, "nearest": {"verdict": "keep"}}
        self.assertEqual(prune.refill_todo(shipped, checked, pool), [], "a checked candidate takes the place")


class RecheckCuts(unittest.TestCase):
    def test_a_line_the_recheck_cut_is_ranked_by_its_new_length_and_keeps_its_id(self):
        line = dict(puzzle([2048, 2048, 32768], mate=True, name="long"), moves=["a1a2"] * 6)
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "games-00.jsonl"), "w", encoding="utf-8") as out:
                out.write(json.dumps({"game": 0, "puzzles": [line]}) + "\n")
            whole = recheck.candidates(folder)[0]
            with open(os.path.join(folder, "recheck-00.jsonl"), "w", encoding="utf-8") as out:
                out.write(json.dumps({"id": whole["id"], "passed": True, "cut": ["a1a2"] * 4}) + "\n")
            cut = recheck.candidates(folder)[0]
        self.assertEqual((cut["id"], cut["moves"], len(cut["steps"]), cut["mate"]),
                         (whole["id"], ["a1a2"] * 4, 2, False))
        self.assertEqual(catalogue.rank([cut])[0]["id"], whole["id"])
        self.assertLess(catalogue.difficulty(cut), catalogue.difficulty(whole))


class Bands(unittest.TestCase):
    def setUp(self):
        rng = random.Random(3)
        self.puzzles = [puzzle([rng.choice([32, 128, 2048, 32768]) for _ in range(rng.randint(1, 5))],
                               mate=rng.random() < 0.2, name=str(i)) for i in range(103)]
        catalogue.rank(self.puzzles)  # gives the ids

    def test_band_zero_is_the_easiest_and_the_lines_rise_in_length_band_by_band(self):
        # two one-move puzzles to each line, as generation finds them, and more than the bands take
        rng = random.Random(4)
        puzzles = [puzzle([rng.choice([32, 128, 2048, 32768]) for _ in range(1 if i % 3 else 2 + i % 4)],
                          mate=rng.random() < 0.2, name=str(i)) for i in range(160)]
        ranked = catalogue.rank(puzzles)
        with mock.patch.object(catalogue, "PER_BAND", 21):
            bands = catalogue.cut_bands(ranked)
        self.assertEqual([len(b) for b in bands], [21] * 5)
        self.assertEqual(bands[0], ranked[:21])
        lengths = [[len(p["steps"]) for p in band] for band in bands]
        self.assertEqual([sum(n > 1 for n in band) for band in lengths[1:]],
                         [21 * sevenths // 7 for sevenths in catalogue.LINE_SEVENTHS])
        for least, band in zip(catalogue.LINE_MIN, lengths[1:]):
            self.assertGreaterEqual(min(n for n in band if n > 1), least)
        self.assertEqual([statistics.median(band) >= 2 for band in lengths], [False] + [True] * 4)
        # the hardest line of three moves or more and the hardest one-move puzzle go to the top band
        long_lines = [p for p in ranked if len(p["steps"]) >= 3]
        singles = [p for p in ranked[21:] if len(p["steps"]) == 1]
        self.assertIn(long_lines[-1], bands[4])
        self.assertIn(singles[-1], bands[4])
        # what is left out is easier than every one-move puzzle the bands took
        banded = {p["id"] for band in bands for p in band}
        left = [p for p in singles if p["id"] not in banded]
        self.assertTrue(left)
        self.assertLessEqual(max(map(catalogue.difficulty, left)),
                        min(catalogue.difficulty(p) for p in singles if p["id"] in banded))
        for band in bands:
            self.assertEqual(band, sorted(band, key=lambda p: (catalogue.difficulty(p), p["id"])))

    def test_short_of_one_move_puzzles_the_bands_fill_up_with_lines(self):
        ranked = catalogue.rank(self.puzzles)
        bands = catalogue.cut_bands(ranked)
        self.assertEqual([len(b) for b in bands], [20] * 5)
        self.assertEqual(len({p["id"] for band in bands for p in band}), 100)

    def test_a_longer_deeper_line_is_harder(self):
        easy, hard = puzzle([128]), puzzle([128, 2048, 128], quiet=True)
        self.assertLess(catalogue.difficulty(puzzle([32], mate=True)), catalogue.difficulty(easy))
        self.assertLess(catalogue.difficulty(easy), catalogue.difficulty(hard))

    def test_the_recheck_takes_the_surest_puzzles_first_and_a_failure_frees_its_place(self):
        bands = recheck.bands_of_survivors(self.puzzles, {})
        order = recheck.by_priority(bands)
        self.assertEqual(len(order), 100)
        self.assertIn(order[0]["id"], {bands[0][0]["id"], bands[4][-1]["id"]})
        hardest = bands[4][-1]["id"]
        again = recheck.bands_of_survivors(self.puzzles, {hardest: False})
        self.assertNotIn(hardest, {p["id"] for band in again for p in band})
        self.assertEqual([len(b) for b in again], [20] * 5)


class Fit(unittest.TestCase):
    def test_newton_recovers_a_known_logistic_model(self):
        rng = random.Random(5)
        rows = []
        for _ in range(4000):
            x = [1.0, rng.uniform(4, 14), rng.uniform(0, 3)]
            p = 1 / (1 + math.exp(-(1.0 * x[1] - 2.0 * x[2] - 6.0)))
            rows.append((x, rng.random() < p))
        slope, base, weights = calibrate.to_difficulty(calibrate.fit(rows))
        self.assertAlmostEqual(slope, 1.0, delta=0.1)
        self.assertAlmostEqual(base, 6.0, delta=0.5)
        self.assertAlmostEqual(weights[0], 2.0, delta=0.25)


if __name__ == "__main__":
    unittest.main()

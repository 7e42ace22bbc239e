"""Unit tests of the generator's pure parts (no engine needed): python3 -m unittest puzzlegen_test"""

import math
import random
import statistics
import unittest
from unittest import mock

import calibrate
import catalogue
import recheck
from uci import Score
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

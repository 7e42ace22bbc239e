"""Fits the difficulty weights to measured solve rates.

A seeded sample of the checkpoint's puzzles, the same number of each line length, is played by the
weak solver of `measure` at several node budgets per move. A logistic model
    P(solved with b nodes) = 1 / (1 + exp(-slope * (log2 b - difficulty)))
with the difficulty linear in the puzzle's features is fitted by Newton's method on half of the
sample; the other half shows how well the predicted solve rates match the measured ones.
"""

import math
import multiprocessing
import random

import catalogue
import recheck
from measure import solves
from uci import Engine

LENGTH_CLASSES = 4  # 1, 2, 3 and 4 or more user moves


def sample(puzzles, count, seed):
    rng = random.Random(seed)
    chosen = []
    for length in range(1, LENGTH_CLASSES + 1):
        rows = [p for p in puzzles if min(len(p["steps"]), LENGTH_CLASSES) == length]
        chosen += rng.sample(rows, min(count // LENGTH_CLASSES, len(rows)))
    return chosen


def _work(args):
    engine_path, budgets, puzzles = args
    with Engine(engine_path) as engine:
        return [(catalogue.features(p), [solves(engine, p["fen"], p["moves"], b) for b in budgets])
                for p in puzzles]


def _rows(results, budgets):
    """(inputs, solved): inputs are 1, log2 of the budget and the features."""
    return [([1.0, math.log2(budget)] + x, solved[i])
            for x, solved in results for i, budget in enumerate(budgets)]


def _solve(matrix, vector):
    """Gaussian elimination with partial pivoting."""
    n = len(vector)
    a = [row[:] + [vector[i]] for i, row in enumerate(matrix)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(a[r][col]))
        a[col], a[pivot] = a[pivot], a[col]
        for r in range(n):
            if r != col:
                factor = a[r][col] / a[col][col]
                a[r] = [v - factor * p for v, p in zip(a[r], a[col])]
    return [a[i][n] / a[i][i] for i in range(n)]


def _sigmoid(z):
    return 1.0 / (1.0 + math.exp(-max(-50.0, min(50.0, z))))


def fit(rows, ridge=1e-3, rounds=30):
    """Logistic regression by Newton's method; a small ridge keeps a feature that never varies finite."""
    n = len(rows[0][0])
    beta = [0.0] * n
    for _ in range(rounds):
        gradient = [-ridge * b for b in beta]
        hessian = [[ridge if i == j else 0.0 for j in range(n)] for i in range(n)]
        for x, y in rows:
            p = _sigmoid(sum(b * v for b, v in zip(beta, x)))
            w = p * (1 - p)
            for i in range(n):
                gradient[i] += (y - p) * x[i]
                for j in range(n):
                    hessian[i][j] += w * x[i] * x[j]
        step = _solve(hessian, gradient)
        beta = [b + s for b, s in zip(beta, step)]
        if max(abs(s) for s in step) < 1e-7:
            break
    return beta


def to_difficulty(beta):
    """(slope, base, weights) of the difficulty scale: difficulty = base + sum(weight * feature)."""
    slope = beta[1]
    return slope, -beta[0] / slope, [-b / slope for b in beta[2:]]


def report(held_out, budgets, slope, base, weights, bins=5):
    """Predicted and measured solve shares of the held-out half, by difficulty quintile."""
    scored = sorted((base + sum(w * v for w, v in zip(weights, x)), solved) for x, solved in held_out)
    print("held-out half, by predicted difficulty (log2 nodes): measured / predicted share solved")
    print("| difficulty | puzzles | " + " | ".join(f"{b} nodes" for b in budgets) + " |")
    print("|------------|---------|" + "|".join("-" * (len(f"{b} nodes") + 2) for b in budgets) + "|")
    for k in range(bins):
        part = scored[k * len(scored) // bins:(k + 1) * len(scored) // bins]
        cells = []
        for i, budget in enumerate(budgets):
            measured = sum(s[i] for _, s in part) / len(part)
            predicted = sum(_sigmoid(slope * (math.log2(budget) - d)) for d, _ in part) / len(part)
            cells.append(f"{100 * measured:.0f} / {100 * predicted:.0f} %")
        print(f"| {part[0][0]:.1f}-{part[-1][0]:.1f} | {len(part)} | " + " | ".join(cells) + " |")


def run(folder, engine_path, count, budgets, workers, seed, games_below=None):
    puzzles = sample(recheck.candidates(folder, games_below), count, seed)
    parts = [(engine_path, budgets, puzzles[i::workers]) for i in range(workers)]
    results = [None] * len(puzzles)
    with multiprocessing.Pool(workers) as pool:
        for i, part in enumerate(pool.map(_work, parts)):
            results[i::workers] = part  # the sample's order, so the halves do not depend on the workers
    fitted, held_out = results[0::2], results[1::2]
    slope, base, weights = to_difficulty(fit(_rows(fitted, budgets)))
    print(f"{len(results)} puzzles at {budgets} nodes; slope {slope:.3f} per doubling")
    print(f"DIFFICULTY_BASE = {base:.3f}")
    names = list(catalogue.DIFFICULTY_WEIGHTS)
    print("DIFFICULTY_WEIGHTS = {" + ", ".join(f'"{n}": {w:.3f}' for n, w in zip(names, weights)) + "}")
    report(held_out, budgets, slope, base, weights)

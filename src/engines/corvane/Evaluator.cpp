/*
 * Scores positions with the network from accumulators kept on a stack, one per perspective in each
 * entry. push and pushNull only record changes; evaluate fills in what the top entry lacks and
 * hands both halves to outputOf. Missing values come from replaying recorded changes on the
 * nearest computed ancestor, or from rebuild, which patches a cached accumulator to match the
 * board. reset has to fill the root before the first push, because the walk back through the stack
 * relies on a computed root.
 */
#include "engines/corvane/Evaluator.h"

#include <algorithm>
#include <cstring>

#include "engines/corvane/VectorKernels.h"

namespace corvane {

using namespace network;

namespace {

// Writes the child's accumulator to out from the parent's values in in. The row counts pick the
// kernel: a capture adds one row and removes two. A null move takes the general path with both
// counts at 0 and ends as a plain copy.
void applyChanges(std::int16_t* out, const std::int16_t* in, const std::int16_t* const* added, int addedCount,
                  const std::int16_t* const* removed, int removedCount) {
  const VectorKernels& kernels = vectorKernels();
  // The usual moves (a quiet move, a capture, castling) in one pass from the parent's values.
  if (addedCount == 1 && removedCount == 1) return kernels.addOneRemoveOne(out, in, added[0], removed[0]);
  if (addedCount == 1 && removedCount == 2)
    return kernels.addOneRemoveTwo(out, in, added[0], removed[0], removed[1]);
  if (addedCount == 2 && removedCount == 2)
    return kernels.addTwoRemoveTwo(out, in, added[0], added[1], removed[0], removed[1]);
  std::memcpy(out, in, HiddenSize * sizeof(std::int16_t));
  kernels.addAndRemove(out, added, addedCount, removed, removedCount);
}

std::int64_t screluDotWide(const std::int16_t* acc, const std::int16_t* weights) {
  std::int64_t total = 0;
  for (int i = 0; i < HiddenSize; ++i) {
    const std::int64_t v = std::clamp<int>(acc[i], 0, QA);
    total += v * v * weights[i];
  }
  return total;
}

void refreshPerspective(const Network& net, const Position& pos, Color perspective, std::int16_t* out) {
  const NetworkWeights& w = net.weights();
  std::memcpy(out, w.featureBias, sizeof(w.featureBias));
  const KingView view = kingView(perspective, pos.kingSquare(perspective));
  const VectorKernels& kernels = vectorKernels();
  Bitboard occ = pos.occupied();
  while (occ) {
    const Square s = popLowest(occ);
    kernels.addRow(out, w.featureWeights[featureIndex(perspective, view, pos.pieceOn(s), s)]);
  }
}

int outputOf(const Network& net, const std::int16_t* us, const std::int16_t* them, int pieceCount) {
  const NetworkWeights& w = net.weights();
  const int bucket = outputBucket(pieceCount);
  const std::int16_t* weights = w.outputWeights[bucket];
  std::int64_t sum;
  if (net.hasSmallOutputWeights()) {
    const VectorKernels& kernels = vectorKernels();
    sum = kernels.screluDotSmall(us, weights) + kernels.screluDotSmall(them, weights + HiddenSize);
  } else {
    sum = screluDotWide(us, weights) + screluDotWide(them, weights + HiddenSize);
  }
  // The sum carries the factor QA twice and QB once. Dividing by QA first brings it to the scale
  // of the bias, QA * QB, before the two are added.
  const std::int64_t scaled = (sum / QA + w.outputBias[bucket]) * EvalScale / (QA * QB);
  // Keeps a large network output from being taken for a mate score.
  return int(std::clamp<std::int64_t>(scaled, -(ScoreMateInMaxPly - 1), ScoreMateInMaxPly - 1));
}

// Packs bucket and mirroring into one number, so bucket 3 mirrored gives 7. Equal numbers mean
// that the same feature rows apply and no rebuild is needed.
int orientationOf(Color perspective, Square king) {
  const KingView v = kingView(perspective, king);
  return v.bucket * 2 + (v.mirrored ? 1 : 0);
}

}  // namespace

void Evaluator::rebuild(const Position& pos, Color perspective, std::int16_t* out) {
  const NetworkWeights& w = network_->weights();
  const KingView view = kingView(perspective, pos.kingSquare(perspective));
  CachedAccumulator& cached =
      cache_[(perspective * InputBuckets + view.bucket) * 2 + (view.mirrored ? 1 : 0)];
  // A fresh entry stands for an empty board, with biases only and no pieces, so the difference
  // below adds every piece.
  if (!cached.valid) {
    std::memcpy(cached.values, w.featureBias, sizeof(cached.values));
    for (Bitboard& b : cached.pieces) b = 0;
    cached.valid = true;
  }
  const VectorKernels& kernels = vectorKernels();
  const std::int16_t* added[32];
  const std::int16_t* removed[32];
  for (int p = 0; p < 12; ++p) {
    const Bitboard now = pos.pieces(Piece(p));
    // If a knight has moved since this entry was last used, its old square is in gone and its new
    // one in come; pieces that stayed cost nothing.
    Bitboard gone = cached.pieces[p] & ~now;
    Bitboard come = now & ~cached.pieces[p];
    cached.pieces[p] = now;
    // Applied in small batches so that each pass over the accumulator handles several rows.
    while (gone || come) {
      int addedCount = 0, removedCount = 0;
      while (come && addedCount < 32) {
        const Square s = popLowest(come);
        added[addedCount++] = w.featureWeights[featureIndex(perspective, view, Piece(p), s)];
      }
      while (gone && removedCount < 32) {
        const Square s = popLowest(gone);
        removed[removedCount++] = w.featureWeights[featureIndex(perspective, view, Piece(p), s)];
      }
      kernels.addAndRemove(cached.values, added, addedCount, removed, removedCount);
    }
  }
  std::memcpy(out, cached.values, sizeof(cached.values));
}

// Cached accumulators are sums of the old network's rows, so they are dropped. The stack keeps its
// values, so reset has to follow before the next evaluate.
void Evaluator::setNetwork(std::shared_ptr<const Network> net) {
  if (net == network_) return;
  network_ = std::move(net);
  for (int i = 0; i < 2 * InputBuckets * 2; ++i) cache_[i].valid = false;
}

void Evaluator::reset(const Position& pos) {
  top_ = 0;
  Entry& root = stack_[0];
  for (const Color c : {White, Black}) {
    rebuild(pos, c, root.values[c]);
    root.computed[c] = true;
    root.rebuild[c] = false;
  }
}

void Evaluator::push(const Position& after, const DirtyPieces& dirty) {
  Entry& e = stack_[++top_];
  e.dirty = dirty;
  e.computed[White] = e.computed[Black] = false;
  e.rebuild[White] = e.rebuild[Black] = false;
  // Only the side whose king moved can need a rebuild.
  for (int i = 0; i < dirty.count; ++i) {
    const DirtyPiece& d = dirty.items[i];
    if (typeOf(d.piece) == King && d.to != NoSquare) {
      const Color c = colorOf(d.piece);
      e.rebuild[c] = orientationOf(c, d.from) != orientationOf(c, after.kingSquare(c));
    }
  }
}

// With no dirty pieces the entry becomes a copy of its parent when needed; the change of side
// shows only in evaluate's choice of us and them.
void Evaluator::pushNull() {
  Entry& e = stack_[++top_];
  e.dirty.count = 0;
  e.computed[White] = e.computed[Black] = false;
  e.rebuild[White] = e.rebuild[Black] = false;
}

void Evaluator::bringUpToDate(const Position& pos, Color perspective) {
  int k = top_;
  while (true) {
    // Changes cannot be replayed across this entry, as the rows before and after it belong to
    // different king views. Only the top is rebuilt; entries in between stay uncomputed until they
    // are needed.
    if (stack_[k].rebuild[perspective]) {
      rebuild(pos, perspective, stack_[top_].values[perspective]);
      stack_[top_].computed[perspective] = true;
      return;
    }
    if (stack_[k - 1].computed[perspective]) break;
    --k;
  }
  const NetworkWeights& w = network_->weights();
  const KingView view = kingView(perspective, pos.kingSquare(perspective));
  // k is now the oldest entry to fill. With the top at 5 and entry 3 computed, 4 is filled from 3,
  // then 5 from 4. The current king's view fits them all because none is marked for a rebuild.
  for (; k <= top_; ++k) {
    Entry& e = stack_[k];
    const std::int16_t* added[3];
    const std::int16_t* removed[3];
    int addedCount = 0, removedCount = 0;
    for (int i = 0; i < e.dirty.count; ++i) {
      const DirtyPiece& d = e.dirty.items[i];
      if (d.from != NoSquare)
        removed[removedCount++] = w.featureWeights[featureIndex(perspective, view, d.piece, d.from)];
      if (d.to != NoSquare)
        added[addedCount++] = w.featureWeights[featureIndex(perspective, view, d.piece, d.to)];
    }
    applyChanges(e.values[perspective], stack_[k - 1].values[perspective], added, addedCount, removed,
                 removedCount);
    e.computed[perspective] = true;
  }
}

int Evaluator::evaluate(const Position& pos) {
  Entry& e = stack_[top_];
  for (const Color c : {White, Black})
    if (!e.computed[c]) bringUpToDate(pos, c);
  const Color us = pos.sideToMove();
  return outputOf(*network_, e.values[us], e.values[~us], pos.pieceCount());
}

int Evaluator::evaluateFromScratch(const Network& net, const Position& pos) {
  alignas(64) std::int16_t values[2][HiddenSize];
  for (const Color c : {White, Black}) refreshPerspective(net, pos, c, values[c]);
  const Color us = pos.sideToMove();
  return outputOf(net, values[us], values[~us], pos.pieceCount());
}

}  // namespace corvane

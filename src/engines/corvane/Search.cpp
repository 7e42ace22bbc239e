/*
 * Runs an iterative-deepening alpha-beta chess search and writes its progress and answer as UCI
 * text. run prepares the root moves and calls searchRoot for each depth and line; searchRoot hands
 * its moves to negamax, which recurses until depth runs out and then passes to quiescence. Per-ply
 * arrays carry the current move, static evaluation and best line between neighbouring plies, while
 * the history and transposition tables carry knowledge across the tree. makeMove and unmakeMove
 * must be paired, since they move the position and the evaluator's stack together. Once stopped_
 * is set, scores coming back up are meaningless and callers drop them.
 */
#include "engines/corvane/Search.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engines/corvane/MovePicker.h"
#include "engines/corvane/Notation.h"
#include "engines/corvane/Temperature.h"
#include "engines/corvane/TranspositionTable.h"

namespace corvane {

namespace {

// Holds reductions in plies by depth and move number, growing with the logarithm of both. Depth 8
// and move 8 give 0.75 + 2.08 * 2.08 / 1.95 = 2.97, cut to 2. At depth 1 or for the first move one
// logarithm is 0, so the result is 0.
struct ReductionTable {
  int values[64][64];
  ReductionTable() {
    for (int d = 0; d < 64; ++d)
      for (int m = 0; m < 64; ++m)
        values[d][m] = (d == 0 || m == 0) ? 0 : int(0.75 + std::log(double(d)) * std::log(double(m)) / 1.95);
  }
};
const ReductionTable Reductions;

// Both indices are capped at 63, the table's last row and column, so deeper nodes and later moves
// share the edge values.
int reduction(int depth, int moveCount) {
  return Reductions.values[std::min(depth, 63)][std::min(moveCount, 63)];
}

// Mate scores are stored relative to the node, so they stay right wherever the position recurs.
Score toTable(Score s, int ply) {
  // A mate at ply 9 seen from a node at ply 6 is ScoreMate - 9 and is stored as ScoreMate - 3,
  // three plies from that node. fromTable at ply 2 turns it into ScoreMate - 5.
  return s >= ScoreMateInMaxPly ? s + ply : s <= -ScoreMateInMaxPly ? s - ply : s;
}
Score fromTable(Score s, int ply) {
  return s >= ScoreMateInMaxPly ? s - ply : s <= -ScoreMateInMaxPly ? s + ply : s;
}

// Whether a stored bound already decides the node against the window.
bool boundDecides(const TTHit& hit, Score ttScore, Score alpha, Score beta) {
  // A lower bound of 60 settles a window with beta 50, but says nothing final when beta is 80;
  // upper bounds mirror this against alpha.
  return hit.bound == BoundExact || (hit.bound == BoundLower && ttScore >= beta) ||
         (hit.bound == BoundUpper && ttScore <= alpha);
}

// A stored search result is a better estimate than the static evaluation where its bound allows.
Score refinedByTable(Score eval, bool found, const TTHit& hit, Score ttScore) {
  // A lower bound may only raise the estimate and an upper bound may only lower it. An exact entry
  // leaves the evaluation as it is.
  if (found && ((hit.bound == BoundLower && ttScore > eval) || (hit.bound == BoundUpper && ttScore < eval)))
    return ttScore;
  return eval;
}

bool hasNonPawnMaterial(const Position& pos, Color c) {
  return (pos.pieces(c, Knight) | pos.pieces(c, Bishop) | pos.pieces(c, Rook) | pos.pieces(c, Queen)) != 0;
}

bool isDraw(const Position& pos) {
  // The legal-move test runs only when the clock has reached 100 and the side to move is in check,
  // so ordinary nodes do not pay for it.
  if (pos.isRepetition() || pos.hasInsufficientMaterial()) return true;
  // A mate given with the hundredth half-move still counts.
  return pos.halfmoveClock() >= 100 && (!pos.inCheck() || hasLegalMove(pos));
}

void appendScore(std::string& out, Score s) {
  if (s >= ScoreMateInMaxPly) {
    out += "mate ";
    // Plies become full moves, rounded up for the mating side: a mate 3 plies away prints as "mate
    // 2".
    out += std::to_string((ScoreMate - s + 1) / 2);
  } else if (s <= -ScoreMateInMaxPly) {
    out += "mate -";
    // The mated side moves first and the mate falls on an even ply, so 4 plies away prints as
    // "mate -2".
    out += std::to_string((ScoreMate + s) / 2);
  } else {
    out += "cp ";
    out += std::to_string(s);
  }
}

void appendField(std::string& out, const char* name, std::int64_t value) {
  out += ' ';
  out += name;
  out += ' ';
  out += std::to_string(value);
}

}  // namespace

void StopSignal::reset(bool ponder) {
  flag_.store(false);
  pondering_.store(ponder);
}

void StopSignal::request() {
  {
    // The flag changes under the mutex so that the change cannot fall between a waiter's test of
    // the condition and its going to sleep, which would lose the wake-up.
    const std::lock_guard lock(mutex_);
    flag_.store(true);
  }
  condition_.notify_all();
}

void StopSignal::ponderHit() {
  {
    const std::lock_guard lock(mutex_);
    pondering_.store(false);
  }
  condition_.notify_all();
}

void StopSignal::waitWhilePondering() {
  std::unique_lock lock(mutex_);
  // The condition is tested before sleeping and after each wake-up, so a request made earlier
  // returns at once and a spurious wake-up does not end the wait.
  condition_.wait(lock, [this] { return flag_.load() || !pondering_.load(); });
}

Search::Search() : history_(std::make_unique<History>()) {
  history_->clear();
}

Score Search::evaluate(const Position& pos) {
  // With a clock of 50 a raw 200 becomes 150; at 100 it is halved. The result depends on the
  // clock, which matters when it is reused through the transposition table.
  const Score raw = evaluator_.evaluate(pos);
  // Fade the evaluation as the fifty-move rule nears: a win that cannot be made progress on is a draw.
  return raw * (200 - pos.halfmoveClock()) / 200;
}

// Adds the learned error for this side and pawn structure to the raw evaluation. The clamp keeps
// the sum out of the mate range, so a static estimate is never read as a forced mate.
Score Search::corrected(const Position& pos, Score raw) const {
  const int c = history_->correction[pos.sideToMove()][pos.pawnKey() % History::CorrectionSize];
  return std::clamp(raw + c / History::CorrectionGrain, -ScoreMateInMaxPly + 1, ScoreMateInMaxPly - 1);
}

void Search::updateCorrection(const Position& pos, Score rawEval, Score best, int depth) {
  int& c = history_->correction[pos.sideToMove()][pos.pawnKey() % History::CorrectionSize];
  // The error is capped at 400 points so one tactical surprise cannot swing the entry, and scaled
  // by CorrectionGrain to keep fractions in integer arithmetic.
  const int difference = std::clamp(best - rawEval, -400, 400) * History::CorrectionGrain;
  const int weight = std::min(depth + 1, 16);
  // A moving average: at depth 7 the weight is 8, so the entry moves 8/256 of the way to the new
  // error. Deeper results weigh more, up to 16/256, and the stored correction stays within 64
  // points either way.
  c = std::clamp((c * (256 - weight) + difference * weight) / 256, -64 * History::CorrectionGrain,
                 64 * History::CorrectionGrain);
}

// The node limit is tested at each call, but the signal and clock only when the node count is a
// multiple of 1024, to keep them cheap. Callers raise nodes_ first. The result is sticky, so the
// whole recursion unwinds.
bool Search::checkStop() {
  if (stopped_) return true;
  if (std::int64_t(nodes_) >= limits_->nodeLimit) stopped_ = true;
  if ((nodes_ & 1023) == 0) {
    followPonderHit();
    if (stop_->requested() || time_.mustStopNow()) stopped_ = true;
  }
  return stopped_;
}

void Search::startTime() {
  // While pondering the clock belongs to the opponent, so the search starts without a limit;
  // followPonderHit calls this again with pondering_ cleared to apply the real one.
  if (pondering_ || limits_->time == SearchLimits::Time::Unlimited) {
    time_.startUnlimited();
  } else if (limits_->time == SearchLimits::Time::Fixed) {
    time_.startFixed(limits_->moveTimeMs);
  } else {
    time_.startClock(limits_->remainingMs, limits_->incrementMs, limits_->movesToGo);
  }
  time_.scale(TemperatureModel::timeFactor(std::max(0, limits_->temperature)));
}

void Search::followPonderHit() {
  // Acts once per search: clearing pondering_ makes later calls return here, so the clock is not
  // restarted.
  if (!pondering_ || stop_->pondering()) return;
  pondering_ = false;
  startTime();
}

void Search::makeMove(Position& pos, Move m, int ply) {
  // The mover must be read before the move is made, because its origin square is empty afterwards.
  const Piece mover = pos.pieceOn(m.from());
  DirtyPieces dirty;
  pos.makeMove(m, &dirty);
  // The child probes this key almost at once, so its table entry is fetched while the evaluator
  // works.
  table_->prefetch(pos.key());
  evaluator_.push(pos, dirty);
  currentMove_[ply] = m;
  // Remembers the history row for this piece and target square, through which replies one and two
  // plies later are scored.
  continuationRow_[ply] = &history_->continuation[mover][m.to()];
}

void Search::unmakeMove(Position& pos, Move m) {
  pos.unmakeMove(m);
  evaluator_.pop();
}

// Row ply holds the best line from that ply on, in columns ply up to pvLength_[ply] - 1. If the
// child at ply 4 has length 6, ply 3 copies columns 4 and 5 behind its own move and also gets
// length 6.
void Search::updatePv(int ply, Move m) {
  pv_[ply][ply] = m;
  for (int i = ply + 1; i < pvLength_[ply + 1]; ++i) pv_[ply][i] = pv_[ply + 1][i];
  pvLength_[ply] = std::max(pvLength_[ply + 1], ply + 1);
}

void Search::updateContinuations(int ply, Piece piece, Square to, int bonus) {
  // The rows belong to the opponent's last move and our own move before it. The checks skip plies
  // above the root and null moves, which leave a null row.
  for (const int back : {1, 2})
    if (ply - back >= 0 && continuationRow_[ply - back])
      History::update((*continuationRow_[ply - back])[piece][to], bonus);
}

// Rewards the move that held beta and punishes those tried before it, so similar nodes try the
// better move sooner. The position must be back at the node, since pieces are looked up on their
// origin squares. The tried lists do not contain the best move, because the move loop breaks
// before adding it.
void Search::rewardCutoff(const Position& pos, Move best, const Move* quiets, int quietCount,
                          const Move* captures, int captureCount, int depth, int ply) {
  History& h = *history_;
  const Color us = pos.sideToMove();
  // Depth 10 gives 1632; depth 11 would give 1968 and is capped at 1800.
  const int bonus = std::min(depth * depth * 16 + 32, 1800);
  if (!pos.isCaptureOrPromotion(best)) {
    History::update(h.butterfly[us][best.from()][best.to()], bonus);
    updateContinuations(ply, pos.pieceOn(best.from()), best.to(), bonus);
    for (int i = 0; i < quietCount; ++i) {
      History::update(h.butterfly[us][quiets[i].from()][quiets[i].to()], -bonus);
      updateContinuations(ply, pos.pieceOn(quiets[i].from()), quiets[i].to(), -bonus);
    }
    // Shifting only for a different move keeps the two killer slots from holding the same one.
    if (h.killers[ply][0] != best) {
      h.killers[ply][1] = h.killers[ply][0];
      h.killers[ply][0] = best;
    }
    const Move previous = ply > 0 ? currentMove_[ply - 1] : Move();
    if (previous) h.counters[pos.pieceOn(previous.to())][previous.to()] = best;
  } else if (const Piece victim = pos.capturedPiece(best); victim != NoPiece) {
    History::update(h.capture[pos.pieceOn(best.from())][best.to()][typeOf(victim)], bonus);
  }
  // Captures that failed are punished even when the move that cut was quiet.
  for (int i = 0; i < captureCount; ++i)
    if (const Piece victim = pos.capturedPiece(captures[i]); victim != NoPiece)
      History::update(h.capture[pos.pieceOn(captures[i].from())][captures[i].to()][typeOf(victim)], -bonus);
}

// Settles captures and checks before trusting the static evaluation. Out of check the side to move
// may decline to capture, so the evaluation is a floor for the score. In check there is no such
// floor and evasions must be searched.
Score Search::quiescence(Position& pos, Score alpha, Score beta, int ply) {
  ++nodes_;
  pvLength_[ply] = ply;
  if (checkStop()) return 0;
  selDepth_ = std::max(selDepth_, ply);
  if (isDraw(pos)) return 0;
  const bool inCheck = pos.inCheck();
  // Stops a few plies short of MaxPly so that the per-ply arrays, which are also written at ply +
  // 1, are not overrun.
  if (ply >= MaxPly - 4) return inCheck ? 0 : evaluate(pos);

  auto& table = *table_;
  const bool pvNode = beta - alpha > 1;
  TTHit hit{};
  const bool found = table.probe(pos.key(), hit);
  const Score ttScore = found ? fromTable(hit.score, ply) : ScoreNone;
  // No depth test is needed, since entries are stored with depth 0 or more and this is the
  // shallowest search.
  if (found && !pvNode && boundDecides(hit, ttScore, alpha, beta)) return ttScore;

  Score best = -ScoreInfinite;
  Score staticEval = ScoreNone;
  // Kept before the evaluation raises alpha, so the bound stored at the end is judged against the
  // window the caller asked for.
  const Score originalAlpha = alpha;
  Score rawEval = ScoreNone;
  if (!inCheck) {
    rawEval = found && hit.eval != ScoreNone ? hit.eval : evaluate(pos);
    staticEval = corrected(pos, rawEval);
    best = refinedByTable(staticEval, found, hit, ttScore);
    if (best >= beta) {
      // Stored only when the position has no entry, so a move or deeper result already there is
      // not replaced by a bare evaluation.
      if (!found) table.store(pos.key(), Move(), toTable(best, ply), rawEval, 0, BoundLower);
      return best;
    }
    alpha = std::max(alpha, best);
  }

  MovePicker picker(pos, found ? hit.move : Move(), *history_);
  Move bestMove;
  int moveCount = 0;
  while (const Move m = picker.next()) {
    if (!pos.isLegal(m)) continue;
    // Counted before the pruning below, so a skipped legal move still shows that the position is
    // not checkmate.
    ++moveCount;
    if (!inCheck) {
      // A capture that cannot lift the score near alpha even with a margin is not worth a look.
      const Piece victim = pos.capturedPiece(m);
      // With a static evaluation of -600 and a victim worth 300, even the extra 200 only reaches
      // -100, so the capture is skipped when alpha is 0. Promotions are exempt because they gain
      // more than the victim.
      if (m.kind() != Move::Promotion && victim != NoPiece &&
          staticEval + PieceValue[typeOf(victim)] + 200 <= alpha)
        continue;
      if (!pos.seeAtLeast(m, 0)) continue;
    } else if (best > -ScoreMateInMaxPly && !pos.isCaptureOrPromotion(m) && moveCount > 2) {
      // Out of check, the quiet evasions beyond the first two rarely matter once one holds.
      continue;
    }
    makeMove(pos, m, ply);
    const Score score = -quiescence(pos, -beta, -alpha, ply + 1);
    unmakeMove(pos, m);
    if (stopped_) return 0;
    if (score > best) {
      best = score;
      if (score > alpha) {
        bestMove = m;
        updatePv(ply, m);
        if (score >= beta) break;
        alpha = score;
      }
    }
  }
  // Adding the ply makes a later mate less bad than an early one, so the losing side holds out and
  // the winning side takes the shortest way.
  if (inCheck && moveCount == 0) return -ScoreMate + ply;
  const Bound bound = best >= beta ? BoundLower : (best > originalAlpha ? BoundExact : BoundUpper);
  table.store(pos.key(), bestMove, toTable(best, ply), rawEval, 0, bound);
  return best;
}

// Returns the score for the side to move; it may lie outside the window. cutNode marks nodes
// expected to fail high and steers reductions. A set excluded move asks how good the position is
// without it, at the same ply and on the same position.
Score Search::negamax(Position& pos, Score alpha, Score beta, int depth, int ply, bool cutNode,
                      Move excluded) {
  // Handed over before the node is counted, because quiescence counts it itself.
  if (depth <= 0) return quiescence(pos, alpha, beta, ply);
  ++nodes_;
  pvLength_[ply] = ply;
  if (checkStop()) return 0;
  selDepth_ = std::max(selDepth_, ply);
  if (!excluded && isDraw(pos)) return 0;
  const bool inCheck = pos.inCheck();
  if (ply >= MaxPly - 4) return inCheck ? 0 : evaluate(pos);

  // No line from here can beat a mate already found closer to the root.
  alpha = std::max(alpha, -ScoreMate + ply);
  // At ply 5 the quickest mate falls at ply 6 and scores ScoreMate - 6. If alpha is already
  // ScoreMate - 4, the window is empty and the node returns.
  beta = std::min(beta, ScoreMate - ply - 1);
  if (alpha >= beta) return alpha;

  const bool pvNode = beta - alpha > 1;
  auto& table = *table_;
  TTHit hit{};
  // The search that leaves out the table move must not see or overwrite the entry of the full one.
  const bool found = !excluded && table.probe(pos.key(), hit);
  const Move ttMove = found ? hit.move : Move();
  const Score ttScore = found ? fromTable(hit.score, ply) : ScoreNone;
  if (found && !pvNode && hit.depth >= depth && boundDecides(hit, ttScore, alpha, beta)) return ttScore;

  Score staticEval = ScoreNone;
  Score rawEval = ScoreNone;
  Score eval = ScoreNone;
  if (!inCheck) {
    if (excluded) {
      // The enclosing search of this same node has already filled this slot. rawEval stays
      // ScoreNone, which is harmless because the excluded search neither stores nor learns.
      staticEval = staticEval_[ply];
    } else {
      rawEval = found && hit.eval != ScoreNone ? hit.eval : evaluate(pos);
      staticEval = corrected(pos, rawEval);
    }
    eval = refinedByTable(staticEval, found, hit, ttScore);
  }
  staticEval_[ply] = staticEval;
  // Compares with the same side's previous turn, two plies back. A ScoreNone there means it was in
  // check, or that the ply is the root, and counts as not improving.
  const bool improving =
      !inCheck && ply >= 2 && staticEval_[ply - 2] != ScoreNone && staticEval > staticEval_[ply - 2];
  const Color us = pos.sideToMove();
  const Move previous = currentMove_[ply - 1];
  // Clears the killers the children will share, so they come from siblings under this node and not
  // from another part of the tree.
  history_->killers[ply + 1][0] = history_->killers[ply + 1][1] = Move();

  // These shortcuts need a static evaluation, a zero window and a beta outside the mate range. The
  // first one's margin at depth 4 is 360 points, or 240 when improving.
  if (!pvNode && !inCheck && !excluded && std::abs(beta) < ScoreMateInMaxPly) {
    // The side to move is so far ahead that a shallow search will not bring it back under beta.
    if (depth <= 8 && eval - (90 - 30 * int(improving)) * depth >= beta) return eval;
    // Far below alpha, only tactics could help: at depth 2 the gap must exceed 500. Quiescence
    // confirms it, and if it beats alpha the normal search goes on.
    if (depth <= 3 && eval + 250 * depth < alpha) {
      const Score q = quiescence(pos, alpha, alpha + 1, ply);
      if (q <= alpha) return q;
    }
    // Passing still holds beta: the position is good enough to cut without searching every move.
    if (depth >= 3 && eval >= beta && staticEval >= beta && previous && hasNonPawnMaterial(pos, us)) {
      // At depth 12 with eval 450 above beta this is 3 + 3 + 2 = 8, leaving depth 4 for the reply.
      // Pawn-only positions are excluded above because there having to move can be a disadvantage.
      const int r = 3 + depth / 4 + std::min(3, (eval - beta) / 200);
      pos.makeNullMove();
      evaluator_.pushNull();
      // The empty move keeps the child from passing in turn, and the null row keeps histories from
      // learning from a move that was not played.
      currentMove_[ply] = Move();
      continuationRow_[ply] = nullptr;
      const Score score = -negamax(pos, -beta, -beta + 1, depth - r, ply + 1, !cutNode);
      pos.unmakeNullMove();
      evaluator_.pop();
      if (stopped_) return 0;
      // A mate found after passing is not a proven mate, so only beta is claimed.
      if (score >= beta) return score >= ScoreMateInMaxPly ? beta : score;
    }
  }
  // Without a table move this node was never searched: a shallower search first finds one cheaply.
  if (depth >= 4 && !ttMove && !excluded && (pvNode || cutNode)) --depth;

  const History::PieceTo* continuations[2] = {continuationRow_[ply - 1],
                                              ply >= 2 ? continuationRow_[ply - 2] : nullptr};
  const Move counter = previous ? history_->counters[pos.pieceOn(previous.to())][previous.to()] : Move();
  MovePicker picker(pos, ttMove, *history_, continuations, history_->killers[ply][0],
                    history_->killers[ply][1], counter);
  Score best = -ScoreInfinite;
  Move bestMove;
  const Score originalAlpha = alpha;
  // Moves beyond these sizes are still searched; they just miss the penalty in rewardCutoff.
  Move quietsTried[64], capturesTried[32];
  int quietCount = 0, captureCount = 0;
  int moveCount = 0;
  // At depth 4 this allows 19 / 2 = 9 moves, or 19 when improving.
  const int lateMoveLimit = (3 + depth * depth) / (2 - int(improving));
  const Position::CheckInfo checkInfo = pos.checkInfo();
  while (const Move m = picker.next()) {
    if (m == excluded || !pos.isLegal(m)) continue;
    const bool quiet = !pos.isCaptureOrPromotion(m);
    const bool givesCheck = pos.givesCheck(m, checkInfo);
    ++moveCount;
    const Piece mover = pos.pieceOn(m.from());
    const int moveHistory = quiet ? history_->butterfly[us][m.from()][m.to()] +
                                        (continuations[0] ? (*continuations[0])[mover][m.to()] : 0) +
                                        (continuations[1] ? (*continuations[1])[mover][m.to()] : 0)
                                  : 0;
    // Pruning waits until a move has avoided being mated, so at least one legal move is searched
    // and best holds a real score.
    if (best > -ScoreMateInMaxPly && hasNonPawnMaterial(pos, us)) {
      if (quiet && !givesCheck) {
        // Late quiet moves are skipped one by one: a quiet check further down still gets its turn.
        if (depth <= 8 && moveCount > lateMoveLimit) continue;
        // Estimates the depth the move would get after reduction: depth 8, move 8 and a history of
        // -16384 give 8 - 1 - 2 - 2 = 3. The tests below tighten as it shrinks.
        const int lmrDepth = std::max(0, depth - 1 - reduction(depth, moveCount) + moveHistory / 8192);
        if (lmrDepth <= 3 && moveHistory < -4000 * depth) continue;
        if (!inCheck && lmrDepth <= 8 && staticEval + 100 + 120 * lmrDepth <= alpha) continue;
        // The tolerated exchange loss grows with the square: 225 points at an estimate of 3, none
        // at 0.
        if (lmrDepth <= 8 && !pos.seeAtLeast(m, -25 * lmrDepth * lmrDepth)) continue;
      } else if (!quiet && depth <= 8 && !pos.seeAtLeast(m, -100 * depth)) {
        continue;
      }
    }

    int extension = 0;
    // Bounds the extensions: in iteration 10 none are given from ply 20 on, so long checking
    // sequences cannot run on without end.
    if (ply < 2 * rootDepth_) {
      // When only the table move holds the score, it deserves a deeper look.
      if (m == ttMove && depth >= 8 && found && (hit.bound & BoundLower) && hit.depth >= depth - 3 &&
          std::abs(ttScore) < ScoreMateInMaxPly) {
        // With a table score of 50 at depth 10 the other moves are searched to depth 4 against 30.
        // If they all stay below it, the table move is extended. The inner call has found false,
        // so it cannot start another such search.
        const Score singularBeta = ttScore - 2 * depth;
        const Score score = negamax(pos, singularBeta - 1, singularBeta, (depth - 1) / 2, ply, cutNode, m);
        if (stopped_) return 0;
        if (score < singularBeta)
          extension = 1;
        else if (singularBeta >= beta)
          return singularBeta;  // several moves hold beta: cut
      } else if (givesCheck) {
        extension = 1;
      }
    }
    const int newDepth = depth - 1 + extension;
    makeMove(pos, m, ply);
    Score score;
    if (moveCount == 1) {
      score = -negamax(pos, -beta, -alpha, newDepth, ply + 1, !pvNode && !cutNode);
    } else {
      int r = 0;
      if (depth >= 3 && moveCount > 1 + int(pvNode)) {
        r = reduction(depth, moveCount);
        if (quiet) {
          r += int(!improving) + int(cutNode) - int(pvNode) - int(picker.isKillerOrCounter(m)) -
               int(givesCheck) - int(inCheck);
          // A history of 16384 takes two plies off the reduction, and -16384 adds two.
          r -= moveHistory / 8192;
        } else {
          // Captures that survived the exchange test are reduced less.
          r = r / 2 + int(cutNode) - int(pvNode);
        }
        // Leaves the reduced search at least one ply, so it does not drop straight into
        // quiescence, and a negative reduction does not become an extension.
        r = std::clamp(r, 0, newDepth - 1);
      }
      // Later moves need only be shown no better than alpha, so a zero window suffices. One that
      // beats alpha is searched again at full depth, then in a PV node with the full window to get
      // its true score.
      score = -negamax(pos, -alpha - 1, -alpha, newDepth - r, ply + 1, true);
      if (score > alpha && r > 0) score = -negamax(pos, -alpha - 1, -alpha, newDepth, ply + 1, !cutNode);
      if (pvNode && score > alpha && score < beta)
        score = -negamax(pos, -beta, -alpha, newDepth, ply + 1, false);
    }
    unmakeMove(pos, m);
    if (stopped_) return 0;
    if (score > best) {
      best = score;
      if (score > alpha) {
        // Set only when alpha is beaten, so a node where all moves fail low stores no best move.
        bestMove = m;
        if (pvNode) updatePv(ply, m);
        if (score >= beta) break;
        alpha = score;
      }
    }
    if (quiet && quietCount < 64)
      quietsTried[quietCount++] = m;
    else if (!quiet && captureCount < 32)
      capturesTried[captureCount++] = m;
  }
  // Without another legal move the excluded search returns alpha, which is below the singular
  // bound, so a forced move is extended. Otherwise no legal move means mate or stalemate.
  if (moveCount == 0) return excluded ? alpha : inCheck ? -ScoreMate + ply : 0;
  if (best >= beta)
    rewardCutoff(pos, bestMove, quietsTried, quietCount, capturesTried, captureCount, depth, ply);
  if (!excluded) {
    const Bound bound =
        best >= beta ? BoundLower : (pvNode && best > originalAlpha ? BoundExact : BoundUpper);
    // The uncorrected evaluation is stored, so a later visit applies the correction as it stands
    // then. In check it is ScoreNone, which readers test for.
    table.store(pos.key(), bestMove, toTable(best, ply), rawEval, depth, bound);
    // Learn from results the static evaluation did not foresee, unless the bound says nothing about it.
    if (!inCheck && (!bestMove || !pos.isCaptureOrPromotion(bestMove)) &&
        !(bound == BoundLower && best <= staticEval) && !(bound == BoundUpper && best >= staticEval) &&
        std::abs(best) < ScoreMateInMaxPly)
      updateCorrection(pos, rawEval, best, depth);
  }
  return best;
}

// Searches the root moves from pvIndex_ on; those before it already own a finished line in this
// iteration and are left out.
Score Search::searchRoot(Position& pos, Score alpha, Score beta, int depth) {
  Score best = -ScoreInfinite;
  for (std::size_t i = std::size_t(pvIndex_); i < rootMoves_.size(); ++i) {
    RootMove& rm = rootMoves_[i];
    const Move m = rm.move;
    const bool first = i == std::size_t(pvIndex_);
    const bool quiet = !pos.isCaptureOrPromotion(m);
    const int extension = pos.givesCheck(m) ? 1 : 0;
    const int newDepth = depth - 1 + extension;
    selDepth_ = 0;
    makeMove(pos, m, 0);
    Score score;
    if (first) {
      score = -negamax(pos, -beta, -alpha, newDepth, 1, false);
    } else {
      // Only from the fifth move of this pass on, and only by one ply, as an error at the root
      // costs the game move itself.
      const int r = depth >= 3 && quiet && i > std::size_t(pvIndex_) + 3 ? 1 : 0;
      score = -negamax(pos, -alpha - 1, -alpha, newDepth - r, 1, true);
      if (score > alpha && r > 0) score = -negamax(pos, -alpha - 1, -alpha, newDepth, 1, false);
      if (score > alpha && score < beta) score = -negamax(pos, -beta, -alpha, newDepth, 1, false);
    }
    unmakeMove(pos, m);
    // Leaves before recording, since the score of an interrupted search is meaningless; moves
    // finished earlier keep theirs.
    if (stopped_) break;
    if (first || score > alpha) {
      rm.score = score;
      rm.selDepth = selDepth_;
      rm.pv.assign(1, m);
      for (int ply = 1; ply < pvLength_[1]; ++ply) rm.pv.push_back(pv_[1][ply]);
    } else {
      // A move that failed the zero window has only an upper bound. Giving such moves the same
      // lowest score lets the stable sort keep their order.
      rm.score = -ScoreInfinite;
    }
    best = std::max(best, score);
    if (score > alpha) {
      alpha = score;
      if (alpha >= beta) break;
    }
  }
  return best;
}

std::string Search::infoLine(int depth, int index, const RootMove& rm) const {
  const std::int64_t elapsed = time_.elapsedMs();
  // A move without a score from this iteration is shown with its last real one.
  const Score score = rm.score == -ScoreInfinite ? rm.previousScore : rm.score;
  std::string line = "info";
  appendField(line, "depth", depth);
  appendField(line, "seldepth", std::max(rm.selDepth, depth));
  appendField(line, "multipv", index + 1);
  line += " score ";
  appendScore(line, score);
  appendField(line, "nodes", std::int64_t(nodes_));
  // Treating less than a millisecond as one avoids a division by zero.
  appendField(line, "nps", std::int64_t(nodes_ * 1000 / std::uint64_t(std::max<std::int64_t>(1, elapsed))));
  appendField(line, "hashfull", table_->permille());
  appendField(line, "time", elapsed);
  line += " pv";
  for (const Move m : rm.pv) {
    line += ' ';
    line += moveToUci(m);
  }
  return line;
}

void Search::reportIteration(int depth, int lines, const LineSink& emit) const {
  for (int i = 0; i < lines; ++i) emit(infoLine(depth, i, rootMoves_[std::size_t(i)]));
}

void Search::run(const Position& root, const SearchLimits& limits, StopSignal& stop, const LineSink& emit,
                 std::mt19937_64& random) {
  // The local shared pointer keeps the table alive for the whole search, while table_ gives the
  // tree a plain pointer to it.
  const std::shared_ptr<TranspositionTable> table = TranspositionTable::current();
  table_ = table.get();
  stop_ = &stop;
  limits_ = &limits;
  stopped_ = false;
  // Must be set before startTime, which chooses between no limit and the real limits by it.
  pondering_ = stop.pondering();
  nodes_ = 0;
  history_->clearKillers();
  table_->newSearch();
  startTime();

  Position pos = root;
  evaluator_.setNetwork(Network::current());
  evaluator_.reset(pos);
  currentMove_[0] = Move();
  continuationRow_[0] = nullptr;
  // The root is not evaluated, so this stays ScoreNone and nodes at ply 2 count as not improving.
  staticEval_[0] = ScoreNone;
  rootMoves_.clear();
  const MoveList legal = legalMoves(pos);
  for (const Move m : legal)
    if (limits.searchMoves.empty() ||
        std::find(limits.searchMoves.begin(), limits.searchMoves.end(), m) != limits.searchMoves.end())
      rootMoves_.push_back(RootMove{m, -ScoreInfinite, -ScoreInfinite, 0, {m}});
  // If none of the requested moves is legal, all legal moves are searched instead, so an answer
  // can still be given.
  if (rootMoves_.empty())
    for (const Move m : legal) rootMoves_.push_back(RootMove{m, -ScoreInfinite, -ScoreInfinite, 0, {m}});

  if (rootMoves_.empty()) {
    emit(pos.inCheck() ? "info depth 0 score mate 0" : "info depth 0 score cp 0");
    stop.waitWhilePondering();
    emit("bestmove 0000");
    return;
  }

  const int temperature = std::max(0, limits.temperature);
  const int shownLines = std::clamp(limits.multiPv, 1, int(rootMoves_.size()));
  // Temperature may need more lines than the client asked to see: at 1000 the weakening is 200, so
  // four are searched while a multiPv of 1 shows one.
  const int searchedLines = std::clamp(
      std::max(limits.multiPv, TemperatureModel::candidateCount(temperature)), 1, int(rootMoves_.size()));
  int maxDepth = std::clamp(limits.maxDepth, 1, MaxPly - 8);
  // At temperature 1600 the weakening is 800 and the cap is 20 - 400 / 80 = 15; a cap of 0 means
  // no limit.
  if (const int cap = TemperatureModel::depthLimit(temperature); cap > 0) maxDepth = std::min(maxDepth, cap);

  std::vector<RootMove> completed;
  int completedDepth = 0;
  Move lastBest;
  double instability = 1.0;
  for (rootDepth_ = 1; rootDepth_ <= maxDepth; ++rootDepth_) {
    for (RootMove& rm : rootMoves_) {
      // The last real score is kept as the centre of the next window and for display.
      if (rm.score != -ScoreInfinite) rm.previousScore = rm.score;
      rm.score = -ScoreInfinite;
    }
    for (pvIndex_ = 0; pvIndex_ < searchedLines && !stopped_; ++pvIndex_) {
      const Score previous = rootMoves_[std::size_t(pvIndex_)].previousScore;
      Score delta = 18;
      Score alpha = -ScoreInfinite, beta = ScoreInfinite;
      // From depth 4 on a narrow window around the last score cuts more: 40 gives 22 to 58.
      // Shallower scores jump too much for that.
      if (rootDepth_ >= 4 && previous != -ScoreInfinite) {
        alpha = std::max(previous - delta, -ScoreInfinite);
        beta = std::min(previous + delta, ScoreInfinite);
      }
      for (;;) {
        const Score score = searchRoot(pos, alpha, beta, rootDepth_);
        // Sorting starts at pvIndex_, so the lines already finished in this iteration keep their
        // places.
        std::stable_sort(rootMoves_.begin() + pvIndex_, rootMoves_.end(),
                         [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
        if (stopped_) break;
        if (score <= alpha) {
          // On a fail low of 15 in the window 22 to 58, beta drops to 40 and alpha to 15 - 18 =
          // -3. The step then grows from 18 to 32 and 53, so repeated failures open the window
          // quickly.
          beta = (alpha + beta) / 2;
          alpha = std::max(score - delta, -ScoreInfinite);
        } else if (score >= beta) {
          beta = std::min(score + delta, ScoreInfinite);
        } else {
          break;
        }
        delta += delta / 2 + 5;
      }
      // A later line can outscore an earlier one, so the finished lines are put back in order,
      // best first.
      std::stable_sort(rootMoves_.begin(), rootMoves_.begin() + pvIndex_ + 1,
                       [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
    }
    if (stopped_) break;
    completedDepth = rootDepth_;
    // A copy is needed because the next iteration overwrites the scores and may be cut short.
    completed = rootMoves_;
    reportIteration(rootDepth_, shownLines, emit);

    // A changed best move asks for more time: one change lifts the factor to 1.6, and quiet
    // iterations bring it down through 1.36 and 1.16 to 1. The first iteration has no earlier move
    // to differ from.
    if (rootMoves_.front().move != lastBest && lastBest)
      instability = std::min(instability + 0.6, 2.5);
    else
      instability = std::max(1.0, instability * 0.85);
    lastBest = rootMoves_.front().move;
    // Comes before the time test, so a ponder hit during the iteration is judged by the real
    // limits.
    followPonderHit();
    if (time_.shouldStopIterating(instability) || stop.requested()) break;
    // With a single move there is nothing to decide, so clock time is saved for later moves.
    if (rootMoves_.size() == 1 && limits.time == SearchLimits::Time::Clock && !pondering_) break;
    // A forced mate found within this depth cannot get shorter.
    if (std::abs(rootMoves_.front().score) >= ScoreMateInMaxPly &&
        ScoreMate - std::abs(rootMoves_.front().score) <= rootDepth_ &&
        limits.time != SearchLimits::Time::Unlimited && !pondering_)
      break;
  }

  // An iteration cut short still counts for moves it already proved better than the last full one.
  const std::vector<RootMove>& result =
      completedDepth == 0 || (rootMoves_.front().score != -ScoreInfinite) ? rootMoves_ : completed;
  // The lines a client keeps should show the move it is about to receive.
  if (completedDepth > 0 && result.front().move != completed.front().move)
    emit(infoLine(completedDepth, 0, result.front()));
  std::size_t chosen = 0;
  const bool weakened = TemperatureModel::spreadCentipawns(temperature) > 0 && !completed.empty();
  if (weakened) {
    std::vector<TemperatureModel::Candidate> candidates;
    // Candidates come from the last full iteration, where each of these lines has its own score
    // and they stand best first, as choose expects.
    for (int i = 0; i < searchedLines; ++i)
      candidates.push_back({completed[std::size_t(i)].move, completed[std::size_t(i)].score});
    chosen = TemperatureModel::choose(candidates, temperature, random);
  }
  const RootMove& answer = weakened ? completed[chosen] : result.front();
  // UCI does not allow an answer during pondering, so a search that ends early holds it back until
  // a stop or ponder hit.
  stop.waitWhilePondering();
  std::string line = "bestmove ";
  line += moveToUci(answer.move);
  // pv[0] is the answer itself and pv[1] the expected reply, offered as the move to ponder on.
  if (answer.pv.size() > 1) {
    line += " ponder ";
    line += moveToUci(answer.pv[1]);
  }
  emit(line);
}

}  // namespace corvane

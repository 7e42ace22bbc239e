/*
 * Hands out moves one per call from a state machine, so that a node that stops early never pays
 * for the later groups. Each stage either returns a move and resumes there on the next call, or
 * sets the next stage and loops. All stages share one move list with a parallel score array, and
 * losing captures are parked at its front until the end. The position and history are held by
 * reference and must outlive the picker. An empty move marks the end.
 */
#include "engines/corvane/MovePicker.h"

#include <utility>

namespace corvane {

MovePicker::MovePicker(const Position& pos, Move ttMove, const History& history,
                       const History::PieceTo* const* continuations, Move killer1, Move killer2, Move counter)
    : pos_(pos), history_(history), stage_(Stage::TableMove), ttMove_(ttMove) {
  continuations_[0] = continuations[0];
  continuations_[1] = continuations[1];
  refutations_[0] = killer1;
  refutations_[1] = killer2;
  // Drops a countermove that repeats a killer, so that it is not handed out twice.
  refutations_[2] = counter != killer1 && counter != killer2 ? counter : Move();
  // The table move is handed out before anything is generated, so this is the picker's only test
  // that it fits the position.
  if (!pos.isPseudoLegal(ttMove_)) ttMove_ = Move();
}

MovePicker::MovePicker(const Position& pos, Move ttMove, const History& history)
    : pos_(pos),
      history_(history),
      stage_(Stage::QuiescenceTableMove),
      ttMove_(ttMove),
      evasions_(pos.inCheck()) {
  // Outside check this picker is for noisy moves, so a quiet table move is dropped.
  if (!pos.isPseudoLegal(ttMove_) || (!evasions_ && !pos.isCaptureOrPromotion(ttMove_))) ttMove_ = Move();
}

void MovePicker::scoreNoisy(int begin, int end) {
  for (int i = begin; i < end; ++i) {
    const Move m = list_.moves[i];
    const Piece victim = pos_.capturedPiece(m);
    const Piece mover = pos_.pieceOn(m.from());
    const int victimValue = victim == NoPiece ? 0 : PieceValue[typeOf(victim)];
    const int promotionValue = m.kind() == Move::Promotion ? PieceValue[m.promotion()] : 0;
    const int learnt = victim == NoPiece ? 0 : history_.capture[mover][m.to()][typeOf(victim)];
    // Piece values dominate: a learnt value of 16384 adds 1024, as much as 64 units of material.
    scores_[i] = (victimValue + promotionValue) * 16 + learnt / 16;
  }
}

void MovePicker::scoreQuiet(int begin, int end) {
  const Color us = pos_.sideToMove();
  for (int i = begin; i < end; ++i) {
    const Move m = list_.moves[i];
    const Piece mover = pos_.pieceOn(m.from());
    int score = history_.butterfly[us][m.from()][m.to()];
    for (const History::PieceTo* row : continuations_)
      if (row) score += (*row)[mover][m.to()];
    scores_[i] = score;
  }
}

// Insertion sort that shifts moves and scores together; the strict comparison keeps equal scores
// in their order.
void MovePicker::sortDescending(int begin, int end) {
  for (int i = begin + 1; i < end; ++i) {
    const Move m = list_.moves[i];
    const int score = scores_[i];
    int j = i - 1;
    for (; j >= begin && scores_[j] < score; --j) {
      list_.moves[j + 1] = list_.moves[j];
      scores_[j + 1] = scores_[j];
    }
    list_.moves[j + 1] = m;
    scores_[j + 1] = score;
  }
}

int MovePicker::pickBest(int begin, int end) {
  int best = begin;
  for (int i = begin + 1; i < end; ++i)
    if (scores_[i] > scores_[best]) best = i;
  std::swap(list_.moves[begin], list_.moves[best]);
  std::swap(scores_[begin], scores_[best]);
  return begin;
}

Move MovePicker::next() {
  for (;;) {
    switch (stage_) {
      case Stage::TableMove:
        stage_ = Stage::GenerateNoisy;
        if (ttMove_) return ttMove_;
        break;
      case Stage::GenerateNoisy:
        list_.size = 0;
        generateMoves(pos_, GenType::Noisy, list_);
        scoreNoisy(0, list_.size);
        current_ = badEnd_ = 0;
        end_ = list_.size;
        stage_ = Stage::GoodNoisy;
        break;
      case Stage::GoodNoisy:
        // The exchange test is looser for captures with a high score: 6400 accepts a loss of up to
        // 100.
        while (current_ < end_) {
          const Move m = list_.moves[pickBest(current_, end_)];
          ++current_;
          if (m == ttMove_) continue;
          // A capture that loses material waits until the quiet moves have had their turn.
          if (!pos_.seeAtLeast(m, -scores_[current_ - 1] / 64)) {
            // badEnd_ never passes the slot just read, so only entries already taken are
            // overwritten. The scores are not kept, as the moves arrive best first.
            list_.moves[badEnd_++] = m;
            continue;
          }
          return m;
        }
        stage_ = Stage::Refutations;
        break;
      case Stage::Refutations:
        while (refutationIndex_ < 3) {
          // Killers and the countermove were learnt in other positions, so they must prove
          // pseudo-legal here; captures belong to the noisy stage.
          const Move m = refutations_[refutationIndex_++];
          if (m && m != ttMove_ && !pos_.isCaptureOrPromotion(m) && pos_.isPseudoLegal(m)) return m;
        }
        stage_ = Stage::GenerateQuiet;
        break;
      case Stage::GenerateQuiet:
        // Quiet moves go after the losing captures kept at the front.
        list_.size = badEnd_;
        generateMoves(pos_, GenType::Quiet, list_);
        current_ = badEnd_;
        end_ = list_.size;
        scoreQuiet(current_, end_);
        stage_ = Stage::Quiet;
        break;
      case Stage::Quiet:
        while (current_ < end_) {
          // Most nodes stop after a few quiet moves, so the first ones are picked one at a time; a node
          // that goes on through the list sorts the rest once.
          if (++quietsPicked_ == 4) sortDescending(current_, end_);
          // Picks one to three search for the best; the fourth sorts the rest, and from then on
          // the front entry is the best.
          const Move m = list_.moves[quietsPicked_ < 4 ? pickBest(current_, end_) : current_];
          ++current_;
          if (m == ttMove_ || isKillerOrCounter(m)) continue;
          return m;
        }
        stage_ = Stage::BadNoisy;
        badBegin_ = 0;
        break;
      case Stage::BadNoisy:
        // The table move needs no check here, as it was skipped before a capture could be parked.
        if (badBegin_ < badEnd_) return list_.moves[badBegin_++];
        stage_ = Stage::Done;
        break;
      case Stage::Done:
        return Move();
      case Stage::QuiescenceTableMove:
        stage_ = Stage::GenerateQuiescence;
        if (ttMove_) return ttMove_;
        break;
      case Stage::GenerateQuiescence:
        list_.size = 0;
        generateMoves(pos_, evasions_ ? GenType::All : GenType::Noisy, list_);
        scoreNoisy(0, list_.size);
        // Quiet evasions get their history minus 1048576, which puts them after the captures: 5000
        // becomes -1043576.
        if (evasions_)
          for (int i = 0; i < list_.size; ++i)
            if (!pos_.isCaptureOrPromotion(list_.moves[i]))
              scores_[i] = history_.butterfly[pos_.sideToMove()][list_.moves[i].from()][list_.moves[i].to()] -
                           (1 << 20);
        current_ = 0;
        end_ = list_.size;
        stage_ = Stage::Quiescence;
        break;
      case Stage::Quiescence:
        while (current_ < end_) {
          const Move m = list_.moves[pickBest(current_, end_)];
          ++current_;
          if (m != ttMove_) return m;
        }
        stage_ = Stage::Done;
        break;
    }
  }
}

}  // namespace corvane

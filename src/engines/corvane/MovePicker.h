#pragma once

#include "engines/corvane/History.h"
#include "engines/corvane/MoveGen.h"

namespace corvane {

// Hands out the moves of a node best first, generating each group only when it is reached: the table
// move, winning and equal captures, killers and the countermove, quiet moves by history, then losing
// captures. Quiescence asks for captures only (every evasion when in check).
class MovePicker {
 public:
  // `continuations` are the history rows of the moves one and two plies before (null when none).
  MovePicker(const Position& pos, Move ttMove, const History& history,
             const History::PieceTo* const* continuations, Move killer1, Move killer2, Move counter);
  MovePicker(const Position& pos, Move ttMove, const History& history);  // quiescence

  Move next();
  bool isKillerOrCounter(Move m) const {
    return m == refutations_[0] || m == refutations_[1] || m == refutations_[2];
  }

 private:
  enum class Stage {
    TableMove,
    GenerateNoisy,
    GoodNoisy,
    Refutations,
    GenerateQuiet,
    Quiet,
    BadNoisy,
    Done,
    QuiescenceTableMove,
    GenerateQuiescence,
    Quiescence
  };

  void scoreNoisy(int begin, int end);
  void scoreQuiet(int begin, int end);
  int pickBest(int begin, int end);
  void sortDescending(int begin, int end);

  const Position& pos_;
  const History& history_;
  const History::PieceTo* continuations_[2] = {nullptr, nullptr};
  Stage stage_;
  Move ttMove_;
  Move refutations_[3];
  int refutationIndex_ = 0;
  int quietsPicked_ = 0;
  bool evasions_ = false;
  MoveList list_;
  int scores_[MaxMoves];
  int current_ = 0;
  int end_ = 0;
  int badBegin_ = 0;  // losing captures are kept at the front of the list, after the ones handed out
  int badEnd_ = 0;
};

}  // namespace corvane

/*
 * Runs one table of FEN texts through two separate position checks, that of the rules library and
 * that of the engine, and expects the same verdict from both. Each row names the rule it stands
 * for, so a failure tells which check departs from which rule.
 */
#include <gtest/gtest.h>

#include "chessapi/EnginePositionCheck.h"
#include "engines/corvane/Position.h"

namespace {

// The rules library's check and our engine's own one hold the same rule: a position reaches an engine
// only if it could stand in a game.
TEST(EnginePositionCheckTest, BothChecksTakeExactlyThePositionsThatCouldStandInAGame) {
  // Men beyond the starting set must be paid for by missing pawns. Seven pawns and two queens
  // pass, as one extra queen matches one missing pawn; seven pawns and three queens fail, as two
  // extra queens need two. Nine queens without pawns is the limit, so ten fail. Many rows come in
  // such pairs on either side of a limit; a change to a rule should keep both.
  const struct {
    const char* fen;
    bool couldStand;
    const char* what;
  } cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true, "the start"},
      {"R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1", true, "the most moves a game can reach"},
      {"4k3/8/8/8/8/8/QQQQQQQQ/3QK3 b - - 0 1", true, "every pawn promoted to a queen"},
      {"4k3/8/8/8/8/8/PPPPPPP1/2QQK3 w - - 0 1", true, "one promotion, one pawn missing"},
      {"4k3/8/8/8/8/8/PPPPPPP1/1BBBK3 w - - 0 1", true, "a third bishop"},
      {"4k3/8/8/8/8/8/4q3/4K3 w - - 0 1", true, "the side to move in check"},
      {"4k3/8/8/8/8/8/8/P3K3 w - - 0 1", false, "a pawn on the first rank"},
      {"P3k3/8/8/8/8/8/8/4K3 b - - 0 1", false, "a pawn on the last rank"},
      {"kbQQQQQQ/ppQ4Q/KQ5Q/Q6Q/Q6Q/Q6Q/Q6Q/QQQQQQQQ w - - 0 1", false, "more moves than any game"},
      {"rnbqkbnr/pppppppp/pppppppp/pppppppp/PPPPPPPP/PPPPPPPP/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false,
       "64 men"},
      {"4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1", false, "nine white pawns"},
      {"4k3/pppppppp/p7/8/8/8/8/4K3 w - - 0 1", false, "nine black pawns"},
      {"rnbqkbnr/pppppppp/8/8/8/2N5/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false, "seventeen men"},
      {"4k3/8/8/8/8/Q7/QQQQQQQQ/3QK3 b - - 0 1", false, "ten queens"},
      {"4k3/8/8/8/8/8/PPPPPPP1/1QQQK3 w - - 0 1", false, "two promotions with one pawn missing"},
      {"4k3/8/8/8/8/8/PPPPPPP1/NNN1K3 w - - 0 1", true, "a third knight"},
      {"4k3/8/8/8/8/8/PPPPPP2/RRRRK3 w - - 0 1", true, "two more rooks, two pawns missing"},
      {"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", false, "two white kings"},
      {"8/8/8/8/8/8/8/4K3 w - - 0 1", false, "no black king"},
      {"4k3/8/8/8/8/8/4Q3/4K3 w - - 0 1", false, "the side not to move in check"},
      {"4k3/8/8/3s4/8/8/8/4K3 w - - 0 1", false, "a lesson marker"},
      {"4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1", true, "an en passant square"},
      {"4k3/8/8/8/3pP3/8/8/4K3 b - e4 0 1", false, "an en passant square on the pawn"},
      // Found by fuzzing: the rules library reads it, an engine would take the en passant field for it.
      {"8/1P4k1/8/8/8/8/6p1/K7 w  - 0 50", false, "an empty castling field"},
  };
  for (const auto& c : cases) {
    // Both calls are expectations, not assertions, so one run shows every row where either check
    // differs.
    EXPECT_EQ(tarnlock::IsEngineSafeFen(c.fen), c.couldStand) << c.what << ": " << c.fen;
    // The engine's check is its parser: a refused position comes back as an empty optional.
    EXPECT_EQ(corvane::Position::fromFen(c.fen).has_value(), c.couldStand) << c.what << ": " << c.fen;
  }
}

}  // namespace

/*
 * Checks how a finished game is recognised and which result wins when several rules apply at once.
 * Most tests go through decide(), which builds a board and a history of earlier positions from one
 * FEN and hands them to the rules. The others check the half-move limits alone and how they are
 * read from the remote configuration, because a wrong limit there would end games far too early.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ChessGame/rules/GameEndRules.h"
#include "support/PlayerDataFixture.h"

// gtest finds this through the namespace of the printed type, so it has to stay outside the
// unnamed namespace below. Without it a failed comparison would not show the result and reason as
// readable text.
void PrintTo(const GameEndRules::Verdict& verdict, std::ostream* out) {
  *out << "result " << verdict.result << ", draw reason " << verdict.drawReason;
}

namespace {

using R = GameEndRules;
using K = ParameterKey;

class GameEndRulesTest : public testsupport::PlayerDataTest {};

struct Case {
  const char* name;
  const char* fen;
  // The board itself counts as one more occurrence: 2 here makes the third time.
  int repeats;  // how often the position stood on the board before (with other clocks)
  R::Verdict verdict;
};

// Reads only the position and the repeats of a case. The expected verdict is left for the caller
// to compare.
R::Verdict decide(const Case& c, bool userWhite = true, const R::DrawTurns& turns = {}) {
  const tarnlock::ChessBoard board{tarnlock::Fen(c.fen)};
  tarnlock::Fen earlier(c.fen);
  // The cut two characters after the first space's index keeps the space and the side letter, for
  // example "8/8/4k3/8/8/4K3/8/8 w", and drops castling, en passant and clocks.
  const std::string text(c.fen);
  // The same placement and side with other castling rights and clocks: still the same position.
  const std::string placementAndSide = text.substr(0, text.find(' ') + 2);
  const std::vector<tarnlock::Fen> before(static_cast<std::size_t>(c.repeats),
                                          tarnlock::Fen(placementAndSide + " - - 3 12"));
  // With the default `turns` the limits are 30 half-moves for small even endings, 60 with a queen
  // and 100 otherwise.
  return R::decide(board, before, userWhite, turns);
}

TEST_F(GameEndRulesTest, EachRuleWithTheDefaultLimits) {
  const R::Verdict none{R::NOT_FINISHED, R::NONE};
  const R::Verdict win{R::YOU_WIN, R::NONE};
  const R::Verdict lose{R::YOU_LOSE, R::NONE};
  const R::Verdict poor{R::YOU_DRAW, R::POOR_ACTION};
  const R::Verdict lack{R::YOU_DRAW, R::LACK_OF_PIECE};
  const R::Verdict pat{R::YOU_DRAW, R::PAT};
  const R::Verdict repeated{R::YOU_DRAW, R::REPETITION};
  // Where rules overlap, the rows fix their order. Mate comes before everything, repetition before
  // the half-move limit (the last row is at 100 and still a repetition), and the limit before
  // stalemate and lack of pieces: the same stalemate is PAT at 59 and POOR_ACTION at 60. The short
  // limit of 30 needs equal material, few men and no pawns: six men without pawns draw at 30,
  // eight do not, and equal queens use 30 instead of 60.
  const Case cases[] = {
      {"start", tarnlock::Fen::StartPosition, 0, none},
      {"mate of the user", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", 0, lose},
      {"mate by the user", "rnbqkbnr/ppppp2p/5p2/6pQ/4P3/8/PPPP1PPP/RNB1KBNR b KQkq - 1 3", 0, win},
      // A mate always wins, however the other rules would end the game.
      {"mate on the 100th half-move", "R5k1/8/6K1/8/8/8/8/8 b - - 100 90", 0, win},
      {"mate on the 60th half-move with a queen", "7k/6Q1/6K1/8/8/8/8/8 b - - 60 90", 0, win},
      {"mate of a third repetition", "R5k1/8/6K1/8/8/8/8/8 b - - 4 90", 2, win},
      {"queen: 59 half-moves", "4k3/8/8/8/8/8/8/Q3K3 w - - 59 70", 0, none},
      {"queen: 60 half-moves", "4k3/8/8/8/8/8/8/Q3K3 w - - 60 70", 0, poor},
      {"rook: 99 half-moves", "4k3/8/8/8/8/8/8/R3K3 w - - 99 70", 0, none},
      {"rook: 100 half-moves", "4k3/8/8/8/8/8/8/R3K3 w - - 100 70", 0, poor},
      {"even, 6 men: 29 half-moves", "rn2k3/8/8/8/8/8/8/RN2K3 w - - 29 70", 0, none},
      {"even, 6 men: 30 half-moves", "rn2k3/8/8/8/8/8/8/RN2K3 w - - 30 70", 0, poor},
      {"even queens: the short limit", "q3k3/8/8/8/8/8/8/Q3K3 w - - 30 70", 0, poor},
      {"even, 8 men: the long limit", "rnb1k3/8/8/8/8/8/8/RNB1K3 w - - 30 70", 0, none},
      {"even with white pawns only", "r3k3/8/8/8/8/8/P7/RB2K3 w - - 30 70", 0, none},
      {"even with pawns of both", "r3k3/p7/8/8/8/8/P7/R3K3 w - - 30 70", 0, none},
      {"even with black pawns only", "rb2k3/p7/8/8/8/8/8/R3K3 w - - 30 70", 0, none},
      {"uneven, 6 men: the long limit", "rr2k3/8/8/8/8/8/8/RN2K3 w - - 30 70", 0, none},
      {"stalemate", "7k/5Q2/6K1/8/8/8/8/8 b - - 59 70", 0, pat},
      {"stalemate at the limit", "7k/5Q2/6K1/8/8/8/8/8 b - - 60 70", 0, poor},
      {"bare kings", "8/8/4k3/8/8/4K3/8/8 w - - 0 1", 0, lack},
      {"bare kings at the limit", "8/8/4k3/8/8/4K3/8/8 w - - 100 80", 0, poor},
      {"king and bishop", "8/8/4k3/8/8/4K3/5B2/8 b - - 0 1", 0, lack},
      {"king and knight", "8/8/4k3/8/8/4K3/5n2/8 w - - 0 1", 0, lack},
      {"king and two knights", "8/8/4k3/8/8/4K3/4NN2/8 b - - 0 1", 0, lack},
      {"bishop against bishop", "8/8/4k3/3b4/8/4K3/5B2/8 w - - 0 1", 0, lack},
      {"king and rook", "8/8/4k3/8/8/4K3/5R2/8 b - - 0 1", 0, none},
      {"king and pawn", "8/8/4k3/8/8/4K3/5P2/8 b - - 0 1", 0, none},
      {"king, bishop and knight", "8/8/4k3/8/8/4K3/4BN2/8 b - - 0 1", 0, none},
      {"second time", "4k3/8/8/8/8/8/4P3/4K3 w - - 12 30", 1, none},
      {"third time", "4k3/8/8/8/8/8/4P3/4K3 w - - 12 30", 2, repeated},
      {"third time at the limit", "4k3/8/8/8/8/8/8/R3K3 w - - 100 70", 2, repeated},
  };
  for (const Case& c : cases) EXPECT_EQ(decide(c), c.verdict) << c.name;
}

TEST_F(GameEndRulesTest, TheSideToMoveOfARepetitionMatters) {
  const tarnlock::ChessBoard board{tarnlock::Fen("4k3/8/8/8/8/8/4P3/4K3 w - - 12 30")};
  // Two earlier positions would make this the third occurrence if only the placement were
  // compared. With black to move in them they do not count for a board where white is to move.
  const std::vector<tarnlock::Fen> otherSide(2, tarnlock::Fen("4k3/8/8/8/8/8/4P3/4K3 b - - 12 30"));
  EXPECT_EQ(R::decide(board, otherSide, true, {}).result, R::NOT_FINISHED);
}

TEST_F(GameEndRulesTest, AMateIsALossForTheSideMatedWhicheverSideTheUserPlays) {
  // The name and the verdict stay empty because decide() uses neither. The position is the same in
  // both checks, so only the user's side can turn the loss into a win.
  const Case whiteMated{"", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", 0, {}};
  EXPECT_EQ(decide(whiteMated, true).result, R::YOU_LOSE);
  EXPECT_EQ(decide(whiteMated, false).result, R::YOU_WIN);
}

TEST_F(GameEndRulesTest, TheLimitsFollowTheDrawTurnsParts) {
  // The parts count full moves and the clock counts half-moves, so each limit is twice its part: 5
  // gives 10, 10 gives 20 and 20 gives 40. The order is even ending, with queen, without queen.
  const R::DrawTurns turns{5, 10, 20};
  struct Limit {
    const char* fen;
    int halfMoves;
  };
  const Limit limits[] = {{"rn2k3/8/8/8/8/8/8/RN2K3 w - - 0 70", 10},
                          {"4k3/8/8/8/8/8/8/Q3K3 w - - 0 70", 20},
                          {"4k3/8/8/8/8/8/8/R3K3 w - - 0 70", 40}};
  for (const Limit& l : limits)
    EXPECT_EQ(R::halfMoveLimit(tarnlock::ChessBoard{tarnlock::Fen(l.fen)}, turns), l.halfMoves) << l.fen;
}

TEST_F(GameEndRulesTest, RemoteDrawTurnsWithAPartOfZeroUseThatPartsDefault) {
  struct Remote {
    const char* value;
    R::DrawTurns turns;
  };
  // A part of zero would mean a limit of zero half-moves, which a clock of 0 already reaches. In
  // "15-0-50" only the middle part falls back, to 30, and its neighbours keep their values. A
  // single number without dashes gives 30 for all three parts.
  const Remote remotes[] = {{"15-30-50", {15, 30, 50}},
                            {"15-0-50", {15, 30, 50}},
                            {"0-0-0", {15, 30, 50}},
                            {"5-10-20", {5, 10, 20}},
                            {"80", {30, 30, 30}}};
  for (const Remote& r : remotes) {
    // The rows run one after the other in one test, so remoteDrawTurns() has to read the current
    // configuration on every call. A value kept from the first row would fail at "5-10-20".
    setRemote({{K::DRAW_TURNS, r.value}});
    const R::DrawTurns turns = R::remoteDrawTurns();
    EXPECT_EQ(turns.evenEnding, r.turns.evenEnding) << r.value;
    EXPECT_EQ(turns.withQueen, r.turns.withQueen) << r.value;
    EXPECT_EQ(turns.withoutQueen, r.turns.withoutQueen) << r.value;
    // Before this was mended "15-0-50" drew the start position before any move.
    EXPECT_EQ(R::decide(tarnlock::ChessBoard{}, {}, true, turns).result, R::NOT_FINISHED) << r.value;
  }
}

}  // namespace

/*
 * Checks how a text line becomes a training position and how that position becomes network inputs.
 * The feature test parses a line and looks for one expected index among the active inputs of one
 * side. The line tests check the score and result as the side to move sees them, the kings'
 * squares, and that malformed text gives no position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TrainingPosition.h"

namespace trainer {
namespace {

// The trainer's inputs must be the engine's: each case names one piece's input from one side's view.
TEST(ActiveFeaturesTest, GivesEachPieceItsInputFromBothSides) {
  struct Case {
    const char* fen;
    Color perspective;
    int expected;
  };
  // An index is king bucket * 768 + piece kind * 64 + square, with a1 = 0 and h8 = 63; the
  // opponent's kinds start at 6. Black's view flips the ranks, and a king on files e to h mirrors
  // the files. In the third case the g1 king becomes b1 in bucket 0 and the f3 knight becomes c3,
  // 16 + 2 = 18, giving 64 + 18.
  const Case cases[] = {
      {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", White, 768 + 11},                // e1 king mirrors e2 to d2
      {"4k3/4p3/8/8/8/8/8/4K3 b - - 0 1", Black, 768 + 11},                // the same seen from Black
      {"1k6/8/8/8/8/5N2/8/6K1 w - - 0 1", White, 64 + 18},                 // g1 king, f3 knight to c3
      {"3q3k/8/8/8/8/8/8/K7 w - - 0 1", White, (6 + 4) * 64 + 59},         // the opponent's queen
      {"7k/8/8/8/8/8/1K6/8 w - - 0 1", White, 2 * 768 + 767},              // second-rank king bucket
      {"7k/8/8/8/2K5/8/8/8 b - - 0 1", White, 3 * 768 + 5 * 64 + 26},      // fourth rank
      {"8/7K/8/8/8/8/8/2B4k w - - 0 1", White, 4 * 768 + 2 * 64 + 5},      // h7 king mirrors to a7
      {"3k4/8/8/8/8/8/8/R3K3 w - - 0 1", Black, 768 + (6 + 3) * 64 + 56},  // a1 rook from Black's side
      {"8/8/8/1k6/8/8/7P/4K3 w - - 0 1", Black, 3 * 768 + 6 * 64 + 55},
  };
  for (const auto& c : cases) {
    const auto position = parseTrainingLine(std::string(c.fen) + ";0;0.5");
    ASSERT_TRUE(position) << c.fen;
    std::array<std::uint16_t, kMaxActiveFeatures> features{};
    const int count = activeFeatures(*position, c.perspective, features);
    // The search stops at count, since the entries after it are zero filling and not inputs.
    EXPECT_NE(std::find(features.begin(), features.begin() + count, c.expected), features.begin() + count)
        << c.fen;
  }
}

TEST(TrainingLineTest, ReadsScoreAndResultFromTheSideToMovesView) {
  struct Case {
    const char* line;
    Color side;
    int score;
    int result;
  };
  // The text gives score and result from White's side; for Black the score changes sign and the
  // result is reversed. Results are stored doubled, as 0, 1 or 2, so Black's 0.5 becomes 1. The
  // last case also shows the limit of 4000 and a tolerated carriage return.
  const Case cases[] = {
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1;35;1", Black, -35, 0},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1;812;1", White, 812, 2},
      {"4k3/8/8/8/8/8/8/4K2R b K - 0 1;812;0.5", Black, -812, 1},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1;-9000;0\r", White, -4000, 0},
  };
  for (const auto& c : cases) {
    const auto position = parseTrainingLine(c.line);
    ASSERT_TRUE(position) << c.line;
    EXPECT_EQ(position->sideToMove, c.side) << c.line;
    EXPECT_EQ(position->score, c.score) << c.line;
    EXPECT_EQ(position->result, c.result) << c.line;
  }
}

TEST(TrainingLineTest, KeepsEveryPieceOnItsSquare) {
  const auto position = parseTrainingLine("4k3/8/8/8/8/8/8/4K2R w K - 0 1;0;0.5");
  ASSERT_TRUE(position);
  ASSERT_EQ(position->pieceCount, 3);
  EXPECT_EQ(position->kingSquare(White), 4);
  EXPECT_EQ(position->kingSquare(Black), 60);
}

TEST(TrainingLineTest, RejectsMalformedLines) {
  // Most entries differ from a valid line in one place, so that a single check must catch them.
  // The last has eight proper ranks and both kings, but 42 pieces.
  const char* cases[] = {
      "",
      "4k3/8/8/8/8/8/8/4K2R w K - 0 1",
      "4k3/8/8/8/8/8/8/4K2R w K - 0 1;12",
      "4k3/8/8/8/8/8/8/4K2R w K - 0 1;12x;1",
      "4k3/8/8/8/8/8/8/4K2R w K - 0 1;12;2",
      "4k3/8/8/8/8/8/8/4K2R w K - 0 1;12;0.",
      "4k3/8/8/8/8/8/8/4K2R x K - 0 1;12;1",
      "4k3/8/8/8/8/8/4K2R w K - 0 1;12;1",
      "4k3/8/8/8/8/8/8/4K2R1 w K - 0 1;12;1",
      "4k3/8/8/8/8/8/8/4K2K w - - 0 1;12;1",
      "8/8/8/8/8/8/8/4K2R w K - 0 1;12;1",
      "4k3/8/8/8/8/8/8/4X2R w K - 0 1;12;1",
      "pppppppp/pppppppp/pppppppp/pppppppp/pppppppp/8/8/4K2k w - - 0 1;0;1",
  };
  for (const char* line : cases) EXPECT_FALSE(parseTrainingLine(line)) << line;
}

}  // namespace
}  // namespace trainer

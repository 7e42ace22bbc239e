#include <gtest/gtest.h>

#include "NetworkShape.h"
#include "TrainingPosition.h"

namespace trainer {
namespace {

struct FeatureCase {
  const char* what;
  Colour perspective;
  int ownKing;
  Colour colour;
  PieceType type;
  int square;
  int expected;
};

TEST(FeatureIndexTest, MapsPiecesToTheirInputs) {
  const FeatureCase cases[] = {
      {"own pawn, king on e1 mirrored to d1", White, 4, White, Pawn, 12, 768 + 11},
      {"black's view of the same pawn structure", Black, 60, Black, Pawn, 52, 768 + 11},
      {"king on g1 mirrors to b1, knight f3 to c3", White, 6, White, Knight, 21, 64 + 18},
      {"opponent queen from a1 king", White, 0, Black, Queen, 59, (6 + 4) * 64 + 59},
      {"second rank king bucket, opponent king h8", White, 9, Black, King, 63, 2 * 768 + 767},
      {"king on c4 is bucket three", White, 26, White, King, 26, 3 * 768 + 5 * 64 + 26},
      {"king on h7 mirrors to a7, bucket four", White, 55, White, Bishop, 2, 4 * 768 + 2 * 64 + 5},
      {"black's view flips white's rook a1 to a8", Black, 59, White, Rook, 0, 768 + (6 + 3) * 64 + 56},
      {"black king on b5 is bucket three from its side", Black, 33, White, Pawn, 15, 3 * 768 + 6 * 64 + 55},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(featureIndex(c.perspective, c.ownKing, c.colour, c.type, c.square), c.expected) << c.what;
  }
}

TEST(FeatureIndexTest, OutputBucketFollowsMaterial) {
  const std::pair<int, int> cases[] = {{2, 0}, {5, 0}, {6, 1}, {17, 3}, {29, 6}, {30, 7}, {32, 7}};
  for (const auto& [pieces, bucket] : cases) EXPECT_EQ(outputBucket(pieces), bucket) << pieces << " pieces";
}

TEST(TrainingLineTest, ReadsScoreAndResultFromTheSideToMovesView) {
  struct Case {
    const char* line;
    Colour side;
    int score;
    int result;
  };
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
  std::array<std::uint16_t, kMaxActiveFeatures> features{};
  ASSERT_EQ(activeFeatures(*position, White, features), 3);
  // The rook on h1 seen from a king mirrored onto d1 stands on a1.
  EXPECT_NE(std::find(features.begin(), features.begin() + 3, 768 + 3 * 64 + 0), features.begin() + 3);
}

TEST(TrainingLineTest, RejectsMalformedLines) {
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

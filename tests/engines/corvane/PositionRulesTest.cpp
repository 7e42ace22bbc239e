#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engines/corvane/MoveGen.h"
#include "engines/corvane/Notation.h"
#include "engines/corvane/Position.h"

namespace corvane {
namespace {

Position after(const char* fen, std::initializer_list<const char*> moves) {
  Position pos = *Position::fromFen(fen);
  for (const char* text : moves) {
    const auto m = moveFromUci(pos, text);
    EXPECT_TRUE(m) << text;
    pos.makeMove(*m);
  }
  return pos;
}

TEST(PositionRulesTest, RepetitionOfAnEarlierPositionWithTheSameSideToMove) {
  const char* start = Position::StartFen.data();
  EXPECT_TRUE(after(start, {"g1f3", "g8f6", "f3g1", "f6g8"}).isRepetition());
  EXPECT_FALSE(after(start, {"g1f3", "g8f6", "f3g1"}).isRepetition());
  EXPECT_FALSE(after(start, {"g1f3", "g8f6", "f3g1", "b8c6", "g1f3"}).isRepetition());
  EXPECT_TRUE(after(start, {"g1f3", "g8f6", "e2e4", "f6g8", "f3g1", "g8f6", "g1f3", "f6g8"}).isRepetition());
  EXPECT_TRUE(after(start, {"e2e4", "g8f6", "g1f3", "f6g8", "f3g1"}).isRepetition());
}

// No position a game can reach has more moves than the list holds; a fuller one may lose moves, never
// write past the list.
TEST(PositionRulesTest, AFullMoveListDropsFurtherMoves) {
  MoveList list;
  for (int i = 0; i < MaxMoves + 50; ++i) list.add(Move(i % 64, (i + 1) % 64));
  EXPECT_EQ(list.size, MaxMoves);
  EXPECT_EQ(list.moves[MaxMoves - 1], Move((MaxMoves - 1) % 64, MaxMoves % 64));
}

// Found by fuzzing: a half-move clock at the largest integer overflowed with the next move.
TEST(PositionRulesTest, CountersBeyondWhatTheyChangeAreCutSoThatMovesCannotOverflowThem) {
  const Position pos = after("4k3/8/8/8/8/8/8/4K3 b - - 2147483647 2147483647", {"e8e7", "e1e2"});
  EXPECT_EQ(pos.fen(), "8/4k3/8/8/8/8/4K3/8 b - - 102 1000001");
  EXPECT_EQ(Position::fromFen("4k3/8/8/8/8/8/8/4K3 w - - -4 -9")->fen(), "4k3/8/8/8/8/8/8/4K3 w - - 0 1");
}

TEST(PositionRulesTest, InsufficientMaterial) {
  const struct {
    const char* fen;
    bool insufficient;
  } cases[] = {
      {"8/8/4k3/8/8/4K3/8/8 w - - 0 1", true},    {"8/8/4k3/8/8/3NK3/8/8 w - - 0 1", true},
      {"8/8/4k3/8/8/3BK3/8/8 b - - 0 1", true},   {"8/8/4k3/8/8/2NNK3/8/8 w - - 0 1", false},
      {"8/8/4k3/8/8/4K3/4P3/8 w - - 0 1", false}, {"8/8/4k3/8/8/4K3/4R3/8 w - - 0 1", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Position::fromFen(c.fen)->hasInsufficientMaterial(), c.insufficient) << c.fen;
}

TEST(PositionRulesTest, StaticExchangeEvaluation) {
  const struct {
    const char* fen;
    const char* move;
    int threshold;
    bool atLeast;
  } cases[] = {
      // An undefended pawn is won whole.
      {"4k3/8/8/3p4/8/8/8/3RK3 w - - 0 1", "d1d5", 100, true},
      {"4k3/8/8/3p4/8/8/8/3RK3 w - - 0 1", "d1d5", 101, false},
      // Rook takes a pawn defended by a pawn: loses the exchange.
      {"4k3/8/4p3/3p4/8/8/8/3RK3 w - - 0 1", "d1d5", 0, false},
      {"4k3/8/4p3/3p4/8/8/8/3RK3 w - - 0 1", "d1d5", -400, true},
      // Backed up twice against one defender: the pawn falls.
      {"4k3/8/4p3/3p4/8/8/3Q4/3RK3 w - - 0 1", "d2d5", 0, false},
      {"3rk3/8/8/3p4/8/8/3R4/3RK3 w - - 0 1", "d2d5", 100, true},
      // A king may not recapture a defended piece.
      {"8/8/4k3/3p4/8/2N5/8/3RK3 w - - 0 1", "c3d5", 100, true},
      {"8/8/4k3/3p4/8/2N5/8/4K3 w - - 0 1", "c3d5", 0, false},
      {"8/8/4k3/3p4/8/2N5/8/4K3 w - - 0 1", "c3d5", -220, true},
  };
  for (const auto& c : cases) {
    const auto pos = Position::fromFen(c.fen);
    ASSERT_TRUE(pos) << c.fen;
    const auto m = moveFromUci(*pos, c.move);
    ASSERT_TRUE(m) << c.fen << " " << c.move;
    EXPECT_EQ(pos->seeAtLeast(*m, c.threshold), c.atLeast) << c.fen << " " << c.move << " >= " << c.threshold;
  }
}

TEST(PositionRulesTest, CheckDetectionOfMoves) {
  const struct {
    const char* fen;
    const char* move;
    bool check;
  } cases[] = {
      {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "a1a8", true},
      {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", false},
      {"3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", true},     // the castled rook checks
      {"4k3/8/8/8/8/8/4N3/4R1K1 w - - 0 1", "e2c3", true},  // discovered check
      {"4k3/8/8/3pP3/8/8/8/K7 w - d6 0 1", "e5d6", false},
      {"8/8/8/k2pP2R/8/8/8/4K3 w - d6 0 1", "e5d6", true},  // both pawns leave the rank
      {"7k/1P6/8/8/8/8/8/K7 w - - 0 1", "b7b8q", true},
      {"7k/1P6/8/8/8/8/8/K7 w - - 0 1", "b7b8n", false},
  };
  for (const auto& c : cases) {
    const auto pos = Position::fromFen(c.fen);
    ASSERT_TRUE(pos) << c.fen;
    const auto m = moveFromUci(*pos, c.move);
    ASSERT_TRUE(m) << c.fen << " " << c.move;
    EXPECT_EQ(pos->givesCheck(*m), c.check) << c.fen << " " << c.move;
    Position copy = *pos;
    copy.makeMove(*m);
    EXPECT_EQ(copy.inCheck(), c.check) << c.fen << " " << c.move;
  }
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

// Table moves and killers come from other positions: every 16-bit code must be judged exactly as the
// generator would have produced it, or an impossible move reaches make/unmake.
TEST(PositionRulesTest, PseudoLegalityAgreesWithTheGeneratorForEveryMoveCode) {
  for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                          "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                          "8/8/8/k2pP2R/8/8/8/4K3 w - d6 0 1", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
                          "4k3/8/8/8/8/8/4q3/4K3 w - - 0 1"}) {
    const Position pos = *Position::fromFen(fen);
    MoveList generated;
    generateMoves(pos, GenType::All, generated);
    for (int raw = 1; raw < 65536; ++raw) {
      const Move m = Move::fromRaw(std::uint16_t(raw));
      ASSERT_EQ(pos.isPseudoLegal(m), generated.contains(m))
          << fen << " " << moveToUci(m) << " kind " << m.kind();
    }
  }
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

// Damaged FEN texts (characters replaced, cut, doubled) are either refused or read into a position whose
// own FEN reads back the same; none may crash the reader or leave a half-built position.
TEST(PositionFenTest, DamagedTextsAreRefusedOrReadConsistently) {
  const std::string seeds[] = {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                               "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",
                               "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"};
  const std::string alphabet = "pnbrqkPNBRQK12345678/ wb-KQkqe36abc0";
  std::mt19937 random(17);
  for (const std::string& seed : seeds) {
    for (int trial = 0; trial < 400; ++trial) {
      std::string text = seed;
      const int edits = 1 + int(random() % 3);
      for (int e = 0; e < edits && !text.empty(); ++e) {
        const std::size_t at = random() % text.size();
        switch (random() % 3) {
          case 0:
            text[at] = alphabet[random() % alphabet.size()];
            break;
          case 1:
            text.erase(at, 1 + random() % 4);
            break;
          default:
            text.insert(at, 1, alphabet[random() % alphabet.size()]);
            break;
        }
      }
      const auto pos = Position::fromFen(text);
      if (!pos) continue;
      const auto again = Position::fromFen(pos->fen());
      ASSERT_TRUE(again) << text << " -> " << pos->fen();
      EXPECT_EQ(again->fen(), pos->fen()) << text;
      EXPECT_EQ(again->key(), pos->key()) << text;
    }
  }
}

}  // namespace
}  // namespace corvane

/*
 * Tests move generation, position keys, FEN reading and UCI move text against known results. Perft
 * counts the leaves of the move tree and so shows missing or surplus moves. The key test walks
 * similar trees and compares the incrementally kept state with a position read afresh at every
 * node. The FEN and notation tests use small tables of accepted and refused texts.
 */
#include <gtest/gtest.h>

#include "engines/corvane/MoveGen.h"
#include "engines/corvane/Notation.h"
#include "engines/corvane/Perft.h"

namespace corvane {
namespace {

// The name also becomes part of the test's name. The two promotion cases are one position with the
// colours swapped, so both expect 9467 nodes.
struct PerftCase {
  const char* name;
  const char* fen;
  int depth;
  std::uint64_t nodes;
};

// The published counts of the standard suite (the middlegame one checked against a reference engine), at
// depths small enough for a sanitizer build.
const PerftCase PerftCases[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 197281},
    {"castling_and_pins", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
    {"en_passant_discovery", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
    {"promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
    {"promotions_mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 3, 9467},
    {"checks_and_castling", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
    {"middlegame", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P3/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 81467},
};

class PerftTest : public testing::TestWithParam<PerftCase> {};

TEST_P(PerftTest, CountsMatchPublishedValues) {
  auto pos = Position::fromFen(GetParam().fen);
  ASSERT_TRUE(pos);
  const std::string before = pos->fen();
  // Text and key are kept to show that perft leaves the position as it found it; a wrong unmake
  // could otherwise hide behind a correct count.
  const std::uint64_t before_key = pos->key();
  EXPECT_EQ(perft(*pos, GetParam().depth), GetParam().nodes);
  EXPECT_EQ(pos->fen(), before);
  EXPECT_EQ(pos->key(), before_key);
}

// GoogleTest needs these names to be unique and without spaces, which is why the table uses
// underscores.
INSTANTIATE_TEST_SUITE_P(StandardSuite, PerftTest, testing::ValuesIn(PerftCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Walks the tree and checks that the incrementally kept keys equal those of the position read afresh, and
// that the quick check test agrees with the position after the move.
void expectKeysMatchFen(Position& pos, int depth) {
  // The comparison comes before the depth test, so the leaves are checked too. ASSERT_ macros
  // return from the current call only and need a function that returns void.
  ASSERT_EQ(pos.key(), Position::fromFen(pos.fen())->key()) << pos.fen();
  ASSERT_EQ(pos.pawnKey(), Position::fromFen(pos.fen())->pawnKey()) << pos.fen();
  if (depth == 0) return;
  for (const Move m : legalMoves(pos)) {
    // givesCheck must be asked before the move is made. Afterwards the opponent is to move, so
    // inCheck answers the same question from the new board.
    const bool checks = pos.givesCheck(m);
    pos.makeMove(m);
    ASSERT_EQ(pos.inCheck(), checks) << pos.fen();
    expectKeysMatchFen(pos, depth - 1);
    pos.unmakeMove(m);
  }
}

TEST(PositionKeyTest, IncrementalKeysAndCheckTestAgreeWithTheBoard) {
  for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                          "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
                          "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"}) {
    auto pos = Position::fromFen(fen);
    expectKeysMatchFen(*pos, 3);
  }
}

TEST(PositionFenTest, RefusesUnplayableTexts) {
  // Among these are a board without kings, a rank of nine squares, a board of seven ranks and a
  // pawn on the first rank. In the last one the queen on e2 attacks the black king although white
  // is to move.
  for (const char* fen :
       {"", "8/8/8/8/8/8/8/8 w - - 0 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
        "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1", "4k3/8/8/8/8/8/8/4K2P w - - 0 1",
        "4k3/8/8/8/8/8/4Q3/4K3 w - - 0 1"}) {
    EXPECT_FALSE(Position::fromFen(fen)) << fen;
  }
}

TEST(PositionFenTest, WritesBackWhatItReadsAndDropsUnusableRights) {
  // The e6 square is dropped because no white pawn stands on d5 or f5 to capture there, while d6
  // stays because the e5 pawn can. With only the h1 rook on the board, KQkq shrinks to K.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",
       "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 5", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 5"},
      {"4k3/8/8/8/8/8/8/4K2R w KQkq - 3 40", "4k3/8/8/8/8/8/8/4K2R w K - 3 40"},
  };
  for (const auto& c : cases) EXPECT_EQ(Position::fromFen(c.in)->fen(), c.out);
}

TEST(NotationTest, ReadsOnlyLegalMovesAndWritesUciText) {
  const auto pos = Position::fromFen("r3k2r/1P6/8/8/8/8/8/R3K2R w KQkq - 0 1");
  // Castling is written as the king's two-square step. A promotion must name its piece, so b7b8 is
  // refused, and a piece letter on a castling move is refused as well.
  const struct {
    const char* text;
    bool legal;
  } cases[] = {{"e1g1", true},  {"e1c1", true},  {"b7a8q", true}, {"b7b8n", true}, {"b7b8", false},
               {"e1e3", false}, {"a1a9", false}, {"", false},     {"0000", false}, {"e1g1q", false}};
  // En passant that would open the rank to the own king is not a move.
  EXPECT_FALSE(moveFromUci(*Position::fromFen("8/8/8/KPp4r/8/8/8/7k w - c6 0 1"), "b5c6"));
  for (const auto& c : cases) {
    const auto m = moveFromUci(*pos, c.text);
    EXPECT_EQ(m.has_value(), c.legal) << c.text;
    if (m) {
      EXPECT_EQ(moveToUci(*m), c.text);
    }
  }
  // The null move is written as 0000 but, as the table shows, is not read back as a move.
  EXPECT_EQ(moveToUci(Move()), "0000");
}

}  // namespace
}  // namespace corvane

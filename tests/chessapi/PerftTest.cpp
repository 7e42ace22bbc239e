// Leaf counts of the legal-move tree against the published perft figures.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "CaseNames.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/Perft.h"

namespace {

using tarnlock::ChessBoard;
using tarnlock::Fen;
using tarnlock::Perft;

// With 48 root moves against 20 in the starting position, and castling open to both sides, it
// reaches the special rules at small depths.
constexpr const char* Kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
// The two deepest counts are shared out over two workers; ctest runs other tests beside them.
constexpr int Workers = 2;

// Depth is chosen per row, because the size of the tree differs widely: the self-stalemate row has
// 2217 leaves at depth 6, while another passes 15 million at depth 5.
struct PerftCase {
  const char* what;
  const char* fen;
  int depth;
  std::uint64_t nodes;
};

// Counts the leaves at exactly the given depth, so depth 0 is the root itself and gives 1. The
// worker count may change the running time but not the result.
std::uint64_t perft(const std::string& fen, int depth, int workers = 1) {
  return Perft::count(ChessBoard(Fen(fen)), depth, workers);
}

TEST(Perft, StartPositionToDepthSix) {
  // The index is the depth: published[3] is 8902, the number of move sequences three half-moves
  // long.
  const std::uint64_t published[] = {1, 20, 400, 8902, 197281, 4865609};
  for (int depth = 0; depth < 6; ++depth) EXPECT_EQ(perft(Fen::StartPosition, depth), published[depth]);
  // Running the deepest level with two workers also tests that dividing the tree loses no leaves
  // and counts none twice.
  EXPECT_EQ(perft(Fen::StartPosition, 6, Workers), 119060324u);
}

TEST(Perft, KiwipeteToDepthFive) {
  const std::uint64_t published[] = {1, 48, 2039, 97862, 4085603};
  for (int depth = 0; depth < 5; ++depth) EXPECT_EQ(perft(Kiwipete, depth), published[depth]);
  EXPECT_EQ(perft(Kiwipete, 5, Workers), 193690690u);
}

class PublishedPerft : public ::testing::TestWithParam<PerftCase> {};

// A wrong total shows that some rule is broken, but not which one. Perft::divide, with its count
// per root move, helps narrow it down.
TEST_P(PublishedPerft, CountsEqualThePublishedOnes) {
  const PerftCase& c = GetParam();
  EXPECT_EQ(perft(c.fen, c.depth), c.nodes) << c.what << ": " << c.fen;
}

// The mirrored pair swaps colours and flips the rows, so both must give 15833292; if one alone
// fails, the fault lies in code that treats the colours differently. Most rows aim at one rule,
// such as a castling right lost when a rook is captured in its corner, and go deep enough for that
// rule to affect the total.
INSTANTIATE_TEST_SUITE_P(
    UsualPositions, PublishedPerft,
    ::testing::Values(
        PerftCase{"rook endgame with en passant and pins", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 6,
                  11030083},
        PerftCase{"promotions and castling under attack",
                  "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 5, 15833292},
        PerftCase{"the same, colours mirrored",
                  "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 5, 15833292},
        PerftCase{"promotion by capture onto the back rank",
                  "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2103487},
        PerftCase{"quiet middlegame",
                  "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4, 3894594},
        PerftCase{"en passant that would expose the king", "3k4/3p4/8/K1P4r/8/8/8/8 b - - 0 1", 6, 1134888},
        PerftCase{"en passant pinned on a diagonal", "8/8/4k3/8/2p5/8/B2P2K1/8 w - - 0 1", 6, 1015133},
        PerftCase{"en passant capture that gives check", "8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1", 6, 1440467},
        PerftCase{"short castling gives check", "5k2/8/8/8/8/8/8/4K2R w K - 0 1", 6, 661072},
        PerftCase{"long castling gives check", "3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", 6, 803711},
        PerftCase{"castling rights lost by captures", "r3k2r/1b4bq/8/8/8/8/7B/R3K2R w KQkq - 0 1", 4,
                  1274206},
        PerftCase{"castling prevented by attacks", "r3k2r/8/3Q4/8/8/5q2/8/R3K2R b KQkq - 0 1", 4, 1720476},
        PerftCase{"promotion out of check", "2K2r2/4P3/8/8/8/8/8/3k4 w - - 0 1", 6, 3821001},
        PerftCase{"discovered check", "8/8/1P2K3/8/2n5/1q6/8/5k2 b - - 0 1", 5, 1004658},
        PerftCase{"promotion that gives check", "4k3/1P6/8/8/8/8/K7/8 w - - 0 1", 6, 217342},
        PerftCase{"under-promotion that gives check", "8/P1k5/K7/8/8/8/8/8 w - - 0 1", 6, 92683},
        PerftCase{"self stalemate", "K1k5/8/P7/8/8/8/8/8 w - - 0 1", 6, 2217},
        PerftCase{"stalemate and mate by promotion", "8/k1P5/8/1K6/8/8/8/8 w - - 0 1", 7, 567584},
        PerftCase{"stalemate and mate with queen and knight", "8/8/2k5/5q2/5n2/8/5K2/8 b - - 0 1", 4, 23527}),
    chess_test_support::NameFromWhat());

// At depth 2 each of the 20 first moves has 20 replies, which adds up to the 400 of the published
// table. The roots keep the order of getLegalMoves, from a2a4 to g1h3.
TEST(Perft, DivideListsEveryRootMoveInListOrder) {
  const auto roots = Perft::divide(ChessBoard(), 2);
  ASSERT_EQ(roots.size(), 20u);
  EXPECT_EQ(roots.front().move, "a2a4");
  EXPECT_EQ(roots.back().move, "g1h3");
  for (const auto& root : roots) EXPECT_EQ(root.nodes, 20u) << root.move;
}

}  // namespace

/*
 * Checks the evaluation network from three sides: its byte format, the numbering of its input
 * features and the incremental evaluator. The format tests write a network into a string and read
 * it back, comparing evaluations rather than weights. The feature test holds hand-worked indices
 * against the computed ones. The evaluator test plays seeded random games forwards and then takes
 * them back, comparing with an evaluation from scratch on the way.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "MaterialNetwork.h"
#include "engines/corvane/Evaluator.h"
#include "engines/corvane/MoveGen.h"
#include "engines/corvane/Network.h"

namespace corvane {
namespace {

std::string fileOf(const Network& net) {
  std::ostringstream out;
  net.write(out);
  return out.str();
}

// Refused bytes surface as a NetworkError, which the damaged-file test below catches.
std::shared_ptr<const Network> readBack(const std::string& bytes) {
  std::istringstream in(bytes);
  return Network::fromStream(in);
}

TEST(NetworkFileTest, WritesAndReadsTheSameWeights) {
  const auto random = fixture::randomNetwork(11);
  const auto randomRead = readBack(fileOf(*random));
  EXPECT_EQ(Evaluator::evaluateFromScratch(*randomRead, Position()),
            Evaluator::evaluateFromScratch(*random, Position()));

  const auto original = fixture::materialNetwork();
  const std::string bytes = fileOf(*original);
  EXPECT_EQ(bytes.size(), network::FileBytes);
  EXPECT_EQ(bytes.substr(0, 4), "CVNN");
  const auto read = readBack(bytes);
  // White's h1 rook is missing, and the K right with it, so the score must be clearly away from
  // zero. Equality alone would also hold for two networks that both answer 0.
  const auto pos = Position::fromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w Qkq - 0 1");
  EXPECT_EQ(Evaluator::evaluateFromScratch(*read, *pos), Evaluator::evaluateFromScratch(*original, *pos));
  EXPECT_LT(Evaluator::evaluateFromScratch(*read, *pos), -50) << "white is a rook down";
}

TEST(NetworkFileTest, RefusesDamagedFilesWithAClearReason) {
  const std::string good = fileOf(*fixture::materialNetwork());
  // Changes one byte in a copy, so that good stays intact for the cases that follow.
  const auto patched = [&](std::size_t at, char value) {
    std::string b = good;
    b[at] = value;
    return b;
  };
  // Each reason is a word the error text must contain, so a file refused on other grounds still
  // fails its case. The flipped weight alters only the lowest bit of byte 5000 and keeps the
  // length, which leaves the checksum to notice it.
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "magic"},
      {"wrong magic", patched(0, 'X'), "magic"},
      {"wrong version", patched(4, 2), "version"},
      {"wrong hidden size", patched(12, 0), "dimensions"},
      {"truncated", good.substr(0, good.size() - 100), "bytes"},
      {"trailing bytes", good + "x", "bytes"},
      {"flipped weight", patched(5000, char(good[5000] ^ 1)), "checksum"},
  };
  for (const auto& c : cases) {
    // Reaching ADD_FAILURE means that nothing was thrown. Only NetworkError is caught, so an
    // exception of another type leaves the loop and fails the test.
    try {
      readBack(c.bytes);
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const NetworkError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
    }
  }
  // Even the undamaged bytes must be refused when they are read with these arguments.
  std::istringstream in(good);
  EXPECT_THROW(Network::fromStream(in, 512, 5, 8), NetworkError);
}

TEST(NetworkFileTest, TheEmptyNetworkEvaluatesEveryPositionAsZero) {
  const auto empty = Network::empty();
  // The second position has four queens against a bare king, so a zero there comes from the
  // network and not from a balanced board.
  for (const char* fen :
       {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "4k3/8/8/8/8/8/8/QQQQK3 b - - 0 1"})
    EXPECT_EQ(Evaluator::evaluateFromScratch(*empty, *Position::fromFen(fen)), 0) << fen;
  // This replaces the network that current() returns, and the test puts no other one back.
  Network::installEmpty();
  EXPECT_EQ(Evaluator::evaluateFromScratch(*Network::current(), Position()), 0);
}

TEST(NetworkFeatureTest, IndicesFollowTheOrientationRules) {
  using network::featureIndex;
  using network::kingView;
  // Own pieces take the first six blocks of 64 squares and the other side's the next six, which
  // makes 768 per king bucket. For the white queen on d1 seen by black, the flip gives d8 (59) and
  // the mirror e8 (60), so the index is 768 + (6 + 4) * 64 + 60 = 1468.
  const struct {
    Color perspective;
    Square king;
    Piece piece;
    Square square;
    int index;
  } cases[] = {
      // White king e1 sits on the right half: everything mirrors, bucket 1 (rank 0, file d after mirror).
      {White, 4, makePiece(White, Pawn), 8, 768 + 0 * 64 + 15},
      // Black king e8 seen from black: flipped to e1, mirrored to d1; black pieces are "own".
      {Black, 60, makePiece(Black, King), 60, 768 + 5 * 64 + 3},
      {Black, 60, makePiece(White, Queen), 3, 768 + (6 + 4) * 64 + 60},
      // King a1: no mirror, bucket 0; king on rank 2 -> bucket 2; rank 3 -> 3; rank 5 -> 4.
      {White, 0, makePiece(Black, Rook), 63, (6 + 3) * 64 + 63},
      {White, 9, makePiece(White, Knight), 1, 2 * 768 + 64 + 1},
      {White, 18, makePiece(White, Knight), 1, 3 * 768 + 64 + 1},
      {White, 35, makePiece(White, Knight), 1, 4 * 768 + 64 + 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(featureIndex(c.perspective, kingView(c.perspective, c.king), c.piece, c.square), c.index)
        << c.perspective << " king " << c.king << " piece " << int(c.piece) << " on " << c.square;
  EXPECT_EQ(network::outputBucket(32), 7);
  EXPECT_EQ(network::outputBucket(2), 0);
  EXPECT_EQ(network::outputBucket(9), 1);
}

// Plays random games and compares the incrementally kept accumulators with a fresh evaluation: a fault
// in a capture, promotion, castling or king-bucket change shows as a difference.
TEST(EvaluatorTest, IncrementalUpdatesEqualAFreshEvaluation) {
  for (const bool wide : {false, true}) {
    const auto net = fixture::randomNetwork(3, wide);
    // The fixed seed makes the games repeatable. The generator is not reseeded between games, so
    // the eight games from one position draw different moves.
    std::mt19937 random(7);
    for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"}) {
      for (int game = 0; game < 8; ++game) {
        Position pos = *Position::fromFen(fen);
        Evaluator evaluator;
        evaluator.setNetwork(net);
        evaluator.reset(pos);
        std::vector<Move> line;
        for (int ply = 0; ply < 40; ++ply) {
          const MoveList moves = legalMoves(pos);
          if (moves.size == 0) break;
          const Move m = moves.moves[random() % unsigned(moves.size)];
          DirtyPieces dirty;
          // makeMove fills dirty with the pieces it changed, and push needs that record together
          // with the position after the move.
          pos.makeMove(m, &dirty);
          evaluator.push(pos, dirty);
          line.push_back(m);
          // Evaluate only now and then, so that updates are also chained over several moves.
          if (ply % 3 == 0) {
            ASSERT_EQ(evaluator.evaluate(pos), Evaluator::evaluateFromScratch(*net, pos)) << pos.fen();
          }
        }
        // Each unmakeMove is paired with one pop, so board and evaluator stay at the same ply.
        // Here every position is compared, including those skipped on the way forward.
        while (!line.empty()) {
          pos.unmakeMove(line.back());
          evaluator.pop();
          line.pop_back();
          ASSERT_EQ(evaluator.evaluate(pos), Evaluator::evaluateFromScratch(*net, pos)) << pos.fen();
        }
      }
    }
  }
}

}  // namespace
}  // namespace corvane

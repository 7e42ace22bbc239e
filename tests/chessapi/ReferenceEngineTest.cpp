// The legal-move lists against the reference engine's own move generator, over positions of random play.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RandomPositions.h"
#include "UciChild.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/KingCheckState.h"
#include "chessapi/Perft.h"

namespace {

using tarnlock::ChessBoard;
using tarnlock::KingCheckStatsUtils;

// An absolute path, so no search of PATH takes place. SetUp stops the test with a failure, not a
// skip, when the program can't be run.
constexpr const char* ReferenceEngine = "/usr/games/stockfish";
// With 250 positions the batches hold 100, 100 and 50. A whole batch is written before its first
// answer is read, so a much larger value could leave both processes blocked on full pipes.
constexpr std::size_t Batch = 100;

// The answer for one position: the root moves as text, sorted, and the number of leaf positions at
// the requested depth.
struct ReferenceCount {
  std::vector<std::string> moves;
  std::uint64_t nodes = 0;
};

// One engine process answers every position; commands go in batches small enough for the pipes.
std::vector<ReferenceCount> referencePerft(UciChild& engine, const std::vector<ChessBoard>& positions,
                                           int depth) {
  std::vector<ReferenceCount> answers;
  for (std::size_t first = 0; first < positions.size(); first += Batch) {
    const std::size_t last = std::min(positions.size(), first + Batch);
    std::string commands;
    for (std::size_t i = first; i < last; ++i) {
      commands += "position fen " + positions[i].toFenString() + "\ngo perft " + std::to_string(depth) + "\n";
    }
    // Sends two command lines per position in one go. The answers come back in the same order,
    // which is what lets the loop below pair them with positions by index alone.
    EXPECT_TRUE(engine.send(commands));
    for (std::size_t i = first; i < last; ++i) {
      ReferenceCount answer;
      // A perft answer is one line per root move, such as "e2e4: 20", closed by "Nodes searched:
      // 400". The total also contains ": ", so it has to be tested first, or it would be stored as
      // a move and the reading would never end at it.
      const bool complete = engine.readUntil([&](const std::string& line) {
        const std::string total = "Nodes searched: ";
        if (line.rfind(total, 0) == 0) {
          answer.nodes = std::stoull(line.substr(total.size()));
          return true;
        }
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos) answer.moves.push_back(line.substr(0, colon));
        return false;
      });
      // Returns the answers gathered so far. The callers compare the sizes before indexing, so a
      // short list fails there instead of being read past its end.
      if (!complete) {
        ADD_FAILURE() << "the reference engine stopped answering";
        return answers;
      }
      // The two generators list moves in their own orders, so both sides are sorted before they
      // are compared as vectors.
      std::sort(answer.moves.begin(), answer.moves.end());
      answers.push_back(std::move(answer));
    }
  }
  return answers;
}

std::vector<std::string> sortedMoveTexts(const ChessBoard& board) {
  std::vector<std::string> texts;
  for (const auto& move : board.getLegalMoves()) texts.push_back(move.toEngineString());
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Gives each test its own engine process. The handshake is read up to "uciok" so that none of the
// greeting is left in the pipe when the first perft answer is parsed.
class ReferenceEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<UciChild>(ReferenceEngine);
    ASSERT_TRUE(engine->isRunning()) << ReferenceEngine << " is missing: install the stockfish package";
    ASSERT_TRUE(engine->send("uci\n"));
    ASSERT_TRUE(engine->readUntil([](const std::string& line) { return line == "uciok"; }));
  }
  std::unique_ptr<UciChild> engine;
};

TEST_F(ReferenceEngineTest, LegalMoveSetsOfRandomPlayEqualTheReference) {
  const std::vector<ChessBoard> positions = chess_test_support::randomPlayPositions(20261226, 60, 150);
  // 60 games of at most 150 plies can give 9000 positions, fewer when games end early. The
  // library's uniform_int_distribution may map the same seed to other moves elsewhere, so the size
  // and content of the sample are checked, not assumed.
  ASSERT_GE(positions.size(), 5000u);

  // The sample must exercise every special rule, or agreeing on it would prove little.
  bool promotion = false, castling = false, enPassant = false, check = false, mate = false;
  for (const ChessBoard& board : positions) {
    check = check || KingCheckStatsUtils::IsAttacked(board.getKingCheckState());
    mate = mate || KingCheckStatsUtils::IsCheckedMate(board.getKingCheckState());
    for (const auto& move : board.getLegalMoves()) {
      promotion = promotion || move.isTypePromotion();
      castling = castling || move.isTypeCastle();
      enPassant = enPassant || move.isTypeInPassing();
    }
  }
  EXPECT_TRUE(promotion && castling && enPassant && check && mate);

  // At depth 1 the root moves listed by the engine are exactly the legal moves of the position.
  const std::vector<ReferenceCount> answers = referencePerft(*engine, positions, 1);
  ASSERT_EQ(answers.size(), positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    ASSERT_EQ(sortedMoveTexts(positions[i]), answers[i].moves) << positions[i].toFenString();
  }
}

// Counting three plies deep also covers playing the moves, since a wrongly updated board shows up
// as a wrong count further down.
TEST_F(ReferenceEngineTest, PerftThreeOfASampleEqualsTheReference) {
  const std::vector<ChessBoard> all = chess_test_support::randomPlayPositions(777, 30, 120);
  std::vector<ChessBoard> sample;
  // At most 30 * 120 = 3600 positions are met, so at most 144 are searched, which keeps the depth
  // affordable.
  for (std::size_t i = 0; i < all.size(); i += 25) sample.push_back(all[i]);

  const std::vector<ReferenceCount> answers = referencePerft(*engine, sample, 3);
  ASSERT_EQ(answers.size(), sample.size());
  for (std::size_t i = 0; i < sample.size(); ++i) {
    EXPECT_EQ(tarnlock::Perft::count(sample[i], 3), answers[i].nodes) << sample[i].toFenString();
  }
}

}  // namespace

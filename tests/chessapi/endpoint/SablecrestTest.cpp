#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chessapi/ChessBoard.h"
#include "chessapi/endpoint/ChessEngineFactory.h"
#include "chessapi/endpoint/Sablecrest.h"
#include "chessapi/endpoint/UciHandle.h"
#include "engines/sablecrest/StreamLines.h"

namespace {

bool legalInStartPosition(const std::string& move) {
  const tarnlock::ChessBoard board;
  for (const auto& m : board.getLegalMoves())
    if (m.toEngineString() == move.substr(0, move.find(' '))) return true;
  return false;
}

// Through the one shared stream of the process, with the real engine program behind it.
// A round trip through the shared stream, so that the engine program's greeting has gone by.
void settle() {
  StreamLines lines;  // outlives the adapter that writes to it
  Sablecrest adapter;
  adapter.setOnNewLine([&](const std::string& line) { lines.add(line); });
  adapter.write("isready");
  ASSERT_EQ(lines.waitFor("readyok"), "readyok");
}

TEST(SablecrestTest, OnlyTheNewestAdapterReceivesTheEnginesLines) {
  settle();
  StreamLines firstLines, secondLines, thirdLines;  // outlive the adapters that write to them
  Sablecrest first;
  first.setOnNewLine([&](const std::string& line) { firstLines.add(line); });
  auto second = std::make_unique<Sablecrest>();
  second->setOnNewLine([&](const std::string& line) { secondLines.add(line); });

  first.write("uci");
  EXPECT_EQ(secondLines.waitFor("uciok"), "uciok");
  EXPECT_EQ(firstLines.size(), 0u);

  // A gone adapter takes its lines away with it; nobody else gets them either.
  second.reset();
  first.write("isready");
  Sablecrest third;
  third.setOnNewLine([&](const std::string& line) { thirdLines.add(line); });
  third.write("isready");
  EXPECT_EQ(thirdLines.waitFor("readyok"), "readyok");
  EXPECT_EQ(firstLines.size(), 0u);
}

TEST(SablecrestTest, ANewAdapterPutsTheEngineBackOnTheStartPosition) {
  UciHandle older(ChessEngineFactory::CreateSablecrest());
  ASSERT_TRUE(older.start());
  older.uci_position("4k3/8/8/8/8/8/4R3/4K3 b - - 0 1");

  StreamLines moves;
  UciHandle uci(ChessEngineFactory::CreateSablecrest());
  uci.onBestMove = [&](const std::string& move) { moves.add(move); };
  ASSERT_TRUE(uci.start());
  EXPECT_FALSE(uci.IsCorvane());
  uci.uci_go_depth(3, -1);
  const std::string move = moves.waitFor("");
  EXPECT_TRUE(legalInStartPosition(move)) << move;
}

TEST(SablecrestTest, ASoftStopEndsAnEndlessSearchWithItsAnswer) {
  StreamLines moves;
  UciHandle uci(ChessEngineFactory::CreateSablecrest());
  uci.onBestMove = [&](const std::string& move) { moves.add(move); };
  ASSERT_TRUE(uci.start());
  uci.uci_position(tarnlock::Fen::StartPosition);
  uci.uci_go("infinite", -1);
  uci.uci_stop(false);  // a soft stop: the answer is delivered
  const std::string move = moves.waitFor("");
  EXPECT_TRUE(legalInStartPosition(move)) << move;
  EXPECT_FALSE(uci.isProcessingBestMove());
}

TEST(SablecrestTest, AStrengthLimitedSearchOfTheHandleAnswersAtEveryLadderElo) {
  StreamLines moves;
  UciHandle uci(ChessEngineFactory::CreateSablecrest());
  uci.onBestMove = [&](const std::string& move) { moves.add(move); };
  ASSERT_TRUE(uci.start());
  for (int elo : {600, 1000, 1350, 2400}) {
    const std::size_t from = moves.size();
    uci.uci_position(tarnlock::Fen::StartPosition);
    uci.uci_go_millis(50, elo);
    const std::string move = moves.waitFor("", from);
    EXPECT_TRUE(legalInStartPosition(move)) << elo << ": " << move;
  }
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ChessGame/opponent/ComputerOpponent.h"
#include "ChessGame/opponent/OpponentHost.h"
#include "Quillmarsh/utils/QmTimer.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/endpoint/ChessEngineFactory.h"
#include "engines/corvane/Network.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "platform/time/Clock.h"
#include "support/PlayerDataFixture.h"
#include "support/ScriptedEngine.h"

namespace testsupport {

// A game as the computer opponent sees it: the board follows the moves it plays.
class FakeHost : public OpponentHost {
 public:
  std::string fen = tarnlock::Fen::StartPosition;
  int gameLevel = 5;
  Times gameTimes;
  std::vector<tarnlock::Move> gameMoves;
  std::string startFen;
  bool white = false;  // the user plays black unless told
  bool finished = false;

  std::vector<std::string> played;
  std::vector<std::int64_t> playedAt;
  std::vector<std::string> markers;
  std::vector<std::string> messages;
  int thinkingEnded = 0;
  int drawButtons = 0;
  int uploads = 0;
  int blunders = 0;

  std::string boardFen() const override { return fen; }
  int level() const override { return gameLevel; }
  const Times& times() const override { return gameTimes; }
  const std::vector<tarnlock::Move>& moves() const override { return gameMoves; }
  std::string initialFen() const override { return startFen; }
  bool userWhite() const override { return white; }
  bool isGameFinished() const override { return finished; }

  void playComputerMove(const std::string& uciMove) override {
    played.push_back(uciMove);
    playedAt.push_back(QmTimer::now());
    tarnlock::ChessBoard board{tarnlock::Fen(fen)};
    const tarnlock::Move move = board.getMoveFromEngineString(uciMove);
    EXPECT_TRUE(board.playAt(move, true)) << uciMove << " on " << fen;
    gameMoves.push_back(move);
    fen = board.toFenString();
  }
  void endThinking() override { ++thinkingEnded; }
  void showDrawButton() override { ++drawButtons; }
  void showMessage(const std::string& textKey) override { messages.push_back(textKey); }
  void printLog(const std::string&) override {}
  void addLog(const std::string& marker) override { markers.push_back(marker); }
  void sendLog() override { ++uploads; }
  void reportEnginePlaysBadly(const std::string&) override { ++blunders; }

  bool marked(const std::string& marker) const {
    return std::find(markers.begin(), markers.end(), marker) != markers.end();
  }
  bool legalNow(const std::string& move, const std::string& onFen) const {
    for (const tarnlock::Move& m : tarnlock::ChessBoard{tarnlock::Fen(onFen)}.getLegalMoves())
      if (m.toEngineString() == move) return true;
    return false;
  }
};

// The opponent of one game over scripted engines (`first` plays levels 1 to 15, `second` 16 to 18), with
// a clock the test moves frame by frame and the main thread's posted tasks run at each frame.
class OpponentTest : public PlayerDataTest {
 protected:
  static constexpr int kThink = 100;
  static constexpr std::int64_t kFrame = 16;

  OpponentTest() { newHost(); }

  // A game not begun: every side thinks kThink and is bounded by time.
  void newHost() {
    opponent.reset();
    host = FakeHost{};
    host.gameTimes.whiteGoType = host.gameTimes.blackGoType = OpponentHost::GoType::timeMillis;
    host.gameTimes.whiteMillis = host.gameTimes.blackMillis = kThink;
    host.gameTimes.whiteMinMaxTime = host.gameTimes.blackMinMaxTime = kThink;
    host.gameTimes.initialMillis = kThink;
  }

  void TearDown() override {
    opponent.reset();
    QmSingleton::Instance().game_difficulty = 0;
    PlayerDataTest::TearDown();
  }

  // A new opponent at `level` on `fen` (the computer to move), its engine started, its random moves drawn
  // from `seed`.
  ComputerOpponent& start(int level, const std::string& fen, std::shared_ptr<const ChessBook> book = nullptr,
                          std::uint64_t seed = 7) {
    opponent.reset();
    host.gameLevel = level;
    host.fen = fen;
    // A game from any other position began there: the book is not asked.
    if (fen != tarnlock::Fen::StartPosition) host.startFen = fen;
    host.white = !tarnlock::Fen(fen).isWhiteTurn();
    QmSingleton::Instance().game_difficulty = level;
    opponent = std::make_unique<ComputerOpponent>(
        host, [this](std::function<void()> task) { dispatcher.post(std::move(task)); }, std::move(book),
        seed);
    opponent->initEngine();
    return *opponent;
  }

  // One frame after every engine reply sent so far has arrived.
  void frame() {
    first.waitIdle();
    second.waitIdle();
    time.advance(kFrame);
    dispatcher.drain();
    opponent->update(QmTimer::now());
  }
  // Frames until the computer has played `count` moves in all, or a limit far beyond any wait here.
  void playUntil(std::size_t count) {
    for (int i = 0; i < 2000 && host.played.size() < count; ++i) frame();
  }
  // The computer's turn: requested, then played.
  void turn() {
    const std::size_t before = host.played.size();
    opponent->triggerEngine();
    playUntil(before + 1);
  }

  // One computer move, legal in the position it was asked in, by engines made so far `firstMade` and
  // `secondMade` times, with the messages shown so far; then the user's reply, so that the computer is to
  // move again.
  void turnByEngines(int firstMade, int secondMade, const std::vector<std::string>& messages) {
    const std::string before = host.fen;
    const std::size_t played = host.played.size();
    turn();
    ASSERT_EQ(host.played.size(), played + 1);
    EXPECT_TRUE(host.legalNow(host.played.back(), before)) << host.played.back();
    EXPECT_EQ(first.made, firstMade);
    EXPECT_EQ(second.made, secondMade);
    EXPECT_EQ(host.messages, messages);
    tarnlock::ChessBoard board{tarnlock::Fen(host.fen)};
    ASSERT_TRUE(board.playAt(board.getLegalMoves().front(), true));
    host.fen = board.toFenString();
  }

  platform::ScopedFakeClock time{1'700'000'000'000};
  platform::MainThreadDispatcher dispatcher;
  ScriptedEngine::Script first;
  ScriptedEngine::Script second;
  int corvaneRefusals = 0;
  bool corvaneDamaged = false;
  ChessEngineFactory::Override engines{[this](bool isCorvane) -> std::unique_ptr<IChessEngine> {
    if (isCorvane && corvaneDamaged) {
      ++corvaneRefusals;
      throw corvane::NetworkError("network file checksum mismatch");
    }
    return std::make_unique<ScriptedEngine>(isCorvane ? second : first);
  }};
  FakeHost host;
  std::unique_ptr<ComputerOpponent> opponent;  // last: its engines write to the scripts
};

}  // namespace testsupport

/*
 * Checks how the computer's move at a given level is found: in the book, at random, as the one
 * legal move, by an engine search or as a backup. A test hands scripted searches to fresh(), and
 * choose() then builds a run through newRun() and asks it for a move. The engine takes its answers
 * from the fixture's script and records there the lines it is sent, so a test can judge both the
 * move and the commands behind it. fresh() has to come before choose(), because it ends the
 * earlier run before it clears the script that run's engine writes to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ChessGame/rules/LevelMoveRun.h"
#include "chessapi/endpoint/ChessEngineFactory.h"
#include "support/PlayerDataFixture.h"
#include "support/ScriptedEngine.h"

namespace {

using Path = LevelMoveRun::Path;
using namespace std::chrono_literals;

using testsupport::ScriptedEngine;
using testsupport::Search;

// The one line of a nine-byte book: 1. e4 e5.
const std::vector<std::uint8_t> kBook{0x00, 0x00, 0x01, 0xA4, 0x09, 0x01, 0x63, 0x08, 0x00};

class LevelMoveRunTest : public testsupport::PlayerDataTest {
 protected:
  void TearDown() override {
    // The run goes first, while the script and the player data of the base fixture still exist.
    run_.reset();
    QmSingleton::Instance().game_difficulty = 0;
    testsupport::PlayerDataTest::TearDown();
  }

  // A new run over a new scripted engine; the one before is gone first, with its last writes.
  void fresh(std::vector<Search> searches) {
    run_.reset();
    script.reset(std::move(searches));
  }

  // Builds the run from the current bookBytes and script, so a test that wants another book or
  // other searches must set them before this call. The factory override has to be in place before
  // Create(), which would otherwise not hand out the scripted engine.
  LevelMoveRun& newRun(int level) {
    run_.reset();
    // The level goes into the singleton as well as into the run's constructor; TearDown() puts the
    // singleton back to 0 so that it does not leak into another test.
    QmSingleton::Instance().game_difficulty = level;
    auto book = std::make_shared<ChessBook>();
    // Loading is expected to succeed even for a book whose reply is an illegal move: that is for
    // the run to notice when it looks the move up.
    EXPECT_TRUE(book->loadFromBinary(bookBytes));
    ChessEngineFactory::Override scripted([&](bool) { return std::make_unique<ScriptedEngine>(script); });
    auto uci = std::make_unique<UciHandle>(ChessEngineFactory::Create({}));
    uci->start();
    run_ = std::make_unique<LevelMoveRun>(std::move(uci), level, book, 7);
    return *run_;
  }

  // The move of `level` on `fen` after `movesPlayed` moves (their kind only counts for the book).
  LevelMoveRun::Choice choose(int level, const char* fen, bool fromStart, std::int64_t thinkMillis = 20,
                              std::size_t movesPlayed = 0) {
    LevelMoveRun& run = newRun(level);
    const tarnlock::ChessBoard board{tarnlock::Fen(fen)};
    const std::vector<tarnlock::Move> moves(movesPlayed);
    return run.choose({board, moves, fromStart}, thinkMillis);
  }

  std::vector<std::string> written(const std::string& prefix) { return script.writtenWith(prefix); }

  // Read by newRun() at the time of the call; a test replaces it to play from another book.
  std::vector<std::uint8_t> bookBytes = kBook;
  ScriptedEngine::Script script;
  std::unique_ptr<LevelMoveRun> run_;  // after the script, which its engine writes to
};

// White has several legal moves here, among them e2e3, e2e4 and e1d2, so the forced-move path
// cannot hide what the engine path does.
constexpr const char* kPawnEnding = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";

TEST_F(LevelMoveRunTest, EachPathOfTheMove) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* name;
    int level;
    const char* fen;
    bool fromStart;
    // In a search the first text is the answer given unasked and the second the answer given once
    // the engine is told to stop. With neither, the engine stays silent to the end.
    std::vector<Search> searches;
    Path path;
    std::optional<std::string> move;  // none: any legal move
    // The exact "go" lines expected, in order. An empty list states that the engine was not asked
    // to search; a retry shows as a further line with a longer time, as in 20, 40, 60 for a think
    // time of 20.
    Lines goes;
  };
  const Case cases[] = {
      {"book", 5, tarnlock::Fen::StartPosition, true, {}, Path::Book, "e2e4", {}},
      {"no book after a set-up",
       5,
       tarnlock::Fen::StartPosition,
       false,
       {{"d2d4", {}}},
       Path::Engine,
       "d2d4",
       {"go movetime 20"}},
      {"random share of level 1", 1, kPawnEnding, false, {}, Path::Random, std::nullopt, {}},
      {"the only legal move", 5, "7k/8/8/8/8/8/r7/K1r5 w - - 0 1", false, {}, Path::Forced, "a1a2", {}},
      {"engine", 5, kPawnEnding, false, {{"e2e4", {}}}, Path::Engine, "e2e4", {"go movetime 20"}},
      {"three 0000 then the backup move",
       5,
       kPawnEnding,
       false,
       {{"0000", {}}, {"0000", {}}, {"0000", {}}},
       Path::Backup,
       std::nullopt,
       {"go movetime 20", "go movetime 40", "go movetime 60"}},
      {"junk and an illegal move count as 0000",
       5,
       kPawnEnding,
       false,
       {{"z9z9", {}}, {"e7e5", {}}, {"e2e3", {}}},
       Path::Engine,
       "e2e3",
       {"go movetime 20", "go movetime 40", "go movetime 60"}},
      {"soft stop", 5, kPawnEnding, false, {{{}, "e1d2"}}, Path::Engine, "e1d2", {"go movetime 20"}},
      {"hard stop then the backup move",
       5,
       kPawnEnding,
       false,
       {{}},
       Path::Backup,
       std::nullopt,
       {"go movetime 20"}},
      {"no legal move", 5, "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", false, {}, Path::NoMove, "0000", {}},
  };
  for (const Case& c : cases) {
    fresh(c.searches);
    const LevelMoveRun::Choice choice = choose(c.level, c.fen, c.fromStart);
    EXPECT_EQ(choice.path, c.path) << c.name;
    // A random or backup move is not fixed in advance, so for those cases membership in the list
    // of legal moves is what counts.
    if (c.move) {
      EXPECT_EQ(choice.move, *c.move) << c.name;
    } else {
      const std::vector<tarnlock::Move> legal = tarnlock::ChessBoard{tarnlock::Fen(c.fen)}.getLegalMoves();
      EXPECT_TRUE(std::any_of(legal.begin(), legal.end(),
                              [&](const tarnlock::Move& m) { return m.toEngineString() == choice.move; }))
          << c.name << ": " << choice.move;
    }
    EXPECT_EQ(written("go"), c.goes) << c.name;
  }
}

// The book is open to this game because it began at the start position, yet its reply e2e5 is no
// legal pawn move. The run must drop it and ask the engine, whose d2d4 also differs from the usual
// book's e2e4, so the answer cannot come from either book.
TEST_F(LevelMoveRunTest, ABookReplyIsPlayedOnlyWhenLegal) {
  // A damaged book whose one reply to the start position is e2e5.
  const std::uint16_t code = ChessBook::moveToShort(
      tarnlock::Move(tarnlock::Piece::Pawn(), tarnlock::Position("e2"), tarnlock::Position("e5")));
  // The move code is stored low byte first, then its high byte.
  bookBytes = {0x00, 0x00, 0x01, static_cast<std::uint8_t>(code & 0xFF), static_cast<std::uint8_t>(code >> 8),
               0x00};
  fresh({{"d2d4", {}}});
  const LevelMoveRun::Choice choice = choose(5, tarnlock::Fen::StartPosition, true);
  EXPECT_EQ(choice.path, Path::Engine);
  EXPECT_EQ(choice.move, "d2d4");
}

TEST_F(LevelMoveRunTest, ASilentEngineIsStoppedSoftlyThenGivenUpAtItsWatchdog) {
  fresh({{}});
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(choose(5, kPawnEnding, false, 100).path, Path::Backup);
  const auto took = std::chrono::steady_clock::now() - started;
  // The watchdog of 100 ms: four think times and half a second.
  EXPECT_GE(took, 900ms);
  // The time measured includes building the run and starting the engine, so the upper bound is
  // loose; it is there to catch a run that hangs.
  EXPECT_LT(took, 10s);
  EXPECT_EQ(written("stop").size(), 2u) << "a soft stop at 150 ms, then the hard stop";
}

// The full strength depends on two conditions, tested one at a time. The first two cases share a
// position and differ in 20 against 19 moves played; the third has the 20 moves but just a pawn's
// advantage. A limit of "false" means the engine plays unrestricted.
TEST_F(LevelMoveRunTest, AWonEndingIsPlayedAtFullStrength) {
  struct Case {
    const char* fen;
    std::size_t movesPlayed;
    const char* limit;
  };
  // The computer (to move) has a queen and a rook against a bare king.
  const Case cases[] = {
      {"4k3/8/8/8/8/8/8/QR2K3 w - - 0 40", 20, "setoption name uci_limitstrength value false"},
      {"4k3/8/8/8/8/8/8/QR2K3 w - - 0 40", 19, "setoption name uci_limitstrength value true"},
      {kPawnEnding, 20, "setoption name uci_limitstrength value true"}};
  for (const Case& c : cases) {
    // The king move e1d1 is legal in the three positions, so one scripted search serves them.
    fresh({{"e1d1", {}}});
    EXPECT_EQ(choose(5, c.fen, false, 20, c.movesPlayed).path, Path::Engine) << c.fen;
    EXPECT_EQ(written("setoption name uci_limitstrength"), std::vector<std::string>{c.limit}) << c.fen;
  }
}

TEST_F(LevelMoveRunTest, AClientStopEndsALongSearchAtOnce) {
  struct Case {
    const char* name;
    Search search;
    Path path;
  };
  const Case cases[] = {{"the engine answers the stop", {{}, "e2e4"}, Path::Engine},
                        {"the engine stays silent", {}, Path::Backup}};
  for (const Case& c : cases) {
    fresh({c.search});
    LevelMoveRun& run = newRun(5);
    const tarnlock::ChessBoard board{tarnlock::Fen(kPawnEnding)};
    const std::vector<tarnlock::Move> moves;
    // choose() blocks its caller until a move is found, so the stop has to come from a second
    // thread, 50 ms into the search.
    std::thread client([&] {
      std::this_thread::sleep_for(50ms);
      run.stop();
    });
    const auto started = std::chrono::steady_clock::now();
    // The think time is ten minutes, so an end within the 10 s checked below can come from the
    // client's stop and not from the clock.
    const LevelMoveRun::Choice choice = run.choose({board, moves, false}, 600000);
    // Joined before the checks and before the loop goes round: destroying a thread that is still
    // joinable would end the program.
    client.join();
    EXPECT_EQ(choice.path, c.path) << c.name;
    EXPECT_EQ(written("go").size(), 1u) << c.name << ": no retry after the client's stop";
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s) << c.name;
  }
}

}  // namespace

/*
 * Tests the adapter that lets the game talk to the built-in engine in UCI text, together with the
 * loader that supplies its network. Commands go in through write, and answers come back through
 * the callback given to setOnNewLine. The network and the choice of the adapter that receives
 * output are shared by the whole process, so the fixture resets the loader around each test. The
 * cases cover failed and repeated loading, the handshake, options and their limits, creation
 * through the factory, and delivery of a search's result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "chessapi/endpoint/ChessEngineFactory.h"
#include "chessapi/endpoint/CorvaneEngine.h"
#include "chessapi/endpoint/CorvaneNetworkLoader.h"
#include "engines/corvane/Network.h"
#include "engines/corvane/UciConformance.h"
#include "platform/TempFolder.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace {

using Lines = std::vector<std::string>;

// Every test runs with its own resource folder holding the empty network unless it writes another there.
class CorvaneEngineTest : public ::testing::Test {
 protected:
  // The loader remembers a loaded network for the process, so it is reset before each test;
  // otherwise a network from an earlier test would hide a missing or damaged file.
  void SetUp() override {
    platform::Resources::setSearchPath({folder.path()});
    CorvaneNetworkLoader::resetForTests();
    writeNetwork(emptyNetwork());
  }
  // The empty network in its file form, produced by the engine's own writer, so it follows the
  // format the loader reads.
  static std::string emptyNetwork() {
    std::ostringstream bytes;
    corvane::Network::empty()->write(bytes);
    return bytes.str();
  }
  // Undoes the process-wide changes: the search path no longer names the folder about to be
  // deleted, the loader forgets its state, and the empty network is installed again.
  void TearDown() override {
    platform::Resources::setSearchPath({});
    CorvaneNetworkLoader::resetForTests();
    corvane::Network::installEmpty();
  }
  void writeNetwork(const std::string& bytes) const {
    folder.write(CorvaneNetworkLoader::kResourcePath, bytes);
  }

  platform::testing::TempFolder folder;
};

// Missing counts as damaged: the empty network would play every level like a beginner.
TEST_F(CorvaneEngineTest, AMissingNetworkFailsEachCreationReportedOnceUntilItIsThere) {
  // Removes the network that SetUp has just written.
  std::filesystem::remove_all(folder.path() / "Corvane");
  {
    // Both creations throw, yet only one entry is logged: the failure is retried each time but
    // reported once.
    platform::ScopedLogCapture log;
    EXPECT_THROW(CorvaneEngine{}, corvane::NetworkError);
    EXPECT_THROW(CorvaneEngine{}, corvane::NetworkError);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, platform::LogLevel::Error);
    EXPECT_NE(log.entries()[0].text.find("is missing"), std::string::npos);
    EXPECT_FALSE(CorvaneNetworkLoader::isLoaded());
  }
  writeNetwork(emptyNetwork());
  {
    // A new capture starts empty, so the entries of the failed attempts can't satisfy the checks
    // on this successful one.
    platform::ScopedLogCapture log;
    CorvaneEngine third;
    EXPECT_TRUE(CorvaneNetworkLoader::isLoaded());
    EXPECT_TRUE(
        log.contains(platform::LogLevel::Info, "Corvane: NNUE network loaded successfully (640HL-S-5io8)"));
  }
  // With the file gone again, the creation can succeed only from the network already held, and the
  // empty log confirms that nothing was loaded anew.
  std::filesystem::remove_all(folder.path() / "Corvane");
  platform::ScopedLogCapture log;
  CorvaneEngine fourth;
  EXPECT_TRUE(log.entries().empty()) << "loaded once for the process";
}

TEST_F(CorvaneEngineTest, ADamagedNetworkFailsTheCreationAndIsTriedAgain) {
  writeNetwork("not a network");
  EXPECT_THROW(CorvaneEngine{}, corvane::NetworkError);
  EXPECT_FALSE(CorvaneNetworkLoader::isLoaded());
  // Nothing is reset between the two attempts, so the second throw shows that a failed load isn't
  // taken for a finished one.
  EXPECT_THROW(CorvaneEngine{}, corvane::NetworkError);
}

TEST_F(CorvaneEngineTest, UciAndIsReadyAreAnsweredWithinTheWriteWhateverTheLetterCase) {
  CorvaneEngine engine;
  engine.write("UCI");  // no callback yet: nothing to send to
  Lines lines;
  engine.setOnNewLine([&](const std::string& line) { lines.push_back(line); });
  // Spaces around the command and its letter case make no difference.
  engine.write("  UCI ");
  engine.write("isready");
  engine.write("bogus command");
  engine.write("");
  // Seven lines answer "uci", indexes 0 to 6, and one answers "isready". The write before the
  // callback was set, the unknown command and the empty one add nothing. Reading right after the
  // writes, without waiting, relies on the answers being delivered inside write.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "id name Corvane");
  EXPECT_EQ(lines[1].rfind("id author ", 0), 0u);
  EXPECT_EQ(lines[6], "uciok");
  EXPECT_EQ(lines[7], "readyok");
  engine.write("quit");
  EXPECT_FALSE(engine.isOpen());
}

// The game's adapter reads commands through the same session as the UCI program, so it passes the same
// cases, with the empty network the resource folder gives it.
TEST_F(CorvaneEngineTest, TheGamesAdapterPassesTheConformanceCasesOfTheUciProgram) {
  for (const corvane::testing_support::UciCase& c : corvane::testing_support::uciConformanceCases()) {
    // Declared before the engine, whose callback refers to it, so it is destroyed after the
    // engine.
    corvane::testing_support::UciAnswers answers;
    CorvaneEngine engine;
    engine.setOnNewLine([&answers](const std::string& line) { answers.add(line); });
    corvane::testing_support::runUciCase(
        c, [&engine](const std::string& line) { engine.write(line); }, answers);
  }
}

TEST_F(CorvaneEngineTest, OptionsChangeTheEngineAndBadValuesChangeNothing) {
  // One row: the base Elo given to the constructor, the commands written in order, and the state
  // expected after the last of them.
  struct Case {
    const char* what;
    int baseElo;
    Lines commands;
    int temperature;
    bool limiting;
    int pvCount;
  };
  constexpr int kBase = CorvaneEngine::kDefaultBaseElo;
  // While strength is limited, the temperature is the base minus the Elo, held between 0 and 3000.
  // A base of 3400 with Elo 3000 gives 400, and 1500 with 1700 would be -200 and gives 0. In the
  // last row, INT_MAX minus the lowest Elo doesn't fit in 64 bits, so the base has to be cut
  // before subtracting. Any limit value other than "true", such as "yes", counts as off.
  const Case cases[] = {
      {"a negative temperature is 0", kBase, {"setoption name Temperature value -50"}, 0, false, 1},
      {"an Elo while not limiting changes nothing",
       kBase,
       {"setoption name uci_elo value 1700"},
       0,
       false,
       1},
      {"an Elo while limiting is the default base minus it",
       kBase,
       {"setoption name uci_limitstrength value TRUE", "setoption name UCI_Elo value 1700"},
       1500,
       true,
       1},
      {"a base below the Elo gives 0",
       1500,
       {"setoption name uci_limitstrength value true", "setoption name uci_elo value 1700"},
       0,
       true,
       1},
      {"a higher base gives a higher temperature",
       3400,
       {"setoption name uci_limitstrength value true", "setoption name uci_elo value 3000"},
       400,
       true,
       1},
      {"turning the limit off clears the temperature",
       kBase,
       {"setoption name Temperature value 900", "setoption name uci_limitstrength value yes"},
       0,
       false,
       1},
      {"options are matched without regard to case",
       kBase,
       {"SETOPTION NAME MultiPV VALUE 3", "setoption name temperature value 800"},
       800,
       false,
       3},
      {"a value that is not an integer is ignored",
       kBase,
       {"setoption name MultiPv value many", "setoption name Temperature value warm"},
       0,
       false,
       1},
      {"a new game keeps the options, as UCI clients expect",
       kBase,
       {"setoption name uci_limitstrength value true", "setoption name Temperature value 600",
        "setoption name multipv value 4", "ucinewgame"},
       600,
       true,
       4},
      {"an Elo below the reach of the temperature gives its highest",
       kBase,
       {"setoption name uci_limitstrength value true", "setoption name uci_elo value -9223372036854775807"},
       3000,
       true,
       1},
      {"a base beyond any Elo is cut, so nothing overflows",
       std::numeric_limits<int>::max(),
       {"setoption name uci_limitstrength value true", "setoption name uci_elo value -9223372036854775807"},
       3000,
       true,
       1},
  };
  for (const Case& c : cases) {
    // A new engine per row, so no option set by one row is seen by the next.
    CorvaneEngine engine(c.baseElo);
    for (const std::string& command : c.commands) engine.write(command);
    EXPECT_EQ(engine.options().temperature, c.temperature) << c.what;
    EXPECT_EQ(engine.isLimitingStrength(), c.limiting) << c.what;
    EXPECT_EQ(engine.options().pvCount, c.pvCount) << c.what;
  }
}

TEST_F(CorvaneEngineTest, TheFactoryMakesTheChosenEngineWithTheChosenBase) {
  const std::unique_ptr<IChessEngine> ours =
      ChessEngineFactory::Create({.useCorvane = true, .corvaneBaseElo = 2000});
  // The factory returns the interface, which has no access to the options. The cast both proves
  // which engine was made and gives the test its state.
  const auto* corvane = dynamic_cast<CorvaneEngine*>(ours.get());
  ASSERT_NE(corvane, nullptr);
  ours->write("setoption name UCI_LimitStrength value true");
  ours->write("setoption name UCI_Elo value 1500");
  // 2000 - 1500 = 500, which shows that the base passed to the factory reached the engine.
  EXPECT_EQ(corvane->options().temperature, 500);
}

// Found by fuzzing: a large Hash value asked for the whole table at once and failed the write.
TEST_F(CorvaneEngineTest, AHashSizeBeyondTheBoundIsCutToItAndTheEngineStillSearches) {
  CorvaneEngine engine;
  std::mutex mutex;
  Lines lines;
  // Search output may arrive on another thread, so the callback and the checks share a mutex.
  engine.setOnNewLine([&](const std::string& line) {
    std::lock_guard lock(mutex);
    lines.push_back(line);
  });
  // UCI gives Hash in megabytes. 18014398509481985 is 2^54 + 1, so multiplying by 2^20 in 64 bits
  // wraps round to a single megabyte; the bound must be applied before converting to bytes. The
  // last value is the largest signed 64-bit integer.
  for (const char* size : {"100000", "18014398509481985", "9223372036854775807"}) {
    EXPECT_NO_THROW(engine.write(std::string("setoption name Hash value ") + size)) << size;
    engine.write("position startpos");
    engine.write("go depth 1");
    // The write returns after the best move was delivered, so it is already the last line when the
    // checks look at it.
    engine.write("stop");
    // Locked only after the writes. Holding the mutex across them would block the callback that
    // the stop is waiting for.
    std::lock_guard lock(mutex);
    ASSERT_FALSE(lines.empty()) << size;
    EXPECT_EQ(lines.back().rfind("bestmove ", 0), 0u) << size;
    lines.clear();
  }
  // Asks for a small table again, so the test doesn't end with the largest one set.
  engine.write("setoption name Hash value 8");
}

TEST_F(CorvaneEngineTest, OutputGoesToTheNewestAdapterAndAStopDeliversTheBestMove) {
  CorvaneEngine older;
  Lines olderLines;
  older.setOnNewLine([&](const std::string& line) { olderLines.push_back(line); });
  std::mutex mutex;
  Lines newerLines;
  {
    // The inner scope ends this adapter while the older one lives on, which the checks after it
    // depend on.
    CorvaneEngine newer;
    newer.setOnNewLine([&](const std::string& line) {
      std::lock_guard lock(mutex);
      newerLines.push_back(line);
    });
    // The commands go through the older adapter, yet the answer is expected at the newer one: who
    // writes a command doesn't decide who receives the output.
    older.write("position startpos moves e2e4");
    older.write("go infinite");
    older.write("stop");  // returns once the search's bestmove was delivered
    // Declared after the adapter, so the mutex is released before the adapter is destroyed at the
    // end of the scope.
    std::lock_guard lock(mutex);
    ASSERT_FALSE(newerLines.empty());
    EXPECT_EQ(newerLines.back().rfind("bestmove ", 0), 0u);
  }
  EXPECT_TRUE(olderLines.empty());
  older.write("go depth 1");
  older.write("stop");  // the newest adapter is gone: the line goes nowhere, safely
  // The older adapter doesn't become the receiver again when the newest one goes away.
  EXPECT_TRUE(olderLines.empty());
}

}  // namespace

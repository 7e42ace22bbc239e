/*
 * Exercises the adapter that takes UCI text and runs the corvane engine inside the process:
 * loading the network, answering commands, parsing go, applying options and routing output.
 * Network, remote settings, hash table and output target are shared by the whole process, so the
 * fixture resets the loader around each test and gives it a resource folder of its own. Search
 * lines arrive on another thread; tests that read them guard the list with a mutex and write
 * "stop" first, which waits for the bestmove.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "QmSingleton.h"
#include "chessapi/CorvaneEngine.h"
#include "chessapi/CorvaneNetworkLoader.h"
#include "engines/corvane/Network.h"
#include "platform/TempFolder.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace {

using Lines = std::vector<std::string>;
// The move time parseGo reports when the command gives none: 715827882 ms, a little over eight
// days.
constexpr int kDefaultTime = std::numeric_limits<int>::max() / 3;
constexpr long long kNoNodeLimit = std::numeric_limits<long long>::max();

// Every test runs with its own resource folder, empty unless it writes the network there.
class CorvaneEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Resources::setSearchPath({folder.path()});
    // A successful load is remembered for the whole process, so without this reset a test would
    // depend on those run before it.
    CorvaneNetworkLoader::resetForTests();
    // Clears any CORVANE_BASE_ELO that an earlier test left in the singleton.
    QmSingleton::Instance().setRemoteConfigs({});
  }
  void TearDown() override {
    platform::Resources::setSearchPath({});
    CorvaneNetworkLoader::resetForTests();
    // Keeps a network loaded by this test from staying installed for the tests that follow.
    corvane::Network::installEmpty();
  }
  void writeNetwork(const std::string& bytes) const {
    folder.write(CorvaneNetworkLoader::kResourcePath, bytes);
  }

  platform::testing::TempFolder folder;
};

// Splits at runs of white space, so "go  depth   7" gives three words with no empty ones between
// them.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

TEST_F(CorvaneEngineTest, AMissingNetworkIsReportedAtEachCreationUntilItIsThere) {
  {
    platform::ScopedLogCapture log;
    CorvaneEngine first;
    CorvaneEngine second;
    int errors = 0;
    for (const auto& e : log.entries())
      errors += e.text == "Corvane: Failed to load NNUE network from Resources/Corvane/" ? 1 : 0;
    // One error for each creation: a failed load is not remembered, so the next engine tries
    // again.
    EXPECT_EQ(errors, 2);
    EXPECT_FALSE(CorvaneNetworkLoader::isLoaded());
  }
  std::ostringstream bytes;
  // An empty network written out in its own format is a valid file, so the test needs no real one.
  corvane::Network::empty()->write(bytes);
  writeNetwork(bytes.str());
  {
    platform::ScopedLogCapture log;
    CorvaneEngine third;
    EXPECT_TRUE(CorvaneNetworkLoader::isLoaded());
    EXPECT_TRUE(
        log.contains(platform::LogLevel::Info, "Corvane: NNUE network loaded successfully (640HL-S-5io8)"));
  }
  // With the file gone, another attempt to load would log an error; the empty log shows that the
  // fourth engine makes none.
  std::filesystem::remove_all(folder.path() / "Corvane");
  platform::ScopedLogCapture log;
  CorvaneEngine fourth;
  EXPECT_TRUE(log.entries().empty()) << "loaded once for the process";
}

TEST_F(CorvaneEngineTest, ADamagedNetworkIsLoggedAtEachCreationInsteadOfFailingIt) {
  writeNetwork("not a network");
  for (int creation = 0; creation < 2; ++creation) {
    platform::ScopedLogCapture log;
    CorvaneEngine engine;
    EXPECT_FALSE(CorvaneNetworkLoader::isLoaded());
    // An ASSERT, because the checks below read entry 0.
    ASSERT_EQ(log.entries().size(), 1u) << creation;
    EXPECT_EQ(log.entries()[0].level, platform::LogLevel::Error);
    EXPECT_NE(log.entries()[0].text.find("Corvane: the NNUE network resource is damaged"), std::string::npos);
  }
}

TEST_F(CorvaneEngineTest, UciAndIsReadyAreAnsweredWithinTheWriteWhateverTheLetterCase) {
  CorvaneEngine engine;
  engine.write("UCI");  // no callback yet: nothing to send to
  Lines lines;
  engine.setOnNewLine([&](const std::string& line) { lines.push_back(line); });
  engine.write("  UCI ");
  engine.write("isready");
  engine.write("bogus command");
  engine.write("");
  // Three lines answer the second UCI and one answers isready; the unknown and the empty command
  // add nothing.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "id name Corvane");
  EXPECT_EQ(lines[1].rfind("id author ", 0), 0u);
  EXPECT_EQ(lines[2], "uciok");
  EXPECT_EQ(lines[3], "readyok");
  engine.write("quit");
  EXPECT_FALSE(engine.isOpen());
}

TEST_F(CorvaneEngineTest, GoCommandsAreReadIntoTheSearchTheyAsk) {
  struct Case {
    const char* go;
    bool blackToMove;
    // Listed as clock, depth, move time, remaining time, increment, moves to go, node limit, moves
    // and ponder. Depth 128, kDefaultTime and kNoNodeLimit appear where the command sets no value.
    CorvaneEngine::SearchRequest expected;
  };
  using R = CorvaneEngine::SearchRequest;
  // The less obvious rules: "infinite" overrides a depth given with it, a keyword without its
  // number keeps the default, and searchmoves skips a word that is no move, such as "zz", and
  // still lets the depth after it be read.
  const Case cases[] = {
      {"go", false, R{false, 128, kDefaultTime, 0, 0, 0, kNoNodeLimit, {}, false}},
      {"go infinite depth 5", false, R{false, 128, kDefaultTime, 0, 0, 0, kNoNodeLimit, {}, false}},
      {"go depth", false, R{false, 128, kDefaultTime, 0, 0, 0, kNoNodeLimit, {}, false}},
      {"go  depth   7   movetime 250  nodes 5000000000", false,
       R{false, 7, 250, 0, 0, 0, 5000000000LL, {}, false}},
      {"go wtime 60000 btime 50000 winc 1000 binc 2000", true,
       R{true, 128, kDefaultTime, 50000, 2000, 0, kNoNodeLimit, {}, false}},
      {"go wtime 60000 btime 50000 winc 1000 movestogo 20", false,
       R{true, 128, kDefaultTime, 60000, 1000, 20, kNoNodeLimit, {}, false}},
      {"GO PONDER searchmoves e7e5 d7d5 zz depth 3", true,
       R{false, 3, kDefaultTime, 0, 0, 0, kNoNodeLimit, {"e7e5", "d7d5"}, true}},
  };
  for (const Case& c : cases) {
    corvane::Engine engine;
    // With Black to move, btime and binc are the ones that count, giving 50000 and 2000 instead of
    // 60000 and 1000; it also makes e7e5 and d7d5 legal for searchmoves.
    if (c.blackToMove) engine.play("e2e4");
    const R r = CorvaneEngine::parseGo(words(c.go), engine);
    EXPECT_EQ(r.byClock, c.expected.byClock) << c.go;
    EXPECT_EQ(r.maxDepth, c.expected.maxDepth) << c.go;
    EXPECT_EQ(r.moveTimeMs, c.expected.moveTimeMs) << c.go;
    EXPECT_EQ(r.remainingMs, c.expected.remainingMs) << c.go;
    EXPECT_EQ(r.incrementMs, c.expected.incrementMs) << c.go;
    EXPECT_EQ(r.movesToGo, c.expected.movesToGo) << c.go;
    EXPECT_EQ(r.nodeLimit, c.expected.nodeLimit) << c.go;
    EXPECT_EQ(r.moves, c.expected.moves) << c.go;
    EXPECT_EQ(r.ponder, c.expected.ponder) << c.go;
  }
  corvane::Engine engine;
  // A word in place of the number raises, while a missing number, as in "go depth" above, just
  // keeps the default.
  EXPECT_THROW(CorvaneEngine::parseGo(words("go movetime soon"), engine), std::invalid_argument);
}

TEST_F(CorvaneEngineTest, OptionsChangeTheEngineAndBadValuesChangeNothing) {
  struct Case {
    const char* what;
    std::string baseElo;  // remote CORVANE_BASE_ELO, empty for none
    Lines commands;
    // While limiting, this is the base Elo minus the requested one, but not below 0. The default
    // base works out as 3200: 1700 gives 1500 and 3000 gives 200, while a remote base of 1500 with
    // 1700 gives -200, cut to 0.
    int temperature;
    bool limiting;
    int pvCount;
  };
  // The limit is on for "true" in any letter case; another word, such as "yes", turns it off and
  // clears the temperature with it.
  const Case cases[] = {
      {"a negative temperature is 0", "", {"setoption name Temperature value -50"}, 0, false, 1},
      {"an Elo while not limiting changes nothing", "", {"setoption name uci_elo value 1700"}, 0, false, 1},
      {"an Elo while limiting is the default base minus it",
       "",
       {"setoption name uci_limitstrength value TRUE", "setoption name UCI_Elo value 1700"},
       1500,
       true,
       1},
      {"a base below the Elo gives 0",
       "1500",
       {"setoption name uci_limitstrength value true", "setoption name uci_elo value 1700"},
       0,
       true,
       1},
      {"an unreadable base is the default",
       "high",
       {"setoption name uci_limitstrength value true", "setoption name uci_elo value 3000"},
       200,
       true,
       1},
      {"turning the limit off clears the temperature",
       "",
       {"setoption name Temperature value 900", "setoption name uci_limitstrength value yes"},
       0,
       false,
       1},
      {"options are matched without regard to case",
       "",
       {"SETOPTION NAME MultiPV VALUE 3", "setoption name temperature value 800"},
       800,
       false,
       3},
      {"a value that is not an integer is ignored",
       "",
       {"setoption name MultiPv value many", "setoption name Temperature value warm"},
       0,
       false,
       1},
      {"a new game restores the defaults",
       "",
       {"setoption name uci_limitstrength value true", "setoption name Temperature value 600",
        "setoption name multipv value 4", "ucinewgame"},
       0,
       false,
       1},
  };
  for (const Case& c : cases) {
    RemoteConfig config;
    if (!c.baseElo.empty()) config[ParameterKey::CORVANE_BASE_ELO] = c.baseElo;
    // Runs even for an empty config, which removes the base set by the case before.
    QmSingleton::Instance().setRemoteConfigs(config);
    CorvaneEngine engine;
    for (const std::string& command : c.commands) engine.write(command);
    EXPECT_EQ(engine.options().temperature, c.temperature) << c.what;
    EXPECT_EQ(engine.isLimitingStrength(), c.limiting) << c.what;
    EXPECT_EQ(engine.options().pvCount, c.pvCount) << c.what;
  }
}

// Found by fuzzing: a large Hash value asked for the whole table at once and failed the write.
TEST_F(CorvaneEngineTest, AHashSizeBeyondTheBoundIsCutToItAndTheEngineStillSearches) {
  CorvaneEngine engine;
  std::mutex mutex;
  Lines lines;
  engine.setOnNewLine([&](const std::string& line) {
    std::lock_guard lock(mutex);
    lines.push_back(line);
  });
  // The last value is the largest signed 64-bit integer, so turning it into bytes would overflow;
  // the bound has to apply to the number as given.
  for (const char* size : {"100000", "18014398509481985", "9223372036854775807"}) {
    EXPECT_NO_THROW(engine.write(std::string("setoption name Hash value ") + size)) << size;
    engine.write("position startpos");
    engine.write("go depth 1");
    engine.write("stop");
    // Locked only after "stop" has returned: the callback takes the same mutex on the search
    // thread, and holding it while waiting for that search would block both.
    std::lock_guard lock(mutex);
    ASSERT_FALSE(lines.empty()) << size;
    EXPECT_EQ(lines.back().rfind("bestmove ", 0), 0u) << size;
    lines.clear();
  }
  // The hash table outlives this engine, so a small size is set again for later tests.
  engine.write("setoption name Hash value 8");
}

TEST_F(CorvaneEngineTest, OutputGoesToTheNewestAdapterAndAStopDeliversTheBestMove) {
  CorvaneEngine older;
  Lines olderLines;
  older.setOnNewLine([&](const std::string& line) { olderLines.push_back(line); });
  std::mutex mutex;
  Lines newerLines;
  {
    CorvaneEngine newer;
    newer.setOnNewLine([&](const std::string& line) {
      std::lock_guard lock(mutex);
      newerLines.push_back(line);
    });
    // The search runs in older, yet its lines go to newer, which was created and given its
    // callback last.
    older.write("position startpos moves e2e4");
    older.write("go infinite");
    older.write("stop");  // returns once the search's bestmove was delivered
    std::lock_guard lock(mutex);
    ASSERT_FALSE(newerLines.empty());
    EXPECT_EQ(newerLines.back().rfind("bestmove ", 0), 0u);
  }
  EXPECT_TRUE(olderLines.empty());
  older.write("go depth 1");
  older.write("stop");  // the newest adapter is gone: the line goes nowhere, safely
  EXPECT_TRUE(olderLines.empty());
}

}  // namespace

/*
 * Runs UCI text through a UciSession on a real Engine and checks both the lines it answers and the
 * settings it leaves behind. Command lines enter through handle(); the go cases call readGo()
 * instead, so the limits it reads can be compared without starting a search. The engine's output
 * callback and the default network are static, shared by every engine in the process, so the
 * fixture sets the network before each test and clears the callback after it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "MaterialNetwork.h"
#include "UciConformance.h"
#include "engines/corvane/Engine.h"
#include "engines/corvane/Notation.h"
#include "engines/corvane/UciSession.h"

namespace corvane {
namespace {

using testing_support::UciAnswers;
using Go = UciSession::GoRequest;

// Splits at whitespace, so runs of blanks leave no empty words: "go  depth   7" becomes go, depth,
// 7.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

class UciSessionTest : public testing::Test {
 protected:
  void SetUp() override { Network::setDefault(fixture::materialNetwork()); }
  // The tests' callbacks hold references to locals of the test body, so none may stay installed
  // once that body has returned.
  void TearDown() override { Engine::setOutputCallback({}); }
};

// The session as the UCI program runs it: its answers and the search's lines go to one output.
TEST_F(UciSessionTest, TheUciProgramsSessionPassesTheConformanceCases) {
  for (const testing_support::UciCase& c : testing_support::uciConformanceCases()) {
    UciAnswers answers;
    const auto say = [&answers](const std::string& line) { answers.add(line); };
    // Set anew for each case, because the callback refers to the answers object that lives only
    // for this round.
    Engine::setOutputCallback(say);
    Engine engine;
    UciSession session(engine, say);
    runUciCase(
        c, [&session](const std::string& line) { session.handle(line); }, answers);
  }
}

TEST_F(UciSessionTest, GoWordsAreReadIntoTheSearchTheyAskWithNumbersClampedToTheirRange) {
  // The moves are listed apart from the expected request because they are compared as UCI text;
  // the move list inside each expected Go stays empty and is not looked at.
  struct Case {
    const char* go;
    // Decides which clock counts: with Black to move, btime 50000 and binc 2000 are read and
    // White's values are passed over.
    bool blackToMove;
    Go expected;
    std::vector<std::string> moves;
    const char* report;  // the info string it answers, or empty
  };
  // 4294967296 is one more than 32 bits can hold, so a plain narrowing would turn that movetime
  // into 0; the expected result is the largest int instead.
  const int longest = std::numeric_limits<int>::max();
  // The rows also fix what happens to odd input. "infinite" overrides a depth, a keyword without
  // its number is passed over silently, and zz ends neither the move list's row nor the reading of
  // depth 3. Integers out of range are clamped: depth 0 becomes 1, nodes -4 becomes 1 and wtime -1
  // becomes 0 remaining, still by the clock. Text that is no integer, such as 1e20 or soon, drops
  // that one limit with a report, and the words after it still count.
  const Case cases[] = {
      {"go", false, Go{}, {}, ""},
      {"go infinite depth 5", false, Go{}, {}, ""},
      {"go depth", false, Go{}, {}, ""},
      {"go  depth   7   movetime 250  nodes 5000000000",
       false,
       Go{false, 7, 250, 0, 0, 0, 5000000000LL, {}, false},
       {},
       ""},
      {"go wtime 60000 btime 50000 winc 1000 binc 2000",
       true,
       Go{true, MaxPly, Go::NoMoveTime, 50000, 2000, 0, Go::NoNodeLimit, {}, false},
       {},
       ""},
      {"go wtime 60000 btime 50000 winc 1000 movestogo 20",
       false,
       Go{true, MaxPly, Go::NoMoveTime, 60000, 1000, 20, Go::NoNodeLimit, {}, false},
       {},
       ""},
      {"GO PONDER searchmoves e7e5 d7d5 zz depth 3",
       true,
       Go{false, 3, Go::NoMoveTime, 0, 0, 0, Go::NoNodeLimit, {}, true},
       {"e7e5", "d7d5"},
       ""},
      {"go depth 99999999999 nodes -4 movetime 4294967296",
       false,
       Go{false, MaxPly, longest, 0, 0, 0, 1, {}, false},
       {},
       ""},
      {"go depth 0 movetime -20 wtime -1 btime +9",
       false,
       Go{true, 1, 0, 0, 0, 0, Go::NoNodeLimit, {}, false},
       {},
       ""},
      {"go nodes 1e20 depth 4",
       false,
       Go{false, 4, Go::NoMoveTime, 0, 0, 0, Go::NoNodeLimit, {}, false},
       {},
       "info string bad value 1e20 for nodes, searching without it"},
      {"go movetime soon depth 2",
       false,
       Go{false, 2, Go::NoMoveTime, 0, 0, 0, Go::NoNodeLimit, {}, false},
       {},
       "info string bad value soon for movetime, searching without it"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> said;
    Engine engine;
    UciSession session(engine, [&said](const std::string& line) { said.push_back(line); });
    // Besides giving Black the move, this makes e7e5 and d7d5 legal, which the searchmoves row
    // needs.
    if (c.blackToMove) engine.play("e2e4");
    const Go r = session.readGo(words(c.go));
    EXPECT_EQ(r.byClock, c.expected.byClock) << c.go;
    EXPECT_EQ(r.maxDepth, c.expected.maxDepth) << c.go;
    EXPECT_EQ(r.moveTimeMs, c.expected.moveTimeMs) << c.go;
    EXPECT_EQ(r.remainingMs, c.expected.remainingMs) << c.go;
    EXPECT_EQ(r.incrementMs, c.expected.incrementMs) << c.go;
    EXPECT_EQ(r.movesToGo, c.expected.movesToGo) << c.go;
    EXPECT_EQ(r.nodeLimit, c.expected.nodeLimit) << c.go;
    std::vector<std::string> moves;
    for (const Move m : r.moves) moves.push_back(moveToUci(m));
    EXPECT_EQ(moves, c.moves) << c.go;
    EXPECT_EQ(r.ponder, c.expected.ponder) << c.go;
    // An empty report stands for no line at all, not for one empty line.
    EXPECT_EQ(said,
              std::string(c.report).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.report})
        << c.go;
  }
}

TEST_F(UciSessionTest, OptionsAreClampedToTheirBoundsAndOthersGoToTheFrontThatOwnsTheSession) {
  struct Case {
    std::vector<std::string> commands;
    EngineOptions expected;
    std::vector<std::string> offered;  // name=value pairs the front was offered
  };
  // MultiPV 300 ends at 256 and Temperature 5000 at 3000, while Threads stays at 1 whatever is
  // asked. Values that are not whole numbers, such as "many" or "40 degrees", leave the option as
  // it was. Names the session does not own reach the front in lower case, with a value of several
  // words kept whole.
  const Case cases[] = {
      {{"setoption name MultiPV value 300", "setoption name Temperature value 5000"}, {256, 1, 3000}, {}},
      {{"setoption name multipv value 0", "setoption name Threads value 8",
        "setoption name TEMPERATURE value -9"},
       {1, 1, 0},
       {}},
      {{"setoption name MultiPV value many", "setoption name Temperature value 40 degrees"}, {1, 1, 0}, {}},
      {{"setoption name UCI_Elo value 1500", "setoption name Skill Level value 3 4"},
       {1, 1, 0},
       {"uci_elo=1500", "skill level=3 4"}},
  };
  for (const Case& c : cases) {
    Engine engine;
    std::vector<std::string> offered;
    UciSession session(
        engine, [](const std::string&) {},
        [&offered](const std::string& name, const std::string& value) {
          offered.push_back(name + "=" + value);
          return true;
        });
    for (const std::string& command : c.commands) session.handle(command);
    EXPECT_EQ(engine.options.pvCount, c.expected.pvCount) << c.commands[0];
    EXPECT_EQ(engine.options.threadCount, c.expected.threadCount) << c.commands[0];
    EXPECT_EQ(engine.options.temperature, c.expected.temperature) << c.commands[0];
    EXPECT_EQ(offered, c.offered) << c.commands[0];
  }
}

TEST_F(UciSessionTest, QuitEndsTheSessionAfterTheSearch) {
  UciAnswers answers;
  const auto say = [&answers](const std::string& line) { answers.add(line); };
  Engine::setOutputCallback(say);
  Engine engine;
  UciSession session(engine, say);
  // An infinite search has no end of its own, so the one bestmove counted below can only come from
  // quit stopping it.
  EXPECT_TRUE(session.handle("go infinite"));
  // False tells the caller to stop reading commands. By the time it is returned the search has
  // ended and its answer is out, which is why the checks below need no wait.
  EXPECT_FALSE(session.handle("  QUIT "));
  EXPECT_EQ(answers.bestMoves(), 1);
  EXPECT_FALSE(engine.isSearching());
}

}  // namespace
}  // namespace corvane

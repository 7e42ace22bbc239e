/*
 * Runs real searches on a test network and checks the UCI lines they print. Engine has one output
 * callback for all instances, and a LineCollector installed there gathers the lines together with
 * the thread that sent them. A test starts a search, lets stop() or waitForSearch() end it, and
 * reads the collector afterwards. The hash table and the default options are class-wide too, so a
 * change made in one test reaches the next unless it is undone.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "LineCollector.h"
#include "MaterialNetwork.h"
#include "engines/corvane/Engine.h"
#include "engines/corvane/Temperature.h"

namespace corvane {
namespace {

using testing_support::LineCollector;

constexpr std::int64_t NoNodeLimit = std::numeric_limits<std::int64_t>::max();
// Together with depth 128 this gives a search that, in practice, runs until something stops it.
constexpr int LongTime = std::numeric_limits<int>::max() / 3;

class EngineTest : public testing::Test {
 protected:
  void SetUp() override {
    Network::setDefault(fixture::materialNetwork());
    collector.install();
  }
  // The callback is static and would otherwise outlast the collector it was installed for.
  void TearDown() override { Engine::setOutputCallback({}); }

  void setFen(Engine& engine, const char* fen) {
    const auto pos = Position::fromFen(fen);
    // A failed ASSERT here leaves only this helper; the calling test goes on with the position the
    // engine already had.
    ASSERT_TRUE(pos) << fen;
    engine.setPosition(*pos);
  }

  LineCollector collector;
};

TEST_F(EngineTest, StopWaitsForTheSearchThreadWhichDeliversTheBestMove) {
  Engine engine;
  engine.searchByDepthAndTime(128, LongTime, NoNodeLimit, {}, false);
  // Waits until the first depth is reported, so that stop() meets a search in progress.
  collector.waitFor("info depth 1 ");
  engine.stop();
  EXPECT_FALSE(engine.isSearching());
  const auto lines = collector.lines();
  ASSERT_EQ(collector.bestMoves().size(), 1u);
  EXPECT_EQ(lines.back().text.rfind("bestmove ", 0), 0u) << "nothing may follow the bestmove line";
  // The bestmove comes from the search thread, not from the thread that called stop().
  EXPECT_NE(lines.back().thread, std::this_thread::get_id());
  engine.stop();  // idle: nothing happens
  EXPECT_EQ(collector.bestMoves().size(), 1u);
}

TEST_F(EngineTest, EverySearchAnswersExactlyOnceEvenWhenReplacedOrStoppedEarly) {
  Engine engine;
  engine.searchByDepthAndTime(128, LongTime, NoNodeLimit, {}, false);
  engine.searchByDepthAndTime(3, LongTime, NoNodeLimit, {}, false);  // replaces the running search
  engine.waitForSearch();
  engine.searchByDepthAndTime(128, LongTime, NoNodeLimit, {}, false);
  engine.stop();  // possibly before the first iteration ended: still one legal answer
  engine.searchByClock(200, 0, 0, 4, NoNodeLimit, {}, false);
  engine.waitForSearch();
  // Rapid restarts, as a user clicking for hints would cause.
  for (int i = 0; i < 20; ++i) engine.searchByDepthAndTime(128, LongTime, NoNodeLimit, {}, false);
  engine.stop();
  const auto moves = collector.bestMoves();
  // 24 is the number of searches started: the first and its replacement, the one stopped early,
  // the one by clock, and twenty restarts. A replaced search must therefore still give its answer.
  ASSERT_EQ(moves.size(), 24u);
  for (const auto& m : moves) EXPECT_TRUE(engine.moveFromUci(m)) << m;
}

TEST_F(EngineTest, DestroyingASearchingEngineEndsItsSearchFirst) {
  {
    Engine engine;
    // The last argument makes it ponder, so it does not answer on its own; the single bestmove
    // comes from the destructor ending it.
    engine.searchByDepthAndTime(128, LongTime, NoNodeLimit, {}, true);
  }
  EXPECT_EQ(collector.bestMoves().size(), 1u);
}

TEST_F(EngineTest, TheCallbackSetLastReceivesTheLinesOfEveryEngine) {
  LineCollector first;
  first.install();
  // Both engines exist before the second collector is installed, which shows that the callback is
  // looked up at output and not bound at construction.
  Engine a, b;
  collector.install();
  a.searchByDepthAndTime(2, LongTime, NoNodeLimit, {}, false);
  a.waitForSearch();
  b.searchByDepthAndTime(2, LongTime, NoNodeLimit, {}, false);
  b.waitForSearch();
  EXPECT_TRUE(first.lines().empty());
  EXPECT_EQ(collector.bestMoves().size(), 2u);
}

TEST_F(EngineTest, RootsWithoutMovesAnswerNoMoveWithTheirScore) {
  // In the first position White is checkmated, scored "mate 0"; in the second Black is stalemated,
  // scored as a draw with "cp 0".
  const struct {
    const char* fen;
    const char* info;
  } cases[] = {
      {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", "info depth 0 score mate 0"},
      {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "info depth 0 score cp 0"},
  };
  for (const auto& c : cases) {
    LineCollector lines;
    lines.install();
    Engine engine;
    setFen(engine, c.fen);
    engine.searchByDepthAndTime(5, LongTime, NoNodeLimit, {}, false);
    engine.waitForSearch();
    const auto all = lines.lines();
    // One info line and one bestmove, nothing else; the ASSERT also protects the two index reads
    // below.
    ASSERT_EQ(all.size(), 2u) << c.fen;
    EXPECT_EQ(all[0].text, c.info);
    EXPECT_EQ(all[1].text, "bestmove 0000");
  }
}

TEST_F(EngineTest, FindsForcedMatesAndScoresDrawsAsZero) {
  const struct {
    const char* fen;
    const char* bestMove;  // empty: any
    // Searched for in the last info line. The space at the end keeps "mate 1" from matching "mate
    // 10", and a negative number means that the side to move is the one being mated.
    const char* score;
  } cases[] = {
      {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "d1d8", "score mate 1 "},
      {"r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 4 4", "f3f7", "score mate 1 "},
      {"2k5/8/1K6/8/8/8/8/3R4 w - - 0 1", "d1d2", "score mate 2 "},
      {"k7/8/2K5/8/8/8/8/7R w - - 0 1", "c6b6", "score mate 2 "},
      {"6k1/8/8/8/7P/r7/1r6/7K w - - 0 1", "", "score mate -1 "},
      {"8/8/4k3/8/8/3NK3/8/8 w - - 0 1", "", "score cp 0 "},
      // With the fifty-move count at 99 every quiet move ends the game drawn, but a mate still counts.
      {"8/8/8/4k3/8/8/Q7/4K3 w - - 99 80", "", "score cp 0 "},
      {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 99 80", "d1d8", "score mate 1 "},
  };
  for (const auto& c : cases) {
    LineCollector lines;
    lines.install();
    Engine engine;
    setFen(engine, c.fen);
    engine.searchByDepthAndTime(6, LongTime, NoNodeLimit, {}, false);
    engine.waitForSearch();
    if (*c.bestMove) {
      // Where several moves are equally good, the case pins the one this search picks: d1d3 would
      // also mate in two after Kb8 and Rd8, but d1d2 is expected.
      EXPECT_EQ(lines.bestMoves().at(0), c.bestMove) << c.fen;
    }
    EXPECT_NE(lines.lastInfo().find(c.score), std::string::npos) << c.fen << ": " << lines.lastInfo();
  }
}

TEST_F(EngineTest, SearchMovesMultiPvAndNodeLimitShapeTheSearch) {
  Engine engine;
  const auto restricted = engine.moveFromUci("h2h3");
  ASSERT_TRUE(restricted);
  engine.searchByDepthAndTime(4, LongTime, NoNodeLimit, {*restricted}, false);
  engine.waitForSearch();
  EXPECT_EQ(collector.bestMoves().back(), "h2h3");

  LineCollector multi;
  multi.install();
  engine.options.pvCount = 3;
  engine.searchByDepthAndTime(3, LongTime, NoNodeLimit, {}, false);
  engine.waitForSearch();
  std::set<std::string> firstMoves;
  for (const auto& l : multi.lines()) {
    if (l.text.rfind("info depth 3 ", 0) != 0) continue;
    const auto at = l.text.find(" pv ");
    // Skips the four characters of " pv " and takes the next four, so " pv e2e4 e7e5" gives e2e4.
    firstMoves.insert(l.text.substr(at + 4, 4));
    // The set grows with each new first move, so its size is the variation number expected: 1 on
    // the first line, 2 on the second. A repeated move would leave it too small and fail here.
    EXPECT_NE(l.text.find(" multipv " + std::to_string(firstMoves.size()) + " "), std::string::npos)
        << l.text;
  }
  EXPECT_EQ(firstMoves.size(), 3u);

  LineCollector limited;
  limited.install();
  engine.options.pvCount = 1;
  engine.searchByDepthAndTime(128, LongTime, 5000, {}, false);
  engine.waitForSearch();
  const std::string info = limited.lastInfo();
  const auto nodesAt = info.find(" nodes ");
  ASSERT_NE(nodesAt, std::string::npos);
  // Seven characters are skipped for " nodes ", and the count after them must not exceed the limit
  // given to the search.
  EXPECT_LE(std::stoll(info.substr(nodesAt + 7)), 5000);
  EXPECT_EQ(limited.bestMoves().size(), 1u);
}

TEST_F(EngineTest, APonderingSearchAnswersOnlyWhenStopped) {
  Engine engine;
  engine.searchByDepthAndTime(2, LongTime, NoNodeLimit, {}, true);
  // Depth 2 is the deepest this search may go, so once it is reported only pondering holds the
  // answer back.
  collector.waitFor("info depth 2 ");
  EXPECT_TRUE(collector.bestMoves().empty());
  engine.stop();
  EXPECT_EQ(collector.bestMoves().size(), 1u);
}

TEST_F(EngineTest, PositionSetUpPlayAndSideToMove) {
  Engine engine;
  EXPECT_EQ(engine.sideToMove(), White);
  EXPECT_TRUE(engine.play("e2e4"));
  EXPECT_EQ(engine.sideToMove(), Black);
  // The pawn has left e2 and it is Black's turn; the refused move must also leave the position as
  // it was.
  EXPECT_FALSE(engine.play("e2e4"));
  // A promotion letter on a move that does not reach the last rank makes it no move at all.
  EXPECT_FALSE(engine.moveFromUci("e7e6q"));
  EXPECT_TRUE(engine.play("e7e5"));
  // The en passant field is expected as "-" although e7e5 was a double step; no white pawn could
  // take on e6.
  EXPECT_EQ(engine.position().fen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2");
  engine.setStartPosition();
  EXPECT_EQ(engine.position().fen(), Position::StartFen);
}

TEST_F(EngineTest, OptionsStartFromTheClassWideDefaultsAndTheHashCanBeResized) {
  Engine::defaultOptions().pvCount = 2;
  Engine engine;
  EXPECT_EQ(engine.options.pvCount, 2);
  engine.options.temperature = 500;
  // Puts the options back to their defaults, so the 500 set above is gone.
  engine.initialise();
  EXPECT_EQ(engine.options.temperature, 0);
  // Without this, engines created by later tests would start with two variations.
  Engine::defaultOptions() = EngineOptions{};
  Engine::resizeHash(1);
  engine.searchByDepthAndTime(5, LongTime, NoNodeLimit, {}, false);
  engine.waitForSearch();
  Engine::resizeHash(32);
  EXPECT_EQ(collector.bestMoves().size(), 1u);
}

TEST_F(EngineTest, FullStrengthIsDeterministicAndTemperatureVariesTheChoice) {
  const auto searchOnce = [&](int temperature, std::uint64_t seed) {
    LineCollector lines;
    lines.install();
    Engine engine;
    engine.seedRandom(seed);
    engine.options.temperature = temperature;
    engine.searchByDepthAndTime(5, LongTime, NoNodeLimit, {}, false);
    engine.waitForSearch();
    return lines.lastInfo() + " / " + lines.bestMoves().at(0);
  };
  // The table is shared, so each run starts from an empty one.
  Engine::resizeHash(32);
  const std::string first = searchOnce(0, 1);
  Engine::resizeHash(32);
  // Everything up to the speed figures must repeat.
  const std::string info = first.substr(0, first.find(" nps "));
  // Uses another seed at temperature 0; the same result shows that the random source plays no part
  // at full strength.
  const std::string again = searchOnce(0, 2);
  EXPECT_EQ(again.substr(0, again.find(" nps ")), info);
  EXPECT_EQ(again.substr(again.find(" / ")), first.substr(first.find(" / ")));

  std::set<std::string> chosen;
  // Several seeds, since two draws may well pick the same move.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    // Far below full strength, where the move is drawn among several.
    const std::string answer =
        searchOnce(TemperatureModel::BaseElo - TemperatureModel::FullStrengthElo + 1000, seed);
    // Skips the three characters of " / " so that only the move is compared, not the info line.
    chosen.insert(answer.substr(answer.find(" / ") + 3));
  }
  EXPECT_GT(chosen.size(), 1u) << "the opening has many equal moves to choose from";
}

}  // namespace
}  // namespace corvane

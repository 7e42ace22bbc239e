/*
 * Checks the numbers that make a level play as it does, how long one search may take, and which
 * engine answers are accepted as moves. The functions under test are called directly, without
 * engine or host, but some results also depend on the remote configuration and on the difficulty
 * held in a singleton, which the tests set first.
 */
#include <gtest/gtest.h>

#include "ChessGame/rules/LevelMoveChoice.h"
#include "support/PlayerDataFixture.h"

namespace {

using C = LevelMoveChoice;
using K = ParameterKey;
using namespace std::chrono_literals;

class LevelMoveChoiceTest : public testsupport::PlayerDataTest {
 protected:
  // The difficulty lives in a singleton that outlasts the test, so it is put back to 0 to keep it
  // from reaching the next one.
  void TearDown() override {
    QmSingleton::Instance().game_difficulty = 0;
    testsupport::PlayerDataTest::TearDown();
  }
};

TEST_F(LevelMoveChoiceTest, EachLevelWithTheDefaultConfiguration) {
  struct Case {
    int level;
    int thinkMillis;
    int strength;
    float randomShare;
  };
  // The levels stand on both sides of each step: think time changes between 12 and 13 and between
  // 15 and 16. Strength does not simply rise with the level, as it falls from 1800 to 1000 at 16,
  // where the other engine takes over.
  const Case cases[] = {{1, 1600, 600, 1.0f},   {2, 1600, 600, 0.75f},  {3, 1600, 600, 0.5f},
                        {4, 1600, 600, 0.1f},   {5, 1600, 700, 0.0f},   {12, 1600, 1400, 0.0f},
                        {13, 2500, 1500, 0.0f}, {15, 2500, 1800, 0.0f}, {16, 3000, 1000, 0.0f},
                        {17, 3000, 900, 0.0f},  {18, 3000, -1, 0.0f}};
  for (const Case& c : cases) {
    QmSingleton::Instance().game_difficulty = c.level;  // the engine of the level handed over
    EXPECT_EQ(C::thinkMillis(c.level, false), c.thinkMillis) << c.level;
    EXPECT_EQ(C::thinkMillis(c.level, true), 1600) << c.level << " in the start position";
    EXPECT_EQ(C::levelStrength(c.level), c.strength) << c.level;
    EXPECT_FLOAT_EQ(C::randomShare(c.level), c.randomShare) << c.level;
  }
}

TEST_F(LevelMoveChoiceTest, RemoteThinkTimesAreClamped) {
  // One key for each group of levels, checked through levels 5, 14 and 17. Numbers are held
  // between 100 and 30000, while text that is no number leaves the default of 3000.
  setRemote({{K::QM_ENGINE_MOVE_1, "5"}, {K::QM_ENGINE_MOVE_2, "120000"}, {K::QM_ENGINE_MOVE_3, "later"}});
  EXPECT_EQ(C::thinkMillis(5, false), 100);
  EXPECT_EQ(C::thinkMillis(14, false), 30000);
  EXPECT_EQ(C::thinkMillis(17, false), 3000);
}

TEST_F(LevelMoveChoiceTest, AWonEndingAgainstFewMen) {
  struct Case {
    const char* fen;
    std::size_t movesPlayed;
    bool won;
  };
  // The lead is that of the side to move, and the lead needed depends on the men left besides the
  // king. Against a bare king a rook's 5 is enough and a knight's 3 is not. Against one pawn two
  // queens lead by 18 - 1 = 17 and pass, queen and rook by 14 - 1 = 13 and do not. Four men are
  // too many even for three queens.
  const Case cases[] = {
      {"4k3/8/8/8/8/8/8/QR2K3 w - - 0 40", 20, true},        // lead 14 against a bare king
      {"4k3/8/8/8/8/8/8/QR2K3 w - - 0 40", 19, false},       // too early
      {"4k3/8/8/8/8/8/8/QR2K3 b - - 0 40", 20, false},       // the bare king is to move
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 40", 20, true},         // lead 5 against a bare king
      {"4k3/8/8/8/8/8/8/N3K3 w - - 0 40", 20, false},        // lead 3
      {"4k3/4p3/8/8/8/8/8/QQ2K3 w - - 0 40", 20, true},      // lead 17 against one man
      {"4k3/4p3/8/8/8/8/8/QR2K3 w - - 0 40", 20, false},     // lead 13 against one man
      {"4k3/1ppp4/8/8/8/8/8/QQQ1K3 w - - 0 40", 20, true},   // three men
      {"4k3/pppp4/8/8/8/8/8/QQQ1K3 w - - 0 40", 20, false},  // four men
  };
  for (const Case& c : cases) {
    const tarnlock::ChessBoard board{tarnlock::Fen(c.fen)};
    EXPECT_EQ(C::isWonEnding(board, c.movesPlayed), c.won) << c.fen << " " << c.movesPlayed;
    QmSingleton::Instance().game_difficulty = 5;
    // A won ending replaces the level's own 700 with -1, the value that level 18 has throughout.
    EXPECT_EQ(C::strength(5, board, c.movesPlayed), c.won ? -1 : 700) << c.fen;
  }
}

TEST_F(LevelMoveChoiceTest, EachSearchOfATurnThinksLongerAndIsBoundedByItsStops) {
  struct Case {
    std::int64_t thinkMillis;
    int index;
    const char* fen;
    C::Attempt attempt;
  };
  const char* early = "4k3/8/8/8/8/8/4P3/4K3 w - - 44 60";
  const char* late = "4k3/8/8/8/8/8/4P3/4K3 w - - 45 60";
  // Think time is the base times index + 1, the soft stop one and a half times that, and the
  // watchdog four times plus 500 ms: base 1000 at index 1 gives 2000, 3000 and 8500. The cap of
  // 500 for a late clock comes after the multiplication, so 3000 becomes 500 but 300 stays. Zero
  // is raised to 1, and the largest value is held at 86400000, as tripling it would overflow.
  const Case cases[] = {
      {1000, 0, early, {1000, 1500ms, 4500ms}},
      {1000, 1, early, {2000, 3000ms, 8500ms}},
      {1000, 2, early, {3000, 4500ms, 12500ms}},
      // Late in a drawn-out game the computer answers within half a second.
      {1000, 2, late, {500, 750ms, 2500ms}},
      {300, 0, late, {300, 450ms, 1700ms}},
      {0, 0, early, {1, 1ms, 504ms}},
      // A think time of any size gives a sane wait.
      {INT64_MAX, 2, early, {86400000, 129600000ms, 345600500ms}},
  };
  for (const Case& c : cases) {
    const C::Attempt attempt = C::attempt(c.thinkMillis, c.index, c.fen);
    EXPECT_EQ(attempt.thinkMillis, c.attempt.thinkMillis) << c.thinkMillis << " " << c.index;
    EXPECT_EQ(attempt.softStop, c.attempt.softStop) << c.thinkMillis << " " << c.index;
    EXPECT_EQ(attempt.watchdog, c.attempt.watchdog) << c.thinkMillis << " " << c.index;
  }
}

TEST_F(LevelMoveChoiceTest, TheHalfMoveClockOfAnyFenText) {
  struct Case {
    const char* fen;
    int delay;
  };
  // The cap starts at a clock of 45. A clock that is missing, not a number or too large leaves the
  // delay as it was, so a damaged text cannot shorten the wait or stop the game.
  const Case cases[] = {{"4k3/8/8/8/8/8/4P3/4K3 w - - 45 60", 500},
                        {"4k3/8/8/8/8/8/4P3/4K3 w - - 44 60", 2000},
                        {"4k3/8/8/8/8/8/4P3/4K3 w - - x 60", 2000},
                        {"4k3/8/8/8/8/8/4P3/4K3 w - -", 2000},
                        {"", 2000},
                        {"4k3/8/8/8/8/8/4P3/4K3 w - - 4500000000000 1", 2000}};
  for (const Case& c : cases) EXPECT_EQ(C::clampDelayForHalfmoveClock(2000, c.fen), c.delay) << c.fen;
  // The cap only lowers a delay: 300 is not raised to 500.
  EXPECT_EQ(C::clampDelayForHalfmoveClock(300, "4k3/8/8/8/8/8/4P3/4K3 w - - 45 60"), 300);
}

TEST_F(LevelMoveChoiceTest, OnlyALegalMoveOfTheSideToMoveIsTaken) {
  const tarnlock::ChessBoard board{tarnlock::Fen("8/4P3/8/8/8/8/8/k1K5 w - - 0 1")};
  struct Case {
    const char* answer;
    std::optional<std::string> move;
  };
  // A promotion without a piece letter is completed to a queen, but an unknown letter, or a letter
  // on a king's move, is refused. c1b1 would put the king next to the one on a1, and a1a2 belongs
  // to the other side.
  const Case cases[] = {{"e7e8q", "e7e8q"},     {"e7e8", "e7e8q"},       {"e7e8n", "e7e8n"},
                        {"c1d1", "c1d1"},       {"c1d1q", std::nullopt}, {"e7e8x", std::nullopt},
                        {"c1b1", std::nullopt}, {"e7e6", std::nullopt},  {"a1a2", std::nullopt},
                        {"0000", std::nullopt}, {"z9z9", std::nullopt},  {"", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(C::legalMove(board, c.answer), c.move) << c.answer;
}

}  // namespace

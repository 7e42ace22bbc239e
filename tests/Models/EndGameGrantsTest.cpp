/*
 * Checks what one finished game or puzzle grants: experience, an Elo step, the daily streak and
 * the weekly count. grant() stores the rewards in the preferences at once and returns a record of
 * them; XpGrantAnimation is built from that record and only works out what to show, so stopping or
 * restarting it changes no stored value. A won grid puzzle also asks for a later puzzle to be read
 * ahead, and the fixture's helper records that request instead of reading. The last case lets the
 * catalogue itself answer, with only its first chunk present.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Models/EndGameGrants.h"
#include "Models/PuzzleLookAhead.h"
#include "Models/XpRewardText.h"
#include "Puzzles/PuzzlesFile.h"
#include "QmPlayerPrefs.h"
#include "platform/io/Log.h"
#include "support/PlayerDataFixture.h"

namespace {

constexpr int32_t kGame = EndGameGrants::kGame;
constexpr int32_t kGridPuzzle = EndGameGrants::kGridPuzzle;
constexpr int32_t kDailyPuzzle = EndGameGrants::kDailyPuzzle;

class EndGameGrantsTest : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    // Set after the base set-up for each test, since the Elo steps expected below depend on this
    // remote value.
    setRemote({{ParameterKey::QM_ADJUST_ELO, "true-5-10"}});
  }
  // The grants of one result; the puzzles read ahead are noted.
  EndGameGrants::Grants grant(int32_t isPuzzle, int32_t result, int32_t xp, int32_t puzzleIndex = -1) {
    // The callback stands in for the catalogue and notes the index it is given, so these tests
    // need no puzzle resource.
    return EndGameGrants::grant({isPuzzle, result, xp, puzzleIndex},
                                [this](int32_t index) { readAhead.push_back(index); });
  }
  // Reads the stored offset by its key, with 0 when no result has been granted yet.
  static int eloSteps() { return QmPlayerPrefs::getInt("AutoAdjustEloOffset", 0); }

  std::vector<int32_t> readAhead;
};

TEST_F(EndGameGrantsTest, EachResultGrantsItsExperienceEloStepStreakAndWeeklyCount) {
  // A win moves the Elo offset by 2, a draw or loss by -1. The weekly count rises only for a won
  // game and stops at 10, while the streak rises for a win of any of the three kinds. Only the won
  // grid puzzle asks for a puzzle ahead; the daily puzzle gets the same index 120 and reads
  // nothing.
  const struct Case {
    const char* name;
    int32_t isPuzzle;
    int32_t result;
    int32_t xpReward;
    int weeklyBefore;
    int xpGranted;
    int eloSteps;
    bool streakRaised;
    bool weeklyRose;
    int weeklyAfter;
    std::vector<int32_t> readAhead;
  } cases[] = {
      {"won game", kGame, 1, 5, 3, 5, 2, true, true, 4, {}},
      {"won game at 9 of 10", kGame, 1, 5, 9, 5, 2, true, true, 10, {}},
      {"won game at 10 of 10", kGame, 1, 5, 10, 5, 2, true, false, 10, {}},
      {"drawn game", kGame, 0, 4, 3, 4, -1, false, false, 3, {}},
      {"lost game of 0 XP", kGame, -1, 0, 3, 1, -1, false, false, 3, {}},
      {"won grid puzzle", kGridPuzzle, 1, 5, 3, 5, 2, true, false, 3, {120}},
      {"lost grid puzzle", kGridPuzzle, -1, 1, 3, 1, -1, false, false, 3, {}},
      {"won daily puzzle", kDailyPuzzle, 1, 5, 3, 5, 2, true, false, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmPlayerPrefs::deleteAll();
    // The list belongs to the fixture, not to the player data, so deleteAll() does not empty it.
    readAhead.clear();
    QmPlayerPrefs::setCurrentXP(40);
    QmPlayerPrefs::setWeeklyPuzzleNumDone(c.weeklyBefore);
    const EndGameGrants::Grants grants =
        grant(c.isPuzzle, c.result, c.xpReward, c.isPuzzle == kGame ? -1 : 120);
    EXPECT_EQ(grants.xp.amount, c.xpGranted);
    EXPECT_EQ(QmPlayerPrefs::getCurrentXP(), 40 + c.xpGranted);
    EXPECT_EQ(eloSteps(), c.eloSteps);
    EXPECT_EQ(grants.streakRaised, c.streakRaised);
    EXPECT_EQ(QmPlayerPrefs::getDailyStreak(), c.streakRaised ? 1 : 0);
    EXPECT_EQ(grants.weeklyRose, c.weeklyRose);
    EXPECT_EQ(grants.weeklyCount, c.weeklyAfter);
    EXPECT_EQ(QmPlayerPrefs::getWeeklyPuzzleNumDone(), c.weeklyAfter);
    // The flag follows from winning a game, not from the count rising: at 10 of 10 the count stays
    // but the flag is still set.
    EXPECT_EQ(QmPlayerPrefs::getWeeklyGamesDone(), c.isPuzzle == kGame && c.result > 0);
    EXPECT_EQ(readAhead, c.readAhead);
  }
}

TEST_F(EndGameGrantsTest, TheStreakRisesOncePerDayAndEachCallGrantsOnce) {
  const EndGameGrants::Grants first = grant(kGame, 1, 50);
  const EndGameGrants::Grants second = grant(kGame, 1, 50);
  EXPECT_TRUE(first.streakRaised);
  EXPECT_FALSE(second.streakRaised);
  EXPECT_EQ(QmPlayerPrefs::getDailyStreak(), 1);
  // The second grant starts where the first ended, at 50, so two animations played in turn join
  // without a jump.
  EXPECT_EQ(second.xp.xpStart, first.xp.xpEnd());
  EXPECT_EQ(QmPlayerPrefs::getCurrentXP(), 100);
  EXPECT_EQ(eloSteps(), 4);
  EXPECT_EQ(QmPlayerPrefs::getWeeklyPuzzleNumDone(), 2);
}

TEST_F(EndGameGrantsTest, AWinAtLevelEighteenGrantsItsTableValue) {
  // The table is indexed from 0, so level 18 is at index 17.
  const int xp = XpRewardText::getXPType(XpRewardText::Type::game_win, 18 - 1);
  EXPECT_EQ(xp, 50);
  EXPECT_EQ(grant(kGame, 1, xp).xp.amount, 50);
}

// The level bar before and after a grant: its fill restarts at each level's threshold, and a grant that
// reaches a new level lights the avatar's shine.
TEST_F(EndGameGrantsTest, TheLevelBarFollowsTheThresholds) {
  // The whole part is the level and the fraction the way to the next threshold. With 95 XP plus
  // 30, level 4 is 30 / 160 full, giving 4.1875; 260 XP is 5 into the 400 of level 5, giving
  // 5.0125. Level 12 is the last and its fraction stays 0, however much XP is added.
  const struct Case {
    int xpBefore;
    int xpReward;
    float levelBefore;
    float levelAfter;
    bool levelUp;
  } cases[] = {
      {0, 0, 1.0f, 1.1f, false},           // 0 XP is granted as 1
      {5, 5, 1.5f, 2.0f, true},            // the bar restarts empty at 10
      {95, 30, 4.0f, 4.1875f, false},      // level 4 runs from 95 to 254
      {250, 10, 4.96875f, 5.0125f, true},  // 255 is level 5
      {165250, 50, 11.99995f, 12.0f, true},
      {500000, 50, 12.0f, 12.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xpBefore);
    QmPlayerPrefs::deleteAll();
    QmPlayerPrefs::setCurrentXP(c.xpBefore);
    // Starts each case with the shine off, so finding it on can only come from the grant.
    QmPlayerPrefs::setAvatarBlinking(false);
    // A loss is granted so that only the experience is of interest; it raises neither the streak
    // nor the weekly count.
    const EndGameGrants::Grants grants = grant(kGame, -1, c.xpReward);
    EXPECT_FLOAT_EQ(grants.levelBefore, c.levelBefore);
    EXPECT_FLOAT_EQ(grants.levelAfter, c.levelAfter);
    EXPECT_EQ(QmPlayerPrefs::isAvatarBlinking(), c.levelUp);
  }
}

TEST_F(EndGameGrantsTest, TheAnimatedGrantIsStoredWholeWhateverBecomesOfItsAnimation) {
  QmPlayerPrefs::setCurrentXP(95);
  const EndGameGrants::Grants grants = grant(kGame, 1, 30);
  EXPECT_EQ(QmPlayerPrefs::getCurrentXP(), 125) << "stored before the bar moves";

  // The bar rises on the runtime's clock; the test moves it.
  XpGrantAnimation bar(grants.xp);
  EXPECT_EQ(bar.shownXp(0), 95) << "not started";
  bar.start(1000);
  // The bar rises evenly by 30 XP over 660 ms. At 1011 it stands at 95.5 and shows 96, at 1033 at
  // 96.5 and also shows 96, since halves go to the even number; at 1330, halfway, it shows 110.
  const struct {
    int64_t now;
    int shown;
  } frames[] = {{1000, 95}, {1011, 96}, {1033, 96}, {1330, 110}, {1500, 118}, {1659, 125}, {1660, 125}};
  for (const auto& f : frames) EXPECT_EQ(bar.shownXp(f.now), f.shown) << f.now;
  EXPECT_FALSE(bar.isRunning(1660));

  // A second animation of the same grant needs no second call of grant(), because it only reads
  // the start and the amount.
  XpGrantAnimation cut(grants.xp);
  cut.start(0);
  EXPECT_TRUE(cut.isRunning(200));
  cut.cutShort();
  EXPECT_FALSE(cut.isRunning(201));
  EXPECT_EQ(cut.shownXp(201), 125) << "deactivated: the bar shows the whole grant";
  // Starting again after cutShort() must not replay the rise, or the bar would fall back to 95
  // when its screen returns.
  cut.start(5000);
  EXPECT_EQ(cut.shownXp(5000), 125) << "shown again, the bar stays where the grant ended";
  EXPECT_EQ(QmPlayerPrefs::getCurrentXP(), 125) << "and nothing is granted again";
}

TEST_F(EndGameGrantsTest, HalvesRoundToTheEvenNeighbour) {
  // Halfway through a grant of 1 XP the value ends in .5: 95.5 goes up to 96, but 96.5 goes down
  // to 96.
  const struct {
    int xpStart;
    int shownAtHalfway;
  } cases[] = {{95, 96}, {96, 96}, {0, 0}, {1, 2}};
  for (const auto& c : cases) {
    XpGrantAnimation bar({c.xpStart, 1});
    bar.start(0);
    EXPECT_EQ(bar.shownXp(XpGrantAnimation::kMillis / 2), c.shownAtHalfway) << c.xpStart;
  }
}

TEST_F(EndGameGrantsTest, ThePuzzleLookAheadNeverReadsPastTheCatalogue) {
  // The index read ahead is the solved one plus 202, if it lies inside the catalogue: 34797 + 202
  // = 34999 is the last of 35000, while 34798 gives 35000, one past the end. A negative index
  // gives nothing either.
  const struct {
    int solved;
    int size;
    std::optional<int> ahead;
  } cases[] = {{0, 35000, 202},    {100, 35000, 302}, {34797, 35000, 34999}, {34798, 35000, {}},
               {34999, 35000, {}}, {-1, 35000, {}},   {10, 100, {}}};
  for (const auto& c : cases) EXPECT_EQ(PuzzleLookAhead::indexAfter(c.solved, c.size), c.ahead) << c.solved;
}

// With the catalogue itself: the end of the catalogue reads nothing, and a chunk that cannot be read
// costs only the head start.
TEST_F(EndGameGrantsTest, TheLookAheadOfTheCatalogueNeverStopsTheGrants) {
  std::string firstChunk = "id,fen,moves,rating,type\n";
  // Fills the first chunk with ids 0 to 999. Solving 100 looks at 302 inside it, while solving
  // 1000 looks at 1202, which lies beyond it.
  for (int k = 0; k < 1000; ++k)
    firstChunk += std::to_string(k) + ",8/8/8/8/8/8/8/K1k5 w - - 0 1,e2e4,1000,1\n";
  writeResource("ppp/ppp_d0_0", firstChunk);
  PuzzlesFile::Instance().SetUpProcessor();
  const int last = PuzzlesFile::Instance().getNumPuzzles() - 1;
  const struct {
    int solved;
    bool warned;
  } cases[] = {{last, false}, {100, false}, {1000, true}};  // the second chunk is missing
  for (const auto& c : cases) {
    SCOPED_TRACE(c.solved);
    // The data is not cleared between these cases, so each one compares with the experience it
    // started from.
    const int xpBefore = QmPlayerPrefs::getCurrentXP();
    // A new capture for each case keeps a warning of one from being counted in the next.
    const platform::ScopedLogCapture log;
    // Without a callback the grant uses the catalogue itself, and a failed read must end as a
    // warning and not as an exception.
    EXPECT_NO_THROW(EndGameGrants::grant({kGridPuzzle, 1, 5, c.solved}));
    EXPECT_EQ(log.contains(platform::LogLevel::Warning, "puzzle look-ahead"), c.warned);
    EXPECT_EQ(QmPlayerPrefs::getCurrentXP(), xpBefore + 5);
  }
}

}  // namespace

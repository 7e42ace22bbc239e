/*
 * Covers what a player owns and earns: hint and undo stocks, currency, shop items, piece and board
 * designs, achievement progress with its collected states, and the rating prompt. Achievement
 * progress is not stored by itself but worked out from game, hint, advert, streak and puzzle
 * counters, so the tests set those counters and then read the progress. The collected states live
 * in one separate string, and the dot compares the two.
 */
#include <gtest/gtest.h>

#include "Achievements.h"
#include "Puzzles/PuzzlesFile.h"
#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using K = ParameterKey;

class EconomyTest : public testsupport::PlayerDataTest {};

TEST_F(EconomyTest, StartStocksFollowTheRemoteValueUntilFirstStored) {
  // A remote value that is not a number, like the x here, gives a start stock of 0.
  setRemote({{K::Hints_Start, "5"}, {K::Coins_Start, "120"}, {K::Undos_Start, "x"}});
  EXPECT_EQ(P::getNumHints(), 5);
  EXPECT_EQ(P::getMarketCurrency(), 120);
  EXPECT_EQ(P::getNumUndos(), 0);
  // The removal stores 5 - 1 = 4. From then on the stored number wins, and the new remote start of
  // 9 has no effect.
  P::removeHint(1);
  setRemote({{K::Hints_Start, "9"}});
  EXPECT_EQ(P::getNumHints(), 4);
}

TEST_F(EconomyTest, StocksNeverGoBelowZeroAndNegativeRemovalsAdd) {
  struct Case {
    int stock, removed, expected;
  };
  // 3 - 5 would be -2 and is held at 0, while removing -2 from 0 leaves 2.
  for (const Case& c : {Case{3, 5, 0}, Case{0, -2, 2}, Case{3, 1, 2}}) {
    P::setNumUndos(c.stock);
    P::removeUndos(c.removed);
    EXPECT_EQ(P::getNumUndos(), c.expected) << c.stock << " - " << c.removed;
  }
  P::setMarketCurrency(10);
  P::addMarketCurrency(-25);
  EXPECT_EQ(P::getMarketCurrency(), -15) << "the shop checks the balance, the store keeps what it is given";
}

TEST_F(EconomyTest, ShopItemsMatchWholeIds) {
  P::addMarketItem("a");
  P::addMarketItem("b");
  P::addMarketItem("a");
  // After adding a, b and a again, one removal must leave no a behind.
  P::removeMarketItem("a");
  EXPECT_EQ(P::getString("MarketItems"), "b");
  P::addMarketItem("ab");
  EXPECT_TRUE(P::hasMarketItem("ab"));
  EXPECT_FALSE(P::hasMarketItem("a"));
  P::resetMarketItem();
  EXPECT_FALSE(P::hasKey("MarketItems"));
}

TEST_F(EconomyTest, PieceSetsCarryTheirStyle) {
  EXPECT_EQ(P::getSelectedPiecesItemId(false), "default3D");
  P::setSelectedPiecesItemId("", false);
  EXPECT_EQ(P::getSelectedPiecesItemId(false), "default3D");
  // The false passed along with the empty id also set the style that is read here.
  EXPECT_FALSE(P::is2DPieces());
  P::setSelectedBoardItemId("");
  EXPECT_EQ(P::getSelectedBoardItemId(), "") << "a removed board design reads as removed";
}

TEST_F(EconomyTest, AchievementProgressComesFromTheCounters) {
  PuzzlesFile::Instance();  // the solve_ progress is the catalogue's count; the start-up makes it
  struct Case {
    const char* id;
    std::function<void()> setUp;
    std::string progress;
    int goal;
  };
  // The ladder rows pin both sides of a threshold: mark 3 is not yet intermediate and 4 is, while
  // 17 reaches champion without beating it. An unknown or empty id gives empty text and a goal of
  // 0.
  const Case cases[] = {
      {"reach_intermediate_difficulty", [] { P::setDifficultyMaxUnlocked(3); }, "0", 1},
      {"reach_intermediate_difficulty", [] { P::setDifficultyMaxUnlocked(4); }, "1", 1},
      {"beat_champion_difficulty", [] { P::setDifficultyMaxUnlocked(17); }, "0", 1},
      {"reach_champion_difficulty", [] { P::setDifficultyMaxUnlocked(17); }, "1", 1},
      {"win_500_games", [] { P::setGamesWon(42); }, "42", 500},
      {"complete_100_games",
       [] {
         P::setGamesWon(2);
         P::setGamesLost(3);
         P::setGamesDrawn(1);
       },
       "6", 100},
      {"use_100_hints", [] { P::addNumHintUsed(7); }, "7", 100},
      {"watch_20_ads", [] { P::addNumAdSeen(3); }, "3", 20},
      {"daily_30_days_streak", [] { P::setDailyStreak(4); }, "4", 30},
      {"solve_5000_puzzles",
       [] {
         // Only the last-solved mark counts here: mark 9 stands for indices 0 to 9, so 10 puzzles.
         // The single list entry in band 1 adds nothing.
         P::addSolvedPuzzleNewSystem(1, 3);
         P::AddLastSolvedPuzzleNewSystem(2, 9);
       },
       "10", 5000},
      {"somebody_else", [] {}, "", 0},
      {"", [] {}, "", 0},
  };
  for (const Case& c : cases) {
    // Each row starts from empty counters, because several set-ups add to a counter instead of
    // setting it.
    P::deleteAll();
    c.setUp();
    EXPECT_EQ(P::getAchievementItem(c.id), c.progress) << c.id;
    EXPECT_EQ(P::getAchievementItemMaxValue(c.id), c.goal) << c.id;
  }
}

TEST_F(EconomyTest, SolveProgressIsZeroUntilThePuzzleCatalogueLinksItself) {
  P::AddLastSolvedPuzzleNewSystem(1, 3);
  // This read has to come before the catalogue is first asked for, since linking it changes the
  // answer. Afterwards mark 3 counts as indices 0 to 3, which is 4.
  EXPECT_EQ(P::getAchievementItem("solve_20_puzzles"), "0");
  PuzzlesFile::Instance();
  EXPECT_EQ(P::getAchievementItem("solve_20_puzzles"), "4");
}

TEST_F(EconomyTest, CollectedStatesAreSeededWithEveryIdOnFirstWrite) {
  P::setCollectedAchievementItem("win_20_games", "done");
  std::string expected;
  // The first write lists the ids in the catalogue's own order, each followed by an equals sign,
  // and fills in just the one state that was set.
  for (const std::string& id : Achievements::Instance().getAchievementsId()) {
    expected += (expected.empty() ? "" : ";") + id + (id == "win_20_games" ? "=done" : "=");
  }
  EXPECT_EQ(P::getString("AchievementsCollected"), expected);
  EXPECT_EQ(P::getCollectedAchievementItem("win_20_games"), "done");
  EXPECT_EQ(P::getCollectedAchievementItem("win_50_games"), "");
  // This asks whether the id is listed as a pair, not whether its state is filled, so a seeded but
  // empty entry already answers true.
  EXPECT_TRUE(P::hasCollectedAchievementItem("win_50_games"));
  // An entry without an equals sign reads as an empty state and does not disturb the entry after
  // it.
  P::setString("AchievementsCollected", "watch_20_ads;use_20_hints=used");
  EXPECT_EQ(P::getCollectedAchievementItem("watch_20_ads"), "");
  EXPECT_EQ(P::getCollectedAchievementItem("use_20_hints"), "used");
}

TEST_F(EconomyTest, UncollectedAchievementsLightTheDot) {
  EXPECT_FALSE(P::hasUncollectedAchievements());
  // 25 wins pass the goal of 20 but not the one of 50, so a single achievement is waiting.
  P::setGamesWon(25);
  EXPECT_TRUE(P::hasUncollectedAchievements());
  P::setCollectedAchievementItem("win_20_games", "done");
  EXPECT_FALSE(P::hasUncollectedAchievements());
  P::setCollectedAchievementItem("win_20_games", "used");
  EXPECT_FALSE(P::hasUncollectedAchievements());
  // The state collect lights the dot by itself: no hints have been counted in this test.
  P::setCollectedAchievementItem("use_20_hints", "collect");
  EXPECT_TRUE(P::hasUncollectedAchievements());
  P::setString("AchievementsCollected", "win_20_games;use_20_hints=done");
  EXPECT_TRUE(P::hasUncollectedAchievements()) << "an entry without a state is not collected";
}

TEST_F(EconomyTest, RatingPromptWaitsThirtySixHours) {
  EXPECT_FALSE(P::getRateUsSessionDone());
  P::addNumRateUsPopupOpened(1);
  EXPECT_EQ(P::getNumRateUsPopupOpened(), 1);
  EXPECT_TRUE(P::getRateUsSessionDone());
  clock.advanceHours(35);
  EXPECT_TRUE(P::getRateUsSessionDone());
  // The limit is exclusive: at exactly 36 hours the session no longer counts as done.
  clock.advanceHours(1);
  EXPECT_FALSE(P::getRateUsSessionDone());
}

}  // namespace

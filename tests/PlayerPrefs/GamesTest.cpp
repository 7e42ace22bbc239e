/*
 * Checks how finished games feed the counters, streaks, experience and the difficulty ladder, and
 * how an unfinished game is saved and restored. Tests on experience write CurrentXP directly as an
 * integer, so that the starting value does not pass through the setter under test. Tests on the
 * saved game also write raw records, because reading one is what validates it: a record that
 * cannot be replayed is deleted, logged and reported once to the player.
 */
#include <gtest/gtest.h>

#include "chessapi/ChessBoard.h"
#include "platform/io/Log.h"
#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using testsupport::local;

class GamesTest : public testsupport::PlayerDataTest {};

TEST_F(GamesTest, ResultsKeepTheWinningStreaks) {
  P::addGamesWon(1);
  P::addGamesWon(1);
  // The loss ends a run of two wins. The next win starts a new run at 1, while the longest stays
  // at 2.
  P::addGamesLost(1);
  P::addGamesWon(1);
  EXPECT_EQ(P::getGamesWon(), 3);
  EXPECT_EQ(P::getGamesLost(), 1);
  EXPECT_EQ(P::getCurrentWinningStreak(), 1);
  EXPECT_EQ(P::getLongestWinningStreak(), 2);
  P::addGamesDrawn(1);
  EXPECT_EQ(P::getGamesPlayed(), 5);
  P::setDifficultyMaxUnlocked(6);
  P::addPlayedLevel(3, 4);
  // The reset also clears the unlocked difficulty, the played levels and both streaks, so the win
  // that follows brings the longest streak to 1 and not 3.
  P::resetGameStats();
  P::addGamesWon(1);
  EXPECT_EQ(P::getCurrentWinningStreak(), 1);
  EXPECT_EQ(P::getLongestWinningStreak(), 1);
  EXPECT_EQ(P::getDifficultyMaxUnlocked(), 0);
  EXPECT_EQ(P::getPlayedLevel(3), 0);
}

TEST_F(GamesTest, MostPlayedLevelTakesTheEarliestOfEqualCounts) {
  EXPECT_EQ(P::getMostPlayedLevel(), 1) << "every level reads 1 before any reset";
  P::resetPlayedLevels();
  EXPECT_EQ(P::getPlayedLevel(9), 0);
  EXPECT_EQ(P::getMostPlayedLevel(), 1);
  // Levels 2 and 5 tie at 3 games, and the lower level is the answer.
  P::setPlayedLevel(2, 3);
  P::setPlayedLevel(5, 3);
  P::setPlayedLevel(9, 2);
  EXPECT_EQ(P::getMostPlayedLevel(), 2);
  EXPECT_EQ(P::addUserMovesPlayed(5), 5);
  EXPECT_EQ(P::addUserMovesPlayed(1), 6);
}

TEST_F(GamesTest, XPRepairEstimatesWhatTheHistoryEarned) {
  struct Case {
    int won, drawn, lost, unlocked, puzzles, storedXP;
    int expectedXP;
  };
  // A stored value below half the estimate is replaced. Half of 25 is cut to 12, so 12 stays and
  // 11 becomes 25. Each win takes the next entry of a table as far as the unlocked level, and
  // further wins earn that level's amount. In the fourth row that is 5 + 10 + 10 for three wins, 2
  // * 10 for two more, 2 * 9 for the draws and 5 for the loss, 68 in all. The last row is 7
  // puzzles at 5 each.
  const Case cases[] = {
      {3, 0, 0, 2, 0, 12, 12},  // 5 + 10 + 10 = 25; 12 is at least half of it
      {3, 0, 0, 2, 0, 11, 25},
      {0, 4, 4, 0, 0, 0, 0},  // no win, no level, no puzzle: nothing to repair
      {5, 2, 1, 3, 0, 0, 5 + 10 + 10 + 2 * 10 + 2 * 9 + 5},
      {30, 0, 0, 18, 0, 0, 425 + 12 * 50},  // the first 18 wins use the whole table, the rest the top level
      {30, 0, 0, 40, 0, 0, 425},            // a damaged level index beyond the table
      {0, 0, 0, 0, 7, 3, 35},
  };
  for (const Case& c : cases) {
    P::deleteAll();
    P::setGamesWon(c.won);
    P::setGamesDrawn(c.drawn);
    P::setGamesLost(c.lost);
    P::setDifficultyMaxUnlocked(c.unlocked);
    for (int i = 0; i < c.puzzles; ++i) P::addSolvedPuzzle(i);
    P::setInt("CurrentXP", c.storedXP);
    P::recoverXPIfWiped();
    EXPECT_EQ(P::getCurrentXP(), c.expectedXP) << c.won << "/" << c.unlocked << "/" << c.storedXP;
    // The flag is set even when the value was left alone, and it is what keeps the second call
    // below from restoring anything.
    EXPECT_EQ(P::getInt("XPRecoveryDone", 0), 1);
    // A repair may raise the level, yet it must not light the avatar as earned experience does.
    EXPECT_FALSE(P::isAvatarBlinking());
    P::setInt("CurrentXP", 0);
    P::recoverXPIfWiped();
    EXPECT_EQ(P::getCurrentXP(), 0) << "the repair runs once";
  }
}

TEST_F(GamesTest, ExperienceLightsTheAvatarWhenTheWholeLevelRises) {
  struct Case {
    int from, to;
    bool blinks;
  };
  // Going from 9 to 10 or from 250 to 255 enters a new level, while 10 to 24 and 95 to 125 stay
  // within one. A drop, as from 40 to 30, does not light the avatar.
  const Case cases[] = {{9, 10, true},    {10, 24, false},   {95, 125, false},
                        {250, 255, true}, {0, 165255, true}, {40, 30, false}};
  for (const Case& c : cases) {
    P::setInt("CurrentXP", c.from);
    // The flag stays on once lit, so a blinking row would otherwise leak into the next one.
    P::setAvatarBlinking(false);
    P::setCurrentXP(c.to);
    EXPECT_EQ(P::isAvatarBlinking(), c.blinks) << c.from << " -> " << c.to;
  }
}

TEST_F(GamesTest, DailyStreakCountsOnceADayAndBreaksAfterAMissedDay) {
  clock.set({2024, 3, 29, 9});  // Friday; the clocks go forward on Sunday 31
  EXPECT_TRUE(P::addDailyStreak(1));
  EXPECT_EQ(P::getDailyStreak(), 1);
  EXPECT_FALSE(P::addDailyStreak(1)) << "a second win the same day";
  EXPECT_TRUE(P::isDailyStreakDoneToday());
  clock.set({2024, 3, 30, 23, 59});
  EXPECT_FALSE(P::isDailyStreakDoneToday());
  EXPECT_TRUE(P::addDailyStreak(1));
  EXPECT_EQ(P::getDailyStreak(), 2);
  clock.set({2024, 3, 31, 23, 30});  // a 23-hour day
  EXPECT_TRUE(P::addDailyStreak(1));
  EXPECT_EQ(P::getDailyStreak(), 3);
  // The expiry is the second midnight after the day of the win. A win on 31 March leaves the whole
  // of 1 April to continue and runs out as 2 April begins.
  EXPECT_EQ(P::getDailyStreakExpireDate(), local(2024, 4, 2));
  clock.set({2024, 4, 1, 23, 59});
  EXPECT_EQ(P::getDailyStreak(), 3) << "the day after still holds the streak";
  clock.set({2024, 4, 2, 0, 0});
  EXPECT_EQ(P::getDailyStreak(), 0);
  // After the break the count restarts at 1 and does not go on to 4.
  EXPECT_TRUE(P::addDailyStreak(1));
  EXPECT_EQ(P::getDailyStreak(), 1);
}

TEST_F(GamesTest, GameSetUpCounts) {
  EXPECT_TRUE(P::isFirstGameSetup());
  P::incrementNumGameSetups("g_5");
  P::incrementNumGameSetups("g_5");
  P::incrementNumGameSetups("p_120");
  EXPECT_EQ(P::getNumGameSetups("g_5"), 2);
  EXPECT_EQ(P::getNumGameSetups("p_120"), 1);
  EXPECT_EQ(P::getNumGameSetups("g_2"), 0);
  P::clearNumGameSetups();
  // Clearing the counts does not bring back the first set-up; that mark outlives them.
  EXPECT_FALSE(P::isFirstGameSetup());
  EXPECT_EQ(P::getNumGameSetups("g_5"), 0);
}

// Turns engine texts into moves by playing them on a board. An empty start position leaves the
// board as it is constructed. Nothing here checks legality, so callers must pass moves that can be
// played.
std::vector<tarnlock::Move> movesOf(const std::string& fen, const std::vector<std::string>& texts) {
  tarnlock::ChessBoard board;
  if (!fen.empty()) board.setFen(tarnlock::Fen(fen));
  std::vector<tarnlock::Move> moves;
  for (const std::string& text : texts) {
    moves.push_back(board.getMoveFromEngineString(text));
    // Each move is played before the next text is read, because a text such as e7e5 only has its
    // meaning in the position after e2e4.
    board.playAt(moves.back(), true);
  }
  return moves;
}

TEST_F(GamesTest, SavedGameRoundTrips) {
  struct Case {
    int color, level;
    std::string title, subtitle, fen;
    std::vector<std::string> moves;
    bool userWhite;
  };
  // Promotion and castling on both sides are included because the moves are stored as plain text,
  // and reading must rebuild equal Move values from it.
  const Case cases[] = {
      {1, 5, "Level 5", "", "", {"e2e4", "e7e5"}, true},
      {-1, 18, "CHAMPION", "1/2", "", {"d2d4", "g8f6", "c2c4"}, false},
      {0, 3, "Promotion", "", "8/P6k/8/8/8/8/8/K7 w - - 0 1", {"a7a8q", "h7g6"}, true},
      {1, 2, "Castles", "", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"e1g1", "e8c8"}, true},
  };
  for (const Case& c : cases) {
    const std::vector<tarnlock::Move> moves = movesOf(c.fen, c.moves);
    P::setGameState(c.color, c.level, c.title, c.subtitle, c.fen, moves, c.userWhite);
    ASSERT_TRUE(P::hasGameState()) << c.title;
    // The outputs start at values no row expects, and userWhite at the opposite of the right
    // answer, so a field left unfilled fails the comparison.
    int color = 99, level = 99;
    std::string title, subtitle, fen;
    std::vector<tarnlock::Move> read;
    bool userWhite = !c.userWhite;
    ASSERT_TRUE(P::getGameState(color, level, title, subtitle, fen, read, userWhite));
    EXPECT_EQ(color, c.color);
    EXPECT_EQ(level, c.level);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(subtitle, c.subtitle);
    EXPECT_EQ(fen, c.fen);
    EXPECT_EQ(read, moves);
    EXPECT_EQ(userWhite, c.userWhite);
  }
  P::clearGameState();
  EXPECT_FALSE(P::hasGameState());
}

TEST_F(GamesTest, ASavedGameThatDoesNotReplayIsDroppedWithAWarning) {
  // A sound record has seven fields: colour, level, title, subtitle, start position, moves and the
  // user's side. Each entry breaks one rule. The title containing a separator, for example, splits
  // into eight fields and is rejected by the count, not repaired.
  const char* damaged[] = {
      "1@5@t@@@e2e4;e7e5",        // lost its last field
      "1@5@t@@e2e4@1",            // lost a field in the middle
      "1@5@t@@@e2e4;e2e4@1",      // a move that is not legal there
      "1@5@t@@@e2e4;zz99@1",      // not a move
      "1@5@t@@@e2e4;;e7e5@1",     // an empty move
      "1@5@t@@not a fen@e2e4@1",  // a start position that does not load
      // Start positions no game can reach, which the engine would be asked about.
      "1@5@t@@4k3/8/8/8/8/8/8/P3K3 w - - 0 1@e1e2@1",
      "1@5@t@@rnbqkbnr/pppppppp/pppppppp/pppppppp/PPPPPPPP/PPPPPPPP/PPPPPPPP/RNBQKBNR w KQkq - 0 1@a4b5@1",
      "1@5@t@@8/8/8/8/8/8/8/4K3 w - - 0 1@e1e2@1",
      "1@5@t@@@e2e9@1",                    // off the board
      "1@5@Title with @ inside@@@e2e4@1",  // a separator in a text
      // Levels off the ladder of 1 to 18, which no screen can show or play.
      "1@19@t@@@e2e4@1",
      "1@0@t@@@e2e4@1",
      "1@-3@t@@@e2e4@1",
      "1@five@t@@@e2e4@1",
  };
  for (const char* record : damaged) {
    // A fresh capture for each record keeps an earlier warning from satisfying this check.
    platform::ScopedLogCapture log;
    P::setString("GameState", record);
    // The question itself does the cleaning: it replays the record, deletes the key on failure and
    // leaves the notice that takeDroppedGameState hands out below.
    EXPECT_FALSE(P::hasGameState()) << record;
    EXPECT_FALSE(P::hasKey("GameState")) << record;
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "saved game")) << record;
    EXPECT_TRUE(P::takeDroppedGameState()) << record << ": the player is told";
    EXPECT_FALSE(P::takeDroppedGameState()) << record << ": once";
  }
  // Both ends of the ladder, 1 and 18, are still valid levels.
  for (const char* sound : {"1@1@t@@@e2e4@1", "1@18@t@@@e2e4@1"}) {
    P::setString("GameState", sound);
    EXPECT_TRUE(P::hasGameState()) << sound;
    EXPECT_FALSE(P::takeDroppedGameState()) << sound;
  }
  // An empty moves field means no moves and is accepted, unlike an empty piece between two moves,
  // which counts as damage.
  P::setString("GameState", "1@5@t@@@@1");
  EXPECT_FALSE(P::hasGameState()) << "no move yet: nothing to continue";
  EXPECT_TRUE(P::hasKey("GameState")) << "but the record is sound and stays";
}

}  // namespace

// Every stored key of the game: its exact text, its value kind and the value it reads as in an empty store.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "chessapi/ChessBoard.h"
#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using testsupport::local;

// Names the typed getter that has to find the value. A value stored as text does not come back
// through the integer getter, nor the reverse, so changing a key's kind would lose what is already
// stored. The loop treats the getter's fallback as a sign of the wrong kind.
enum class Kind { Int, Text };

// One key's round trip: wipe, read, write, look at the raw store, read again. The write has to
// lead to a reading other than emptyReading, or the closing check fails. A key created by its
// first read does not fit here and belongs in the test after the table.
struct Row {
  const char* key;
  Kind kind;
  // Compared with the accessor's own answer, which may be worked out rather than stored. At the
  // fixture's start, 27 March 2024 at 10:00, an unset daily streak expires on 28 March, and the
  // weekly and monthly timeouts both fall on 1 April, the next Monday and the first of the next
  // month. Moving the fixture's clock would change these rows.
  std::string emptyReading;           // what the accessor gives in an empty store
  // Must leave the store as it found it. A getter that stores its answer cannot stand here, which
  // is why the zero-points rank rows read the raw key instead.
  std::function<std::string()> read;  // the accessor, as text
  // Runs on a freshly wiped store, so adding and removing give fixed results: removeHint(1) takes
  // the default 3 down to 2, and addPlayedLevel(7, 1) takes the default 1 up to 2.
  std::function<void()> write;        // stores a value other than the default
  // Pins the saved format as well as the value: the game state joins its seven fields with @,
  // giving 1@5@t@@@e2e4@1 with two empty fields in the middle, and the weekly points put one
  // id;points pair on each line. An empty text means the exact value is not compared; presence,
  // kind and the changed reading still are.
  std::string stored;                 // what the store then holds under the key
};

// READ picks an overload by the accessor's return type. A plain const char* would land here and
// not in the string overload, since turning a pointer into bool is a standard conversion and
// outranks building a std::string; any non-null text would then read as "1".
std::string text(bool b) {
  return b ? "1" : "0";
}
// The rows cast size() to int before calling this: a bare size_t converts equally well to bool,
// int and int64_t, so the call would be ambiguous.
std::string text(int i) {
  return std::to_string(i);
}
std::string text(int64_t i) {
  return std::to_string(i);
}
std::string text(const std::string& s) {
  return s;
}
std::string text(const QmDateTime& d) {
  return std::to_string(d.ticks());
}
// Only the length is shown, enough to tell "0 items" from "1 items" after a write; the content is
// checked through the raw stored text.
std::string text(const std::vector<int>& v) {
  return std::to_string(v.size()) + " items";
}

// Delays the expression until the loop reaches the row, after the wipe, instead of running it
// while the table is built. The lambda captures nothing, so the expression can call static
// functions but cannot use the test's ordinary local variables. Commas are fine inside a call's
// parentheses; a bare one would split the macro argument.
#define READ(expr) [] { return text(expr); }
// Drops the result, so a getter that stores can serve as a write: the zero-points rank rows rely
// on getWeeklyZeroPointsRank() and its monthly twin leaving both a rank and a timeout behind.
#define WRITE(expr) [] { expr; }

class StoredKeysTest : public testsupport::PlayerDataTest {};

// Key texts are spelled out as literals because they are a contract with stores already filled: a
// renamed key would read as its default, and the player's saved value would seem lost.
TEST_F(StoredKeysTest, EveryKeyReadsItsDefaultFromAnEmptyStoreAndIsWrittenUnderItsName) {
  const QmLanguage::Lang system = QmLanguage::getSystemLanguage();
  // With no language stored the accessor gives the device language, with Unknown turned into
  // English. The expected number is worked out the same way, so the row does not depend on one
  // machine's language.
  const int deviceLanguage =
      static_cast<int>(system == QmLanguage::Lang::Unknown ? QmLanguage::Lang::English : system);
  // Three rows expect this one packed date. For WeeklyPuzzleLastGameDoneTime the write is
  // setWeeklyPuzzleNumDone(1), which stamps the current day as a side effect.
  const std::string packedSample = text(playerprefs::packLocal(local(2024, 3, 27)));
  // Numbered keys show how a suffix is built: group 1 of the puzzle maximum is stored under
  // puzzleMax_1, group -1 under plain puzzleMax, and level 7 has its own PlayedLevel_7. Piece sets
  // have two keys, with and without _3D, chosen by the flag passed to the accessor, and their
  // defaults differ too: "default3D" and "default".
  const Row rows[] = {
      // Settings
      {"MainMenu_is2D", Kind::Int, "1", READ(P::is2DPieces()), WRITE(P::set2DPieces(false)), "0"},
      {"MainMenu_sounds", Kind::Int, "1", READ(P::getSounds()), WRITE(P::setSounds(false)), "0"},
      {"MainMenu_showPieceMoves", Kind::Int, "1", READ(P::getShowingPieceMove()),
       WRITE(P::setShowingPieceMove(false)), "0"},
      {"MainMenu_highlightingPiecesWithMoves", Kind::Int, "0", READ(P::getHighlightingPiecesWithMoves()),
       WRITE(P::setHighlightingPiecesWithMoves(true)), "1"},
      {"OffsetEnabled", Kind::Int, "1", READ(P::isOffsetEnabled()), WRITE(P::setOffsetEnabled(false)), "0"},
      {"selectedColor", Kind::Int, "1", READ(P::getColor()), WRITE(P::setColor(-1)), "-1"},
      {"MainMenu_difficultyIndex", Kind::Int, "1", READ(P::getDifficulty()), WRITE(P::setDifficulty(7)), "7"},
      {"MainMenu_language2", Kind::Int, text(deviceLanguage), READ(static_cast<int>(P::getLanguage())),
       WRITE(P::setLanguage(QmLanguage::Lang::Hebrew)), "20"},
      {"RegionCode", Kind::Text, "", READ(P::getRegionCode()), WRITE(P::setRegionCode("fr")), "fr"},
      {"AppToken", Kind::Text, "", READ(P::getAppToken()), WRITE(P::setAppToken("0")), "0"},
      {"UserFlag", Kind::Text, QmLanguage::findFlagFromRegionCode(""), READ(P::getUserFlag()),
       WRITE(P::setUserFlag("flag-peru")), "flag-peru"},
      {"InitialisedCache", Kind::Text, "0", READ(P::hasInitialisedCache()), WRITE(P::setInitialisedCache()),
       "1"},
      {"canShowEnPassantInformations", Kind::Int, "1", READ(P::canShowEnPassantInformations()),
       WRITE(P::setCanShowEnPassantInformations(false)), "0"},
      {"canShowStaleMatePopup", Kind::Int, "1", READ(P::canShowStaleMatePopup()),
       WRITE(P::setCanShowStaleMatePopup(false)), "0"},
      {"FreeStalemateUndoCount", Kind::Int, "0", READ(P::getFreeStalemateUndoCount()),
       WRITE(P::addFreeStalemateUndoCount(2)), "2"},
      {"HasLoggedFirstStalemate", Kind::Int, "0", READ(P::hasLoggedFirstStalemate()),
       WRITE(P::setLoggedFirstStalemate(true)), "1"},
      {"HasLoggedFirstPuzzleCompleted", Kind::Int, "0", READ(P::hasLoggedFirstPuzzleCompleted()),
       WRITE(P::setLoggedFirstPuzzleCompleted(true)), "1"},
      {"isUsingDebugsOverride", Kind::Int, "0", READ(P::isUsingDebugsOverride()),
       WRITE(P::setUsingDebugsOverride(true)), "1"},
      {"SablecrestLevelsOverride", Kind::Int, "0", READ(P::getSablecrestLevelsOverride()),
       WRITE(P::setSablecrestLevelsOverride(true)), "1"},
      // Results, statistics, experience, saved game
      {"GamesWon", Kind::Int, "0", READ(P::getGamesWon()), WRITE(P::setGamesWon(4)), "4"},
      {"GamesDrawn", Kind::Int, "0", READ(P::getGamesDrawn()), WRITE(P::setGamesDrawn(5)), "5"},
      {"GamesLost", Kind::Int, "0", READ(P::getGamesLost()), WRITE(P::setGamesLost(6)), "6"},
      {"CurrentWinningStreak", Kind::Int, "0", READ(P::getCurrentWinningStreak()),
       WRITE(P::setCurrentWinningStreak(2)), "2"},
      {"LongestWinningStreak", Kind::Int, "0", READ(P::getLongestWinningStreak()),
       WRITE(P::setLongestWinningStreak(3)), "3"},
      {"MainMenu_difficultyMaxUnlockedIndex", Kind::Int, "0", READ(P::getDifficultyMaxUnlocked()),
       WRITE(P::setDifficultyMaxUnlocked(4)), "4"},
      {"PlayedLevel_7", Kind::Int, "1", READ(P::getPlayedLevel(7)), WRITE(P::addPlayedLevel(7, 1)), "2"},
      {"UserMovesPlayed", Kind::Int, "0", READ(P::getUserMovesPlayed()), WRITE(P::addUserMovesPlayed(3)),
       "3"},
      {"numGameSetups", Kind::Text, "0", READ(P::getNumGameSetups("g_3")),
       WRITE(P::incrementNumGameSetups("g_3")), "g_3;1\n"},
      {"CurrentXP", Kind::Int, "0", READ(P::getCurrentXP()), WRITE(P::setCurrentXP(9)), "9"},
      {"ShouldAvatarBlink2", Kind::Int, "0", READ(P::isAvatarBlinking()), WRITE(P::setAvatarBlinking(true)),
       "1"},
      {"XPRecoveryDone", Kind::Int, "0", READ(P::getInt("XPRecoveryDone", 0)), WRITE(P::recoverXPIfWiped()),
       "1"},
      {"AppSessionCount", Kind::Int, "0", READ(P::getAppSessionCount()), WRITE(P::addAppSessionCount()), "1"},
      {"DailyStreak", Kind::Int, "0", READ(P::getDailyStreak()), WRITE(P::addDailyStreak(1)), "1"},
      {"DailyStreakExpireDate", Kind::Text, text(local(2024, 3, 28)), READ(P::getDailyStreakExpireDate()),
       WRITE(P::setDailyStreakExpireDate(local(2024, 3, 27))), packedSample},
      {"GameState", Kind::Text, "0", READ(P::hasGameState()),
       WRITE(P::setGameState(1, 5, "t", "", "", {tarnlock::ChessBoard().getMoveFromEngineString("e2e4")},
                             true)),
       "1@5@t@@@e2e4@1"},
      // Economy, cosmetics, achievements, rating prompt
      {"MarketCurrency", Kind::Int, "0", READ(P::getMarketCurrency()), WRITE(P::addMarketCurrency(30)), "30"},
      {"numHints", Kind::Int, "3", READ(P::getNumHints()), WRITE(P::removeHint(1)), "2"},
      {"numUndos", Kind::Int, "3", READ(P::getNumUndos()), WRITE(P::removeUndos(1)), "2"},
      {"DailyClaimTime", Kind::Text, "0", READ(P::getDailyClaimTime()),
       WRITE(P::setDailyClaimTime(133000000000000000)), "133000000000000000"},
      {"DailyClaimCoin", Kind::Int, "1", READ(P::getDailyClaimCoin()), WRITE(P::setDailyClaimCoin(false)),
       "0"},
      {"DailyClaimUndo", Kind::Int, "1", READ(P::getDailyClaimUndo()), WRITE(P::setDailyClaimUndo(false)),
       "0"},
      {"DailyClaimHint", Kind::Int, "1", READ(P::getDailyClaimHint()), WRITE(P::setDailyClaimHint(false)),
       "0"},
      {"NumAdSeen", Kind::Int, "0", READ(P::getNumAdSeen()), WRITE(P::addNumAdSeen(1)), "1"},
      {"NumHintUsed", Kind::Int, "0", READ(P::getNumHintUsed()), WRITE(P::addNumHintUsed(1)), "1"},
      {"MarketItems", Kind::Text, "0", READ(P::hasMarketItem("board_2")), WRITE(P::addMarketItem("board_2")),
       "board_2"},
      {"SelectedBoardItemId", Kind::Text, "default", READ(P::getSelectedBoardItemId()),
       WRITE(P::setSelectedBoardItemId("")), ""},
      {"SelectedPiecesItemId", Kind::Text, "default", READ(P::getSelectedPiecesItemId(true)),
       WRITE(P::setSelectedPiecesItemId("glyph", true)), "glyph"},
      {"SelectedPiecesItemId_3D", Kind::Text, "default3D", READ(P::getSelectedPiecesItemId(false)),
       WRITE(P::setSelectedPiecesItemId("relief", false)), "relief"},
      {"SelectedAvatarItemId", Kind::Text, "P", READ(P::getSelectedAvatarItemId()),
       WRITE(P::setSelectedAvatarItemId("n")), "n"},
      {"SelectedFrameItemId", Kind::Text, "default", READ(P::getSelectedFrameItemId()),
       WRITE(P::setSelectedFrameItemId("win_20_games")), "win_20_games"},
      {"FrameIndex", Kind::Int, "-1", READ(P::getFrameIndex()), WRITE(P::setFrameIndex(10)), "10"},
      {"Achievements", Kind::Text, "", READ(P::getAchievementItem("custom")),
       WRITE(P::setAchievementItem("custom", "4")), "custom=4"},
      {"AchievementsCollected", Kind::Text, "", READ(P::getCollectedAchievementItem("watch_20_ads")),
       WRITE(P::setCollectedAchievementItem("watch_20_ads", "done")), ""},
      {"RateUsSession", Kind::Text, "0", READ(P::getRateUsSessionDone()), WRITE(P::setRateUsSessionDone()),
       ""},
      {"RateUsDone", Kind::Int, "0", READ(P::getRateUsDone()), WRITE(P::setRateUsDone(true)), "1"},
      {"NumRateUsPopupOpened", Kind::Int, "0", READ(P::getNumRateUsPopupOpened()),
       WRITE(P::setNumRateUsPopupOpened(2)), "2"},
      // Puzzle progress
      {"solvedPuzzlesId", Kind::Text, "0", READ(static_cast<int>(P::getSolvedPuzzlesOld().size())),
       WRITE(P::setString("solvedPuzzlesId", "a1")), "a1"},
      {"solvedPuzzlesId2", Kind::Text, "0 items", READ(P::getSolvedPuzzles()), WRITE(P::addSolvedPuzzle(3)),
       "3"},
      {"solvedPuzzlesId3_2", Kind::Text, "0", READ(P::getSolvedPuzzlesNewSystemCount(2)),
       WRITE(P::addSolvedPuzzleNewSystem(2, 8)), "8"},
      {"lastSolvedPuzzleId3_4", Kind::Text, "-1", READ(P::GetLastSolvedPuzzleNewSystem(4)),
       WRITE(P::AddLastSolvedPuzzleNewSystem(4, 6)), "6"},
      {"puzzleMax_1", Kind::Int, "0", READ(P::getCurrentPuzzleMaxUnlocked(1)),
       WRITE(P::setCurrentPuzzleMaxUnlocked(9, 1)), "9"},
      {"puzzleMax", Kind::Int, "0", READ(P::getCurrentPuzzleMaxUnlocked(-1)),
       WRITE(P::setCurrentPuzzleMaxUnlocked(4, -1)), "4"},
      {"CurrentPuzzleStreak", Kind::Int, "0", READ(P::getCurrentPuzzleStreak()),
       WRITE(P::addCurrentPuzzleStreak()), "1"},
      {"BestPuzzleStreak", Kind::Int, "0", READ(P::getBestPuzzleStreak()), WRITE(P::setBestPuzzleStreak(5)),
       "5"},
      // Daily series, weekly challenge, chests, lessons
      {"DailyPuzzleLastPuzzleDoneTime", Kind::Text, "0", READ(P::getDailyPuzzleLastPuzzleDoneTime()),
       WRITE(P::setDailyPuzzleLastPuzzleDoneTime(playerprefs::packLocal(local(2024, 3, 27)))), packedSample},
      {"DailyPuzzleNumDone", Kind::Int, "0", READ(P::getDailyPuzzleNumDone()),
       WRITE(P::setDailyPuzzleNumDone(3)), "3"},
      {"DailyPuzzleCurrentIndex", Kind::Int, "0", READ(P::getDailyPuzzleCurrentIndex()),
       WRITE(P::setDailyPuzzleCurrentIndex(77)), "77"},
      {"DailyPuzzleCurrentDone", Kind::Int, "0", READ(P::getDailyPuzzleCurrentDone()),
       WRITE(P::setDailyPuzzleCurrentDone(true)), "1"},
      {"DailyPuzzleCurrentClaimed", Kind::Int, "0", READ(P::getDailyPuzzleCurrentClaimed()),
       WRITE(P::setDailyPuzzleCurrentClaimed(true)), "1"},
      {"RecentDailyPuzzle", Kind::Text, "0", READ(P::hasDoneDailyPuzzleRecently(9)),
       WRITE(P::addRecentDailyPuzzle(9, 3)), "9"},
      {"WeeklyPuzzleLastGameDoneTime", Kind::Text, "0", READ(P::getWeeklyChallengeLastGameDoneTime()),
       WRITE(P::setWeeklyPuzzleNumDone(1)), packedSample},
      {"WeeklyPuzzleNumDone", Kind::Int, "0", READ(P::getWeeklyPuzzleNumDone()),
       WRITE(P::setWeeklyPuzzleNumDone(2)), "2"},
      {"WeeklyPuzzleCurrentDone", Kind::Int, "0", READ(P::getWeeklyGamesDone()),
       WRITE(P::setWeeklyPuzzleCurrentDone(true)), "1"},
      {"WeeklyPuzzleCurrentClaimed", Kind::Int, "0", READ(P::getWeeklyGamesClaimed()),
       WRITE(P::setWeeklyChallengeCurrentGameClaimed(true)), "1"},
      {"ChestDailyPuzzleRarity", Kind::Int, "0", READ(P::getChestDailyPuzzleRarity()),
       WRITE(P::setChestDailyPuzzleRarity(3)), "3"},
      {"ChestWeeklyGameRarity", Kind::Int, "0", READ(P::getChestWeeklyGameRarity()),
       WRITE(P::setChestWeeklyGameRarity(4)), "4"},
      {"LessonExerciseRank", Kind::Text, "0", READ(P::getLessonExerciseRank("e1")),
       WRITE(P::setLessonExerciseRank("e1", 2)), "e1;2"},
      {"LessonOpenedOnce", Kind::Text, "0", READ(P::getLessonOpenedOnce("l1")),
       WRITE(P::setLessonOpenedOnce("l1")), "l1;1"},
      // Leagues
      {"WeeklyUserPoints", Kind::Int, "0", READ(P::getWeeklyUserPoints()), WRITE(P::addWeeklyUserPoints(5)),
       "5"},
      {"MonthlyUserPoints", Kind::Int, "0", READ(P::getMonthlyUserPoints()),
       WRITE(P::addMonthlyUserPoints(5)), "5"},
      {"WeeklyUsersPointsTimeoutDate", Kind::Text, text(local(2024, 4, 1)),
       READ(P::getWeeklyUsersPointsTimeoutDate(false)),
       WRITE(P::setWeeklyUsersPointsTimeoutDate(local(2024, 4, 8))), ""},
      {"MonthlyUsersPointsTimeoutDate", Kind::Text, text(local(2024, 4, 1)),
       READ(P::getMonthlyUsersPointsTimeoutDate(false)),
       WRITE(P::setMonthlyUsersPointsTimeoutDate(local(2024, 5, 1))), ""},
      {"WeeklyUsersLastUpdateDate", Kind::Text, text(local(2024, 3, 25)),
       READ(P::getWeeklyUsersLastUpdateDate()), WRITE(P::setWeeklyUsersLastUpdateDate(local(2024, 3, 26))),
       ""},
      {"MonthlyUsersLastUpdateDate", Kind::Text, text(local(2024, 3, 1)),
       READ(P::getMonthlyUsersLastUpdateDate()), WRITE(P::setMonthlyUsersLastUpdateDate(local(2024, 3, 26))),
       ""},
      {"WeeklyUsersPoints", Kind::Text, "", READ(P::getString("WeeklyUsersPoints")),
       WRITE(P::setWeeklyUsersPoints({{"12", 140}, {"7", 95}})), "12;140\n7;95"},
      {"MonthlyUsersPoints", Kind::Text, "", READ(P::getString("MonthlyUsersPoints")),
       WRITE(P::setMonthlyUsersPoints({{"3", 5}})), "3;5"},
      {"WeeklyZeroPointsRank", Kind::Int, "0", READ(P::getInt("WeeklyZeroPointsRank", 0)),
       WRITE(P::getWeeklyZeroPointsRank()), ""},
      {"WeeklyZeroPointsRankTimeout", Kind::Text, "", READ(P::getString("WeeklyZeroPointsRankTimeout")),
       WRITE(P::getWeeklyZeroPointsRank()), ""},
      {"MonthlyZeroPointsRank", Kind::Int, "0", READ(P::getInt("MonthlyZeroPointsRank", 0)),
       WRITE(P::getMonthlyZeroPointsRank()), ""},
      {"MonthlyZeroPointsRankTimeout", Kind::Text, "", READ(P::getString("MonthlyZeroPointsRankTimeout")),
       WRITE(P::getMonthlyZeroPointsRank()), ""},
      {"WeeklyCupPodiums", Kind::Text, "0", READ(static_cast<int>(P::getWeeklyCupPodiums().size())),
       WRITE(P::addWeeklyCupPodiums(3, 0)), "3=0"},
      {"MonthlyCupPodiums", Kind::Text, "0", READ(static_cast<int>(P::getMonthlyCupPodiums().size())),
       WRITE(P::addMonthlyCupPodiums(1, 2)), "1=2"},
      {"UnseenWeeklyCup", Kind::Int, "0", READ(P::hasUnseenWeeklyCup()), WRITE(P::setUnseenWeeklyCup(true)),
       "1"},
      {"UnseenMonthlyCup", Kind::Int, "0", READ(P::hasUnseenMonthlyCup()),
       WRITE(P::setUnseenMonthlyCup(true)), "1"},
      {"UserLeaguesDisplayDot", Kind::Int, "0", READ(P::getUserLeaguesDisplayDot()),
       WRITE(P::setUserLeaguesDisplayDot(true)), "1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    P::deleteAll();
    const bool storedBefore = P::hasKey(row.key);  // the wipe itself zeroes the puzzle streaks
    EXPECT_EQ(row.read(), row.emptyReading);
    EXPECT_EQ(P::hasKey(row.key), storedBefore) << "reading must not store";
    row.write();
    // Ends the whole test, unlike the EXPECT checks: without the key there is no raw value to look
    // at, and the rows after it are not run.
    ASSERT_TRUE(P::hasKey(row.key));
    if (row.kind == Kind::Int) {
      // No row writes INT_MIN, so getting it back means the integer getter found nothing it could
      // use.
      const int stored = P::getInt(row.key, INT_MIN);
      ASSERT_NE(stored, INT_MIN) << "stored as text";
      if (!row.stored.empty()) {
        EXPECT_EQ(std::to_string(stored), row.stored);
      }
    } else {
      // The fallback has to be a text that no row writes; an empty one would not do, because
      // SelectedBoardItemId is written as an empty text.
      const std::string stored = P::getString(row.key, "<none>");
      ASSERT_NE(stored, "<none>") << "stored as an integer";
      if (!row.stored.empty()) {
        EXPECT_EQ(stored, row.stored);
      }
    }
    // A reader tied to another key could pass the default check above and would be caught here,
    // since it would still give the default after the write.
    EXPECT_NE(row.read(), row.emptyReading) << "the accessor reads the key it writes";
  }
}

// These two keys break the table's rule that reading does not store: the first read makes a value
// and has to save it, or the name and the first-use date could change from one read to the next.
TEST_F(StoredKeysTest, KeysMadeOnTheirFirstReadKeepThatValue) {
  const std::string pseudo = P::getUserPseudo();
  EXPECT_TRUE(testsupport::isGuestName(pseudo, 6, 6)) << pseudo;
  EXPECT_EQ(P::getString("UserPseudo"), pseudo);
  EXPECT_EQ(P::getUserPseudo(), pseudo);

  const QmDateTime firstUse = P::getFirstAppUsageDate();
  EXPECT_EQ(firstUse, local(2024, 3, 27, 10));
  // 50 hours after 27 March 10:00 is 29 March 12:00, the time expected after the reset below;
  // until then the first date stays.
  clock.advanceHours(50);
  EXPECT_EQ(P::getFirstAppUsageDate(), firstUse);
  P::resetFirstAppUsageDate();
  EXPECT_EQ(P::getFirstAppUsageDate(), local(2024, 3, 29, 12));
  // Text that is no date counts like a missing one: the read at 13:00 takes the current time in
  // its place.
  P::setString("FirstAppUsageDate", "damaged");
  clock.advanceHours(1);
  EXPECT_EQ(P::getFirstAppUsageDate(), local(2024, 3, 29, 13));
  // Moves the clock to 14:00, so an answer of 13:00 has to come from the value saved by the read
  // before.
  clock.advanceHours(1);
  EXPECT_EQ(P::getFirstAppUsageDate(), local(2024, 3, 29, 13)) << "stored again, then kept";
}

TEST_F(StoredKeysTest, WipingTheStoreBringsBackEveryDefault) {
  P::setMarketCurrency(500);
  P::addSolvedPuzzleNewSystem(0, 4);
  // Read before the wipe too, so that a total kept in memory apart from the store would show up
  // afterwards as a stale 1.
  EXPECT_EQ(P::getSolvedPuzzlesNewSystemTotal(), 1);
  P::setString("LessonOpenedOnce", "l;1");
  P::deleteAll();
  EXPECT_EQ(P::getMarketCurrency(), 0);
  EXPECT_FALSE(P::getLessonOpenedOnce("l"));
  EXPECT_EQ(P::getSolvedPuzzlesNewSystemTotal(), 0);
}

}  // namespace

#pragma once

// The one place where what the game keeps between runs is read and written: typed accessors over the
// platform's preference store, each with its fixed key, default and encoding. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Quillmarsh/language/QmLanguage.h"
#include "Quillmarsh/utils/QmDateTime.h"
#include "Records/GameLevel.h"
#include "Records/LeagueRoster.h"
#include "Records/PlayerPrefsFormats.h"
#include "chessapi/Move.h"
#include "platform/core/Event.h"

class QmPlayerPrefs {
 public:
  QmPlayerPrefs() = delete;

  using StringMap = playerprefs::OrderedMap<std::string>;
  using IntMap = playerprefs::OrderedMap<int>;
  using PiecesStyleCallback = std::function<void(bool is2D)>;

  struct Vector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vector3&) const = default;
  };

  static inline const std::string prefixNewPuzzleArraySystem = "solvedPuzzlesId3_";
  static inline const std::string prefixNewPuzzleLastSolvedSystem = "lastSolvedPuzzleId3_";

  // ---- Store and generic encodings ----
  static int getInt(const std::string& key, int defaultValue = 0);
  static void setInt(const std::string& key, int value);
  static std::string getString(const std::string& key, const std::string& value = "");
  static void setString(const std::string& key, const std::string& value);
  static bool hasKey(const std::string& key);
  static void deleteKey(const std::string& key);
  // Wipes every stored value, then resets the puzzle progress (cache and catalogue mode).
  static void deleteAll();
  // False once the store is known to keep nothing of this run (it could not be opened or written).
  static bool keepsProgress();

  static bool getBool(const std::string& key, bool defaultValue);
  static void setBool(const std::string& key, bool value);
  // 64-bit values kept as decimal text; damaged text reads as absent, with a warning.
  static std::optional<int64_t> getLong(const std::string& key);
  static void setLong(const std::string& key, int64_t value);

  // Encoding A (file time); a damaged stamp reads as the default, with a warning.
  static void setDate(const std::string& key, const QmDateTime& date);
  static QmDateTime getDate(const std::string& key, const QmDateTime& value);
  // Encoding B (packed local date-time).
  static void setPackedDate(const std::string& key, const QmDateTime& date);
  static std::optional<QmDateTime> getPackedDate(const std::string& key);

  static void addListValue(const std::string& listKey, const std::string& value, char separator);
  static std::vector<std::string> getListValues(const std::string& listKey, char separator);
  static void addListValueInt(const std::string& listKey, int value, char separator);
  static std::vector<int> getListValuesInt(const std::string& listKey, char separator);

  static StringMap getPropValues(const std::string& listKey, char separatorLines, char separatorRow);
  static void setPropValues(const std::string& listKey, const StringMap& values, char separatorLines,
                            char separatorRow);
  static bool hasPropValue(const std::string& listKey, const std::string& key, char separatorLines,
                           char separatorRow);
  static std::optional<std::string> getPropValue(const std::string& listKey, const std::string& key,
                                                 char separatorLines, char separatorRow);
  static void setPropValue(const std::string& listKey, const std::string& key, const std::string& value,
                           char separatorLines, char separatorRow);
  static int getPropValueInt(const std::string& listKey, const std::string& key, char separatorLines,
                             char separatorRow);
  static void setPropValueInt(const std::string& listKey, const std::string& key, int value,
                              char separatorLines, char separatorRow);
  static IntMap getPropValuesInt(const std::string& listKey, char separatorLines, char separatorRow);
  static void setPropValuesInt(const std::string& listKey, const IntMap& values, char separatorLines,
                               char separatorRow);

  // Raised by set2DPieces after the style is stored: true for flat pieces. Ends with the subscription.
  static platform::Subscription subscribeOnSet2DPieces(PiecesStyleCallback callback);

  // ---- Player settings ----
  static bool is2DPieces();
  static void set2DPieces(bool is2DPieces);
  static bool getSounds();
  static void setSounds(bool enable);
  static bool getShowingPieceMove();
  static void setShowingPieceMove(bool show);
  static bool getHighlightingPiecesWithMoves();
  static bool hasHighlightingPiecesWithMoves();
  static void setHighlightingPiecesWithMoves(bool show);
  static bool isOffsetEnabled();
  static void setOffsetEnabled(bool enabled);
  static Vector3 getPieceDragOffsetFromMouse(float xOffset, float yOffset);
  static int getColor();
  static void setColor(int color);
  static int getDifficulty();
  static void setDifficulty(int difficulty);
  // The stored level (kept as its index by the two above).
  static GameLevel getLevel();
  static void setLevel(GameLevel level);
  // The level of the game to play: the one handed over to the board screen, else the stored one.
  static GameLevel getLevelToPlay();
  static QmLanguage::Lang getLanguage();
  static void setLanguage(QmLanguage::Lang language);
  static std::string getUserPseudo();
  static void setUserPseudo(const std::string& pseudo);
  static std::string getUserFlag();
  static void setUserFlag(const std::string& flag);
  static std::string getRegionCode();
  static void setRegionCode(const std::string& regionCode);
  static std::string getAppToken();
  static void setAppToken(const std::string& token);
  static bool hasInitialisedCache();
  static void setInitialisedCache();
  static bool canShowEnPassantInformations();
  static void setCanShowEnPassantInformations(bool canShow);
  static bool canShowStaleMatePopup();
  static void setCanShowStaleMatePopup(bool canShow);
  static int getFreeStalemateUndoCount();
  static void setFreeStalemateUndoCount(int count);
  static void addFreeStalemateUndoCount(int delta);
  static bool hasLoggedFirstStalemate();
  static void setLoggedFirstStalemate(bool logged);
  static bool hasLoggedFirstPuzzleCompleted();
  static void setLoggedFirstPuzzleCompleted(bool logged);
  static bool isUsingDebugsOverride();
  static void setUsingDebugsOverride(bool use);
  static bool getSablecrestLevelsOverride();
  static void setSablecrestLevelsOverride(bool use);

  // Switches read only from the remote configuration.
  static int getClickSoundIndex();
  static bool useSmartRandom();
  static bool showPlayerLastMove();
  static bool attackingPieceCheckStateAfterAnimation();
  static bool getInterstitialInstant();
  static bool getPuzzleSkipConsigne();
  static bool useLogs();
  static int getNumTurnDraw(int index);
  static int getFreeStalemateUndoLimit();
  static int getBackgroundColorIndex();
  static bool isHiddingTopPanel();
  static bool isHiddingBotPanel() { return true; }
  static bool getUnlockAllAILevels();

  // ---- Strength model: levels' engine strength, think times, Elo auto-adjustment ----
  struct AutoAdjust {
    bool enabled = false;
    int eloPerStep = 0;
    int bound = 0;
  };
  static bool useSablecrestLevels() { return true; }
  static bool useCorvane();
  // The Elo our engine plays like at full strength, from which a UCI_Elo becomes its temperature.
  static int getCorvaneBaseElo();
  // (Elo, random-move share) of the first engine and (temperature, share) of the second, by level index.
  static std::pair<int, float> getSablecrestDifficulty(int index);
  static std::pair<int, float> getCorvaneDifficulty(int index);
  static int getEngineMoveTime1();
  static int getEngineMoveTime2();
  static int getEngineMoveTime3();
  static std::optional<AutoAdjust> getAutoAdjust();
  static int getAutoAdjustEloOffset();
  static void addAutoAdjustEloOffset(int steps);
  static bool getAutoAdjustOverride();
  static void setAutoAdjustOverride(bool flag);

  // ---- Game results, statistics, experience, saved game ----
  static int getGamesWon();
  static int getGamesDrawn();
  static int getGamesLost();
  static void setGamesWon(int n);
  static void setGamesDrawn(int n);
  static void setGamesLost(int n);
  static void addGamesWon(int n);
  static void addGamesDrawn(int n);
  static void addGamesLost(int n);
  static int getGamesPlayed();
  static int getCurrentWinningStreak();
  static void setCurrentWinningStreak(int n);
  static int getLongestWinningStreak();
  static void setLongestWinningStreak(int n);
  static int getDifficultyMaxUnlocked();
  static void setDifficultyMaxUnlocked(int difficulty);
  static int getPlayedLevel(int level);
  static void setPlayedLevel(int level, int n);
  static void addPlayedLevel(int level, int n);
  static int getMostPlayedLevel();
  static void resetPlayedLevels();
  static int getUserMovesPlayed();
  static void setUserMovesPlayed(int n);
  static int addUserMovesPlayed(int n);
  static int getNumGameSetups(const std::string& idGameSetup);
  static void incrementNumGameSetups(const std::string& idGameSetup);
  static bool isFirstGameSetup();
  static void clearNumGameSetups();
  static int getCurrentXP();
  static void setCurrentXP(int xp);
  static void addCurrentXP(int xp);
  static void setAvatarBlinking(bool blinking);
  static bool isAvatarBlinking();
  static void recoverXPIfWiped();
  static QmDateTime getFirstAppUsageDate();
  static void resetFirstAppUsageDate();
  static void addAppSessionCount();
  static int getAppSessionCount();
  static int getDailyStreak();
  static void setDailyStreak(int value);
  static bool addDailyStreak(int value);
  static bool isDailyStreakDoneToday();
  static bool isDailyStreakExpired();
  static QmDateTime getDailyStreakExpireDate();
  static void setDailyStreakExpireDate(const QmDateTime& date);
  static bool hasGameState();
  static bool getGameState(int& color, int& difficulty, std::string& gameTitle, std::string& gameSubTitle,
                           std::string& gameInitialFen, std::vector<tarnlock::Move>& moves,
                           bool& isUserWhite);
  static void setGameState(int color, int difficulty, const std::string& gameTitle,
                           const std::string& gameSubTitle, const std::string& gameInitialFen,
                           const std::vector<tarnlock::Move>& moves, bool isUserWhite);
  static void clearGameState();
  // True once after a saved game was dropped as damaged (it does not replay, or its level is off the
  // ladder), so that the player can be told.
  static bool takeDroppedGameState();
  static void resetGameStats();

  // ---- Economy, cosmetics, achievement state, rating prompt ----
  static int getMarketCurrency();
  static void setMarketCurrency(int currency);
  static void addMarketCurrency(int currencyToAdd);
  static int getNumHints();
  static void setNumHints(int hints);
  static void removeHint(int n);
  static int getNumUndos();
  static void setNumUndos(int undos);
  static void removeUndos(int n);
  static int64_t getDailyClaimTime();
  static void setDailyClaimTime(int64_t time);
  static bool getDailyClaimCoin();
  static void setDailyClaimCoin(bool available);
  static bool getDailyClaimUndo();
  static void setDailyClaimUndo(bool available);
  static bool getDailyClaimHint();
  static void setDailyClaimHint(bool available);
  static int getNumAdSeen();
  static void setNumAdSeen(int n);
  static void addNumAdSeen(int n);
  static int getNumHintUsed();
  static void setNumHintUsed(int n);
  static void addNumHintUsed(int n);
  static bool hasMarketItem(const std::string& marketItemId);
  static void addMarketItem(const std::string& marketItemId);
  static void removeMarketItem(const std::string& marketItemId);
  static void resetMarketItem();
  static std::string getSelectedBoardItemId();
  static void setSelectedBoardItemId(const std::string& boardId);
  static std::string getSelectedPiecesItemId(bool is2D);
  static void setSelectedPiecesItemId(const std::string& piecesId, bool is2D);
  static std::string getSelectedAvatarItemId();
  static void setSelectedAvatarItemId(const std::string& avatarId);
  static std::string getSelectedFrameItemId();
  static void setSelectedFrameItemId(const std::string& frameId);
  static int getFrameIndex();
  static void setFrameIndex(int n);
  static std::string getAchievementItem(const std::string& achievementItemId);
  static int getAchievementItemMaxValue(const std::string& achievementItemId);
  static void setAchievementItem(const std::string& achievementItemId, const std::string& value);
  static void resetAchievementItem();
  static std::string getCollectedAchievementItem(const std::string& achievementItemId);
  static void setCollectedAchievementItem(const std::string& achievementItemId, const std::string& value);
  static bool hasCollectedAchievementItem(const std::string& achievementItemId);
  static void resetCollectedAchievementItem();
  static bool hasUncollectedAchievements();
  static bool getRateUsDone();
  static void setRateUsDone(bool done);
  static int getNumRateUsPopupOpened();
  static void setNumRateUsPopupOpened(int n);
  static void addNumRateUsPopupOpened(int n);
  static void setRateUsSessionDone();
  static bool getRateUsSessionDone();

  // ---- Puzzle progress ----
  static std::vector<std::string> getSolvedPuzzlesOld();
  static void clearSolvedPuzzlesOld();
  static std::vector<int> getSolvedPuzzles();
  static std::vector<std::string> getSolvedPuzzlesMigration();
  static void addSolvedPuzzle(int idxPuzzle);
  static void setSolvedPuzzles(const std::vector<int>& ids);
  static bool HasSolvedPuzzlesOldSystem();
  static void clearSolvedPuzzlesOldSystem();
  static bool HasSolvedPuzzlesNewSystem(int d);
  static std::vector<int> GetSolvedPuzzlesNewSystem(int d);  // sorted, distinct
  static int getSolvedPuzzlesNewSystemCount(int d);
  static int getSolvedPuzzlesNewSystemFastCount(int d);
  static int getSolvedPuzzlesNewSystemTotal();
  static void setSolvedPuzzlesNewSystem(int d, const std::vector<int>& ids);
  static void clearSolvedPuzzlesNewSystem(int d);
  static bool isSolvedPuzzleNewSystem(int d, int idxPuzzle);
  static void addSolvedPuzzleNewSystem(int d, int idxPuzzle);
  static int GetLastSolvedPuzzleNewSystem(int d);
  static bool HasSolvedPuzzleNewSystem(int d);
  static bool IsSolvedPuzzleNewSystem(int d, int idxPuzzle);
  static void AddLastSolvedPuzzleNewSystem(int d, int idxPuzzle);
  static int GetSolvedPuzzleNewSystemCount(int d);
  static void ClearLastSolvedPuzzleNewSystem(int d);
  static int getCurrentPuzzleMaxUnlocked(int idxDiff);
  static void setCurrentPuzzleMaxUnlocked(int pMax, int difficulty);
  static void clearCurrentPuzzleMaxUnlocked();
  static int unlockNextPuzzles(int idxPuzzle, int difficulty);
  static int clampCurrentPuzzleMaxUnlocked(int currentPuzzleMaxUnlocked, int difficulty);
  static int getCurrentPuzzleStreak();
  static void setCurrentPuzzleStreak(int n);
  static void addCurrentPuzzleStreak();
  static int getBestPuzzleStreak();
  static void setBestPuzzleStreak(int n);
  static void resetPuzzles();
  // Puzzles shown per difficulty, from the remote value; a value below 1 or beyond what the chunk files
  // hold falls back to the files' size.
  static int getTotalVisiblePuzzles();
  // The puzzle catalogue (PuzzlesFile, above this facade) links itself here when it is made, which the
  // start-up does during its warm-up: the solved count under its progress policy for the solve_
  // achievements, and the new choice of policy after resetPuzzles. Unlinked, the count is 0 and a reset
  // has no catalogue to tell.
  struct PuzzleCatalogueLink {
    std::function<int()> solvedCount;
    std::function<void()> chooseProgressPolicy;
  };
  static inline PuzzleCatalogueLink puzzleCatalogue;

  // ---- Daily series, weekly challenge, chests, lessons ----
  static void setDailyPuzzleLastPuzzleDoneTime(int64_t time);
  static int64_t getDailyPuzzleLastPuzzleDoneTime();
  static void setDailyPuzzleNumDone(int n);
  static int getDailyPuzzleNumDone();
  static void setDailyPuzzleCurrentIndex(int idx);
  static int getDailyPuzzleCurrentIndex();
  static void setDailyPuzzleCurrentDone(bool done);
  static bool getDailyPuzzleCurrentDone();
  static void setDailyPuzzleCurrentClaimed(bool claimed);
  static bool getDailyPuzzleCurrentClaimed();
  static bool hasDoneDailyPuzzleRecently(int idxPuzzle);
  static void addRecentDailyPuzzle(int idxPuzzle, int historySize);
  static void resetRecentDailyPuzzle();
  static void setWeeklyChallengeLastGameDoneTime(int64_t time);
  static int64_t getWeeklyChallengeLastGameDoneTime();
  static void setWeeklyPuzzleNumDone(int n);
  static int getWeeklyPuzzleNumDone();
  static void setWeeklyPuzzleCurrentDone(bool done);
  static bool getWeeklyGamesDone();
  static void setWeeklyChallengeCurrentGameClaimed(bool claimed);
  static bool getWeeklyGamesClaimed();
  static int getChestDailyPuzzleRarity();
  static void setChestDailyPuzzleRarity(int n);
  static int getChestWeeklyGameRarity();
  static void setChestWeeklyGameRarity(int n);
  static void setLessonExerciseRank(const std::string& exerciseId, int value);
  static int getLessonExerciseRank(const std::string& exerciseId);
  static void setLessonOpenedOnce(const std::string& lessonId);
  static bool getLessonOpenedOnce(const std::string& lessonId);
  static void resetLessonExerciseRank();
  static void resetLessonOpenedOnce();
  static std::string getDebugChallengesString();

  // ---- Leagues ----
  // The roster of simulated users (LeagueRoster::loadAllFakeUsers); a failure is appended to the
  // activity log ("@getAllFakes=" and its message), the log is sent, and the failure passed on.
  static std::vector<LeagueRoster::UserRef> getLeagueRoster();
  static void addUsersPoints(int pts);
  static void addWeeklyUserPoints(int pts);
  static void addMonthlyUserPoints(int pts);
  static int getWeeklyUserPoints();
  static int getMonthlyUserPoints();
  static void initWeeklyUsersPointsIfRequired();
  static void initMonthlyUsersPointsIfRequired();
  static IntMap getWeeklyUsersPoints();
  static IntMap getMonthlyUsersPoints();
  static void setWeeklyUsersPoints(const IntMap& pool);
  static void setMonthlyUsersPoints(const IntMap& pool);
  static void updateWeeklyUsersPoints(bool addOffset);
  static void updateMonthlyUsersPoints(bool addOffset);
  static bool shouldUpdateWeeklyUsersPoints();
  static bool shouldUpdateMonthlyUsersPoints();
  static bool hasWeeklyUsersPointsTimedout();
  static bool hasMonthlyUsersPointsTimedout();
  static QmDateTime getWeeklyUsersPointsTimeoutDate(bool clearTimeout);
  static QmDateTime getMonthlyUsersPointsTimeoutDate(bool clearTimeout);
  static void setWeeklyUsersPointsTimeoutDate(const QmDateTime& date);
  static void setMonthlyUsersPointsTimeoutDate(const QmDateTime& date);
  static QmDateTime getWeeklyUsersLastUpdateDate();
  static QmDateTime getMonthlyUsersLastUpdateDate();
  static void setWeeklyUsersLastUpdateDate(const QmDateTime& date);
  static void setMonthlyUsersLastUpdateDate(const QmDateTime& date);
  static int getWeeklyUserFinalRank();
  static int getMonthlyUserFinalRank();
  // The (period number, final rank) of each period that ended and was renewed since the last call; the
  // daily reward check takes them from here, so a pool renewed by any reader keeps its podium.
  static std::vector<std::pair<int, int>> takeWeeklyEndedPeriodRanks();
  static std::vector<std::pair<int, int>> takeMonthlyEndedPeriodRanks();
  static int getWeeklyZeroPointsRank();
  static int getMonthlyZeroPointsRank();
  static int getCurrentWeekIndex();
  static int getCurrentMonthIndex();
  static int getWeekIndexSince(const QmDateTime& date);
  static int getMonthIndexSince(const QmDateTime& date);
  static void addWeeklyCupPodiums(int weekNumber, int rank);
  static void addMonthlyCupPodiums(int monthNumber, int rank);
  static std::vector<std::pair<int, int>> getWeeklyCupPodiums();
  static std::vector<std::pair<int, int>> getMonthlyCupPodiums();
  static void setUnseenWeeklyCup(bool unseen);
  static void setUnseenMonthlyCup(bool unseen);
  static bool hasUnseenWeeklyCup();
  static bool hasUnseenMonthlyCup();
  static void clearWeeklyLeagues();
  static void clearMonthlyLeagues();
  static bool getUserLeaguesDisplayDot();
  static void setUserLeaguesDisplayDot(bool display);

 private:
  static inline int solvedPuzzleCount = 0;
  static inline bool solvedPuzzleCountDirty = true;
};

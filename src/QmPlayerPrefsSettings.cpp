// Player settings, identity and one-time flags, and the switches that come only from the remote
// configuration.
#include <algorithm>
#include <cctype>

#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsText.h"

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values. The text
// is a copy, so the caller's string stays as it was.
std::string lowerCased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Anything other than the word itself is false, so "TRUE" turns a switch on but "1" or "yes" does
// not.
bool remoteIsTrueIgnoringCase(ParameterKey key, const std::string& defaultValue) {
  return lowerCased(QmSingleton::GetConfigParam(key, defaultValue)) == "true";
}

int remoteInt(ParameterKey key, const std::string& defaultValue) {
  return Utils::toInt(QmSingleton::GetConfigParam(key, defaultValue));
}

}  // namespace

bool QmPlayerPrefs::is2DPieces() {
  // The default follows the remote configuration until the player chooses a style.
  const bool remoteDefault = QmSingleton::GetConfigParam(ParameterKey::Pieces_2D_3D, "0") != "3D";
  // The default is worked out on each read and not stored, so a changed remote value reaches
  // players without a saved choice. Only the exact text "3D" makes the default false.
  return getBool("MainMenu_is2D", remoteDefault);
}

bool QmPlayerPrefs::getSounds() {
  return getBool("MainMenu_sounds", true);
}
void QmPlayerPrefs::setSounds(bool enable) {
  setBool("MainMenu_sounds", enable);
}
bool QmPlayerPrefs::getShowingPieceMove() {
  return getBool("MainMenu_showPieceMoves", true);
}
void QmPlayerPrefs::setShowingPieceMove(bool show) {
  setBool("MainMenu_showPieceMoves", show);
}
bool QmPlayerPrefs::getHighlightingPiecesWithMoves() {
  return getBool("MainMenu_highlightingPiecesWithMoves", false);
}
// Tells a player who never chose from one who chose false, which getHighlightingPiecesWithMoves
// reports alike.
bool QmPlayerPrefs::hasHighlightingPiecesWithMoves() {
  return hasKey("MainMenu_highlightingPiecesWithMoves");
}
void QmPlayerPrefs::setHighlightingPiecesWithMoves(bool show) {
  setBool("MainMenu_highlightingPiecesWithMoves", show);
}

// The remote value decides until setOffsetEnabled has stored a choice; from then on the stored one
// wins.
bool QmPlayerPrefs::isOffsetEnabled() {
  return getBool("OffsetEnabled", remoteIsTrueIgnoringCase(ParameterKey::enable_offset, "True"));
}
void QmPlayerPrefs::setOffsetEnabled(bool enabled) {
  setBool("OffsetEnabled", enabled);
}

// Each axis is replaced on its own: (-100, 2) gives {0, 2, 0} and (-100, -100) gives {0, 1.5, 0}.
// The exact comparison works because -100 has an exact float representation.
QmPlayerPrefs::Vector3 QmPlayerPrefs::getPieceDragOffsetFromMouse(float xOffset, float yOffset) {
  // -100 is the board view's way of asking for the default offset.
  return {xOffset == -100.0f ? 0.0f : xOffset, yOffset == -100.0f ? 1.5f : yOffset, 0.0f};
}

int QmPlayerPrefs::getColor() {
  return getInt("selectedColor", 1);
}
void QmPlayerPrefs::setColor(int color) {
  setInt("selectedColor", color);
}
int QmPlayerPrefs::getDifficulty() {
  return getInt("MainMenu_difficultyIndex", 1);
}
void QmPlayerPrefs::setDifficulty(int difficulty) {
  setInt("MainMenu_difficultyIndex", difficulty);
}
// The level has no key of its own: it is a view of the difficulty index, so setLevel and
// setDifficulty overwrite each other.
GameLevel QmPlayerPrefs::getLevel() {
  return GameLevel::fromIndex(getDifficulty());
}
void QmPlayerPrefs::setLevel(GameLevel level) {
  setDifficulty(level.index());
}
// The difficulty of the game being started, as set in QmSingleton, comes first; the saved level is
// used when that value names no level.
GameLevel QmPlayerPrefs::getLevelToPlay() {
  return GameLevel::named(QmSingleton::Instance().game_difficulty).value_or(getLevel());
}

// This getter also writes: it converts the older key and replaces retired languages, so the first
// read after an update can change the store.
QmLanguage::Lang QmPlayerPrefs::getLanguage() {
  if (hasKey("MainMenu_language")) {
    // The older key holds a system language code, not a Lang value, and so needs mapping. Japanese
    // and Korean codes are turned into English before that.
    int code = getInt("MainMenu_language");
    if (code == QmLanguage::kSystemJapanese || code == QmLanguage::kSystemKorean)
      code = QmLanguage::kSystemEnglish;
    // The new key is written before the old one is deleted, so the choice is in the store at every
    // step. Once the old key is gone, this branch is not entered again.
    setLanguage(QmLanguage::systemLanguageToLang(code));
    deleteKey("MainMenu_language");
  }
  // With nothing saved, the device's language is used but not stored, so it keeps following the
  // device.
  const auto language = static_cast<QmLanguage::Lang>(
      getInt("MainMenu_language2", static_cast<int>(QmLanguage::getSystemLanguage())));
  if (language == QmLanguage::Lang::Japanese_OLD || language == QmLanguage::Lang::Korean_OLD) {
    setLanguage(QmLanguage::Lang::English);
    // A guest name typed in a retired script could not be shown any more: a new one is made on next read.
    if (QmLanguage::ContainsJapaneseOrKorean(getUserPseudo())) deleteKey("UserPseudo");
    return QmLanguage::Lang::English;
  }
  // English is returned here without being saved, so a later read looks at the language afresh.
  if (language == QmLanguage::Lang::Unknown) return QmLanguage::Lang::English;
  return language;
}

void QmPlayerPrefs::setLanguage(QmLanguage::Lang language) {
  setInt("MainMenu_language2", static_cast<int>(language));
}

// The first read makes a guest name and stores it, so later reads return the same one. The range
// gives six digits, as in "Guest_482913". The test is for the key, so a stored name is not
// replaced even if it is empty.
std::string QmPlayerPrefs::getUserPseudo() {
  if (!hasKey("UserPseudo"))
    setString("UserPseudo", "Guest_" + std::to_string(Utils::getNextInt(100000, 999999)));
  return getString("UserPseudo");
}
void QmPlayerPrefs::setUserPseudo(const std::string& pseudo) {
  setString("UserPseudo", pseudo);
}

// A flag derived from the region is not stored: it changes with the region code until the player's
// own flag is set.
std::string QmPlayerPrefs::getUserFlag() {
  const std::string flag = getString("UserFlag");
  return flag.empty() ? QmLanguage::findFlagFromRegionCode(getRegionCode()) : flag;
}
void QmPlayerPrefs::setUserFlag(const std::string& flag) {
  setString("UserFlag", flag);
}
std::string QmPlayerPrefs::getRegionCode() {
  return getString("RegionCode");
}
void QmPlayerPrefs::setRegionCode(const std::string& regionCode) {
  setString("RegionCode", regionCode);
}
std::string QmPlayerPrefs::getAppToken() {
  return getString("AppToken");
}
void QmPlayerPrefs::setAppToken(const std::string& token) {
  setString("AppToken", token);
}
// The presence of the key is the flag; the value written by setInitialisedCache is not looked at.
bool QmPlayerPrefs::hasInitialisedCache() {
  return hasKey("InitialisedCache");
}
void QmPlayerPrefs::setInitialisedCache() {
  setString("InitialisedCache", "1");
}

// Defaults to true, so the information can be shown until setCanShowEnPassantInformations(false)
// is called.
bool QmPlayerPrefs::canShowEnPassantInformations() {
  return getBool("canShowEnPassantInformations", true);
}
void QmPlayerPrefs::setCanShowEnPassantInformations(bool canShow) {
  setBool("canShowEnPassantInformations", canShow);
}
bool QmPlayerPrefs::canShowStaleMatePopup() {
  return getBool("canShowStaleMatePopup", true);
}
void QmPlayerPrefs::setCanShowStaleMatePopup(bool canShow) {
  setBool("canShowStaleMatePopup", canShow);
}
int QmPlayerPrefs::getFreeStalemateUndoCount() {
  return getInt("FreeStalemateUndoCount", 0);
}
// The floor at 0 also covers negative deltas from addFreeStalemateUndoCount: 1 with a delta of -3
// gives -2, stored as 0.
void QmPlayerPrefs::setFreeStalemateUndoCount(int count) {
  setInt("FreeStalemateUndoCount", std::max(0, count));
}
void QmPlayerPrefs::addFreeStalemateUndoCount(int delta) {
  setFreeStalemateUndoCount(getFreeStalemateUndoCount() + delta);
}
bool QmPlayerPrefs::hasLoggedFirstStalemate() {
  return getBool("HasLoggedFirstStalemate", false);
}
void QmPlayerPrefs::setLoggedFirstStalemate(bool logged) {
  setBool("HasLoggedFirstStalemate", logged);
}
bool QmPlayerPrefs::hasLoggedFirstPuzzleCompleted() {
  return getBool("HasLoggedFirstPuzzleCompleted", false);
}
void QmPlayerPrefs::setLoggedFirstPuzzleCompleted(bool logged) {
  setBool("HasLoggedFirstPuzzleCompleted", logged);
}
// While this is on, getAutoAdjust takes its enabled state from getAutoAdjustOverride instead of
// the remote text.
bool QmPlayerPrefs::isUsingDebugsOverride() {
  return getBool("isUsingDebugsOverride", false);
}
void QmPlayerPrefs::setUsingDebugsOverride(bool use) {
  setBool("isUsingDebugsOverride", use);
}
bool QmPlayerPrefs::getSablecrestLevelsOverride() {
  return getBool("SablecrestLevelsOverride", false);
}
void QmPlayerPrefs::setSablecrestLevelsOverride(bool use) {
  setBool("SablecrestLevelsOverride", use);
}

// Any text other than the two named sounds, the default included, selects index 0.
int QmPlayerPrefs::getClickSoundIndex() {
  const std::string sound = QmSingleton::GetConfigParam(ParameterKey::CLICK_SOUND, "SOUND_OLD");
  if (sound == "SOUND_1") return 1;
  if (sound == "SOUND_2") return 2;
  return 0;
}

// This switch and the ones below it have no stored player choice, so a new remote value takes
// effect at the next read.
bool QmPlayerPrefs::useSmartRandom() {
  return remoteIsTrueIgnoringCase(ParameterKey::SMART_RANDOM, "False");
}
bool QmPlayerPrefs::showPlayerLastMove() {
  return remoteIsTrueIgnoringCase(ParameterKey::SHOW_YOUR_OWN_LAST_MOVE, "false");
}
bool QmPlayerPrefs::attackingPieceCheckStateAfterAnimation() {
  return remoteIsTrueIgnoringCase(ParameterKey::ATTACKING_PIECE_CHECK_STATE_AFTER_ANIMATION, "false");
}
bool QmPlayerPrefs::getInterstitialInstant() {
  return remoteIsTrueIgnoringCase(ParameterKey::QM_INTERSTITIAL_INSTANT, "false");
}
bool QmPlayerPrefs::getPuzzleSkipConsigne() {
  return remoteIsTrueIgnoringCase(ParameterKey::QM_PUZZLE_SKIP_CONSIGNE, "false");
}
// On by default, and compared with "1" exactly: the text "true" would turn logging off.
bool QmPlayerPrefs::useLogs() {
  return QmSingleton::GetConfigParam(ParameterKey::QM_LOG, "1") == "1";
}

// Picks one of three limits from a text such as "15-30-50", where index 1 gives 30.
int QmPlayerPrefs::getNumTurnDraw(int index) {
  constexpr int kDefaults[3] = {15, 30, 50};
  const std::vector<std::string> parts =
      playerprefs::split(QmSingleton::GetConfigParam(ParameterKey::DRAW_TURNS, "15-30-50"), '-');
  // The index must be checked before it is used on parts and kDefaults. A wrong index or a text
  // without three parts gives the middle default.
  if (parts.size() != 3 || index < 0 || index > 2) return 30;
  // A limit of no move would draw a game before its first move.
  const int turns = Utils::toInt(parts[static_cast<size_t>(index)]);
  // Each position falls back on its own: "20-0-60" gives 20, 30 and 60.
  return turns > 0 ? turns : kDefaults[index];
}

int QmPlayerPrefs::getFreeStalemateUndoLimit() {
  return remoteInt(ParameterKey::FREE_STALEMATE_UNDO, "0");
}
int QmPlayerPrefs::getBackgroundColorIndex() {
  return remoteInt(ParameterKey::Background_Gradient_Color, "5");
}
// Compared exactly, unlike the switches read through remoteIsTrueIgnoringCase: "true" in lower
// case leaves the panel shown.
bool QmPlayerPrefs::isHiddingTopPanel() {
  return QmSingleton::GetConfigParam(ParameterKey::Hide_Panel_Top, "") == "True";
}
bool QmPlayerPrefs::getUnlockAllAILevels() {
  return QmSingleton::GetConfigParam(ParameterKey::Unlock_All_AI_Levels, "") == "True";
}

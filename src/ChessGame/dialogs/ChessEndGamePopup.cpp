/*
 * Turns a finished game's result into title keys and active objects, then shows the popup.
 * showEndGame stores the kind of result, and callAllowNotifications reads it later, so showEndGame
 * has to run before the button handlers for the right kind to be used. Every button handler passes
 * through callAllowNotifications and then raises an event or loads a scene.
 */
#include "ChessGame/dialogs/ChessEndGamePopup.h"

#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "Quillmarsh/language/widgets/LanguageUpdater.h"
#include "Ravelstone/Ravelstone.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"
#include "platform/scene/GameObject.h"

namespace {

void show(platform::GameObject* object, bool active) {
  if (object != nullptr) object->setActive(active);
}

void setKey(LanguageUpdater* label, const std::string& key) {
  if (label == nullptr) return;
  label->key = key;
  label->updateString();
}

}  // namespace

// A puzzle is either completed or failed, so a result of 0 gives it the failed title, while the
// same 0 gives a game the draw title.
std::string ChessEndGamePopup::titleKey(int32_t isPuzzle, int32_t endGameResult) {
  if (isPuzzle != kGame)
    return endGameResult > 0 ? "dialog_puzzle_level_completed" : "dialog_puzzle_level_failed";
  if (endGameResult > 0) return "game_win_title";
  return endGameResult == 0 ? "game_draw_title" : "game_lost_title";
}

std::string ChessEndGamePopup::drawReasonKey(int32_t drawReason) {
  switch (drawReason) {
    case 1:
      return "game_draw_stalemate";
    case 2:
      return "game_draw_insufficient_mating_material";
    case 3:
      return "game_draw_50_moves_rule";
    case 4:
      return "game_draw_threefold_repetition";
    case 5:
      return "game_draw_by_agreement";
    default:
      return "";
  }
}

void ChessEndGamePopup::showEndGame(int32_t isPuzzle, int32_t endGameResult, int32_t drawReason, int32_t,
                                    bool, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  _isPuzzle = isPuzzle;
  setKey(title, titleKey(isPuzzle, endGameResult));
  const std::string reason = drawReasonKey(drawReason);
  setKey(drawTitle, reason);
  // The reason line needs both a result of 0 and a known reason: a draw with reason 7 has an empty
  // key, so its line stays hidden.
  if (drawTitle != nullptr) drawTitle->gameObject().setActive(endGameResult == 0 && !reason.empty());
  const bool puzzle = isPuzzle != kGame;
  // At most one of these four faces is on; a drawn game shares the face of a lost one.
  show(puzzleWin, puzzle && endGameResult > 0);
  show(puzzleLose, puzzle && endGameResult < 0);
  show(gameWin, !puzzle && endGameResult > 0);
  show(gameLoseDraw, !puzzle && endGameResult <= 0);
  // These three follow the kind alone, whatever the outcome: kind 0 turns on both challenge
  // buttons, kind 1 the next-puzzle button, and a game none of them.
  show(challengeLoseButton, isPuzzle == kDailyPuzzle);
  show(challengeWinButton, isPuzzle == kDailyPuzzle);
  show(nextPuzzleButton, isPuzzle == kGridPuzzle);
  Show();
}

void ChessEndGamePopup::callAllowNotifications() {
  // Kinds up to 0 are the game (-1) and the daily puzzle (0), so a grid puzzle never asks for a
  // token, and neither does a player who has one stored.
  if (_isPuzzle <= 0 && QmPlayerPrefs::getAppToken().empty()) QmChessGameAnalytics::GetNotificationToken();
}

void ChessEndGamePopup::onCrossButtonClick() {
  Hide();
  callAllowNotifications();
  onGameView.raise();
}

// Unlike the cross, this does not hide the popup itself; the same goes for try again, next
// opponent and new game.
void ChessEndGamePopup::onNextPuzzleButtonClick() {
  callAllowNotifications();
  onNextPuzzle.raise();
}

void ChessEndGamePopup::onChallengesButtonClick() {
  callAllowNotifications();
  QmSceneManager::loadDailyPuzzles();
  Hide();
}

void ChessEndGamePopup::onTryAgainButtonClick() {
  callAllowNotifications();
  onTryAgain.raise();
}

void ChessEndGamePopup::onNextIAButtonClick() {
  callAllowNotifications();
  onNextIa.raise();
}

void ChessEndGamePopup::onNewGameButtonClick() {
  callAllowNotifications();
  onNewGame.raise();
}

void ChessEndGamePopup::onMenuButtonClick() {
  Hide();
  callAllowNotifications();
  if (QmPlayerPrefs::getInterstitialInstant()) Ravelstone::ShowInterstitial();
  QmSceneManager::loadMainMenu();
}

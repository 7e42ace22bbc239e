#pragma once

#include <cstdint>
#include <string>

#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/core/Event.h"

class LanguageUpdater;

namespace platform {
class GameObject;
}

// The end-of-game popup as the game screen sees it, in a first form: it shows the result (with the
// draw's reason) and the buttons of the outcome, and raises the events the game screen subscribes to.
// It grants nothing yet.
class ChessEndGamePopup : public Chess::UI::Abstractions::SceneCanvasUI {
 public:
  // The kind of result: a game against the computer, a puzzle of the grid, the daily puzzle.
  static constexpr int32_t kGame = -1, kGridPuzzle = 1, kDailyPuzzle = 0;

  LanguageUpdater* title = nullptr;
  LanguageUpdater* drawTitle = nullptr;
  platform::GameObject* puzzleWin = nullptr;
  platform::GameObject* puzzleLose = nullptr;
  platform::GameObject* gameWin = nullptr;
  platform::GameObject* gameLoseDraw = nullptr;
  platform::GameObject* challengeLoseButton = nullptr;
  platform::GameObject* challengeWinButton = nullptr;
  platform::GameObject* nextPuzzleButton = nullptr;

  platform::Event<> onTryAgain;
  platform::Event<> onNextIa;
  platform::Event<> onNewGame;
  platform::Event<> onGameView;
  platform::Event<> onNextPuzzle;

  // isPuzzle: a kind above; endGameResult: 1 won, 0 draw, -1 lost; drawReason: the game's DrawReason
  // (1 stalemate .. 5 agreement). The other figures are those the grants will need.
  void showEndGame(int32_t isPuzzle, int32_t endGameResult, int32_t drawReason, int32_t xpReward,
                   bool userWhite, int32_t gameDifficulty, int32_t nPuzzlesDone, int32_t nGamesWin,
                   int32_t nGamesCompleted, int32_t nAdsSeen, int32_t nHintsUsed, int32_t puzzleIndex);

  // The title key of a result, and the title key of a draw's reason (empty outside 1 to 5).
  static std::string titleKey(int32_t isPuzzle, int32_t endGameResult);
  static std::string drawReasonKey(int32_t drawReason);

  void onCrossButtonClick();
  void onNextPuzzleButtonClick();
  void onChallengesButtonClick();
  void onTryAgainButtonClick();
  void onNextIAButtonClick();
  void onNewGameButtonClick();
  void onMenuButtonClick();
  void callAllowNotifications();

 private:
  int32_t _isPuzzle = kGame;
};

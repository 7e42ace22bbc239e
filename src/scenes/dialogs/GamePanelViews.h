#pragma once

#include "ChessGame/dialogs/CancelMenuPanel.h"
#include "ChessGame/dialogs/ConfirmGamePanel.h"
#include "ChessGame/dialogs/ContinueGamePopup.h"
#include "ChessGame/dialogs/GameWinPanel.h"
#include "ChessGame/dialogs/PuzzleGamePanels.h"
#include "platform/ui/Selectable.h"
#include "scenes/kit/Popup.h"

namespace scenes {

// The panels of the game screen, each on a popup frame over `screen`, hidden until the screen shows them.
ResetGamePanel& resetGamePanel(platform::GameObject& screen);
QuitGamePanel& quitGamePanel(platform::GameObject& screen);
CancelMenuPanel& cancelMenuPanel(platform::GameObject& screen);

// The goal's texts are the game screen's to write (the title and two lines).
struct PuzzleIntroView {
  PuzzleIntroGamePanel* panel = nullptr;
  platform::ui::Text* title = nullptr;
  platform::ui::Text* content = nullptr;
  platform::ui::Text* content1 = nullptr;
};
PuzzleIntroView puzzleIntroPanel(platform::GameObject& screen);
PuzzleLosePanel& puzzleLosePanel(platform::GameObject& screen);
// The won game's panel, inactive: the scene may show it, the game screen only hides it.
GameWinPanel& gameWinPanel(platform::GameObject& screen);

// The home screen binds the two answers.
struct ContinueGameView {
  ContinueGamePopup* popup = nullptr;
  platform::ui::Button* continueButton = nullptr;
  platform::ui::Button* newGameButton = nullptr;
};
// Inactive until the home screen activates it.
ContinueGameView continueGamePopup(platform::GameObject& screen);

// A popup shown by activating its object (the draw offer, the stalemate explanations): its answers are
// the screen's to bind; the cross and the shade close nothing, so that an answer is always given.
struct AnswerPopupView {
  platform::GameObject* root = nullptr;
  platform::ui::Button* yes = nullptr;
  platform::ui::Button* no = nullptr;
  // The stalemate-undo offer's advert mark on its undo button, shown when the undo costs an advert.
  platform::GameObject* rewarded = nullptr;
};
// The computer offers a draw: accept (yes) or refuse (no).
AnswerPopupView drawProposalPopup(platform::GameObject& screen);
// The user's move would stalemate the computer: take it back (yes) or keep it (no).
AnswerPopupView stalemateAllyPopup(platform::GameObject& screen);
// The computer stalemated the user: what a stalemate is; one OK (yes).
AnswerPopupView stalemateOpponentPopup(platform::GameObject& screen);

}  // namespace scenes

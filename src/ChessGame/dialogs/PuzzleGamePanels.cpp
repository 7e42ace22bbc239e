/*
 * Subscribes whatever buttons() lists, so a button left out of that list would not hide its panel.
 */
#include "ChessGame/dialogs/PuzzleGamePanels.h"

void HidingGamePanel::SubscribeToEvents() {
  onClickOf(buttons(), [this] { Hide(); });
}

std::vector<platform::ui::Button*> PuzzleIntroGamePanel::buttons() const {
  return {_panelButton, _noButton, _yesButton};
}

std::vector<platform::ui::Button*> PuzzleLosePanel::buttons() const {
  return {_panelButton, _closeButton, _tryAgainButton, _menuButton};
}

#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Selectable.h"

class ChessBoardObject;
class ChessCustomBoard;
class PopupFadeInActiveSetter;

// The shop's preview: a board skin and a piece set on the start position, in a popup of its own.
class PreviewBoardPopup : public platform::Clonable<PreviewBoardPopup> {
 public:
  ChessCustomBoard* chessCustomBoard = nullptr;
  ChessBoardObject* chessBoardObject = nullptr;
  // Shows and hides the popup; without it the popup's object is switched.
  PopupFadeInActiveSetter* fader = nullptr;
  platform::ui::Button* closeButton = nullptr;

  PreviewBoardPopup() = default;
  PreviewBoardPopup(const PreviewBoardPopup& other);
  void remapAfterClone(const platform::CloneMap& map) override;

  // An empty boardId shows the player's own board; an empty themeId the player's own pieces.
  void showChessBoard(const std::string& boardId, const std::string& themeId);
  // Every active piece widget under the preview board takes the theme and is shown, or is hidden.
  void EnableChessBoardPieces(bool enable, const std::string& themeId);
  void onCrossButtonClicked();

 protected:
  void onStarted() override;

 private:
  platform::Subscription _close;
};

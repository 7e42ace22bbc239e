/*
 * Hands the chosen board and pieces to the preview's board objects, opens the popup and sets up
 * the start position. Opening and closing go through the fader if there is one, and otherwise
 * switch the object itself. The piece widgets are found by walking the object tree, so they
 * needn't be registered here.
 */
#include "ChessGame/PreviewBoardPopup.h"

#include <functional>

#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/ChessCustomBoard.h"
#include "ChessGame/ChessPieceObject.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "UI/Animated/PopupFadeInActiveSetter.h"
#include "chessapi/Fen.h"
#include "platform/scene/Clone.h"

// These pointers still refer to the original's objects until remapAfterClone() has run; the close
// subscription isn't copied.
PreviewBoardPopup::PreviewBoardPopup(const PreviewBoardPopup& other)
    : Clonable(other),
      chessCustomBoard(other.chessCustomBoard),
      chessBoardObject(other.chessBoardObject),
      fader(other.fader),
      closeButton(other.closeButton) {}

void PreviewBoardPopup::remapAfterClone(const platform::CloneMap& map) {
  chessCustomBoard = map.map(chessCustomBoard);
  chessBoardObject = map.map(chessBoardObject);
  fader = map.map(fader);
  closeButton = map.map(closeButton);
}

void PreviewBoardPopup::onStarted() {
  if (closeButton != nullptr)
    _close = closeButton->onClick().subscribeScoped([this] { onCrossButtonClicked(); });
}

void PreviewBoardPopup::showChessBoard(const std::string& boardId, const std::string& themeId) {
  if (chessCustomBoard != nullptr) {
    chessCustomBoard->playerPrefsLinked = boardId.empty();
    chessCustomBoard->_boardItemId = boardId;
  }
  if (chessBoardObject != nullptr) chessBoardObject->themeId = themeId;
  if (fader != nullptr)
    fader->showPopup(true);
  else
    gameObject().setActive(true);
  // Has to follow the opening: the walk stops at objects that aren't active in the hierarchy, so
  // in a closed popup it would reach no widget.
  EnableChessBoardPieces(true, themeId);
  if (chessBoardObject != nullptr) chessBoardObject->setFen(tarnlock::Fen::startpos().toString());
}

void PreviewBoardPopup::EnableChessBoardPieces(bool enable, const std::string& themeId) {
  if (chessBoardObject == nullptr) return;
  std::function<void(platform::GameObject&)> walk = [&](platform::GameObject& object) {
    // An inactive object ends the walk for its whole branch, leaving the widgets below it
    // untouched.
    if (!object.activeInHierarchy()) return;
    if (auto* widget = object.getComponent<ChessPieceObject>()) {
      widget->themeId = themeId;
      if (enable)
        widget->Show();
      else
        widget->Hide();
    }
    for (platform::GameObject* child : object.children()) walk(*child);
  };
  walk(chessBoardObject->gameObject());
}

void PreviewBoardPopup::onCrossButtonClicked() {
  if (fader != nullptr) {
    fader->closePopup(true, true);
  } else {
    AudioManager::playSound(*this, AudioManager::Sound::click);
    gameObject().setActive(false);
  }
  EnableChessBoardPieces(false, "");
}

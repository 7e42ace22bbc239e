#pragma once

#include <functional>

#include "chessapi/Piece.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

class ChessPieceButton;

// The promotion chooser: queen, rook, knight and bishop buttons (always white pictures, the queen
// preselected on every opening) over a dark backdrop, and an OK button that confirms.
class ChessPromotionPanel : public platform::Clonable<ChessPromotionPanel> {
 public:
  static constexpr float kBackdropOpacity = 212.0f / 255.0f;

  platform::ui::Image* _bg = nullptr;
  ChessPieceButton* _queen = nullptr;
  ChessPieceButton* _rook = nullptr;
  ChessPieceButton* _knight = nullptr;
  ChessPieceButton* _bishop = nullptr;
  platform::ui::Button* _okButton = nullptr;
  std::function<void()> onOk;

  ChessPromotionPanel() = default;
  ChessPromotionPanel(const ChessPromotionPanel& other);
  void remapAfterClone(const platform::CloneMap& map) override;

  void initPromotedPiecesButtonsActions();
  void showPromotionPanel(bool isWhiteTurn);
  tarnlock::Piece getPromotedPiece() const;
  void onOkClicked();
  void hidePromotionPanel();

 protected:
  void onStarted() override;

 private:
  void setPieces();

  bool _isWhiteTurn = true;
  platform::Subscription _okClick;
};

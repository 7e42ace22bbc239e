#pragma once

#include <functional>

#include "chessapi/Piece.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

class ChessPieceObject;

// A piece in a button that behaves as one of a group of radio buttons among its siblings.
class ChessPieceButton : public platform::Clonable<ChessPieceButton> {
 public:
  platform::ui::Image* _bgHollow = nullptr;
  platform::ui::Image* _bgFull = nullptr;
  platform::ui::Button* _button = nullptr;
  std::function<void()> onSelect;

  ChessPieceButton() = default;
  ChessPieceButton(const ChessPieceButton& other);
  void remapAfterClone(const platform::CloneMap& map) override;

  void setSelected(bool selected, bool notify, bool animate);
  bool isSelected() const { return _isSelected; }
  void onButtonClicked();
  void setPiece(tarnlock::Piece piece);
  tarnlock::Piece getPiece() const;

 protected:
  void onStarted() override;
  void onDestroyed() override { _click.reset(); }

 private:
  ChessPieceObject* pieceWidget() const;

  bool _isSelected = false;
  platform::Subscription _click;
};

#pragma once

#include <functional>

#include "Quillmarsh/utils/animation/AnimatedValue.h"
#include "chessapi/Piece.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

class ChessPieceObject;

// A piece in a button that behaves as one of a group of radio buttons among its siblings. It is flat or
// in relief, fixed when it starts: its own pictures of either style (each in an unselected and a selected
// version, cross-faded) and the piece widget below it, if any, which shows the player's set of that style.
class ChessPieceButton : public platform::Clonable<ChessPieceButton> {
 public:
  enum class Force2DPiece { no_force = 0, force_2D = 1, force_3D = 2 };

  platform::ui::Image* _bgHollow = nullptr;
  platform::ui::Image* _bgFull = nullptr;
  platform::ui::Image* _piece2D = nullptr;
  platform::ui::Image* _piece2DSelected = nullptr;
  platform::ui::Image* _piece = nullptr;
  platform::ui::Image* _pieceSelected = nullptr;
  // The style asked for; no_force follows the player's preference when the button starts.
  Force2DPiece is2D = Force2DPiece::no_force;
  platform::ui::Button* _button = nullptr;
  std::function<void()> onSelect;

  ChessPieceButton() = default;
  ChessPieceButton(const ChessPieceButton& other);
  void remapAfterClone(const platform::CloneMap& map) override;

  void set2DPiece(bool piece2D);
  bool isShowing2D() const { return _is2D == Force2DPiece::force_2D; }
  void setSelected(bool selected, bool notify, bool animate);
  bool isSelected() const { return _isSelected; }
  void onButtonClicked();
  void setPiece(tarnlock::Piece piece);
  tarnlock::Piece getPiece() const;

 protected:
  void onStarted() override;
  void onFixedUpdate() override;
  void onDestroyed() override { _click.reset(); }

 private:
  ChessPieceObject* pieceWidget() const;
  void applyStyle();
  void updateSelectedState();

  Force2DPiece _is2D = Force2DPiece::no_force;
  bool _isSelected = false;
  AnimatedValue _rSelected_;
  platform::Subscription _click;
};

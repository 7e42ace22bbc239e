#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

class ChessBoardObject;
class QmGridLayout;
class QmGridLayoutPosition;

// The beginner's hand: it fades in over a square and presses it, or travels from a piece to where it
// should go. It sits in a grid laid over the board's squares.
class ChessHandHint : public platform::Clonable<ChessHandHint> {
 public:
  enum class Type { hidden = 0, src_shown = 1, move_shown = 2 };
  // The timelines, in seconds from the start of a showing.
  static constexpr double kFadeSeconds = 0.3, kPressAt = 0.8, kMoveDelay = 1.5, kMoveSeconds = 1.0;
  static constexpr double kSourceShownEnd = 2.0, kMoveShownEnd = 3.0;

  ChessBoardObject* chessBoardObject = nullptr;
  QmGridLayout* gridLayout = nullptr;
  QmGridLayoutPosition* gridLayoutPosition = nullptr;
  platform::ui::Image* fingerUp = nullptr;
  platform::ui::Image* fingerDown = nullptr;
  std::string srcStr, destStr;
  Type type = Type::hidden;

  ChessHandHint() = default;
  ChessHandHint(const ChessHandHint& other);
  void remapAfterClone(const platform::CloneMap& map) override;

  void setShownType(Type shown, std::string src, std::string dest);
  void onAnimate();
  void onTriggerSourceClick();
  void onAnimationEnd();
  Type shownType() const { return _type; }
  // Travel progress 0 to 1.
  float rMove() const;
  void setChessHandHintBounds(float x, float y, float w, float h);

 protected:
  void onUpdate() override;

 private:
  void advance(double seconds);

  Type _type = Type::hidden;
  double _elapsed = 0;
  bool _pressed = false;
};

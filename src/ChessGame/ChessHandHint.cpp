/*
 * Runs the hand's timeline from a single clock, _elapsed, which setShownType resets and onUpdate
 * moves forward. Each update sets the finger pictures, presses the source square once when its
 * time comes, moves the hand during a travel and hides it at the end. The squares are kept as text
 * and parsed again whenever the hand is placed.
 */
#include "ChessGame/ChessHandHint.h"

#include <algorithm>

#include "ChessGame/ChessBoardObject.h"
#include "Quillmarsh/layout/QmGridLayout.h"
#include "Quillmarsh/layout/QmGridLayoutPosition.h"
#include "chessapi/Position.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

// The squares, the type and the clock are left out, so a clone starts hidden with no showing in
// progress.
ChessHandHint::ChessHandHint(const ChessHandHint& other)
    : Clonable(other),
      chessBoardObject(other.chessBoardObject),
      gridLayout(other.gridLayout),
      gridLayoutPosition(other.gridLayoutPosition),
      fingerUp(other.fingerUp),
      fingerDown(other.fingerDown) {}

void ChessHandHint::remapAfterClone(const platform::CloneMap& map) {
  chessBoardObject = map.map(chessBoardObject);
  gridLayout = map.map(gridLayout);
  gridLayoutPosition = map.map(gridLayoutPosition);
  fingerUp = map.map(fingerUp);
  fingerDown = map.map(fingerDown);
}

// Sets type and _type together; a difference between them is how onUpdate detects a change made
// through the public field. The strings come by value, so onUpdate can pass in srcStr and destStr
// themselves. The last two calls draw the starting state at once, transparent and on the source,
// before time passes.
void ChessHandHint::setShownType(Type shown, std::string src, std::string dest) {
  type = _type = shown;
  srcStr = std::move(src);
  destStr = std::move(dest);
  _elapsed = 0;
  _pressed = false;
  if (shown != Type::hidden) gameObject().setActive(true);
  advance(0);
  onAnimate();
}

float ChessHandHint::rMove() const {
  if (_type != Type::move_shown) return 0;
  // At 2.0 s the travel is (2.0 - 1.5) / 1.0 = 0.5 done; at 1.0 s the raw value is -0.5 and is
  // clamped to 0.
  return static_cast<float>(std::clamp((_elapsed - kMoveDelay) / kMoveSeconds, 0.0, 1.0));
}

void ChessHandHint::onAnimate() {
  if (_type == Type::hidden) return;
  const tarnlock::Position s = tarnlock::Position::fromString(srcStr);
  const tarnlock::Position d = tarnlock::Position::fromString(destStr);
  // Both squares must be valid even for a showing without travel; otherwise the hand keeps its
  // last bounds.
  if (!s.isValid() || !d.isValid()) return;
  const float r = rMove();
  // From x 4 to x 6 at r 0.5 this gives 4 + 2 * 0.5 = 5, and fractions put the hand between cells.
  setChessHandHintBounds(static_cast<float>(s.getX()) + static_cast<float>(d.getX() - s.getX()) * r,
                         static_cast<float>(s.getY()) + static_cast<float>(d.getY() - s.getY()) * r, 1, 1);
}

void ChessHandHint::setChessHandHintBounds(float x, float y, float w, float h) {
  if (gridLayoutPosition == nullptr || gridLayout == nullptr) return;
  gridLayoutPosition->x = x;
  gridLayoutPosition->y = y;
  gridLayoutPosition->w = w;
  gridLayoutPosition->h = h;
  gridLayout->resized();
}

void ChessHandHint::onTriggerSourceClick() {
  if (chessBoardObject != nullptr)
    chessBoardObject->touchPosition(tarnlock::Position::fromString(srcStr), false);
}

void ChessHandHint::onAnimationEnd() {
  setShownType(Type::hidden, {}, {});
}

// The hand's pictures: it fades in, presses the source, lifts and (for a move) travels.
void ChessHandHint::advance(double seconds) {
  _elapsed += seconds;
  const float alpha = static_cast<float>(std::clamp(_elapsed / kFadeSeconds, 0.0, 1.0));
  const bool down = _elapsed >= kPressAt && _elapsed < kMoveDelay;
  if (fingerUp != nullptr) fingerUp->color = {1, 1, 1, down ? 0.0f : alpha};
  if (fingerDown != nullptr) fingerDown->color = {1, 1, 1, down ? alpha : 0.0f};
}

void ChessHandHint::onUpdate() {
  if (type != _type) setShownType(type, srcStr, destStr);
  if (_type == Type::hidden) {
    if (gameObject().activeSelf()) gameObject().setActive(false);
    return;
  }
  platform::Scene* scene = gameObject().scene();
  advance(scene != nullptr && scene->runtime() != nullptr ? scene->runtime()->time().unscaledDeltaTime() : 0);
  if (!_pressed && _elapsed >= kPressAt) {
    // Set before the click, so a new showing started from within it keeps its own cleared flag.
    _pressed = true;
    onTriggerSourceClick();
  }
  if (_type == Type::move_shown) onAnimate();
  if (_elapsed >= (_type == Type::move_shown ? kMoveShownEnd : kSourceShownEnd)) onAnimationEnd();
}

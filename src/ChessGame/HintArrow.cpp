/*
 * Turns a square offset into a direction and the direction into a rotation, plus a mirrored scale
 * for knight arrows. The public direction is the wish and _direction what was last applied;
 * apply() compares the two, at once or from onUpdate(). isKnight picks the tables, because names
 * such as top_left occur in both kinds with different angles.
 */
#include "ChessGame/HintArrow.h"

#include <cmath>
#include <optional>

#include "platform/ui/RectTransform.h"

namespace {

using Direction = HintArrow::DirectionType;

// Only the signs count, so (3, 1) gives bottom_right just as (1, 1) does. Only (0, 0) has no
// direction.
std::optional<Direction> straightDirection(int x, int y) {
  if (x > 0) return y > 0 ? Direction::bottom_right : y < 0 ? Direction::top_right : Direction::right;
  if (x < 0) return y > 0 ? Direction::bottom_left : y < 0 ? Direction::top_left : Direction::left;
  if (y > 0) return Direction::bottom;
  if (y < 0) return Direction::top;
  return std::nullopt;
}

std::optional<Direction> knightDirection(int x, int y) {
  struct Jump {
    int x, y;
    Direction direction;
  };
  // The first word of a name is the long leg: top_left is two up and one left, left_top two left
  // and one up. Offsets must match exactly, as (2, 2) is no jump.
  static constexpr Jump kJumps[] = {{-1, -2, Direction::top_left},   {-2, -1, Direction::left_top},
                                    {-1, 2, Direction::bottom_left}, {-2, 1, Direction::left_bottom},
                                    {1, 2, Direction::bottom_right}, {2, 1, Direction::right_bottom},
                                    {1, -2, Direction::top_right},   {2, -1, Direction::right_top}};
  for (const Jump& jump : kJumps) {
    if (jump.x == x && jump.y == y) return jump.direction;
  }
  return std::nullopt;
}

// Degrees counter-clockwise from pointing up; none for the knight jumps.
std::optional<float> straightAngle(Direction direction) {
  switch (direction) {
    case Direction::top:
      return 0.0f;
    case Direction::top_left:
      return 45.0f;
    case Direction::left:
      return 90.0f;
    case Direction::bottom_left:
      return 135.0f;
    case Direction::bottom:
      return 180.0f;
    case Direction::bottom_right:
      return 225.0f;
    case Direction::right:
      return 270.0f;
    case Direction::top_right:
      return 315.0f;
    default:
      return std::nullopt;
  }
}

struct KnightTurn {
  float angle;
  bool mirrorLeftRight, mirrorTopBottom;
};

// The knight picture goes two up and one to the right at 0 degrees; none for the straight directions.
std::optional<KnightTurn> knightTurn(Direction direction) {
  // Four jumps are plain turns of the picture; the other four can't be reached by turning alone
  // and need a mirror as well.
  switch (direction) {
    case Direction::top_right:
      return KnightTurn{0, false, false};
    case Direction::top_left:
      return KnightTurn{0, true, false};
    case Direction::bottom_left:
      return KnightTurn{180, false, false};
    case Direction::bottom_right:
      return KnightTurn{180, true, false};
    case Direction::right_bottom:
      return KnightTurn{-90, false, false};
    case Direction::right_top:
      return KnightTurn{-90, false, true};
    case Direction::left_top:
      return KnightTurn{90, false, false};
    case Direction::left_bottom:
      return KnightTurn{90, false, true};
    default:
      return std::nullopt;
  }
}

}  // namespace

void HintArrow::updateDirection(int xOffset, int yOffset, bool async) {
  const std::optional<Direction> next =
      isKnight ? knightDirection(xOffset, yOffset) : straightDirection(xOffset, yOffset);
  if (next) direction = *next;
  if (!async) apply();
}

void HintArrow::onUpdate() {
  apply();
}

void HintArrow::apply() {
  // Makes the call on each frame cheap. Both fields start at top, so an arrow first pointed
  // straight up keeps the rotation it was placed with.
  if (direction == _direction) return;
  _direction = direction;
  updateRotation();
}

void HintArrow::updateRotation() {
  auto* rect = gameObject().getComponent<platform::ui::RectTransform>();
  if (rect == nullptr) return;
  if (!isKnight) {
    if (const std::optional<float> angle = straightAngle(_direction)) rect->setLocalRotation(*angle);
    return;
  }
  const std::optional<KnightTurn> turn = knightTurn(_direction);
  if (!turn) return;
  // A half turn about a screen axis through the arrow, after the turn, is a mirror across that axis. The
  // rectangle mirrors its picture before turning it, and mirroring after a turn by a is mirroring before
  // a turn by -a.
  const bool mirrored = turn->mirrorLeftRight || turn->mirrorTopBottom;
  // For right_top the entry is -90 with a top-bottom mirror: the picture is flipped to two down
  // and one right, then turned by +90, which gives two right and one up.
  rect->setLocalRotation(mirrored ? -turn->angle : turn->angle);
  const platform::ui::Vec2 scale = rect->localScale();
  // The absolute value keeps the arrow's size but drops the sign left by an earlier mirrored jump;
  // otherwise mirrors would carry over from one direction to the next.
  rect->setLocalScale({std::abs(scale.x) * (turn->mirrorLeftRight ? -1.0f : 1.0f),
                       std::abs(scale.y) * (turn->mirrorTopBottom ? -1.0f : 1.0f)});
}

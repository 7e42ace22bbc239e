#pragma once

#include <cstdint>

// The review of a finished game's move list: first, previous, next, last, and autoplay, which steps
// forward every 1200 ms on the clock its caller passes and stops by itself at the last move. It only
// says what the board must show; the game screen plays it there.
class MoveReview {
 public:
  static constexpr int64_t kStepMillis = 1200;

  // What the board must do to show the review's position.
  struct Step {
    enum class Kind { none, forward, jump };
    Kind kind = Kind::none;
    // The move whose result shows; -1 for the position before the first move. A forward step plays this
    // move animated on the position shown; a jump sets the position before it and plays it at once.
    int32_t index = -1;
    bool operator==(const Step&) const = default;
  };

  // A review of `count` recorded moves, standing after move `index` (-1: before the first).
  void reset(int32_t count, int32_t index);
  int32_t index() const { return _index; }
  bool playing() const { return _playing; }

  // Shows the position after move `iMove`; nothing for an index outside -1 .. count - 1.
  Step gotoMove(int32_t iMove);
  Step first() { return gotoMove(-1); }
  Step previous() { return gotoMove(_index - 1); }
  Step last() { return gotoMove(_count - 1); }
  // One move on; reaching the last move ends autoplay.
  Step next();
  // Autoplay on or off; switched on at the last move, it starts again from the first position.
  Step togglePlay();
  // Called each frame while the review shows: the step autoplay takes now, if one is due (the first at
  // once, then one every kStepMillis).
  Step frame(int64_t nowMillis);

 private:
  int32_t _count = 0;
  int32_t _index = -1;
  bool _playing = false;
  bool _stepped = false;
  int64_t _lastPlayTime = 0;
};

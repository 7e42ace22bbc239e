/*
 * Keeps a cursor in the move list and answers each request with a Step; after reset(), only
 * gotoMove() moves the cursor.
 */
#include "ChessGame/commands/MoveReview.h"

void MoveReview::reset(int32_t count, int32_t index) {
  _count = count;
  _index = index;
  _playing = false;
  _stepped = false;
}

MoveReview::Step MoveReview::gotoMove(int32_t iMove) {
  if (iMove < -1 || iMove >= _count) return {};
  const bool forward = iMove == _index + 1;
  _index = iMove;
  return {forward ? Step::Kind::forward : Step::Kind::jump, iMove};
}

MoveReview::Step MoveReview::next() {
  const Step step = gotoMove(_index + 1);
  // Autoplay is on here, so togglePlay() switches it off and doesn't reach its restart from the
  // first position.
  if (_index == _count - 1 && _playing) togglePlay();
  return step;
}

MoveReview::Step MoveReview::togglePlay() {
  _playing = !_playing;
  _stepped = false;
  if (_playing && _index == _count - 1) return first();
  return {};
}

MoveReview::Step MoveReview::frame(int64_t nowMillis) {
  if (!_playing || (_stepped && nowMillis - _lastPlayTime < kStepMillis)) return {};
  _stepped = true;
  _lastPlayTime = nowMillis;
  return next();
}

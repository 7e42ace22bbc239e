/*
 * Converts between board coordinates and square text; text that is not exactly two characters long
 * gives the no-square value.
 */
#include "chessapi/Position.h"

namespace tarnlock {

std::string Position::XYToString(std::int32_t x, std::int32_t y) {
  // Row 0 is rank 8: (4, 6) gives "e2", while (4, 9) gives "e?".
  const char file = x >= 0 && x < 8 ? static_cast<char>('a' + x) : '?';
  const char rank = y >= 0 && y < 8 ? static_cast<char>('8' - y) : '?';
  if (file == '?' && rank == '?') return "?";
  return {file, rank};
}

Position Position::fromString(const std::string& position) {
  if (position.size() != 2) return {};
  return fromCharXY(position[0], position[1]);
}

}  // namespace tarnlock

#include "chessapi/Piece.h"

namespace tarnlock {

namespace {

constexpr std::array<Piece, 14> buildSharedPieces() {
  std::array<Piece, 14> pieces{};
  for (int i = 0; i < 14; ++i) {
    pieces[static_cast<std::size_t>(i)] = Piece(static_cast<Piece::Type>(i - Piece::CacheOffset), i > 7);
  }
  return pieces;
}

}  // namespace

// Built at compile time, so it is ready before any other static initialiser can ask for a piece.
constinit const std::array<Piece, 14> Piece::_cachedPieces = buildSharedPieces();

char Piece::toChar() const {
  if (_p == EMPTY || !isValid()) return '\0';
  if (_p == STAR) return 's';
  const auto kind = static_cast<std::size_t>(kindOf(_p));
  return _p > 0 ? _w[kind] : _b[kind];
}

std::string Piece::toString() const { return isEmpty() ? std::string() : std::string(1, toChar()); }

char Piece::toCharFromType(Type t) {
  if (t == EMPTY) return '\0';
  if (t == STAR) return 's';
  const std::int32_t kind = kindOf(t);
  const auto index = static_cast<std::size_t>(kind < 7 ? kind : 0);
  return t > 0 ? _w[index] : _b[index];
}

}  // namespace tarnlock

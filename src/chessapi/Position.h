#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tarnlock {

// A board square: file 0..7 (a..h) and row 0..7 counted from rank 8, so a8 is (0, 0) and h1 is (7, 7).
// -1 in a field means no square. A plain value: move generation copies it in its innermost loops.
class Position {
 public:
  // Every cell by its square text, numbered in board order (rank 8 first, files a to h).
  enum pos_t : std::int32_t {
    none = -1,
    a8, b8, c8, d8, e8, f8, g8, h8,
    a7, b7, c7, d7, e7, f7, g7, h7,
    a6, b6, c6, d6, e6, f6, g6, h6,
    a5, b5, c5, d5, e5, f5, g5, h5,
    a4, b4, c4, d4, e4, f4, g4, h4,
    a3, b3, c3, d3, e3, f3, g3, h3,
    a2, b2, c2, d2, e2, f2, g2, h2,
    a1, b1, c1, d1, e1, f1, g1, h1,
  };

  static constexpr std::int32_t LEFT = -1;
  static constexpr std::int32_t RIGHT = 1;
  static constexpr std::int32_t UP = -1;
  static constexpr std::int32_t DOWN = 1;

  constexpr Position() = default;
  constexpr Position(std::int32_t x, std::int32_t y) : _x(x), _y(y) {}
  constexpr explicit Position(pos_t cell) : Position(fromCellIndex(cell)) {}
  explicit Position(const std::string& text) : Position(fromString(text)) {}

  constexpr std::int32_t getX() const { return _x; }
  constexpr std::int32_t getY() const { return _y; }
  constexpr void setX(std::int32_t x) { _x = x; }
  constexpr void setY(std::int32_t y) { _y = y; }
  constexpr void addXY(std::int32_t x, std::int32_t y) {
    _x += x;
    _y += y;
  }
  static constexpr void UpdatePostion(Position& pos, std::int32_t x, std::int32_t y) {
    pos._x = x;
    pos._y = y;
  }

  constexpr bool isValid() const { return _x >= 0 && _x < 8 && _y >= 0 && _y < 8; }
  constexpr Position withOffset(std::int32_t x, std::int32_t y) const { return {_x + x, _y + y}; }
  constexpr Position withOffsetTemp(std::int32_t x, std::int32_t y) const { return withOffset(x, y); }

  constexpr std::int32_t toCellIndex() const { return isValid() ? _x + 8 * _y : -1; }
  static constexpr std::int32_t GET_POS(std::int32_t x, std::int32_t y) { return Position(x, y).toCellIndex(); }
  static constexpr std::int32_t GET_X(std::int32_t i) { return i >= 0 && i < 64 ? i % 8 : -1; }
  static constexpr std::int32_t GET_Y(std::int32_t i) { return i >= 0 && i < 64 ? i / 8 : -1; }
  static constexpr Position fromCellIndex(std::int32_t i) { return {GET_X(i), GET_Y(i)}; }

  // File in the high four bits, row in the low four; every invalid square gives 0.
  constexpr std::uint8_t toByte() const { return isValid() ? static_cast<std::uint8_t>(_x * 16 + _y) : 0; }
  static constexpr Position fromByte(std::uint8_t c) { return {c >> 4, c & 0x0F}; }

  std::string toString() const { return XYToString(_x, _y); }
  static std::string XYToString(std::int32_t x, std::int32_t y);
  static Position fromString(const std::string& position);
  static constexpr Position fromCharXY(char x, char y) {
    const std::int32_t file = fromCharX(x);
    const std::int32_t row = fromCharY(y);
    return file < 0 || row < 0 ? Position() : Position(file, row);
  }
  static constexpr std::int32_t fromCharX(char c) { return c >= 'a' && c <= 'h' ? c - 'a' : -1; }
  static constexpr std::int32_t fromCharY(char c) { return c >= '1' && c <= '8' ? '8' - c : -1; }

  static constexpr Position first() { return {0, 0}; }
  static constexpr Position begin() { return first(); }
  static constexpr Position last() { return {7, 7}; }
  static constexpr Position end() { return {}; }
  static constexpr Position zero() { return first(); }
  static constexpr Position xy(std::int32_t x, std::int32_t y) { return {x, y}; }
  static constexpr Position getTemporary(std::int32_t x, std::int32_t y) { return {x, y}; }

  // Neighbours in board order; forward from h1 and back from a8 reach none, back from none reaches h1.
  constexpr Position next() const {
    if (_x < 7) return {_x + 1, _y};
    if (_y < 7) return {0, _y + 1};
    return {};
  }
  constexpr Position previous() const {
    if (_x >= 1) return {_x - 1, _y};
    if (_y >= 1) return {7, _y - 1};
    if (*this == Position()) return last();
    return {};
  }
  constexpr Position& operator++() { return *this = next(); }
  constexpr Position& operator--() { return *this = previous(); }

  constexpr bool isWhiteCell() const { return (_x + _y) % 2 == 0; }

  constexpr Position operator+(const Position& o) const { return {_x + o._x, _y + o._y}; }
  constexpr Position operator-(const Position& o) const { return {_x - o._x, _y - o._y}; }
  constexpr bool operator==(const Position& o) const { return _x == o._x && _y == o._y; }
  constexpr bool operator!=(const Position& o) const { return !(*this == o); }
  // By file, then by row: not board order.
  constexpr bool operator<(const Position& o) const { return _x != o._x ? _x < o._x : _y < o._y; }
  constexpr bool operator>(const Position& o) const { return *this != o && !(*this < o); }

 private:
  std::int32_t _x = -1;
  std::int32_t _y = -1;
};

// Walks `count` squares in board order from a start square. The walk moves the iterator's own current
// square, so a second walk continues where the first one stopped.
class PositionIterator {
 public:
  PositionIterator(Position start, std::int32_t count) : _current(start), _count(count) {}

  class Walk {
   public:
    Walk(PositionIterator* owner, std::int32_t step) : _owner(owner), _step(step) {}
    Position operator*() const { return _owner->_current; }
    Walk& operator++() {
      ++_owner->_current;
      ++_step;
      return *this;
    }
    bool operator==(const Walk& o) const { return _step == o._step; }
    bool operator!=(const Walk& o) const { return !(*this == o); }

   private:
    PositionIterator* _owner;
    std::int32_t _step;
  };

  Walk begin() { return {this, 0}; }
  Walk end() { return {this, _count > 0 ? _count : 0}; }

 private:
  Position _current;
  std::int32_t _count;
};

}  // namespace tarnlock

template <>
struct std::hash<tarnlock::Position> {
  std::size_t operator()(const tarnlock::Position& p) const noexcept {
    return std::hash<std::int64_t>()((static_cast<std::int64_t>(p.getX()) << 32) ^ (p.getY() & 0xFFFFFFFF));
  }
};

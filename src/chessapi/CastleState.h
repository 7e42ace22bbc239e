/*
 * Stores castling rights as a set of four independent bits in one small value. Adding, removing
 * and testing rights are bit operations on that value, and equality and the hash rest on it too,
 * so a state can serve as a key in hashed containers. It records rights only and knows nothing of
 * the pieces on the board.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace tarnlock {

// The castling rights a position still holds: Q and K for White's queen and king side, q and k for Black's.
class CastleState {
 public:
  // Each combination is named by its letters in the order Q, K, q, k.
  enum class state_t : std::uint8_t {
    // Each single right is one bit (Q 1, K 2, q 4, k 8) and a combination is their sum, so QKk is
    // 1 + 2 + 8 = 11. The bit operations below depend on these values.
    NOT_POSSIBLE = 0, Q = 1, K = 2, QK = 3, q = 4, Qq = 5, Kq = 6, QKq = 7,
    k = 8, Qk = 9, Kk = 10, QKk = 11, qk = 12, Qqk = 13, Kqk = 14, QKqk = 15,
  };

  constexpr CastleState() = default;
  constexpr CastleState(state_t state) : _state(state) {}  // implicit: a named combination is a rights value

  constexpr std::int32_t get() const { return static_cast<std::int32_t>(_state); }
  constexpr bool empty() const { return _state == state_t::NOT_POSSIBLE; }
  constexpr void add(state_t state) { _state = bits(get() | static_cast<std::int32_t>(state)); }
  // Removing a right that is not held changes nothing, so callers need not test first.
  constexpr void remove(state_t state) { _state = bits(get() & ~static_cast<std::int32_t>(state)); }
  // True only if every right in the argument is held: QK contains Q but not Qq. The empty state is
  // contained in any state.
  constexpr bool contains(CastleState castleState) const {
    return (get() & castleState.get()) == castleState.get();
  }
  constexpr bool canCastle(bool isWhite) const { return canShortCastle(isWhite) || canLongCastle(isWhite); }
  constexpr bool canShortCastle(bool isWhite) const { return has(isWhite ? state_t::K : state_t::k); }
  constexpr bool canLongCastle(bool isWhite) const { return has(isWhite ? state_t::Q : state_t::q); }

  static constexpr CastleState NOT_POSSIBLE() { return state_t::NOT_POSSIBLE; }
  static constexpr CastleState Q() { return state_t::Q; }
  static constexpr CastleState K() { return state_t::K; }
  static constexpr CastleState QK() { return state_t::QK; }
  static constexpr CastleState q() { return state_t::q; }
  static constexpr CastleState k() { return state_t::k; }
  static constexpr CastleState qk() { return state_t::qk; }
  static constexpr CastleState QKqk() { return state_t::QKqk; }
  static constexpr CastleState Qq() { return state_t::Qq; }
  static constexpr CastleState Kq() { return state_t::Kq; }
  static constexpr CastleState QKq() { return state_t::QKq; }
  static constexpr CastleState Qk() { return state_t::Qk; }
  static constexpr CastleState Kk() { return state_t::Kk; }
  static constexpr CastleState QKk() { return state_t::QKk; }
  static constexpr CastleState Qqk() { return state_t::Qqk; }
  static constexpr CastleState Kqk() { return state_t::Kqk; }

  constexpr bool operator==(const CastleState& o) const { return _state == o._state; }
  constexpr bool operator!=(const CastleState& o) const { return _state != o._state; }

 private:
  // The mask keeps the result within the sixteen named combinations.
  static constexpr state_t bits(std::int32_t value) { return static_cast<state_t>(value & 0x0F); }
  // Meant for a single right; given a combination it would be true if just one of them were held.
  constexpr bool has(state_t bit) const { return (get() & static_cast<std::int32_t>(bit)) != 0; }

  state_t _state = state_t::NOT_POSSIBLE;
};

}  // namespace tarnlock

template <>
struct std::hash<tarnlock::CastleState> {
  std::size_t operator()(const tarnlock::CastleState& c) const noexcept { return std::hash<int>()(c.get()); }
};

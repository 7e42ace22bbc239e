/*
 * Builds the whole key table on the first call of keys() and gives every caller that same table.
 */
#include "engines/corvane/Zobrist.h"

namespace corvane::zobrist {

namespace {

Keys makeKeys() {
  std::uint64_t state = 0x2545F4914F6CDD1DULL;
  auto next = [&state] {
    // splitmix64: well-spread keys from a simple counter.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  };
  Keys k{};
  for (auto& piece : k.piece)
    for (auto& square : piece) square = next();
  for (auto& c : k.castling) c = next();
  // Zero is neutral under XOR. The key drawn for index 0 is thrown away, so those after it keep
  // their values.
  k.castling[0] = 0;
  for (auto& f : k.enPassantFile) f = next();
  k.blackToMove = next();
  return k;
}

}  // namespace

const Keys& keys() {
  static const Keys k = makeKeys();
  return k;
}

}  // namespace corvane::zobrist

/*
 * Adds or subtracts a repeating key by byte index, so a resource must be passed whole, from its
 * first byte.
 */
#include "Quillmarsh/language/LanguageScrambler.h"

namespace language_scrambler {
namespace {

uint8_t keyAt(size_t index) {
  return static_cast<uint8_t>(kKey[index % kKey.size()]);
}

}  // namespace

std::vector<uint8_t> scramble(std::span<const uint8_t> plain) {
  std::vector<uint8_t> out(plain.size());
  for (size_t i = 0; i < plain.size(); ++i) out[i] = static_cast<uint8_t>(plain[i] + keyAt(i));
  return out;
}

std::string unscramble(std::span<const uint8_t> scrambled) {
  std::string out(scrambled.size(), '\0');
  // The cast back to eight bits undoes a wrap: 0x21 - 0x31 becomes 0xF0.
  for (size_t i = 0; i < scrambled.size(); ++i)
    out[i] = static_cast<char>(static_cast<uint8_t>(scrambled[i] - keyAt(i)));
  return out;
}

}  // namespace language_scrambler

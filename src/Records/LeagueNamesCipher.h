#pragma once

// The scrambling of the league names resource "usrnm": byte i is shifted by character i mod 36 of the key.
// It only keeps the names from being read as plain text in the shipped resources; it is not a secret.

#include <string>
#include <string_view>

namespace league_names {

inline constexpr std::string_view kKey = "5c1e9a07-4b3d-4f82-a6e1-0d9c7b2f8e14";

inline std::string scramble(std::string_view plain) {
  std::string out(plain);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) + kKey[i % kKey.size()]);
  return out;
}

inline std::string unscramble(std::string_view bytes) {
  std::string out(bytes);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) - kKey[i % kKey.size()]);
  return out;
}

}  // namespace league_names

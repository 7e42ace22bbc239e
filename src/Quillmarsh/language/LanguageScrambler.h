#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The shipped language resources are scrambled so that their texts are not plain in the package: each
// byte is the plain byte plus one character of a 64-character key (cycling from the first byte), mod 256.
namespace language_scrambler {

inline constexpr std::string_view kKey = "1c7c4adaf0d59d8d4e3446255fcdf3310f94515fd5c476fe2f77a54b555913fb";
static_assert(kKey.size() == 64);

std::vector<uint8_t> scramble(std::span<const uint8_t> plain);
std::string unscramble(std::span<const uint8_t> scrambled);

}  // namespace language_scrambler

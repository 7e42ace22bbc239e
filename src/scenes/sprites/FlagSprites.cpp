/*
 * Finds a flag's picture in two lookups: regionsByFlag inverts the parsed code-to-flag table, and
 * flagEmoji spells the found code as the emoji text the sprite store is asked for. When any step
 * finds nothing, makeFlag returns nullptr.
 */
#include "scenes/sprites/FlagSprites.h"

#include "Quillmarsh/language/RegionFlags.h"
#include "platform/io/Resources.h"
#include "platform/render/Sprites.h"
#include "scenes/sprites/SpriteNames.h"

namespace scenes::sprites {

std::unordered_map<std::string, std::string> regionsByFlag(std::string_view flagCountryText) {
  const RegionFlags table = RegionFlags::parse(flagCountryText, "");
  std::unordered_map<std::string, std::string> byFlag;
  // Where two codes share a flag, the first one iterated stays, since try_emplace leaves an
  // existing key alone.
  for (const auto& [code, flag] : table.byCode()) byFlag.try_emplace(flag, code);
  return byFlag;
}

std::optional<std::string> flagEmoji(std::string_view regionCode) {
  if (regionCode.size() != 2) return std::nullopt;
  std::string text;
  for (char c : regionCode) {
    // Folds case: 'B' (0x42) becomes 'b' (0x62). '@' and '[' fold to just outside a..z, so they
    // are still rejected.
    const char lower = static_cast<char>(c | 0x20);
    if (lower < 'a' || lower > 'z') return std::nullopt;
    // Regional indicator symbols U+1F1E6..U+1F1FF in UTF-8: F0 9F 87 A6..BF.
    text += "\xF0\x9F\x87";
    // "br" ends in 0xA7 and 0xB7; 'z' gives 0xBF, so the third byte never changes.
    text += static_cast<char>(0xA6 + (lower - 'a'));
  }
  return text;
}

std::shared_ptr<platform::render::Sprite> makeFlag(const std::string& rest) {
  // Read once, on the first flag drawn.
  static const std::unordered_map<std::string, std::string> regions =
      regionsByFlag(platform::Resources::loadText("flag-country").value_or(""));
  const auto region = regions.find(std::string(names::kFlagPrefix).append(rest));
  if (region == regions.end()) return nullptr;
  const std::optional<std::string> emoji = flagEmoji(region->second);
  if (!emoji) return nullptr;
  const platform::render::SpritePtr picture =
      platform::render::SpriteStore::shared().get(std::string("emoji/").append(*emoji));
  // A copy, since the store names the sprite it is given after the flag.
  return picture ? std::make_shared<platform::render::Sprite>(*picture) : nullptr;
}

}  // namespace scenes::sprites

/*
 * Ties name prefixes to the functions that draw sprites. One table, kMakers, serves two paths:
 * makers registered with the store try the prebuilt picture first and draw only without one, while
 * drawPicture always draws, which lets prebuilt::writeAll produce the files from the names in
 * fixedPictureNames.
 */
#include "scenes/sprites/SpriteMakers.h"

#include <array>
#include <utility>

#include "platform/render/Sprites.h"
#include "scenes/sprites/BoardSprites.h"
#include "scenes/sprites/FlagSprites.h"
#include "scenes/sprites/OverlaySprites.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/PrebuiltPictures.h"
#include "scenes/sprites/SpriteNames.h"

namespace scenes::sprites {
namespace {

using platform::render::Sprite;
using Maker = std::shared_ptr<Sprite> (*)(const std::string& rest);

const std::array<std::pair<std::string_view, Maker>, 6> kMakers{{
    {names::kPiecePrefix, makePiece},
    {names::kBoardPrefix, makeBoard},
    {names::kBoardThumbPrefix, makeBoardThumb},
    {names::kBackgroundPrefix, makeBackground},
    {names::kOverlayPrefix, makeOverlay},
    {names::kFlagPrefix, makeFlag},
}};

constexpr std::string_view kPieceLetters = "KQRBNPkqrbnp";

}  // namespace

void registerSpriteMakers() {
  auto& store = platform::render::SpriteStore::shared();
  for (const auto& entry : kMakers) {
    // Copied out: clang 14 cannot capture structured bindings.
    const std::string_view prefix = entry.first;
    const Maker maker = entry.second;
    store.registerMaker(std::string(prefix), [prefix, maker](const std::string& rest) {
      // The store passes only the part after the prefix, but the prebuilt index lists whole names,
      // so the name is joined again.
      std::string name(prefix);
      name += rest;
      if (std::shared_ptr<Sprite> made = prebuilt::load(name)) return made;
      return maker(rest);
    });
  }
}

std::shared_ptr<Sprite> drawPicture(const std::string& name) {
  // The longest prefix wins, as in the store: "board-thumb/" is not "board/".
  const std::pair<std::string_view, Maker>* chosen = nullptr;
  for (const auto& entry : kMakers) {
    if (name.starts_with(entry.first) && (!chosen || entry.first.size() > chosen->first.size()))
      chosen = &entry;
  }
  if (!chosen) return nullptr;
  std::shared_ptr<Sprite> sprite = chosen->second(name.substr(chosen->first.size()));
  // A maker sees only the rest of the name, so the full one is set here.
  if (sprite) sprite->name = name;
  return sprite;
}

// Names added here are drawn ahead by writeAll. Flags are not among them, so load finds no entry
// for a flag and makeFlag runs.
std::vector<std::string> fixedPictureNames() {
  std::vector<std::string> list;
  for (const BoardSkin& skin : kBoardSkins) {
    list.push_back(names::board(skin.id));
    list.push_back(names::boardThumb(skin.id));
  }
  // Each theme adds 12 names, six letters in either case.
  for (const PieceTheme& theme : pieceThemes())
    for (char letter : kPieceLetters) list.push_back(names::piece(theme.id, letter));
  for (names::Overlay overlay : names::overlays()) list.push_back(names::overlay(overlay));
  for (int i = 0; i < kBackgroundCount; ++i) list.push_back(names::background(i));
  return list;
}

}  // namespace scenes::sprites

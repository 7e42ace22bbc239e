/*
 * Resolves the board id to a skin index and gives the children their square pictures by name. This
 * runs on enabling, on start, and when the stored selection differs from the id last used.
 */
#include "ChessGame/ChessCustomBoard.h"

#include "QmPlayerPrefs.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "platform/ui/Image.h"

int ChessCustomBoard::skinIndex(const std::string& boardItemId, int skinCount) {
  // With 5 skins "default" gives 4, and an id ending in "_3" gives 3. With no skins the result is
  // -1, which onUpdateBoard rejects.
  if (boardItemId.empty() || boardItemId == "default") return skinCount - 1;
  const size_t underscore = boardItemId.rfind('_');
  return Utils::toInt(underscore == std::string::npos ? boardItemId : boardItemId.substr(underscore + 1));
}

void ChessCustomBoard::onUpdateBoard() {
  if (playerPrefsLinked) _boardItemId = QmPlayerPrefs::getSelectedBoardItemId();
  // The shorter list sets the limit, so an accepted index is valid in both.
  const int count = static_cast<int>(std::min(boardsLight.size(), boardsDark.size()));
  const int index = skinIndex(_boardItemId, count);
  if (index >= 0 && index < count) updateTheme(index);
}

void ChessCustomBoard::updateTheme(int index) {
  _shownSkin = index;
  const size_t count = std::min<size_t>(gameObject().childCount(), 64);
  for (size_t i = 0; i < count; ++i) {
    auto* image = gameObject().child(i).getComponent<platform::ui::Image>();
    if (image == nullptr) continue;
    // Asked of the store when first drawn: a board built on a hidden screen loads no picture.
    const bool dark = (i + i / 8) % 2 == 1;
    // Adding the row i / 8 shifts the pattern by one square per row: i = 1 and i = 8 are dark, i =
    // 9 is light.
    image->setSpriteByName(dark ? boardsDark[static_cast<size_t>(index)]
                                : boardsLight[static_cast<size_t>(index)]);
  }
}

void ChessCustomBoard::onUpdate() {
  if (playerPrefsLinked && QmPlayerPrefs::getSelectedBoardItemId() != _boardItemId) onUpdateBoard();
}

#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

// The 64 squares of a board drawn in a skin: the player's stored selection, or an id given by the shop's
// preview. Its children are the square images in reading order (a8 first, h1 last).
class ChessCustomBoard : public platform::Clonable<ChessCustomBoard> {
 public:
  // The sprite names of one light and one dark square per skin by index, the default skin last. Only the
  // shown skin's pictures are asked of the sprite store, when first drawn, so the others are never made.
  std::vector<std::string> boardsLight, boardsDark;
  std::string _boardItemId;
  bool playerPrefsLinked = true;

  // The skin index of an id: the last skin for "" and "default", else the number after the last "_".
  static int skinIndex(const std::string& boardItemId, int skinCount);
  void onUpdateBoard();
  void updateTheme(int index);
  int shownSkin() const { return _shownSkin; }

 protected:
  void onEnabled() override { onUpdateBoard(); }
  // The skins may be given after the component was enabled.
  void onStarted() override { onUpdateBoard(); }
  void onUpdate() override;

 private:
  int _shownSkin = -1;
};

#pragma once

#include "UI/Abstractions/SceneCanvasUI.h"

// The offer to continue the saved unfinished game: it shows itself whenever its object is activated.
class ContinueGamePopup : public Chess::UI::Abstractions::SceneCanvasUI {
 protected:
  void onEnabled() override { Show(); }
};

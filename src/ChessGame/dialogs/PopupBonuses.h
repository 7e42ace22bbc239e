#pragma once

#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/core/Event.h"

// The bonus popup in a first form: it says where undos and hints come from and closes. The events are
// those the game screen and the home screen subscribe to; the claims that raise them come with the
// bonuses themselves.
class PopupBonuses : public Chess::UI::Abstractions::SceneCanvasUI {
 public:
  platform::Event<> onWatchAd;
  platform::Event<> onAddHintOrUndo;
  platform::Event<> onClaimFreebie;
};

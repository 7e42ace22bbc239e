#pragma once

#include "platform/scene/GameObject.h"

class FadingMessage;

namespace scenes {

// A raised card with a wrapped message across the bottom of `parent`, `bottomMargin` above its lower edge:
// hidden until shown, then fading by itself. Touches pass through it.
FadingMessage& messageCard(platform::GameObject& parent, float bottomMargin);

// The message the game screen shows over the lower part of its board (an engine stopped, another one plays
// on).
FadingMessage& gameMessage(platform::GameObject& boardArea);

}  // namespace scenes

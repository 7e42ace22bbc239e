#pragma once

#include "platform/scene/GameObject.h"

class FadingMessage;

namespace scenes {

// The message the game screen shows over the lower part of its board (an engine stopped, another one plays
// on): a raised card with a wrapped text, hidden until the controller shows it, then fading by itself.
FadingMessage& gameMessage(platform::GameObject& boardArea);

}  // namespace scenes

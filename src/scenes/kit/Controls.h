#pragma once

#include <string>

#include "UI/Animated/CheckBoxButton.h"
#include "platform/scene/GameObject.h"

namespace scenes::kit {

// The on/off switch: a pill track with a disc sliding between its halves, on at the reading side's end;
// a tap flips it. `on` is its state as built.
CheckBoxButton& toggleSwitch(platform::GameObject& parent, const std::string& name, bool on);

}  // namespace scenes::kit

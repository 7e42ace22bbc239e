#pragma once

#include "UI/Animated/ScreenBoundSwitch.h"
#include "platform/ui/RectMask.h"

// Clips with a rectangular mask only while its screen is shown.
class RectMaskActivatable : public ScreenBoundSwitch<RectMaskActivatable, platform::ui::RectMask> {
 public:
  platform::ui::RectMask* _rectMask = nullptr;

 protected:
  platform::ui::RectMask*& target() override { return _rectMask; }
};

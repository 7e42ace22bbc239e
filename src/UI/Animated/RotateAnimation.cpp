#include "UI/Animated/RotateAnimation.h"

#include "platform/scene/Clone.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

void RotateAnimation::remapAfterClone(const platform::CloneMap& map) {
  rect = map.map(rect);
}

void RotateAnimation::onCreated() {
  if (!rect) rect = gameObject().getComponent<platform::ui::RectTransform>();
}

void RotateAnimation::step() {
  if (rect) rect->setWorldRotation(degrees);
  // Stepping once a frame (no rate), the turn follows the frame's game time instead.
  degrees += fps > 0 ? static_cast<float>(degreesBySec) / static_cast<float>(fps)
                     : static_cast<float>(degreesBySec * platform::Runtime::current().time().deltaTime());
}

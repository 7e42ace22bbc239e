#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {
class RectTransform;
}

// Scale setters for events wired in a scene (a ratio band, a button).
namespace BoxframeExtensions {
void SetScale(platform::ui::RectTransform& rect, platform::ui::Vec2 scale);
}

class BoxframeScaleUtils : public platform::Clonable<BoxframeScaleUtils> {
 public:
  // The own widget's scale becomes (scale, scale).
  void SetScale(float scale);
};

#pragma once

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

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

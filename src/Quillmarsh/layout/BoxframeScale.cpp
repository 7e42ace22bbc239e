/*
 * Sets a rectangle's local scale, from a vector for a given rectangle or uniformly from one number
 * for the own widget.
 */
#include "Quillmarsh/layout/BoxframeScale.h"

#include "platform/ui/RectTransform.h"

void BoxframeExtensions::SetScale(platform::ui::RectTransform& rect, platform::ui::Vec2 scale) {
  rect.setLocalScale(scale);
}

void BoxframeScaleUtils::SetScale(float scale) {
  BoxframeExtensions::SetScale(platform::ui::rectOf(gameObject()), {scale, scale});
}

/*
 * Maps the looping base's elapsed time to a uniform scale; at a wave value of 0.25 the default
 * bounds give 0.95.
 */
#include "UI/Animated/ScaleAnimation.h"

#include "Quillmarsh/utils/UtilsMath.h"
#include "platform/scene/Clone.h"
#include "platform/ui/RectTransform.h"

void ScaleAnimation::remapAfterClone(const platform::CloneMap& map) {
  rect = map.map(rect);
}

void ScaleAnimation::onCreated() {
  if (!rect) rect = gameObject().getComponent<platform::ui::RectTransform>();
}

void ScaleAnimation::step() {
  if (!rect) return;
  const float s = scaleMin + (scaleMax - scaleMin) * Utils::triangleWave(elapsedMillis(), kHalfPeriodMillis);
  rect->setLocalScale({s, s});
}

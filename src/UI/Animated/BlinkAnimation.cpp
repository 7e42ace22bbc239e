/*
 * Turns the looping base's elapsed time into an opacity and writes it to the canvas group and the
 * image, skipping whichever is null.
 */
#include "UI/Animated/BlinkAnimation.h"

#include "Quillmarsh/utils/UtilsMath.h"
#include "platform/scene/Clone.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

void BlinkAnimation::remapAfterClone(const platform::CloneMap& map) {
  canvasGroup = map.map(canvasGroup);
  image = map.map(image);
}

void BlinkAnimation::onCreated() {
  if (!canvasGroup) canvasGroup = gameObject().getComponent<platform::ui::CanvasGroup>();
  if (!image) image = gameObject().getComponent<platform::ui::Image>();
}

void BlinkAnimation::step() {
  const float w = Utils::triangleWave(elapsedMillis(), ainmationDurationSecs * 1000.0);
  // With the default bounds 0.5 and 1, a wave value of 0.5 gives an opacity of 0.75.
  const float alpha = alphaMin + (alphaMax - alphaMin) * w;
  if (canvasGroup) canvasGroup->alpha = alpha;
  if (image) image->color = image->color.withAlpha(alpha);
}

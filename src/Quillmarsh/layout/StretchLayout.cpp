#include "Quillmarsh/layout/StretchLayout.h"

#include <utility>

#include "platform/scene/Clone.h"
#include "platform/ui/RectTransform.h"

namespace {

// The two anchors (or offsets) of one axis from the insets at its low and high ends within a length: both
// at the midpoint when the insets overlap.
std::pair<float, float> spanOf(float low, float high, float length) {
  if (low < length - high) return {low, length - high};
  const float middle = (low + length - high) / 2;
  return {middle, middle};
}

}  // namespace

void StretchLayout::resized() {
  auto* rect = gameObject().getComponent<platform::ui::RectTransform>();
  if (!rect) return;
  const float W = wParent, H = hParent;
  rect->setPivot({xPivot, yPivot});

  auto [aL, aR] = spanOf(rLeft, rRight, 1);
  aL += xRatioOffset - wRatioOffset / 2 + (xPivot - 0.5f);
  aR += xRatioOffset + wRatioOffset / 2 + (xPivot - 0.5f);
  auto [aB, aT] = spanOf(rBot, rTop, 1);
  aB += yRatioOffset - hRatioOffset / 2 + (yPivot - 0.5f);
  aT += yRatioOffset + hRatioOffset / 2 + (yPivot - 0.5f);
  if (customBoxframe) {
    const platform::ui::Vec2 frame = customBoxframe->size();
    const float kx = W == 0 || H == 0 ? 1 : frame.x / W;
    const float ky = W == 0 || H == 0 ? 1 : frame.y / H;
    aL *= kx;
    aR *= kx;
    aB *= ky;
    aT *= ky;
  }
  rect->setAnchors({aL, aB}, {aR, aT});

  if (aL == aR && aB == aT) {
    rect->setSizeDelta({wOffset, hOffset});
    rect->setLocalPosition({xOffset, yOffset});
    return;
  }
  // Offsets count from the anchors: the upper ones inwards are negative.
  auto [oL, oR] = spanOf(left, right, W);
  oR -= W;
  auto [oB, oT] = spanOf(bot, top, H);
  oT -= H;
  rect->setOffsetMin({oL + xOffset - wOffset / 2, oB + yOffset - hOffset / 2});
  rect->setOffsetMax({oR + xOffset + wOffset / 2, oT + yOffset + hOffset / 2});
}

void StretchLayout::remapAfterClone(const platform::CloneMap& map) {
  customBoxframe = map.map(customBoxframe);
}

/*
 * Works out the screen scale, the sorting layer and the inherited group settings of canvas
 * objects. Fitting a root asks the scaler on the same object for a factor and turns it into the
 * canvas's rectangle and local scale. The group queries share one upward walk that folds the
 * values of enabled groups into a result.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

Canvas& Canvas::layer() {
  if (overrideSorting || isRoot()) return *this;
  // A canvas that is not a root has another one above it, so the lookup finds a target and the
  // recursion ends at the root at the latest.
  return gameObject().parent()->getComponentInParent<Canvas>()->layer();
}

bool Canvas::isRoot() const {
  GameObject* parent = gameObject().parent();
  return !parent || !parent->getComponentInParent<Canvas>();
}

void Canvas::fitToScreen(Vec2 screenPixels) {
  const auto* scaler = gameObject().getComponent<CanvasScaler>();
  scaleFactor_ = scaler && scaler->enabled() ? scaler->scaleFor(screenPixels) : 1.0f;
  // Written as a negation so that NaN is replaced too, along with zero and negative factors; the
  // division below needs a positive value.
  if (!(scaleFactor_ > 0)) scaleFactor_ = 1;
  RectTransform& rect = rectOf(gameObject());
  rect.setAnchors({0, 0}, {0, 0});
  rect.setPivot({0.5f, 0.5f});
  // Size and local scale cancel out: 1080 x 1920 pixels at factor 2 make a rectangle of 540 x 960
  // units, drawn twice as large.
  rect.setSizeDelta(screenPixels * (1.0f / scaleFactor_));
  rect.setAnchoredPosition(screenPixels * 0.5f);
  rect.setLocalScale({scaleFactor_, scaleFactor_});
  rect.setLocalRotation(0);
}

float CanvasScaler::scaleFor(Vec2 screen) const {
  if (mode == Mode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return constantScaleFactor;
  if (screen.x <= 0 || screen.y <= 0) return 1;
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  // Blending logarithms weighs doubling and halving equally: twice the reference width and half
  // its height at weight 0.5 give 2^0 = 1, where a plain average would give 1.25.
  return std::exp2(lerp(logWidth, logHeight, matchWidthOrHeight));
}

namespace groups {
namespace {
template <typename Visit>
void walk(const GameObject& object, Visit&& visit) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (const CanvasGroup* group : o->getComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      visit(*group);
      // The group's own values have been counted by now; this cuts off the ancestors and also
      // further groups on the same object.
      if (group->ignoreParentGroups) return;
    }
  }
}
}  // namespace

float effectiveAlpha(const GameObject& object) {
  float alpha = 1;
  walk(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool blocksRaycasts(const GameObject& object) {
  bool blocks = true;
  walk(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
  return blocks;
}

bool interactable(const GameObject& object) {
  bool allowed = true;
  walk(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}
}  // namespace groups

}  // namespace platform::ui

/*
 * Sizes a rectangle either from its minimum or preferred layout size, one axis at a time, or from
 * a width to height ratio, where both layout callbacks run the same calculation.
 */
#include "platform/ui/Fitters.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace platform::ui {

void ContentSizeFitter::fit(int axis) {
  const Fit mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == Fit::Unconstrained) return;
  RectTransform& rect = rectOf(gameObject());
  rect.setSizeWithCurrentAnchors(
      axis, mode == Fit::MinSize ? layout::minSize(rect, axis) : layout::preferredSize(rect, axis));
}

void AspectRatioFitter::setAspectRatio(float ratio) {
  if (ratio == aspectRatio_) return;
  aspectRatio_ = ratio;
  layout::markDirty();
}

void AspectRatioFitter::apply() {
  // A zero or negative ratio leaves the rectangle untouched and never reaches the divisions below.
  if (aspectMode == Mode::None || aspectRatio_ <= 0) return;
  RectTransform& rect = rectOf(gameObject());
  const Vec2 size = rect.size();
  switch (aspectMode) {
    case Mode::WidthControlsHeight:
      rect.setSizeWithCurrentAnchors(1, size.x / aspectRatio_);
      return;
    case Mode::HeightControlsWidth:
      rect.setSizeWithCurrentAnchors(0, size.y * aspectRatio_);
      return;
    case Mode::FitInParent:
    case Mode::EnvelopeParent: {
      const RectTransform* parent = rect.parentRect();
      const Vec2 area = parent ? parent->size() : Vec2{};
      float width = area.x, height = area.x / aspectRatio_;
      const bool tooTall = height > area.y;
      // Starts from the parent's full width and switches to its full height if the mode needs it.
      // In a 200 x 100 parent with ratio 1, the height of 200 is too tall: fitting inside switches
      // to 100 x 100, covering keeps 200 x 200.
      if (tooTall == (aspectMode == Mode::FitInParent)) {
        height = area.y;
        width = area.y * aspectRatio_;
      }
      rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      rect.setAnchoredPosition({0, 0});
      rect.setSizeDelta({width, height});
      return;
    }
    case Mode::None:
      return;
  }
}

}  // namespace platform::ui

/*
 * Answers size queries by merging what the enabled layout sources on one object report. Each query
 * goes through the same priority contest, and axis 0 selects the width getters while any other
 * value selects the height ones. Nothing is cached, so every call asks the sources again.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/ui/LayoutElement.h"

namespace platform::ui::layout {
namespace {

enum class Kind { Min, Preferred, Flexible };

float valueOf(const LayoutSource& source, Kind kind, int axis) {
  switch (kind) {
    case Kind::Min:
      return axis == 0 ? source.minWidth() : source.minHeight();
    case Kind::Preferred:
      return axis == 0 ? source.preferredWidth() : source.preferredHeight();
    case Kind::Flexible:
      return axis == 0 ? source.flexibleWidth() : source.flexibleHeight();
  }
  return -1;
}

// A negative value means no opinion and is skipped before its priority counts. The highest
// priority wins even with a smaller value, and equal priorities take the larger: 80 at priority 1
// beats 120 at priority 0.
float property(const RectTransform& rect, Kind kind, int axis) {
  float best = 0;
  int bestPriority = -1;
  for (const LayoutSource* source : rect.gameObject().getComponents<LayoutSource>()) {
    const auto* component = dynamic_cast<const Component*>(source);
    if (component && !component->enabled()) continue;
    const float value = valueOf(*source, kind, axis);
    if (value < 0) continue;
    const int priority = source->layoutPriority();
    if (priority > bestPriority) {
      best = value;
      bestPriority = priority;
    } else if (priority == bestPriority) {
      best = std::max(best, value);
    }
  }
  return best;
}

}  // namespace

float minSize(const RectTransform& rect, int axis) {
  return property(rect, Kind::Min, axis);
}

float preferredSize(const RectTransform& rect, int axis) {
  // With a minimum of 50 and a preferred size of 30 the answer is 50.
  return std::max(property(rect, Kind::Min, axis), property(rect, Kind::Preferred, axis));
}

float flexibleSize(const RectTransform& rect, int axis) {
  return property(rect, Kind::Flexible, axis);
}

bool ignoresLayout(const GameObject& object) {
  for (const LayoutElement* element : object.getComponents<LayoutElement>()) {
    if (element->enabled() && element->ignoreLayout) return true;
  }
  return false;
}

}  // namespace platform::ui::layout

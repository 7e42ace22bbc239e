/*
 * Computes lengths and positions for the children along the main axis and stretches them across
 * the other. The layout callbacks all run the same place(), which gathers the participating
 * children, records the reference size in wParent and hParent, asks getChildrenMainAxisSizes for
 * the lengths and then walks a cursor along the axis. The reference size has to be recorded before
 * the lengths are computed, because unit entries and maxima are resolved against it.
 */
#include "Quillmarsh/layout/FlowLayout.h"

#include <algorithm>
#include <optional>

#include "Quillmarsh/utils/UtilsText.h"
#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutUtility.h"

namespace {

using platform::ui::RectTransform;

// The entries of a size text; an empty text has none.
std::vector<std::string> entriesOf(const std::string& text) {
  std::vector<std::string> entries;
  if (text.empty()) return entries;
  size_t start = 0;
  // Two spaces in a row yield an empty entry, which still holds its place: the later entries keep
  // their index.
  for (size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', start)) {
    entries.push_back(text.substr(start, space - start));
    start = space + 1;
  }
  entries.push_back(text.substr(start));
  return entries;
}

// Nothing past the end of the list, which lets the caller tell a missing entry from an empty one.
std::optional<std::string> entryAt(const std::vector<std::string>& entries, size_t k) {
  if (k >= entries.size()) return std::nullopt;
  return entries[k];
}

// Direct children that take part: active by their own flag, not ignored by layout, with a rectangle.
std::vector<RectTransform*> flowChildren(const platform::GameObject& object) {
  std::vector<RectTransform*> children;
  for (platform::GameObject* child : object.children()) {
    if (!child->activeSelf() || child->isDestroyed() || platform::ui::layout::ignoresLayout(*child)) continue;
    if (auto* rect = child->getComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

}  // namespace

void FlowLayout::calculateLayoutInputHorizontal() {
  LayoutGroup::calculateLayoutInputHorizontal();
  place();
}

std::vector<float> FlowLayout::getChildrenMainAxisSizes(int nChildren, float mainAxisSize) const {
  const std::vector<std::string> pixels = entriesOf(childrenSizePixels);
  const std::vector<std::string> percentages = entriesOf(childrenSizePercentages);
  const std::vector<std::string> units = entriesOf(childrenSizeUnits);
  const std::vector<std::string> maxima = entriesOf(childrenMaxSizeUnits);
  const float A = mainAxisSize;
  std::vector<float> sizes;
  for (int k = 0; k < nChildren; ++k) {
    const auto index = static_cast<size_t>(k);
    const std::optional<std::string> pixel = entryAt(pixels, index);
    const std::optional<std::string> percentage = entryAt(percentages, index);
    const std::optional<std::string> unit = entryAt(units, index);
    const float p = pixel ? Utils::toFloat(*pixel) : 0;
    float q = percentage ? Utils::toFloat(*percentage) / 100 : 0;
    const float u = unit ? Utils::pixelFromUnit(*unit, wParent, hParent, A) : 0;
    // The equal share applies only when all three lists are too short for this child: with 4
    // children q is 0.25, a quarter of A. An entry of 0 in one list is enough to suppress it.
    if (!pixel && !percentage && !unit) q = 100.0f / static_cast<float>(nChildren) / 100;
    // The three parts add up: 10 pixels and 50 percent of A = 200, without a unit, give 10 + 100 =
    // 110.
    float size = p + q * A + u;
    // An empty entry means no cap, so the list can skip a child and still limit a later one.
    if (const std::optional<std::string> max = entryAt(maxima, index); max && !max->empty())
      size = std::min(size, Utils::pixelFromUnit(*max, wParent, hParent, A));
    sizes.push_back(size);
  }
  return sizes;
}

void FlowLayout::place() {
  const platform::GameObject& object = gameObject();
  auto* own = object.getComponent<RectTransform>();
  if (!own || !object.activeSelf() || object.childCount() == 0) return;
  const std::vector<RectTransform*> children = flowChildren(object);
  if (children.empty()) return;
  const RectTransform* reference = customBoxframe;
  if (!reference && object.parent()) reference = object.parent()->getComponent<RectTransform>();
  // Without a custom reference or a parent rectangle there is nothing to resolve units against,
  // and the children stay where they are.
  if (!reference) return;
  wParent = reference->size().x;
  hParent = reference->size().y;

  const platform::ui::Vec2 size = own->size();
  const float W = size.x, H = size.y;
  const float L = leftPadding + W * leftPaddingPercentage / 100;
  const float R = rightPadding + W * rightPaddingPercentage / 100;
  const float T = topPadding + H * topPaddingPercentage / 100;
  const float B = bottomPadding + H * bottomPaddingPercentage / 100;
  const float iw = W - L - R, ih = H - T - B;
  const bool horizontal = mainAxis == Axis::horizontal;
  const float M = horizontal ? iw : ih;
  const auto n = static_cast<float>(children.size());
  const float g = spacing + M * spacingPercentage / 100;
  // The gaps are taken out first, so percentages and equal shares divide what is left: M = 320
  // with three children and g = 10 leaves 300, or 100 each by equal share.
  const std::vector<float> sizes =
      getChildrenMainAxisSizes(static_cast<int>(children.size()), M - g * (n - 1));
  float total = g * (n - 1);
  for (const float s : sizes) total += s;

  // Going forward, c is the leading edge of the next child; going backward, it is the far edge.
  const bool forward = mainAxisJustification == Justify::start || mainAxisJustification == Justify::centre;
  float c = 0;
  switch (mainAxisJustification) {
    case Justify::start:
      c = 0;
      break;
    case Justify::centre:
      c = (M - total) / 2;
      break;
    case Justify::centre_reversed:
      // With M = 300 and two children of 95 at g = 10, total is 200 and c starts at 250: the first
      // child begins at 155, the second at 50.
      c = (M + total) / 2;
      break;
    case Justify::end:
      c = M;
      break;
  }
  const int along = horizontal ? 0 : 1, across = 1 - along;
  const float leadingInset = horizontal ? L : T, crossInset = horizontal ? T : L;
  const float crossLength = horizontal ? ih : iw;
  for (size_t k = 0; k < children.size(); ++k) {
    RectTransform& child = *children[k];
    const float s = sizes[k];
    const float leading = forward ? c : c - s;
    c += forward ? s + g : -(s + g);
    child.setPivot({0, 1});
    setChildAlongAxis(child, along, leadingInset + leading, s);
    setChildAlongAxis(child, across, crossInset, crossLength);
  }
}

void FlowLayout::remapAfterClone(const platform::CloneMap& map) {
  customBoxframe = map.map(customBoxframe);
}

#include "Quillmarsh/layout/ViewportPanelLayout.h"

#include <algorithm>
#include <optional>

#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"

namespace {

using platform::ui::RectTransform;
using platform::ui::Vec2;

// The box around points given in world space, measured in the space of the panel's parent, where the
// panel's size is counted.
class Box {
 public:
  explicit Box(const RectTransform* space) : space_(space) {}
  void add(Vec2 world) {
    const Vec2 p = space_ ? space_->worldToLocal(world) : world;
    if (empty_) {
      lo_ = hi_ = p;
      empty_ = false;
      return;
    }
    lo_ = Vec2{std::min(lo_.x, p.x), std::min(lo_.y, p.y)};
    hi_ = Vec2{std::max(hi_.x, p.x), std::max(hi_.y, p.y)};
  }
  void add(const RectTransform& rect) {
    for (const Vec2 corner : rect.worldCorners()) add(corner);
  }
  Vec2 size() const { return empty_ ? Vec2{} : hi_ - lo_; }

 private:
  const RectTransform* space_;
  // A flag rather than optionals: GCC 12 at -O3 takes an optional's value for uninitialised.
  bool empty_ = true;
  Vec2 lo_{}, hi_{};
};

}  // namespace

void ViewportPanelLayout::calculateLayoutInputHorizontal() {
  LayoutGroup::calculateLayoutInputHorizontal();
  resized();
}

void ViewportPanelLayout::resized() {
  auto* own = gameObject().getComponent<RectTransform>();
  if (!own) return;
  Box box(own->parentRect());
  if (viewportBoxframe) {
    box.add(*viewportBoxframe);
  } else {
    box.add(Vec2{0, 0});
  }
  for (const platform::GameObject* child : gameObject().children()) {
    if (const auto* rect = child->getComponent<RectTransform>()) box.add(*rect);
  }
  own->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  const Vec2 size = box.size();
  own->setSizeWithCurrentAnchors(0, size.x);
  own->setSizeWithCurrentAnchors(1, size.y);
}

void ViewportPanelLayout::remapAfterClone(const platform::CloneMap& map) {
  viewportBoxframe = map.map(viewportBoxframe);
}

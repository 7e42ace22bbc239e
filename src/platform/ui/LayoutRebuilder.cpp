/*
 * Lays out a whole subtree synchronously, one axis after the other. The tree is flattened once
 * into a list with parents ahead of their children; measuring walks that list backwards and
 * placing walks it forwards. Widths are therefore final before any height is asked for, so a
 * source whose height depends on its width can read the placed one.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <vector>

#include "platform/ui/LayoutInterfaces.h"

namespace platform::ui::layout {
namespace {

void collect(GameObject& object, std::vector<GameObject*>& out) {
  // An inactive or destroyed object ends the descent, so its descendants stay out too.
  if (!object.activeInHierarchy() || object.isDestroyed()) return;
  out.push_back(&object);
  for (GameObject* child : object.children()) collect(*child, out);
}

template <typename T>
std::vector<T*> liveOf(GameObject& object) {
  std::vector<T*> found;
  for (T* item : object.getComponents<T>()) {
    if (dynamic_cast<Component*>(item)->enabled()) found.push_back(item);
  }
  return found;
}

void calculate(const std::vector<GameObject*>& objects, bool horizontal) {
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    for (LayoutSource* source : liveOf<LayoutSource>(**it)) {
      horizontal ? source->calculateLayoutInputHorizontal() : source->calculateLayoutInputVertical();
    }
  }
}

void place(const std::vector<GameObject*>& objects, bool horizontal) {
  for (GameObject* object : objects) {
    const auto controllers = liveOf<LayoutController>(*object);
    for (int pass = 0; pass < 2; ++pass) {
      for (LayoutController* controller : controllers) {
        // Pass 0 takes the controllers that size their own rectangle, pass 1 the rest, which then
        // arrange children inside the settled size.
        if (controller->controlsOwnRect() != (pass == 0)) continue;
        horizontal ? controller->setLayoutHorizontal() : controller->setLayoutVertical();
      }
    }
  }
}

}  // namespace

void rebuildImmediate(RectTransform& root) {
  std::vector<GameObject*> objects;
  collect(root.gameObject(), objects);
  calculate(objects, true);
  place(objects, true);
  calculate(objects, false);
  place(objects, false);
}

}  // namespace platform::ui::layout

/*
 * Builds a detached deep copy of an object tree, redirects the copied components' references, and
 * then hangs the tree under a parent or among the roots of the template's scene. The recursive
 * copy fills a CloneMap that the remap pass reads. The closing refresh works out which parts are
 * active and runs the first hooks.
 */
#include "platform/scene/Clone.h"

#include <stdexcept>

#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"

namespace platform {

class Cloner {
 public:
  static GameObject& instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    std::unique_ptr<GameObject> copy = copyTree(original, map);
    // Waits for the whole tree: a component on the first child may refer to the second child,
    // whose copy is not in the map until copyTree returns.
    for (const auto& [from, to] : map.components_) to->remapAfterClone(map);
    GameObject& placed = *copy;
    if (parent) {
      parent->adopt(std::move(copy));
    } else {
      Scene* scene = original.scene();
      if (!scene) throw std::logic_error("a copy needs a parent or a scene");
      placed.setSceneRecursively(scene);
      scene->roots_.push_back(std::move(copy));
    }
    Lifecycle::refresh(placed);
    return placed;
  }

 private:
  // The copy is built outside any scene, so no hook runs before it is complete.
  static std::unique_ptr<GameObject> copyTree(const GameObject& original, CloneMap& map) {
    std::unique_ptr<GameObject> copy(new GameObject(original.name_));
    copy->activeSelf_ = original.activeSelf_;
    map.objects_[&original] = copy.get();
    for (const auto& component : original.components_) {
      if (component->destroyed_) continue;
      // Through Clonable the clone keeps enabled_ but starts with fresh lifecycle flags, so
      // refresh treats it as not yet created even when the template is live.
      std::unique_ptr<Component> cloned = component->clone();
      map.components_[component.get()] = cloned.get();
      cloned->object_ = copy.get();
      copy->components_.push_back(std::move(cloned));
    }
    for (const auto& child : original.children_) {
      if (child->destroyed_) continue;
      std::unique_ptr<GameObject> childCopy = copyTree(*child, map);
      childCopy->parent_ = copy.get();
      copy->children_.push_back(std::move(childCopy));
    }
    return copy;
  }
};

GameObject& instantiate(const GameObject& original, GameObject* parent) {
  return Cloner::instantiate(original, parent);
}

}  // namespace platform

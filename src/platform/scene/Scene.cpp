/*
 * Owns a scene's root objects and hands out plain pointers to them.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Lifecycle.h"

namespace platform {

Scene::~Scene() = default;

GameObject& Scene::createRoot(std::string name) {
  std::unique_ptr<GameObject> root(new GameObject(std::move(name)));
  GameObject& added = *root;
  // Set before the refresh, which needs to see the object's scene.
  added.scene_ = this;
  roots_.push_back(std::move(root));
  Lifecycle::refresh(added);
  return added;
}

// A copy, so callers may add or remove roots while walking it.
std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> list;
  list.reserve(roots_.size());
  for (const auto& root : roots_) list.push_back(root.get());
  return list;
}

}  // namespace platform

#pragma once

#include <unordered_map>

#include "platform/scene/GameObject.h"

namespace platform {

// Pairs each object and component of a template tree with its copy, so that components can point
// their references at the copies. A reference to something outside the template stays as it is.
class CloneMap {
 public:
  template <typename T>
  T* map(T* original) const {
    if constexpr (std::is_base_of_v<Component, T>) {
      auto it = components_.find(original);
      return it == components_.end() ? original : static_cast<T*>(it->second);
    } else {
      auto it = objects_.find(original);
      return it == objects_.end() ? original : it->second;
    }
  }

 private:
  friend class Cloner;
  std::unordered_map<const GameObject*, GameObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

// Copies a template tree by value (names, active flags, children and cloned components) under
// `parent`, or with nullptr as a root of the template's own scene.
// Hooks of the copy run as for any new object, after every reference was remapped.
GameObject& instantiate(const GameObject& original, GameObject* parent);

}  // namespace platform

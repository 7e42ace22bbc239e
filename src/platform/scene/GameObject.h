#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class Scene;
class Runtime;

// The component as a T (or nullptr), as dynamic_cast answers, with the answer remembered for each concrete
// class: every frame asks the same few questions of thousands of components, and the runtime's cast
// compares class names along the hierarchy each time. The place of T in an object is fixed by the
// object's class, so one offset from the whole object serves every object of that class.
template <typename T>
T* componentAs(Component* component) {
  constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const std::type_info* type = &typeid(*component);
  auto* whole = static_cast<char*>(dynamic_cast<void*>(component));
  auto it = offsets.find(type);
  if (it == offsets.end()) {
    T* cast = dynamic_cast<T*>(component);
    it = offsets.emplace(type, cast ? reinterpret_cast<char*>(cast) - whole : kNotA).first;
  }
  return it->second == kNotA ? nullptr : reinterpret_cast<T*>(whole + it->second);
}

// An object of the scene tree: a name, ordered children it owns, components it owns, and an active
// flag. It is active in the hierarchy when it and all its ancestors are active. Main-thread use.
class GameObject {
 public:
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // "/Root/Child/Name": the names from the root down, each preceded by "/".
  std::string path() const;

  GameObject* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  size_t childCount() const { return children_.size(); }
  GameObject& child(size_t index) const { return *children_.at(index); }
  // A copy of the child list, safe to walk while the tree changes.
  std::vector<GameObject*> children() const;
  size_t siblingIndex() const;
  void setSiblingIndex(size_t index);

  // Creates a child at the end of the children.
  GameObject& addChild(std::string name);
  // Moves this object, with its subtree, under another parent (at the end) or, with nullptr, to the
  // roots of the new parent's scene or its own.
  void setParent(GameObject* newParent);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool isDestroyed() const { return destroyed_; }

  template <typename T, typename... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    attachComponent(std::move(component));
    return added;
  }
  Component& attachComponent(std::unique_ptr<Component> component);

  // The first component of kind T on this object (destroyed ones are skipped), or nullptr.
  template <typename T>
  T* getComponent() const {
    for (const auto& component : components_) {
      if (component->destroyed_) continue;
      if (auto* found = componentAs<T>(component.get())) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (component->destroyed_) continue;
      if (auto* typed = componentAs<T>(component.get())) found.push_back(typed);
    }
    return found;
  }
  // The component of kind T on this object or the nearest ancestor that has one.
  template <typename T>
  T* getComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_) {
      if (T* found = object->getComponent<T>()) return found;
    }
    return nullptr;
  }
  std::vector<Component*> components() const;

 private:
  friend class Scene;
  friend class Runtime;
  friend class Lifecycle;
  friend class Component;
  friend class Cloner;

  explicit GameObject(std::string name) : name_(std::move(name)) {}
  Runtime* liveRuntime() const;
  std::unique_ptr<GameObject> takeFromOwner();
  void adopt(std::unique_ptr<GameObject> child);
  void setSceneRecursively(Scene* scene);

  std::string name_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
};

}  // namespace platform

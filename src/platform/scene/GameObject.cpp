/*
 * Keeps the object tree consistent: an object is owned by its parent's child list or by its
 * scene's root list, and parent_ and scene_ point back at that place. Structural changes move the
 * owning pointer between lists first and call Lifecycle afterwards, so hooks see the finished
 * tree. Activity is not computed here; setActive stores the wish and leaves the rest to refresh.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"

namespace platform {

GameObject::~GameObject() = default;

std::string GameObject::path() const {
  std::string path;
  for (const GameObject* object = this; object; object = object->parent_) path = "/" + object->name_ + path;
  return path;
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> list;
  list.reserve(children_.size());
  for (const auto& child : children_) list.push_back(child.get());
  return list;
}

// Returns a copy, so a hook that adds or removes components does not shift the list that a caller
// is walking.
std::vector<Component*> GameObject::components() const {
  std::vector<Component*> list;
  list.reserve(components_.size());
  for (const auto& component : components_) list.push_back(component.get());
  return list;
}

namespace {

// Returns list.size() when the item is absent; callers that go on to move or erase test for that
// value first.
template <typename Owner>
size_t indexIn(const std::vector<std::unique_ptr<Owner>>& list, const Owner* item) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == item) return i;
  }
  return list.size();
}

}  // namespace

size_t GameObject::siblingIndex() const {
  if (parent_) return indexIn(parent_->children_, this);
  return scene_ ? indexIn(scene_->roots_, this) : 0;
}

// The index counts positions after this object was taken out. In [A, B, C], moving A to 1 leaves
// [B, C] and gives [B, A, C]; an index of 9 is held at 2, the end.
void GameObject::setSiblingIndex(size_t index) {
  if (!parent_ && !scene_) return;
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  const size_t from = indexIn(list, this);
  if (from == list.size()) return;
  // Ownership moves out before the erase, which would otherwise delete this object.
  std::unique_ptr<GameObject> self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

GameObject& GameObject::addChild(std::string name) {
  std::unique_ptr<GameObject> child(new GameObject(std::move(name)));
  GameObject& added = *child;
  adopt(std::move(child));
  Lifecycle::refresh(added);
  return added;
}

// Sets the links without running hooks or recomputing activity, so the caller must follow with
// Lifecycle::refresh. The child must already be out of its former list.
void GameObject::adopt(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  child->setSceneRecursively(scene_);
  children_.push_back(std::move(child));
}

void GameObject::setSceneRecursively(Scene* scene) {
  scene_ = scene;
  for (const auto& child : children_) child->setSceneRecursively(scene);
}

// Hands the caller the owning pointer; dropping it deletes this object. Clears parent_ but leaves
// scene_ set, and returns nullptr when no list holds the object.
std::unique_ptr<GameObject> GameObject::takeFromOwner() {
  if (!parent_ && !scene_) return nullptr;
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  const size_t index = indexIn(list, this);
  if (index == list.size()) return nullptr;
  std::unique_ptr<GameObject> self = std::move(list[index]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  parent_ = nullptr;
  return self;
}

void GameObject::setParent(GameObject* newParent) {
  if (newParent == parent_ || destroyed_) return;
  // Walks up from the new parent. Without this test a subtree could end up owning itself, cut off
  // from the scene.
  for (const GameObject* above = newParent; above; above = above->parent_) {
    if (above == this) throw std::logic_error("an object cannot become a child of its own subtree");
  }
  Scene* targetScene = newParent ? newParent->scene_ : scene_;
  std::unique_ptr<GameObject> self = takeFromOwner();
  if (!self) return;
  if (newParent) {
    newParent->adopt(std::move(self));
  } else {
    setSceneRecursively(targetScene);
    targetScene->roots_.push_back(std::move(self));
  }
  // The new ancestors may differ in activity: moving from an active parent to an inactive one
  // disables the subtree here.
  Lifecycle::refresh(*this);
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  Lifecycle::refresh(*this);
}

Component& GameObject::attachComponent(std::unique_ptr<Component> component) {
  if (!component || component->object_) throw std::logic_error("a component belongs to one object");
  component->object_ = this;
  // Taken before the move empties the pointer; the component itself stays at its address when the
  // vector grows.
  Component& added = *component;
  components_.push_back(std::move(component));
  Lifecycle::refreshComponent(added);
  return added;
}

// Lifecycle reads nullptr as "not live": no created or enabled hooks run for such an object.
Runtime* GameObject::liveRuntime() const {
  return scene_ ? scene_->runtime_ : nullptr;
}

}  // namespace platform

/*
 * Turns changes of flags and tree structure into hook calls. Refreshing goes from parent to child
 * and compares what each component should be with its created_ and live_ flags, so a repeat with
 * nothing changed calls no hook. Destruction runs the final hooks while the subtree is still in
 * place, then detaches it and hands it to the runtime. Hooks can call back into this code, which
 * is why flags are set before a hook runs and lists are walked as copies.
 */
#include "platform/scene/Lifecycle.h"

#include <exception>
#include <string>

#include "platform/io/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

namespace platform {

void Lifecycle::invoke(Component& component, Hook hook, const char* hookName) {
  try {
    (component.*hook)();
  } catch (const std::exception& e) {
    logError(std::string(hookName) + " of " + component.gameObject().path() + " failed: " + e.what());
  } catch (...) {
    logError(std::string(hookName) + " of " + component.gameObject().path() +
             " failed with an unknown exception");
  }
}

void Lifecycle::refresh(GameObject& object) {
  if (object.destroyed_) return;
  // Relies on the parent's stored flag being up to date, hence the top-down order. A root counts
  // as having an active parent.
  const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
  const bool wasActive = object.activeInHierarchy_;
  object.activeInHierarchy_ = parentActive && object.activeSelf_;
  if (Runtime* runtime = object.liveRuntime()) {
    const std::vector<Component*> components = object.components();
    for (Component* component : components) refreshComponent(*component);
    // Routines end when the object goes inactive. Disabling a single component does not stop its
    // routines, as refreshComponent leaves the scheduler alone.
    if (wasActive && !object.activeInHierarchy_) {
      for (Component* component : components) runtime->routines().stopAllOf(component);
    }
  }
  for (GameObject* child : object.children()) {
    // A hook may have moved or destroyed this child since the copy was made; its parent_ then
    // differs, and setParent has already refreshed it in its new place.
    if (child->parent_ == &object) refresh(*child);
  }
}

void Lifecycle::refreshComponent(Component& component) {
  if (component.destroyed_ || !component.object_) return;
  GameObject& object = *component.object_;
  const bool live = object.liveRuntime() != nullptr;
  // Does not look at enabled_: a disabled component on an active object gets onCreated now and
  // onEnabled once it is enabled.
  if (live && object.activeInHierarchy_ && !component.created_) {
    // Set before the call, so that a refresh triggered from inside onCreated does not run it a
    // second time.
    component.created_ = true;
    invoke(component, &Component::onCreated, "onCreated");
    if (component.destroyed_) return;
  }
  // Read afresh: the hook above may have changed the flags.
  const bool shouldBeLive = object.liveRuntime() && object.activeInHierarchy_ && component.enabled_ &&
                            component.created_ && !object.destroyed_;
  if (shouldBeLive && !component.live_) {
    component.live_ = true;
    object.liveRuntime()->noteComponentEnabled();
    invoke(component, &Component::onEnabled, "onEnabled");
  } else if (!shouldBeLive && component.live_) {
    component.live_ = false;
    invoke(component, &Component::onDisabled, "onDisabled");
  }
}

void Lifecycle::teardownComponent(Component& component, Runtime* runtime) {
  if (component.destroyed_) return;
  // Set first: a hook that destroys the component again returns at once, and startRoutine refuses
  // from here on.
  component.destroyed_ = true;
  if (component.live_) {
    component.live_ = false;
    invoke(component, &Component::onDisabled, "onDisabled");
  }
  // Suspended routines are gone before onDestroyed runs; one that is executing right now just gets
  // a stop request.
  if (runtime) runtime->routines().stopAllOf(&component);
  if (component.created_) invoke(component, &Component::onDestroyed, "onDestroyed");
}

void Lifecycle::teardown(GameObject& object, Runtime* runtime) {
  // Marks the object before its hooks run, so setActive, setParent and refresh ignore it from then
  // on. Its own components go before its children.
  object.destroyed_ = true;
  for (Component* component : object.components()) teardownComponent(*component, runtime);
  for (GameObject* child : object.children()) teardown(*child, runtime);
}

void Lifecycle::destroyNow(GameObject& object) {
  if (object.destroyed_) return;
  Runtime* runtime = object.liveRuntime();
  teardown(object, runtime);
  std::unique_ptr<GameObject> owned = object.takeFromOwner();
  // With no runtime, the pointer frees the object on return, and the caller's reference is dead.
  if (runtime) runtime->bury(std::move(owned));
}

void Lifecycle::destroyNow(Component& component) {
  if (component.destroyed_ || !component.object_) return;
  GameObject& object = *component.object_;
  Runtime* runtime = object.liveRuntime();
  teardownComponent(component, runtime);
  // Searched after the teardown, because its hooks may have added or removed components and
  // shifted the positions.
  for (auto it = object.components_.begin(); it != object.components_.end(); ++it) {
    if (it->get() == &component) {
      std::unique_ptr<Component> owned = std::move(*it);
      object.components_.erase(it);
      if (runtime) runtime->bury(std::move(owned));
      return;
    }
  }
}

}  // namespace platform

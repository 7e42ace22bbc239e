#pragma once

#include <memory>

#include "platform/scene/Routine.h"

namespace platform {

class GameObject;
class CloneMap;

// Behaviour attached to a scene object. The runtime calls the hooks below on the main thread:
//   onCreated   once, the first time the object is active in a loaded scene
//   onEnabled   each time the component becomes enabled on an active object (after onCreated)
//   onStarted   once, before its first fixed step or update
//   onFixedUpdate / onUpdate / onLateUpdate   every fixed step / every frame while enabled and active
//   onDisabled  each time it stops being enabled and active (also before destruction)
//   onDestroyed once, when destroyed, when onCreated ran
// An exception from a hook is logged and the frame goes on.
class Component {
 public:
  virtual ~Component() = default;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *object_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object active in a loaded scene, and its onEnabled has run.
  bool isActiveAndEnabled() const { return live_; }
  bool isDestroyed() const { return destroyed_; }

  // Starts a routine hosted by this component; it runs at once up to its first wait. The object must be
  // active: otherwise nothing runs and the handle reads finished. Routines end when the object is
  // deactivated or the component destroyed.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

  // Templates are cloned by value; a component that may be cloned derives from Clonable<itself>.
  virtual std::unique_ptr<Component> clone() const;
  // After a tree was cloned: lets a component point its references into the template at the copies.
  virtual void remapAfterClone(const CloneMap&) {}

 protected:
  Component() = default;
  // Copies the settings of a template, never its place or lifecycle state.
  Component(const Component& other) : enabled_(other.enabled_) {}

  virtual void onCreated() {}
  virtual void onEnabled() {}
  virtual void onStarted() {}
  virtual void onFixedUpdate() {}
  virtual void onUpdate() {}
  virtual void onLateUpdate() {}
  virtual void onDisabled() {}
  virtual void onDestroyed() {}

 private:
  friend class GameObject;
  friend class Runtime;
  friend class Lifecycle;
  friend class Cloner;

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
};

// Gives a component class value cloning through its copy constructor.
template <typename Derived, typename Base = Component>
class Clonable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace platform

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace platform {

class Runtime;

// The one place where lifecycle hooks are called, so that their order and their error handling are
// the same for every path (new component, activation, scene load, destruction). Internal to the layer.
class Lifecycle {
 public:
  using Hook = void (Component::*)();

  // Runs one hook; an exception is logged with the object's path and the hook's name.
  static void invoke(Component& component, Hook hook, const char* hookName);

  // Brings the object's subtree in line with its active flags: active-in-hierarchy, then for each
  // component created/enabled/disabled as needed, routines ended where the object went inactive.
  static void refresh(GameObject& object);
  static void refreshComponent(Component& component);

  // Disables, ends routines and destroys every component of the subtree, then takes the object out of
  // the tree. Its memory is kept by the runtime until the end of the frame.
  static void destroyNow(GameObject& object);
  static void destroyNow(Component& component);

  static void markStarted(Component& component) { component.started_ = true; }
  static bool wantsStart(const Component& component) { return component.live_ && !component.started_; }
  static bool wantsFrames(const Component& component) { return component.live_ && component.started_; }

 private:
  static void teardown(GameObject& object, Runtime* runtime);
  static void teardownComponent(Component& component, Runtime* runtime);
};

}  // namespace platform

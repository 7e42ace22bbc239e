#pragma once

#include <vector>

#include "platform/scene/Component.h"

// Sits on the object of an input event system and keeps one event system in charge: the first of the
// run stays enabled, and one brought later by another scene switches its object off.
class EventSystemManager : public platform::Clonable<EventSystemManager> {
 public:
  // The enabled managers, in order of enabling.
  static const std::vector<EventSystemManager*>& all() { return all_; }

 protected:
  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;
  void onDestroyed() override;

 private:
  static inline std::vector<EventSystemManager*> all_;
};

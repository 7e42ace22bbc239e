#pragma once

#include "platform/scene/Component.h"

namespace Chess::Services {

// Initialises the service locator once per run, when the first such component starts; a later one (in a
// scene loaded afterwards) removes its own object and leaves the services as they are.
class ServiceLifeCycle : public platform::Component {
 public:
  static inline ServiceLifeCycle* _instance = nullptr;

 protected:
  void onStarted() override;
  void onDestroyed() override;
};

}  // namespace Chess::Services

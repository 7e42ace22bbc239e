/*
 * The first component to start claims a static slot and builds the services; its destruction frees
 * the slot.
 */
#include "Services/ServiceLifeCycle.h"

#include "Services/ServiceProvider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Chess::Services {

void ServiceLifeCycle::onStarted() {
  platform::Runtime& runtime = platform::Runtime::current();
  if (_instance != nullptr && _instance != this) {
    runtime.destroy(gameObject());
    return;
  }
  _instance = this;
  ServiceProvider::Initialize();
  if (gameObject().parent() == nullptr) runtime.keepAcrossSceneChanges(gameObject());
}

void ServiceLifeCycle::onDestroyed() {
  // A duplicate destroyed by onStarted must not clear the slot the first one holds.
  if (_instance == this) _instance = nullptr;
}

}  // namespace Chess::Services

/*
 * Passes a component's requests on: enabling goes to Lifecycle, routines go to the scheduler of
 * the runtime behind the object's scene. Without an object or a runtime, starting a routine yields
 * an empty handle and stopping does nothing.
 */
#include "platform/scene/Component.h"

#include <stdexcept>

#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Runtime.h"

namespace platform {

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored first, because refreshComponent derives the live state from it. On an inactive object
  // the flag is just remembered until activation.
  enabled_ = enabled;
  Lifecycle::refreshComponent(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
  Runtime* runtime = object_ ? object_->liveRuntime() : nullptr;
  if (!runtime || destroyed_ || !object_->activeInHierarchy()) {
    logWarning("A routine cannot start on " + (object_ ? object_->path() : std::string("a loose component")) +
               ": the object is not active");
    // The unstarted routine is destroyed with the parameter; as it suspends initially, none of its
    // body has run.
    return RoutineHandle();
  }
  return runtime->routines().start(this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& handle) {
  if (Runtime* runtime = object_ ? object_->liveRuntime() : nullptr) runtime->routines().stop(handle);
}

void Component::stopAllRoutines() {
  if (Runtime* runtime = object_ ? object_->liveRuntime() : nullptr) runtime->routines().stopAllOf(this);
}

// Thrown while instantiate is still copying, so nothing has been placed in a scene yet.
std::unique_ptr<Component> Component::clone() const {
  throw std::logic_error("this component cannot be cloned; derive it from Clonable");
}

}  // namespace platform

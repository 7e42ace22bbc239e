#pragma once

#include <memory>
#include <utility>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

// Holds the one routine an animator runs on its host at a time: starting another or stopping ends the
// one under way. A routine ended while it executes (from one of its own callbacks) only stops at its
// next wait, and its owner may be gone by then, so the routine checks its token after each callback.
// The host must outlive the slot.
class RoutineSlot {
 public:
  using Token = std::shared_ptr<const bool>;

  RoutineSlot() = default;
  // A copy (a cloned component) runs nothing.
  RoutineSlot(const RoutineSlot&) {}
  RoutineSlot& operator=(const RoutineSlot&) = delete;
  ~RoutineSlot() { stop(); }

  // make(token) builds the routine; it runs at once up to its first wait.
  template <typename Make>
  void start(platform::Component& host, Make&& make) {
    stop();
    auto live = std::make_shared<bool>(true);
    live_ = live;
    host_ = &host;
    handle_ = host.startRoutine(std::forward<Make>(make)(Token(live)));
    if (!handle_.running()) *live = false;
  }
  void stop() {
    if (!live_) return;
    *live_ = false;
    live_.reset();
    // A routine already ended (its host destroyed or deactivated) needs no call into the host.
    if (handle_.running()) host_->stopRoutine(handle_);
    handle_ = {};
  }
  // Forgets the routine without ending it: it is finishing by itself.
  void release() {
    if (live_) *live_ = false;
    live_.reset();
    handle_ = {};
  }
  bool running() const { return live_ && *live_ && handle_.running(); }
  static bool current(const Token& token) { return *token; }

 private:
  std::shared_ptr<bool> live_;
  platform::Component* host_ = nullptr;
  platform::RoutineHandle handle_;
};

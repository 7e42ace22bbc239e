#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/FrameTime.h"
#include "platform/scene/Routine.h"

namespace platform {

// Keeps the running routines in start order and resumes those whose wait is over, once a frame.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const FrameTime& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle start(Component* host, Routine routine);
  void stop(const RoutineHandle& handle);
  void stopAllOf(const Component* host);
  void stopAll();
  // Resumes, in start order, every routine started before this call whose wait is over.
  void resumeDue();
  size_t runningCount() const;
  // Real seconds until a routine is due: 0 when one waits for the next frame or tests a condition each
  // frame, infinity when none waits for a time (only other routines, or game time while it is frozen).
  double secondsUntilDue() const;
  const FrameTime& time() const { return time_; }

 private:
  void resume(const std::shared_ptr<RoutineState>& state);
  void finish(RoutineState& state);
  bool due(RoutineState& state);
  void compact();

  const FrameTime& time_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  // Running routines per host, so that ending the routines of a host without any costs nothing.
  std::unordered_map<const Component*, size_t> perHost_;
  size_t finishedSinceCompact_ = 0;
  bool inPass_ = false;
};

}  // namespace platform

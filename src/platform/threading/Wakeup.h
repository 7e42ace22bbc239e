#pragma once

namespace platform {

// Ends a wait of the main thread from any thread: the frame loop waits on it while nothing happens, and
// posting a task, quitting or an arriving event wake it. A wake that comes while nobody waits ends the
// next wait at once, so none is lost.
class Wakeup {
 public:
  Wakeup();
  ~Wakeup();
  Wakeup(const Wakeup&) = delete;
  Wakeup& operator=(const Wakeup&) = delete;

  // Any thread; only writes to a descriptor, so also safe in a signal handler.
  void wake() const;
  // Waits at most the seconds for a wake or, when watched is a descriptor, for it to become readable.
  // True when woken or readable; the wakes seen are used up.
  bool wait(double seconds, int watched = -1) const;

 private:
  int fd_ = -1;
};

}  // namespace platform

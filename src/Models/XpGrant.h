#pragma once

// The experience a finished game or puzzle grants. It is stored whole when granted; the level bar's
// animation only shows the rise, so cutting the animation short, hiding its popup or showing the popup
// again neither loses any of it nor grants it twice.

#include <cstdint>

struct XpGrant {
  int xpStart = 0;
  int amount = 0;
  int xpEnd() const { return xpStart + amount; }
};

// The rise of the level bar from the XP before a grant to the XP after it, on a clock the caller reads
// (the runtime's unscaled milliseconds).
class XpGrantAnimation {
 public:
  static constexpr int64_t kMillis = 660;

  explicit XpGrantAnimation(XpGrant grant) : grant_(grant) {}

  // Starts the rise the first time only: shown again, the bar stays where the grant ended.
  void start(int64_t nowMillis);
  // Deactivated or hidden before the end: the bar shows the whole grant at once.
  void cutShort() { ended_ = true; }
  bool isRunning(int64_t nowMillis) const;
  // The XP the bar shows: rising linearly, rounded half to even, the end value from kMillis on.
  int shownXp(int64_t nowMillis) const;
  const XpGrant& grant() const { return grant_; }

 private:
  XpGrant grant_;
  bool started_ = false;
  bool ended_ = false;
  int64_t startMillis_ = 0;
};

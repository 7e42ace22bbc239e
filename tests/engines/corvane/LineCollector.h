/*
 * Gathers engine output so that a test can wait for a line and inspect the results. The installed
 * callback appends under the mutex and then wakes waitFor, while the other readers scan a copy of
 * the lines without holding the lock. The callback keeps a plain pointer to this object, so the
 * collector must outlive every call the engine can still make to it.
 */
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engines/corvane/Engine.h"

namespace corvane::testing_support {

// Receives engine output as the class-wide callback, remembering each line and the thread it came on.
class LineCollector {
 public:
  struct Line {
    std::string text;
    std::thread::id thread;
  };

  void install() {
    Engine::setOutputCallback([this](const std::string& line) {
      {
        const std::lock_guard lock(mutex_);
        lines_.push_back({line, std::this_thread::get_id()});
      }
      changed_.notify_all();
    });
  }

  std::vector<Line> lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
  }

  std::vector<std::string> bestMoves() const {
    std::vector<std::string> moves;
    // In "bestmove e2e4 ponder e7e5" the next space is at 13, so 13 - 9 = 4 characters are taken.
    // With no further space the length is huge and substr stops at the end.
    for (const Line& l : lines())
      if (l.text.rfind("bestmove ", 0) == 0) moves.push_back(l.text.substr(9, l.text.find(' ', 9) - 9));
    return moves;
  }

  std::string lastInfo() const {
    std::string last;
    for (const Line& l : lines())
      if (l.text.rfind("info ", 0) == 0) last = l.text;
    return last;
  }

  // Blocks until a line starting with `prefix` has arrived.
  void waitFor(const std::string& prefix) {
    std::unique_lock lock(mutex_);
    // Lines that arrived before the call count too, and there is no time limit.
    changed_.wait(lock, [&] {
      for (const Line& l : lines_)
        if (l.text.rfind(prefix, 0) == 0) return true;
      return false;
    });
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Line> lines_;
};

}  // namespace corvane::testing_support

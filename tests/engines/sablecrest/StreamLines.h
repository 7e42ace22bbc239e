#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

// Collects the lines an engine stream delivers and lets a test wait for one. The waits have a generous
// upper bound only so that a broken stream fails the test instead of hanging it.
class StreamLines {
 public:
  void add(const std::string& line) {
    {
      std::lock_guard lock(_mutex);
      _lines.push_back(line);
    }
    _changed.notify_all();
  }

  // The first line from `from` on that starts with `prefix`; empty when none came in time.
  std::string waitFor(const std::string& prefix, std::size_t from = 0) {
    std::unique_lock lock(_mutex);
    std::string found;
    _changed.wait_for(lock, std::chrono::seconds(30), [&] {
      for (std::size_t i = from; i < _lines.size(); ++i) {
        if (_lines[i].rfind(prefix, 0) == 0) {
          found = _lines[i];
          return true;
        }
      }
      return false;
    });
    return found;
  }

  std::vector<std::string> lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
  }
  std::size_t size() const {
    std::lock_guard lock(_mutex);
    return _lines.size();
  }
  int count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& line : lines()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

 private:
  mutable std::mutex _mutex;
  std::condition_variable _changed;
  std::vector<std::string> _lines;
};

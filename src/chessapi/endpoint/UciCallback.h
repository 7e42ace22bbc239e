#pragma once

#include <functional>
#include <mutex>
#include <string>

// A line callback its owner may replace on the main thread while the engine's thread calls it: each call
// runs the callback that was set when the call began.
class UciCallback {
 public:
  using LineCallback = std::function<void(const std::string&)>;

  UciCallback& operator=(LineCallback callback);
  explicit operator bool() const;
  void operator()(const std::string& text) const;

 private:
  mutable std::mutex _mutex;
  LineCallback _callback;
};

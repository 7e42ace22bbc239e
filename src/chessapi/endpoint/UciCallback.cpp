#include "chessapi/endpoint/UciCallback.h"

UciCallback& UciCallback::operator=(LineCallback callback) {
  std::lock_guard lock(_mutex);
  _callback = std::move(callback);
  return *this;
}

UciCallback::operator bool() const {
  std::lock_guard lock(_mutex);
  return static_cast<bool>(_callback);
}

void UciCallback::operator()(const std::string& text) const {
  LineCallback current;
  {
    std::lock_guard lock(_mutex);
    current = _callback;
  }
  // Called outside the lock, so the callback may replace itself.
  if (current) current(text);
}

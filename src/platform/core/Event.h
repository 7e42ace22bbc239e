#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// A list of callbacks raised together. Raising walks a snapshot, so a callback may subscribe or
// unsubscribe callbacks (itself included) while it runs: one added meanwhile first runs at the next
// raise, one removed meanwhile is not called any more. Callbacks run in subscription order; an
// exception from one ends the raise and reaches the raiser. Main-thread use.
template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;
  using Token = uint64_t;

  Token subscribe(Callback callback) {
    auto entry = std::make_shared<Entry>(Entry{nextToken_++, std::move(callback), true});
    entries_.push_back(entry);
    return entry->token;
  }

  bool unsubscribe(Token token) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->token == token) {
        (*it)->subscribed = false;
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }

  void raise(Args... args) const {
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const std::shared_ptr<Entry>& entry : snapshot) {
      if (entry->subscribed) entry->callback(args...);
    }
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void clear() {
    for (const auto& entry : entries_) entry->subscribed = false;
    entries_.clear();
  }

 private:
  struct Entry {
    Token token;
    Callback callback;
    bool subscribed;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  Token nextToken_ = 1;
};

}  // namespace platform

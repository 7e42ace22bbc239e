#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// A subscription that ends with its owner: destroying, resetting or assigning over it removes the
// callback. Safe when the event is gone first. Moving hands the subscription on; a copy starts empty,
// so a cloned component holds none of its template's subscriptions and subscribes for itself.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription& other) {
    if (this != &other) reset();
    return *this;
  }
  Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      end_ = std::exchange(other.end_, nullptr);
    }
    return *this;
  }
  ~Subscription() { reset(); }

  void reset() {
    if (end_) std::exchange(end_, nullptr)();
  }
  bool active() const { return static_cast<bool>(end_); }

 private:
  template <typename...>
  friend class Event;
  explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}

  std::function<void()> end_;
};

// A list of callbacks raised together. Raising walks a snapshot, so a callback may subscribe or
// unsubscribe callbacks (itself included) while it runs: one added meanwhile first runs at the next
// raise, one removed meanwhile is not called any more. Callbacks run in subscription order; an
// exception from one ends the raise and reaches the raiser. Main-thread use.
// A component subscribes with `subscribeScoped` and keeps the `Subscription`; `subscribe` is for a
// callback that lives as long as the event itself.
template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;
  using Token = uint64_t;

  Event() = default;
  // A copy has the same callbacks, but ending a subscription of the original leaves the copy's.
  Event(const Event& other) : nextToken_(other.nextToken_) { copyEntries(other); }
  Event& operator=(const Event& other) {
    if (this != &other) {
      clear();
      copyEntries(other);
      nextToken_ = other.nextToken_;
    }
    return *this;
  }
  ~Event() { clear(); }

  Token subscribe(Callback callback) {
    auto entry = std::make_shared<Entry>(Entry{nextToken_++, std::move(callback), true});
    entries_->push_back(entry);
    return entry->token;
  }

  Subscription subscribeScoped(Callback callback) {
    const Token token = subscribe(std::move(callback));
    return Subscription([entries = std::weak_ptr<Entries>(entries_), token] {
      if (const std::shared_ptr<Entries> live = entries.lock()) remove(*live, token);
    });
  }

  bool unsubscribe(Token token) { return remove(*entries_, token); }

  void raise(Args... args) const {
    const Entries snapshot = *entries_;
    for (const std::shared_ptr<Entry>& entry : snapshot) {
      if (entry->subscribed) entry->callback(args...);
    }
  }

  size_t size() const { return entries_->size(); }
  bool empty() const { return entries_->empty(); }

  void clear() {
    for (const auto& entry : *entries_) entry->subscribed = false;
    entries_->clear();
  }

 private:
  struct Entry {
    Token token;
    Callback callback;
    bool subscribed;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  static bool remove(Entries& entries, Token token) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if ((*it)->token == token) {
        (*it)->subscribed = false;
        entries.erase(it);
        return true;
      }
    }
    return false;
  }

  void copyEntries(const Event& other) {
    for (const auto& entry : *other.entries_) entries_->push_back(std::make_shared<Entry>(*entry));
  }

  // Shared with the subscriptions only weakly, so they can tell when the event is gone.
  std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
  Token nextToken_ = 1;
};

}  // namespace platform

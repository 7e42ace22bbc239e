#pragma once

#include <functional>
#include <vector>

namespace Chess::UI::Langauge {

// The language-change broadcast: every language-bound text and screen subscribes a parameterless callback
// and is called, in order of first subscription, after a new dictionary has been loaded. Main thread only.
class LanguageObserver {
 public:
  // A target object and one of its methods. Two callbacks are equal when both are equal, so subscribing
  // with a freshly made callback finds the earlier one.
  class Callback {
   public:
    Callback() = default;

    template <auto Method, class Target>
    static Callback of(Target* target) {
      Callback callback;
      callback.target_ = target;
      callback.invoke_ = [](void* t) { (static_cast<Target*>(t)->*Method)(); };
      return callback;
    }

    bool empty() const { return invoke_ == nullptr; }
    void operator()() const { invoke_(target_); }
    bool operator==(const Callback& other) const = default;

   private:
    void* target_ = nullptr;
    void (*invoke_)(void*) = nullptr;  // one function per method, so it stands for the method
  };

  void Subscribe(const Callback& callback);
  void Unsubscribe(const Callback& callback);
  // An exception from a callback ends the walk and reaches the caller.
  void Notify() const;

 private:
  std::vector<Callback> _observers;
};

}  // namespace Chess::UI::Langauge

#include "Language/LanguageObserver.h"

#include <algorithm>

namespace Chess::UI::Langauge {

void LanguageObserver::Subscribe(const Callback& callback) {
  if (std::find(_observers.begin(), _observers.end(), callback) == _observers.end())
    _observers.push_back(callback);
}

void LanguageObserver::Unsubscribe(const Callback& callback) {
  const auto found = std::find(_observers.begin(), _observers.end(), callback);
  if (found != _observers.end()) _observers.erase(found);
}

void LanguageObserver::Notify() const {
  // Walk a snapshot, so that a callback may subscribe or unsubscribe while the broadcast runs; one
  // unsubscribed meanwhile (its target may be gone) is skipped, one subscribed meanwhile waits for the next.
  const std::vector<Callback> snapshot = _observers;
  for (const Callback& callback : snapshot) {
    const bool stillSubscribed =
        std::find(_observers.begin(), _observers.end(), callback) != _observers.end();
    if (stillSubscribed && !callback.empty()) callback();
  }
}

}  // namespace Chess::UI::Langauge

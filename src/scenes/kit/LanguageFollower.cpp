/*
 * Ties apply() to activation and to the language observer: Activate subscribes, while Deactivate
 * and destruction unsubscribe. A hidden component thus misses language changes and catches up on
 * its next activation.
 */
#include "scenes/kit/LanguageFollower.h"

#include "Services/ServiceProvider.h"

namespace scenes::kit {

using Observer = Chess::UI::Langauge::LanguageObserver;

void LanguageFollower::Activate() {
  Activatable::Activate();
  if (_started) apply();
  subscribe();
}

void LanguageFollower::Deactivate() {
  Activatable::Deactivate();
  unsubscribe();
}

void LanguageFollower::onDestroyed() {
  Activatable::onDestroyed();
  // A component destroyed while active would otherwise leave the observer a callback to a dead
  // object.
  unsubscribe();
}

void LanguageFollower::subscribe() {
  if (Observer* observer = Chess::Services::ServiceProvider::LanguageObserver()) {
    observer->Subscribe(Observer::Callback::of<&LanguageFollower::changed>(this));
  }
}

void LanguageFollower::unsubscribe() {
  if (Observer* observer = Chess::Services::ServiceProvider::LanguageObserver()) {
    observer->Unsubscribe(Observer::Callback::of<&LanguageFollower::changed>(this));
  }
}

}  // namespace scenes::kit

#pragma once

#include "UI/Abstractions/Activatable.h"

namespace scenes::kit {

// A screen-bound component that adjusts its object to the dictionary's language: at the start, on each
// activation, and on each language change while its screen is shown.
class LanguageFollower : public Chess::UI::Abstractions::Activatable {
 public:
  // Adjusts the object to the language now.
  virtual void apply() = 0;

  void Activate() override;
  void Deactivate() override;

 protected:
  LanguageFollower() = default;
  LanguageFollower(const LanguageFollower& other) : Activatable(other) {}
  // At the start rather than on creation: builders set the options after adding the component. An
  // activation before the start (the component added under a screen already shown) waits for it too.
  void onStarted() override {
    _started = true;
    apply();
  }
  void onDestroyed() override;

 private:
  void changed() { apply(); }
  void subscribe();
  void unsubscribe();

  bool _started = false;
};

}  // namespace scenes::kit

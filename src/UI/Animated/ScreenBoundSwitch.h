#pragma once

#include "UI/Abstractions/Activatable.h"
#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"

// A screen-bound component that keeps another component on only while its screen is shown:
// activation enables it, deactivation disables it. Without an assigned one it takes that of its own
// object; either way it is off from creation until the screen first activates the component.
template <typename Derived, typename Switched>
class ScreenBoundSwitch : public platform::Clonable<Derived, Chess::UI::Abstractions::Activatable> {
  using Base = Chess::UI::Abstractions::Activatable;

 public:
  void Activate() override {
    Base::Activate();
    if (Switched* switched = target()) switched->setEnabled(true);
  }
  void Deactivate() override {
    Base::Deactivate();
    if (Switched* switched = target()) switched->setEnabled(false);
  }
  void remapAfterClone(const platform::CloneMap& map) override { target() = map.map(target()); }

 protected:
  // The field that names the switched component.
  virtual Switched*& target() = 0;

  // Switched off before registering: a shown screen activates the component at once.
  void onCreated() override {
    if (!target()) target() = this->gameObject().template getComponent<Switched>();
    if (Switched* switched = target()) switched->setEnabled(false);
    Base::onCreated();
  }
};

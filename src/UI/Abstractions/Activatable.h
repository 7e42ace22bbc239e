#pragma once

#include "UI/Abstractions/IActivatable.h"
#include "platform/scene/Component.h"

namespace Chess::UI::Abstractions {

class SceneCanvasUI;

// A screen-bound component: when created it registers with the nearest enclosing screen (its own
// object first, then the ancestors) and is activated at once when that screen is displayed; the screen
// activates it on each Show and deactivates it on each Hide. Overrides of Activate and Deactivate call
// the base first. A copy made from a template registers afresh when it is created.
class Activatable : public platform::Component, public IActivatable {
 public:
  bool IsActive() const final { return _isActive; }
  void Activate() override { _isActive = true; }
  void Deactivate() override { _isActive = false; }
  SceneCanvasUI* handler() const { return _handler; }

 protected:
  Activatable() = default;
  Activatable(const Activatable& other) : platform::Component(other) {}

  void onCreated() override;
  void onDestroyed() override;
  virtual void FindHandler();

 private:
  friend class SceneCanvasUI;
  SceneCanvasUI* _handler = nullptr;
  bool _isActive = false;
};

}  // namespace Chess::UI::Abstractions

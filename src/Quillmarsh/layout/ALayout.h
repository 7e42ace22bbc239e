#pragma once

#include "UI/Abstractions/Activatable.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class RectTransform;
}

// The base of the layouts that compute their own widget's rectangle from the parent's: it measures the
// parent, the widget and the display, and places again when enabled, when its screen shows it, and one frame
// after a change of the parent's size was noticed or a re-layout was asked for.
class ALayout : public Chess::UI::Abstractions::Activatable, public platform::ui::DimensionsListener {
 public:
  float wParent = 0, hParent = 0;
  float wThis = 0, hThis = 0;
  float wScreen = 0, hScreen = 0;
  bool shouldUpdate = false;

  // Measures and places, unless the object is inactive by its own flag or has no parent.
  void _resized();
  // The placement of a derived layout, from the sizes of the last measurement.
  virtual void resized() {}
  // Measures and places at the next frame.
  void triggerResize() { shouldUpdate = true; }
  // Measures and places at once when the parent, a size or the display changed since the last measurement.
  void resizeIfNeeded();
  // Called by the enclosing screen each time it is shown.
  void Activate() override {
    Activatable::Activate();
    _resized();
  }

 protected:
  ALayout() = default;
  // A copy measures afresh in its own place.
  ALayout(const ALayout& other) : Activatable(other) {}

  void onEnabled() override { _resized(); }
  void onUpdate() override;
  void onRectDimensionsChanged() override;
  // True once a measurement found the own widget's rectangle.
  bool measured() const { return measured_; }

 private:
  static platform::ui::RectTransform* rectOfObject(const platform::GameObject* object);

  const platform::GameObject* measuredParent_ = nullptr;
  bool measured_ = false;
};

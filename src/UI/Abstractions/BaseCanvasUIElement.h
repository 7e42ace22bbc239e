#pragma once

#include "UI/Abstractions/CustomQuellant.h"
#include "platform/ui/Canvas.h"

namespace Chess::UI::Abstractions {

// An element shown and hidden through the canvas group of its object: opacity, input blocking and
// interactivity. Without a canvas group Show and Hide do nothing.
class BaseCanvasUIElement : public CustomQuellant {
 public:
  platform::ui::CanvasGroup* _canvasGroup = nullptr;

  // Takes the canvas group of the element's own object, adding a hidden one (opacity 0, not blocking
  // input) when it has none, so that a new element starts hidden. Scene builders call it.
  virtual void OnValidate();
  // The virtual Show when isActive, else the virtual Hide, so a derived screen's own steps run.
  virtual void SetDisplay(bool isActive);
  virtual void Show();
  virtual void Hide();
  bool IsDisplayed() const { return _canvasGroup != nullptr && _canvasGroup->alpha > 0; }

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  BaseCanvasUIElement() = default;
  BaseCanvasUIElement(const BaseCanvasUIElement&) = default;
};

}  // namespace Chess::UI::Abstractions

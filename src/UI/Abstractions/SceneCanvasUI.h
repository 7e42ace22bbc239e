#pragma once

#include <vector>

#include "UI/Abstractions/BaseCanvasUIElement.h"
#include "UI/Abstractions/IActivatable.h"

namespace Chess::UI::Abstractions {

// A screen or popup: shown and hidden through its canvas group, it activates the components
// registered with it on Show and deactivates them on Hide, in order of registration. Show also enables
// the input raycaster of the screen's direct parent. The walks go over a snapshot of the list, so that
// a component registered by another's Activate (a row created on show) does not disturb them. Overrides of
// Show and Hide call the base first.
class SceneCanvasUI : public BaseCanvasUIElement {
 public:
  void Show() override;
  void Hide() override;
  // Registration, done by Activatable itself; a second add or a remove of a stranger is ignored.
  void AddActivatable(IActivatable* activatable);
  void RemoveActivatable(IActivatable* activatable);
  const std::vector<IActivatable*>& activatables() const { return _activatables; }
  void SetRaycaster(bool enable);

 protected:
  SceneCanvasUI() = default;
  SceneCanvasUI(const SceneCanvasUI& other) : BaseCanvasUIElement(other) {}
  void onDestroyed() override;

  std::vector<IActivatable*> _activatables;
};

}  // namespace Chess::UI::Abstractions

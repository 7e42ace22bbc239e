#pragma once

#include <string>

#include "platform/ui/Selectable.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Popup.h"

// The parts the game screen's panels and popups are made of.
namespace scenes::panel_parts {

// A popup frame carrying a screen-like component `Panel` on its root, hidden; its shade is the panel's
// button (`PanelButton`).
template <typename Panel>
Panel& framedPanel(platform::GameObject& screen, const std::string& name, const std::string& titleKey,
                   kit::PopupFrame& frame);

// A popup frame shown by activating its root (with a fade in); built inactive.
kit::PopupFrame activatedFrame(platform::GameObject& screen, const std::string& name,
                               const std::string& titleKey);

// A body paragraph of the card, centred and wrapped.
kit::Label paragraph(const kit::PopupFrame& frame, const std::string& key);

// The card's main action (full width, primary) and a second one (secondary), each named.
platform::ui::Button* mainAction(const kit::PopupFrame& frame, const std::string& name,
                                 const std::string& key);
platform::ui::Button* otherAction(const kit::PopupFrame& frame, const std::string& name,
                                  const std::string& key);

platform::ui::Button* shadeButton(const kit::PopupFrame& frame);

template <typename Panel>
Panel& framedPanel(platform::GameObject& screen, const std::string& name, const std::string& titleKey,
                   kit::PopupFrame& frame) {
  frame = kit::popupFrame(screen, name, titleKey);
  frame.group->alpha = 0;
  frame.group->blocksRaycasts = false;
  Panel& panel = frame.root->addComponent<Panel>();
  panel.OnValidate();
  return panel;
}

}  // namespace scenes::panel_parts

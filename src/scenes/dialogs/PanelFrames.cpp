/*
 * Fills in popup frames made by kit::popupFrame. A caller gets a frame first, then passes it to
 * the helpers, which add a paragraph or a named button to its card, or turn its shade into a
 * button. The returned buttons have no handler yet; the caller subscribes one.
 */
#include "scenes/dialogs/PanelFrames.h"

#include "UI/Animated/PopupFadeInActiveSetter.h"
#include "platform/scene/GameObject.h"

namespace scenes::panel_parts {

using namespace platform::ui;

kit::PopupFrame activatedFrame(platform::GameObject& screen, const std::string& name,
                               const std::string& titleKey) {
  kit::PopupFrame frame = kit::popupFrame(screen, name, titleKey);
  auto& fader = frame.root->addComponent<PopupFadeInActiveSetter>();
  fader.canvasGroup = frame.group;
  fader.animateOnEnable = true;
  // Deactivated only after the fader has its canvas group, so the fade that runs on enable has its
  // target when a caller activates the root.
  frame.root->setActive(false);
  return frame;
}

kit::Label paragraph(const kit::PopupFrame& frame, const std::string& key) {
  kit::LabelStyle style;
  style.alignment = Alignment::MiddleCenter;
  kit::Label label = kit::label(frame.card.rect->gameObject(), key, style);
  label.rect->gameObject().setName("Message");
  return label;
}

Button* mainAction(const kit::PopupFrame& frame, const std::string& name, const std::string& key) {
  kit::TextButton button = kit::primaryButton(frame.card.rect->gameObject(), key);
  button.rect->gameObject().setName(name);
  return button.button;
}

Button* otherAction(const kit::PopupFrame& frame, const std::string& name, const std::string& key) {
  kit::TextButton button = kit::secondaryButton(frame.card.rect->gameObject(), key);
  button.rect->gameObject().setName(name);
  return button.button;
}

Button* shadeButton(const kit::PopupFrame& frame) {
  frame.shade->gameObject().setName("PanelButton");
  // Adds a new Button component at every call, so call it once per frame.
  return &frame.shade->gameObject().addComponent<Button>();
}

}  // namespace scenes::panel_parts

#pragma once

namespace platform {
class GameObject;
}

namespace scenes {

// The consent popup's template for GDPRManager, kept inactive under `parent`: a plain object (without a
// scaler for the manager to resize, so the kit's sizes hold) holding a root canvas with a kit popup, shown
// open, with the welcome title, the description with its two links and one full-width accept button; no close
// cross, since the player has to accept.
platform::GameObject& buildConsentPopupTemplate(platform::GameObject& parent);

}  // namespace scenes

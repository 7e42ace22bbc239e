#pragma once

#include <string>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

// Asks the player to accept the terms of service and the privacy policy before playing on. When it
// starts it copies the popup template, fills in the texts of the player's language and waits for the
// accept button; accepting stores the consent mark and removes the popup and the manager. The scene
// places a manager only while consent is needed. Main thread only.
class GDPRManager : public platform::Clonable<GDPRManager> {
 public:
  // Written straight to the preference store, not through the player-data facade.
  static constexpr const char* kConsentKey = "gdprconsent";
  // The link colour inside the description.
  static constexpr const char* kLinkColour = "#1A88FF";

  static inline bool showingGDPR = false;

  // Handed over by the scene builder: a canvas with a canvas scaler whose rich texts are, in tree order,
  // the welcome title, the description and the two accept labels, and whose first button accepts. The
  // description's text carries an OpenHyperlinks for the links to open.
  platform::GameObject* popupTemplate = nullptr;

  // Whether the scene is to place a manager: until the player has accepted once.
  static bool isConsentNeeded();
  // The description in the player's language, its two links leading to the site's pages.
  static std::string description();
  // The popup's reference resolution for a screen of some height: 400 units high, its width following
  // the screen's shape.
  static platform::ui::Vec2 referenceResolution(platform::ui::Vec2 screenPixels);

  // Copies the template, kept across scene loads, fills it in and binds the accept button.
  void InstantiatePopup();
  platform::GameObject* popup() const { return popup_; }

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override;
  void onStarted() override;

 private:
  void accept();

  platform::GameObject* popup_ = nullptr;
};

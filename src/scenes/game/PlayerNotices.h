#pragma once

#include <functional>

#include "platform/scene/Component.h"

class FadingMessage;

namespace platform {
class Scene;
}

namespace scenes {

// What the player must know whatever screen shows, as a message over every screen near the bottom of the
// window that fades by itself: that this run's progress cannot be saved (once a run), and that a saved game
// was dropped as damaged (each time one is).
class PlayerNotices : public platform::Component {
 public:
  static constexpr const char* kStoreKey = "store_cannot_save";
  static constexpr const char* kDroppedGameKey = "saved_game_dropped";
  static constexpr int kSortingOrder = 29000;  // above every screen and popup, below an advert

  struct Sources {
    std::function<bool()> keepsProgress;
    std::function<bool()> takeDroppedGame;
  };
  // The player data's own sources by default.
  static Sources playerData();

  // Builds the notices as a root object of `scene` (the persistent scene: they outlive every screen).
  static PlayerNotices& create(platform::Scene& scene, Sources sources = playerData());

  FadingMessage& message() const { return *message_; }

 protected:
  void onUpdate() override;

 private:
  Sources sources_;
  FadingMessage* message_ = nullptr;
  bool toldStore_ = false;
};

}  // namespace scenes

#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace platform {
class Scene;
}

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace platform::publisher {

class DesktopManager;

// The desktop stand-in's advert on screen: a dimmed screen above everything, a card with the seconds left
// and a close cross at its top right that ends the advert early. Hidden while no advert shows.
class AdvertOverlay : public Component {
 public:
  // The stand-in shown, looked up at every frame (none: nothing to show).
  using Source = std::function<DesktopManager*()>;
  static constexpr int kSortingOrder = 30000;  // above every screen and popup

  // Builds the overlay as a root object of the scene.
  static AdvertOverlay& create(Scene& scene, Source source);

  bool isShowing() const;
  ui::Button& closeButton() const { return *close_; }
  ui::Text& countdown() const { return *countdown_; }

 protected:
  void onUpdate() override { refresh(); }

 private:
  void refresh();

  Source source_;
  GameObject* content_ = nullptr;
  ui::Button* close_ = nullptr;
  ui::Text* countdown_ = nullptr;
};

}  // namespace platform::publisher

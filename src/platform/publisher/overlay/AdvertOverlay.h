#pragma once

#include <functional>

#include "platform/core/Geometry.h"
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

// The advert overlay's colours and sizes (canvas units at the reference resolution); plain ones unless the
// caller has its own.
struct AdvertOverlayLook {
  ui::Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;
  ui::Color shade{0, 0, 0, 0.7f};
  ui::Color card = ui::Color::rgb(0x303030);
  float cardRadius = 24;
  ui::Color text{1, 1, 1, 1};
  float textSize = 96;
  ui::Color cross = ui::Color::rgb(0xA0A0A0);
  float crossMargin = 16;
};

// The desktop stand-in's advert on screen: a dimmed screen above everything, a card with the seconds left
// and a close cross at its top right that ends the advert early. Hidden while no advert shows.
class AdvertOverlay : public Component {
 public:
  // The stand-in shown, looked up at every frame (none: nothing to show).
  using Source = std::function<DesktopManager*()>;
  static constexpr int kSortingOrder = 30000;  // above every screen and popup

  // Builds the overlay as a root object of the scene.
  static AdvertOverlay& create(Scene& scene, Source source, const AdvertOverlayLook& look = {});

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

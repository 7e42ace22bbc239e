#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform::ui {

// A picture: a sprite (or a flat colour without one), tinted by its colour. Simple stretches the
// sprite over the rectangle (keeping its proportions with preserveAspect); Sliced keeps the sprite's
// borders unscaled; Filled shows a part of it given by fillAmount, cut horizontally, vertically or by
// a turning hand (radial). An override sprite, when set, is drawn instead of the sprite.
class Image : public Clonable<Image, Graphic>, public LayoutSource {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  render::SpritePtr sprite;
  render::SpritePtr overrideSprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
  // Radial: 0 from the top, clockwise.
  int fillOrigin = 0;
  float fillAmount = 1;

  const render::SpritePtr& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  // Shows the shared store's sprite of that name, asked for when the image is first drawn: the picture
  // of a screen never shown is never made or loaded. For images whose size the layout does not take
  // from their picture (there is none until then).
  void setSpriteByName(std::string name) {
    sprite = nullptr;
    pendingSprite_ = std::move(name);
  }
  void draw(render::Painter& painter, float alpha) override;
  // The sprite's own size.
  float preferredWidth() const override;
  float preferredHeight() const override;
  // Sets the rectangle's size to the sprite's.
  void setNativeSize();

 private:
  void drawSimple(render::Painter& painter, const render::Sprite* sprite, Rect area, Color colour);
  void drawSliced(render::Painter& painter, const render::Sprite& sprite, Rect area, Color colour);
  void drawFilled(render::Painter& painter, const render::Sprite* sprite, Rect area, Color colour);

  std::string pendingSprite_;  // the name setSpriteByName gave, until the first draw
};

}  // namespace platform::ui

#pragma once

#include <memory>
#include <string>

#include "platform/render/Bitmap.h"
#include "platform/render/Painter.h"

namespace platform::render {

// A picture the widgets draw: a region of a bitmap, with the borders (pixels) that stay unscaled when
// it is drawn sliced. Its native size in canvas units is the region's size.
struct Sprite {
  std::string name;
  std::shared_ptr<Bitmap> bitmap;
  Region region;
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

  float width() const { return region.width; }
  float height() const { return region.height; }
  bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
  // A sprite covering a whole bitmap.
  static std::shared_ptr<Sprite> of(std::string name, std::shared_ptr<Bitmap> bitmap) {
    if (!bitmap) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->region = {0, 0, static_cast<float>(bitmap->width()), static_cast<float>(bitmap->height())};
    sprite->bitmap = std::move(bitmap);
    return sprite;
  }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace platform::render

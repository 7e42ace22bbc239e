#pragma once

#include <memory>

#include "platform/render/Bitmap.h"
#include "platform/render/Painter.h"

namespace platform::render {

// A picture in memory drawn with SDL's software renderer: no display, no video driver. Tests, the
// benchmark and the program without a display draw here and save it as PNG.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool valid() const { return painter_ != nullptr; }
  Painter& painter() { return *painter_; }
  const Bitmap& pixels() const { return *bitmap_; }
  bool savePng(const std::string& path) const { return bitmap_->savePng(path); }

 private:
  std::shared_ptr<Bitmap> bitmap_;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
};

}  // namespace platform::render

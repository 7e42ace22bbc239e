/*
 * Stacks a bitmap, a software renderer on its surface and a painter on that; if either of the
 * first two fails, the painter stays null.
 */
#include "platform/render/OffscreenTarget.h"

#include <SDL2/SDL.h>

namespace platform::render {

OffscreenTarget::OffscreenTarget(int width, int height) : bitmap_(Bitmap::create(width, height)) {
  if (!bitmap_) return;
  renderer_ = SDL_CreateSoftwareRenderer(bitmap_->surface());
  if (renderer_)
    painter_ =
        std::make_unique<Painter>(renderer_, ui::Vec2{static_cast<float>(width), static_cast<float>(height)});
}

OffscreenTarget::~OffscreenTarget() {
  // The painter destroys its textures, so it must go before the renderer.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

}  // namespace platform::render

/*
 * Maps a local rectangle to world corners in the order bottom-left, top-left, top-right,
 * bottom-right, which Image::drawSliced relies on when indexing them.
 */
#include "platform/ui/Graphic.h"

namespace platform::ui {

render::Quad Graphic::worldQuad(const Rect& local) const {
  const Affine m = rectTransform().localToWorldMatrix();
  return {m.apply({local.x, local.y}), m.apply({local.x, local.y + local.height}),
          m.apply({local.x + local.width, local.y + local.height}),
          m.apply({local.x + local.width, local.y})};
}

}  // namespace platform::ui

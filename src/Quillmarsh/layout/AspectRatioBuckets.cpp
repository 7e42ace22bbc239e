/*
 * Compares the screen's width-to-height ratio with the chosen band and reports the result through
 * events; a custom band keeps the limits set by the caller.
 */
#include "Quillmarsh/layout/AspectRatioBuckets.h"

#include <array>
#include <utility>

#include "Quillmarsh/layout/Bounds.h"
#include "Quillmarsh/layout/BoxframeScale.h"

namespace {
// The bands of Smallest to Biggest; neighbours share their bound.
constexpr std::array<std::pair<float, float>, 5> kBands{{
    {0, 0.42768079f},
    {0.42768079f, 0.56483787f},
    {0.56483787f, 0.61845392f},
    {0.61845392f, 1},
    {1, 100},
}};
}  // namespace

void AspectRatioBuckets::setBucketSize(BucketSize bucket) {
  bucketSize = bucket;
  if (bucket == BucketSize::Custom) return;
  // Custom is 0, so Smallest to Biggest, 1 to 5, map to rows 0 to 4.
  const auto& [min, max] = kBands[static_cast<size_t>(bucket) - 1];
  aspectRatioMin = min;
  aspectRatioMax = max;
}

void AspectRatioBuckets::testRatio() {
  const Bounds screen = Bounds::getScreenBounds();
  const float r = screen.getWidth() / screen.getHeight();
  dbg_ratio = r;
  // A 1080 by 1920 screen gives 0.5625, inside Small. The default limits 0 and 0 accept any ratio
  // from 0 up.
  const bool inside = r >= aspectRatioMin && (r < aspectRatioMax || aspectRatioMax <= aspectRatioMin);
  onRatioChange.raise(inside, r);
  if (inside) onRatio.raise(r);
}

void AspectRatioBuckets::SetScale(platform::ui::RectTransform& rect, float scale) {
  BoxframeExtensions::SetScale(rect, {scale, scale});
}

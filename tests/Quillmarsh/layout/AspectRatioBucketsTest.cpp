/*
 * Checks that AspectRatioBuckets compares the screen's width divided by its height with a band and
 * reports the result through two events. SetUp() subscribes to both, so changes_ and ratios_
 * record what was sent; a test clears them before the call it examines. The band comes from a
 * preset bucket or, for Custom, from the two public limits.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "Quillmarsh/layout/AspectRatioBuckets.h"
#include "UiTestSupport.h"

namespace {

using Bucket = AspectRatioBuckets::BucketSize;
using platform::ui::Vec2;

class AspectRatioBucketsTest : public platform::ui::testing::UiTest {
 protected:
  platform::GameObject& root_ = canvas();
  platform::ui::RectTransform& rect_ = box(root_, "Banded", {0, 0, 100, 100}, false);
  AspectRatioBuckets& buckets_ = rect_.gameObject().addComponent<AspectRatioBuckets>();
  std::vector<std::pair<bool, float>> changes_;
  std::vector<float> ratios_;

  void SetUp() override {
    buckets_.onRatioChange.subscribe([this](bool inside, float r) { changes_.emplace_back(inside, r); });
    buckets_.onRatio.subscribe([this](float r) { ratios_.push_back(r); });
  }
};

TEST_F(AspectRatioBucketsTest, BandsHoldTheirLowerBoundButNotTheirUpperOne) {
  struct Case {
    const char* what;
    Bucket bucket;
    Vec2 screen;
    bool inside;
  };
  // The ratios are 0.5625 for 1080 x 1920, 0.45 for 1080 x 2400, 0.375 for 900 x 2400 and 0.625
  // for 1200 x 1920.
  const std::vector<Case> cases = {
      {"1080 x 1920 is not medium", Bucket::Medium, {1080, 1920}, false},
      {"1080 x 1920 is small", Bucket::Small, {1080, 1920}, true},
      {"1080 x 2400 is small", Bucket::Small, {1080, 2400}, true},
      {"900 x 2400 is smallest", Bucket::Smallest, {900, 2400}, true},
      {"1200 x 1920 is big", Bucket::Big, {1200, 1920}, true},
      {"a square is not big", Bucket::Big, {1000, 1000}, false},
      {"a square is biggest", Bucket::Biggest, {1000, 1000}, true},
      {"landscape is biggest", Bucket::Biggest, {2400, 1080}, true},
  };
  for (const Case& c : cases) {
    ui_.setScreenSize(c.screen);
    buckets_.setBucketSize(c.bucket);
    // Cleared after the setters, so that only what testRatio() sends is compared.
    changes_.clear();
    ratios_.clear();
    buckets_.testRatio();
    const float r = c.screen.x / c.screen.y;
    EXPECT_EQ(buckets_.dbg_ratio, r) << c.what;
    // onRatioChange is sent whether or not the ratio is inside, while onRatio is sent only when it
    // is.
    EXPECT_EQ(changes_, (std::vector<std::pair<bool, float>>{{c.inside, r}})) << c.what;
    EXPECT_EQ(ratios_, c.inside ? std::vector<float>{r} : std::vector<float>{}) << c.what;
  }
}

TEST_F(AspectRatioBucketsTest, ACustomBandWithItsMaximumBelowItsMinimumHasNoUpperBound) {
  buckets_.aspectRatioMin = 0.7f;
  buckets_.aspectRatioMax = 0.5f;
  buckets_.setBucketSize(Bucket::Custom);
  EXPECT_EQ(buckets_.aspectRatioMin, 0.7f) << "custom keeps the band as set";
  // The ratios are 0.69, 0.7 and 5. The middle one equals the minimum exactly, as 700 / 1000
  // rounds to the same float as 0.7f.
  for (const auto& [screen, inside] : {std::pair{Vec2{690, 1000}, false}, std::pair{Vec2{700, 1000}, true},
                                       std::pair{Vec2{5000, 1000}, true}}) {
    ui_.setScreenSize(screen);
    changes_.clear();
    buckets_.testRatio();
    ASSERT_EQ(changes_.size(), 1u);
    EXPECT_EQ(changes_[0].first, inside) << screen.x;
  }
}

TEST_F(AspectRatioBucketsTest, TheTestRunsWhenItsRectangleChangesSize) {
  buckets_.setBucketSize(Bucket::Small);
  ui_.setScreenSize({1080, 1920});
  frame();
  changes_.clear();
  // The resize only triggers the test: the expected 0.5625 is the screen's ratio, not the
  // rectangle's 200 / 100.
  rect_.setSizeDelta({200, 100});
  frame();
  EXPECT_EQ(changes_, (std::vector<std::pair<bool, float>>{{true, 0.5625f}}));
  AspectRatioBuckets::SetScale(rect_, 0.5f);
  EXPECT_EQ(rect_.localScale(), (Vec2{0.5f, 0.5f}));
}

}  // namespace

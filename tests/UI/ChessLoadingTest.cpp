#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/ChessLoading.h"
#include "platform/time/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/SteppedRuntime.h"

namespace {

using platform::GameObject;
using platform::ui::Image;

// The busy dots on a UTC clock the test moves; the dots are named as the scene names them.
class ChessLoadingTest : public ::testing::Test {
 protected:
  // A row with the dots of these suffixes, the last one nested one level down.
  ChessLoading& row(const std::vector<int>& suffixes) {
    GameObject& object = app.scene.createRoot("Loading");
    object.setActive(false);
    platform::ui::rectOf(object);
    GameObject& group = object.addChild("Group");
    for (size_t i = 0; i < suffixes.size(); ++i) {
      GameObject& parent = i + 1 == suffixes.size() ? group : object;
      dots.push_back(&parent.addChild("Dot_" + std::to_string(suffixes[i])).addComponent<Image>());
    }
    ChessLoading& loading = object.addComponent<ChessLoading>();
    object.setActive(true);
    app.frame(0.02);  // collects the dots
    return loading;
  }
  std::vector<float> alphas() const {
    std::vector<float> values;
    for (const Image* dot : dots) values.push_back(dot->color.a);
    return values;
  }
  // Moves the wall clock and runs a frame.
  void after(int64_t millis) {
    clock.advance(millis);
    app.frame(0.02);
  }

  platform::ScopedFakeClock clock{1'700'000'000'000};
  SteppedRuntime app;
  std::vector<Image*> dots;
};

TEST_F(ChessLoadingTest, TheWaveRunsToTheEndAndBack) {
  ChessLoading& loading = row({0, 1, 2, 3, 4, 5});
  EXPECT_EQ(loading._dots.size(), 6u);
  loading.startAnimation();
  EXPECT_TRUE(loading.isAnimating());
  after(250);  // ratio 0.5: the wave stands on dot 3
  const std::vector<float> atDotThree{0.5f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
  EXPECT_EQ(alphas(), atDotThree);
  after(500);  // 750 ms: 0.5 again, on the way back
  EXPECT_EQ(alphas(), atDotThree);
  after(250);  // 1000 ms: back at 0
  EXPECT_EQ(alphas(), (std::vector<float>{1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}));

  loading.updateAnimation(0.5f + 1.0f / 12);  // half a step from dots 3 and 4
  EXPECT_NEAR(alphas()[3], 0.75f, 1e-5);
  EXPECT_NEAR(alphas()[4], 0.75f, 1e-5);

  loading.stopAnimation();
  EXPECT_FALSE(loading.isAnimating());
  after(250);
  EXPECT_EQ(alphas(), std::vector<float>(6, 0.0f)) << "stopped dots are hidden and stay so";
}

TEST_F(ChessLoadingTest, MissingDotsAreSkippedAndTheRestSpreadOut) {
  ChessLoading& loading = row({0, 1, 2, 3});
  ASSERT_EQ(loading._dots.size(), 4u);
  loading.updateAnimation(0.25f);  // a quarter apart: the wave on dot 1
  EXPECT_EQ(alphas(), (std::vector<float>{0.5f, 1.0f, 0.5f, 0.5f}));
}

TEST_F(ChessLoadingTest, NoPhaseTimeNoSpreadOrNoDotsNeverDivideByZero) {
  ChessLoading& loading = row({0, 1, 2, 3, 4, 5});
  for (int32_t phase : {0, -100}) {
    loading._phaseTimeMs = phase;
    loading.startAnimation();
    after(123);
    for (float alpha : alphas()) EXPECT_TRUE(alpha >= 0.5f && alpha <= 1.0f) << phase << " " << alpha;
  }

  loading._spreadPhase = 0;  // only the dot under the wave lights up
  loading.updateAnimation(0.5f);
  EXPECT_EQ(alphas(), (std::vector<float>{0.5f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f}));
  loading.updateAnimation(0.55f);
  EXPECT_EQ(alphas(), std::vector<float>(6, 0.5f));

  loading._dots.clear();
  loading.updateAnimation(0.5f);
  loading.stopAnimation();
  EXPECT_FALSE(loading.isAnimating());
}

}  // namespace

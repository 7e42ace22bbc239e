/*
 * Selects tabs and checks where the selector's anchors end up, when listeners are told, and which
 * frame rate is in force. A slide asks the shared FpsContext for 120 frames a second and must
 * withdraw that request when it finishes or the panel is disabled, which brings the rate back to
 * 30. Frames last 1/120 s to match the slide.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Quillmarsh/utils/fps/FpsContext.h"
#include "UI/Animated/ClickCounter.h"
#include "UI/Animated/TabsPanel.h"
#include "platform/ui/RectTransform.h"
#include "support/SteppedRuntime.h"

namespace {

using platform::ui::Vec2;

class TabsPanelTest : public ::testing::Test {
 protected:
  TabsPanelTest() {
    // The context is one instance for the whole process, so it is cleared before and after each
    // test to keep requests from leaking into the next.
    FpsContext::Instance().clear();
    tabs_.bgSelectorRect = &selector_;
    // Stores the selector's position at the moment of the event, which is how a test can tell that
    // listeners are called before the slide moves anything.
    tabs_.onButtonClick.subscribe([this](int index) { clicks_.push_back({index, selector_.anchorMin().x}); });
  }
  ~TabsPanelTest() override { FpsContext::Instance().clear(); }
  int rate() { return app_.runtime.time().targetFrameRate(); }
  void frames(int count) { app_.frames(count, 1.0 / 120); }

  struct Click {
    int index;
    float selectorAtClick;
  };
  SteppedRuntime app_;
  platform::GameObject& bar_ = app_.scene.createRoot("Tabs");
  platform::ui::RectTransform& selector_ = platform::ui::addWidget(bar_, "Selector");
  TabsPanel& tabs_ = bar_.addComponent<TabsPanel>();
  ClickCounter sound_{bar_};
  std::vector<Click> clicks_;
};

TEST_F(TabsPanelTest, TheStartSelectsTheFirstTabQuietly) {
  frames(1);
  EXPECT_EQ(selector_.anchorMin(), (Vec2{0, 0}));
  // With three tabs each takes a third of the bar, and tab i spans i / 3 to (i + 1) / 3.
  EXPECT_FLOAT_EQ(selector_.anchorMax().x, 1.0f / 3);
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(TabsPanelTest, AChoiceWithoutAnimationPlacesTheSelectorAndLeavesNoRequest) {
  frames(1);
  tabs_.selectTabButton(2, false, true, false);
  EXPECT_EQ(sound_.clicks, 0);
  EXPECT_FLOAT_EQ(selector_.anchorMin().x, 2.0f / 3);
  EXPECT_EQ(selector_.anchorMax(), (Vec2{1, 1}));
  EXPECT_TRUE(FpsContext::Instance().empty());
  ASSERT_EQ(clicks_.size(), 1u);
  EXPECT_EQ(clicks_[0].index, 2);
}

TEST_F(TabsPanelTest, AClickNotifiesAtOnceAndSlidesAt120FramesPerSecond) {
  frames(1);
  tabs_.onTabButtonClick(1);
  EXPECT_EQ(sound_.clicks, 1);
  ASSERT_EQ(clicks_.size(), 1u);
  EXPECT_EQ(clicks_[0].index, 1);
  EXPECT_EQ(clicks_[0].selectorAtClick, 0) << "before the slide has moved";
  frames(1);
  EXPECT_EQ(rate(), 120);
  // Nine frames, or 75 ms, after the click the selector is still between the tabs. After 15 more,
  // at 0.2 s, it has arrived and the request is gone.
  frames(8);
  EXPECT_GT(selector_.anchorMin().x, 0);
  EXPECT_LT(selector_.anchorMin().x, 1.0f / 3);
  frames(15);
  EXPECT_FLOAT_EQ(selector_.anchorMin().x, 1.0f / 3);
  EXPECT_FLOAT_EQ(selector_.anchorMax().x, 2.0f / 3);
  EXPECT_TRUE(FpsContext::Instance().empty());
  EXPECT_EQ(rate(), 30);
}

TEST_F(TabsPanelTest, DisablingDuringASlideWithdrawsTheRequest) {
  frames(1);
  tabs_.onTabButtonClick(2);
  frames(3);
  EXPECT_EQ(rate(), 120);
  // A disabled panel no longer finishes its slide, so the request has to be withdrawn here or the
  // high rate would stay.
  tabs_.setEnabled(false);
  EXPECT_TRUE(FpsContext::Instance().empty());
  EXPECT_EQ(rate(), 30);
}

TEST_F(TabsPanelTest, ANewChoiceDuringASlideStartsFromTheSelectorsPlace) {
  frames(1);
  tabs_.onTabButtonClick(2);
  frames(6);
  const float reached = selector_.anchorMin().x;
  tabs_.onTabButtonClick(0);
  frames(1);
  // The first frame of the new slide draws its starting point, which must be the place already
  // reached and not the edge of tab 2.
  EXPECT_NEAR(selector_.anchorMin().x, reached, 1e-6);
  frames(30);
  EXPECT_EQ(selector_.anchorMin().x, 0);
  EXPECT_TRUE(FpsContext::Instance().empty()) << "both registrations withdrawn in one go";
}

TEST_F(TabsPanelTest, EdgeValuesDivideByNothing) {
  frames(1);
  tabs_.selectTabButton(3, false, false, false);
  EXPECT_FLOAT_EQ(selector_.anchorMin().x, 1) << "beyond the last tab";
  // With no tabs there is no width to divide by; the selector then reaches to the right edge.
  tabs_.nTabs = 0;
  tabs_.selectTabButton(0, false, false, false);
  EXPECT_EQ(selector_.anchorMax().x, 1);
  tabs_.nTabs = 3;
  for (int fps : {0, -1}) {
    SCOPED_TRACE(fps);
    tabs_.fps = fps;
    // The slide's animation holds a rate of its own beside the panel's, so both are set to the
    // edge value.
    tabs_.bgSelectedAnimation->setAnimationFps(static_cast<float>(fps));
    // Tab 1 is chosen in the first round and tab 2 in the second, so the selector has to move each
    // time.
    tabs_.onTabButtonClick(fps == 0 ? 1 : 2);
    frames(40);
    EXPECT_FLOAT_EQ(selector_.anchorMin().x, (fps == 0 ? 1.0f : 2.0f) / 3);
    EXPECT_EQ(rate(), 30) << "a rate of 0 or below is no request";
  }
}

}  // namespace

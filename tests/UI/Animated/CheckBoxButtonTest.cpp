/*
 * Drives a switch through its three ways of changing state: an immediate set, an animated toggle,
 * and a request written to a field and picked up at the next frame. The results are read from the
 * opacity of the two thumb images, the anchors of the thumb and the number of change callbacks.
 * Frames last 1/30 s to match the target frame rate set by the fixture.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "UI/Animated/CheckBoxButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "support/SteppedRuntime.h"

namespace {

using platform::ui::Image;

// A change of base class stops the build here, before any test runs.
static_assert(!std::is_base_of_v<platform::ui::Toggle, CheckBoxButton>, "the switch behaves unlike a toggle");

class CheckBoxButtonTest : public ::testing::Test {
 protected:
  CheckBoxButtonTest() {
    app_.runtime.time().setTargetFrameRate(30);
    box_.thumbEnable = &on_;
    box_.thumbDisable = &off_;
    box_.thumb = &thumb_;
    box_.onToggleStateChange = [this] { ++changes_; };
  }
  void frame() { app_.frame(1.0 / 30); }

  // Declaration order matters: the scene must exist before the track, the track before the thumb,
  // and the thumb before its two images.
  SteppedRuntime app_;
  platform::GameObject& track_ = app_.scene.createRoot("Switch");
  platform::ui::RectTransform& thumb_ = platform::ui::addWidget(track_, "Thumb");
  Image& on_ = platform::ui::addWidget(thumb_.gameObject(), "On").gameObject().addComponent<Image>();
  Image& off_ = platform::ui::addWidget(thumb_.gameObject(), "Off").gameObject().addComponent<Image>();
  CheckBoxButton& box_ = track_.addComponent<CheckBoxButton>();
  int changes_ = 0;
};

TEST_F(CheckBoxButtonTest, BeforeItStartsAStateIsDrawnAtOnce) {
  box_.setToggleState(true, false, true);
  EXPECT_EQ(box_.getRatio(), 1);
  EXPECT_EQ(on_.color.a, 1);
  EXPECT_EQ(off_.color.a, 0);
  // The thumb covers half of the track: anchors 0 to 0.5 when off, 0.5 to 1 when on.
  EXPECT_EQ(thumb_.anchorMin().x, 0.5f);
  EXPECT_EQ(changes_, 0);
  frame();
  EXPECT_TRUE(box_.getToggleState()) << "the start keeps the state applied before it";
  EXPECT_EQ(box_.getRatio(), 1);
}

TEST_F(CheckBoxButtonTest, AnAnimatedChangeCrossFadesTheThumbsInTwoSteps) {
  frame();
  box_.toggleState();
  EXPECT_TRUE(box_.getToggleState());
  EXPECT_EQ(changes_, 1);
  // The first sample is taken before any frame, so the toggle itself has drawn nothing yet. The
  // last one shows that the fade stays at 1 after its two steps.
  std::vector<float> ratios{on_.color.a};
  for (int i = 0; i < 3; ++i) {
    frame();
    ratios.push_back(on_.color.a);
  }
  EXPECT_EQ(ratios, (std::vector<float>{0, 0.5f, 1, 1}));
  EXPECT_EQ(off_.color.a, 0);
  EXPECT_EQ(thumb_.anchorMin().x, 0.5f);
  EXPECT_EQ(thumb_.anchorMax().x, 1);
}

TEST_F(CheckBoxButtonTest, HalfWayTheThumbStandsBetweenTheCells) {
  frame();
  box_.setContentState(0.5f);
  // The left anchor is half the ratio, 0.5 * 0.5 = 0.25, and the right one lies 0.5 further.
  EXPECT_FLOAT_EQ(thumb_.anchorMin().x, 0.25f);
  EXPECT_FLOAT_EQ(thumb_.anchorMax().x, 0.75f);
  EXPECT_EQ(thumb_.anchorMax().y, 1);
}

TEST_F(CheckBoxButtonTest, ARequestedStateIsAppliedAndNotifiedAtTheNextFrame) {
  frame();
  // Writing the field only files a request; the getter reports the old state until a frame applies
  // it.
  box_.toggleState_ = true;
  EXPECT_FALSE(box_.getToggleState());
  frame();
  EXPECT_TRUE(box_.getToggleState());
  EXPECT_EQ(changes_, 1);
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(box_.getRatio(), 1);
  box_.setToggleState(false, false, false);
  EXPECT_EQ(changes_, 1) << "no notification asked";
  EXPECT_EQ(box_.getRatio(), 0);
  EXPECT_EQ(on_.color.a, 0);
}

}  // namespace

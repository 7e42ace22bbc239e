#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/ui/Image.h"

namespace platform::ui {
namespace {

// A screen that looks as it did draws nothing and lets the frame loop wait; a change or input keeps it
// awake and is drawn.
class StillScreenTest : public testing::UiTest {
 protected:
  StillScreenTest() {
    ui_.setScreenSize({120, 80});
    ui_.setPainter(&target_.painter());
  }
  ~StillScreenTest() override { ui_.setPainter(nullptr); }
  render::OffscreenTarget target_{120, 80};
};

TEST_F(StillScreenTest, OnlyFramesThatChangeThePictureAreShownAndKeepTheLoopAwake) {
  GameObject& root = canvas();
  Image& picture = *box(root, "Picture", {10, 10, 40, 30}).gameObject().getComponent<Image>();
  frame();
  EXPECT_TRUE(runtime_.lastFrameWasBusy()) << "the first frame is drawn";
  const uint64_t shown = ui_.shownFrames();
  EXPECT_EQ(shown, 1u);
  frame();
  frame();
  EXPECT_FALSE(runtime_.lastFrameWasBusy());
  EXPECT_EQ(ui_.shownFrames(), shown) << "a still screen is not drawn again";
  EXPECT_TRUE(target_.painter().redrawn().empty());

  picture.color = {1, 0, 0, 1};
  frame();
  EXPECT_TRUE(runtime_.lastFrameWasBusy()) << "a changed picture";
  EXPECT_EQ(ui_.shownFrames(), shown + 1);
  frame();
  EXPECT_FALSE(runtime_.lastFrameWasBusy());

  move({100, 70});
  frame();
  EXPECT_TRUE(runtime_.lastFrameWasBusy()) << "input, even where it changes nothing";
  EXPECT_EQ(ui_.shownFrames(), shown + 1);
}

}  // namespace
}  // namespace platform::ui

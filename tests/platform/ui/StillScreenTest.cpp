/*
 * Checks when the widget layer paints by running frames by hand and reading back how many were
 * shown, whether the last one was busy and which sprites were asked for. The fixture hands the UI
 * system the painter of an offscreen target, so frame() draws into memory and needs no window.
 * Changes and pointer input are made between frames, and their effect on the picture is read after
 * the next frame().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Sprites.h"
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
  // target_ belongs to this class and is destroyed before ui_ in the base, so the painter is taken
  // out while both still exist.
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

  // The point lies outside the picture, which covers x 10 to 50 and y 10 to 40, so the move wakes
  // the loop without adding a shown frame.
  move({100, 70});
  frame();
  EXPECT_TRUE(runtime_.lastFrameWasBusy()) << "input, even where it changes nothing";
  EXPECT_EQ(ui_.shownFrames(), shown + 1);
}

TEST_F(StillScreenTest, AnImageGivenASpriteNameAsksTheStoreOnlyWhenFirstDrawn) {
  // Shared: the store keeps its makers after the test.
  const auto made = std::make_shared<int>(0);
  render::SpriteStore::shared().registerMaker("lazy-test/", [made](const std::string&) {
    ++*made;
    return render::Sprite::of("", render::Bitmap::create(2, 2));
  });
  GameObject& root = canvas();
  Image& shown = *box(root, "Shown", {0, 0, 20, 20}).gameObject().getComponent<Image>();
  RectTransform& hiddenRect = box(root, "Hidden", {30, 0, 20, 20});
  hiddenRect.gameObject().setActive(false);
  Image& hidden = *hiddenRect.gameObject().getComponent<Image>();
  Image& replaced = *box(root, "Replaced", {60, 0, 20, 20}).gameObject().getComponent<Image>();
  shown.setSpriteByName("lazy-test/shown");
  hidden.setSpriteByName("lazy-test/hidden");
  replaced.setSpriteByName("lazy-test/replaced");
  // One pixel wide where the maker's sprites are two, so the width read at the end tells which of
  // them the image kept.
  replaced.sprite = render::Sprite::of("", render::Bitmap::create(1, 1));
  EXPECT_EQ(*made, 0);
  EXPECT_EQ(shown.sprite, nullptr);
  frame();
  EXPECT_EQ(*made, 1) << "only the drawn image asked, and a sprite set meanwhile wins";
  ASSERT_TRUE(shown.sprite);
  EXPECT_EQ(shown.sprite->name, "lazy-test/shown");
  EXPECT_EQ(hidden.sprite, nullptr);
  EXPECT_EQ(replaced.sprite->width(), 1);
}

}  // namespace
}  // namespace platform::ui

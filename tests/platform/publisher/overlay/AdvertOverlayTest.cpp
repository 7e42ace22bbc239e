/*
 * Puts the advert overlay above a screen with its own button and checks what the user sees and can
 * touch. The tests move the manager's clock and then run a frame, in which the overlay asks for
 * the manager and follows its state. Taps go through the UI, so blocked touches show up as missing
 * clicks on the button below. One test renders the overlay into a bitmap and reads single pixels.
 */
#include <filesystem>
#include <optional>

#include "../../TempFolder.h"
#include "../../ui/UiTestSupport.h"
#include "platform/publisher/DesktopManager.h"
#include "platform/publisher/overlay/AdvertOverlay.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform::publisher {
namespace {

using Lines = std::vector<std::string>;

// The overlay over a screen with a button of its own, and a stand-in whose time the test moves.
class AdvertOverlayTest : public ui::testing::UiTest {
 protected:
  static constexpr uint32_t kCardColour = 0x204060;  // the caller's card colour, not the plain default

  AdvertOverlayTest() {
    DesktopManager::Options options;
    options.remoteConfigFile = folder_.path() / "remote-config.json";
    options.journalFile = folder_.path() / "journal.jsonl";
    options.placeholderAdverts = true;
    // Only the method name is kept, as these tests do not look at the message text.
    options.send = [this](std::string method, std::string) { sent_.push_back(std::move(method)); };
    manager_.emplace(std::move(options));
    manager_->start(0);
    manager_->tick(2);  // both kinds of advert loaded

    // The button lies under the points tapped later, so a touch that gets through the overlay
    // raises screenClicks_.
    ui::RectTransform& below = box(canvas("Screen"), "Button", {0, 0, 1000, 2000});
    below.gameObject().addComponent<ui::Button>().onClick().subscribe([this] { ++screenClicks_; });
    AdvertOverlayLook look;
    look.card = ui::Color::rgb(kCardColour);
    // The overlay gets a function instead of a pointer, so clearing withManager_ makes the manager
    // disappear for it while the advert goes on.
    overlay_ = &AdvertOverlay::create(
        scene_, [this] { return withManager_ ? &*manager_ : nullptr; }, look);
    // Runs one frame with no advert playing, then drops the Loaded message, so each test begins
    // with an empty list.
    frame();
    sent_.clear();
  }

  void show(const char* method) {
    manager_->call(method, {std::string("hint")});
    frame();
  }
  // The clock moves before the frame, because the overlay picks up the manager's state during the
  // frame.
  void at(double seconds) {
    manager_->tick(seconds);
    frame();
  }
  ui::RectTransform& closeRect() const { return ui::rectOf(overlay_->closeButton().gameObject()); }
  // Relies on the close button being a direct child of the card.
  ui::RectTransform& cardRect() const { return ui::rectOf(*overlay_->closeButton().gameObject().parent()); }
  std::vector<std::string> take() { return std::exchange(sent_, {}); }

  platform::testing::TempFolder folder_;
  std::optional<DesktopManager> manager_;
  bool withManager_ = true;
  AdvertOverlay* overlay_ = nullptr;
  std::vector<std::string> sent_;
  int screenClicks_ = 0;
};

TEST_F(AdvertOverlayTest, ShowsWhileAnAdvertPlaysAndCountsDownToItsEnd) {
  EXPECT_FALSE(overlay_->isShowing());
  show("ShowRewarded");  // ends at 7
  ASSERT_TRUE(overlay_->isShowing());
  // The countdown rounds the remaining time up: 5 seconds at the start, 2.5 left at 4.5 shows "3",
  // and 0.01 left at 6.99 still shows "1". It therefore never reads "0" before the overlay goes.
  EXPECT_EQ(overlay_->countdown().text(), "5");
  at(4.5);
  EXPECT_EQ(overlay_->countdown().text(), "3");
  at(6.99);
  EXPECT_EQ(overlay_->countdown().text(), "1");
  at(7);
  EXPECT_FALSE(overlay_->isShowing());
  EXPECT_EQ(take(), (Lines{"OnRewardedCompleted", "OnRewardedClosed"}));
}

TEST_F(AdvertOverlayTest, TheCloseCrossEndsTheAdvertEarlyAndNothingElseDoes) {
  const struct {
    const char* method;
    Lines sentOnClose;
  } cases[] = {
      {"ShowRewarded", {"OnRewardedClosed"}},
      {"ShowInterstitial", {}},
  };
  // The first advert is closed at 2 and the next is loaded at 4, so the second case starts with
  // one ready. Without that step the second show would have nothing to display.
  double now = 2;
  for (const auto& c : cases) {
    show(c.method);
    ASSERT_TRUE(overlay_->isShowing()) << c.method;
    // The card's middle and the shade around it take the touch and do nothing.
    tap(centreOf(cardRect()));
    // This point is outside the card, on the shade.
    tap({20, 20});
    EXPECT_TRUE(overlay_->isShowing()) << c.method;
    EXPECT_EQ(screenClicks_, 0) << c.method << ": the screen beneath is out of reach";
    EXPECT_EQ(take(), Lines{}) << c.method;

    tap(centreOf(closeRect()));
    EXPECT_FALSE(overlay_->isShowing()) << c.method;
    EXPECT_EQ(take(), c.sentOnClose) << c.method;
    now += 2;  // the next advert loads
    at(now);
    take();
  }
  tap({20, 20});
  EXPECT_EQ(screenClicks_, 1) << "the screen is reached again once the advert is gone";
}

TEST_F(AdvertOverlayTest, DimsTheScreenAndDrawsTheCardWithItsCountdownAndCross) {
  render::OffscreenTarget target(1000, 2000);
  ASSERT_TRUE(target.valid());
  // The painter has to be set before show(), whose frame does the drawing.
  ui_.setPainter(&target.painter());
  ui_.clearColour = {1, 1, 1, 1};  // a white screen beneath
  show("ShowRewarded");
  const std::filesystem::path artefact =
      std::filesystem::path(CHESS_BINARY_DIR) / "artefacts" / "advert-overlay.png";
  std::filesystem::create_directories(artefact.parent_path());
  ASSERT_TRUE(target.savePng(artefact.string()));

  const render::Bitmap& shot = target.pixels();
  auto rgbAt = [&](ui::Vec2 world) {
    // World y grows upwards while bitmap rows count from the top, so y = 20 is read from row 1979.
    // The mask drops the top byte and leaves the three colour channels.
    return shot.pixel(static_cast<int>(world.x), 1999 - static_cast<int>(world.y)) & 0xFFFFFF;
  };
  for (int shift : {0, 8, 16}) {
    // White under 70 % black keeps 30 % of 255, which is 76.5. The tolerance of 2 covers rounding
    // in each channel.
    EXPECT_NEAR(static_cast<int>((rgbAt({20, 20}) >> shift) & 0xFF), 77, 2) << "white behind black at 70 %";
  }
  const ui::Rect card = cardRect().worldBounds();
  // A point 40 units in from the left edge at half height is bare card, away from both the
  // countdown and the cross.
  EXPECT_EQ(rgbAt({card.x + 40, card.center().y}), kCardColour) << "the card in the caller's colour";
  int countdownPixels = 0, crossPixels = 0;
  const ui::Rect cross = closeRect().worldBounds();
  // Samples every second pixel in both directions. Whatever differs from the card colour counts
  // for the cross inside the close button's bounds and for the countdown elsewhere, so each must
  // have drawn over 100 samples.
  for (float x = card.x; x < card.x + card.width; x += 2) {
    for (float y = card.y; y < card.y + card.height; y += 2) {
      if (rgbAt({x, y}) == kCardColour) continue;
      ++(cross.contains({x, y}) ? crossPixels : countdownPixels);
    }
  }
  EXPECT_GT(countdownPixels, 100);
  EXPECT_GT(crossPixels, 100);
  EXPECT_LT(cross.x + cross.width, card.x + card.width + 1);
  EXPECT_GT(cross.y, card.center().y) << "the cross sits at the card's top right";
}

TEST_F(AdvertOverlayTest, StaysHiddenWithoutTheStandIn) {
  // The advert is still playing in the manager when the overlay loses sight of it, so hiding comes
  // from the null pointer and not from the advert's end.
  show("ShowRewarded");
  withManager_ = false;
  frame();
  EXPECT_FALSE(overlay_->isShowing());
}

}  // namespace
}  // namespace platform::publisher

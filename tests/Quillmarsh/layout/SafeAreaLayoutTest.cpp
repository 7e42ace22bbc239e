/*
 * Checks how SafeAreaLayout fits a panel to the screen less the notch, the margins and the room
 * for an advert. A fake publisher manager reports the insets and banner height, and the fixture
 * hands it to the Ravelstone bridge through a services factory. Tests start the bridge first, then
 * build a canvas with panel(), set options and run a frame or call RefreshPanel(). They compare
 * anchors and offsets, and count refreshes through the layout's event. The bridge and its screen
 * source are global, so they are reset after every test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LayoutExpectations.h"
#include "Quillmarsh/layout/SafeAreaLayout.h"
#include "Ravelstone/Ravelstone.h"
#include "UiTestSupport.h"
#include "platform/publisher/Manager.h"

namespace {

using platform::ui::RectTransform;
using platform::ui::Vec2;

// The publisher's manager on a phone with a notch and a banner.
class PhoneManager : public platform::publisher::Manager {
 public:
  int32_t densityDpi = 440;
  int32_t bannerPx = 150;
  std::string insets = "90/0/0/0";  // top/bottom/left/right

  void call(std::string_view, const std::vector<platform::publisher::Argument>&) override {}
  int32_t callInt(std::string_view method) override {
    if (method == "GetDensityDPI") return densityDpi;
    if (method == "GetHeightBannerPx") return bannerPx;
    return -1;
  }
  std::string callString(std::string_view method) override { return method == "GetSafeArea" ? insets : ""; }
};

class SafeAreaLayoutTest : public platform::ui::testing::UiTest {
 protected:
  SafeAreaLayoutTest() {
    ui_.setScreenSize({1080, 2400});
    // The callback reads the size from ui_ at each call, so a later setScreenSize() takes effect
    // without installing it again.
    Ravelstone::setScreen([this] {
      Ravelstone::Screen screen;
      screen.width = static_cast<int32_t>(ui_.screenSize().x);
      screen.height = static_cast<int32_t>(ui_.screenSize().y);
      screen.safeArea = {0, 0, ui_.screenSize().x, ui_.screenSize().y};
      return screen;
    });
  }
  // Both callbacks capture this fixture, so they are replaced before it goes away. The bridge is
  // shut down first, while they can still be called.
  ~SafeAreaLayoutTest() override {
    Ravelstone::Shutdown();
    Ravelstone::setServicesFactory(nullptr);
    Ravelstone::setScreen([] { return Ravelstone::Screen{}; });
  }
  // The factory has to be installed before Initialize(), and manager_ can be used once this
  // returns.
  void startBridge(bool withManager = true) {
    Ravelstone::setServicesFactory([this, withManager](platform::Runtime&) {
      platform::publisher::Services services;
      if (withManager) {
        auto manager = std::make_unique<PhoneManager>();
        // The services take ownership of the manager; this plain pointer is kept for changing its
        // values during a test and must not be used after the bridge has shut down.
        manager_ = manager.get();
        services.manager = std::move(manager);
      }
      return services;
    });
    Ravelstone::Initialize();
  }
  // A canvas scaled to the given reference height, a parent over all of it and the fitted panel.
  SafeAreaLayout& panel(float referenceHeight) {
    platform::GameObject& root = scene_.createRoot("Canvas");
    root.addComponent<platform::ui::Canvas>();
    auto& scaler = root.addComponent<platform::ui::CanvasScaler>();
    // The width keeps the proportions of 1080 to 1920. Matching by height gives a scale of 2400 /
    // 800 = 3 on the lower canvas and 2400 / 1920 = 1.25 on the other.
    scaler.referenceResolution = {1080 * referenceHeight / 1920, referenceHeight};
    scaler.matchWidthOrHeight = 1;
    RectTransform& parent = platform::ui::addWidget(root, "Screen");
    parent.stretchToParent();
    panel_ = &platform::ui::addWidget(parent.gameObject(), "Panel");
    auto& layout = panel_->gameObject().addComponent<SafeAreaLayout>();
    layout.onRefreshPanel.subscribe([this] { ++refreshes_; });
    return layout;
  }

  PhoneManager* manager_ = nullptr;
  RectTransform* panel_ = nullptr;
  int refreshes_ = 0;
};

TEST_F(SafeAreaLayoutTest, AnchorsAreTheSafeAreaLessMarginsAndTheAdvertOnAnyCanvas) {
  struct Case {
    const char* what;
    float referenceHeight;
    std::function<void(SafeAreaLayout&)> set;
    Vec2 anchorMin, anchorMax;
    // Room for the advert is kept in one of two ways. By default the bottom anchor rises; when the
    // advert is added to the safe area, the anchor stays at 0 and this offset lifts the edge: 50
    // units x 3 or 120 x 1.25, both 150 px.
    Vec2 offsetMin;
    float bottomPx;  // the panel's bottom edge on screen
  };
  // The banner of 150 px on 2400 is 50 units of an 800-high canvas: 0.0625 of the screen. The notch takes
  // 90 px at the top: the safe area ends at 2310 / 2400 = 0.9625.
  const std::vector<Case> cases = {
      {"above the advert, 800-high canvas",
       800,
       [](SafeAreaLayout&) {},
       {0, 0.0625f},
       {1, 0.9625f},
       {0, 0},
       150},
      {"above the advert, our 1920-high canvas",
       1920,
       [](SafeAreaLayout&) {},
       {0, 0.0625f},
       {1, 0.9625f},
       {0, 0},
       150},
      {"the advert added to the safe area, 800-high canvas",
       800,
       [](SafeAreaLayout& l) { l._add_banner_to_safe_area = true; },
       {0, 0},
       {1, 0.9625f},
       {0, 50},
       150},
      {"the advert added to the safe area, our canvas",
       1920,
       [](SafeAreaLayout& l) { l._add_banner_to_safe_area = true; },
       {0, 0},
       {1, 0.9625f},
       {0, 150 / 1.25f},
       150},
      // 50 + 30 units of spacing: 0.1 of the screen.
      {"spacing above the advert",
       1920,
       [](SafeAreaLayout& l) { l._ad_banner_spacing = 30; },
       {0, 0.1f},
       {1, 0.9625f},
       {0, 0},
       240},
      {"no room kept for the advert",
       1920,
       [](SafeAreaLayout& l) { l._include_ad_banner = false; },
       {0, 0},
       {1, 0.9625f},
       {0, 0},
       0},
      // Left: 0.1 of the parent's 1080 px; top: 30 px below 2310; bottom: 0.05 of 2400 = 120 px.
      {"margins in pixels and in fractions of the parent",
       1920,
       [](SafeAreaLayout& l) {
         l._include_ad_banner = false;
         l._rMarginLeft = 0.1f;
         // These are screen pixels, not canvas units: 54 / 1080 = 0.05 puts the right anchor at
         // 0.95, and (2310 - 30) / 2400 puts the top one at 0.95.
         l._marginRight = 54;
         l._marginTop = 30;
         l._rMarginBot = 0.05f;
       },
       {0.1f, 0.05f},
       {0.95f, 0.95f},
       {0, 0},
       120},
  };
  for (const Case& c : cases) {
    startBridge();
    SafeAreaLayout& layout = panel(c.referenceHeight);
    c.set(layout);
    frame();
    // The advert's size is 50 on both canvases, since it is counted in units of an 800-high screen
    // and not in those of the canvas.
    EXPECT_EQ(layout._ad_banner_size_read_only, 50) << c.what;
    expectNear(panel_->anchorMin(), c.anchorMin, 1e-6, c.what);
    expectNear(panel_->anchorMax(), c.anchorMax, 1e-6, c.what);
    expectNear(panel_->offsetMin(), c.offsetMin, 1e-3, c.what);
    EXPECT_EQ(panel_->offsetMax(), (Vec2{0, 0})) << c.what;
    EXPECT_NEAR(panel_->worldBounds().y, c.bottomPx, 1e-2) << c.what;
    // The canvas made by panel() is the newest root. It is destroyed while the bridge still runs,
    // before the next case starts a new one.
    runtime_.destroyImmediate(*scene_.rootObjects().back());
    Ravelstone::Shutdown();
  }
}

TEST_F(SafeAreaLayoutTest, WithoutTheManagerOrWithAHiddenBannerNoRoomIsKept) {
  ui_.setScreenSize({540, 600});  // shorter than 800 px
  for (const bool withManager : {false, true}) {
    startBridge(withManager);
    // Without a manager the pointer is null. With one, a height of 0 stands for the hidden banner,
    // and both must give the same result.
    if (manager_) manager_->bannerPx = 0;
    SafeAreaLayout& layout = panel(1920);
    layout._add_banner_to_safe_area = true;
    frame();
    EXPECT_EQ(layout._ad_banner_size_read_only, 0) << withManager;
    EXPECT_EQ(panel_->anchorMin(), (Vec2{0, 0})) << withManager;
    EXPECT_EQ(panel_->offsetMin(), (Vec2{0, 0})) << withManager;
    runtime_.destroyImmediate(*scene_.rootObjects().back());
    Ravelstone::Shutdown();
    // The manager went with the bridge, and a start without a manager would leave the old pointer
    // in place.
    manager_ = nullptr;
  }
}

TEST_F(SafeAreaLayoutTest, AnUnknownSafeAreaIsTheWholeScreen) {
  // This replaces the fixture's screen with a default one. With no manager there are no insets
  // either, so the top anchor is 1 and not 0.9625.
  Ravelstone::setScreen([] { return Ravelstone::Screen{}; });
  startBridge(false);
  panel(1920);
  frame();
  EXPECT_EQ(panel_->anchorMin(), (Vec2{0, 0}));
  EXPECT_EQ(panel_->anchorMax(), (Vec2{1, 1})) << "not a panel of no size";
}

TEST_F(SafeAreaLayoutTest, RefreshesOnlyWhenTheScreenOrTheSafeAreaChanged) {
  startBridge();
  SafeAreaLayout& layout = panel(1920);
  frame();
  ASSERT_EQ(refreshes_, 1) << "the layout passes of one frame refresh once";
  layout.RefreshPanel();
  EXPECT_EQ(refreshes_, 1);

  // The banner height is not among the values compared for a change, so the new one is picked up
  // at the next refresh that has another cause.
  manager_->bannerPx = 300;
  layout.RefreshPanel();
  EXPECT_EQ(refreshes_, 1) << "a new advert height alone waits for a change";
  manager_->insets = "90/30/0/0";
  layout.RefreshPanel();
  EXPECT_EQ(refreshes_, 2);
  // 300 / 2400 = 0.125: the new bottom inset of 30 px is not added on top of the advert.
  EXPECT_NEAR(panel_->anchorMin().y, 0.125, 1e-6) << "the advert read afresh";
  // One pixel of screen height is enough to count as a change.
  ui_.setScreenSize({1080, 2401});
  layout.RefreshPanel();
  EXPECT_EQ(refreshes_, 3);

  // The flag stays set after use: two calls with nothing changed bring the count from 3 to 5.
  layout.dbgForceRefresh = true;
  layout.RefreshPanel();
  layout.RefreshPanel();
  EXPECT_EQ(refreshes_, 5);
}

}  // namespace

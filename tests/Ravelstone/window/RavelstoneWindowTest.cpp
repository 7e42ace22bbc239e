#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "../../platform/TempFolder.h"
#include "../BridgeTestSupport.h"
#include "Quillmarsh/layout/BannerUtils.h"
#include "Ravelstone/window/RavelstoneWindow.h"
#include "platform/io/DataFolder.h"
#include "platform/publisher/DesktopManager.h"
#include "platform/publisher/overlay/AdvertOverlay.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Window.h"

// A window starts SDL's video driver, which loads and unloads system graphics libraries whose own
// allocations the leak checker of sanitizer builds cannot name; so this program checks memory errors but
// not leaks. The bridge and the overlay are leak-checked by their tests without a window.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

namespace {

using Lines = std::vector<std::string>;

// The bridge on a window of the offscreen driver, as the program runs it without a display.
class WindowBridgeTest : public BridgeTest {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string why;
    window = platform::ui::Window::open({}, &why);
    ASSERT_NE(window, nullptr) << why;
    window->attach(runtime, ui);
    runtime.createScene("Screen").createRoot("EventSystem").addComponent<platform::ui::EventSystem>();
    frame();  // the window's own start-up events
  }
  void TearDown() override {
    BridgeTest::TearDown();
    unsetenv("CHESS_ADVERT_PLACEHOLDER");
    Ravelstone::setScreen([] { return Ravelstone::Screen{}; });
    window.reset();
  }
  // Starts the bridge as the program does: the desktop stand-in of the data folder, with its placeholder
  // adverts.
  void startWithTheStandIn() {
    setenv("CHESS_ADVERT_PLACEHOLDER", "on", 1);
    platform::DataFolder::setPath(folder.path());
    Ravelstone::Initialize();
    overlay = &ravelstone_window::connect(runtime);
  }
  static void pushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&event);
  }

  platform::testing::TempFolder folder;
  platform::ui::UiSystem ui{runtime};
  std::unique_ptr<platform::ui::Window> window;
  platform::publisher::AdvertOverlay* overlay = nullptr;
};

TEST_F(WindowBridgeTest, ScreenQueriesAnswerFromTheWindow) {
  startWithTheStandIn();
  const platform::ui::Vec2 size = window->drawableSize();
  EXPECT_EQ(Ravelstone::GetDensityDPI(), std::lround(window->density()));
  EXPECT_EQ(Ravelstone::GetHeightBannerPx(), 0);
  EXPECT_EQ(Ravelstone::GetSafeArea(), (Ravelstone::Rect{0, 0, size.x, size.y}));
  EXPECT_FLOAT_EQ(Ravelstone::GetBannerHeight(), size.y * 200.0f / 1920.0f);

  // The window moves to another display and is resized: the answers follow.
  ui.setDensity(240);
  ui.setScreenSize({800, 1200});
  EXPECT_EQ(Ravelstone::GetDensityDPI(), 240);
  EXPECT_EQ(Ravelstone::GetSafeArea(), (Ravelstone::Rect{0, 0, 800, 1200}));
  EXPECT_FLOAT_EQ(Ravelstone::GetBannerHeight(), 125.0f);
}

TEST_F(WindowBridgeTest, TheDensityIsInWindowPointsSoTheDefaultWindowIsAPhone) {
  startWithTheStandIn();
  // The offscreen driver draws one pixel per window point, as a display without scaling does.
  EXPECT_EQ(window->drawableSize(), (platform::ui::Vec2{540, 960}));
  EXPECT_FLOAT_EQ(window->density(), 160);
  EXPECT_EQ(Ravelstone::GetDensityDPI(), 160);
  EXPECT_FALSE(BannerUtils::IsTablet()) << "540 dp across";
}

TEST_F(WindowBridgeTest, WindowFocusAndRestoreEventsPutTheBannerOnTop) {
  const struct {
    SDL_WindowEventID event;
    size_t requests;
  } cases[] = {
      {SDL_WINDOWEVENT_FOCUS_GAINED, 1},
      {SDL_WINDOWEVENT_FOCUS_LOST, 0},
      {SDL_WINDOWEVENT_MINIMIZED, 0},
      {SDL_WINDOWEVENT_RESTORED, 1},
  };
  useFakes();
  Ravelstone::Initialize();
  frame();
  takeCalls();
  for (const auto& c : cases) {
    pushWindowEvent(c.event);
    frame();
    EXPECT_EQ(takeCalls(), Lines(c.requests, "PutBannerOnTop")) << static_cast<int>(c.event);
  }
}

TEST_F(WindowBridgeTest, TheRewardedPlaceholderIsClosedEarlyWithThePointer) {
  startWithTheStandIn();
  for (int i = 0; i < 12; ++i) frame(0.25);  // the advert loads
  ASSERT_TRUE(Ravelstone::RewardedAvailable());
  std::vector<bool> results;
  Ravelstone::PlayRewarded([&](bool success) { results.push_back(success); }, "hint");
  frame();
  ASSERT_TRUE(overlay->isShowing());

  const platform::ui::Vec2 cross =
      platform::ui::rectOf(overlay->closeButton().gameObject()).worldBounds().center();
  ui.pointerPressed(cross);
  ui.pointerReleased(cross);
  frame();
  frame();  // the stand-in's answer arrives at the next frame boundary
  EXPECT_FALSE(overlay->isShowing());
  EXPECT_EQ(results, std::vector<bool>{false}) << "closed early, an advert earns nothing";
  EXPECT_FALSE(Ravelstone::RewardedPlaying());
}

}  // namespace

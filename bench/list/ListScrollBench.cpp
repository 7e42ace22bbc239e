// A league-sized list in the screen kit's recycling scroll list (50 players, 10 rows in view and 10 of
// buffer on each side, a pinned row of the player's own) scrolled by the wheel for 300 frames, down
// and back up, drawn offscreen with SDL's software renderer at 540 x 960, a whole frame each time.
// Target: under 4 ms a frame (median).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Services/ServiceProvider.h"
#include "bench/support/OffscreenRig.h"
#include "platform/scene/Runtime.h"
#include "scenes/common/ScreenCanvas.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Screen.h"
#include "scenes/kit/ScrollList.h"

namespace {

namespace kit = scenes::kit;

constexpr int kPlayers = 50;
constexpr int kFrames = 300;
constexpr double kTargetMillis = 4;
constexpr float kRowHeight = 150;

void fillRow(kit::ListRow& row, const std::string& name, int points) {
  row.findRecursivelyByName("Name")->getComponent<platform::ui::Text>()->setText(name);
  row.findRecursivelyByName("Points")->getComponent<platform::ui::Text>()->setText(std::to_string(points));
}

}  // namespace

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Chess::Services::ServiceProvider::Initialize();
  bench::OffscreenRig rig(540, 960);
  if (!rig.target.valid()) {
    std::puts("list scroll: no software renderer");
    return 1;
  }
  double& clock = rig.clock;
  platform::Runtime& runtime = rig.runtime;
  platform::ui::UiSystem& ui = rig.ui;
  platform::Scene& scene = runtime.createScene("List");
  kit::Screen screen = kit::screen(scenes::buildScreenCanvas(scene, "Canvas"), "League");
  screen.screen->Show();
  kit::ScrollList list = kit::scrollList(
      screen.rect->gameObject(), kRowHeight,
      [](platform::GameObject& row) {
        kit::writtenLabel(row, "Name", {}, {-1, -1, 1});
        kit::writtenLabel(row, "Points", {}, {200, -1});
      },
      {}, 10, 10);
  list.rect->stretchToParent();

  std::vector<int> points(kPlayers);
  for (int i = 0; i < kPlayers; ++i) points[static_cast<size_t>(i)] = 5 * (kPlayers - i) * 7;
  list.list->setData(kPlayers, [&points](kit::ListRow& row, int index) {
    fillRow(row, std::string("Player ").append(std::to_string(index + 1)),
            points[static_cast<size_t>(index)]);
  });
  list.list->pin([](kit::ListRow& row) { fillRow(row, "You", 120); });
  for (int i = 0; i < 10; ++i) {
    clock += 1.0 / 60;
    runtime.runFrame();
  }

  const platform::ui::Vec2 centre = list.rect->worldBounds().center();
  std::vector<double> millis;
  int deepest = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    // Half of the frames scroll down, the other half back up, 60 units a frame.
    ui.wheel(centre, {0, frame < kFrames / 2 ? -60.0f : 60.0f});
    clock += 1.0 / 60;
    const auto start = std::chrono::steady_clock::now();
    runtime.runFrame();
    millis.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    deepest = std::max(deepest, list.list->firstDataIndex());
  }
  std::sort(millis.begin(), millis.end());
  const double median = millis[millis.size() / 2];
  std::printf(
      "list scroll: %d players in a recycling list on 540x960, %d frames of wheel scrolling, software "
      "renderer: median %.2f ms, slowest %.2f ms (target < %.0f ms) %s; deepest first row %d, back at %d\n",
      kPlayers, kFrames, median, millis.back(), kTargetMillis, median < kTargetMillis ? "ok" : "OVER TARGET",
      deepest, list.list->firstDataIndex());
  return 0;
}

// A screen of 300 widgets, each a rounded panel with a text label, laid out by a grid and drawn offscreen
// with SDL's software renderer at the default window size, a whole frame each time.
// Target: under 4 ms a frame (median), with the screen unchanged and with ten labels changing a frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/OffscreenTarget.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "scenes/theme/Theme.h"

namespace {

using namespace platform;
using namespace platform::ui;

// Builds one grid of labelled panels, lets it run for some untimed frames, then takes the median
// time of a frame twice over the same scene: first with nothing changing, then with some labels
// given new text before each frame. Time in the scene comes from a variable moved by hand, while
// the steady clock measures the real cost.
constexpr int kWidgets = 300;
constexpr int kFrames = 300;
constexpr double kTargetMillis = 4;

// The clock parameter must be the variable the runtime reads, since each frame moves it on before
// running.
double medianMillis(Runtime& runtime, double& clock, const std::vector<Text*>& labels, int changingPerFrame) {
  std::vector<double> millis;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int i = 0; i < changingPerFrame; ++i) {
      // The changed labels move through the grid in blocks and wrap round: with 10 a frame, frame
      // 31 starts at 310 % 300 = 10. A label comes round again after 30 frames with a number 210
      // higher, so its text really differs each time. This runs before the timer starts, so only
      // the work left to the frame is counted.
      labels[static_cast<size_t>((frame * changingPerFrame + i) % kWidgets)]->setText(
          std::to_string(frame * 7 + i));
    }
    clock += 1.0 / 60;
    const auto start = std::chrono::steady_clock::now();
    runtime.runFrame();
    millis.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(millis.begin(), millis.end());
  // With 300 sorted samples this is index 150, the upper of the two middle ones.
  return millis[millis.size() / 2];
}

}  // namespace

int main() {
  // The last argument 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  double clock = 0;
  // The lambda holds clock by reference, so clock is declared first and outlives the runtime.
  Runtime runtime(Runtime::Options{[&] { return clock; }, false});
  UiSystem ui(runtime);
  const Vec2 screen = theme::kDefaultWindowSize;
  ui.setScreenSize(screen);
  render::OffscreenTarget target(static_cast<int>(screen.x), static_cast<int>(screen.y));
  if (!target.valid()) {
    std::puts("ui frame: no software renderer");
    return 1;
  }
  ui.setPainter(&target.painter());

  Scene& scene = runtime.createScene("Bench");
  GameObject& root = scene.createRoot("Canvas");
  root.addComponent<Canvas>();
  auto& scaler = root.addComponent<CanvasScaler>();
  scaler.referenceResolution = theme::kReferenceResolution;
  RectTransform& page = addWidget(root, "Page");
  page.stretchToParent();
  auto& grid = page.gameObject().addComponent<GridLayoutGroup>();
  grid.cellSize = {100, 60};
  grid.spacing = {8, 3};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // Ten columns put the 300 cells in 30 rows, 1072 by 1887 units with the spacing.
  grid.constraintCount = 10;
  const render::SpritePtr panel = render::SpriteStore::shared().get("panel/16");
  std::vector<Text*> labels;
  for (int i = 0; i < kWidgets; ++i) {
    RectTransform& cell = addWidget(page.gameObject(), "Cell");
    auto& image = cell.gameObject().addComponent<Image>();
    image.sprite = panel;
    image.type = Image::Type::Sliced;
    image.color = theme::kSurfaceRaised;
    RectTransform& labelRect = addWidget(cell.gameObject(), "Label");
    labelRect.stretchToParent();
    auto& text = labelRect.gameObject().addComponent<Text>();
    text.setFontSize(theme::kCaptionSize);
    text.setAlignment(Alignment::MiddleCenter);
    text.color = theme::kText;
    text.setText("Item " + std::to_string(i));
    labels.push_back(&text);
  }
  // These frames are not timed, which keeps the work of the first ones out of both medians.
  for (int i = 0; i < 10; ++i) {
    clock += 1.0 / 60;
    runtime.runFrame();
  }
  // The still pass goes first, while the labels keep their starting texts.
  const double still = medianMillis(runtime, clock, labels, 0);
  const double changing = medianMillis(runtime, clock, labels, 10);
  std::printf(
      "ui frame: %d panels with labels on %gx%g, software renderer: median %.2f ms still, %.2f ms with 10 "
      "labels "
      "changing (target < %.0f ms) %s\n",
      kWidgets, screen.x, screen.y, still, changing, kTargetMillis,
      std::max(still, changing) < kTargetMillis ? "ok" : "OVER TARGET");
  // The verdict is only printed; missing the target does not change the exit status.
  return 0;
}

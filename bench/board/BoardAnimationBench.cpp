// The board test scene animating 100 moves (knights out and back, so every move stays legal) offscreen
// with SDL's software renderer, at 540 x 960 and at 1080 x 1920, then standing still (an idle frame).
// Target: under 4 ms a frame (median) at both sizes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ChessGame/ChessBoardObject.h"
#include "platform/io/DataFolder.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiSystem.h"
#include "scenes/board/BoardView.h"

namespace {

constexpr int kMoves = 100;
constexpr int kIdleFrames = 200;
constexpr double kTargetMillis = 4;
// Indexed by move % 4: moves 0 to 3 take both knights out and home, and move 4 starts over with
// g1f3 from the same placement.
constexpr const char* kShuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};

struct Figures {
  double median = 0, worst = 0, idle = 0;
  int frames = 0;
};

bool measure(int width, int height, Figures& figures) {
  double clock = 0;
  // The runtime takes its time from clock through this reference, so clock is declared first and
  // outlives it.
  platform::Runtime runtime(platform::Runtime::Options{[&] { return clock; }, false});
  platform::ui::UiSystem ui(runtime);
  ui.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
  platform::render::OffscreenTarget target(width, height);
  if (!target.valid()) return false;
  ui.setPainter(&target.painter());
  platform::Scene& scene = runtime.createScene("Board");
  scenes::board::BoardView view = scenes::board::buildBoardTestScene(scene);
  std::vector<double> millis;
  auto frame = [&] {
    // Simulated time moves 1/120 s a frame however long the drawing took; only runFrame lies
    // between the two readings of the real clock.
    clock += 1.0 / 120;
    const auto start = std::chrono::steady_clock::now();
    runtime.runFrame();
    millis.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  };
  // Ten frames run first and are thrown away, so the cost of the first draws stays out of the
  // median and the worst.
  for (int i = 0; i < 10; ++i) frame();
  millis.clear();
  for (int move = 0; move < kMoves; ++move) {
    ChessBoardObject& board = *view.board;
    board.playAt(board.getMoveFromEngineString(kShuffle[move % 4]), true, false, true);
    // At least one frame runs for each move, so millis holds 100 or more values and the median and
    // back() below exist.
    do {
      frame();
    } while (!board.hasMoveFullyFinished());
  }
  std::sort(millis.begin(), millis.end());
  figures = {millis[millis.size() / 2], millis.back(), 0, static_cast<int>(millis.size())};
  millis.clear();
  for (int i = 0; i < kIdleFrames; ++i) frame();
  std::sort(millis.begin(), millis.end());
  // With 200 sorted values this is index 100, the upper of the two middle ones.
  figures.idle = millis[millis.size() / 2];
  return true;
}

}  // namespace

int main() {
  // The last argument 0 leaves a value already in the environment alone, so another driver can be
  // chosen from outside.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "board-bench-data";
  platform::DataFolder::setPath(data);
  bool ok = true;
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    Figures figures;
    if (!measure(width, height, figures)) {
      std::puts("board animation: no software renderer");
      return 1;
    }
    const bool met = figures.median < kTargetMillis;
    // A miss at 540 x 960 is kept in ok, while the larger size is still measured and printed.
    ok = ok && met;
    std::printf(
        "board animation %dx%d: %d moves, %d frames, median %.2f ms, worst %.2f ms (target < %.0f ms) %s; "
        "idle frame median %.2f ms\n",
        width, height, kMoves, figures.frames, figures.median, figures.worst, kTargetMillis,
        met ? "met" : "MISSED", figures.idle);
  }
  std::filesystem::remove_all(data);
  return ok ? 0 : 1;
}

// An empty frame of a scene with 10,000 objects and 1,000 running routines.
// Target: under 1 ms a frame (the whole budget of a 120 fps frame is 8 ms).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/scene/Runtime.h"

namespace {

constexpr int kObjects = 10'000;
constexpr int kRoutines = 1'000;
constexpr int kFrames = 2'000;
constexpr double kTargetMicros = 1000;

class Host : public platform::Component {};

platform::Routine everyFrame(long& steps) {
  for (;;) {
    ++steps;
    co_await platform::nextFrame();
  }
}

}  // namespace

int main() {
  double clock = 0;
  platform::Runtime runtime(platform::Runtime::Options{[&] { return clock; }, false});
  platform::Scene& scene = runtime.createScene("Bench");
  // 100 roots of 99 children each, a shape like a menu of many small widgets.
  std::vector<platform::GameObject*> objects;
  for (int root = 0; root < 100; ++root) {
    platform::GameObject& top = scene.createRoot("Root" + std::to_string(root));
    objects.push_back(&top);
    for (int child = 0; child < kObjects / 100 - 1; ++child) objects.push_back(&top.addChild("Child"));
  }
  long steps = 0;
  for (int i = 0; i < kRoutines; ++i) {
    Host& host = objects[static_cast<size_t>(i) * objects.size() / kRoutines]->addComponent<Host>();
    host.startRoutine(everyFrame(steps));
  }

  std::vector<double> micros;
  for (int frame = 0; frame < kFrames; ++frame) {
    clock += 1.0 / 60;
    const auto start = std::chrono::steady_clock::now();
    runtime.runFrame();
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(micros.begin(), micros.end());
  const double median = micros[micros.size() / 2];
  const double p99 = micros[micros.size() * 99 / 100];
  std::printf(
      "platform frame: %d objects, %d routines: median %.1f us, 99th percentile %.1f us (target < %.0f us) "
      "%s\n",
      static_cast<int>(objects.size()), kRoutines, median, p99, kTargetMicros,
      median < kTargetMicros ? "ok" : "OVER TARGET");
  return steps == static_cast<long>(kRoutines) * (kFrames + 1) ? 0 : 1;
}

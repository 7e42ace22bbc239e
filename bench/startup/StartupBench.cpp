// The program started headless, from launch until the main menu is on screen, and its peak memory
// (the child's maximum resident set), with an empty data folder (the first start: the consent popup is
// accepted by the script, two frames) and with the folder that start filled. The time runs until the
// program has quit after the main menu's first frame, so it includes the quitting.
// Targets: under 1 s (median of the runs) and under 200 MB (the largest of the runs).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr double kTargetSeconds = 1;
constexpr double kTargetMegabytes = 200;

struct Run {
  bool ok = false;
  double seconds = 0;
  double megabytes = 0;
};

// One start of the program on a script, timed from the launch to the child's exit.
Run start(const std::filesystem::path& data, const std::filesystem::path& script) {
  const std::string dataArg = data.string();
  const std::string scriptArg = script.string();
  const auto launched = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* argv[] = {CHESSGAME_PROGRAM, "--offscreen",     "--data-dir", dataArg.c_str(),
                          "--script",        scriptArg.c_str(), nullptr};
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
      dup2(devNull, 1);
      dup2(devNull, 2);
    }
    execv(CHESSGAME_PROGRAM, const_cast<char* const*>(argv));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return {};
  Run run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - launched).count();
  run.megabytes = static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

bool report(const char* what, std::vector<Run> runs) {
  for (const Run& run : runs) {
    if (!run.ok) {
      std::printf("startup (%s): the program did not reach the main menu\n", what);
      return false;
    }
  }
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
  const double median = runs[runs.size() / 2].seconds;
  double peak = 0;
  for (const Run& run : runs) peak = std::max(peak, run.megabytes);
  const bool met = median < kTargetSeconds && peak < kTargetMegabytes;
  std::printf(
      "startup (%s): %.0f ms to the main menu (median of %zu), peak %.0f MB (targets %.0f ms, %.0f MB)%s\n",
      what, median * 1000, runs.size(), peak, kTargetSeconds * 1000, kTargetMegabytes, met ? "" : "  MISSED");
  return met;
}

}  // namespace

int main() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("startup-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path firstStart = folder / "first.script";
  const std::filesystem::path laterStart = folder / "later.script";
  std::ofstream(firstStart)
      << "until ConsentAcceptButton 600\ntap ConsentAcceptButton\nuntil scene_MainMenu 600\n";
  std::ofstream(laterStart) << "until scene_MainMenu 600\n";

  std::vector<Run> empty, filled;
  for (int i = 0; i < kRuns; ++i) {
    const std::filesystem::path data = folder / ("data" + std::to_string(i));
    empty.push_back(start(data, firstStart));
    filled.push_back(start(data, laterStart));
  }
  const bool emptyMet = report("empty data folder", empty);
  const bool filledMet = report("filled data folder", filled);
  std::filesystem::remove_all(folder);
  return emptyMet && filledMet ? 0 : 1;
}

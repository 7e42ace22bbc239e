// The program started headless, from launch until the main menu is on screen, and its peak memory
// (the child's maximum resident set), with an empty data folder (the first start: the consent popup is
// accepted by the script, two frames) and with the folder that start filled; then the same start going
// on to open every screen from the main menu once (peak memory only). The time runs until the program
// has quit after the main menu's first frame, so it includes the quitting.
// Targets: under 500 ms (median of the runs) and under 150 MB (the largest of the runs) to the main menu;
// under 200 MB after every screen.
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
constexpr double kTargetSeconds = 0.5;
constexpr double kTargetMegabytes = 150;
constexpr double kTargetEveryScreenMegabytes = 200;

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

double peakOf(const std::vector<Run>& runs) {
  double peak = 0;
  for (const Run& run : runs) peak = std::max(peak, run.megabytes);
  return peak;
}

bool allOk(const std::vector<Run>& runs, const char* what) {
  for (const Run& run : runs) {
    if (run.ok) continue;
    std::printf("startup (%s): the program did not reach the main menu\n", what);
    return false;
  }
  return true;
}

bool report(const char* what, std::vector<Run> runs) {
  if (!allOk(runs, what)) return false;
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
  const double median = runs[runs.size() / 2].seconds;
  const double peak = peakOf(runs);
  const bool met = median < kTargetSeconds && peak < kTargetMegabytes;
  std::printf(
      "startup (%s): %.0f ms to the main menu (median of %zu), peak %.0f MB (targets %.0f ms, %.0f MB)%s\n",
      what, median * 1000, runs.size(), peak, kTargetSeconds * 1000, kTargetMegabytes, met ? "" : "  MISSED");
  return met;
}

bool reportEveryScreen(const std::vector<Run>& runs) {
  const char* what = "every screen visited";
  if (!allOk(runs, what)) return false;
  const double peak = peakOf(runs);
  const bool met = peak < kTargetEveryScreenMegabytes;
  std::printf("startup (%s): peak %.0f MB (target %.0f MB)%s\n", what, peak, kTargetEveryScreenMegabytes,
              met ? "" : "  MISSED");
  return met;
}

// From the main menu, every screen opened once and left again.
constexpr const char* kEveryScreen =
    "until scene_MainMenu 600\n"
    "tap PlayButton\nuntil scene_GameMenu\ntap StartGameButton\nuntil scene_GameScene\nwait 15\n"
    "tap BackButton\nuntil scene_MainMenu\n"
    "tap PuzzlesButton\nuntil scene_PuzzlesMenu\nwait 15\ntap BackButton\nuntil scene_MainMenu\n"
    "tap DailyPuzzlesButton\nuntil scene_DailyPuzzles\nwait 15\nkey escape\nuntil scene_MainMenu\n"
    "tap LessonsButton\nuntil scene_Lessons\nwait 15\ntap BackButton\nuntil scene_MainMenu\n"
    "tap LeagueButton\nuntil scene_LeaderBoard\nwait 15\nkey escape\nuntil scene_MainMenu\n"
    "tap SettingsButton\nuntil scene_Settings\nwait 15\ntap BackButton\nuntil PlayButton\n";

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
  const std::filesystem::path everyScreen = folder / "every-screen.script";
  std::ofstream(everyScreen) << kEveryScreen;

  std::vector<Run> empty, filled, visited;
  for (int i = 0; i < kRuns; ++i) {
    const std::filesystem::path data = folder / ("data" + std::to_string(i));
    empty.push_back(start(data, firstStart));
    filled.push_back(start(data, laterStart));
    visited.push_back(start(data, everyScreen));
  }
  const bool emptyMet = report("empty data folder", empty);
  const bool filledMet = report("filled data folder", filled);
  const bool visitedMet = reportEveryScreen(visited);
  std::filesystem::remove_all(folder);
  return emptyMet && filledMet && visitedMet ? 0 : 1;
}

// What a still screen costs: the program driven (UI script on standard input) to the main menu and to
// the board with the player to move, then left alone for 10 s in each, offscreen and in a real window
// (the DISPLAY given, else an Xvfb server of our own when one is installed). Measured over the 10 s:
// the CPU time of the program (all its threads, from /proc) and the frames that drew a changed picture
// (the driver's `frames`), which a window shows.
// Targets: under 0.2 s of CPU and at most 2 frames shown, in each of the four.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kIdleSeconds = 10;
constexpr double kTargetCpuSeconds = 0.2;
constexpr long kTargetShownFrames = 2;
// Time for what a screen does when it opens (pieces placed, a fade) before it is left alone.
constexpr double kSettleSeconds = 1.5;

std::vector<char*> argv(std::vector<std::string>& words) {
  std::vector<char*> list;
  for (std::string& word : words) list.push_back(word.data());
  list.push_back(nullptr);
  return list;
}

// The program on a UI script read from a pipe, its answers read from another.
class Session {
 public:
  Session(const std::filesystem::path& data, bool offscreen, const std::string& display) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      const int devNull = ::open("/dev/null", O_WRONLY);
      if (devNull >= 0) dup2(devNull, 2);
      for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      unsetenv("WAYLAND_DISPLAY");
      if (display.empty())
        unsetenv("DISPLAY");
      else
        setenv("DISPLAY", display.c_str(), 1);
      std::vector<std::string> words{CHESSGAME_PROGRAM, "--data-dir", data.string(), "--script", "-"};
      if (offscreen) words.push_back("--offscreen");
      execv(CHESSGAME_PROGRAM, argv(words).data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toProgram_ = in[1];
    fromProgram_ = out[0];
  }
  ~Session() {
    if (toProgram_ >= 0) close(toProgram_);  // the script ends: the program quits
    if (pid_ > 0) {
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    if (fromProgram_ >= 0) close(fromProgram_);
  }
  bool started() const { return pid_ > 0; }

  // Sends a command and collects its answer lines up to "ok"; nullopt on an error or after a minute.
  std::optional<std::vector<std::string>> run(const std::string& command) {
    const std::string line = command + "\n";
    if (write(toProgram_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return std::nullopt;
    std::vector<std::string> answer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
      const size_t end = pending_.find('\n');
      if (end != std::string::npos) {
        std::string text = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        if (text == "ok") return answer;
        if (text.rfind("error", 0) == 0) {
          std::fprintf(stderr, "idle: '%s' failed: %s\n", command.c_str(), text.c_str());
          return std::nullopt;
        }
        answer.push_back(text);
        continue;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd fd{fromProgram_, POLLIN, 0};
      if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char buffer[4096];
      const ssize_t got = read(fromProgram_, buffer, sizeof buffer);
      if (got <= 0) return std::nullopt;
      pending_.append(buffer, static_cast<size_t>(got));
    }
  }

  // CPU seconds the program used so far, all its threads.
  double cpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's closing parenthesis: state is the 3rd, utime the 14th, stime the 15th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
      if (i == 14) user = std::stoull(field);
      if (i == 15) system = std::stoull(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  // Frames that drew a changed picture so far.
  std::optional<long> shownFrames() {
    const auto answer = run("frames");
    if (!answer || answer->empty()) return std::nullopt;
    const size_t at = answer->front().rfind(' ');
    return std::stol(answer->front().substr(at + 1));
  }

 private:
  pid_t pid_ = -1;
  int toProgram_ = -1, fromProgram_ = -1;
  std::string pending_;
};

struct Cost {
  double cpuSeconds = 0;
  long shownFrames = 0;
};

// Left alone for the idle time once the screen settled.
std::optional<Cost> idleCost(Session& session) {
  std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
  const std::optional<long> shownBefore = session.shownFrames();
  const double cpuBefore = session.cpuSeconds();
  std::this_thread::sleep_for(std::chrono::duration<double>(kIdleSeconds));
  const double cpuAfter = session.cpuSeconds();
  const std::optional<long> shownAfter = session.shownFrames();
  if (!shownBefore || !shownAfter) return std::nullopt;
  return Cost{cpuAfter - cpuBefore, *shownAfter - *shownBefore};
}

bool report(const std::string& what, const std::optional<Cost>& cost) {
  if (!cost) {
    std::printf("idle (%s): the program did not reach the screen\n", what.c_str());
    return false;
  }
  const bool met = cost->cpuSeconds < kTargetCpuSeconds && cost->shownFrames <= kTargetShownFrames;
  std::printf("idle (%s): %.2f s CPU, %ld frames shown in %.0f s (targets %.1f s, %ld frames)%s\n",
              what.c_str(), cost->cpuSeconds, cost->shownFrames, kIdleSeconds, kTargetCpuSeconds,
              kTargetShownFrames, met ? "" : "  MISSED");
  return met;
}

// Both screens in one session: the main menu, then a new game as white, the player to move first.
bool measure(const std::filesystem::path& data, bool offscreen, const std::string& display,
             const std::string& how) {
  Session session(data, offscreen, display);
  if (!session.started()) return report("main menu, " + how, std::nullopt);
  const bool menu = session.run("until scene_MainMenu 600").has_value();
  const bool menuMet = report("main menu, " + how, menu ? idleCost(session) : std::nullopt);
  const bool board = menu && session.run("tap NewGameButton") && session.run("until WhiteButton 600") &&
                     session.run("tap WhiteButton") && session.run("tap StartGameButton") &&
                     session.run("until scene_GameScene 600");
  const bool boardMet = report("board, player to move, " + how, board ? idleCost(session) : std::nullopt);
  return menuMet && boardMet;
}

// An X server of our own when none is given and Xvfb is installed; stopped with the benchmark.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (const char* given = std::getenv("DISPLAY"); given && *given) {
      name_ = given;
      return;
    }
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      const int devNull = ::open("/dev/null", O_WRONLY);
      if (devNull >= 0) dup2(devNull, 2);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    // Xvfb writes the display number it took once it listens.
    char number[16] = {};
    pollfd fd{ready[0], POLLIN, 0};
    if (poll(&fd, 1, 10000) > 0 && read(ready[0], number, sizeof number - 1) > 0)
      name_ = ":" + std::string(number).substr(0, std::string(number).find('\n'));
    close(ready[0]);
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

}  // namespace

int main() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("idle-bench-" + std::to_string(getpid()));
  const std::filesystem::path data = folder / "data";
  std::filesystem::create_directories(data);
  bool met = false;
  {
    // The first start's consent, accepted once, so that both sessions open on the main menu.
    Session first(data, true, "");
    met = first.started() && first.run("until ConsentAcceptButton 600") &&
          first.run("tap ConsentAcceptButton") && first.run("until scene_MainMenu 600");
  }
  if (!met) std::printf("idle: the first start did not reach the main menu\n");
  met = met && measure(data, true, "", "offscreen");
  const VirtualDisplay display;
  if (display.name().empty()) {
    std::printf("idle (window): no display and no Xvfb to open one: not measured\n");
  } else {
    met = measure(data, false, display.name(), "window on " + display.name()) && met;
  }
  std::filesystem::remove_all(folder);
  return met ? 0 : 1;
}

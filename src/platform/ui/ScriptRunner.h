#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "platform/scene/Runtime.h"
#include "platform/ui/ScriptCommand.h"
#include "platform/ui/ScriptSource.h"
#include "platform/ui/UiSystem.h"

namespace platform::ui {

// Plays a UI script between frames as a player's hand would: at the start of each frame (before input)
// it goes on with the running command or starts the next ones, posting taps, drags, keys and text to the
// widget layer's input queue spread over frames, so they take the same path as the mouse. Once the
// script ends, or at its first failure, the runtime quits. Interactive, every command is answered on
// `answers` with "ok" or "error LINE: reason" and a failure does not end the script; otherwise the
// first failure is written to `errors` as "line LINE: reason".
class ScriptRunner {
 public:
  struct Hooks {
    // Writes what the screen shows as PNG; false when it cannot.
    std::function<bool(const std::string& path)> shot;
    // Switches the interface language as the settings do; the reason when the id is refused, else empty.
    std::function<std::string(const std::string& id)> language;
    // Gives the window (or the offscreen screen) this size in pixels; the reason when it cannot, else empty.
    std::function<std::string(int width, int height)> resize;
  };
  struct Streams {
    std::ostream& answers;  // answers and "dump -"
    std::ostream& errors;
  };

  ScriptRunner(Runtime& runtime, UiSystem& ui, ScriptSource source, bool interactive, Hooks hooks,
               Streams streams);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // 0 when every command succeeded; otherwise 1, and when the program quit before the script ended,
  // that is reported as the failure of the line it was at.
  int conclude();
  // True once the script ended or, not interactive, failed.
  bool ended() const { return ended_; }

 private:
  struct Outcome {
    bool ok = true;
    std::string why;
  };
  // Called once a frame while the command runs; an outcome once it is over.
  using Activity = std::function<std::optional<Outcome>()>;

  void frame();
  Activity start(const ScriptCommand& command);
  Activity inputSteps(std::vector<std::function<void()>> steps);
  Activity tap(const std::string& target);
  Activity drag(const std::string& from, const std::string& to);
  Activity until(const std::string& target, long frames);
  Activity resize(int width, int height);
  static Activity waitFrames(long frames);
  Outcome shot(const std::string& path);
  Outcome dump(const std::string& path);
  void report(const Outcome& outcome);

  Runtime& runtime_;
  UiSystem& ui_;
  ScriptSource source_;
  bool interactive_;
  Hooks hooks_;
  Streams streams_;
  Runtime::HookId hook_ = 0;
  Activity running_;
  int line_ = 0;
  bool failed_ = false;
  bool ended_ = false;
};

}  // namespace platform::ui

/*
 * Plays a script from a hook that runs in the Events phase of the frame loop. frame() takes lines
 * from the source, parses them, and lets start() turn each command into an Activity, a closure
 * that is polled until it returns an Outcome for report(). Taps, drags, text and keys are split
 * into steps so that the UI gets one step a frame, while checks and dumps finish in the frame they
 * start. ended_ stops the whole machine, and failed_ is kept for the exit code that conclude()
 * gives after the loop.
 */
#include "platform/ui/ScriptRunner.h"

#include <cmath>
#include <exception>
#include <filesystem>

#include "platform/io/Files.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTargets.h"

namespace platform::ui {
namespace {

using Kind = ScriptCommand::Kind;

// Pointer moves of a drag, one a frame, from the press to the release.
constexpr int kDragMoves = 8;
// Frames a resize lets pass: the window reports its new size, and the layouts that follow a size change
// a frame later have followed it.
constexpr long kResizeFrames = 3;

// The object must carry a RectTransform. Its centre in world space serves directly as the pointer
// position.
Vec2 centreOf(const GameObject& object) {
  return object.getComponent<RectTransform>()->worldBounds().center();
}

}  // namespace

ScriptRunner::ScriptRunner(Runtime& runtime, UiSystem& ui, ScriptSource source, bool interactive, Hooks hooks,
                           Streams streams)
    : runtime_(runtime),
      ui_(ui),
      source_(std::move(source)),
      interactive_(interactive),
      hooks_(std::move(hooks)),
      streams_(streams) {
  // The hook captures this, so the runner must stay at its address and the destructor has to
  // remove the hook.
  hook_ = runtime_.addFrameHook(Runtime::Phase::Events, [this] { frame(); });
  // A line written while the frame loop waits idle wakes it.
  runtime_.watchWhileIdle(source_.descriptor());
}

ScriptRunner::~ScriptRunner() {
  runtime_.removeFrameHook(hook_);
  // The runtime must not go on watching a descriptor whose reader is gone; -1 is also what
  // descriptor() gives for a script held as text.
  runtime_.watchWhileIdle(-1);
}

// Call it once the frame loop is over. ended_ is set here as well because an interactive report()
// leaves it false; a second call then returns the same code without reporting again.
int ScriptRunner::conclude() {
  if (!ended_) report({false, "the program quit before the script ended"});
  ended_ = true;
  return failed_ ? 1 : 0;
}

void ScriptRunner::frame() {
  // Commands that are over at once cost no frame: an expect that passes and the press of the tap
  // on the next line happen in the same call.
  while (!ended_) {
    if (running_) {
      std::optional<Outcome> outcome = running_();
      if (!outcome) {
        runtime_.stayAwake();  // goes on next frame, at the frame rate
        return;
      }
      // Cleared first, so that the next turn of the loop reads a new line instead of polling a
      // finished command.
      running_ = nullptr;
      report(*outcome);
      continue;
    }
    std::string text;
    const ScriptSource::Next next = source_.next(text);
    if (next == ScriptSource::Next::Waiting) return;  // the loop may wait idle for the next line
    if (next == ScriptSource::Next::Ended) {
      ended_ = true;
      runtime_.quit();
      return;
    }
    // Counted before parsing, so blank lines and comments count too and the number in a message
    // matches the line of the script.
    ++line_;
    ScriptLine parsed = parseScriptLine(text, line_);
    if (!parsed.error.empty()) {
      report({false, parsed.error});
    } else if (parsed.command) {
      try {
        // The new activity is polled on the next turn of the loop, still in this frame. If start()
        // throws, running_ stays empty; the exception becomes the failure of this command, and an
        // interactive script goes on with the next line.
        running_ = start(*parsed.command);
      } catch (const std::exception& error) {
        report({false, error.what()});
      }
    }
  }
}

// failed_ is never cleared, so an interactive script that went on after an error still makes
// conclude() return 1. std::endl flushes, which lets a writer that waits for the answer read it
// right away.
void ScriptRunner::report(const Outcome& outcome) {
  if (!outcome.ok) failed_ = true;
  if (interactive_) {
    streams_.answers << (outcome.ok ? "ok" : "error " + std::to_string(line_) + ": " + outcome.why)
                     << std::endl;
  } else if (!outcome.ok) {
    streams_.errors << "line " << line_ << ": " << outcome.why << std::endl;
    ended_ = true;
    runtime_.quit();
  }
}

ScriptRunner::Activity ScriptRunner::start(const ScriptCommand& command) {
  const std::vector<std::string>& args = command.arguments;
  // Wraps an outcome that is already known, so that immediate commands take the same path through
  // frame() as long ones.
  auto done = [](Outcome outcome) -> Activity { return [outcome] { return outcome; }; };
  switch (command.kind) {
    case Kind::Wait:
      return waitFrames(command.number);
    case Kind::Sleep:
      // The deadline is fixed when the command starts and measured in real time, but looked at
      // once a frame, so the sleep ends with the first frame at or after it.
      return [until = std::chrono::steady_clock::now() + std::chrono::milliseconds(command.number)] {
        return std::chrono::steady_clock::now() >= until ? std::optional<Outcome>(Outcome{}) : std::nullopt;
      };
    case Kind::Tap:
      return tap(args[0]);
    case Kind::Drag:
      return drag(args[0], args[1]);
    case Kind::Type:
      return inputSteps({[this, text = args[0]] { ui_.textEntered(text); }});
    case Kind::Key:
      return inputSteps({[this, key = static_cast<int>(command.number)] { ui_.keyPressed(key); }});
    case Kind::Until:
      return until(args[0], command.number);
    case Kind::Expect: {
      // The layout is brought up to date first; otherwise the search could judge positions from
      // before the latest changes.
      ui_.layoutNow();
      const TargetMatch match = findTarget(ui_, args[0]);
      return done({match.object != nullptr, match.why});
    }
    case Kind::ExpectNot: {
      ui_.layoutNow();
      const TargetMatch match = findTarget(ui_, args[0]);
      return done({match.object == nullptr, match.object ? match.object->path() + " is on screen" : ""});
    }
    case Kind::Language: {
      if (!hooks_.language) return done({false, "this program cannot switch languages"});
      const std::string why = hooks_.language(args[0]);
      return done({why.empty(), why});
    }
    case Kind::Shot:
      return done(shot(args[0]));
    case Kind::Dump:
      return done(dump(args[0]));
    case Kind::Resize:
      return resize(static_cast<int>(command.number), static_cast<int>(command.second));
    case Kind::Frames:
      // What an idle screen costs: frames run and frames that drew something and were shown.
      streams_.answers << "frames " << runtime_.time().frameCount() << " shown " << ui_.shownFrames()
                       << std::endl;
      return done({});
  }
  return done({false, "unknown command"});
}

ScriptRunner::Activity ScriptRunner::inputSteps(std::vector<std::function<void()>> steps) {
  // One step a frame; done once the frame after the last step began, when its input was handled.
  return [steps = std::move(steps), next = size_t{0}]() mutable -> std::optional<Outcome> {
    // next lives in the closure and survives between calls. With the two steps of a tap, the first
    // call presses, the second releases and the third returns the outcome, after which the next
    // command starts in that same frame.
    if (next == steps.size()) return Outcome{};
    steps[next++]();
    return std::nullopt;
  };
}

// The target is looked up once, when the command starts. Press and release both go to the point
// found then, even if the object moves in between.
ScriptRunner::Activity ScriptRunner::tap(const std::string& target) {
  ui_.layoutNow();
  const TargetMatch match = findTarget(ui_, target);
  if (!match.object) return [why = match.why] { return Outcome{false, why}; };
  const Vec2 at = centreOf(*match.object);
  return inputSteps({[this, at] {
                       ui_.pointerMoved(at);
                       ui_.pointerPressed(at);
                     },
                     [this, at] { ui_.pointerReleased(at); }});
}

ScriptRunner::Activity ScriptRunner::drag(const std::string& from, const std::string& to) {
  ui_.layoutNow();
  const TargetMatch start = findTarget(ui_, from);
  const TargetMatch end = findTarget(ui_, to);
  for (const TargetMatch* match : {&start, &end}) {
    if (!match->object) return [why = match->why] { return Outcome{false, why}; };
  }
  const Vec2 a = centreOf(*start.object);
  const Vec2 b = centreOf(*end.object);
  // Without a current event system the threshold is 0, and only targets whose centres coincide are
  // refused.
  const float threshold = EventSystem::current() ? EventSystem::current()->dragThreshold : 0;
  if (std::hypot(b.x - a.x, b.y - a.y) <= threshold) {
    return [why = from + " and " + to + " are too close for a drag"] { return Outcome{false, why}; };
  }
  std::vector<std::function<void()>> steps{[this, a] {
    ui_.pointerMoved(a);
    ui_.pointerPressed(a);
  }};
  for (int i = 1; i <= kDragMoves; ++i) {
    // t runs from 1/8 to 1, so the last move reaches b before the release. From x 100 to x 180 the
    // moves go to 110, 120 and so on up to 180. With the press and the release that makes ten
    // steps, one a frame.
    const float t = static_cast<float>(i) / kDragMoves;
    steps.push_back([this, p = Vec2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}] { ui_.pointerMoved(p); });
  }
  steps.push_back([this, b] { ui_.pointerReleased(b); });
  return inputSteps(std::move(steps));
}

// The first look happens in the frame the command starts, and a look that finds the target wins
// over the limit. With a limit of 3 the third look without a match fails; a limit of 0 or 1 allows
// a single look.
ScriptRunner::Activity ScriptRunner::until(const std::string& target, long frames) {
  return [this, target, frames, seen = long{0}]() mutable -> std::optional<Outcome> {
    ui_.layoutNow();
    const TargetMatch match = findTarget(ui_, target);
    if (match.object) return Outcome{};
    if (++seen < frames) return std::nullopt;
    return Outcome{false, "not there after " + std::to_string(frames) + " frames: " + match.why};
  };
}

// An empty reason from the hook means that the size was accepted; only then are frames spent
// waiting.
ScriptRunner::Activity ScriptRunner::resize(int width, int height) {
  const std::string why =
      hooks_.resize ? hooks_.resize(width, height) : std::string("this program cannot resize its screen");
  if (!why.empty()) return [why] { return Outcome{false, why}; };
  return waitFrames(kResizeFrames);
}

// A count of 3 returns nothing on three calls and is over on the fourth, three frames after the
// first. A count of 0 is over in the frame it starts.
ScriptRunner::Activity ScriptRunner::waitFrames(long frames) {
  return [left = frames]() mutable -> std::optional<Outcome> {
    if (left-- <= 0) return Outcome{};
    return std::nullopt;
  };
}

ScriptRunner::Outcome ScriptRunner::shot(const std::string& path) {
  if (!hooks_.shot) return {false, "this program cannot take shots"};
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  // A bare file name has no parent folder, and creating an empty path would fail. A folder that
  // already exists is no error.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) return {false, "cannot make the folder " + folder.string() + ": " + error.message()};
  ui_.layoutNow();
  if (!hooks_.shot(path)) return {false, "cannot write the screenshot " + path};
  return {};
}

ScriptRunner::Outcome ScriptRunner::dump(const std::string& path) {
  ui_.layoutNow();
  const std::vector<std::string> lines = dumpScreen(ui_);
  // In interactive mode these lines come before the "ok" of the command, so a reader can collect
  // everything up to the answer.
  if (path == "-") {
    for (const std::string& line : lines) streams_.answers << line << '\n';
    streams_.answers.flush();
    return {};
  }
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\n");
  if (!writeWholeFile(path, text)) return {false, "cannot write the dump " + path};
  return {};
}

}  // namespace platform::ui

#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoad.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "platform/threading/Wakeup.h"

namespace platform {

// Runs the frames: owns the loaded scenes, the objects kept across scene changes, the frame clock,
// the routines and the main-thread dispatcher. One frame is
//   events -> input -> posted tasks -> fixed steps -> updates -> routines -> late updates
//   -> deferred destruction -> scene activation -> layout -> draw -> store commit
// and run() paces frames to the target frame rate, or waits while nothing happens (see stayAwake).
// Widgets, drawing and the store plug into the phases with addFrameHook. One runtime is current at a
// time; everything here is main-thread only unless said otherwise.
class Runtime {
 public:
  enum class Phase { Events, Input, Layout, Draw, StoreCommit };
  struct Options {
    // Seconds on a monotonic clock; tests pass a clock they move by hand.
    std::function<double()> clockSeconds;
    // Build scenes of loadSceneAsync on a worker thread (a builder must then only build the tree).
    bool buildScenesInBackground = true;
  };

  Runtime();
  explicit Runtime(Options options);
  // Quits if not done yet: the quitting event, then every object destroyed with its hooks.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime constructed last that still exists.
  static Runtime& current();
  static Runtime* currentOrNull();

  FrameTime& time() { return time_; }
  RoutineScheduler& routines() { return routines_; }
  MainThreadDispatcher& dispatcher() { return dispatcher_; }

  // Scenes by name.
  void registerScene(const std::string& name, SceneBuilder builder);
  bool hasScene(const std::string& name) const;
  // Builds the scene now and makes it replace the loaded scenes: at once between frames, at the end
  // of the frame inside one. False for an unknown name or a builder that failed.
  bool loadScene(const std::string& name);
  // Builds in the background; the load activates when built and allowed. Nullptr for an unknown name.
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
  // An empty scene, live at once beside the loaded ones (tests, tools).
  Scene& createScene(const std::string& name);
  std::vector<Scene*> loadedScenes() const;
  // Holds the objects that survive scene changes.
  Scene& persistentScene() { return *persistent_; }
  // Moves a root object, with its subtree, to the persistent scene.
  void keepAcrossSceneChanges(GameObject& root);

  // Destruction at the end of the frame (the object stays in the tree until then), or at once.
  void destroy(GameObject& object);
  void destroy(Component& component);
  void destroyImmediate(GameObject& object);
  void destroyImmediate(Component& component);
  // Takes the object out of its parent at once (the tree no longer holds it) and destroys it at the
  // end of the frame, or at once.
  void detachAndDestroy(GameObject& object, bool immediate);

  using HookId = uint64_t;
  HookId addFrameHook(Phase phase, std::function<void()> hook);
  void removeFrameHook(HookId id);

  // One frame with the time that passed since the last one.
  void runFrame();
  // Frames until quit(), paced to the target frame rate.
  void run();
  // May be called from any thread.
  void quit() {
    quitRequested_ = true;
    wakeup_->wake();
  }
  bool quitRequested() const { return quitRequested_; }
  // Raised once when the program quits (before objects are destroyed): last saves go here.
  Event<>& onQuit() { return onQuit_; }
  // Raised once, just before the first scene is built.
  Event<>& beforeFirstSceneLoad() { return beforeFirstSceneLoad_; }
  // Raised by the window layer with true when the program gains focus or is paused, false when it
  // loses focus or resumes.
  Event<bool>& onFocusChanged() { return onFocusChanged_; }
  Event<bool>& onPauseChanged() { return onPauseChanged_; }

  // Idle. After a frame in which nothing happened (no task ran, no routine waits for the next frame or
  // tests a condition, no scene is loading and nothing called stayAwake), run() does not pace the next
  // frame to the frame rate but waits: for a wake-up (a posted task, quitting, an event, a watched
  // descriptor), the next timed routine or kIdleLimitSeconds, which bounds how late game code that
  // polls the clock frame by frame notices its time. The widget layer stays awake for input and for
  // anything drawn differently, so animations keep the frame rate and a still screen costs nothing.
  static constexpr double kIdleLimitSeconds = 0.25;
  // Called in a frame: the next frame comes at the target frame rate (something moves or is awaited).
  void stayAwake() { awake_ = true; }
  // Any thread: ends an idle wait now.
  void wake() const { wakeup_->wake(); }
  // While idle, a descriptor that becomes readable (a script on standard input) also wakes; -1: none.
  void watchWhileIdle(int fd) { watched_ = fd; }
  // While idle, asked every kEventProbeSeconds whether events arrived (the window's queue).
  static constexpr double kEventProbeSeconds = 0.01;
  void setEventProbe(std::function<bool()> probe) { eventProbe_ = std::move(probe); }
  // Whether the last frame asked for the next one at the frame rate; run() waits idle after one that did not.
  bool lastFrameWasBusy() const { return busy_; }
  // Frames after which run() waited instead of pacing.
  uint64_t idleWaits() const { return idleWaits_; }

  // Internal: a component became enabled and may be waiting for its start.
  void noteComponentEnabled() { startsPending_ = true; }
  // Internal: keeps destroyed objects' memory until the end of the frame.
  void bury(std::unique_ptr<GameObject> object);
  void bury(std::unique_ptr<Component> component);

 private:
  void runHooks(Phase phase);
  void callPhase(void (Component::*hook)(), const char* name);
  void startPending();
  std::vector<Component*> liveComponents() const;
  void destroyPending();
  void activateLoads();
  void activate(std::unique_ptr<Scene> scene);
  void unloadAll(bool includingPersistent);
  void shutdown();

  // Whether the frame that ran last asked for the next one at the frame rate.
  bool frameWasBusy(size_t tasksRun) const;
  void waitIdle(double seconds);

  Options options_;
  FrameTime time_;
  RoutineScheduler routines_{time_};
  std::shared_ptr<const Wakeup> wakeup_ = std::make_shared<const Wakeup>();
  MainThreadDispatcher dispatcher_{wakeup_};
  std::map<std::string, SceneBuilder> builders_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::vector<GameObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  std::vector<std::unique_ptr<GameObject>> buriedObjects_;
  std::vector<std::unique_ptr<Component>> buriedComponents_;
  std::vector<std::unique_ptr<Scene>> buriedScenes_;
  struct FrameHook {
    HookId id;
    Phase phase;
    std::function<void()> hook;
  };
  std::vector<FrameHook> hooks_;
  HookId nextHookId_ = 1;
  void raiseBeforeFirstSceneLoad();

  Event<> onQuit_;
  Event<> beforeFirstSceneLoad_;
  Event<bool> onFocusChanged_;
  Event<bool> onPauseChanged_;
  bool sceneLoadedOnce_ = false;
  double lastClock_ = 0;
  bool awake_ = false;
  bool busy_ = true;
  double idleSeconds_ = 0;  // of the wait before the next frame
  uint64_t idleWaits_ = 0;
  int watched_ = -1;
  std::function<bool()> eventProbe_;
  bool inFrame_ = false;
  bool startsPending_ = false;
  std::atomic<bool> quitRequested_{false};
  bool shutDown_ = false;
};

}  // namespace platform

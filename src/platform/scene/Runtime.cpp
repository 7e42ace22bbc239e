/*
 * Drives frames and scene changes on the main thread, from the first scene load to shutdown. Each
 * frame reads the clock, runs hooks and posted tasks, calls the component phases over a fresh walk
 * of the live trees, then carries out the destructions and scene changes that were put off.
 * Destroyed objects and left scenes wait in the buried lists until the frame ends, because a walk
 * in progress may still hold raw pointers to them. Between frames the loop sleeps to the frame
 * rate or, after a quiet frame, waits for a wake-up or the next due routine.
 */
#include "platform/scene/Runtime.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>

#include "platform/io/Log.h"
#include "platform/scene/Lifecycle.h"
#include "platform/time/Clock.h"

namespace platform {
namespace {

// Live runtimes in construction order; the last is current.
std::vector<Runtime*> liveRuntimes;

// The zero point is arbitrary, so these values only mean something as differences.
double steadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Parents come before children, and an inactive or destroyed object hides its whole subtree. The
// list is filled before hooks run, so hooks may change the tree while a caller walks it.
void collectLive(const GameObject& object, std::vector<Component*>& out) {
  if (!object.activeInHierarchy() || object.isDestroyed()) return;
  for (Component* component : object.components()) {
    if (component->isActiveAndEnabled()) out.push_back(component);
  }
  for (size_t i = 0; i < object.childCount(); ++i) collectLive(object.child(i), out);
}

}  // namespace

Runtime::Runtime() : Runtime(Options{}) {}

Runtime::Runtime(Options options) : options_(std::move(options)) {
  if (!options_.clockSeconds) options_.clockSeconds = steadySeconds;
  // Read here so the first frame's delta counts from construction, not from the clock's zero
  // point.
  lastClock_ = options_.clockSeconds();
  persistent_ = std::make_unique<Scene>("Persistent");
  persistent_->runtime_ = this;
  liveRuntimes.push_back(this);
}

Runtime::~Runtime() {
  // Runs while this runtime is still listed, so hooks called during shutdown can still find it
  // through current().
  shutdown();
  std::erase(liveRuntimes, this);
}

Runtime& Runtime::current() {
  if (liveRuntimes.empty()) throw std::logic_error("no runtime exists");
  return *liveRuntimes.back();
}

Runtime* Runtime::currentOrNull() {
  return liveRuntimes.empty() ? nullptr : liveRuntimes.back();
}

void Runtime::registerScene(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

bool Runtime::hasScene(const std::string& name) const {
  return builders_.count(name) != 0;
}

void Runtime::raiseBeforeFirstSceneLoad() {
  // The flag is set before the event is raised, so a handler that loads a scene does not raise it
  // again.
  if (std::exchange(sceneLoadedOnce_, true)) return;
  guarded("The start-up hook", [&] { beforeFirstSceneLoad_.raise(); });
}

bool Runtime::loadScene(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    logError("No scene is named " + name);
    return false;
  }
  raiseBeforeFirstSceneLoad();
  auto scene = std::make_unique<Scene>(name);
  try {
    it->second(*scene);
  } catch (const std::exception& e) {
    logError("Building the scene " + name + " failed: " + e.what());
    return false;
  }
  // Inside a frame component walks may be under way, so the scene joins the queue behind earlier
  // loads. It has built_ set and no future, which lets activateLoads() skip the polling.
  if (inFrame_) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = name;
    load->built_ = std::move(scene);
    loads_.push_back(load);
  } else {
    activate(std::move(scene));
  }
  return true;
}

std::shared_ptr<SceneLoad> Runtime::loadSceneAsync(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    logError("No scene is named " + name);
    return nullptr;
  }
  raiseBeforeFirstSceneLoad();
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  // The builder and the name are copied into the task, so registering the name again does not
  // disturb a build under way.
  auto build = [builder = it->second, name] {
    auto scene = std::make_unique<Scene>(name);
    builder(*scene);
    return scene;
  };
  const auto policy = options_.buildScenesInBackground ? std::launch::async : std::launch::deferred;
  load->building_ = std::async(policy, std::move(build));
  loads_.push_back(load);
  return load;
}

Scene& Runtime::createScene(const std::string& name) {
  // Added beside the loaded scenes without unloading them. The reference returned stays valid when
  // the vector grows, since the scenes are held by pointer.
  loaded_.push_back(std::make_unique<Scene>(name));
  loaded_.back()->runtime_ = this;
  return *loaded_.back();
}

std::vector<Scene*> Runtime::loadedScenes() const {
  std::vector<Scene*> list;
  for (const auto& scene : loaded_) list.push_back(scene.get());
  return list;
}

void Runtime::keepAcrossSceneChanges(GameObject& object) {
  if (object.isDestroyed() || object.scene() == persistent_.get()) return;
  // Ownership moves but the object does not, so the caller's reference stays good. With no owner
  // to take it from, nothing changes.
  std::unique_ptr<GameObject> owned = object.takeFromOwner();
  if (!owned) return;
  owned->setSceneRecursively(persistent_.get());
  persistent_->roots_.push_back(std::move(owned));
  Lifecycle::refresh(object);
}

void Runtime::destroy(GameObject& object) {
  if (object.isDestroyed() || object.pendingDestroy_) return;
  // An object outside this runtime's live scenes is not queued but destroyed at once.
  if (object.liveRuntime() != this) return Lifecycle::destroyNow(object);
  // The mark keeps a second call in the same frame from queueing the object twice.
  object.pendingDestroy_ = true;
  pendingObjects_.push_back(&object);
}

void Runtime::destroy(Component& component) {
  if (component.destroyed_ || component.pendingDestroy_) return;
  if (!component.object_ || component.object_->liveRuntime() != this) return Lifecycle::destroyNow(component);
  component.pendingDestroy_ = true;
  pendingComponents_.push_back(&component);
}

void Runtime::destroyImmediate(GameObject& object) {
  Lifecycle::destroyNow(object);
}

void Runtime::destroyImmediate(Component& component) {
  Lifecycle::destroyNow(component);
}

void Runtime::detachAndDestroy(GameObject& object, bool immediate) {
  if (immediate) return destroyImmediate(object);
  object.setParent(nullptr);
  destroy(object);
}

void Runtime::destroyPending() {
  // Hooks run here may destroy more; those go in the same frame.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    std::vector<Component*> components;
    // Swapping leaves the member list empty for hooks to append to while this batch is walked; the
    // outer loop then picks up what they added.
    components.swap(pendingComponents_);
    for (Component* component : components) Lifecycle::destroyNow(*component);
    std::vector<GameObject*> objects;
    objects.swap(pendingObjects_);
    for (GameObject* object : objects) Lifecycle::destroyNow(*object);
  }
}

void Runtime::bury(std::unique_ptr<GameObject> object) {
  if (!object) return;
  object->setSceneRecursively(nullptr);
  // Kept even between frames: a hook that destroyed it may run inside a walk that still points at it.
  buriedObjects_.push_back(std::move(object));
}

void Runtime::bury(std::unique_ptr<Component> component) {
  if (component) buriedComponents_.push_back(std::move(component));
}

// Loads activate strictly in the order requested: the front one blocks the rest while it builds or
// is held. Several may activate in one call, each replacing the one before.
void Runtime::activateLoads() {
  while (!loads_.empty()) {
    SceneLoad& load = *loads_.front();
    if (!load.built_ && load.building_.valid()) {
      // A deferred build never reports ready, so it is told apart here and runs inside get() on
      // this thread.
      const bool deferred = load.building_.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
      if (!deferred && load.building_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
      try {
        // get() empties the future, so a held load goes straight to the activation check in later
        // frames.
        load.built_ = load.building_.get();
      } catch (const std::exception& e) {
        logError("Building the scene " + load.name_ + " failed: " + e.what());
      } catch (...) {
        logError("Building the scene " + load.name_ + " failed");
      }
      if (!load.built_) {
        load.failed_ = load.done_ = true;
        loads_.erase(loads_.begin());
        continue;
      }
    }
    if (!load.allowActivation_) return;  // later loads wait behind a held one
    activate(std::move(load.built_));
    load.done_ = true;
    // Still the right entry: loads requested by hooks during activation were appended at the end.
    loads_.erase(loads_.begin());
  }
}

void Runtime::activate(std::unique_ptr<Scene> scene) {
  // The old scenes' objects are destroyed before the new scene goes live, so their teardown hooks
  // come before its first hooks.
  unloadAll(false);
  scene->runtime_ = this;
  Scene& live = *scene;
  loaded_.push_back(std::move(scene));
  for (GameObject* root : live.rootObjects()) Lifecycle::refresh(*root);
}

void Runtime::unloadAll(bool includingPersistent) {
  std::vector<std::unique_ptr<Scene>> leaving;
  // With loaded_ emptied first, a scene created by a hook below lands in the new list and is not
  // unloaded by this loop.
  leaving.swap(loaded_);
  for (auto& scene : leaving) {
    for (GameObject* root : scene->rootObjects()) Lifecycle::destroyNow(*root);
    scene->runtime_ = nullptr;
    // Objects its hooks made meanwhile go with it, but not before the frame ends.
    buriedScenes_.push_back(std::move(scene));
  }
  if (includingPersistent) {
    for (GameObject* root : persistent_->rootObjects()) Lifecycle::destroyNow(*root);
  }
}

Runtime::HookId Runtime::addFrameHook(Phase phase, std::function<void()> hook) {
  // Ids count up from 1 and are not reused, so 0 can stand for no hook.
  hooks_.push_back({nextHookId_, phase, std::move(hook)});
  return nextHookId_++;
}

void Runtime::removeFrameHook(HookId id) {
  std::erase_if(hooks_, [id](const FrameHook& hook) { return hook.id == id; });
}

void Runtime::runHooks(Phase phase) {
  // Hooks may add or remove hooks, which would upset a walk over the member itself. One added here
  // for the same phase first runs the next time that phase comes.
  const std::vector<FrameHook> snapshot = hooks_;
  for (const FrameHook& hook : snapshot) {
    if (hook.phase != phase) continue;
    // One removed by an earlier hook of this walk no longer runs: its owner may be gone.
    const bool stillThere =
        std::any_of(hooks_.begin(), hooks_.end(), [&](const FrameHook& h) { return h.id == hook.id; });
    if (stillThere) guarded("A frame hook", hook.hook);
  }
}

std::vector<Component*> Runtime::liveComponents() const {
  std::vector<Component*> list;
  for (const auto& scene : loaded_) {
    for (GameObject* root : scene->rootObjects()) collectLive(*root, list);
  }
  for (GameObject* root : persistent_->rootObjects()) collectLive(*root, list);
  return list;
}

void Runtime::startPending() {
  // Most frames start nothing; the walk is skipped unless a component was enabled since the last one.
  if (!startsPending_) return;
  // Cleared before the walk, so a component enabled by a start hook sets it again and is picked up
  // by the next call.
  startsPending_ = false;
  for (Component* component : liveComponents()) {
    if (!Lifecycle::wantsStart(*component)) continue;
    Lifecycle::markStarted(*component);
    Lifecycle::invoke(*component, &Component::onStarted, "onStarted");
  }
}

void Runtime::callPhase(void (Component::*hook)(), const char* name) {
  for (Component* component : liveComponents()) {
    // Asked right before the call, because an earlier hook in this walk may have changed the
    // component's state.
    if (Lifecycle::wantsFrames(*component)) Lifecycle::invoke(*component, hook, name);
  }
}

void Runtime::runFrame() {
  inFrame_ = true;
  awake_ = false;
  const double now = options_.clockSeconds();
  // The idle time is taken and reset, so one wait is reported to a single frame.
  time_.beginFrame(now - lastClock_, std::exchange(idleSeconds_, 0));
  lastClock_ = now;

  runHooks(Phase::Events);
  runHooks(Phase::Input);
  const size_t tasksRun = dispatcher_.drain();
  startPending();
  // May be no step or several, depending on the time gathered.
  for (int steps = time_.takeFixedSteps(); steps > 0; --steps) {
    callPhase(&Component::onFixedUpdate, "onFixedUpdate");
  }
  // Components enabled during the fixed steps get their start before the first onUpdate.
  startPending();
  callPhase(&Component::onUpdate, "onUpdate");
  routines_.resumeDue();
  callPhase(&Component::onLateUpdate, "onLateUpdate");
  destroyPending();
  activateLoads();
  runHooks(Phase::Layout);
  runHooks(Phase::Draw);
  runHooks(Phase::StoreCommit);

  inFrame_ = false;
  busy_ = frameWasBusy(tasksRun);
  // No walk is in progress any more, so the memory can go. Raw pointers to objects destroyed in
  // this frame end here.
  buriedComponents_.clear();
  buriedObjects_.clear();
  buriedScenes_.clear();
}

bool Runtime::frameWasBusy(size_t tasksRun) const {
  // A queued load counts even when its activation is held, so frames keep the full rate until it
  // is allowed.
  return awake_ || tasksRun > 0 || !loads_.empty() || routines_.secondsUntilDue() <= 0;
}

void Runtime::run() {
  using namespace std::chrono;
  while (!quitRequested_) {
    const auto frameStart = steady_clock::now();
    runFrame();
    if (quitRequested_) break;
    if (!busy_) {
      // With no timed routine the time due is infinite, and the limit alone applies: 0.25 seconds.
      waitIdle(std::min(routines_.secondsUntilDue(), kIdleLimitSeconds));
      continue;
    }
    const auto period = duration<double>(1.0 / time_.targetFrameRate());
    // At 60 frames a second the period is about 16.7 ms, so a frame that took 5 ms sleeps about
    // 11.7. A frame that overran does not sleep.
    std::this_thread::sleep_until(frameStart + duration_cast<steady_clock::duration>(period));
  }
  shutdown();
}

void Runtime::waitIdle(double seconds) {
  using namespace std::chrono;
  ++idleWaits_;
  const double start = options_.clockSeconds();
  const auto deadline =
      steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(seconds));
  // Events that came while the frame ran end the wait before it begins.
  while (!quitRequested_ && !(eventProbe_ && eventProbe_())) {
    const double left = duration<double>(deadline - steady_clock::now()).count();
    if (left <= 0) break;
    // With a probe the wait is cut into slices of at most 0.01 seconds, so a full 0.25 second wait
    // asks about 25 times. Without one it sleeps for all the time left.
    if (wakeup_->wait(eventProbe_ ? std::min(left, kEventProbeSeconds) : left, watched_)) break;
  }
  // Measured on the runtime's own clock, the one the next frame's delta comes from, while the
  // deadline uses the real steady clock.
  idleSeconds_ = options_.clockSeconds() - start;
}

void Runtime::shutdown() {
  if (shutDown_) return;
  // Set first, so the destructor's call after run() does nothing.
  shutDown_ = true;
  guarded("The quitting event", [&] { onQuit_.raise(); });
  // Loads still building are waited for, so no worker outlives the builders it uses.
  for (auto& load : loads_) {
    if (load->building_.valid()) load->building_.wait();
  }
  loads_.clear();
  unloadAll(true);
  // Comes after the objects' teardown hooks, so routines started by those are stopped too.
  routines_.stopAll();
  buriedComponents_.clear();
  buriedObjects_.clear();
  buriedScenes_.clear();
}

}  // namespace platform

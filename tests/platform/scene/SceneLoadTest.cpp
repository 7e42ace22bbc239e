/*
 * Loads scenes by name, at once or in the background, and checks which scene is live and which
 * hooks ran. A registered builder fills a new scene, which replaces the current one once it is
 * complete. Background loads need frames to finish, so the tests alternate short sleeps with
 * frames until the load reports its state.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "SceneTestSupport.h"
#include "platform/io/Log.h"

namespace platform {
namespace {

using testing::Journal;
using testing::Recorder;
using Lines = std::vector<std::string>;

class SceneLoading : public ::testing::Test {
 protected:
  // Journal and clock are declared ahead of the runtime, so they are destroyed after it and stay
  // usable while it shuts down.
  Journal journal_;
  double clock_ = 0;
  Runtime runtime_{Runtime::Options{[this] { return clock_; }, true}};

  void frame() {
    clock_ += 0.02;
    runtime_.runFrame();
  }
  void registerTagged(const std::string& name) {
    // The name is captured by value because the builder runs later, when the argument may be gone.
    runtime_.registerScene(name, [this, name](Scene& scene) {
      scene.createRoot(name + "Root").addComponent<Recorder>(&journal_, name);
    });
  }
  std::vector<std::string> rootNames() {
    std::vector<std::string> names;
    for (Scene* scene : runtime_.loadedScenes()) {
      for (GameObject* root : scene->rootObjects()) names.push_back(root->name());
    }
    return names;
  }
};

TEST_F(SceneLoading, ALoadHeldBackActivatesOnlyWhenAllowed) {
  registerTagged("Loading");
  // Written by the builder on another thread and read by the test, hence atomic.
  std::atomic<bool> builtOnWorker{false};
  const std::thread::id mainThread = std::this_thread::get_id();
  runtime_.registerScene("Game", [&](Scene& scene) {
    builtOnWorker = std::this_thread::get_id() != mainThread;
    scene.createRoot("Screens").addComponent<Recorder>(&journal_, "game");
  });
  ASSERT_TRUE(runtime_.loadScene("Loading"));
  frame();
  journal_.take();

  std::shared_ptr<SceneLoad> load = runtime_.loadSceneAsync("Game");
  ASSERT_NE(load, nullptr);
  // The hold is placed before another frame runs, so the load cannot activate first.
  load->setAllowActivation(false);
  // A held load stops at 0.9. The count bounds the wait to 20000 rounds of at least 1 ms, so a
  // stuck load fails the checks below.
  for (int i = 0; i < 20000 && load->progress() < 0.9f; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    frame();
  }
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_TRUE(builtOnWorker);
  EXPECT_EQ(rootNames(), (Lines{"LoadingRoot"}));
  Lines beforeActivation = journal_.take();
  EXPECT_EQ(std::count(beforeActivation.begin(), beforeActivation.end(), "game:created"), 0)
      << "no hook of a held scene runs";

  load->setAllowActivation(true);
  frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(rootNames(), (Lines{"Screens"}));
  const Lines activation = journal_.take();
  // The activating frame may also hold frame hooks of the old scene, so only the end is compared:
  // the old scene is destroyed before the new one's first hook.
  const Lines tail(activation.end() - 4, activation.end());
  EXPECT_EQ(tail, (Lines{"Loading:disabled", "Loading:destroyed", "game:created", "game:enabled"}));
}

// The second load builds the scene again but does not raise the event again.
TEST_F(SceneLoading, TheStartUpHookRunsOnceBeforeTheFirstSceneIsBuilt) {
  runtime_.registerScene("Watched", [this](Scene&) { journal_.add("built"); });
  runtime_.beforeFirstSceneLoad().subscribe([this] { journal_.add("start-up"); });
  runtime_.loadScene("Watched");
  runtime_.loadScene("Watched");
  EXPECT_EQ(journal_.take(), (Lines{"start-up", "built", "built"}));
}

TEST_F(SceneLoading, ObjectsKeptAcrossSceneChangesSurvive) {
  registerTagged("First");
  registerTagged("Second");
  runtime_.loadScene("First");
  GameObject& keeper = runtime_.loadedScenes()[0]->createRoot("Keeper");
  keeper.addComponent<Recorder>(&journal_, "keeper");
  // Moves the object into the persistent scene, out of reach of the replacement of "First".
  runtime_.keepAcrossSceneChanges(keeper);
  frame();
  journal_.take();
  runtime_.loadScene("Second");
  const Lines lines = journal_.take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "keeper:disabled"), 0);
  EXPECT_EQ(keeper.scene(), &runtime_.persistentScene());
  frame();
  const Lines next = journal_.take();
  EXPECT_NE(std::find(next.begin(), next.end(), "keeper:update"), next.end());
}

TEST_F(SceneLoading, FailedOrUnknownScenesLeaveTheCurrentOneInPlace) {
  ScopedLogCapture log;
  registerTagged("Current");
  runtime_.registerScene("Broken", [](Scene& scene) {
    // The throw comes after a root was made, so a half-built scene exists and must not show up
    // among the loaded ones.
    scene.createRoot("Half");
    throw std::runtime_error("builder broke");
  });
  runtime_.loadScene("Current");
  EXPECT_FALSE(runtime_.loadScene("Broken"));
  // An unknown name gives null straight away; a builder that throws gives a load that ends as
  // failed.
  EXPECT_EQ(runtime_.loadSceneAsync("Missing"), nullptr);
  std::shared_ptr<SceneLoad> load = runtime_.loadSceneAsync("Broken");
  for (int i = 0; i < 20000 && !load->isDone(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    frame();
  }
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(load->failed());
  EXPECT_EQ(rootNames(), (Lines{"CurrentRoot"}));
  EXPECT_TRUE(log.contains(LogLevel::Error, "builder broke"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "Missing"));
}

TEST_F(SceneLoading, QuittingRaisesTheEventThenDestroysEverything) {
  registerTagged("Only");
  {
    Runtime local{Runtime::Options{[] { return 0.0; }, false}};
    local.registerScene(
        "Only", [this](Scene& scene) { scene.createRoot("R").addComponent<Recorder>(&journal_, "only"); });
    local.loadScene("Only");
    local.onQuit().subscribe([this] { journal_.add("quit"); });
    // Drops the start-up hooks, so that the lines checked below come from the runtime's destructor
    // at the end of this block.
    journal_.take();
  }
  EXPECT_EQ(journal_.take(), (Lines{"quit", "only:disabled", "only:destroyed"}));
}

}  // namespace
}  // namespace platform

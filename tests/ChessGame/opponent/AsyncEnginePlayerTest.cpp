/*
 * Checks the player that holds an engine's move until its delay has passed and then hands it to a
 * script. A set may come from any thread and only posts a task; the dispatcher runs that task in a
 * later frame, and update plays the move once it is due. A fake clock and a hand-drained
 * dispatcher put every step under the test's control, so delays can be checked to within a frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "ChessGame/opponent/AsyncEnginePlayer.h"
#include "Quillmarsh/utils/QmTimer.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "platform/time/Clock.h"

namespace {

// Plays for nobody: it keeps what it is asked to play.
class Recorder : public AsyncEnginePlayer::Script {
 public:
  std::int64_t defaultDelay = 0;
  std::vector<std::string> played;
  std::int64_t defaultDelayMs() const override { return defaultDelay; }
  void play(const std::string& move) override { played.push_back(move); }
};

class AsyncEnginePlayerTest : public ::testing::Test {
 protected:
  // The order matters: time moves first, then posted tasks run, then the player looks at the
  // clock. A move can so be taken and played in the same frame.
  void frame(std::int64_t millis = 16) {
    clock.advance(millis);
    dispatcher.drain();
    player.update(QmTimer::now());
  }

  platform::ScopedFakeClock clock{1'700'000'000'000};
  platform::MainThreadDispatcher dispatcher;
  Recorder script;
  // Declared last, so it is destroyed first, while the script and dispatcher it refers to still
  // exist.
  AsyncEnginePlayer player{script, [this](std::function<void()> task) { dispatcher.post(std::move(task)); }};
};

TEST_F(AsyncEnginePlayerTest, AMoveIsPlayedWhenItsDelayHasPassed) {
  struct Case {
    const char* name;
    // 0 asks for the script's default delay and -1 for none. The default counts from the first 4
    // ms frame, hence 4 + 300 = 304.
    std::int64_t delay;
    std::int64_t defaultDelay;
    std::int64_t playedAfter;  // ms after the set
  };
  // Frames of 4 ms: the default delay counts from the frame that took the move.
  const Case cases[] = {
      {"its own delay", 500, 0, 500}, {"the default delay", 0, 300, 304}, {"no delay left", -1, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.played.clear();
    script.defaultDelay = c.defaultDelay;
    const std::int64_t set = QmTimer::now();
    player.set("e2e4", c.delay);
    std::int64_t playedAt = 0;
    for (int i = 0; i < 1000 && script.played.empty(); ++i) {
      frame(4);
      if (!script.played.empty()) playedAt = QmTimer::now();
    }
    ASSERT_EQ(script.played, std::vector<std::string>{"e2e4"});
    // One frame of tolerance either way, as a move can only be played on a frame.
    EXPECT_GE(playedAt - set, c.playedAfter - 4);
    EXPECT_LE(playedAt - set, c.playedAfter + 4);
    EXPECT_FALSE(player.isPending());
  }
}

TEST_F(AsyncEnginePlayerTest, OnlyTheLatestMoveIsPlayed) {
  // Before the first task runs, and while the first move already waits.
  player.set("e2e4", 100);
  player.set("d2d4", 100);
  frame();
  player.set("c2c4", 200);
  // 30 frames of 16 ms make 480 ms, long enough for a d2d4 that was not cancelled to show up as
  // well.
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(script.played, std::vector<std::string>{"c2c4"});
}

TEST_F(AsyncEnginePlayerTest, SetsFromManyThreadsLeaveOneValidMove) {
  constexpr int kThreads = 4;
  constexpr int kSets = 200;
  std::vector<std::thread> engines;
  for (int t = 0; t < kThreads; ++t)
    engines.emplace_back([this, t] {
      for (int i = 0; i < kSets; ++i) player.set(std::to_string(t * kSets + i), 1);
    });
  // All sets are finished before the first frame; one arriving after a move was played would
  // rightly be played too. Which of the 800 moves wins depends on the threads, so only the count
  // is checked.
  for (std::thread& engine : engines) engine.join();
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(script.played.size(), 1u) << "every set cancelled the one before it";
  EXPECT_FALSE(player.isPending());
}

TEST_F(AsyncEnginePlayerTest, StopCancelsAndDetachDropsEverythingLater) {
  player.set("e2e4", 100);
  frame();
  player.stop(false);  // a restart while the move waits
  // 320 ms pass, well beyond the 100 ms the cancelled move had to wait.
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_TRUE(script.played.empty());

  player.set("d2d4", 100);  // posted, then the screen hides before the task runs
  player.stop(true);
  // Unlike the move before it, this one is set after the detach, so it must be dropped on arrival.
  player.set("c2c4", 1);  // an answer in flight after the hide
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_TRUE(script.played.empty());
  EXPECT_FALSE(player.isPending());
}

TEST_F(AsyncEnginePlayerTest, ATaskThatOutlivesItsPlayerDoesNothing) {
  Recorder other;
  {
    AsyncEnginePlayer gone{other, [this](std::function<void()> task) { dispatcher.post(std::move(task)); }};
    // The task is still queued when the block ends, so the first frame below runs it after its
    // player is destroyed. It must notice that without touching the player.
    gone.set("e2e4", 1);
  }
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_TRUE(other.played.empty());
}

}  // namespace

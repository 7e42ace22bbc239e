/*
 * Tests a queue of actions that trigger() fills from any thread and Update() empties on the thread
 * that calls it. The queue is static and outlives each test, so tests that count or order actions
 * clear it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Quillmarsh/utils/ExecuteOnMainThread.h"

namespace {

TEST(ExecuteOnMainThreadTest, RunsActionsInOrderWithThoseQueuedMeanwhile) {
  ExecuteOnMainThread::clear();
  std::vector<std::string> ran;
  ExecuteOnMainThread::trigger([&] {
    ran.push_back("first");
    // Goes behind "second", which is queued by the time Update() runs this action, and still runs
    // in the same Update().
    ExecuteOnMainThread::trigger([&] { ran.push_back("queued while running"); });
  });
  ExecuteOnMainThread::trigger(nullptr);  // an empty action is skipped
  ExecuteOnMainThread::trigger([&] { ran.push_back("second"); });
  ExecuteOnMainThread().Update();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "queued while running"}));
  // A second pass adds nothing, as actions leave the queue once run.
  ExecuteOnMainThread().Update();
  EXPECT_EQ(ran.size(), 3u);
}

TEST(ExecuteOnMainThreadTest, ActionsFromOtherThreadsRunOnTheDrainingThread) {
  ExecuteOnMainThread::clear();
  constexpr int kThreads = 4;
  constexpr int kActions = 100;
  int ran = 0;  // touched only by the draining thread
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kActions; ++i) ExecuteOnMainThread::trigger([&] { ++ran; });
    });
  // After the joins all 4 * 100 actions are queued, so one Update() must run 400.
  for (std::thread& thread : threads) thread.join();
  ExecuteOnMainThread().Update();
  EXPECT_EQ(ran, kThreads * kActions);
}

TEST(ExecuteOnMainThreadTest, ClearDropsWhatAnEarlierGameQueued) {
  bool ran = false;
  ExecuteOnMainThread::trigger([&] { ran = true; });
  ExecuteOnMainThread::clear();
  ExecuteOnMainThread().Update();
  EXPECT_FALSE(ran);
}

}  // namespace

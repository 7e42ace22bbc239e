/*
 * Checks how work passes between threads. Tasks posted to a MainThreadDispatcher, directly or
 * through a Poster, wait until the test's own thread calls drain, which runs them there; the last
 * test covers the blocking ConcurrentQueue.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "platform/io/Log.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace platform {
namespace {

TEST(MainThreadDispatcher, RunsTasksOfEveryThreadOnTheMainThreadInPostingOrder) {
  MainThreadDispatcher dispatcher;
  std::map<int, std::vector<int>> seen;  // touched only by the tasks, on the main thread
  bool allOnMain = true;
  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < 250; ++i) {
        // Order is promised within one posting thread, while the four threads may interleave
        // freely, hence one list per thread in seen.
        dispatcher.post([&, t, i] {
          allOnMain = allOnMain && dispatcher.onMainThread();
          seen[t].push_back(i);
        });
      }
    });
  }
  for (std::thread& poster : posters) poster.join();
  EXPECT_TRUE(seen.empty()) << "nothing runs before the drain";
  dispatcher.drain();
  EXPECT_TRUE(allOnMain);
  for (int t = 0; t < 4; ++t) {
    ASSERT_EQ(seen[t].size(), 250u);
    for (int i = 0; i < 250; ++i) EXPECT_EQ(seen[t][i], i);
  }
}

TEST(MainThreadDispatcher, ATaskPostedDuringTheDrainWaitsForTheNextOne) {
  MainThreadDispatcher dispatcher;
  int runs = 0;
  // Each run posts itself again, so drain must take only the tasks that were waiting when it
  // began; otherwise it would never return.
  std::function<void()> again = [&] {
    ++runs;
    dispatcher.post(again);
  };
  dispatcher.post(again);
  dispatcher.drain();
  EXPECT_EQ(runs, 1);
  dispatcher.drain();
  EXPECT_EQ(runs, 2);
}

TEST(MainThreadDispatcher, AFailingTaskIsLoggedAndTheOthersStillRun) {
  ScopedLogCapture log;
  MainThreadDispatcher dispatcher;
  std::vector<int> ran;
  dispatcher.post([&] { ran.push_back(1); });
  dispatcher.post([] { throw std::runtime_error("broken task"); });
  // An int is no std::exception and has no message, so the log can only say "unknown exception".
  dispatcher.post([] { throw 42; });
  dispatcher.post([&] { ran.push_back(4); });
  dispatcher.drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 4}));
  EXPECT_TRUE(log.contains(LogLevel::Error, "broken task"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "unknown exception"));
}

TEST(MainThreadDispatcher, APosterThatOutlivesTheDispatcherDropsItsTasks) {
  // Declared outside the block so that it outlives the dispatcher; from then on post must return
  // false and drop the task.
  MainThreadDispatcher::Poster poster;
  bool ran = false;
  {
    MainThreadDispatcher dispatcher;
    poster = dispatcher.poster();
    EXPECT_TRUE(poster.post([&] { ran = true; }));
    dispatcher.drain();
    EXPECT_TRUE(ran);
  }
  ran = false;
  std::thread late([&] { EXPECT_FALSE(poster.post([&] { ran = true; })); });
  late.join();
  EXPECT_FALSE(ran);
}

TEST(ConcurrentQueue, BlockingPopWakesForAPushAndForClose) {
  ConcurrentQueue<int> queue;
  std::vector<int> got;
  std::thread consumer([&] {
    while (std::optional<int> item = queue.waitPop()) got.push_back(*item);
  });
  for (int i = 0; i < 100; ++i) queue.push(i);
  // Ends the consumer's loop: waitPop gives an empty optional only once the queue is both closed
  // and drained. Without it, join would wait forever.
  queue.close();
  consumer.join();
  ASSERT_EQ(got.size(), 100u) << "items queued before close are still handed out";
  for (int i = 0; i < 100; ++i) EXPECT_EQ(got[i], i);
  EXPECT_FALSE(queue.push(7));
  EXPECT_EQ(queue.tryPop(), std::nullopt);
}

}  // namespace
}  // namespace platform

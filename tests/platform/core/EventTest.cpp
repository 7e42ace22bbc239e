#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace platform {
namespace {

TEST(Event, CallbacksMayChangeTheListWhileItIsRaised) {
  Event<int> event;
  std::vector<std::string> calls;
  Event<int>::Token second = 0, selfRemoving = 0;
  event.subscribe([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.unsubscribe(second);  // removed before its turn: not called
    event.subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
  });
  second = event.subscribe([&](int) { calls.push_back("second"); });
  selfRemoving = event.subscribe([&](int) {
    calls.push_back("once");
    event.unsubscribe(selfRemoving);
  });
  event.raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "once"}));
  calls.clear();
  event.raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
  EXPECT_FALSE(event.unsubscribe(second));
}

TEST(Event, ClearingFromACallbackStopsTheRest) {
  Event<> event;
  int later = 0;
  event.subscribe([&] { event.clear(); });
  event.subscribe([&] { ++later; });
  event.raise();
  EXPECT_EQ(later, 0);
  EXPECT_TRUE(event.empty());
}

}  // namespace
}  // namespace platform

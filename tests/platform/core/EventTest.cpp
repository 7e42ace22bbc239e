/*
 * Checks what an Event does when callbacks change it during a raise, and how long a Subscription
 * keeps its callback registered. Callbacks log their calls, so the comparisons cover order as well
 * as calls that must not happen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace platform {
namespace {

TEST(Event, CallbacksMayChangeTheListWhileItIsRaised) {
  Event<int> event;
  std::vector<std::string> calls;
  // Declared ahead and captured by reference, because a callback needs a token that subscribe
  // returns only after the lambda is built.
  Event<int>::Token second = 0, selfRemoving = 0;
  event.subscribe([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.unsubscribe(second);  // removed before its turn: not called
    // A callback added during a raise waits for the next one. raise(1) therefore logs no "late 1",
    // and raise(2) logs "late 2" once, although it adds another such callback itself.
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

TEST(Event, ScopedSubscriptionEndsWithItsOwnerAndMovesWithIt) {
  Event<int> event;
  std::vector<int> calls;
  {
    Subscription outer;
    {
      Subscription inner = event.subscribeScoped([&](int v) { calls.push_back(v); });
      event.raise(1);
      outer = std::move(inner);
      EXPECT_FALSE(inner.active());
    }
    event.raise(2);  // the moved-to owner still holds it
    EXPECT_TRUE(outer.active());
    // The temporary copy also ends here without ending outer's subscription, as raise(3) still
    // reaches the callback.
    EXPECT_EQ(Subscription(outer).active(), false);  // a copy holds nothing
    event.raise(3);
  }
  event.raise(4);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(event.empty());
}

TEST(Event, ScopedSubscriptionEndsInsideARaiseAndOutlivesItsEvent) {
  std::vector<std::string> calls;
  Subscription survivor;
  {
    Event<> event;
    Subscription second;
    Subscription first = event.subscribeScoped([&] {
      calls.push_back("first");
      second.reset();  // removed before its turn: not called
    });
    second = event.subscribeScoped([&] { calls.push_back("second"); });
    Subscription reassigned = event.subscribeScoped([&] { calls.push_back("replaced"); });
    // Assigning over an active subscription ends the one it held, so "replaced" is never logged.
    reassigned = event.subscribeScoped([&] { calls.push_back("third"); });
    event.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(event.size(), 2u);

    // A copy of the event keeps its callbacks when the original's subscriptions end.
    const Event<> copy = event;
    // Ends the callback in event only. In the copy it still runs and resets second again, which is
    // harmless on an ended subscription.
    first.reset();
    calls.clear();
    copy.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    survivor = std::move(reassigned);
  }
  survivor.reset();  // the event is gone: nothing to remove, nothing to crash on
  EXPECT_FALSE(survivor.active());
}

}  // namespace
}  // namespace platform

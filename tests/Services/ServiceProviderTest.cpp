/*
 * Starts the service life cycle in two scenes of one runtime and checks that both end up with the
 * language broadcast made by the first.
 */
#include <gtest/gtest.h>

#include "Services/ServiceLifeCycle.h"
#include "Services/ServiceProvider.h"
#include "platform/scene/Runtime.h"

namespace {

using Chess::Services::ServiceLifeCycle;
using Chess::Services::ServiceProvider;
using Chess::UI::Langauge::LanguageObserver;

// Counts the notifications that reach it.
struct Label {
  int refreshes = 0;
  void refresh() { ++refreshes; }
};

class ServiceLocatorTest : public ::testing::Test {
 protected:
  void frame() {
    // The runtime reads time through a lambda over this clock, so the clock has to advance before
    // the frame runs.
    clock += 0.02;
    runtime.runFrame();
  }
  // Declared before the runtime, whose clock lambda reads it.
  double clock = 0;
  platform::Runtime runtime{platform::Runtime::Options{[this] { return clock; }, false}};
};

TEST_F(ServiceLocatorTest, TheFirstLifeCycleCreatesTheBroadcastALaterOneRemovesItself) {
  EXPECT_EQ(ServiceProvider::LanguageObserver(), nullptr) << "nothing before the first start";
  runtime.createScene("Loading").createRoot("Services").addComponent<ServiceLifeCycle>();
  frame();
  LanguageObserver* broadcast = ServiceProvider::LanguageObserver();
  ASSERT_NE(broadcast, nullptr);
  Label label;
  broadcast->Subscribe(LanguageObserver::Callback::of<&Label::refresh>(&label));

  platform::Scene& later = runtime.createScene("Game");
  later.createRoot("Services").addComponent<ServiceLifeCycle>();
  frame();
  frame();
  EXPECT_TRUE(later.rootObjects().empty()) << "the second life cycle's object is gone";
  EXPECT_EQ(ServiceProvider::LanguageObserver(), broadcast);
  // Exactly one refresh shows that the subscription made before the second scene was kept and not
  // doubled.
  ServiceProvider::LanguageObserver()->Notify();
  EXPECT_EQ(label.refreshes, 1);
  EXPECT_EQ(runtime.persistentScene().rootObjects().size(), 1u) << "the first survives scene changes";
}

}  // namespace

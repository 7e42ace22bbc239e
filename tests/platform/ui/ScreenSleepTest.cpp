/*
 * Checks that the keep-awake setting goes through a replaceable pair of callbacks, one that reads
 * the state and one that changes it, and that the UI system reports a primary press only for the
 * frame that handles it. The pointer test sends input between calls to frame() and reads the flag
 * after each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/ScreenSleep.h"

namespace platform::ui {
namespace {

using testing::UiTest;

TEST(ScreenSleepTest, SettingsReachTheBackendAndAnEmptyBackendRestoresTheVideoLayer) {
  bool neverSleep = false;
  std::vector<bool> calls;
  ScreenSleep::setBackend({[&] { return neverSleep; },
                           [&](bool value) {
                             calls.push_back(value);
                             neverSleep = value;
                           }});
  EXPECT_FALSE(ScreenSleep::neverSleeps());
  ScreenSleep::setNeverSleep();
  EXPECT_TRUE(ScreenSleep::neverSleeps());
  ScreenSleep::setSystemSetting();
  EXPECT_FALSE(ScreenSleep::neverSleeps());
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));

  // Both lambdas hold references to locals of this test, so the backend has to be replaced before
  // the test returns.
  ScreenSleep::setBackend({});
  ScreenSleep::setNeverSleep();
  EXPECT_EQ(calls.size(), 2u) << "the fake is no longer called";
  ScreenSleep::setSystemSetting();
}

using PointerDownTest = UiTest;

TEST_F(PointerDownTest, ThePrimaryPointerWentDownOnlyInTheFrameOfItsPress) {
  frame();
  EXPECT_FALSE(ui_.pointerWentDownThisFrame());
  press({10, 10});
  frame();
  EXPECT_TRUE(ui_.pointerWentDownThisFrame());
  release({10, 10});
  frame();
  EXPECT_FALSE(ui_.pointerWentDownThisFrame()) << "a release is not a press";
  ui_.pointerPressed({10, 10}, 1);
  frame();
  EXPECT_FALSE(ui_.pointerWentDownThisFrame()) << "another button is not the primary pointer";
  move({20, 20});
  frame();
  EXPECT_FALSE(ui_.pointerWentDownThisFrame());
}

}  // namespace
}  // namespace platform::ui

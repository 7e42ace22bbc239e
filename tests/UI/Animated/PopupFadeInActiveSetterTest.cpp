/*
 * Shows and closes a popup with and without a fade, and records the start, step and end events it
 * raises along with its visibility, opacity and raycast blocking. Frames last 1/60 s, which turns
 * delays into frame counts. The longest test interrupts one request with another and checks that
 * the later one decides the outcome. A separate test destroys the popup in the middle of a fade.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UI/Animated/ClickCounter.h"
#include "UI/Animated/PopupFadeInActiveSetter.h"
#include "platform/ui/Canvas.h"
#include "support/SteppedRuntime.h"

namespace {

using platform::ui::CanvasGroup;

// Keeps a journal of events as text. Start entries carry the frame number, and end entries say
// whether the object was already inactive when the event was raised.
class PopupFadeInActiveSetterTest : public ::testing::Test {
 protected:
  PopupFadeInActiveSetterTest() {
    popup_.onAnimationStart.subscribe([this] { journal_.push_back("start@" + std::to_string(frame_)); });
    popup_.onAnimate.subscribe([this](float v) { values_.push_back(v); });
    popup_.onAnimationEnd.subscribe(
        [this] { journal_.push_back(std::string("end") + (object_.activeSelf() ? "" : " hidden")); });
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Counted before the frame runs, so an event raised inside the first frame reads start@1,
      // while start@0 means it came from the call itself.
      ++frame_;
      app_.frame(1.0 / 60);
    }
  }

  SteppedRuntime app_;
  platform::GameObject& object_ = app_.scene.createRoot("Popup");
  CanvasGroup& group_ = object_.addComponent<CanvasGroup>();
  PopupFadeInActiveSetter& popup_ = object_.addComponent<PopupFadeInActiveSetter>();
  ClickCounter sound_{object_};
  std::vector<std::string> journal_;
  std::vector<float> values_;
  int frame_ = 0;
};

TEST_F(PopupFadeInActiveSetterTest, AShowFadesInFromOneFrameAfterTheCall) {
  object_.setActive(false);
  popup_.showPopup(true);
  EXPECT_TRUE(popup_.getPopupVisibility());
  // The opacity is 0 before the first frame, so the popup never appears at full strength ahead of
  // its fade.
  EXPECT_EQ(group_.alpha, 0);
  EXPECT_TRUE(group_.blocksRaycasts);
  EXPECT_TRUE(journal_.empty());
  frames(1);
  EXPECT_EQ(journal_, std::vector<std::string>{"start@1"});
  frames(20);
  EXPECT_EQ(journal_, (std::vector<std::string>{"start@1", "end"}));
  EXPECT_EQ(group_.alpha, 1);
  // Besides the two ends there must be steps in between, otherwise a plain jump from 0 to 1 would
  // pass.
  ASSERT_GE(values_.size(), 4u);
  EXPECT_EQ(values_.front(), 0);
  EXPECT_EQ(values_.back(), 1);
}

TEST_F(PopupFadeInActiveSetterTest, ACloseFadeStopsBlockingAtOnceAndEndsHidden) {
  // The first argument asks for the click sound and the second for the fade.
  popup_.closePopup(false, true);
  EXPECT_EQ(sound_.clicks, 0);
  // Input is released at once although the popup is still fully visible; the opacity falls only in
  // later frames.
  EXPECT_FALSE(group_.blocksRaycasts);
  EXPECT_EQ(group_.alpha, 1);
  frames(1);
  EXPECT_EQ(journal_, std::vector<std::string>{"start@1"});
  frames(20);
  // The object is deactivated before the end event, so a listener already finds it hidden.
  EXPECT_EQ(journal_, (std::vector<std::string>{"start@1", "end hidden"}));
  EXPECT_FALSE(popup_.getPopupVisibility());
  EXPECT_EQ(group_.alpha, 0);
}

TEST_F(PopupFadeInActiveSetterTest, WithoutAnimationThePopupSwitchesAtOnce) {
  popup_.closePopup(true, false);
  EXPECT_EQ(sound_.clicks, 1);
  EXPECT_FALSE(popup_.getPopupVisibility());
  // Set by hand to show that an immediate show activates the object without touching its opacity.
  group_.alpha = 0;
  popup_.showPopup(false);
  EXPECT_TRUE(popup_.getPopupVisibility());
  EXPECT_EQ(group_.alpha, 0) << "shown, but left invisible";
  frames(10);
  EXPECT_TRUE(journal_.empty());
}

TEST_F(PopupFadeInActiveSetterTest, ClosingAHiddenPopupEndsAtOnce) {
  object_.setActive(false);
  popup_.closePopup(false, true);
  // Both events come from inside the call. No fade is run for an object that is already inactive,
  // and its opacity keeps the value 1.
  EXPECT_EQ(journal_, (std::vector<std::string>{"start@0", "end hidden"}));
  EXPECT_EQ(values_, std::vector<float>{0});
  EXPECT_EQ(group_.alpha, 1);
  EXPECT_FALSE(group_.blocksRaycasts);
}

TEST_F(PopupFadeInActiveSetterTest, OnEnableItFadesInAfterItsDelayInGameTime) {
  popup_.animateOnEnable = true;
  popup_.delayEnableAnimationSecs = 0.5f;
  // The object begins active, so it has to be switched off first for the next line to count as an
  // enable.
  object_.setActive(false);
  object_.setActive(true);
  EXPECT_EQ(group_.alpha, 0);
  EXPECT_TRUE(group_.blocksRaycasts);
  // 0.5 s are 30 frames, so after 29 nothing may have started. The next 30 cover the rest of the
  // delay and the whole fade.
  frames(29);
  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(group_.alpha, 0);
  frames(30);
  EXPECT_EQ(journal_.back(), "end");
  EXPECT_EQ(group_.alpha, 1);
}

// The popup ends in the state asked for last, whatever fade or delay was still under way.
TEST_F(PopupFadeInActiveSetterTest, TheStateAskedForLastWins) {
  // One scenario: a first request, a pause in frames, a second request, then the expected
  // visibility and the end events expected after the second request.
  struct Case {
    std::string name;
    std::function<void()> first;
    int framesBetween;
    std::function<void()> second;
    bool shown;
    std::vector<std::string> ends;
  };
  PopupFadeInActiveSetter& p = popup_;
  const auto delayedShow = [&p] {
    p.animateOnEnable = true;
    p.delayEnableAnimationSecs = 0.5f;
    p.gameObject().setActive(false);
    p.gameObject().setActive(true);
    // Cleared again so that activations by the second request or by the next case do not begin
    // another delayed fade.
    p.animateOnEnable = false;
  };
  const std::vector<Case> cases{
      // The delay (30 frames) runs out while the close fade runs.
      {"closed with a fade while a delayed fade-in waits",
       delayedShow,
       27,
       [&p] { p.closePopup(false, true); },
       false,
       {"end hidden"}},
      {"closed at once while a delayed fade-in waits",
       delayedShow,
       10,
       [&p] { p.closePopup(false, false); },
       false,
       {}},
      {"reopened while the close fade runs",
       [&p] { p.closePopup(false, true); },
       3,
       [&p] { p.showPopup(true); },
       true,
       {"end"}},
      {"reopened at once while the close fade runs",
       [&p] { p.closePopup(false, true); },
       3,
       [&p] { p.showPopup(false); },
       true,
       {}},
      {"closed while the show fade runs",
       [&p] { p.showPopup(true); },
       3,
       [&p] { p.closePopup(false, true); },
       false,
       {"end hidden"}},
      {"closed at once while the show fade runs",
       [&p] { p.showPopup(true); },
       3,
       [&p] { p.closePopup(false, false); },
       false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one popup, so each begins active and fully opaque whatever the last one left
    // behind.
    object_.setActive(true);
    group_.alpha = 1;
    c.first();
    frames(c.framesBetween);
    // Drops what the first request raised; from here only events after the second one count. An
    // empty list of ends means the interrupted fade must not report an end.
    journal_.clear();
    c.second();
    // 1.5 s is well past the 0.5 s delay and a fade, so a leftover of the first request would have
    // time to take effect.
    frames(90);
    EXPECT_EQ(popup_.getPopupVisibility(), c.shown);
    std::vector<std::string> ends;
    for (const std::string& entry : journal_) {
      // Only end entries are compared, because start entries contain frame numbers that differ
      // from case to case.
      if (entry.rfind("end", 0) == 0) ends.push_back(entry);
    }
    EXPECT_EQ(ends, c.ends);
  }
}

TEST_F(PopupFadeInActiveSetterTest, AStepRateOfZeroOrBelowStillEndsTheFade) {
  for (int fps : {0, -24}) {
    SCOPED_TRACE(fps);
    // Without this the second rate could pass on the end event left by the first.
    journal_.clear();
    popup_.animationFps = fps;
    popup_.showPopup(true);
    frames(20);
    EXPECT_EQ(journal_.back(), "end");
    EXPECT_EQ(group_.alpha, 1);
  }
}

}  // namespace

namespace {

TEST(PopupFadeInActiveSetterLifetimeTest, DestroyingThePopupDuringAFadeEndsIt) {
  SteppedRuntime app;
  platform::GameObject& object = app.scene.createRoot("Popup");
  object.addComponent<platform::ui::CanvasGroup>();
  PopupFadeInActiveSetter& popup = object.addComponent<PopupFadeInActiveSetter>();
  int ends = 0;
  popup.onAnimationEnd.subscribe([&ends] { ++ends; });
  popup.showPopup(true);
  // Two frames bring the fade under way before the object is destroyed. Neither reference into the
  // object is used after that.
  app.frames(2, 1.0 / 60);
  app.runtime.destroy(object);
  app.frames(20, 1.0 / 60);
  EXPECT_EQ(ends, 0);
  // The routine must go with its popup, otherwise it would keep running for an object that no
  // longer exists.
  EXPECT_EQ(app.runtime.routines().runningCount(), 0u);
}

}  // namespace

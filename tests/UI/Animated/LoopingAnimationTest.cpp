/*
 * Steps endlessly repeating animations frame by frame and compares the opacity, scale or angle
 * they draw with values worked out from the elapsed time. Widgets are created inactive, given
 * their fields and then activated, since activation is what starts them. Further tests cover
 * stopping, disabling, a jump of the wall clock, and components that run only while the screen
 * above them is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Abstractions/SceneCanvasUI.h"
#include "UI/Animated/BlinkAnimation.h"
#include "UI/Animated/GlowUIComponent.h"
#include "UI/Animated/RectMaskActivatable.h"
#include "UI/Animated/RotateAnimation.h"
#include "UI/Animated/ScaleAnimation.h"
#include "platform/time/Clock.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "support/SteppedRuntime.h"

namespace {

using platform::GameObject;
using platform::ui::CanvasGroup;
using platform::ui::Image;

// Adds nothing of its own; it gives the tests a concrete screen component to put on an object.
class Screen : public platform::Clonable<Screen, Chess::UI::Abstractions::SceneCanvasUI> {};

class LoopingAnimationTest : public ::testing::Test {
 protected:
  // A widget that comes alive (its hooks run) once the test has set its fields.
  GameObject& widget(const std::string& name, GameObject* parent = nullptr) {
    // Without a parent the widget becomes a root of the scene. In both cases it is returned
    // inactive, and the caller must activate it.
    GameObject& object = parent ? parent->addChild(name) : app_.scene.createRoot(name);
    object.setActive(false);
    platform::ui::rectOf(object);
    return object;
  }

  SteppedRuntime app_;
};

TEST_F(LoopingAnimationTest, ABlinkClimbsToItsHighestOpacityInHalfAPeriodAndBack) {
  GameObject& object = widget("Blink");
  CanvasGroup& group = object.addComponent<CanvasGroup>();
  Image& image = object.addComponent<Image>();
  object.addComponent<BlinkAnimation>();
  object.setActive(true);
  // Frames of one step each (1/24 s); the first step comes one frame after the enable.
  app_.frame(1.0 / 24);
  EXPECT_FLOAT_EQ(group.alpha, 0.5f);
  struct Sample {
    int steps;
    float alpha;
  };
  int done = 0;
  // Steps count from the first drawn one, so each round runs only the difference, here 6 frames.
  // With 24 steps to a period, step 6 is halfway up: 0.5 + 0.5 * 6 / 12 = 0.75.
  for (const Sample& sample : std::vector<Sample>{{6, 0.75f}, {12, 1}, {18, 0.75f}, {24, 0.5f}}) {
    app_.frames(sample.steps - done, 1.0 / 24);
    done = sample.steps;
    EXPECT_NEAR(group.alpha, sample.alpha, 1e-4) << "after " << sample.steps << " steps";
    EXPECT_NEAR(image.color.a, sample.alpha, 1e-4);
  }
}

TEST_F(LoopingAnimationTest, APulseTakesOneSecondEachWayWhateverItsRate) {
  // Rates of 0 and below are included because the pulse must keep its timing there too.
  for (int fps : {24, 10, 0, -3}) {
    SCOPED_TRACE("fps " + std::to_string(fps));
    GameObject& object = widget("Pulse" + std::to_string(fps));
    ScaleAnimation& pulse = object.addComponent<ScaleAnimation>();
    pulse.fps = fps;
    object.setActive(true);
    // The first frame draws the low end of the pulse. It also has to come before rect is read, as
    // the test never sets that field itself.
    app_.frame(1.0 / 120);
    EXPECT_FLOAT_EQ(pulse.rect->localScale().x, 0.9f);
    // At 120 frames a second a step takes 5 frames at rate 24 and 12 frames at rate 10, so both
    // have a step falling on the full second where the peak is checked.
    app_.frames(120, 1.0 / 120);
    EXPECT_NEAR(pulse.rect->localScale().x, 1.1f, 1e-4);
    app_.frames(120, 1.0 / 120);
    EXPECT_NEAR(pulse.rect->localScale().y, 0.9f, 1e-4);
    // Switches this pulse off so that it does not run on beside the next one.
    object.setActive(false);
  }
}

TEST_F(LoopingAnimationTest, ATurnGrowsByItsRatePerSecondOfStepsAndGoesOnAfterAnEnable) {
  GameObject& object = widget("Turn");
  RotateAnimation& turn = object.addComponent<RotateAnimation>();
  object.setActive(true);
  app_.frames(24, 1.0 / 24);
  EXPECT_NEAR(turn.degrees, 10, 1e-4);
  turn.setEnabled(false);
  // Five more steps would add about 2.08 degrees, far beyond the tolerance below, so a turn that
  // kept running while disabled would be noticed.
  app_.frames(5, 1.0 / 24);
  turn.setEnabled(true);
  app_.frame(1.0 / 24);
  EXPECT_NEAR(turn.rect->worldRotation(), 10, 1e-3) << "continues from the angle reached";
}

TEST_F(LoopingAnimationTest, WithoutARateATurnFollowsGameTime) {
  GameObject& object = widget("Turn");
  RotateAnimation& turn = object.addComponent<RotateAnimation>();
  turn.fps = 0;
  object.setActive(true);
  // 40 frames of 0.025 s make one second, worth 10 degrees. A single frame is worth 0.25 degrees,
  // so the tolerance of 0.3 leaves room for one frame of offset at the start.
  app_.frames(40, 0.025);
  EXPECT_NEAR(turn.degrees, 10, 0.3);
}

TEST_F(LoopingAnimationTest, StopAnimationEndsTheRoutineAfterOneMoreWait) {
  GameObject& object = widget("Blink");
  CanvasGroup& group = object.addComponent<CanvasGroup>();
  BlinkAnimation& blink = object.addComponent<BlinkAnimation>();
  object.setActive(true);
  app_.frames(4, 1.0 / 24);
  blink.stopAnimation = true;
  // Taken after the flag is set and before the next frame: the routine wakes once more, sees the
  // flag and must leave without drawing.
  const float drawn = group.alpha;
  app_.frames(10, 1.0 / 24);
  EXPECT_EQ(group.alpha, drawn);
  // An unchanged opacity could also come from a routine that idles, so the count checks that it
  // has really ended.
  EXPECT_EQ(app_.runtime.routines().runningCount(), 0u);
  blink.stopAnimation = false;
  app_.frames(3, 1.0 / 24);
  EXPECT_EQ(app_.runtime.routines().runningCount(), 0u) << "only a new enable restarts it";
}

// A wall-clock change (daylight saving, a clock set by hand) does not move the pulse.
TEST_F(LoopingAnimationTest, AWallClockJumpDoesNotMoveAPulse) {
  platform::ScopedFakeClock wall(1'700'000'000'000);
  GameObject& object = widget("Pulse");
  ScaleAnimation& pulse = object.addComponent<ScaleAnimation>();
  object.setActive(true);
  // The first frame draws the low end and the other 12 bring the pulse halfway up. The wall clock
  // then jumps by one hour, and 12 more steps must still end exactly at the peak of 1.1.
  app_.frames(13, 1.0 / 24);
  wall.advance(3'600'000);
  app_.frames(12, 1.0 / 24);
  EXPECT_NEAR(pulse.rect->localScale().x, 1.1f, 1e-4);
}

TEST_F(LoopingAnimationTest, ScreenBoundGlowAndMaskRunOnlyWhileTheScreenIsShown) {
  GameObject& screenObject = app_.scene.createRoot("Screen");
  screenObject.addComponent<CanvasGroup>();
  Screen& screen = screenObject.addComponent<Screen>();
  screen.OnValidate();
  // The screen is hidden before its children come alive, so they join a screen that is not shown
  // and must start switched off.
  screen.Hide();

  GameObject& glowObject = widget("Glow", &screenObject);
  platform::ui::AnimationPlayer& player = glowObject.addComponent<platform::ui::AnimationPlayer>();
  player.add(platform::ui::AnimationTimeline{"glow", 1, true, {}, {}});
  // The timeline is tied to enabling the player, so showing the screen both enables the player and
  // sets it playing.
  player.playOnEnable = "glow";
  glowObject.addComponent<GlowUIComponent>()._animator = &player;
  GameObject& maskObject = widget("Mask", &screenObject);
  platform::ui::RectMask& mask = maskObject.addComponent<platform::ui::RectMask>();
  maskObject.addComponent<RectMaskActivatable>();
  glowObject.setActive(true);
  maskObject.setActive(true);

  EXPECT_FALSE(mask.enabled()) << "the mask of its own object, off until the first activation";
  EXPECT_FALSE(player.enabled()) << "registered with a hidden screen";
  screen.Show();
  EXPECT_TRUE(player.enabled());
  EXPECT_TRUE(player.isPlaying());
  EXPECT_TRUE(mask.enabled());
  screen.Hide();
  EXPECT_FALSE(player.enabled());
  EXPECT_FALSE(mask.enabled());
}

}  // namespace

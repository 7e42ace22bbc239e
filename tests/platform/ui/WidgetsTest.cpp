/*
 * Drives the interactive widgets and the animation player as a running program would, then checks
 * the values and events they report. Pointer and key calls go in through the UI system, and a
 * frame follows before the results are read; tap() does its own frame. Subscribers append to local
 * lists, so the tests check the order and number of notifications as well as the final state. The
 * first animation test instead steps the player directly with advance(), without the runtime's
 * clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Sprites.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform::ui {
namespace {

using testing::UiTest;

class WidgetsTest : public UiTest {
 protected:
  GameObject& root_ = canvas();
};

TEST_F(WidgetsTest, ButtonClicksOnlyWhileInteractableItselfAndThroughItsGroups) {
  RectTransform& rect = box(root_, "Button", {0, 0, 200, 100});
  auto& button = rect.gameObject().addComponent<Button>();
  button.targetGraphic = rect.gameObject().getComponent<Image>();
  int clicks = 0;
  button.onClick().subscribe([&] { ++clicks; });
  tap(centreOf(rect));
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  tap(centreOf(rect));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.targetGraphic->tint, button.disabledColor);
  button.interactable = true;
  // The group sits on the canvas, an ancestor of the button, while the button's own interactable
  // flag stays true.
  auto& group = root_.addComponent<CanvasGroup>();
  group.interactable = false;
  tap(centreOf(rect));
  EXPECT_EQ(clicks, 1) << "a group above that is not interactable disables the button";
  group.interactable = true;
  // Press and release are split by a frame here because the pressed tint can only be seen while
  // the pointer is held; tap() releases before its frame.
  press(centreOf(rect));
  frame();
  EXPECT_EQ(button.targetGraphic->tint, button.pressedColor);
  release(centreOf(rect));
  frame();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button.targetGraphic->tint, button.highlightedColor) << "still hovered after the click";
}

TEST_F(WidgetsTest, ASlicedImageMirroredLeftToRightDrawsWithoutSeams) {
  constexpr int kWidth = 400, kHeight = 200;
  ui_.setScreenSize({kWidth, kHeight});
  // A fractional width and place: the slices' edges fall between pixels.
  RectTransform& rect = box(root_, "Pill", {50, 50, 338.67f, 96});
  auto& image = *rect.gameObject().getComponent<Image>();
  image.sprite = render::SpriteStore::shared().get("panel/48");
  image.type = Image::Type::Sliced;
  image.color = {1, 1, 1, 1};
  // With the pivot in the middle, the scale of -1 mirrors the pill in place instead of swinging it
  // over its left edge. It spans 203.33 plus or minus 169.335, about x 34 to 372.7, so columns 60
  // to 339 lie well inside.
  rect.setPivot({0.5f, 0.5f});
  rect.setAnchoredPosition({203.33f, 98});
  rect.setLocalScale({-1, 1});
  render::OffscreenTarget target(kWidth, kHeight);
  ASSERT_TRUE(target.valid());
  ui_.setPainter(&target.painter());
  frame();
  // Along the pill's middle line every column between the round ends is filled.
  const render::Bitmap& shot = target.pixels();
  // World y counts up and bitmap rows count down: height 98 is row 200 - 1 - 98 = 101.
  const int y = kHeight - 1 - 98;
  for (int x = 60; x < 340; ++x) EXPECT_GT(shot.pixel(x, y) & 0xFF, 200u) << "column " << x;
}

TEST_F(WidgetsTest, ToggleFlipsAndShowsItsCheckMark) {
  RectTransform& rect = box(root_, "Toggle", {0, 0, 100, 100});
  auto& toggle = rect.gameObject().addComponent<Toggle>();
  RectTransform& check = box(rect.gameObject(), "Check", {10, 10, 80, 80});
  toggle.graphic = check.gameObject().getComponent<Image>();
  // The check mark lies over the toggle's centre, so it must let the taps through to the toggle's
  // own image.
  check.gameObject().getComponent<Image>()->raycastTarget = false;
  std::vector<bool> values;
  toggle.onValueChanged().subscribe([&](bool on) { values.push_back(on); });
  tap({50, 50});
  tap({50, 50});
  // The second argument keeps the change silent: the list still holds only the two taps, yet the
  // mark follows the new state at once.
  toggle.setIsOn(true, false);
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
  EXPECT_TRUE(toggle.graphic->enabled());
}

TEST_F(WidgetsTest, SliderTakesItsValueFromThePointerAcrossItsTrack) {
  RectTransform& rect = box(root_, "Slider", {100, 0, 400, 50});
  auto& slider = rect.gameObject().addComponent<Slider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  RectTransform& fill = addWidget(rect.gameObject(), "Fill");
  // With no size of its own, the fill is as wide as the stretch the slider gives it, which at the
  // greatest value is the whole track of 400.
  fill.setSizeDelta({0, 0});
  slider.fillRect = &fill;
  std::vector<float> values;
  slider.onValueChanged().subscribe([&](float v) { values.push_back(v); });
  press({200, 25});  // a quarter along: 2.5 rounds to 3
  frame();
  move({440, 25});  // drags at once (no threshold): 8.5 rounds to 9
  frame();
  // The track runs from x 100 to 500, so 700 is held at the maximum of 10. Releasing at the same
  // point reports nothing more.
  move({700, 25});  // past the end
  release({700, 25});
  frame();
  EXPECT_EQ(values, (std::vector<float>{3, 9, 10}));
  EXPECT_NEAR(fill.worldBounds().width, 400, 1e-3);
  // Values set from code are held to the range as well: -3 becomes the minimum, 0.
  slider.setValue(-3);
  EXPECT_EQ(slider.value(), 0);
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextAndReportsTheEndOfTheEdit) {
  RectTransform& rect = box(root_, "Field", {0, 0, 400, 80});
  auto& field = rect.gameObject().addComponent<InputField>();
  RectTransform& label = box(rect.gameObject(), "Text", {0, 0, 400, 80}, false);
  field.textComponent = &label.gameObject().addComponent<Text>();
  field.characterLimit = 6;
  std::vector<std::string> ends;
  field.onEndEdit().subscribe([&](const std::string& text) { ends.push_back(text); });
  ui_.textEntered("ignored");
  frame();
  EXPECT_EQ(field.text(), "") << "typing goes nowhere before the field is selected";
  tap({10, 10});
  ui_.textEntered("Zoë");
  ui_.textEntered("<b>");
  ui_.keyPressed(UiSystem::kBackspaceKey);
  // The field holds "Zoë<b", five characters of the six allowed. The seven typed here do not fit
  // and are dropped as a whole; not even the first "t" goes in.
  ui_.textEntered("toolong");
  frame();
  EXPECT_EQ(field.text(), "Zoë<b");
  EXPECT_EQ(field.textComponent->text(), "Zoë<b");
  EXPECT_TRUE(field.textComponent->escaped());
  // Each backspace takes a whole character: "b", "<" and then "ë", which is two bytes in UTF-8.
  // That leaves "Zo" for the return key to report.
  ui_.keyPressed(UiSystem::kBackspaceKey);
  ui_.keyPressed(UiSystem::kBackspaceKey);
  ui_.keyPressed(UiSystem::kBackspaceKey);
  ui_.keyPressed(UiSystem::kReturnKey);
  frame();
  EXPECT_EQ(ends, (std::vector<std::string>{"Zo"}));
  // Selecting the field again and leaving it reports the text a second time, though nothing was
  // typed in between.
  tap({10, 10});
  tap({900, 900});  // a click elsewhere ends the edit too
  EXPECT_EQ(ends, (std::vector<std::string>{"Zo", "Zo"}));
}

TEST_F(WidgetsTest, AnimationPlayerInterpolatesTracksAndFiresEventsOncePerPass) {
  GameObject& object = root_.addChild("Animated");
  auto& player = object.addComponent<AnimationPlayer>();
  // Starts at a value the track never gives, so the 0 read after play() shows that the first key
  // is applied without waiting for an advance.
  float value = -1;
  std::vector<std::string> events;
  AnimationTimeline glow;
  glow.name = "glow";
  glow.duration = 1;
  glow.loop = true;
  glow.track([&](float v) { value = v; }, {{0, 0}, {0.5f, 1}, {1, 0}});
  glow.event(0.25f, [&] { events.push_back("quarter"); });
  glow.event(1.0f, [&] { events.push_back("end"); });
  player.add(glow);
  EXPECT_FALSE(player.play("missing"));
  ASSERT_TRUE(player.play("glow"));
  EXPECT_EQ(value, 0);
  struct Step {
    float seconds;
    float value;
    std::vector<std::string> events;
  };
  // The track rises from 0 to 1 at 0.5 s and falls back by 1 s. The steps reach 0.25, 0.75, 1.25
  // and 3.25 s, all places where the value is 0.5. An event fires when its time is reached
  // exactly, and not again when the next step starts from there; the last step crosses two ends
  // and so fires both events twice.
  const Step steps[] = {
      {0.25f, 0.5f, {"quarter"}},
      {0.5f, 0.5f, {}},
      {0.5f, 0.5f, {"end", "quarter"}},  // wraps past the end into the next pass
      {2.0f, 0.5f, {"end", "quarter", "end", "quarter"}},
  };
  for (const Step& step : steps) {
    events.clear();
    player.advance(step.seconds);
    EXPECT_NEAR(value, step.value, 1e-4);
    EXPECT_EQ(events, step.events);
  }
  // stop() keeps the value where it was, while reset() writes the start of the timeline again.
  player.stop();
  player.advance(0.1f);
  EXPECT_NEAR(value, 0.5f, 1e-4);
  player.reset();
  EXPECT_EQ(value, 0);

  AnimationTimeline once{"once", 1, false, {}, {}};
  once.track([&](float v) { value = v; }, {{0, 10}, {1, 20}});
  player.add(once);
  player.play("once");
  // A timeline that does not loop is held at its last key, however far the step overshoots.
  player.advance(5);
  EXPECT_EQ(value, 20);
  EXPECT_FALSE(player.isPlaying());

  // An event may start another timeline; the one it ended moves no further.
  AnimationTimeline handOver{"handOver", 1, false, {}, {}};
  handOver.track([&](float v) { value = v; }, {{0, 100}, {1, 200}});
  handOver.event(0.5f, [&] { player.play("once"); });
  player.add(handOver);
  player.play("handOver");
  // The step passes the event at 0.5 s, which starts "once" at 10. Had the old timeline gone on to
  // 0.75 s, it would have written 175 over that.
  player.advance(0.75f);
  EXPECT_EQ(player.current(), "once");
  EXPECT_EQ(value, 10) << "the new timeline's start, not the old one's place";
}

TEST_F(WidgetsTest, AnimationPlayerPlaysOnGameTimeWhileEnabled) {
  GameObject& object = root_.addChild("Animated");
  float value = 0;
  auto& player = object.addComponent<AnimationPlayer>();
  AnimationTimeline spin{"spin", 10, false, {}, {}};
  // One unit per second, so the value is the number of seconds played.
  spin.track([&](float v) { value = v; }, {{0, 0}, {10, 10}});
  player.add(spin);
  player.playOnEnable = "spin";
  // The player was already enabled when playOnEnable was set, so it is switched off and on to give
  // the name an enabling to act on.
  player.setEnabled(false);
  player.setEnabled(true);
  frame(0.25);
  frame(0.25);
  EXPECT_NEAR(value, 0.5, 1e-3);
  runtime_.time().setTimeScale(0);
  frame(0.25);
  EXPECT_NEAR(value, 0.5, 1e-3) << "paused game time holds the animation";
  runtime_.time().setTimeScale(1);
  player.setEnabled(false);
  frame(0.25);
  EXPECT_NEAR(value, 0.5, 1e-3);
}

}  // namespace
}  // namespace platform::ui

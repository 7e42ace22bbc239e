/*
 * Builds one inactive game object that carries the animated widgets, points their public fields at
 * components and children of that same object, and instantiates it. Each checked pointer in the
 * copy is then compared by address with a component looked up through the copy, so a pointer that
 * still led into the template would fail. At the end the copy alone is activated and stepped, to
 * show that switching it leaves the template's images as they were.
 */
#include <gtest/gtest.h>

#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "Quillmarsh/utils/animation/AnimatedRatio.h"
#include "UI/Animated/BlinkAnimation.h"
#include "UI/Animated/CheckBoxButton.h"
#include "UI/Animated/GlowUIComponent.h"
#include "UI/Animated/MoveAnimation.h"
#include "UI/Animated/PopupFadeInActiveSetter.h"
#include "UI/Animated/RectMaskActivatable.h"
#include "UI/Animated/RotateAnimation.h"
#include "UI/Animated/ScaleAnimation.h"
#include "UI/Animated/TabsPanel.h"
#include "platform/scene/Clone.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "support/SteppedRuntime.h"

namespace {

using platform::GameObject;
using platform::ui::Image;
using platform::ui::RectTransform;

// A template holding every animated widget, each pointing at widgets of the template; a copy's
// references point at the copy's widgets, and the copy runs on its own.
TEST(AnimatedTemplatesTest, ACopyOfATemplatePointsAtItsOwnWidgets) {
  SteppedRuntime app;
  GameObject& original = app.scene.createRoot("Template");
  // The template stays inactive for the whole test, so none of its widgets comes alive while its
  // pointers are still unset. The copy has to be activated explicitly before it can run.
  original.setActive(false);
  platform::ui::rectOf(original);
  platform::ui::CanvasGroup& group = original.addComponent<platform::ui::CanvasGroup>();
  Image& image = original.addComponent<Image>();
  RectTransform& from = platform::ui::addWidget(original, "From");
  RectTransform& to = platform::ui::addWidget(original, "To");
  RectTransform& thumb = platform::ui::addWidget(original, "Thumb");
  // The image for the on state sits on the thumb itself, while the one for the off state is on a
  // child. That is why the checks below find the copy's on image with a plain getComponent on the
  // copied thumb.
  Image& on = thumb.gameObject().addComponent<Image>();
  Image& off = platform::ui::addWidget(thumb.gameObject(), "Off").gameObject().addComponent<Image>();
  platform::ui::AnimationPlayer& player = original.addComponent<platform::ui::AnimationPlayer>();
  platform::ui::RectMask& mask = original.addComponent<platform::ui::RectMask>();

  BlinkAnimation& blink = original.addComponent<BlinkAnimation>();
  // The fields wired from here on cover three kinds of target: a component on the same object, the
  // rect of a child, and a component on a child. Each kind has to be redirected when the object is
  // copied.
  blink.canvasGroup = &group;
  blink.image = &image;
  original.addComponent<ScaleAnimation>().rect = &from;
  original.addComponent<RotateAnimation>().rect = &to;
  original.addComponent<GlowUIComponent>()._animator = &player;
  original.addComponent<RectMaskActivatable>()._rectMask = &mask;
  MoveAnimation& flight = original.addComponent<MoveAnimation>();
  flight.start = &from;
  flight.end = &to;
  flight.image = &image;
  CheckBoxButton& box = original.addComponent<CheckBoxButton>();
  box.thumbEnable = &on;
  box.thumbDisable = &off;
  box.thumb = &thumb;
  original.addComponent<PopupFadeInActiveSetter>().canvasGroup = &group;
  original.addComponent<TabsPanel>().bgSelectorRect = &thumb;
  // A plain number beside the pointers. It must arrive in the copy unchanged, so the check below
  // can compare it exactly.
  AnimatedRatio::addRatio(original, "rState").animationDurationSecs = 0.05f;

  // All wiring must be finished before this call, because the copy is made from the template as it
  // stands here.
  GameObject& copy = platform::instantiate(original, nullptr);
  // The expected targets are found by searching the copy, independently of the fields under test.
  // The names must match those given above, since the search results are dereferenced directly.
  auto* copyGroup = copy.getComponent<platform::ui::CanvasGroup>();
  auto* copyImage = copy.getComponent<Image>();
  RectTransform& copyFrom = platform::ui::rectOf(*Utils::findByName(&copy, "From"));
  RectTransform& copyTo = platform::ui::rectOf(*Utils::findByName(&copy, "To"));
  GameObject& copyThumb = *Utils::findByName(&copy, "Thumb");

  EXPECT_EQ(copy.getComponent<BlinkAnimation>()->canvasGroup, copyGroup);
  EXPECT_EQ(copy.getComponent<BlinkAnimation>()->image, copyImage);
  EXPECT_EQ(copy.getComponent<ScaleAnimation>()->rect, &copyFrom);
  EXPECT_EQ(copy.getComponent<RotateAnimation>()->rect, &copyTo);
  EXPECT_EQ(copy.getComponent<GlowUIComponent>()->_animator,
            copy.getComponent<platform::ui::AnimationPlayer>());
  EXPECT_EQ(copy.getComponent<RectMaskActivatable>()->_rectMask, copy.getComponent<platform::ui::RectMask>());
  MoveAnimation& copyFlight = *copy.getComponent<MoveAnimation>();
  EXPECT_EQ(copyFlight.start, &copyFrom);
  EXPECT_EQ(copyFlight.end, &copyTo);
  EXPECT_EQ(copyFlight.image, copyImage);
  CheckBoxButton& copyBox = *copy.getComponent<CheckBoxButton>();
  EXPECT_EQ(copyBox.thumbEnable, copyThumb.getComponent<Image>());
  EXPECT_EQ(copyBox.thumb, copyThumb.getComponent<RectTransform>());
  EXPECT_EQ(copy.getComponent<PopupFadeInActiveSetter>()->canvasGroup, copyGroup);
  EXPECT_EQ(copy.getComponent<TabsPanel>()->bgSelectorRect, copyThumb.getComponent<RectTransform>());
  EXPECT_EQ(Utils::findByName(&copy, "rState")->getComponent<AnimatedRatio>()->animationDurationSecs, 0.05f);

  // The copy's switch draws its own thumbs and leaves the template's alone.
  copy.setActive(true);
  // One frame lets the newly activated copy start before its switch is set.
  app.frame(1.0 / 30);
  // Neither end of the switch draws 0.25, as the images use 0 or 1 there. A write that reached the
  // template's image would therefore show up in the last check.
  on.color.a = 0.25f;
  copyBox.setToggleState(true, false, false);
  EXPECT_EQ(copyThumb.getComponent<Image>()->color.a, 1);
  EXPECT_EQ(on.color.a, 0.25f);
}

}  // namespace

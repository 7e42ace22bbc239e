/*
 * Checks how a screen and the activatable components beneath it find each other, and how showing
 * or hiding the screen reaches them. Recorder components write their calls into one global
 * journal, so a test can compare both the order and the number of calls. The fixture places
 * screens below a canvas with a raycaster, and a component registers with the screen above it as
 * it is added. The last two tests use runtimes of their own for name search and for hiding child
 * objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Abstractions/Activatable.h"
#include "UI/Abstractions/CustomQuellant.h"
#include "UI/Abstractions/HideAllChildrenOnEnable.h"
#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"

namespace {

using Chess::UI::Abstractions::Activatable;
using Chess::UI::Abstractions::IActivatable;
using Chess::UI::Abstractions::SceneCanvasUI;
using platform::GameObject;
using platform::ui::CanvasGroup;

// Shared by all recorders and emptied in SetUp, so entries from one test do not reach the next.
std::vector<std::string> journal;

// Adds no behaviour to SceneCanvasUI; the Clonable base is there for the test that instantiates a
// copy.
class Screen : public platform::Clonable<Screen, SceneCanvasUI> {};

// Writes "+name" on Activate and "-name" on Deactivate.
class Recorder : public platform::Clonable<Recorder, Activatable> {
 public:
  // The entry is written before the hook runs, so whatever the hook activates appears after this
  // component's own line.
  void Activate() override {
    Activatable::Activate();
    journal.push_back("+" + gameObject().name());
    if (onActivate) onActivate();
  }
  void Deactivate() override {
    Activatable::Deactivate();
    journal.push_back("-" + gameObject().name());
  }
  void findAgain() { FindHandler(); }
  // Empty unless a test sets it. A component added under a displayed screen has already been
  // activated by the time the test can assign this.
  std::function<void()> onActivate;
};

class Finder : public CustomQuellant {};

class SceneCanvasUITest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }

  // A screen under a parent with a raycaster; displayed or hidden from the start.
  Screen& screen(const std::string& name, bool displayed) {
    GameObject& object = canvas_.addChild(name);
    Screen& added = object.addComponent<Screen>();
    // Called by hand to give the screen its canvas group, without which showing has no effect, as
    // the Bare screen below demonstrates.
    added.OnValidate();
    if (displayed) added.Show();
    return added;
  }
  Recorder& recorder(GameObject& parent, const std::string& name) {
    return parent.addChild(name).addComponent<Recorder>();
  }

  // The order of these members matters: each of the next ones is initialised from one declared
  // before it.
  double clock_ = 0;
  platform::Runtime runtime_{platform::Runtime::Options{[this] { return clock_; }, false}};
  platform::Scene& scene_ = runtime_.createScene("Screens");
  GameObject& canvas_ = scene_.createRoot("Canvas");
  platform::ui::GraphicRaycaster& raycaster_ = canvas_.addComponent<platform::ui::GraphicRaycaster>();
};

TEST_F(SceneCanvasUITest, AComponentIsActiveAtOnceOnlyUnderADisplayedScreen) {
  Screen& shown = screen("Shown", true);
  Screen& hidden = screen("Hidden", false);
  // The extra Row object shows that the search for a screen climbs more than one level.
  Recorder& underShown = recorder(shown.gameObject().addChild("Row"), "A");
  Recorder& underHidden = recorder(hidden.gameObject(), "B");
  EXPECT_TRUE(underShown.IsActive());
  EXPECT_EQ(underShown.handler(), &shown);
  EXPECT_FALSE(underHidden.IsActive());
  hidden.Show();
  EXPECT_TRUE(underHidden.IsActive());
  hidden.Hide();
  EXPECT_FALSE(underHidden.IsActive());
  // "+A" comes from adding the component under a displayed screen, "+B" from the later Show.
  // Adding B under the hidden screen wrote nothing.
  EXPECT_EQ(journal, (std::vector<std::string>{"+A", "+B", "-B"}));
}

TEST_F(SceneCanvasUITest, ShowAndHideWalkInRegistrationOrderAndShowRepeatsActivation) {
  Screen& s = screen("Screen", false);
  recorder(s.gameObject(), "A");
  recorder(s.gameObject().addChild("Deep"), "B");
  Recorder& own = s.gameObject().addComponent<Recorder>();  // on the screen's own object
  EXPECT_EQ(own.handler(), &s);
  s.Show();
  // The screen is already displayed, yet the whole list is activated again. Hide then walks in the
  // same order, not in reverse.
  s.Show();
  s.Hide();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"+A", "+B", "+Screen", "+A", "+B", "+Screen", "-A", "-B", "-Screen"}));
}

TEST_F(SceneCanvasUITest, FindingTheHandlerTwiceRegistersOnce) {
  Screen& s = screen("Screen", false);
  Recorder& r = recorder(s.gameObject(), "A");
  r.findAgain();
  r.findAgain();
  // Adding the component registered it once; the two further searches must leave that single
  // entry.
  EXPECT_EQ(s.activatables().size(), 1u);
}

TEST_F(SceneCanvasUITest, AComponentUnderNoScreenIsNeverActivatedAndLeavesNoTrace) {
  Screen& s = screen("Screen", true);
  Recorder& loose = recorder(canvas_, "Loose");
  EXPECT_EQ(loose.handler(), nullptr);
  s.Show();
  runtime_.destroyImmediate(loose.gameObject());
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(s.activatables().empty());
}

TEST_F(SceneCanvasUITest, RowsCreatedByAnActivateAreActivatedOnceAndTheWalkGoesOn) {
  Screen& s = screen("Screen", false);
  GameObject& list = s.gameObject().addChild("List");
  Recorder& filler = recorder(list, "Filler");
  recorder(list, "After");
  // Enough rows to make the list grow while it is walked.
  filler.onActivate = [&] {
    // The list holds two children at first, so the rows are made on the first activation only.
    if (list.childCount() > 2) return;
    for (int i = 0; i < 40; ++i) recorder(list, "Row" + std::to_string(i));
  };
  s.Show();
  // Filler, After and 40 rows make 42. The rows activate while Filler's call is still running, so
  // "+After" comes last although After was registered before them. A walk that also visited the
  // new rows would give 82 entries.
  ASSERT_EQ(journal.size(), 42u);
  EXPECT_EQ(journal.front(), "+Filler");
  EXPECT_EQ(journal[1], "+Row0");  // created under a displayed screen: active at once
  EXPECT_EQ(journal.back(), "+After");
  EXPECT_EQ(s.activatables().size(), 42u);
}

TEST_F(SceneCanvasUITest, AComponentDestroyedByAnEarlierActivateIsNotCalled) {
  Screen& s = screen("Screen", false);
  Recorder& first = recorder(s.gameObject(), "First");
  Recorder& doomed = recorder(s.gameObject(), "Doomed");
  // Doomed is registered but not yet reached when First destroys it, so a walk over a list copied
  // beforehand would call a dead object.
  first.onActivate = [&] { runtime_.destroyImmediate(doomed.gameObject()); };
  s.Show();
  EXPECT_EQ(journal, (std::vector<std::string>{"+First"}));
}

TEST_F(SceneCanvasUITest, ShowAndHideSetTheCanvasGroupAndShowEnablesTheParentsRaycaster) {
  Screen& s = screen("Screen", false);
  CanvasGroup& group = *s._canvasGroup;
  EXPECT_FLOAT_EQ(group.alpha, 0);  // a new element starts hidden
  EXPECT_FALSE(group.blocksRaycasts);
  // Both are switched off first so that the checks after Show can see it turn them on.
  raycaster_.setEnabled(false);
  group.interactable = false;
  s.Show();
  EXPECT_FLOAT_EQ(group.alpha, 1);
  EXPECT_TRUE(group.interactable);
  EXPECT_TRUE(group.blocksRaycasts);
  EXPECT_TRUE(raycaster_.enabled());
  s.Hide();
  EXPECT_FALSE(s.IsDisplayed());
  EXPECT_TRUE(group.interactable);
  EXPECT_TRUE(raycaster_.enabled());
  // Hide leaves interactable alone whichever way it is set: it stayed true above and stays false
  // here.
  group.interactable = false;
  s.Hide();
  EXPECT_FALSE(group.interactable);
  // The screen was last hidden, so this result comes from the group's current alpha and not from a
  // remembered Show; 0.01 is already enough.
  group.alpha = 0.01f;
  EXPECT_TRUE(s.IsDisplayed());
}

TEST_F(SceneCanvasUITest, AScreenAtTheRootOrWithoutCanvasGroupStillShows) {
  // With no parent there is no raycaster above to enable, and Show has to work regardless.
  Screen& root = scene_.createRoot("RootScreen").addComponent<Screen>();
  root.OnValidate();
  root.Show();
  EXPECT_TRUE(root.IsDisplayed());
  Screen& bare = canvas_.addChild("Bare").addComponent<Screen>();
  // OnValidate was not called here, so the screen has no canvas group to change and the request
  // has no effect.
  bare.SetDisplay(true);
  EXPECT_FALSE(bare.IsDisplayed());
}

TEST_F(SceneCanvasUITest, AComponentOutlivingItsScreenForgetsIt) {
  Screen& s = screen("Screen", true);
  Recorder& inner = recorder(s.gameObject(), "Inner");
  // Destroys the screen component alone; its object and Inner below it live on.
  runtime_.destroyImmediate(s);
  clock_ += 0.02;
  runtime_.runFrame();  // the screen's memory is released at the end of the frame
  EXPECT_EQ(inner.handler(), nullptr);
  // Inner's own destruction must not reach back to the released screen, hence the null handler
  // checked first.
  runtime_.destroyImmediate(inner.gameObject());
}

TEST_F(SceneCanvasUITest, ACopyOfATemplateRegistersWithTheCopiedScreen) {
  Screen& original = screen("Popup", true);
  recorder(original.gameObject(), "Row");
  GameObject& copy = platform::instantiate(original.gameObject(), &canvas_);
  Screen& copied = *copy.getComponent<Screen>();
  // The copied reference has to point at the copy's own group; otherwise showing the copy would
  // change the template.
  EXPECT_EQ(copied._canvasGroup, copy.getComponent<CanvasGroup>());
  ASSERT_EQ(copied.activatables().size(), 1u);
  auto* row = dynamic_cast<Recorder*>(copied.activatables().front());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(&row->gameObject().parent()->getComponent<Screen>()->gameObject(), &copy);
  EXPECT_TRUE(row->IsActive());  // the copy's group is displayed, as the template's was
  // The copied row must not have been added to the template's list as well.
  EXPECT_EQ(original.activatables().size(), 1u);
}

TEST(CustomQuellantTest, FindsByNameAmongChildrenBeforeDeeperMatches) {
  platform::Runtime runtime(platform::Runtime::Options{[] { return 0.0; }, false});
  GameObject& root = runtime.createScene("Tree").createRoot("Root");
  Finder& finder = root.addComponent<Finder>();
  GameObject& first = root.addChild("First");
  GameObject& deep = first.addChild("Target");
  GameObject& direct = root.addChild("Target");
  deep.addChild("Hint");
  EXPECT_EQ(finder.findByName("Target"), &direct);
  EXPECT_EQ(finder.findByName("Hint"), nullptr);
  // The deeper Target comes earlier in the tree, under First, but the direct child still wins. The
  // plain search above does not go below direct children, so it misses Hint.
  EXPECT_EQ(finder.findRecursivelyByName("Target"), &direct);
  EXPECT_EQ(finder.findRecursivelyByName("Root"), nullptr);
  EXPECT_NE(finder.findRecursivelyByName("Hint"), nullptr);
  // Unlike the search by name, which does not find Root itself, the component search includes the
  // starting object.
  EXPECT_EQ(finder.findComponentRecursively<Finder>(), &finder);
}

TEST(HideAllChildrenOnEnableTest, TheDefaultHidesChildrenOnDisableExceptThoseIgnoredByLayout) {
  platform::Runtime runtime(platform::Runtime::Options{[] { return 0.0; }, false});
  GameObject& root = runtime.createScene("Tree").createRoot("Root");
  GameObject& plain = root.addChild("Plain");
  GameObject& ignored = root.addChild("Ignored");
  ignored.addComponent<platform::ui::LayoutElement>().ignoreLayout = true;
  auto& hider = root.addComponent<HideAllChildrenOnEnable>();
  EXPECT_TRUE(plain.activeSelf());  // enabling with the default does nothing
  hider.setEnabled(false);
  EXPECT_FALSE(plain.activeSelf());
  EXPECT_TRUE(ignored.activeSelf());
  // The hider is still disabled from the step above, so enabling it after the flag is flipped is a
  // real change, and Plain must be active again for the hiding to show.
  plain.setActive(true);
  hider.hideOnDisableInstead = false;
  hider.setEnabled(true);
  EXPECT_FALSE(plain.activeSelf());
}

}  // namespace

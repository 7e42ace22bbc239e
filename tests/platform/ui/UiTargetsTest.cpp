#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/DumpContributor.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTargets.h"

namespace platform::ui {
namespace {

using testing::UiTest;

// Adds one line of state to a dump, as a board adds its position.
class StateProbe : public Clonable<StateProbe>, public DumpContributor {
 public:
  void addDumpLines(std::vector<std::string>& lines) const override { lines.push_back("position 8/8 w"); }
};

// A screen with a button and its label, a marked-up text, a text with quotes and a line break, and
// objects a tap cannot reach: decoration, one off screen, an inactive one, one under a popup, and two
// of the same name of which only the second is uncovered.
class UiTargetsTest : public UiTest {
 protected:
  UiTargetsTest() {
    GameObject& screen = canvas("Screen");
    GameObject& menu = box(screen, "Menu", {0, 0, 600, 600}).gameObject();
    button_ = &box(menu, "PlayButton", {100, 100, 200, 100}).gameObject();
    label_ = &text(*button_, "Label", {0, 0, 200, 100}, "Play");
    // A caption that takes no taps beside the picture that does, as the kit's buttons are made.
    GameObject& accept = box(menu, "AcceptButton", {100, 300, 200, 100}, false).gameObject();
    box(accept, "Background", {0, 0, 200, 100});
    caption_ = &text(accept, "Caption", {0, 0, 200, 100}, "Accept");
    caption_->getComponent<Text>()->raycastTarget = false;
    // A card that takes taps with its texts in a column inside, as the main menu's Play card.
    GameObject& card = box(menu, "Card", {420, 150, 100, 100}).gameObject();
    GameObject& texts = box(card, "Texts", {0, 0, 100, 100}, false).gameObject();
    cardText_ = &text(texts, "Level", {0, 0, 100, 100}, "EASY II");
    cardText_->getComponent<Text>()->raycastTarget = false;
    text(menu, "Note", {400, 400, 150, 100}, "say \"hi\"\nnow").getComponent<Text>()->setRichText(false);
    box(screen, "Decor", {700, 100, 100, 100}).gameObject().getComponent<Image>()->raycastTarget = false;
    box(screen, "Far", {1200, 100, 100, 100});
    box(screen, "Secret", {100, 700, 100, 100}).gameObject().setActive(false);
    hint_ = &text(screen, "Hint", {100, 900, 300, 100}, "<b>Bold</b> move");
    box(screen, "Covered", {400, 1200, 200, 200});
    box(screen, "Twin", {400, 1500, 100, 100});
    openTwin_ = &box(screen, "Twin", {700, 1500, 100, 100}).gameObject();
    GameObject& overlay = canvas("Overlay", 5);
    popup_ = &box(overlay, "Popup", {300, 1100, 400, 500}).gameObject();
    ui_.layoutNow(true);
  }

  GameObject& text(GameObject& parent, const std::string& name, Rect r, const std::string& content) {
    GameObject& object = box(parent, name, r, false).gameObject();
    object.addComponent<Text>().setText(content);
    return object;
  }

  GameObject* button_ = nullptr;
  GameObject* label_ = nullptr;
  GameObject* caption_ = nullptr;
  GameObject* cardText_ = nullptr;
  GameObject* hint_ = nullptr;
  GameObject* openTwin_ = nullptr;
  GameObject* popup_ = nullptr;
};

TEST_F(UiTargetsTest, ATargetNamesAnObjectATapReachesOrSaysWhyNone) {
  struct Case {
    const char* target;
    GameObject* found;
    const char* why;
  };
  const Case cases[] = {
      {"PlayButton", button_, ""},
      {"/Screen/Menu/PlayButton", button_, ""},
      {"Menu/PlayButton", button_, ""},
      {"enu/PlayButton", nullptr, "nothing is named or shows \"enu/PlayButton\""},
      {"/Menu/PlayButton", nullptr, "nothing is named"},
      {"Play", label_, ""},
      {"Label", label_, ""},
      {"Accept", caption_, ""},
      {"EASY II", cardText_, ""},
      {"Pla", nullptr, "nothing is named or shows \"Pla\""},
      {"Bold move", hint_, ""},
      {"<b>Bold</b> move", nullptr, "nothing is named"},
      {"Twin", openTwin_, ""},
      {"Popup", popup_, ""},
      {"Secret", nullptr, "/Screen/Secret is inactive"},
      {"Far", nullptr, "/Screen/Far is off screen"},
      {"Covered", nullptr, "/Screen/Covered is covered by /Overlay/Popup"},
      {"Decor", nullptr, "/Screen/Decor takes no tap at its centre"},
  };
  for (const Case& c : cases) {
    const TargetMatch match = findTarget(ui_, c.target);
    EXPECT_EQ(match.object, c.found) << c.target << ": " << match.why;
    EXPECT_NE(match.why.find(c.why), std::string::npos) << c.target << " said: " << match.why;
    if (c.found) {
      EXPECT_EQ(match.why, "") << c.target;
    }
  }
}

TEST_F(UiTargetsTest, TheMatchFollowsWhatCoversTheScreenNow) {
  popup_->setActive(false);
  EXPECT_NE(findTarget(ui_, "Covered").object, nullptr) << "uncovered once the popup is gone";
  EXPECT_EQ(findTarget(ui_, "Popup").why, "/Overlay/Popup is inactive");
  popup_->setActive(true);
  popup_->getComponent<Image>()->raycastTarget = false;
  EXPECT_NE(findTarget(ui_, "Covered").object, nullptr) << "a popup that takes no taps covers nothing";
}

// A screen hides a popup as SceneCanvasUI does: no opacity, no raycasts, objects left active. Neither the
// popup nor what it holds is a target, though a tap at their place lands on the menu they belong to.
TEST_F(UiTargetsTest, AHiddenPopupAndItsContentAreNoTarget) {
  GameObject& menu = *button_->parent();
  GameObject& sheet = box(menu, "popup_Sheet", {320, 120, 60, 160}, false).gameObject();
  text(sheet, "Verdict", {0, 0, 60, 160}, "Well done").getComponent<Text>()->raycastTarget = false;
  auto& group = sheet.addComponent<CanvasGroup>();
  group.alpha = 0;
  group.blocksRaycasts = false;
  ui_.layoutNow(true);
  for (const char* target : {"popup_Sheet", "Verdict", "Well done"}) {
    const TargetMatch match = findTarget(ui_, target);
    EXPECT_EQ(match.object, nullptr) << target;
    EXPECT_NE(match.why.find("is hidden"), std::string::npos) << target << " said: " << match.why;
  }
  group.alpha = 0.2f;
  group.blocksRaycasts = true;
  EXPECT_NE(findTarget(ui_, "popup_Sheet").object, nullptr) << "a faint popup is seen";
}

TEST_F(UiTargetsTest, TheDumpListsWhatIsOnScreenWithTextReachAndContributedState) {
  button_->addComponent<StateProbe>();
  const std::vector<std::string> lines = dumpScreen(ui_);
  auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line); };
  const auto button = at("/Screen/Menu/PlayButton\ttap\t\"\"");
  ASSERT_NE(button, lines.end());
  ASSERT_NE(button + 1, lines.end());
  EXPECT_EQ(*(button + 1), "/Screen/Menu/PlayButton\tstate\tposition 8/8 w") << "right after its object";
  EXPECT_NE(at("/Screen/Menu/PlayButton/Label\ttap\t\"Play\""), lines.end());
  EXPECT_NE(at("/Screen/Menu/Note\ttap\t\"say \\\"hi\\\"\\nnow\""), lines.end());
  EXPECT_NE(at("/Screen/Hint\ttap\t\"Bold move\""), lines.end());
  EXPECT_NE(at("/Screen/Covered\tno-tap\t\"\""), lines.end());
  EXPECT_NE(at("/Overlay/Popup\ttap\t\"\""), lines.end());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.rfind("/Screen/Far", 0), std::string::npos) << "off screen: " << line;
    EXPECT_EQ(line.rfind("/Screen/Secret", 0), std::string::npos) << "inactive: " << line;
  }

  // A popup hidden through its group's opacity keeps its objects active; they are not on screen.
  auto& group = popup_->addComponent<CanvasGroup>();
  group.alpha = 0;
  const std::vector<std::string> hidden = dumpScreen(ui_);
  for (const std::string& line : hidden)
    EXPECT_EQ(line.rfind("/Overlay/Popup", 0), std::string::npos) << "hidden: " << line;
  group.alpha = 0.2f;
  EXPECT_EQ(dumpScreen(ui_), lines) << "a faint popup is still on screen";
  group.alpha = 1;

  button_->getComponent<StateProbe>()->setEnabled(false);
  const std::vector<std::string> without = dumpScreen(ui_);
  EXPECT_EQ(without.size(), lines.size() - 1) << "a disabled contributor adds nothing";
}

}  // namespace
}  // namespace platform::ui

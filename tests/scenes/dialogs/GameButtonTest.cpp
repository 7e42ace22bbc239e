/*
 * Checks what a counted game button draws for its count, its enabled state and its unlimited mode,
 * and which face takes a tap. Setting these on ChessGameButton is only a request, drawn on the
 * next frame, while setNumValue() draws at once. The tests therefore go through request(), which
 * ends with a frame, or leave the frame out on purpose to see the old face still standing. One
 * button serves a whole test, so what an earlier state drew has to vanish again.
 */
#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/dialogs/DialogsFixture.h"
#include "scenes/dialogs/GameButtonView.h"
#include "scenes/theme/Theme.h"

namespace {

using platform::GameObject;

class GameButtonTest : public DialogsTest {
 protected:
  scenes::GameButtonView& button() {
    // Builds the button on first use and returns the same one afterwards, so references to its
    // parts stay good for the whole test. The frame lets it draw once before anyone looks.
    if (view_.counter == nullptr) {
      view_ = scenes::gameButton(screen(), "UndoButton", scenes::kit::sprites::Icon::rotateLeft,
                                 "game_button_undo");
      frame();
    }
    return view_;
  }
  // The names of the faces and badges drawn, in building order.
  std::vector<std::string> drawn() {
    const ChessGameButton& c = *button().counter;
    std::vector<std::string> names;
    // The order of this list decides the order of the names, faces before badges; the expected
    // lists in the tests follow it.
    for (const GameObject* part :
         {c.contentGO, c.contentEmptyGO, c.contentInfiniteGO, c.contentDisabledGO, c.disabledContentNoValue,
          c.disabledContentValue, c.valueGO, c.valueOverflowGO, c.valueDisabledGO, c.valueDisabledOverflowGO,
          c.valueDisabledInfiniteGO})
      if (shown(part)) names.push_back(part->name());
    return names;
  }
  void request(int value, bool enabled, bool unlimited) {
    ChessGameButton& c = *button().counter;
    // All three are set before the one frame, so no mixed state is ever drawn.
    c.setValue(value);
    c.buttonEnable = enabled;
    c.infinite = unlimited;
    frame();
  }

  scenes::GameButtonView view_;
};

struct FaceCase {
  int value;
  bool enabled;
  bool unlimited;
  // The complete list: a face or badge left on by mistake fails the case just as a missing one
  // does.
  std::vector<std::string> drawn;
  std::string badge;  // the text of the badge drawn, when one counts
};

TEST_F(GameButtonTest, DrawsTheFaceAndBadgeOfEachCountStateAndMode) {
  // One digit fits the normal badge (9), two need the wide one (12), and 1200 is shown as "+999".
  // A negative count looks like 0. Enabled, an empty button has no badge, but disabled it shows
  // "0". Unlimited mode drops the number, and when disabled it keeps the disabled face under its
  // own badge.
  const std::vector<FaceCase> cases{
      {3, true, false, {"Normal", "Badge"}, "3"},
      {9, true, false, {"Normal", "Badge"}, "9"},
      {12, true, false, {"Normal", "WideBadge"}, "12"},
      {1200, true, false, {"Normal", "WideBadge"}, "+999"},
      {0, true, false, {"Empty"}, ""},
      {-2, true, false, {"Empty"}, ""},
      {3, false, false, {"Disabled", "Value", "DisabledBadge"}, "3"},
      {0, false, false, {"Disabled", "NoValue", "DisabledBadge"}, "0"},
      {12, false, false, {"Disabled", "Value", "DisabledWideBadge"}, "12"},
      {5, true, true, {"Infinite", "InfiniteBadge"}, ""},
      {5, false, true, {"Disabled", "Value", "InfiniteBadge"}, ""},
  };
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + (c.enabled ? " enabled" : " disabled") +
                 (c.unlimited ? " unlimited" : ""));
    request(c.value, c.enabled, c.unlimited);
    EXPECT_EQ(drawn(), c.drawn);
    const ChessGameButton& counter = *button().counter;
    // The empty face and the unlimited badge show no number, so there is no text to compare.
    if (c.badge.empty()) continue;
    // Chooses the label as the expected badge does: from 10 on the wide one, and a separate pair
    // for the disabled button. A count of 12 while disabled is read from _textDisabledOverflow.
    const platform::ui::Text* text = c.value >= 10
                                         ? (c.enabled ? counter._textOverflow : counter._textDisabledOverflow)
                                         : (c.enabled ? counter._text : counter._textDisabled);
    EXPECT_EQ(text->text(), c.badge);
  }
}

// Undos are unlimited at the first levels: the badge over every face dims with the button (after a hint).
TEST_F(GameButtonTest, TheUnlimitedBadgeOfADisabledButtonIsDimmedWithIt) {
  // The same badge object serves the enabled and the disabled state, so its opacity has to follow
  // the button.
  const GameObject& badge = *button().counter->valueDisabledInfiniteGO;
  request(5, true, true);
  EXPECT_EQ(platform::ui::groups::effectiveAlpha(badge), 1.0f);
  request(5, false, true);
  EXPECT_EQ(platform::ui::groups::effectiveAlpha(badge), theme::kDisabledOpacity);
  // Enabled once more, to show that the dimming is taken back and not only applied.
  request(5, true, true);
  EXPECT_EQ(platform::ui::groups::effectiveAlpha(badge), 1.0f);
}

TEST_F(GameButtonTest, FollowsARequestOnTheNextFrameAndTapsReachTheFaceShown) {
  request(2, true, false);
  int normal = 0, empty = 0, unlimited = 0;
  // Each face has its own click event; the counters tell which one took the tap, though the tap
  // always goes to the centre of the same button.
  button().normal->onClick().subscribe([&] { ++normal; });
  button().empty->onClick().subscribe([&] { ++empty; });
  button().unlimited->onClick().subscribe([&] { ++unlimited; });
  tapOn(*button().counter);
  EXPECT_EQ(normal, 1);

  // The last one used: the request is drawn on the next frame, and then the empty face takes the tap.
  ChessGameButton& counter = *button().counter;
  counter.setValue(0);
  // No frame has run since setValue(), so the old face must still be there.
  EXPECT_EQ(drawn(), (std::vector<std::string>{"Normal", "Badge"}));
  frame();
  tapOn(counter);
  EXPECT_EQ(empty, 1);

  request(0, true, true);
  tapOn(counter);
  EXPECT_EQ(unlimited, 1);

  // A disabled button takes no tap at all.
  request(4, false, false);
  tapOn(counter);
  // The sum is still the 3 of the earlier taps, one on each face; a tap let through on any of them
  // would raise it.
  EXPECT_EQ(normal + empty + unlimited, 3);
}

TEST_F(GameButtonTest, SetNumValueDrawsAtOnceAndBecomesTheRequest) {
  ChessGameButton& counter = *button().counter;
  counter.setNumValue(7);
  EXPECT_EQ(counter.value(), 7);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"Normal", "Badge"}));
  EXPECT_EQ(counter._text->text(), "7");
  // The frame draws from the stored request. Had setNumValue() only changed the picture, the
  // earlier request would now come back in place of the 7.
  frame();
  EXPECT_EQ(counter._text->text(), "7");
}

}  // namespace

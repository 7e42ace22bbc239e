/*
 * Checks a scrolling list that shows many entries through a small pool of row widgets, moving a
 * row to the other end and binding it again when it leaves the view. The fixture builds one list
 * on a screen, and show() gives it a count and a callback that reads the names at bind time and
 * records which rows were filled. Tests then scroll by direct deltas or by pointer and wheel
 * input, and compare the first bound index, the offset and the texts in view. Layout and input
 * take effect on a frame, so the helpers and tests run frame() before they measure.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Services/ServiceProvider.h"
#include "platform/io/Resources.h"
#include "platform/ui/UiTestSupport.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/PlayerText.h"
#include "scenes/kit/Screen.h"
#include "scenes/kit/ScrollList.h"

namespace {

using platform::GameObject;
using platform::ui::Rect;
using platform::ui::RectTransform;
using platform::ui::Vec2;
namespace kit = scenes::kit;

constexpr float kRowHeight = 100;
constexpr int kVisible = 8;
// Spare rows on either side of the view: the pool holds 8 + 2 * 2 = 12 widgets, the number the
// tests compare with.
constexpr int kBuffer = 2;

// Fifty players in a view of eight rows: the model is a list of names the rows read when bound.
class RecyclingListTest : public platform::ui::testing::UiTest {
 protected:
  RecyclingListTest() {
    platform::Resources::setSearchPath({});
    Chess::Services::ServiceProvider::Initialize();
    screen_ = kit::screen(canvas(), "Screen");
    screen_.screen->Show();
    for (int i = 0; i < 50; ++i) names.push_back(std::string("player ").append(std::to_string(i)));
    view = kit::scrollList(
        screen_.rect->gameObject(), kRowHeight,
        [](GameObject& row) {
          kit::writtenLabel(row, "Name", {}, {-1, -1, 1});
        },
        {}, kVisible, kBuffer);
    RectTransform& rect = *view.rect;
    rect.setAnchors({0, 0}, {0, 0});
    rect.setPivot({0, 0});
    rect.setAnchoredPosition({0, 200});
    // The height is exactly eight rows with their spacing, so at rest at the top the middles of
    // rows 0 to 7 lie inside the view and row 8 lies below it.
    rect.setSizeDelta({1000, kVisible * (kRowHeight + theme::kSpacing2)});
    frame();
  }

  void show(int count) {
    // The list keeps this callback and calls it again on scrolling and on rebind(), so later
    // changes to names reach a row at its next bind.
    view.list->setData(count, [this](kit::ListRow& row, int index) {
      // A set of row addresses: binding the same widget again adds nothing, so its size is the
      // number of distinct widgets used, while fills counts the binds themselves.
      filledRows.insert(&row);
      ++fills;
      // at() throws for an index past the names, so binding a blank row beyond the fiftieth player
      // would fail the test instead of reading out of range.
      row.findRecursivelyByName("Name")->getComponent<platform::ui::Text>()->setText(names.at(index));
    });
    frame();
  }
  static std::string textOf(const kit::ListRow& row) {
    return row.findRecursivelyByName("Name")->getComponent<platform::ui::Text>()->text();
  }
  // Scrolls by steps of half a row until the first bound index stops moving over more than the band.
  void scrollToEnd(float direction) {
    // No first index equals -1, so the loop body runs at least once.
    int before = -1;
    while (before != view.list->firstDataIndex()) {
      before = view.list->firstDataIndex();
      // Twelve half rows make six rows of travel. The offset can move four rows, from -2 to +2 row
      // heights, without a new first index, so a shorter pass could end the loop too early.
      for (int i = 0; i < 12; ++i) view.list->onScrollDelta(direction * view.list->entryFullHeight() / 2);
    }
    frame();
  }
  // The names of the rows whose middle lies inside the view, top to bottom.
  std::vector<std::string> namesInView() const {
    const Rect bounds = view.rect->worldBounds();
    std::vector<std::string> seen;
    for (const kit::ListRow* row : view.list->rows()) {
      const Rect r = row->gameObject().getComponent<RectTransform>()->worldBounds();
      const float middle = r.y + r.height / 2;
      // Testing the middle keeps out the buffer rows, which are bound but lie outside the view,
      // and IsDisplayed() drops the blank rows past the end.
      if (row->IsDisplayed() && middle > bounds.y && middle < bounds.y + bounds.height)
        seen.push_back(textOf(*row));
    }
    return seen;
  }
  // Both ends are included: (46, 49) gives four names.
  static std::vector<std::string> expectedNames(int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(std::string("player ").append(std::to_string(i)));
    return out;
  }

  kit::Screen screen_;
  kit::ScrollList view;
  std::vector<std::string> names;
  std::set<kit::ListRow*> filledRows;
  int fills = 0;
};

TEST_F(RecyclingListTest, FiftyRowsShareTwelveWidgetsScrollingDownAndUp) {
  show(50);
  const float h = view.list->entryFullHeight();
  ASSERT_FLOAT_EQ(h, kRowHeight + theme::kSpacing2);
  EXPECT_EQ(view.list->activePoolCount(), kVisible + 2 * kBuffer);
  EXPECT_EQ(view.content->gameObject().children().size(), 12u);
  EXPECT_FLOAT_EQ(view.list->bufferHeight(), 2 * h);
  EXPECT_FLOAT_EQ(view.content->anchoredPosition().y, 0) << "the top of the list";
  EXPECT_EQ(namesInView(), expectedNames(0, 7));

  scrollToEnd(+1);
  // The last full pool would start at 50 - 12 = 38. Four more steps bind rows 42 to 53, of which
  // 50 to 53 are blank.
  EXPECT_EQ(view.list->firstDataIndex(), 4 + 38) << "four blank rows may pass the end";
  // At the top the offset is minus the buffer height and the view starts at the first bound row.
  // At plus the buffer height it starts four rows later, at 42 + 4 = 46.
  EXPECT_FLOAT_EQ(view.list->accumulatedOffset(), view.list->bufferHeight());
  EXPECT_EQ(namesInView(), expectedNames(46, 49)) << "the last players, then blank rows";
  EXPECT_EQ(filledRows.size(), 12u) << "every bind went to one of the pooled rows";
  EXPECT_EQ(view.content->gameObject().children().size(), 12u);

  scrollToEnd(-1);
  EXPECT_EQ(view.list->firstDataIndex(), 0);
  EXPECT_FLOAT_EQ(view.list->accumulatedOffset(), -view.list->bufferHeight());
  EXPECT_FLOAT_EQ(view.content->anchoredPosition().y, 0);
  EXPECT_EQ(namesInView(), expectedNames(0, 7));
  EXPECT_EQ(filledRows.size(), 12u);
}

TEST_F(RecyclingListTest, OneStepMovesAtMostSevenTenthsOfARowAndRecyclesOneRow) {
  show(50);
  const float h = view.list->entryFullHeight();
  view.list->onScrollDelta(3 * h);
  // The offset starts at -2 rows and the request for three rows is cut to 0.7, which leaves it at
  // -1.3 rows.
  EXPECT_FLOAT_EQ(view.list->accumulatedOffset(), -2 * h + 0.7f * h);
  EXPECT_EQ(view.list->firstDataIndex(), 0);
  for (int i = 0; i < 3; ++i) view.list->onScrollDelta(3 * h);  // 2.8 rows in all: 0.8 past the band
  EXPECT_EQ(view.list->firstDataIndex(), 0);
  view.list->onScrollDelta(3 * h);  // 3.5 rows: the offset passes one row height
  EXPECT_EQ(view.list->firstDataIndex(), 1);
  // Five steps bring the offset to -2 + 3.5 = 1.5 rows. Recycling one row takes one row height off
  // it, which leaves 0.5.
  EXPECT_NEAR(view.list->accumulatedOffset(), 0.5f * h, 0.01f);
  view.list->onScrollDelta(-0.0005f);
  EXPECT_NEAR(view.list->accumulatedOffset(), 0.5f * h, 0.01f) << "a tiny step is ignored";
}

TEST_F(RecyclingListTest, RowsAreFilledAfreshFromTheModelWhenTheyComeBack) {
  show(50);
  scrollToEnd(+1);
  // Entry 3 is out of the pool at this point, since the bound rows start at 42, so the new name
  // can appear only through a fresh bind on the way back.
  names[3] = "renamed";
  scrollToEnd(-1);
  EXPECT_EQ(namesInView()[3], "renamed") << "a row bound again reads the model as it is now";

  names[5] = "edited in place";
  const int before = fills;
  view.list->rebind();
  EXPECT_EQ(namesInView()[5], "edited in place");
  EXPECT_EQ(fills - before, 12) << "a rebind fills only the pooled rows";
  EXPECT_EQ(view.list->firstDataIndex(), 0) << "and keeps the position";
}

TEST_F(RecyclingListTest, ADragMovesTheRowsAndAFlingCarriesOnThenStops) {
  show(50);
  const Rect bounds = view.rect->worldBounds();
  Vec2 p{bounds.center().x, bounds.y + 100};
  press(p);
  frame();
  for (int i = 0; i < 8; ++i) {  // 80 pixels a frame upwards: a fast flick towards later players
    p.y += 80;
    move(p);
    frame();
  }
  release(p);
  frame();
  const int atRelease = view.list->firstDataIndex();
  EXPECT_GT(atRelease, 0) << "the drag recycled rows";
  for (int i = 0; i < 30; ++i) frame();
  const int afterFling = view.list->firstDataIndex();
  EXPECT_GT(afterFling, atRelease) << "the fling carried on after the release";
  for (int i = 0; i < 600; ++i) frame();
  // Compared exactly: the velocity has to be set to zero in the end, not just shrink towards it.
  EXPECT_EQ(view.scroll->velocityDelta, 0) << "the fling died down";
  const int rested = view.list->firstDataIndex();
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(view.list->firstDataIndex(), rested);

  // A wheel turned up goes back towards the top; a new list stops any fling and shows its top.
  for (int i = 0; i < 40; ++i) {
    ui_.wheel(bounds.center(), {0, 60});
    frame();
  }
  EXPECT_LT(view.list->firstDataIndex(), rested);
  // Set by hand so that a fling is surely running when the new list arrives.
  view.scroll->velocityDelta = 5000;
  show(30);
  EXPECT_EQ(view.scroll->velocityDelta, 0);
  EXPECT_EQ(view.list->firstDataIndex(), 0);
  EXPECT_EQ(namesInView(), expectedNames(0, 7));
  EXPECT_EQ(view.content->gameObject().children().size(), 12u) << "the rows are reused";
}

TEST_F(RecyclingListTest, ThePinnedRowStaysInViewWhileTheListScrolls) {
  show(50);
  std::string me = "my own row";
  // The callback holds me by reference, so the string must outlive the binds, and a later change
  // to it shows after rebind().
  kit::ListRow& pinned = view.list->pin([&me](kit::ListRow& row) {
    row.findRecursivelyByName("Name")->getComponent<platform::ui::Text>()->setText(me);
  });
  frame();
  const Rect bounds = view.rect->worldBounds();
  // Both ends are visited, so the pinned row is measured after rows were recycled in either
  // direction.
  for (float direction : {+1.0f, -1.0f}) {
    scrollToEnd(direction);
    const Rect r = pinned.gameObject().getComponent<RectTransform>()->worldBounds();
    EXPECT_FLOAT_EQ(r.y, bounds.y);
    EXPECT_FLOAT_EQ(r.height, kRowHeight);
    EXPECT_FLOAT_EQ(r.width, bounds.width);
    EXPECT_TRUE(pinned.IsDisplayed());
    EXPECT_EQ(textOf(pinned), "my own row");
  }
  // It is drawn above the rows (a later child of the view) and is filled again with the list.
  EXPECT_EQ(view.rect->gameObject().children().back(), &pinned.gameObject());
  me = "renamed me";
  view.list->rebind();
  EXPECT_EQ(textOf(pinned), "renamed me");
  EXPECT_EQ(filledRows.count(&pinned), 0u) << "the pinned row is not one of the list's rows";
}

// Names come from players and the roster: a row's name label shows markup as typed. A written label
// would take it as markup, which is why names never go into one.
TEST_F(RecyclingListTest, NamesInRowsAreShownEscapedNeverAsMarkup) {
  // A second list on the same screen, whose rows carry both kinds of label so that the same text
  // can be compared in each.
  kit::ScrollList named = kit::scrollList(
      screen_.rect->gameObject(), kRowHeight,
      [](GameObject& row) {
        kit::playerTextLabel(row, "Name", {}, {-1, -1, 1});
        kit::writtenLabel(row, "Written", {}, {-1, -1, 1});
      },
      {}, kVisible, kBuffer);
  const std::string name = "<link=pay><b>Bo</b></link>";
  named.list->setData(1, [&name](kit::ListRow& row, int) {
    for (const char* label : {"Name", "Written"})
      row.findRecursivelyByName(label)->getComponent<platform::ui::Text>()->setText(name);
  });
  frame();
  const kit::ListRow& row = *named.list->rows().front();
  const auto& shown = *row.findRecursivelyByName("Name")->getComponent<platform::ui::Text>();
  const auto& written = *row.findRecursivelyByName("Written")->getComponent<platform::ui::Text>();
  EXPECT_TRUE(shown.escaped());
  EXPECT_TRUE(shown.links().empty()) << "no link made from a name";
  EXPECT_EQ(written.links(), std::vector<std::string>{"pay"}) << "the markup a written label would apply";
  // The escaped label has to fit the whole tagged string, the written one just "Bo".
  EXPECT_GT(shown.preferredWidth(), written.preferredWidth()) << "the tags are shown as text";
}

TEST_F(RecyclingListTest, FewerPlayersThanVisibleRowsNeverMove) {
  show(5);
  EXPECT_EQ(view.list->activePoolCount(), 5);
  EXPECT_FLOAT_EQ(view.list->bufferHeight(), 0);
  // A thousand units of scrolling in total. With five entries for eight places there is no buffer
  // to move through, so the position must stay put.
  for (int i = 0; i < 20; ++i) view.list->onScrollDelta(50);
  EXPECT_EQ(view.list->firstDataIndex(), 0);
  EXPECT_FLOAT_EQ(view.content->anchoredPosition().y, 0);
  EXPECT_EQ(namesInView(), expectedNames(0, 4));
  show(0);
  EXPECT_TRUE(namesInView().empty());
}

}  // namespace

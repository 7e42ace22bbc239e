/*
 * Checks a pool that hands out copies of a template element and takes them back. The fixture
 * builds a scene with a board and a visible template on it; each test makes pools over that board
 * or another parent, then follows elements through Get and Return. Names and counts show which
 * copy was used, and the scene tree shows where it ended up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "utils/UIPool.h"

namespace {

using Chess::Util::UIPool;
using platform::GameObject;
using platform::ui::Vec2;

class Piece : public platform::Clonable<Piece, Chess::UI::Abstractions::BaseCanvasUIElement> {};
class Cell : public platform::Clonable<Cell, Chess::UI::Abstractions::BaseCanvasUIElement> {};

class UIPoolTest : public ::testing::Test {
 protected:
  UIPoolTest() {
    // The offset makes local and world positions differ, so a return that mixed them up would
    // show.
    platform::ui::rectOf(board_).setLocalPosition({100, 50});
    platform::ui::RectTransform& rect = platform::ui::addWidget(board_, "Piece");
    rect.setAnchoredPosition({10, 20});
    template_ = &rect.gameObject().addComponent<Piece>();
    template_->OnValidate();
    template_->Show();
  }
  static std::vector<std::string> names(const GameObject& parent) {
    std::vector<std::string> out;
    for (GameObject* child : parent.children()) out.push_back(child->name());
    return out;
  }

  // Members are initialised in this order: the scene needs the runtime and the board needs the
  // scene. The constructor's body runs after them all and adds the template as the board's first
  // child.
  double clock_ = 0;
  platform::Runtime runtime_{platform::Runtime::Options{[this] { return clock_; }, false}};
  platform::Scene& scene_ = runtime_.createScene("Board");
  GameObject& board_ = scene_.createRoot("Board");
  Piece* template_ = nullptr;
};

TEST_F(UIPoolTest, TheInitialElementsAreHiddenCopiesNumberedInOrder) {
  UIPool<Piece> pool(template_, &board_, 3, false);
  EXPECT_EQ(names(board_), (std::vector<std::string>{"Piece", "Piece_0", "Piece_1", "Piece_2"}));
  EXPECT_EQ(pool.CountAvailable(), 3);
  // Child 0 is the template, so the copies start at 1. Each copy must refer to its own canvas
  // group; sharing the template's would hide or show the wrong element.
  for (size_t i = 1; i < board_.childCount(); ++i) {
    Piece* copy = board_.child(i).getComponent<Piece>();
    EXPECT_EQ(copy->_canvasGroup, board_.child(i).getComponent<platform::ui::CanvasGroup>());
    EXPECT_FALSE(copy->IsDisplayed());
  }
  EXPECT_TRUE(template_->IsDisplayed());
}

TEST_F(UIPoolTest, AReturnedElementComesBackShownAndASecondReturnIsIgnored) {
  UIPool<Piece> pool(template_, &board_, 2, false);
  Piece* first = pool.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "Piece_1");  // the one pushed last
  EXPECT_TRUE(first->IsDisplayed());
  pool.Return(first, true);
  // If the second return were counted, three would be available and the same element could be
  // handed to two users.
  pool.Return(first, true);
  EXPECT_FALSE(first->IsDisplayed());
  EXPECT_EQ(pool.CountAvailable(), 2);
  EXPECT_EQ(pool.Get(), first);
  EXPECT_TRUE(first->IsDisplayed());
  pool.Return(template_, true);  // never handed out by this pool
  EXPECT_EQ(pool.CountTotal(), 2);
  EXPECT_TRUE(template_->IsDisplayed());
}

TEST_F(UIPoolTest, AnEmptyPoolGrowsOnlyWhenAllowed) {
  UIPool<Piece> growing(template_, &board_, 1, true);
  growing.Get();
  Piece* grown = growing.Get();
  ASSERT_NE(grown, nullptr);
  // Numbering continues after the initial copy, Piece_0. With growth switched off, or with no
  // template to copy, an empty pool gives null instead.
  EXPECT_EQ(grown->gameObject().name(), "Piece_1");
  EXPECT_EQ(growing.CountInUse(), 2);
  UIPool<Piece> fixed(template_, &board_, 0, false);
  EXPECT_EQ(fixed.Get(), nullptr);
  UIPool<Piece> noTemplate(nullptr, &board_, 2, true);
  EXPECT_EQ(noTemplate.Get(), nullptr);
}

TEST_F(UIPoolTest, AReturnMovesTheElementBackUnderTheParentWhereItStoodOnScreen) {
  GameObject& dragLayer = scene_.createRoot("DragLayer");
  platform::ui::rectOf(dragLayer).setLocalPosition({-300, 400});
  UIPool<Piece> pool(template_, &board_, 1, false);
  Piece* piece = pool.Get();
  auto& rect = *piece->gameObject().getComponent<platform::ui::RectTransform>();
  piece->gameObject().setParent(&dragLayer);
  rect.setWorldPosition({640, 480});
  pool.Return(piece, true);
  EXPECT_EQ(piece->gameObject().parent(), &board_);
  EXPECT_NEAR(rect.worldPosition().x, 640, 1e-3);
  EXPECT_NEAR(rect.worldPosition().y, 480, 1e-3);
  // The board stands at x = 100, so world x 640 becomes local 540. The element keeps its place on
  // screen while its parent changes.
  EXPECT_NEAR(rect.localPosition().x, 540, 1e-3);  // in the board's space now
  Piece* again = pool.Get();
  again->gameObject().setParent(&dragLayer);
  pool.Return(again, false);
  EXPECT_EQ(again->gameObject().parent(), &dragLayer);
}

TEST_F(UIPoolTest, AdoptsTheDirectChildrenOnlyInactiveOnesIncluded) {
  GameObject& grid = scene_.createRoot("Grid");
  grid.addChild("A").addComponent<Cell>().OnValidate();
  GameObject& b = grid.addChild("B");
  b.addComponent<Cell>().OnValidate();
  b.setActive(false);
  grid.addChild("Row").addChild("Deep").addComponent<Cell>().OnValidate();
  UIPool<Cell> pool = UIPool<Cell>::FromChildren(&grid, false, nullptr);
  // A and the inactive B are adopted; Deep is a grandchild, below Row, and is not. B was adopted
  // last, so it is handed out first.
  EXPECT_EQ(pool.CountAvailable(), 2);
  EXPECT_EQ(pool.Get()->gameObject().name(), "B");
}

TEST_F(UIPoolTest, ReturnAllAndClear) {
  UIPool<Piece> pool(template_, &board_, 3, false);
  pool.Get();
  pool.Get();
  pool.ReturnAll();
  EXPECT_EQ(pool.CountAvailable(), 3);
  pool.Get();
  pool.Clear(false);
  EXPECT_EQ(pool.CountTotal(), 0);
  EXPECT_EQ(board_.childCount(), 4u);  // forgotten, not destroyed
  // Two more copies join the template and the three forgotten ones, making six children.
  // Clear(true) removes both, the one in use included, and the count is read after a frame has
  // run.
  UIPool<Piece> doomed(template_, &board_, 2, false);
  doomed.Get();
  doomed.Clear(true);
  runtime_.runFrame();
  EXPECT_EQ(board_.childCount(), 4u);
}

}  // namespace

/*
 * Measures where the parts of a live board end up on screen and which pictures it picks. The tests
 * change a setting, run frames so that layout and deferred updates settle, and only then read back
 * layouts, sprites and world rectangles. Stored preferences and the board's theme id carry over
 * from one loop step to the next, so every theme case sets both before it loads a position. The
 * skin index parser is tested apart, as a static function that needs no board.
 */
#include <cmath>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "ChessGame/ChessArrowLayout.h"
#include "ChessGame/ChessCustomBoard.h"
#include "ChessGame/ChessHandHint.h"
#include "ChessGame/ChessPiecesTheme.h"
#include "QmPlayerPrefs.h"
#include "Quillmarsh/layout/QmGridLayout.h"
#include "Quillmarsh/layout/QmGridLayoutPosition.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "platform/ui/Text.h"

namespace {

using tarnlock::Position;

class BoardLayoutTest : public BoardFixture {};

TEST_F(BoardLayoutTest, FlippingTurnsLabelsGridsArrowsAndHandAndTheDrawingOrder) {
  // Shown once, before the loop, so both passes measure an arrow that was already there when the
  // board turned.
  board().showHintArrow(Position::fromString("e2"), Position::fromString("e4"), false);
  for (bool whiteAtBottom : {false, true}) {
    SCOPED_TRACE(whiteAtBottom ? "white at the bottom" : "black at the bottom");
    board().flipBoard(whiteAtBottom);
    frame();
    EXPECT_EQ(board().isFlipped(), !whiteAtBottom);
    std::vector<QmGridLayout*> layouts{board()._xAxis,
                                       board()._yAxis,
                                       board()._gridCells->gameObject().getComponent<QmGridLayout>(),
                                       board()._gridPieces->gameObject().getComponent<QmGridLayout>(),
                                       board()._gridsArrow->gameObject().getComponent<QmGridLayout>(),
                                       board()._handHint->gridLayout};
    for (QmGridLayout* layout : layouts) {
      EXPECT_EQ(layout->reversedX, !whiteAtBottom) << layout->gameObject().name();
      EXPECT_EQ(layout->reversedY, !whiteAtBottom) << layout->gameObject().name();
    }
    // Label "a" is white on its dark corner square when white is at the bottom, "1" likewise.
    auto colour = [](QmGridLayout* axis, size_t i) {
      return axis->gameObject().child(i).getComponent<platform::ui::Text>()->color.r;
    };
    EXPECT_EQ(colour(board()._xAxis, 0), whiteAtBottom ? 1.0f : 0.0f);
    EXPECT_EQ(colour(board()._xAxis, 1), whiteAtBottom ? 0.0f : 1.0f);
    EXPECT_EQ(colour(board()._yAxis, 0), whiteAtBottom ? 0.0f : 1.0f);
    // a8 is at the top left, or at the bottom right; the top-left cell is drawn first.
    const auto a8 = centre("a8"), h1 = centre("h1");
    EXPECT_EQ(a8.x < h1.x, whiteAtBottom);
    EXPECT_EQ(a8.y > h1.y, whiteAtBottom);
    const std::string first = board()._gridPieces->gameObject().child(0).name();
    EXPECT_EQ(first, whiteAtBottom ? "a8" : "h1");
    // The arrow still points from e2 to e4 on screen.
    ChessArrowLayout* arrow = board().chessArrows().front();
    const float expected = whiteAtBottom ? 0.0f : 180.0f;
    // Adding 360 before fmod folds a negative angle into the range from 0 to 360, so a reported
    // -180 compares as 180.
    EXPECT_NEAR(std::fmod(arrow->angle() + 360.0f, 360.0f), expected, 0.01);
    const auto arrowCentre = platform::ui::rectOf(arrow->gameObject()).worldBounds().center();
    // e3 lies midway between e2 and e4 whichever way the board is turned, so one square gives the
    // expected centre for both passes.
    EXPECT_NEAR(arrowCentre.x, centre("e3").x, 0.5);
    EXPECT_NEAR(arrowCentre.y, centre("e3").y, 0.5);
  }
}

TEST_F(BoardLayoutTest, TheArrowSpansCentreToCentreTurnedAndStretchedAlongTheMove) {
  struct Case {
    const char* from;
    const char* to;
    float angle;      // counter-clockwise, the picture pointing up at 0
    float cellsLong;  // its picture's length in cells
  };
  // Length is the distance between the two centres: b1 to c3 goes one file right and two ranks up,
  // so it is the root of 1 + 4, and the lean is atan(1/2) = 26.565 degrees clockwise, hence
  // negative. d4 to b6 goes two left and two up, which gives 45 and twice the root of 2.
  const Case cases[] = {
      {"e2", "e4", 0, 2},
      {"e4", "e2", 180, 2},
      {"a1", "h1", 270, 7},
      {"b1", "c3", -26.565f, std::sqrt(5.0f)},
      {"d4", "b6", 45, 2 * std::sqrt(2.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + c.to);
    // The previous arrow goes first, because front() below is read as the arrow of this case.
    board().hideHintArrows();
    board().showHintArrow(Position::fromString(c.from), Position::fromString(c.to), true);
    frame();
    ChessArrowLayout* arrow = board().chessArrows().front();
    const float cell = platform::ui::rectOf(*pieces().getCellGameObject(Position::fromString("a1"))).size().x;
    const float angle = std::fmod(arrow->angle() + 360.0f, 360.0f);
    EXPECT_NEAR(angle, std::fmod(c.angle + 360.0f, 360.0f), 0.01);
    const platform::ui::RectTransform& picture = *arrow->hintArrow;
    // The stretch may sit in the size or in the scale, so their product is compared. It is taken
    // along y because the picture points up at angle 0.
    EXPECT_NEAR(picture.size().y * picture.localScale().y, c.cellsLong * cell, 0.5);
    EXPECT_EQ(arrow->tail->color.g, 0.0f) << "red";
    const auto middle = platform::ui::rectOf(arrow->gameObject()).worldBounds().center();
    EXPECT_NEAR(middle.x, (centre(c.from).x + centre(c.to).x) / 2, 0.5);
    EXPECT_NEAR(middle.y, (centre(c.from).y + centre(c.to).y) / 2, 0.5);
  }
  board().hideHintArrows();
  EXPECT_FALSE(board().isShowingHintArrow());
}

TEST_F(BoardLayoutTest, ThemeResolutionFollowsTheWidgetThenTheBoardThenTheStoredChoice) {
  platform::GameObject* root = &view_.rect->gameObject();
  while (root->parent() != nullptr) root = root->parent();
  ChessPiecesTheme& themes = *Utils::findComponentRecursively<ChessPiecesTheme>(root);
  struct Case {
    const char* widgetTheme;
    const char* boardTheme;
    bool storedFlat;
    const char* expectedTheme;  // whose knight picture is shown
    bool flatImage;
  };
  // The last row separates the two answers: with relief stored, an unknown theme falls back to the
  // default3D picture, yet the piece still counts as 2D, in line with is2DTheme further down.
  const Case cases[] = {
      {"", "", true, "default", true},
      {"", "", false, "default3D", false},
      {"", "pieces_theme_diamond", true, "pieces_theme_diamond", false},
      {"pieces_theme_flat", "pieces_theme_diamond", false, "pieces_theme_flat", true},
      {"", "no_such_theme", false, "default3D", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.widgetTheme) + "/" + c.boardTheme);
    QmPlayerPrefs::set2DPieces(c.storedFlat);
    board().themeId = c.boardTheme;
    load("4k3/8/8/8/8/8/8/1N2K3 w - - 0 1");
    ChessPieceObject* knight = widget("b1");
    // The widget's own theme can be set only after the load, since the load is what puts a knight
    // on b1.
    knight->UpdateThemeId(c.widgetTheme);
    float scale = 0;
    platform::ui::Vec2 offset;
    const auto expected =
        themes.findPiece(tarnlock::Piece::KNIGHT, scale, offset, c.expectedTheme, c.storedFlat ? 1 : 2);
    // Without this check a failed lookup would compare equal to a widget that has no sprite at
    // all.
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(knight->image()->sprite, expected);
    EXPECT_EQ(knight->is2DPieceInUse(), c.flatImage);
  }
  EXPECT_TRUE(themes.is2DTheme("no_such_theme"));
  EXPECT_FALSE(themes.is2DTheme("default3D"));
  board().themeId.clear();
}

// An id without a number gives the second argument less one, so 15 yields 14. A number that is
// found comes back unclamped, 99 out of 15 included, which leaves the range check to whoever uses
// the index.
TEST(ChessCustomBoardTest, TheSkinIndexComesFromTheIdsLastNumber) {
  EXPECT_EQ(ChessCustomBoard::skinIndex("default", 15), 14);
  EXPECT_EQ(ChessCustomBoard::skinIndex("", 15), 14);
  EXPECT_EQ(ChessCustomBoard::skinIndex("board_grey_2", 15), 2);
  EXPECT_EQ(ChessCustomBoard::skinIndex("board_x_99", 15), 99);
}

TEST_F(BoardLayoutTest, TheSkinFollowsTheStoredSelectionUnlessTheShopGaveOne) {
  QmPlayerPrefs::setSelectedBoardItemId("board_walnut_6");
  frame();
  EXPECT_EQ(view_.skin->shownSkin(), 6);
  // Once unlinked, the skin goes by its own _boardItemId, so the later change of the stored
  // selection to board_grey_2 must leave skin 5 showing. An index out of range, 99 here, also
  // leaves the last good skin in place.
  view_.skin->playerPrefsLinked = false;
  view_.skin->_boardItemId = "board_ice_5";
  view_.skin->onUpdateBoard();
  QmPlayerPrefs::setSelectedBoardItemId("board_grey_2");
  frame();
  EXPECT_EQ(view_.skin->shownSkin(), 5);
  view_.skin->_boardItemId = "board_x_99";
  view_.skin->onUpdateBoard();
  EXPECT_EQ(view_.skin->shownSkin(), 5);
}

TEST_F(BoardLayoutTest, TheHandPressesTheSourceThenTravelsAndHides) {
  std::vector<Position> touched;
  board().onTouchPosition = [&](Position p) { touched.push_back(p); };
  board().showHintHand(ChessHandHint::Type::move_shown, Position::fromString("e2"),
                       Position::fromString("e4"));
  ChessHandHint& hand = *board()._handHint;
  EXPECT_TRUE(board().isShowingHintHand());
  frames(1.0);
  EXPECT_EQ(touched, std::vector<Position>{Position::fromString("e2")});
  EXPECT_TRUE(widget("e2")->isSelected());
  frames(1.0);
  // Rows count from 0 at the top, so e2 is row 6 and e4 is row 4. Two seconds in, the hand has
  // pressed e2 and is halfway along, at row 5.
  EXPECT_NEAR(hand.gridLayoutPosition->y, 5, 0.05);
  frames(1.1);
  EXPECT_FALSE(board().isShowingHintHand());
}

}  // namespace

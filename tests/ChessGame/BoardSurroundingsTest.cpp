/*
 * Checks what surrounds the board: the background picture, the area that keeps the board square,
 * the arrow that turns towards an offset, and the popup that previews a board or piece set. The
 * component tests put a fresh widget under the canvas root, set its fields and read the result, at
 * once or after a frame. The popup tests build on the same fixture and add an offscreen target and
 * a second board. That board is built with the global piece pool and the scene's own themes, so
 * they also check that a previewed set stays off the main board.
 */
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "ChessGame/ChessBackground.h"
#include "ChessGame/ChessCustomBoard.h"
#include "ChessGame/ChessGameFlexibleHeight.h"
#include "ChessGame/ChessPiecesTheme.h"
#include "ChessGame/HintArrow.h"
#include "ChessGame/PreviewBoardPopup.h"
#include "QmPlayerPrefs.h"
#include "Quillmarsh/config/ParameterKey.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "chessapi/Fen.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "scenes/sprites/SpriteNames.h"
#include "utils/GlobalPool.h"

namespace {

using platform::ui::Vec2;
using Direction = HintArrow::DirectionType;

// The tests compare sprites by pointer, so they rely on the shared store returning the same object
// for the same name.
platform::render::SpritePtr backgroundSprite(int index) {
  return platform::render::SpriteStore::shared().get(scenes::sprites::names::background(index));
}

class BoardSurroundingsTest : public BoardFixture {
 protected:
  platform::GameObject& canvasRoot() {
    platform::GameObject* root = &view_.rect->gameObject();
    while (root->parent() != nullptr) root = root->parent();
    return *root;
  }
  platform::ui::RectTransform& sized(platform::GameObject& parent, const char* name, Vec2 size) {
    platform::ui::RectTransform& rect = platform::ui::addWidget(parent, name);
    rect.setSizeDelta(size);
    return rect;
  }
};

TEST_F(BoardSurroundingsTest, TheBackgroundShowsThePictureOfTheRemoteIndexWhenThereIsOne) {
  // The board test scene's own background, on the default index.
  auto* shown = Utils::findComponentRecursively<ChessBackground>(&canvasRoot());
  ASSERT_NE(shown, nullptr);
  // If the two names gave one sprite, or none, the comparisons below would hold whatever was
  // shown.
  ASSERT_NE(backgroundSprite(5), nullptr);
  ASSERT_NE(backgroundSprite(2), backgroundSprite(5));
  EXPECT_EQ(shown->bgIndex, 5);
  EXPECT_EQ(shown->gameObject().getComponent<platform::ui::Image>()->overrideSprite, backgroundSprite(5));

  struct Case {
    const char* remote;
    size_t pictures;
    int expected;  // -1: nothing new shown
  };
  // With 5 pictures the indexes run from 0 to 4, so 5 is just past the end; -1 is just below the
  // start. Both leave the image without an override, while index 0 of a single picture is valid.
  for (const Case& c : {Case{"2", 6, 2}, Case{"5", 5, -1}, Case{"-1", 6, -1}, Case{"0", 1, 0}}) {
    SCOPED_TRACE(std::string(c.remote) + " of " + std::to_string(c.pictures));
    // The remote value has to be in place before the new component gets its first frame.
    setRemote({{ParameterKey::Background_Gradient_Color, c.remote}});
    platform::GameObject& object = sized(canvasRoot(), "Backdrop", {10, 10}).gameObject();
    auto& image = object.addComponent<platform::ui::Image>();
    auto& background = object.addComponent<ChessBackground>();
    for (size_t i = 0; i < c.pictures; ++i)
      background.sprites.push_back(backgroundSprite(static_cast<int>(i)));
    frame();
    EXPECT_EQ(image.overrideSprite, c.expected < 0 ? nullptr : backgroundSprite(c.expected));
  }
}

TEST_F(BoardSurroundingsTest, TheBoardAreaIsAsHighAsItsParentIsWide) {
  platform::ui::RectTransform& column = sized(canvasRoot(), "Column", {300, 1200});
  auto& group = column.gameObject().addComponent<platform::ui::VerticalLayoutGroup>();
  group.childControlHeight = group.childControlWidth = true;
  group.childForceExpandHeight = false;
  // The column is as high as its children ask, so the area gets exactly its preferred height.
  column.gameObject().addComponent<platform::ui::ContentSizeFitter>().verticalFit =
      platform::ui::ContentSizeFitter::Fit::PreferredSize;
  platform::ui::RectTransform& area = platform::ui::addWidget(column.gameObject(), "BoardArea");
  auto& element = area.gameObject().addComponent<platform::ui::LayoutElement>();
  auto& follower = area.gameObject().addComponent<ChessGameFlexibleHeight>();
  // The width is read from the column and the height is written to the area's own layout element,
  // which the column's layout group then reads.
  follower.rectParent = &column;
  follower.layoutElement = &element;
  // The widths go up and then down, so the area has to shrink again as well as grow.
  for (float width : {300.0f, 420.0f, 180.0f}) {
    SCOPED_TRACE(width);
    column.setSizeDelta({width, 1200});
    // Two frames are run because a height taken from the new width in one frame may reach the
    // layout only in the next.
    frame();
    frame();
    EXPECT_FLOAT_EQ(element.preferredHeightValue, width);
    EXPECT_FLOAT_EQ(element.flexibleHeightValue, width);
    EXPECT_FLOAT_EQ(area.rect().height, width);
  }
}

// Where the arrow's own up and right end up on screen, as whole unit steps (y up).
struct Axes {
  int upX, upY, rightX, rightY;
  bool operator==(const Axes&) const = default;
};
Axes screenAxes(const platform::ui::RectTransform& rect) {
  const Vec2 origin = rect.localToWorld({0, 0});
  auto unit = [&](Vec2 local) {
    // Subtracting the transformed origin removes the position, and dividing by the length removes
    // the scale, so only the direction is left. A quarter turn counter-clockwise gives up = (-1,
    // 0) and right = (0, 1).
    const Vec2 d = rect.localToWorld(local) - origin;
    const float length = std::hypot(d.x, d.y);
    return std::pair<int, int>{static_cast<int>(std::lround(d.x / length)),
                               static_cast<int>(std::lround(d.y / length))};
  };
  const auto [ux, uy] = unit({0, 1});
  const auto [rx, ry] = unit({1, 0});
  return {ux, uy, rx, ry};
}

TEST_F(BoardSurroundingsTest, AStraightArrowTurnsToPointAlongTheOffset) {
  platform::ui::RectTransform& rect = sized(canvasRoot(), "Arrow", {40, 80});
  auto& arrow = rect.gameObject().addComponent<HintArrow>();
  struct Case {
    int x, y;
    Direction direction;
    float angle;
  };
  // Offsets count y downwards, so (0, -3) points up. Angles grow counter-clockwise in steps of 45
  // from there, and the distance does not matter: (-1, 4) is still a plain diagonal.
  for (const Case& c : {Case{0, -3, Direction::top, 0}, Case{-2, -2, Direction::top_left, 45},
                        Case{-1, 0, Direction::left, 90}, Case{-1, 4, Direction::bottom_left, 135},
                        Case{0, 1, Direction::bottom, 180}, Case{2, 1, Direction::bottom_right, 225},
                        Case{5, 0, Direction::right, 270}, Case{1, -1, Direction::top_right, 315}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    arrow.updateDirection(c.x, c.y, false);
    EXPECT_EQ(arrow.direction, c.direction);
    EXPECT_FLOAT_EQ(rect.localRotation(), c.angle);
    // The picture's tip (its up) points to the side of the offset.
    const Axes axes = screenAxes(rect);
    if (c.x == 0 || c.y == 0) {
      EXPECT_EQ(axes.upX, (c.x > 0) - (c.x < 0));
      // The comparison is the reverse of the one for x because offsets run down and the world's y
      // runs up: y = -3 gives 1 - 0 = 1, which is up.
      EXPECT_EQ(axes.upY, (c.y < 0) - (c.y > 0));
    }
  }
  // No offset keeps the direction; an asynchronous turn waits for the next frame.
  arrow.updateDirection(0, 0, false);
  // top_right is left over from the last row of the loop, so the order of the rows matters here.
  EXPECT_EQ(arrow.direction, Direction::top_right);
  // With true as the last argument the turn is put off, and appliedDirection tells what the
  // picture shows until then.
  arrow.updateDirection(0, -1, true);
  EXPECT_EQ(arrow.appliedDirection(), Direction::top_right);
  frame();
  EXPECT_EQ(arrow.appliedDirection(), Direction::top);
  EXPECT_FLOAT_EQ(rect.localRotation(), 0);
}

TEST_F(BoardSurroundingsTest, AKnightArrowFollowsEachJumpLongLegFirst) {
  platform::ui::RectTransform& rect = sized(canvasRoot(), "KnightArrow", {40, 80});
  auto& arrow = rect.gameObject().addComponent<HintArrow>();
  // Set before the first update, because the same offset is read differently for a knight: (1, -2)
  // is a jump here.
  arrow.isKnight = true;
  struct Case {
    int x, y;
    Direction direction;
  };
  // The first word of each direction names the long leg and the second the short one, so (1, -2)
  // is top_right while (2, -1) is right_top.
  for (const Case& c : {Case{1, -2, Direction::top_right}, Case{-1, -2, Direction::top_left},
                        Case{-1, 2, Direction::bottom_left}, Case{1, 2, Direction::bottom_right},
                        Case{2, 1, Direction::right_bottom}, Case{2, -1, Direction::right_top},
                        Case{-2, -1, Direction::left_top}, Case{-2, 1, Direction::left_bottom}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    arrow.updateDirection(c.x, c.y, false);
    EXPECT_EQ(arrow.direction, c.direction);
    // The picture goes two squares up, then one to the right: its up is the long leg, its right the
    // short one (screen y up, offsets y down).
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    const bool longAcross = std::abs(c.x) == 2;
    // For (2, 1) the up axis becomes (1, 0) and the right axis (0, -1), a plain quarter turn. For
    // (-1, -2) they become (0, 1) and (-1, 0), which no turn can produce, so the picture has to be
    // mirrored too.
    const Axes expected = longAcross ? Axes{sign(c.x), 0, 0, -sign(c.y)} : Axes{0, -sign(c.y), sign(c.x), 0};
    EXPECT_EQ(screenAxes(rect), expected);
  }
  // Offsets that are no knight's jump keep the direction.
  for (const auto& [x, y] : {std::pair{0, -1}, std::pair{3, 0}, std::pair{1, 1}, std::pair{0, 0}}) {
    arrow.updateDirection(x, y, false);
    // left_bottom comes from the last jump in the table, (-2, 1), and has to survive all four
    // offsets.
    EXPECT_EQ(arrow.direction, Direction::left_bottom);
  }
}

class PreviewBoardPopupTest : public BoardSurroundingsTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since canvasRoot() starts from the view it creates.
    BoardSurroundingsTest::SetUp();
    // The popup draws its pieces from the global pool and uses the theme component already in the
    // scene, so lookups by the tests and by the popup go to the same themes.
    const scenes::board::PiecePool pool{Chess::Util::Pooling::GlobalPool::Instance(),
                                        Utils::findComponentRecursively<ChessPiecesTheme>(&canvasRoot())};
    ASSERT_TRUE(target_.valid());
    ui_.setPainter(&target_.painter());
    preview_ = &scenes::board::buildPreviewBoardPopup(
        *Utils::findRecursivelyByName(&canvasRoot(), "BoardScreen"), pool);
    // One frame lets the newly built popup start up before a test opens it.
    frame();
  }
  void TearDown() override {
    ui_.setPainter(nullptr);
    BoardSurroundingsTest::TearDown();
  }
  // The screen as it shows, kept as a build artefact.
  void shoot(const std::string& name) {
    frame();
    const std::filesystem::path artefact = std::filesystem::path(CHESS_BINARY_DIR) / "artefacts" / name;
    std::filesystem::create_directories(artefact.parent_path());
    ASSERT_TRUE(target_.savePng(artefact.string()));
  }
  ChessBoardObject& previewBoard() { return *preview_->chessBoardObject; }
  ChessPieceObject* previewWidget(const char* square) {
    return previewBoard().getChessPieceObject(tarnlock::Position::fromString(square));
  }
  bool piecesDisplayed() {
    for (ChessPieceObject* each : previewBoard().getChessPieceObjects()) {
      if (!each->IsDisplayed()) return false;
    }
    // An empty list would pass the loop above without a single check, so it is counted as not
    // displayed.
    return !previewBoard().getChessPieceObjects().empty();
  }
  platform::render::SpritePtr knightOf(const char* themeId, bool flat) {
    float scale = 0;
    Vec2 offset;
    // The theme is named outright, so the result gives the expected sprite without going through
    // any widget or board.
    return Utils::findComponentRecursively<ChessPiecesTheme>(&canvasRoot())
        ->findPiece(tarnlock::Piece::KNIGHT, scale, offset, themeId, flat ? 1 : 2);
  }
  // Points at an object within the scene tree; this class does not delete it.
  PreviewBoardPopup* preview_ = nullptr;
  platform::render::OffscreenTarget target_{540, 960};
};

TEST_F(PreviewBoardPopupTest, ABoardItemShowsItsSkinWithThePlayersPiecesOnTheStartPosition) {
  QmPlayerPrefs::setSelectedBoardItemId("board_blue_1");
  // The preview is first given a different position, so finding the start position later shows
  // that opening the popup resets it.
  previewBoard().setFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
  preview_->showChessBoard("board_walnut_6", "");
  frames(0.3);
  EXPECT_TRUE(preview_->gameObject().activeSelf());
  EXPECT_EQ(preview_->chessCustomBoard->shownSkin(), 6);
  EXPECT_EQ(previewBoard().getFen(), tarnlock::Fen::startpos().toString());
  EXPECT_EQ(previewWidget("g1")->image()->sprite, knightOf("default", true));
  EXPECT_TRUE(piecesDisplayed());
  shoot("preview-board-walnut.png");
  // The shop's skin stays while the stored selection changes; the preview takes no taps.
  QmPlayerPrefs::setSelectedBoardItemId("board_grey_2");
  frame();
  EXPECT_EQ(preview_->chessCustomBoard->shownSkin(), 6);
  // A press and a release at the same point make a tap, aimed at where the pawn really lies on
  // screen.
  const Vec2 e2 = platform::ui::rectOf(previewWidget("e2")->gameObject()).worldBounds().center();
  ui_.pointerPressed(e2);
  ui_.pointerReleased(e2);
  frame();
  EXPECT_FALSE(previewWidget("e2")->isSelected());
}

TEST_F(PreviewBoardPopupTest, APieceSetShowsOnThePlayersBoardAndClosingHidesItsPieces) {
  QmPlayerPrefs::setSelectedBoardItemId("board_blue_1");
  preview_->showChessBoard("", "pieces_theme_diamond");
  frames(0.3);
  // The board keeps the player's stored choice, board_blue_1, while the pieces come from the set
  // on show.
  EXPECT_EQ(preview_->chessCustomBoard->shownSkin(), 1);
  EXPECT_EQ(previewWidget("g1")->image()->sprite, knightOf("pieces_theme_diamond", true));
  // The main board keeps the player's own set.
  EXPECT_EQ(widget("g1")->image()->sprite, knightOf("default", true));

  // The count is taken just before the tap, so closing has to add exactly one sound.
  const int before = sounds_;
  const Vec2 close = platform::ui::rectOf(preview_->closeButton->gameObject()).worldBounds().center();
  ui_.pointerPressed(close);
  ui_.pointerReleased(close);
  frames(0.3);
  EXPECT_EQ(sounds_, before + 1);
  EXPECT_FALSE(preview_->gameObject().activeSelf());
  // The pieces are asked one by one, because an inactive popup does not by itself prove that they
  // were hidden.
  for (ChessPieceObject* each : previewBoard().getChessPieceObjects()) EXPECT_FALSE(each->IsDisplayed());

  // Opened again for another set, every piece shows in it.
  preview_->showChessBoard("", "pieces_theme_flat");
  frames(0.3);
  // Closing hid every piece, so this fails if reopening changes the set without showing them
  // again.
  EXPECT_TRUE(piecesDisplayed());
  EXPECT_EQ(previewWidget("g1")->image()->sprite, knightOf("pieces_theme_flat", true));
  shoot("preview-set-flat-reopened.png");
}

}  // namespace

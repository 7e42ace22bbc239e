/*
 * Opens a game from the menus, then measures the world rectangles of the board, its squares, the
 * strips, the buttons and the captions at many window sizes and in every language. The fixture
 * keeps the board screen after tapping through both menus; a test then changes the size or
 * language, lets frames pass so the layout can settle, and looks widgets up by path under that
 * screen. World y grows upwards, so a widget below another has the smaller y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "ChessGame/ChessBoardObject.h"
#include "GameSceneFixture.h"
#include "Models/LanguageChoice.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "chessapi/Position.h"
#include "platform/ui/Text.h"
#include "scenes/game/GameScreen.h"

namespace {

using platform::GameObject;
using platform::ui::Rect;
using platform::ui::Vec2;

struct WindowShape {
  float width;
  float height;
};

// Gives a rectangle as its corner and size for failure messages: {0, 10, 540, 540} reads "(0, 10,
// 540 x 540)".
std::string describe(const Rect& r) {
  std::ostringstream text;
  text << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return text.str();
}

// Each edge may stick out by half a unit, so float rounding in the layout fails nothing: with an
// outer width of 0 to 400, an inner one of -0.4 to 400.4 still counts as inside.
bool inside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Both sides of the shared part must exceed half a unit, so neighbours that touch or share a
// rounding seam do not count: 0 to 100 and 99.7 to 200 share only 0.3.
bool overlap(const Rect& a, const Rect& b) {
  const Rect both = a.intersected(b);
  return both.width > 0.5f && both.height > 0.5f;
}

// The game scene on a window of the test's size, a game against the computer open on its board screen.
class GameScreenLayoutTest : public testsupport::GameSceneTest {
 protected:
  // The order matters: each tap runs half a second of frames, so the next menu is up before it is
  // tapped. screen_ is a copy of the scene's handles, whose pointers lead to the live objects.
  void SetUp() override {
    buildScene({540, 960});
    tapOn(*game.mainMenu.play->gameObject().getComponent<platform::ui::RectTransform>());
    tapOn(*game.gameMenu.play->gameObject().getComponent<platform::ui::RectTransform>());
    screen_ = game.board;
  }

  // The extra frames let parts of the layout that depend on an earlier pass catch up before
  // anything is measured. Calling it again with the same shape settles the layout after objects
  // were switched on or off.
  void resize(WindowShape shape) {
    ui_.setScreenSize({shape.width, shape.height});
    for (int i = 0; i < 4; ++i) frame();
  }
  // The first object named as the path's first part, then its children down the path.
  GameObject* find(const std::string& path) const {
    const size_t slash = path.find('/');
    GameObject* object = Utils::findRecursivelyByName(&screen_.rect->gameObject(), path.substr(0, slash));
    // For "YourTurnText/Label your_turn" the slash is at 12, so the one step looks for "Label
    // your_turn" and next is npos, which ends the walk. A path without a slash skips the loop, and
    // a part that is not found ends it with null.
    for (size_t at = slash; object && at != std::string::npos;) {
      const size_t next = path.find('/', at + 1);
      object =
          Utils::findByName(object, path.substr(at + 1, next == std::string::npos ? next : next - at - 1));
      at = next;
    }
    return object;
  }
  // A missing object is recorded as a failure and gives an empty rectangle, so the test goes on to
  // its other checks instead of reading through null.
  Rect bounds(const std::string& path) const {
    GameObject* object = find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? platform::ui::rectOf(*object).worldBounds() : Rect{};
  }
  Rect boardBounds() const { return platform::ui::rectOf(screen_.board.board->gameObject()).worldBounds(); }

  scenes::GameScreen screen_;
};

// Every square, both strips and every button (of each row as it shows) on screen and clear of the board,
// at window sizes from a small laptop window to a monitor, tall and wide.
TEST_F(GameScreenLayoutTest, TheWholeBoardBothStripsAndEveryButtonStayOnScreen) {
  // No shape is square, so comparing width with height at the end of the round settles where the
  // controls belong: four shapes are wide, the other six tall.
  const WindowShape shapes[] = {{400, 700}, {1000, 700}, {800, 1000},  {1920, 1080}, {540, 960},
                                {360, 560}, {1366, 700}, {1080, 1920}, {2560, 800},  {420, 1400}};
  const char* rows[] = {"GameButtons", "PuzzleButtons", "ReviewButtons"};
  for (const WindowShape shape : shapes) {
    resize(shape);
    std::ostringstream sizeText;
    sizeText << shape.width << " x " << shape.height;
    const std::string size = sizeText.str();
    const Rect window{0, 0, shape.width, shape.height};
    const Rect board = boardBounds();
    EXPECT_NEAR(board.width, board.height, 1) << size << ": a square board";
    EXPECT_TRUE(inside(board, window)) << size << ": board " << describe(board);
    for (int file = 0; file < 8; ++file) {
      for (int row = 0; row < 8; ++row) {
        const std::string square = std::string("Pieces/").append(tarnlock::Position(file, row).toString());
        const Rect cell = bounds(square);
        EXPECT_TRUE(inside(cell, board)) << size << ": " << square << " " << describe(cell);
        // The cells share the board's width evenly: on a board 400 wide each must be 50, give or
        // take 0.5.
        EXPECT_NEAR(cell.width, board.width / 8, 0.5) << size << ": " << square << " follows the board";
      }
    }
    // Holds what stays the same whichever button row shows. The order gives the numbers in the
    // failure messages: 0 is the board, 1 and 2 the strips, 3 to 5 the back button, the settings
    // button and the turn label.
    std::vector<Rect> placed{board};
    for (const char* strip : {"StripTop", "StripBottom"}) placed.push_back(bounds(strip));
    // The turn message is a row over the whole turn row, centred: its label is what shows.
    for (const char* button : {"BackButton", "SettingsButton", "YourTurnText/Label your_turn"})
      placed.push_back(bounds(button));
    for (const char* row : rows) {
      // One row shows at a time, while the draw and en passant buttons are both forced on, so the
      // fullest arrangement is measured. The resize to the same shape then lays out what was
      // switched.
      for (const char* other : rows) find(other)->setActive(std::string(other) == row);
      find("DrawButton")->setActive(true);
      find("EnPassantButton")->setActive(true);
      resize(shape);
      std::vector<Rect> controls = placed;
      for (GameObject* button : find(row)->children())
        controls.push_back(platform::ui::rectOf(*button).worldBounds());
      controls.push_back(bounds("EnPassantButton"));
      for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(inside(controls[i], window))
            << size << " " << row << ": " << i << " " << describe(controls[i]);
        // Comparing only with earlier entries takes each pair once and never a control with
        // itself.
        for (size_t j = 0; j < i; ++j)
          EXPECT_FALSE(overlap(controls[i], controls[j]))
              << size << " " << row << ": " << i << " " << describe(controls[i]) << " over " << j << " "
              << describe(controls[j]);
      }
    }
    // The loop ended on the review row; the game's row has to be back before the controls are
    // measured below.
    find("GameButtons")->setActive(true);
    find("PuzzleButtons")->setActive(false);
    find("ReviewButtons")->setActive(false);
    if (shape.width > shape.height)
      EXPECT_GE(bounds("Controls").x, board.x + board.width) << size << ": the controls beside the board";
    else
      EXPECT_LE(bounds("Controls").y + bounds("Controls").height, board.y) << size << ": the controls below";
  }
}

// The captions under the game's row wrap within their buttons' places and keep a gap between them in
// every language (they ran together as one label in Russian).
TEST_F(GameScreenLayoutTest, TheGameRowsCaptionsKeepApartInEveryLanguage) {
  resize({400, 700});
  for (QmLanguage::Lang language : QmLanguage::getAllLanguages()) {
    chooseLanguage(language);
    frame();
    frame();
    const std::string id = QmLanguage::getLanguageId(language);
    std::vector<Rect> captions;
    for (const char* button : {"RestartButton/Label dialog_restart", "UndoButton/Label game_button_undo",
                               "HintButton/Label game_button_hint"}) {
      GameObject* label = find(button);
      ASSERT_NE(label, nullptr) << button;
      const auto& text = *label->getComponent<platform::ui::Text>();
      const Vec2 place = platform::ui::rectOf(*label).size();
      // The text is held within its label's rectangle here, and the rectangles are held apart
      // further down; only the two together show that the drawn words keep apart.
      EXPECT_LE(text.textBounds().width, place.x + 0.5f)
          << id << " " << button << " \"" << text.text() << "\"";
      EXPECT_LE(text.textBounds().height, place.y + 0.5f)
          << id << " " << button << " \"" << text.text() << "\"";
      captions.push_back(platform::ui::rectOf(*label).worldBounds());
    }
    // Right to left, the row runs the other way.
    std::sort(captions.begin(), captions.end(), [](const Rect& a, const Rect& b) { return a.x < b.x; });
    // Sorted by left edge, each caption needs comparing only with the one before it. The
    // comparison is strict, so captions that merely touch fail.
    for (size_t i = 1; i < captions.size(); ++i)
      EXPECT_LT(captions[i - 1].x + captions[i - 1].width, captions[i].x)
          << id << ": a gap before caption " << i;
  }
  chooseLanguage(QmLanguage::Lang::English);
}

}  // namespace

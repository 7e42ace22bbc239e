/*
 * Drives the board with simulated taps and drags, then checks what the owner is told, what the
 * squares show and how many sounds are asked for. The fixture turns the board's callbacks into
 * lines of text in one list, so a single comparison covers both the content and the order of the
 * calls. Time passes only when a test runs frames: a tap runs one, and a test that needs an
 * animated move or a shake to end runs 0.3 seconds of them.
 */
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "ChessGame/ChessCellHintObject.h"
#include "ChessGame/ChessPieceButton.h"
#include "ChessGame/ChessPromotionPanel.h"
#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "Quillmarsh/utils/fps/FpsContext.h"
#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace {

using tarnlock::Position;

class BoardInputTest : public BoardFixture {
 protected:
  // The base set-up goes first because it builds the scene that board() refers to.
  void SetUp() override {
    BoardFixture::SetUp();
    board().onPlayAtStarted = [this](const tarnlock::Move& move, const tarnlock::Fen&) {
      events_.push_back("started " + move.toEngineString());
    };
    board().onPlayAt = [this](const tarnlock::Move& move, const tarnlock::Fen&) {
      // The suffix tells a dropped move from a tapped one; the "started" line carries no such
      // mark.
      events_.push_back("played " + move.toEngineString() + (move.wasDragged ? " dragged" : ""));
    };
    // This callback is a list, so the test adds a listener, while the two above are single slots
    // that it fills.
    board().onPlayerMoveMade.push_back([this] { events_.push_back("user"); });
  }
  bool dotShown(const char* square) {
    return pieces().getCellObject(Position::fromString(square))->isMoveDotShown();
  }
  std::vector<std::string> events_;
};

TEST_F(BoardInputTest, TapThenTapPlaysTheMoveAnimatedAndTellsTheOwnerInOrder) {
  tap("e2");
  ASSERT_NE(widget("e2"), nullptr);
  EXPECT_TRUE(widget("e2")->isSelected());
  EXPECT_TRUE(dotShown("e3"));
  EXPECT_TRUE(dotShown("e4"));
  EXPECT_FALSE(dotShown("e5"));
  tap("e4");
  // One frame after the second tap the move has begun but not landed, so "played" is still missing
  // and the board reports the move as unfinished.
  EXPECT_EQ(events_, (std::vector<std::string>{"user", "started e2e4"}));
  EXPECT_FALSE(board().hasMoveFullyFinished());
  EXPECT_FALSE(dotShown("e4"));
  // At 120 frames a second this is about 36 frames, enough for the piece to land.
  frames(0.3);
  EXPECT_EQ(events_, (std::vector<std::string>{"user", "started e2e4", "played e2e4"}));
  EXPECT_TRUE(board().hasMoveFullyFinished());
  EXPECT_EQ(shown("e4"), 'P');
  EXPECT_EQ(shown("e2"), '.');
  // The en passant field is "-" although the pawn went two squares; no black pawn stands beside e4
  // to take it.
  EXPECT_EQ(board().getFen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
  // The piece landed on its cell.
  EXPECT_NEAR(platform::ui::rectOf(widget("e4")->gameObject()).worldBounds().center().x, centre("e4").x, 0.5);
}

TEST_F(BoardInputTest, ADragBegunOnThePieceImageDropsTheMoveAtOnce) {
  // The piece's picture takes no pointer: the point hit first is the cell beneath it, which owns the drag.
  const auto hits = ui_.raycastAll(centre("g1"));
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().graphic->gameObject().name(), "g1");
  ui_.pointerPressed(centre("g1"));
  frame();
  // A single movement of 30 is past the drag threshold, so the drag is under way after the next
  // frame.
  ui_.pointerMoved(centre("g1") + platform::ui::Vec2{0, 30});
  frame();
  auto* cell = pieces().getCellObject(Position::fromString("g1"));
  EXPECT_TRUE(cell->isDragging());
  EXPECT_TRUE(widget("g1")->IsHidden());
  EXPECT_TRUE(board()._dragPiece->gameObject().activeSelf());
  // The dragging cell itself stands in the list of frame rate requests. It must be gone again
  // after the drop, which the last check of this test looks at.
  const auto& requests = FpsContext::Instance();
  EXPECT_NE(std::find(requests.begin(), requests.end(), cell), requests.end());
  ui_.pointerMoved(centre("f3"));
  frame();
  ui_.pointerReleased(centre("f3"));
  frame();
  // Only one frame has run since the release, without the 0.3 seconds a tapped move is given: the
  // dropped move is finished without an animation.
  EXPECT_EQ(events_, (std::vector<std::string>{"user", "started g1f3", "played g1f3 dragged"}));
  EXPECT_EQ(shown("f3"), 'N');
  EXPECT_EQ(shown("g1"), '.');
  EXPECT_FALSE(board()._dragPiece->gameObject().activeSelf());
  EXPECT_FALSE(cell->isDragging());
  EXPECT_EQ(std::find(requests.begin(), requests.end(), cell), requests.end());
}

// The mouse's pointer shows the piece it drags under it; a finger would hide it, so a touch drag draws the
// piece above the finger, by the remote offset when that is on.
TEST_F(BoardInputTest, AMouseDragShowsThePieceUnderThePointerATouchAboveTheFinger) {
  struct Case {
    const char* what;
    bool touch;
    bool offsetEnabled;
    float piecesAbove;  // the dragged piece's centre above the pointer, in piece heights
  };
  // The mouse row has the remote offset switched on and still expects 0, which shows that the
  // setting does not reach a mouse drag.
  const Case cases[] = {
      {"mouse", false, true, 0},
      {"touch", true, false, 0.3f},
      {"touch with the remote offset", true, true, 1.5f},
  };
  for (const Case& c : cases) {
    QmPlayerPrefs::setOffsetEnabled(c.offsetEnabled);
    const platform::ui::Vec2 pointer = centre("b1") + platform::ui::Vec2{0, 30};
    ui_.pointerPressed(centre("b1"), 0, c.touch);
    frame();
    ui_.pointerMoved(pointer, c.touch);
    frame();
    ASSERT_TRUE(board()._dragPiece->gameObject().activeSelf()) << c.what;
    const platform::ui::Rect piece = platform::ui::rectOf(board()._dragPiece->gameObject()).worldBounds();
    // The piece on b1 is hidden during the drag but keeps its size, so it gives the unit of the
    // offset: at a height of 60, the factor 1.5 puts the dragged piece 90 above the pointer.
    const float height = platform::ui::rectOf(widget("b1")->gameObject()).worldBounds().height;
    EXPECT_NEAR(piece.center().x, pointer.x, 0.5) << c.what;
    EXPECT_NEAR(piece.center().y - pointer.y, c.piecesAbove * height, 0.5) << c.what;
    // Dropping on the starting square plays no move, so the next case finds the same position.
    ui_.pointerReleased(centre("b1"), 0, c.touch);
    frame();
  }
}

// A tap is the square's whatever stands on it between the press and the release: a piece that arrives
// (the computer's reply landing, the first position drawn) or leaves does not turn it into a press on one
// object and a release on another, which would be no tap at all.
TEST_F(BoardInputTest, ATapBelongsToItsSquareWhenThePieceOnItChangesMeanwhile) {
  struct Case {
    const char* name;
    const char* atPress;
    const char* atRelease;
  };
  const Case cases[] = {
      {"a piece arrives", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "4k3/8/8/8/4N3/8/8/4K3 w - - 0 1"},
      {"the piece leaves", "4k3/8/8/8/4N3/8/8/4K3 w - - 0 1", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list belongs to one case, and the callback holds a reference to it, so both are set anew
    // on each round.
    std::vector<Position> tapped;
    board().onTouchPosition = [&tapped](Position square) { tapped.push_back(square); };
    load(c.atPress);
    ui_.pointerPressed(centre("e4"));
    frame();
    // Changes the position while the pointer is still down. Exactly one tap on e4 must come out of
    // it.
    load(c.atRelease);
    ui_.pointerReleased(centre("e4"));
    frame();
    EXPECT_EQ(tapped, std::vector<Position>{Position::fromString("e4")});
  }
}

TEST_F(BoardInputTest, ADropOnItsOwnSquareKeepsTheSelectionAndOffTheBoardClearsIt) {
  drag(centre("e2"), centre("e2") + platform::ui::Vec2{0, 4});
  // Below the drag threshold nothing was dragged: it was a tap.
  EXPECT_TRUE(widget("e2")->isSelected());
  // The drag passes the threshold yet ends inside d2. The selection moves there from e2 and no
  // move is played.
  drag(centre("d2"), centre("d2") + platform::ui::Vec2{3, 20});
  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(widget("d2")->isSelected());
  EXPECT_FALSE(widget("e2")->isSelected());
  // The point lies near a corner of the screen, outside the board. The piece must be visible again
  // afterwards, since a drag hides it on its square.
  drag(centre("b1"), {5, 5});
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(pieces().findSelectedPosition(), Position::end());
  EXPECT_FALSE(widget("b1")->IsHidden());
}

TEST_F(BoardInputTest, ATakeIsMarkedByARingAndAMoveToAnEmptySquareByADot) {
  load("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1");
  tap("e4");
  // Gives the picture of a hint only while it is shown, and nullptr otherwise, so a hidden hint
  // that still holds the right picture does not pass.
  auto picture = [&](const char* square) {
    platform::GameObject* cell = &pieces().getCellObject(Position::fromString(square))->gameObject();
    auto* dot = Utils::findComponentRecursively<ChessCellHintObject>(cell);
    return dot != nullptr && dot->isShown() ? dot->_bg->sprite : nullptr;
  };
  EXPECT_EQ(picture("d5"), board()._captureDotMoveSprite.get());
  EXPECT_EQ(picture("e5"), board()._legalDotMoveSprite.get());
  // Without this check the two above would also pass if both pictures were the same or both were
  // missing.
  EXPECT_NE(board()._captureDotMoveSprite.get(), board()._legalDotMoveSprite.get());
}

TEST_F(BoardInputTest, RefusedTapsPlayASoundAndShakeTheSelectedPiece) {
  struct Case {
    const char* name;
    bool blackToMoveForUser;  // the user plays white while black is to move
    bool duringAnimation;
    const char* target;
  };
  const Case cases[] = {
      {"a legal target while a move animates", false, true, "e4"},
      {"an empty square outside the user's turn", true, false, "e5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.blackToMoveForUser ? "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1"
                              : tarnlock::Fen::startpos().toString());
    board().setUserMovePieceFromBoard(false, false);
    board().updatePlayableStateOfPiece();
    events_.clear();
    // Starts another piece's move and runs no frame to finish it, so the taps on e2 and e4 fall
    // within its animation.
    if (c.duringAnimation) board().playAt(board().getMoveFromEngineString("g1f3"), true, false, true);
    tap("e2");
    // Read after the first tap, so that only the sound of the refused second tap is counted.
    const int before = sounds_;
    tap(c.target);
    EXPECT_EQ(sounds_, before + 1);
    EXPECT_TRUE(widget("e2")->isShaking());
    EXPECT_EQ(events_, std::vector<std::string>{});
    // The shake ends by itself within this time; no further input is needed.
    frames(0.3);
    EXPECT_FALSE(widget("e2")->isShaking());
  }
}

TEST_F(BoardInputTest, AnEmptyIllegalSquareDuringTheUsersTurnDeselectsSilently) {
  tap("e2");
  const int before = sounds_;
  // A pawn on e2 reaches e3 or e4, so e6 is no target. Unlike the refusals in the test above, this
  // tap comes in the user's own turn and only drops the selection.
  tap("e6");
  EXPECT_EQ(sounds_, before);
  EXPECT_FALSE(widget("e2")->isSelected());
  EXPECT_FALSE(widget("e2")->isShaking());
}

TEST_F(BoardInputTest, ADropDuringTheOpponentsTurnIsRefused) {
  board().setUserMovePieceFromBoard(false, false);
  board().playAt(board().getMoveFromEngineString("e2e4"), false, false, false);
  frame();
  // White's pieces stay draggable while black is to move; the drop is refused.
  const int before = sounds_;
  // The pawn's step to d4 would be legal on white's turn, so the refusal can only come from the
  // side to move.
  drag(centre("d2"), centre("d4"));
  EXPECT_EQ(shown("d2"), 'P');
  EXPECT_EQ(sounds_, before + 1);
  EXPECT_TRUE(widget("d2")->isShaking());
}

TEST_F(BoardInputTest, PromotionWaitsForTheChooserWithTheQueenPreselected) {
  load("7k/P7/8/8/8/8/8/K7 w - - 0 1");
  ChessPromotionPanel& panel = *board()._chessPromotionPanel;
  tap("a7");
  tap("a8");
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_TRUE(panel._queen->isSelected());
  EXPECT_EQ(panel.getPromotedPiece(), tarnlock::Piece::Queen());
  // Reaching a8 opens the chooser but tells the owner nothing; the move is reported after OK.
  EXPECT_TRUE(events_.empty());
  // Choosing the knight by a tap, then OK.
  const auto knight = platform::ui::rectOf(panel._knight->gameObject()).worldBounds().center();
  // The buttons are not squares, so the pointer is sent to their centres directly instead of
  // through tap().
  ui_.pointerPressed(knight);
  ui_.pointerReleased(knight);
  frame();
  EXPECT_TRUE(panel._knight->isSelected());
  EXPECT_FALSE(panel._queen->isSelected());
  const auto ok = platform::ui::rectOf(panel._okButton->gameObject()).worldBounds().center();
  ui_.pointerPressed(ok);
  ui_.pointerReleased(ok);
  frame();
  frames(0.3);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_EQ(events_, (std::vector<std::string>{"user", "started a7a8n", "played a7a8n"}));
  EXPECT_EQ(shown("a8"), 'N');
  // Reopened (for a promotion by a drop), the queen is chosen again.
  load("7k/P7/8/8/8/8/8/K7 w - - 0 1");
  events_.clear();
  drag(centre("a7"), centre("a8"));
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_TRUE(panel._queen->isSelected());
  EXPECT_FALSE(panel._knight->isSelected());
  panel.onOkClicked();
  frames(0.3);
  // The move came from a drop, yet it ends without the " dragged" mark and is given time to
  // animate, like a tapped one.
  EXPECT_EQ(events_, (std::vector<std::string>{"user", "started a7a8q", "played a7a8q"}));
}

TEST_F(BoardInputTest, ThePromotionOkIsDroppedWhenTheMoveIsNoLongerLegal) {
  load("7k/P7/8/8/8/8/8/K7 w - - 0 1");
  tap("a7");
  tap("a8");
  // If the panel were not open, the OK below would prove nothing, so the test stops here.
  ASSERT_TRUE(board()._chessPromotionPanel->gameObject().activeSelf());
  // The owner moved the position on meanwhile (an undo, a new game).
  load("7k/8/8/8/8/8/P7/K7 w - - 0 1");
  // The waiting move is a7a8, but the pawn now stands on a2. OK must neither report a move nor
  // touch the new position.
  board()._chessPromotionPanel->onOkClicked();
  frames(0.3);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(board().getFen(), "7k/8/8/8/8/8/P7/K7 w - - 0 1");
}

TEST_F(BoardInputTest, ADragEndAfterTheDraggedPieceWasTakenStillEndsTheCellsDrag) {
  load("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1");
  board().setUserMovePieceFromBoard(false, false);
  board().updatePlayableStateOfPiece();
  // The user drags the e4 pawn while the opponent's queued reply takes it.
  load("4k3/8/8/3p4/4P3/8/8/4K3 b - - 0 1");
  board().setUserMovePieceFromBoard(false, false);
  board().updatePlayableStateOfPiece();
  auto* cell = pieces().getCellObject(Position::fromString("e4"));
  // Without the release the pointer stays down over e5, and the drag is still open when the reply
  // arrives.
  drag(centre("e4"), centre("e5"), false);
  ASSERT_TRUE(cell->isDragging());
  board().playAt(board().getMoveFromEngineString("d5e4"), true, true, false);
  // Checked before any frame runs: the capture itself takes the dragged picture away.
  EXPECT_FALSE(board()._dragPiece->gameObject().activeSelf());
  // The late release finds its piece gone and must still close the drag and withdraw the cell's
  // frame rate request.
  ui_.pointerReleased(centre("e5"));
  frame();
  EXPECT_FALSE(cell->isDragging());
  const auto& requests = FpsContext::Instance();
  EXPECT_EQ(std::find(requests.begin(), requests.end(), cell), requests.end());
  // It takes taps again.
  tap("e1");
  EXPECT_TRUE(widget("e1")->isSelected());
}

TEST_F(BoardInputTest, TheBoardTakesTapsAgainAfterAnOverlayClosed) {
  platform::ui::EventSystem* events = nullptr;
  // The event system sits on one of the scene's root objects, so the roots are searched for it.
  for (platform::GameObject* root : scene_.rootObjects()) {
    if (auto* found = root->getComponent<platform::ui::EventSystem>()) events = found;
  }
  ASSERT_NE(events, nullptr);
  // The screen switches input off while its settings overlay is open, and hides while another shows.
  events->setEnabled(false);
  tap("e2");
  EXPECT_FALSE(widget("e2")->isSelected());
  // Input is back on before the screen is hidden, so the second half tests hiding and showing
  // alone.
  events->setEnabled(true);
  ASSERT_NE(board().handler(), nullptr);
  board().handler()->Hide();
  frame();
  EXPECT_FALSE(board().IsActive());
  board().handler()->Show();
  frame();
  EXPECT_TRUE(board().IsActive());
  tap("e2");
  EXPECT_TRUE(widget("e2")->isSelected());
  tap("e4");
  frames(0.3);
  EXPECT_EQ(shown("e4"), 'P');
}

TEST_F(BoardInputTest, OnTheSettingsScreenTheBoardFollowsTheMovableAndMovesSettings) {
  QmSceneManager::currentSceneIndex = QmSceneManager::scene_Settings;
  QmPlayerPrefs::setHighlightingPiecesWithMoves(false);
  QmPlayerPrefs::setShowingPieceMove(true);
  frame();
  // A frame has already run with the setting off. The board must notice the change by itself in
  // the next frame, as no method of it is called.
  QmPlayerPrefs::setHighlightingPiecesWithMoves(true);
  frame();
  // White's pieces that can move show it: the pawns and the knights.
  EXPECT_TRUE(widget("b1")->isShowingSelection());
  EXPECT_TRUE(widget("e2")->isShowingSelection());
  // The king is shut in by its own pieces in the starting position, so it has no move to show.
  EXPECT_FALSE(widget("e1")->isShowingSelection());
  // Showing that a piece can move is separate from being selected.
  EXPECT_FALSE(widget("b1")->isSelected());
  QmPlayerPrefs::setHighlightingPiecesWithMoves(false);
  frame();
  EXPECT_FALSE(widget("b1")->isShowingSelection());
  tap("e2");
  // The pawn stays selected while its dots are switched off, so they come back with the setting
  // and need no second tap.
  QmPlayerPrefs::setShowingPieceMove(false);
  frame();
  EXPECT_FALSE(dotShown("e4"));
  QmPlayerPrefs::setShowingPieceMove(true);
  frame();
  EXPECT_TRUE(dotShown("e4"));
  // The index is static and outlives the test. The checks above are all EXPECT, which do not leave
  // the function on failure, so this reset is still reached.
  QmSceneManager::currentSceneIndex = -1;
}

}  // namespace

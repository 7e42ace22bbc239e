/*
 * Plays moves on a live board by taps, by engine strings and through the computer's queue, then
 * checks the pieces, callbacks, marks and captured-piece strips that result. A move changes the
 * position when it starts, while its animation runs on over later frames. The tests therefore step
 * time in two sizes: a few hundredths of a second to catch pieces in flight, and 0.2 or 0.3 to see
 * them landed. Loading a position cuts across this path, dropping a queued move and leaving an
 * unfinished one unreported. When an owner has set the request callback, taps and queued moves are
 * passed to it instead of being played.
 */
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "ChessGame/ChessPiecesEaten.h"
#include "platform/ui/Text.h"
#include "scenes/theme/Theme.h"

namespace {

using tarnlock::Position;

class BoardMovesTest : public BoardFixture {
 protected:
  // Calls playAt directly, so the move goes past the taps, the computer's queue and the owner's
  // request.
  void play(const std::string& uci, bool animate = true) {
    board().playAt(board().getMoveFromEngineString(uci), true, true, animate);
  }
  // During a move the widget already belongs to the destination square, so x("f1") tells where the
  // rook on its way to f1 is now, not where it will stand.
  float x(const char* square) {
    return platform::ui::rectOf(widget(square)->gameObject()).worldBounds().center().x;
  }
};

TEST_F(BoardMovesTest, CastlingMovesTheRookAnimatedBesideTheKing) {
  load("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  tap("e1");
  tap("g1");
  frames(0.05);
  // Both are on their way at once.
  EXPECT_GT(x("f1"), centre("f1").x + 1);
  // The rook comes from h1 and is still to the right of f1, while the king comes from e1 and is
  // still to the left of g1. The margin of 1 keeps rounding from passing as movement.
  EXPECT_LT(x("g1"), centre("g1").x - 1);
  frames(0.3);
  EXPECT_EQ(shown("g1"), 'K');
  EXPECT_EQ(shown("f1"), 'R');
  EXPECT_EQ(shown("h1"), '.');
  EXPECT_NEAR(x("f1"), centre("f1").x, 0.5);
  // Castling is written as the king's own two-square step; the rook's move from a8 to d8 follows
  // from it.
  play("e8c8");
  frames(0.3);
  EXPECT_EQ(shown("c8"), 'k');
  EXPECT_EQ(shown("d8"), 'r');
  EXPECT_EQ(shown("a8"), '.');
}

TEST_F(BoardMovesTest, EnPassantEmptiesTheTakenPawnsSquareAtOnce) {
  load("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  tap("e5");
  tap("d6");
  // No frame has run since the second tap, so the square is emptied by the move itself and not by
  // the end of the animation. It needs clearing of its own because the capturing pawn lands on d6,
  // not on d5.
  EXPECT_EQ(shown("d5"), '.');
  frames(0.3);
  EXPECT_EQ(shown("d6"), 'P');
  EXPECT_EQ(shown("e5"), '.');
}

TEST_F(BoardMovesTest, ACaptureKeepsTheTakenPieceDimmedUnderTheArrivingOneUntilItLands) {
  load("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1");
  play("e4d5");
  frames(0.05);
  platform::GameObject* killed = nullptr;
  for (platform::GameObject* child : pieces().getCellGameObject(Position::fromString("d5"))->children()) {
    if (child->name() == "ChessPieceKilled") killed = child;
  }
  ASSERT_NE(killed, nullptr);
  EXPECT_FLOAT_EQ(killed->getComponent<ChessPieceObject>()->image()->color.a, 0.6f);
  frames(0.3);
  EXPECT_EQ(shown("d5"), 'P');
  // The cell is searched again by name, because the pointer found earlier may no longer lead to a
  // live object.
  for (platform::GameObject* child : pieces().getCellGameObject(Position::fromString("d5"))->children())
    EXPECT_NE(child->name(), "ChessPieceKilled");
}

TEST_F(BoardMovesTest, AMoveDuringAnAnimationCompletesTheEarlierOneFirst) {
  std::vector<std::string> events;
  board().onPlayAtStarted = [&](const tarnlock::Move& m, const tarnlock::Fen&) {
    events.push_back("started " + m.toEngineString());
  };
  board().onPlayAt = [&](const tarnlock::Move& m, const tarnlock::Fen&) {
    // The suffix would show up in the expected list if the callback ran before the board counted
    // the move as finished.
    events.push_back("played " + m.toEngineString() + (board().hasMoveFullyFinished() ? "" : " unfinished"));
  };
  play("e2e4");
  frames(0.03);
  play("e7e5");
  // The new move's start is reported before the end of the one it cuts short, so a listener cannot
  // assume that started and played events come in pairs.
  EXPECT_EQ(events, (std::vector<std::string>{"started e2e4", "started e7e5", "played e2e4"}));
  // The first piece landed at once; the second still moves.
  EXPECT_NEAR(x("e4"), centre("e4").x, 0.5);
  EXPECT_TRUE(board().hasMoveFullyFinished());
  frames(0.3);
  EXPECT_EQ(events.back(), "played e7e5");
  EXPECT_EQ(shown("e5"), 'p');
}

TEST_F(BoardMovesTest, AMoveCutShortByANewPositionIsNotReported) {
  std::vector<std::string> played;
  board().onPlayAt = [&](const tarnlock::Move& m, const tarnlock::Fen&) {
    played.push_back(m.toEngineString());
  };
  play("e2e4");
  frames(0.03);
  // The new position arrives while the pawn is still on its way to e4, so the move has neither
  // landed nor been reported at this point.
  board().setFen(tarnlock::Fen::startpos().toString());
  frames(0.3);
  EXPECT_TRUE(played.empty()) << "the move belongs to the position left";
  EXPECT_TRUE(board().hasMoveFullyFinished());
  EXPECT_EQ(shown("e2"), 'P');
  EXPECT_EQ(shown("e4"), '.');
  // Dropping one report must not silence the board for good, which a move on the new position
  // shows.
  play("d2d4");
  frames(0.3);
  EXPECT_EQ(played, std::vector<std::string>{"d2d4"}) << "the next move is reported";
}

TEST_F(BoardMovesTest, CheckMarksTheKingAndItsAttackerAndMateMarksThemMated) {
  load("rnbqkbnr/pppp1ppp/8/4p3/8/5P2/PPPPP1PP/RNBQKBNR w KQkq - 0 2");
  play("g2g4");
  frames(0.3);
  play("d8h4");
  frames(0.3);
  EXPECT_TRUE(widget("e1")->isCheckedMate());
  EXPECT_TRUE(widget("h4")->isCheckedMate());
  // Mate takes the place of the check mark and is not added to it, so the two states have to be
  // asked for separately.
  EXPECT_FALSE(widget("e1")->isChecked());

  load("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
  play("a1a8");
  frames(0.3);
  EXPECT_TRUE(widget("e8")->isChecked());
  EXPECT_TRUE(widget("a8")->isChecked());
  EXPECT_FALSE(widget("e1")->isChecked());
  // The next move clears the marks; a loaded position in check shows none.
  play("e8e7");
  frames(0.3);
  EXPECT_FALSE(widget("e7")->isChecked());
  // The rook on e1 attacks e8 along the open file, so this is a check by the rules. The missing
  // mark shows that marks come from playing a move and not from the position itself.
  load("4k3/8/8/8/8/8/8/4RK2 b - - 0 1");
  EXPECT_FALSE(widget("e8")->isChecked());
}

TEST_F(BoardMovesTest, TheStripsShowTheCapturedPiecesAndTheLead) {
  struct Case {
    const char* fen;
    const char* bottomScore;  // white's lead (the pieces white took)
    const char* topScore;
    int bottomShown, topShown;
  };
  // The lead is the value of the pieces lost by one side less that of the other. In the third row
  // black lacks a queen (9) and white a rook and a pawn (5 + 1), which gives +3 with one and two
  // widgets. In the promotion row the extra queen is not credited to white: the missing pawn alone
  // gives the top strip +1. In the last row each side has lost 8 pawns and 7 pieces, hence 15.
  const Case cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "", "", 0, 0},
      {"rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "+9", "", 1, 0},
      {"rnb1kbnr/pppppppp/8/8/8/8/PPPPPPP1/RNBQKBN1 w Qkq - 0 1", "+3", "", 1, 2},
      // A promoted queen: white's pawn count fell, its queen count rose.
      {"rnbqkbnr/pppppppp/8/3Q4/8/8/1PPPPPPP/RNBQKBNR w KQkq - 0 1", "", "+1", 0, 1},
      // Everything but the kings lost: every placed widget shows, and the leads cancel out.
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "", "", 15, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    load(c.fen);
    auto count = [](const ChessPiecesEaten& strip) {
      int n = 0;
      for (platform::GameObject* child : strip.gameObject().children()) {
        // The score text is a child of the strip too, so children without a piece component are
        // passed over. Widgets of pieces not yet taken are present but inactive.
        if (child->getComponent<ChessPieceObject>() != nullptr && child->activeSelf()) ++n;
      }
      return n;
    };
    EXPECT_EQ(view_.stripBottom->scoreText()->text(), c.bottomScore);
    EXPECT_EQ(view_.stripTop->scoreText()->text(), c.topScore);
    EXPECT_EQ(count(*view_.stripBottom), c.bottomShown);
    EXPECT_EQ(count(*view_.stripTop), c.topShown);
  }
  // The bottom strip holds black pieces (white's prisoners).
  load("rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  for (platform::GameObject* child : view_.stripBottom->gameObject().children()) {
    auto* w = child->getComponent<ChessPieceObject>();
    if (w != nullptr && child->activeSelf()) {
      EXPECT_EQ(w->getPiece(), tarnlock::Piece::queen());
    }
  }
}

TEST_F(BoardMovesTest, CapturedPiecesLineUpInTheirOrderBeforeTheLead) {
  // Each capture shows a widget for the first time.
  for (const char* move : {"e2e4", "d7d5", "e4d5", "d8d5", "b1c3", "d5a2", "a1a2"}) {
    play(move);
    frames(0.2);
  }
  std::vector<std::pair<char, platform::ui::Rect>> shown;
  for (platform::GameObject* child : view_.stripBottom->gameObject().children()) {
    auto* w = child->getComponent<ChessPieceObject>();
    if (w != nullptr && child->activeSelf())
      shown.emplace_back(w->getPiece().toChar(), platform::ui::rectOf(*child).worldBounds());
  }
  ASSERT_EQ(shown.size(), 2u);
  // The pawn was taken on d5 before the queen fell on a2, yet the queen comes first, so the order
  // does not follow the time of capture.
  EXPECT_EQ(shown[0].first, 'q');
  EXPECT_EQ(shown[1].first, 'p');
  const platform::ui::Rect strip = platform::ui::rectOf(view_.stripBottom->gameObject()).worldBounds();
  const platform::ui::Rect score =
      platform::ui::rectOf(view_.stripBottom->scoreText()->gameObject()).worldBounds();
  // The first piece opens the strip, inside the margin of its band.
  EXPECT_GT(shown[0].second.x, strip.x);
  EXPECT_LE(shown[0].second.x, strip.x + theme::kSpacing1);
  // Each right edge may touch the next left edge but not pass it, which rules out overlap as well
  // as a wrong order.
  EXPECT_LE(shown[0].second.x + shown[0].second.width, shown[1].second.x);
  EXPECT_LE(shown[1].second.x + shown[1].second.width, score.x);
  // White took a queen and a pawn, worth 10, and black took two pawns, so the lead is 8.
  EXPECT_EQ(view_.stripBottom->scoreText()->text(), "+8");
}

TEST_F(BoardMovesTest, AnInvalidPositionIsRefusedOnceAndTheBoardKeepsItsOwn) {
  const std::string before = board().getFen();
  const int loads = board().numSetFens;
  // Writing the field does nothing by itself; a following frame notices the change and tries to
  // load it.
  board().fen = "not a position";
  frames(0.1);
  EXPECT_EQ(board().getFen(), before);
  // The counter includes refused attempts. Several frames pass in 0.1 seconds, so a rise of
  // exactly one shows that the bad text is not tried again on each of them.
  EXPECT_EQ(board().numSetFens, loads + 1);
  EXPECT_EQ(shown("e1"), 'K');
}

TEST_F(BoardMovesTest, AQueuedComputerMoveIsPlayedNextFrameOnlyWhenStillLegal) {
  std::vector<std::string> played;
  board().onPlayAt = [&](const tarnlock::Move& m, const tarnlock::Fen&) {
    played.push_back(m.toEngineString());
  };
  board().enginePlayAt("e2e4", 3);
  EXPECT_TRUE(board().hasNextMove());
  frames(0.3);
  EXPECT_EQ(played, std::vector<std::string>{"e2e4"});
  EXPECT_TRUE(board()._gridCells->getCellObject(Position::fromString("e4"))->isYellowHintShown());
  // Black is to move now: a queued white move is stale.
  board().enginePlayAt("d2d4", 3);
  frames(0.3);
  EXPECT_EQ(played, std::vector<std::string>{"e2e4"});
  // Loading a position drops a queued move.
  board().enginePlayAt("e7e5", 3);
  board().setFen(tarnlock::Fen::startpos().toString());
  EXPECT_FALSE(board().hasNextMove());
  // A move string that cannot be used is refused by a throw at the call itself, not left in the
  // queue for the next frame.
  EXPECT_THROW(board().enginePlayAt("0000", 3), std::runtime_error);
}

// With an owner, the board asks: the user's move and the computer's queued one change nothing until the
// owner plays them.
TEST_F(BoardMovesTest, AnOwnerIsAskedForEveryMoveAndTheBoardPlaysOnlyWhatItOrders) {
  struct Request {
    std::string move;
    bool highlight, animate;
  };
  std::vector<Request> asked;
  board().onMoveRequest = [&](const tarnlock::Move& m, bool highlight, bool animate) {
    asked.push_back({m.toEngineString(), highlight, animate});
  };
  const std::string start = tarnlock::Fen::startpos().toString();
  tap("e2");
  tap("e4");
  // The tapped e2e4 has been asked for but not played, so white is still to move on the old
  // position and e2e3 is legal as well.
  board().enginePlayAt("e2e3", 3);
  frames(0.3);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].move, "e2e4");
  EXPECT_TRUE(asked[0].animate) << "a tapped move moves";
  EXPECT_EQ(asked[1].move, "e2e3");
  EXPECT_TRUE(asked[1].highlight) << "the computer's move is always marked";
  EXPECT_EQ(board().getFen(), start) << "nothing played unasked";
  EXPECT_EQ(shown("e2"), 'P');
  // The owner hands back the highlight and animate values it was given, so the move looks as the
  // board had requested.
  board().playAt(board().getMoveFromEngineString(asked[0].move), asked[0].highlight, true, asked[0].animate);
  frames(0.3);
  EXPECT_EQ(shown("e4"), 'P');
  EXPECT_EQ(shown("e2"), '.');
}

TEST_F(BoardMovesTest, TheDumpWritesTheBoardsPathAndPosition) {
  std::vector<std::string> lines;
  board().addDumpLines(lines);
  EXPECT_EQ(lines, std::vector<std::string>{"board /BoardTest/BoardScreen/BoardArea/BoardView/ChessBoard " +
                                            tarnlock::Fen::startpos().toString()});
}

// The dump shows the new position as soon as a move starts; while it is still on its way (queued for the
// next frame or animating) a second line says so, and the board takes the user's next move only after.
TEST_F(BoardMovesTest, TheDumpSaysWhileAMoveIsOnItsWay) {
  const std::string moving = "moving /BoardTest/BoardScreen/BoardArea/BoardView/ChessBoard";
  auto dumped = [this] {
    std::vector<std::string> lines;
    board().addDumpLines(lines);
    return lines;
  };
  board().enginePlayAt("e2e4", 3);
  EXPECT_EQ(dumped().back(), moving) << "queued";
  frame();
  EXPECT_FALSE(board().hasMoveFullyFinished());
  EXPECT_EQ(dumped().back(), moving) << "animating, on the new position";
  // This is the fourth rank with the pawn on e4: four empty squares, the pawn, three empty
  // squares.
  EXPECT_NE(dumped().front().find("4P3"), std::string::npos);
  frames(0.3);
  EXPECT_EQ(dumped().size(), 1u) << "landed";
  play("e7e5", false);
  EXPECT_EQ(dumped().size(), 1u) << "a move played at once is never on its way";
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChessGame/screen/GameScreenFixture.h"

namespace gamescreen {
namespace {

using tarnlock::Position;

constexpr const char* kOutOfBook = "k7/8/8/8/8/8/1R6/K7 w - - 0 40";

std::vector<std::string> recorded(const ChessGameObject& game) {
  std::vector<std::string> moves;
  for (const tarnlock::Move& move : game._moves()) moves.push_back(move.toEngineString());
  return moves;
}

// A move still on its way (animating, or landed and waiting for its turn checks) when the user restarts or
// takes back a turn: the game holds every move the board has played, so a restart leaves them all and an
// undo takes back the user's turn as the board shows it; nothing of the game left lands in the next.
TEST_F(GameScreenTest, AMoveOnItsWayWhenTheGameStartsOverIsNotRecordedIntoIt) {
  enum class Stage { animating, landed, replyLanded };
  enum class Command { restart, undo };
  struct Case {
    const char* name;
    std::vector<const char*> before;  // the user's earlier moves, each answered
    const char* move;                 // the user's move on its way, from and to
    Stage stage;
    Command command;
    std::vector<std::string> expected;  // the record once the computer has answered
  };
  const Case cases[] = {
      {"restart while the user's move animates", {}, "b2b3", Stage::animating, Command::restart, {}},
      {"restart once the user's move landed", {}, "b2b3", Stage::landed, Command::restart, {}},
      {"restart once the reply landed", {}, "b2b3", Stage::replyLanded, Command::restart, {}},
      // The computer is to move: only the user's move goes, and no reply follows it.
      {"undo once the user's move landed", {"b2b3"}, "b3b4", Stage::landed, Command::undo, {"b2b3", "a8a7"}},
      {"undo once the reply landed", {"b2b3"}, "b3b4", Stage::replyLanded, Command::undo, {"b2b3", "a8a7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script_.replies = {"a8a7", "a7a8"};
    open(1, 5, kOutOfBook);
    for (const char* move : c.before) {
      userMove(std::string(move, 2).c_str(), move + 2);
      awaitUserTurn();
    }
    const std::string move(c.move);
    board().touchPosition(Position::fromString(move.substr(0, 2)), true);
    board().touchPosition(Position::fromString(move.substr(2, 2)), true);
    frame();
    if (c.stage != Stage::animating) {
      for (double t = 0; t < 10 && !board().hasMoveFullyFinished(); t += kFrame) frame();
    }
    if (c.stage == Stage::replyLanded) {
      // The user's move recorded, the computer's reply landing in the frame it is played.
      for (double t = 0; t < 10 && !(board().isWhiteTurn() && board().hasMoveFullyFinished()); t += kFrame)
        frame();
    }
    ASSERT_TRUE(c.stage == Stage::animating || board().hasMoveFullyFinished());
    ASSERT_EQ(game()._moves().size(), c.before.size() * 2 + (c.stage == Stage::replyLanded ? 2 : 1))
        << "the game holds the moves the board played";
    if (c.command == Command::restart)
      game().onGameResetYes();
    else
      game().onUndoButtonInfinite();
    awaitUserTurn();
    EXPECT_EQ(recorded(game()), c.expected);
    // A restart starts from the standard position.
    tarnlock::ChessBoard replay =
        game().initialFen.empty() ? tarnlock::ChessBoard() : tarnlock::ChessBoard(tarnlock::Fen(kOutOfBook));
    for (const tarnlock::Move& played : game()._moves()) replay.playAt(played, true);
    EXPECT_EQ(replay.toFenString(), board().getFen()) << "the record is the board's game";
    game().Hide();
    frame();
  }
}

}  // namespace
}  // namespace gamescreen

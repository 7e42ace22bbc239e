/*
 * Listens to the sound manager while moves are played on the board screen and compares the names
 * it is asked for, in their order, with an expected list. take() empties the list as it returns
 * it, so a check covers what was heard since the last take().
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ChessGame/screen/GameScreenFixture.h"

namespace gamescreen {
namespace {

using Heard = std::vector<std::string>;

// The game screen with an ear on its sound manager: the names of the sounds asked for, in order.
class GameSoundsTest : public GameScreenTest {
 protected:
  Heard take() { return std::exchange(heard_, {}); }

  // Declared before the listener that writes into it, so it is built first and destroyed last.
  Heard heard_;
  AudioManager::Listener ear_{[this](std::string_view name) { heard_.emplace_back(name); }};
};

TEST_F(GameSoundsTest, TheUsersMoveSoundsByWhatItDoesAndAnEndSoundsItsResult) {
  struct Case {
    const char* name;
    const char* fen;
    const char* from;
    const char* to;
    Heard heard;
  };
  // A check replaces the sound of the move or capture, and a result sounds after it. In the last
  // case the king takes the rook, and king and knight cannot mate a bare king.
  const Case cases[] = {
      {"quiet move", "k7/8/8/8/8/8/1R6/K7 w - - 0 40", "b2", "b3", {"movePiece"}},
      {"capture", "k7/8/8/8/8/1p6/1R6/K7 w - - 0 40", "b2", "b3", {"pieceCapture"}},
      {"check", "k7/8/8/8/8/8/1R6/K7 w - - 0 40", "b2", "a2", {"check"}},
      {"capture with check", "k7/8/8/8/8/8/pR6/K7 w - - 0 40", "b2", "a2", {"check"}},
      {"mate wins", "k7/8/1K6/8/8/8/8/7R w - - 0 40", "h1", "h8", {"check", "win"}},
      {"last piece taken draws", "k7/8/8/8/8/8/1r6/KN6 w - - 0 40", "a1", "b2", {"pieceCapture", "draw"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmPlayerPrefs::deleteAll();
    open(1, 5, c.fen);
    take();
    userMove(c.from, c.to);
    EXPECT_EQ(take(), c.heard);
    game().Hide();
    frame();
  }
}

TEST_F(GameSoundsTest, ARefusedTapFailsAndTheComputersMateLoses) {
  // Once b2b3 is played the rook mates on a1: the king's own pawns on f2, g2 and h2 shut it in.
  script_.replies = {"a8a1"};
  open(1, 5, "r5k1/8/8/8/8/8/1P3PPP/6K1 w - - 0 30");
  userMove("b2", "b3");
  ASSERT_FALSE(game().isUserTurn());
  take();
  // While the computer thinks: the user's piece is selected, then an empty square is tapped.
  board().touchPosition(tarnlock::Position::fromString("g2"), true);
  board().touchPosition(tarnlock::Position::fromString("e4"), true);
  EXPECT_EQ(take(), (Heard{"fail"}));
  awaitUserTurn();
  frames(2);
  EXPECT_EQ(game()._gameFinished, GameEndRules::YOU_LOSE);
  EXPECT_EQ(take(), (Heard{"check", "lose"}));
}

}  // namespace
}  // namespace gamescreen

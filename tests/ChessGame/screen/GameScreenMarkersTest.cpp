/*
 * Brings games and puzzles to chosen moments and checks which marks the screen then shows: the en
 * passant button and its explanation, the turn marker with the way the board is turned, and the
 * faces of the autoplay button. movesOf builds the record of a game to be continued, so a case can
 * begin just before or just after a capture. The tests read the controller's widgets directly, and
 * the tables reopen the same screen for each case after wiping the player store.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ChessGame/screen/GameScreenFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace gamescreen {
namespace {

// The moves of `line` played from `fen` (the start position when empty).
std::vector<tarnlock::Move> movesOf(const std::string& fen, const std::vector<std::string>& line) {
  tarnlock::ChessBoard board =
      fen.empty() ? tarnlock::ChessBoard() : tarnlock::ChessBoard(tarnlock::Fen(fen));
  std::vector<tarnlock::Move> moves;
  for (const std::string& text : line) {
    // A move text has its meaning on the board it is played from: e5d6 is a capture en passant
    // because d7d5 was the move before. So each text is read and its move played before the next
    // is read.
    moves.push_back(board.getMoveFromEngineString(text));
    board.playAt(moves.back(), true);
  }
  return moves;
}

class GameScreenMarkersTest : public GameScreenTest {
 protected:
  bool enPassantButtonShown() { return game()._enPassantButton->activeSelf(); }
};

TEST_F(GameScreenMarkersTest, TheEnPassantButtonShowsAfterACaptureEnPassantOfEitherSideOrTheUsersBefore) {
  enum class Then { nothing, undo, restart };
  enum class Setting { none, switchOff, drawButton };
  struct Case {
    const char* name;
    int color;  // the user's side
    const char* fen;
    std::vector<std::string> record;  // a continued game's moves; none for a new game
    std::vector<std::string> replies;
    const char* userMove;  // from and to, played at the user's turn
    bool reply;            // the computer answers the user's move before the button is looked at
    Setting setting;
    Then then;
    bool shown;
  };
  // Black's d-pawn passes White's e-pawn; the white rook or the black queen decides who is behind.
  constexpr const char* kUserAhead = "4k3/3p4/8/4P3/8/8/8/R3K3 b - - 0 1";
  // The two positions differ in the rook and the queen alone, so the same d7d5, e5d6 gives
  // different results by the material.
  constexpr const char* kUserBehind = "q3k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1";
  // Four moves, with White to take on d6; the other record ends with such a capture, so there
  // Black is to move.
  const std::vector<std::string> passedByBlack{"e2e4", "a7a6", "e4e5", "d7d5"};
  const std::vector<std::string> takenByWhite{"e2e4", "g8f6", "e4e5", "d7d5", "e5d6"};
  // The button outlasts the computer's reply to the user's capture but goes with the user's own
  // next move: after takenByWhite it shows on opening, and b8c6 clears it.
  const Case cases[] = {
      {"continued after the computer's capture",
       -1,
       "",
       takenByWhite,
       {},
       nullptr,
       false,
       Setting::none,
       Then::nothing,
       true},
      {"the user's capture", 1, "", passedByBlack, {}, "e5d6", false, Setting::none, Then::nothing, true},
      {"the user's capture, then the computer's reply",
       1,
       "",
       passedByBlack,
       {},
       "e5d6",
       true,
       Setting::none,
       Then::nothing,
       true},
      {"the computer's capture, then the user's move",
       -1,
       "",
       takenByWhite,
       {},
       "b8c6",
       false,
       Setting::none,
       Then::nothing,
       false},
      {"a capture that is not en passant",
       1,
       "",
       {"e2e4", "d7d5"},
       {},
       "e4d5",
       false,
       Setting::none,
       Then::nothing,
       false},
      {"a new game's capture", 1, kUserAhead, {}, {"d7d5"}, "e5d6", true, Setting::none, Then::nothing, true},
      {"the draw countdown on",
       1,
       kUserBehind,
       {},
       {"d7d5"},
       "e5d6",
       true,
       Setting::none,
       Then::nothing,
       false},
      {"the explanation switched off",
       1,
       "",
       passedByBlack,
       {},
       "e5d6",
       false,
       Setting::switchOff,
       Then::nothing,
       false},
      {"the draw offer showing",
       1,
       "",
       passedByBlack,
       {},
       "e5d6",
       false,
       Setting::drawButton,
       Then::nothing,
       false},
      {"undone", 1, "", passedByBlack, {}, "e5d6", true, Setting::none, Then::undo, false},
      {"restarted", 1, "", passedByBlack, {}, "e5d6", true, Setting::none, Then::restart, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Wiped first, as the wipe would undo the switch set below.
    QmPlayerPrefs::deleteAll();
    if (c.setting == Setting::switchOff) QmPlayerPrefs::setCanShowEnPassantInformations(false);
    script_.replies = {c.replies.begin(), c.replies.end()};
    std::optional<std::vector<tarnlock::Move>> record;
    if (!c.record.empty()) record = movesOf(c.fen, c.record);
    open(c.color, 5, c.fen, record, c.color > 0);
    // In the two games opened from a position Black is to move and the user is White, so this wait
    // lets the computer play d7d5. In the continued games it is the user's turn already.
    awaitUserTurn();
    if (c.setting == Setting::drawButton) game()._drawButton->setActive(true);
    if (c.userMove != nullptr) {
      const std::string move(c.userMove);
      userMove(move.substr(0, 2).c_str(), move.substr(2, 2).c_str());
      if (c.reply) awaitUserTurn();
    }
    // The capture and its reply make the record 6 moves long; the undo takes it back to the 4 it
    // was opened with.
    if (c.then == Then::undo) game().onUndoButton();
    if (c.then == Then::restart) game().onGameResetYes();
    frame();
    EXPECT_EQ(enPassantButtonShown(), c.shown);
    game().Hide();
    frame();
  }
}

TEST_F(GameScreenMarkersTest, TheEnPassantButtonOpensTheExplanationAndTheNextGameStartsWithoutIt) {
  const std::vector<tarnlock::Move> record = movesOf("", {"e2e4", "g8f6", "e4e5", "d7d5", "e5d6"});
  // Without a last move marked as en passant the button would have no cause to show, and the
  // checks below would say nothing about it.
  ASSERT_TRUE(record.back().isTypeInPassing());
  open(-1, 5, "", record, false);
  ASSERT_TRUE(enPassantButtonShown());
  game()._enPassantButton->getComponent<platform::ui::Button>()->onClick().raise();
  EXPECT_TRUE(game()._enPassantPopup->activeSelf());
  game().Hide();
  frame();
  open(1, 5);
  EXPECT_FALSE(enPassantButtonShown());
}

TEST_F(GameScreenMarkersTest, APuzzleTriedAgainStartsWithoutTheButtonOfTheLastTry) {
  // The computer pushes its d-pawn past the user's e-pawn, which takes it en passant.
  openPuzzle("4k3/3p4/8/4P3/8/8/8/R3K3 b - - 0 1", {"d7d5", "e5d6", "e8d8", "a1a8"});
  userMove("e5", "d6");
  ASSERT_TRUE(enPassantButtonShown());
  game().onGameResetYes();
  frame();
  EXPECT_FALSE(enPassantButtonShown());
}

TEST_F(GameScreenMarkersTest, TheTurnMarkerIsTheUsersColourAsTheBoardTurns) {
  struct Case {
    const char* name;
    int color;
    const char* puzzleFen;  // a puzzle instead of a game; the computer moves first
    bool white;
  };
  // In the puzzle White is to move and the computer plays a2a3, so the user is Black; the colour 0
  // of that case is not read.
  const Case cases[] = {
      {"white", 1, nullptr, true},
      {"black", -1, nullptr, false},
      {"puzzle for black", 0, "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 3 3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmPlayerPrefs::deleteAll();
    if (c.puzzleFen != nullptr)
      openPuzzle(c.puzzleFen, {"a2a3", "a7a6"});
    else
      open(c.color, 5);
    awaitUserTurn();
    EXPECT_EQ(game()._yourTurnWhite->activeInHierarchy(), c.white);
    EXPECT_EQ(game()._yourTurnBlack->activeInHierarchy(), !c.white);
    EXPECT_EQ(board().isFlipped(), !c.white);
    game().Hide();
    frame();
  }
}

TEST_F(GameScreenMarkersTest, TheAutoplayButtonShowsPauseWhilePlayingAndPlayWhenItStops) {
  open(1, 5, "k7/8/8/8/8/8/1R6/K7 w - - 0 40");
  userMove("b2", "b3");
  awaitUserTurn();
  game().onDrawProposalYes();
  frames(2);
  const platform::ui::Image& play = *game()._buttonsPanelImageNotPlaying;
  const platform::ui::Image& pause = *game()._buttonsPanelImagePlaying;
  // The faces are told apart by alpha, 1 for the one seen and 0 for the other; play and pause are
  // references, so a call reads the present values.
  const auto faces = [&] { return std::make_pair(play.color.a, pause.color.a); };
  ASSERT_TRUE(game()._buttonsPanelLayoutNav->activeSelf());
  EXPECT_EQ(faces(), std::make_pair(1.f, 0.f));
  game().onNavPlay();
  EXPECT_EQ(faces(), std::make_pair(0.f, 1.f));
  frames(0.5);
  game().onNavPlay();
  EXPECT_EQ(faces(), std::make_pair(1.f, 0.f)) << "stopped by its button";
  game().onNavPlay();
  EXPECT_EQ(faces(), std::make_pair(0.f, 1.f));
  // The record has two moves, so autoplay reaches its end within these two seconds.
  frames(2);
  ASSERT_FALSE(game().review().playing());
  EXPECT_EQ(faces(), std::make_pair(1.f, 0.f)) << "stopped by itself at the last move";
  // The alphas are 1 and 0 here, so both are set to 1 to compare the colours alone.
  EXPECT_EQ(play.color.withAlpha(1), pause.color.withAlpha(1)) << "the faces keep their colour";
}

}  // namespace
}  // namespace gamescreen

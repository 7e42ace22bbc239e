/*
 * Plays whole games on the game screen and checks how they end, how they are saved and continued,
 * and how the board stays in step with the game's own record. A test opens the screen with a side,
 * a level and perhaps a position, moves for the user, and lets the scripted engine answer from
 * script_.replies. Results are then read from the screen object and from the stored preferences,
 * which outlast a showing. A test that opens the screen again first hides it and lets a frame
 * pass, so that the next showing starts afresh.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ChessGame/screen/GameScreenFixture.h"
#include "UI/ChessLoading.h"
#include "platform/scene/GameObject.h"

namespace gamescreen {
namespace {

using R = GameEndRules;

// The three stored counters, compared as one value so that a result counted under the wrong
// heading, or twice, also fails.
struct Totals {
  int won = 0, drawn = 0, lost = 0;
  bool operator==(const Totals&) const = default;
};
Totals totals() {
  return {QmPlayerPrefs::getGamesWon(), QmPlayerPrefs::getGamesDrawn(), QmPlayerPrefs::getGamesLost()};
}

// Everything a stored game holds, in one value; savedGame() fills it through the out parameters of
// getGameState().
struct SavedGame {
  int color = 0, level = 0;
  bool userWhite = false;
  std::string title, subtitle, fen;
  std::vector<tarnlock::Move> moves;
};
// Gives nothing when no game is stored, which lets a test tell that apart from a game stored with
// zeros.
std::optional<SavedGame> savedGame() {
  SavedGame saved;
  if (!QmPlayerPrefs::getGameState(saved.color, saved.level, saved.title, saved.subtitle, saved.fen,
                                   saved.moves, saved.userWhite))
    return std::nullopt;
  return saved;
}

// The position's half-move clock is set one or two short of a limit, and the user's quiet move
// adds one. With rooks alone on both sides, 29 becomes 30 and draws, while 28 becomes 29 and plays
// on; the other pairs do the same around 60 and 100. In the last case the clock reaches 100 on the
// mating move, and the mate comes first.
TEST_F(GameScreenTest, TheUsersLastMoveEndsTheGameByEachRuleAtItsLimit) {
  struct Case {
    const char* name;
    const char* fen;
    const char* from;
    const char* to;
    R::GameFinished result;
    R::DrawReason reason;
  };
  const Case cases[] = {
      {"mate", "k7/8/1K6/8/8/8/8/7R w - - 0 40", "h1", "h8", R::YOU_WIN, R::NONE},
      {"last piece taken", "k7/8/8/8/8/8/1r6/KN6 w - - 0 40", "a1", "b2", R::YOU_DRAW, R::LACK_OF_PIECE},
      {"even ending at 30 half-moves", "k6r/8/8/8/8/8/8/KR6 w - - 29 80", "b1", "c1", R::YOU_DRAW,
       R::POOR_ACTION},
      {"even ending at 29", "k6r/8/8/8/8/8/8/KR6 w - - 28 80", "b1", "c1", R::NOT_FINISHED, R::NONE},
      {"queen at 60", "k5q1/8/8/8/8/8/P7/KQ6 w - - 59 80", "b1", "c1", R::YOU_DRAW, R::POOR_ACTION},
      {"queen at 59", "k5q1/8/8/8/8/8/P7/KQ6 w - - 58 80", "b1", "c1", R::NOT_FINISHED, R::NONE},
      {"no queen at 100", "k5r1/8/8/8/8/8/P7/KR6 w - - 99 80", "b1", "c1", R::YOU_DRAW, R::POOR_ACTION},
      {"no queen at 99", "k5r1/8/8/8/8/8/P7/KR6 w - - 98 80", "b1", "c1", R::NOT_FINISHED, R::NONE},
      {"mate at the limit still wins", "k7/8/1K6/8/8/8/8/7R w - - 99 80", "h1", "h8", R::YOU_WIN, R::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the counters, the unlocked level and the saved game of the case before, since the
    // expectations below count from zero.
    QmPlayerPrefs::deleteAll();
    open(1, 5, c.fen);
    userMove(c.from, c.to);
    EXPECT_EQ(game()._gameFinished, c.result);
    EXPECT_EQ(game()._drawReason, c.reason);
    const bool finished = c.result != R::NOT_FINISHED;
    EXPECT_EQ(QmPlayerPrefs::hasGameState(), !finished) << "a finished game is no longer saved";
    // The comparisons turn into 1 or 0. Losses stay at 0 because the user makes the last move in
    // these cases.
    const Totals expected{c.result == R::YOU_WIN, c.result == R::YOU_DRAW, 0};
    EXPECT_EQ(totals(), expected);
    EXPECT_EQ(QmPlayerPrefs::getDifficultyMaxUnlocked(), c.result == R::YOU_WIN ? 5 : 0)
        << "a win opens the next level";
    game().Hide();
    frame();
  }
}

// The rook's a8a1 mates on the back rank, where the king is shut in by its own pawns.
TEST_F(GameScreenTest, TheComputersMateIsALossAndNoMoveFollowsIt) {
  script_.replies = {"a8a1"};
  open(1, 5, "r5k1/8/8/8/8/8/1P3PPP/6K1 w - - 0 30");
  userMove("b2", "b3");
  awaitUserTurn();
  // Two more seconds give a wrongly started search the time to show up in the count below.
  frames(2);
  EXPECT_EQ(game()._gameFinished, R::YOU_LOSE);
  EXPECT_EQ(totals(), (Totals{0, 0, 1}));
  EXPECT_EQ(game()._moves().size(), 2u);
  EXPECT_EQ(script_.searches, 1);
}

// Rook and king shuffle back to the opening position after four half-moves and again after eight.
// Counting the start itself, the eighth half-move, the computer's, brings it up for the third
// time.
TEST_F(GameScreenTest, APositionStandingForTheThirdTimeDrawsOnTheComputersMove) {
  script_.replies = {"h8h7", "h7h8", "h8h7", "h7h8"};
  open(1, 5, "k6r/8/8/8/8/8/8/KR6 w - - 0 1");
  const char* user[][2] = {{"b1", "b2"}, {"b2", "b1"}, {"b1", "b2"}, {"b2", "b1"}};
  for (const auto& move : user) {
    // Checked before each user move, so a draw declared at the second occurrence would fail here
    // rather than pass unnoticed.
    ASSERT_EQ(game()._gameFinished, R::NOT_FINISHED);
    userMove(move[0], move[1]);
    awaitUserTurn();
  }
  EXPECT_EQ(game()._gameFinished, R::YOU_DRAW);
  EXPECT_EQ(game()._drawReason, R::REPETITION);
  EXPECT_EQ(game()._moves().size(), 8u);
}

TEST_F(GameScreenTest, AnUnfinishedGameIsSavedAfterEachMoveAndContinuedWhereItStood) {
  open(-1, 5);
  // The user is Black, so the computer has to open the game before the user can move. The three
  // moves counted below are its first, the user's e7e5 and its reply.
  awaitUserTurn();
  userMove("e7", "e5");
  awaitUserTurn();
  ASSERT_EQ(game()._moves().size(), 3u);
  const std::string shown = board().getFen();
  game().Hide();
  frame();

  const std::optional<SavedGame> saved = savedGame();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->level, 5);
  EXPECT_FALSE(saved->userWhite);
  // Everything handed back comes from the stored game, so the comparison with the position noted
  // before hiding covers both the saving and the loading.
  open(saved->color, saved->level, saved->fen, saved->moves, saved->userWhite);
  EXPECT_EQ(board().getFen(), shown);
  EXPECT_EQ(game()._moves().size(), 3u);
  EXPECT_EQ(game()._positions().size(), 3u);
  // The index of the last of three positions; the record keeps one position per move.
  EXPECT_EQ(game()._iPosition, 2);
  EXPECT_TRUE(game()._userBlack);
  EXPECT_TRUE(game().isUserTurn());
}

TEST_F(GameScreenTest, AContinuedGameEndsItsRecordAtAStoredMoveThatIsNotLegal) {
  const tarnlock::ChessBoard start;
  std::vector<tarnlock::Move> moves{start.getMoveFromEngineString("e2e4")};
  tarnlock::ChessBoard after = start.Clone();
  after.playAt(moves[0], true);
  moves.push_back(after.getMoveFromEngineString("e7e5"));
  // A move of black again where white is to move: what follows it was played from elsewhere.
  moves.push_back(after.getMoveFromEngineString("d7d5"));
  // Legal for White after e7e5 on its own, yet it must go too, because it stands behind the
  // illegal move. Two of the four stored moves remain.
  moves.push_back(start.getMoveFromEngineString("g1f3"));
  open(0, 5, "", moves, true);
  EXPECT_EQ(game()._moves().size(), 2u);
  EXPECT_EQ(game()._positions().size(), 2u);
  EXPECT_EQ(game()._iPosition, 1);
  EXPECT_EQ(board().getFen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2");
  EXPECT_TRUE(game()._userWhite) << "the stored side of a random game";
}

// A side of 1 is White, -1 Black and 0 random. For the random side the test fixes no starting
// colour, just that the second game swaps the colour of the first.
TEST_F(GameScreenTest, TheSideComesFromTheHandOverAndRandomSidesAlternate) {
  open(-1, 3);
  EXPECT_TRUE(game()._userBlack);
  EXPECT_TRUE(board().isFlipped());
  game().Hide();
  frame();
  open(0, 3);
  const bool firstWhite = game()._userWhite;
  game().Hide();
  frame();
  open(0, 3);
  EXPECT_EQ(game()._userWhite, !firstWhite);
}

// The game decides what is played: a position written into the board behind the game's back does not make
// its moves the game's, and the board is put back on the game.
TEST_F(GameScreenTest, AMoveTheGameRefusesIsNotPlayedAndTheBoardShowsTheGameAgain) {
  open(1, 5);
  board().fen = "4k3/8/8/8/8/8/8/R3K3 w - - 0 1";
  frame();
  // The rook's path is open in the position written into the board but blocked by the a2 pawn in
  // the game's own, so the board offers a move that the game must turn down.
  userMove("a1", "a8");
  EXPECT_TRUE(game()._moves().empty());
  EXPECT_EQ(board().getFen(), tarnlock::Fen::startpos().toString());
  EXPECT_FALSE(game()._loading->isAnimating()) << "the user's turn goes on";
  userMove("e2", "e4");
  EXPECT_EQ(game()._moves().size(), 1u);
}

// The hand-over fields are read once, when the screen shows: a restart plays the game asked for then.
TEST_F(GameScreenTest, ARestartPlaysTheGameAskedForWhenTheScreenShowed) {
  open(1, 5);
  QmSingleton& state = QmSingleton::Instance();
  state.game_color = -1;
  state.game_difficulty = 9;
  state.game_subtitle = "changed";
  // The singleton now asks for Black, level 9 and another subtitle; the restart must ignore the
  // three of them.
  game().onGameResetYes();
  frame();
  EXPECT_TRUE(game()._userWhite);
  EXPECT_EQ(game()._gameDifficulty().number(), 5);
  // The game is stored after a move, so one is played to see what the restarted game writes down.
  userMove("e2", "e4");
  const std::optional<SavedGame> saved = savedGame();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->color, 1);
  EXPECT_EQ(saved->level, 5);
  EXPECT_NE(saved->subtitle, "changed");
  game().Hide();
  frame();
  open(-1, 9);
  EXPECT_TRUE(game()._userBlack) << "the next showing reads them again";
  EXPECT_EQ(game()._gameDifficulty().number(), 9);
}

// From b6 the queen covers a7, b7 and b8, leaving the king on a8 without a move but not in check.
// The screen holds the move back and asks the user first; -1 stands for no answer yet, and the
// choice 0 keeps the move.
TEST_F(GameScreenTest, KeepingTheMoveThatStalematesTheComputerDrawsTheGame) {
  open(1, 5, "k7/2Q5/8/8/8/8/8/K7 w - - 0 40");
  userMove("c7", "b6");
  EXPECT_EQ(game()._staleMateAnswer, -1) << "the offer waits for the answer";
  EXPECT_EQ(game()._gameFinished, R::NOT_FINISHED) << "the move has not landed";
  game().onStaleMateChoice(0);
  frames(0.2);
  EXPECT_EQ(game()._gameFinished, R::YOU_DRAW);
  EXPECT_EQ(game()._drawReason, R::PAT);
  EXPECT_EQ(game()._moves().size(), 1u);
}

// The board takes the user's move from the frame the reply lands on: a mate played at once is recorded
// after the reply, and the game ends once.
TEST_F(GameScreenTest, AMovePlayedTheMomentTheReplyLandsFollowsItInTheRecord) {
  script_.replies = {"a8b8"};
  open(1, 5, "k7/8/1K6/8/8/8/8/6R1 w - - 0 40");
  userMove("g1", "g2");
  const std::string replied = "1k6/8/1K6/8/8/8/6R1/8 w - - 2 41";
  // Steps one frame at a time to stop on the very frame where the reply has landed. Waiting with
  // awaitUserTurn() would let the game record the reply first and miss the case under test. Ten
  // seconds without the reply end the loop, and the assertion below then fails.
  for (double t = 0; t < 10 && !(board().getFen() == replied && board().hasMoveFullyFinished()); t += kFrame)
    frames(kFrame);
  ASSERT_EQ(board().getFen(), replied);
  // The board is touched directly, piece first and then target, so no further frame passes between
  // the reply and the user's move.
  board().touchPosition(tarnlock::Position::fromString("g2"), true);
  board().touchPosition(tarnlock::Position::fromString("g8"), true);
  frames(1);
  std::vector<std::string> recorded;
  for (const tarnlock::Move& move : game()._moves()) recorded.push_back(move.toEngineString());
  EXPECT_EQ(recorded, (std::vector<std::string>{"g1g2", "a8b8", "g2g8"}));
  EXPECT_EQ(game()._gameFinished, R::YOU_WIN);
  EXPECT_EQ(totals(), (Totals{1, 0, 0}));
}

// Behind in a small ending, the computer offers a draw with its eleventh move; its replies count also when
// the user moves the moment each one lands, before it is recorded.
TEST_F(GameScreenTest, TheComputerBehindOffersADrawOnItsEleventhMoveHoweverFastTheUserAnswers) {
  // Twelve squares make eleven king moves, and no square comes twice, so no position can repeat.
  // The 22 half-moves also stay below 30, the lowest limit at which a game is drawn for want of
  // progress.
  const char* const kingWalk[] = {"a1", "b1", "c1", "d1", "e1", "f1", "g1", "g2", "f2", "e2", "d2", "c2"};
  for (const bool atOnce : {false, true}) {
    SCOPED_TRACE(atOnce ? "the moment each reply lands" : "once each reply is recorded");
    QmPlayerPrefs::deleteAll();
    script_.replies.clear();
    // Six pairs give twelve replies, one more than the eleven needed.
    for (int i = 0; i < 6; ++i) script_.replies.insert(script_.replies.end(), {"h7h6", "h6h7"});
    open(1, 5, "7k/7r/8/8/8/8/8/K7 w - - 0 40");
    ASSERT_NE(game()._drawButton, nullptr);
    for (std::size_t i = 0; i + 1 < std::size(kingWalk); ++i) {
      // Runs before each king move, for 0 to 10 replies, so an offer that comes too early fails
      // with the number of replies so far.
      EXPECT_FALSE(game()._drawButton->activeSelf()) << "after " << i << " replies";
      board().touchPosition(tarnlock::Position::fromString(kingWalk[i]), true);
      board().touchPosition(tarnlock::Position::fromString(kingWalk[i + 1]), true);
      if (!atOnce) {
        awaitUserTurn();
        continue;
      }
      // One frame passes before the turn is tested, so that White's turn from before the touches
      // is not taken for the landed reply.
      frame();
      // Waits for the board alone, not for the game to record the reply, which is what sets this
      // pass apart from the other.
      for (double t = 0; t < 10 && !(board().isWhiteTurn() && board().hasMoveFullyFinished()); t += kFrame)
        frame();
    }
    EXPECT_TRUE(game()._drawButton->activeSelf());
    game().Hide();
    frame();
  }
}

}  // namespace
}  // namespace gamescreen

/*
 * Drives the game model through random, scripted and refused moves and checks that its position,
 * move list, position list and verdict agree. A game begins with start, grows by play or replay
 * and shrinks by takeBack. Tokens taken from the model tell waiting work whether its game is still
 * the current one, so the tests read a token before the call that should end it.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ChessGame/game/GameModel.h"
#include "support/PlayerDataFixture.h"

namespace {

using R = GameEndRules;
using tarnlock::Move;

class GameModelTest : public testsupport::PlayerDataTest {};

// Plays UCI texts on the model; each must be legal.
void playAll(GameModel& game, const std::vector<std::string>& texts) {
  // The position is read afresh for each text, because a move can only be resolved on the board it
  // is played on. A failed assertion leaves this helper but not the test that called it.
  for (const std::string& text : texts)
    ASSERT_TRUE(game.play(game.position().getMoveFromEngineString(text))) << text << " on " << game.fen();
}

std::vector<std::string> recorded(const GameModel& game) {
  std::vector<std::string> texts;
  for (const Move& move : game.moves()) texts.push_back(move.toEngineString());
  return texts;
}

TEST_F(GameModelTest, WholeGamesEndByTheRulesWithTheRecordMatchingThePosition) {
  // Random legal games from the start until the rules end them: every game ends, and at each move the record
  // holds exactly the positions the game passed through.
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    // Fixed seeds make each game repeatable, so a failure can be replayed from the seed alone.
    std::mt19937 random(seed);
    GameModel game;
    game.start("");
    R::Verdict verdict;
    std::size_t plies = 0;
    while ((verdict = game.verdict(true, {})).result == R::NOT_FINISHED) {
      const std::vector<Move> legal = game.position().getLegalMoves();
      ASSERT_FALSE(legal.empty()) << "a position without a move is an end the rules know";
      const tarnlock::Fen before = game.position().getFen();
      ASSERT_TRUE(game.play(legal[random() % legal.size()]));
      // The list holds the position before each move, not the current one. That is why its size
      // equals the number of moves at the end.
      ASSERT_EQ(game.positions().back(), before);
      // Bounds the loop, so a rule that failed to end the game shows up as a failure and not as a
      // hang.
      ASSERT_LT(++plies, 10000u) << "seed " << seed;
    }
    EXPECT_EQ(game.moves().size(), plies);
    EXPECT_EQ(game.positions().size(), plies);
    // The record played again from the start gives the same game.
    GameModel again;
    again.start("");
    EXPECT_EQ(again.replay(game.moves()), plies);
    EXPECT_EQ(again.fen(), game.fen());
    EXPECT_EQ(again.verdict(true, {}), verdict);
    // The result is the user's: the other side's user reads a win as a loss.
    if (verdict.result == R::YOU_WIN) {
      EXPECT_EQ(game.verdict(false, {}).result, R::YOU_LOSE);
    } else if (verdict.result == R::YOU_DRAW) {
      EXPECT_EQ(game.verdict(false, {}), verdict);
    }
  }
}

TEST_F(GameModelTest, ScriptedGamesEndAsTheRulesSay) {
  struct Case {
    const char* name;
    std::vector<std::string> moves;
    bool userWhite;
    R::Verdict verdict;
  };
  const Case cases[] = {
      {"the user is mated", {"f2f3", "e7e5", "g2g4", "d8h4"}, true, {R::YOU_LOSE, R::NONE}},
      {"the user mates", {"f2f3", "e7e5", "g2g4", "d8h4"}, false, {R::YOU_WIN, R::NONE}},
      // The start stands for the third time with the 8th move.
      {"repetition, not yet",
       {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1"},
       true,
       {R::NOT_FINISHED, R::NONE}},
      {"repetition",
       {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"},
       true,
       {R::YOU_DRAW, R::REPETITION}},
  };
  // The first two cases share one mating line, in which Black's queen mates on h4; only the user's
  // side differs, and with it the verdict.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameModel game;
    game.start("");
    playAll(game, c.moves);
    EXPECT_EQ(game.verdict(c.userWhite, {}), c.verdict);
  }
}

TEST_F(GameModelTest, RefusesWhatIsNotAMoveOfTheSideToMove) {
  GameModel game;
  game.start("");
  const tarnlock::ChessBoard start = game.position();
  // On this board e7e5 is legal, so the move is well formed and the model can refuse it only
  // because White is to move in its own game.
  tarnlock::ChessBoard blackToMove{
      tarnlock::Fen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1")};
  for (const Move& move :
       {Move(), start.getMoveFromEngineString("e2e5"), blackToMove.getMoveFromEngineString("e7e5")})
    EXPECT_FALSE(game.play(move)) << move.toEngineString();
  EXPECT_TRUE(game.moves().empty());
  EXPECT_EQ(game.fen(), start.toFenString());
}

TEST_F(GameModelTest, TakeBackRestoresThePositionAndEndsWhatWaitsForTheGame) {
  GameModel game;
  game.start("");
  playAll(game, {"e2e4", "e7e5", "g1f3"});
  // Index 2 is the position before the third move, the one reached after e2e4 and e7e5. It is
  // copied here because taking the move back shortens the list.
  const tarnlock::Fen afterTwo = game.positions()[2];
  const int token = game.token();
  game.takeBack(1);
  EXPECT_FALSE(game.isCurrent(token));
  EXPECT_EQ(game.fen(), afterTwo.toString());
  EXPECT_EQ(recorded(game), (std::vector<std::string>{"e2e4", "e7e5"}));
  // Only two moves remain, so asking for five stops at the start position.
  game.takeBack(5);
  EXPECT_TRUE(game.moves().empty());
  EXPECT_EQ(game.fen(), tarnlock::Fen::startpos().toString());
  const int beforeLeave = game.token();
  game.leave();
  EXPECT_FALSE(game.isCurrent(beforeLeave));
}

TEST_F(GameModelTest, StartsFromACustomPositionOrTheStandardOneWhenRefused) {
  GameModel game;
  const std::string custom = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
  game.start(custom);
  EXPECT_EQ(game.fen(), custom);
  EXPECT_EQ(game.startFen(), custom);
  // A played move gives the next start something to clear.
  playAll(game, {"e2e4"});
  const int token = game.token();
  game.start("not a position");
  EXPECT_FALSE(game.isCurrent(token));
  EXPECT_TRUE(game.moves().empty());
  // The refused text is not kept: the initial FEN is empty, as for a standard game, although the
  // old token has still ended.
  EXPECT_TRUE(game.initialFen().empty());
  EXPECT_EQ(game.fen(), tarnlock::Fen::startpos().toString());
}

TEST_F(GameModelTest, ReplayStopsAtTheFirstMoveNotLegalWhereItStands) {
  GameModel source;
  source.start("");
  playAll(source, {"e2e4", "e7e5", "g1f3"});
  std::vector<Move> stored = source.moves();
  // A move read on another position: legal there, not here.
  stored.insert(stored.begin() + 1, tarnlock::ChessBoard().getMoveFromEngineString("d2d4"));
  GameModel game;
  game.start("");
  // The stored list is now e2e4, d2d4, e7e5, g1f3. After e2e4 Black is to move, so d2d4 stops the
  // replay; the legal e7e5 behind it is not tried.
  EXPECT_EQ(game.replay(stored), 1u);
  EXPECT_EQ(recorded(game), std::vector<std::string>{"e2e4"});
}

}  // namespace

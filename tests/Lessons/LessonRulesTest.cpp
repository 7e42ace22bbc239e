// The rules of an exercise on hand-made positions: each victory test, the computer's answers, the capture
// exchange and the star thresholds.
#include <gtest/gtest.h>

#include "Lessons/LessonsXml.h"
#include "chessapi/Fen.h"

namespace {

using tarnlock::ChessBoard;
using tarnlock::Fen;
using tarnlock::Move;
using tarnlock::Position;
using Victory = LessonsXml::VictoryType;
using Opponent = LessonsXml::OpponentType;

// A move with the position it leads to: LessonsXml::victory takes both, and takes the position as
// it is after the move.
struct Played {
  ChessBoard after;
  Move move;
};

// `uci` played on `fen` with the legality check on.
Played play(const std::string& fen, const std::string& uci) {
  ChessBoard board{Fen(fen)};
  // The clone takes the move while `board` stays as it was, because the text has to be turned into
  // a move on the position before it is played.
  Played played{board.Clone(), board.getMoveFromEngineString(uci)};
  EXPECT_TRUE(played.after.playAt(played.move, true)) << fen << " " << uci;
  return played;
}

// Only the two squares are read, at characters 0 and 2, so a text needs at least four characters
// and a promotion letter after them would be dropped.
LessonsXml::Exercise scripted(std::initializer_list<const char*> moves) {
  LessonsXml::Exercise exercise;
  exercise.victory = Victory::puzzle;
  for (const char* m : moves)
    exercise.moves.push_back(
        {Position::fromString(std::string(m, 2)), Position::fromString(std::string(m + 2, 2))});
  return exercise;
}

// The wanted value is 1 for a goal reached, 0 for an attempt that goes on and -1 for one that is
// lost. Taking the star on h1 while another stands on a8 gives 0; a quiet a1a2 where a check was
// asked gives -1.
TEST(LessonRules, EveryVictoryTestOnItsPositions) {
  struct Case {
    const char* name;
    Victory goal;
    const char* fen;
    const char* move;
    int want;
  };
  // The two defend cases with a bishop on d5 differ only in the attackers of the knight on f3.
  // Bishop for knight is even, -3 + 3 = 0, and passes; with a rook on f8 Black also takes the
  // recapturing pawn, -3 + 3 - 1 = -1, and the goal is missed.
  const Case cases[] = {
      {"eat_all taken", Victory::eat_all, "8/8/8/8/8/8/8/R6n w - - 0 1", "a1h1", 1},
      {"eat_all with a star left", Victory::eat_all, "s7/8/8/8/8/8/8/R6n w - - 0 1", "a1h1", 0},
      {"eat_stars ignores pieces", Victory::eat_stars, "n7/8/8/8/8/8/8/R6s w - - 0 1", "a1h1", 1},
      {"eat_stars one left", Victory::eat_stars, "s7/8/8/8/8/8/8/R6s w - - 0 1", "a1h1", 0},
      {"escape_threat safe", Victory::escape_threat, "4r3/8/8/8/8/8/8/4K3 w - - 0 1", "e1d1", 1},
      {"escape_threat onto an attacked square", Victory::escape_threat, "4r3/8/8/8/8/8/8/R6K w - - 0 1",
       "a1a8", -1},
      {"escape_threat pawn diagonal", Victory::escape_threat, "8/8/8/3p4/8/4N3/8/8 w - - 0 1", "e3c4", -1},
      {"defend one on one", Victory::defend, "8/8/8/3b4/8/5N2/6P1/K7 w - - 0 1", "a1b1", 1},
      {"defend two on one", Victory::defend, "5r2/8/8/3b4/8/5N2/6P1/K7 w - - 0 1", "a1b1", -1},
      {"defend unattacked", Victory::defend, "8/8/8/8/8/8/4P3/R7 w - - 0 1", "e2e4", 1},
      {"check1 check", Victory::check1, "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", 1},
      {"check1 mate", Victory::check1, "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", 1},
      {"check1 stalemate", Victory::check1, "k7/8/1K6/8/8/8/8/2Q5 w - - 0 1", "c1c7", -1},
      {"check1 quiet", Victory::check1, "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a2", -1},
      {"check_mate mate", Victory::check_mate, "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", 1},
      {"check_mate check only", Victory::check_mate, "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", -1},
      {"move", Victory::move, "8/8/8/8/8/8/4P3/8 w - - 0 1", "e2e3", 1},
      {"castle short", Victory::castle, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", 1},
      {"castle long", Victory::castle, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", 1},
      {"castle without rights", Victory::castle, "4k3/8/8/8/8/8/8/R3K2R w - - 0 1", "a1b1", -1},
      {"castle rook moved keeps one right", Victory::castle, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "a1b1", 0},
      {"king_castle with only the long right", Victory::king_castle, "4k3/8/8/8/8/8/8/R3K2R w Q - 0 1",
       "h1h2", 0},
      {"king_castle wrong side", Victory::king_castle, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", -1},
      {"queen_castle", Victory::queen_castle, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", 1},
      {"queen_castle king moved", Victory::queen_castle, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1d1", -1},
  };
  const LessonsXml::Exercise none;
  for (const Case& c : cases) {
    const Played p = play(c.fen, c.move);
    EXPECT_EQ(LessonsXml::victory(c.goal, p.after, p.move, none, 0), c.want) << c.name;
  }
  const Played any = play("8/8/8/8/8/8/4P3/8 w - - 0 1", "e2e3");
  // A number outside the enumeration neither reaches a goal nor loses.
  EXPECT_EQ(LessonsXml::victory(static_cast<Victory>(42), any.after, any.move, none, 0), 0);
}

TEST(LessonRules, APuzzleFollowsItsLineWhateverThePromotion) {
  const LessonsXml::Exercise line = scripted({"a7a8", "e8d7"});
  // The line stores a7a8 without a piece, so promoting to a knight still matches it.
  const Played promoteToKnight = play("4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8n");
  EXPECT_EQ(LessonsXml::victory(Victory::puzzle, promoteToKnight.after, promoteToKnight.move, line, 0), 0);
  // The reply is played on a board rebuilt from the FEN, which carries the side to move. Index 1
  // is the last move of the line, so matching it gives 1 and not 0.
  const Played reply = play(promoteToKnight.after.toFenString(), "e8d7");
  EXPECT_EQ(LessonsXml::victory(Victory::puzzle, reply.after, reply.move, line, 1), 1);
  const Played wrong = play("4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "e1e2");
  EXPECT_EQ(LessonsXml::victory(Victory::puzzle, wrong.after, wrong.move, line, 0), -1);
  // Index 2 lies past a line of two moves: the result is -1 even for a move that was right at
  // index 1.
  EXPECT_EQ(LessonsXml::victory(Victory::puzzle, reply.after, reply.move, line, 2), -1);
}

TEST(LessonRules, TheScriptedAnswerIsTheNextMoveOfTheLineWhenBlackIsToMove) {
  const LessonsXml::Exercise line = scripted({"e2e4", "d2d1", "a2a3"});
  const ChessBoard blackToMove{Fen("8/8/8/8/8/8/3p4/K6k b - - 0 1")};
  // The index counts the moves of both sides, so 1 picks d2d1. The line names no piece for the
  // arriving pawn, and the answer makes it a queen of the side to move.
  const auto answer = LessonsXml::opponent(Opponent::puzzle, blackToMove, line, 1);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->getDest(), Position::fromString("d1"));
  EXPECT_TRUE(answer->getPromotedPiece().isQueen());
  EXPECT_FALSE(answer->getPromotedPiece().isWhite());
  EXPECT_FALSE(LessonsXml::opponent(Opponent::puzzle, blackToMove, line, 3));
  // a2a3 stands at index 2 and could be played here, yet with White to move there is no answer.
  EXPECT_FALSE(
      LessonsXml::opponent(Opponent::puzzle, ChessBoard{Fen("8/8/8/8/8/8/P7/K6k w - - 0 1")}, line, 2));
  EXPECT_FALSE(LessonsXml::opponent(Opponent::none, blackToMove, line, 1));
  EXPECT_FALSE(LessonsXml::opponent(Opponent::random, blackToMove, line, 1));
}

TEST(LessonRules, ThePunishingAnswerTakesTheFirstPieceThatLosesItsExchange) {
  struct Case {
    const char* name;
    const char* fen;
    const char* capture;  // empty: no answer
  };
  // An answer comes only when the exchange costs White something. The knight on e4 taken by a pawn
  // and avenged gives -3 + 1 = -2 and is punished; taken by a knight it gives -3 + 3 = 0 and is
  // left alone. Where both the pawn on b7 and the queen on d2 hang, the pawn is taken because its
  // square comes first, not for its value.
  const Case cases[] = {
      {"undefended pawn and a knight", "8/8/8/8/8/2n5/4P3/8 b - - 0 1", "c3e2"},
      {"knight on a pawn defended by a pawn", "8/8/8/3p4/4N3/5P2/8/8 b - - 0 1", "d5e4"},
      {"even trade not punished", "8/8/8/3n4/4N3/5P2/8/8 b - - 0 1", ""},
      {"pawn defended against a queen", "8/8/8/3q4/4P3/5P2/8/8 b - - 0 1", ""},
      {"the piece nearer rank 8 first", "3r4/1P6/8/n7/8/8/3Q4/8 b - - 0 1", "a5b7"},
      {"nothing attacked", "8/8/8/8/8/8/4P3/7n b - - 0 1", ""},
  };
  for (const Case& c : cases) {
    const auto answer =
        LessonsXml::opponent(Opponent::punish, ChessBoard{Fen(c.fen)}, LessonsXml::Exercise{}, 0);
    if (std::string(c.capture).empty()) {
      EXPECT_FALSE(answer) << c.name;
    } else {
      ASSERT_TRUE(answer) << c.name;
      EXPECT_EQ(answer->toEngineString(), c.capture) << c.name;
    }
  }
}

TEST(LessonRules, TheExchangeScoresTheWholeSequenceOfCaptures) {
  // A rook attacked by a bishop and defended by a pawn: -5 + 3.
  const ChessBoard rook{Fen("7b/8/8/8/3R4/4P3/8/8 b - - 0 1")};
  // The score counts from White's side: White's losses are negative, what White takes back is
  // positive. The last argument is the score to start from, and the capture returned is the first
  // of the sequence.
  const auto [rookScore, rookCapture] =
      LessonsXml::getThreatScore(rook, Position::fromString("d4"), false, 0);
  EXPECT_EQ(rookScore, -2);
  ASSERT_TRUE(rookCapture);
  EXPECT_EQ(rookCapture->getSrc(), Position::fromString("h8"));
  // A pawn attacked by a queen and defended by a pawn: -1 + 9.
  const ChessBoard pawn{Fen("8/8/8/3q4/4P3/5P2/8/8 b - - 0 1")};
  EXPECT_EQ(LessonsXml::getThreatScore(pawn, Position::fromString("e4"), false, 0).first, 8);
  // Nothing can take: the incoming score stands.
  EXPECT_EQ(LessonsXml::getThreatScore(pawn, Position::fromString("a1"), false, 7),
            (std::pair<int, std::optional<Move>>{7, std::nullopt}));
}

// The first number is the most moves that earn three stars, the second the most that earn two.
// With "3;5", 3 moves give 3, 5 give 2 and 6 give 1. In "5;3" the first number is tried first, so
// 5 moves still give 3. With "4" there is no second limit and 5 moves give 2.
TEST(LessonRules, StarsByMovesUsed) {
  struct Case {
    const char* stars;
    int moves;
    int want;
  };
  const Case cases[] = {
      {"3;5", 3, 3}, {"3;5", 4, 2}, {"3;5", 5, 2}, {"3;5", 6, 1}, {"4", 4, 3},     {"4", 5, 2},
      {"", 1, 2},    {"5;3", 5, 3}, {"5;3", 6, 1}, {"5;3", 4, 3}, {"1;2;1", 3, 1}, {"2x;4", 2, 3},
  };
  for (const Case& c : cases) {
    LessonsXml::Exercise exercise;
    exercise.stars = c.stars;
    EXPECT_EQ(exercise.findRank(c.moves), c.want) << '"' << c.stars << "\" in " << c.moves;
  }
}

}  // namespace

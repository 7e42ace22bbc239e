// The shipped lessons: the document reads whole, keeps the rules its format sets, names only translated
// texts, and every exercise is won by its intended solution with the stars the lesson promises.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "Lessons/LessonDriver.h"
#include "Lessons/LessonSolutions.h"
#include "Lessons/LessonsXml.h"
#include "chessapi/ChessPiecesMoves.h"
#include "chessapi/Fen.h"
#include "support/PlayerDataFixture.h"

namespace {

using Victory = LessonsXml::VictoryType;
using tarnlock::ChessBoard;
using tarnlock::Fen;
using tarnlock::Piece;

// The base set-up runs first, so the search path set here is the one in force when the document
// loads. It points at the source tree, so the lessons are read as they are kept there. A failed
// ASSERT in SetUp makes gtest skip the test body, so no test goes over a half-read document.
class ShippedLessons : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    platform::Resources::setSearchPath({std::filesystem::path(CHESS_SOURCE_DIR) / "resources"});
    ASSERT_TRUE(document.loadFromResources().ok);
  }
  LessonsXml document;
};

// The key is the text before the first tab. In a line without a tab, find gives npos and substr
// keeps the whole line. A missing file yields an empty set, which makes the key checks fail.
std::set<std::string> englishKeys() {
  std::ifstream in(std::string(CHESS_SOURCE_DIR) + "/assets/lang/lang-en.txt");
  std::set<std::string> keys;
  std::string line;
  while (std::getline(in, line)) keys.insert(line.substr(0, line.find('\t')));
  return keys;
}

// Stars stand on the board as black pieces, so White's pieces need no look.
bool holdsStar(const ChessBoard& board) {
  for (const auto& [square, piece] : board.getBlack())
    if (piece.toInt() == Piece::STAR) return true;
  return false;
}

TEST_F(ShippedLessons, KeepTheFormatsRules) {
  const std::set<std::string> keys = englishKeys();
  const std::set<std::string> pieceTypes = {"", "pawn", "knight", "bishop", "rook", "queen", "king"};
  // Lessons and exercises share this one set, so an exercise may not reuse the id of a lesson
  // either.
  std::set<std::string> ids;
  ASSERT_FALSE(document.categories.empty());
  for (const auto& category : document.categories) {
    EXPECT_TRUE(keys.contains(category->title)) << category->title;
    EXPECT_FALSE(category->lessons.empty()) << category->title;
    for (const auto& lesson : category->lessons) {
      EXPECT_TRUE(ids.insert(lesson->id).second) << "twice: " << lesson->id;
      EXPECT_EQ(lesson->id.find_first_of(";\n"), std::string::npos) << lesson->id;
      for (const std::string& key : {lesson->title, lesson->subtitle}) {
        EXPECT_TRUE(keys.contains(key)) << key;
      }
      EXPECT_TRUE(pieceTypes.contains(lesson->pieceType)) << lesson->id;
      EXPECT_GE(lesson->exercises.size(), 3u) << lesson->id;
      EXPECT_LE(lesson->exercises.size(), 8u) << lesson->id;
      for (const auto& exercise : lesson->exercises) {
        const std::string& id = exercise->id;
        EXPECT_TRUE(ids.insert(id).second) << "twice: " << id;
        EXPECT_EQ(id.find_first_of(";\n"), std::string::npos) << id;
        EXPECT_TRUE(keys.contains(exercise->descContent)) << id;
        EXPECT_TRUE(exercise->descTitle.empty() || keys.contains(exercise->descTitle)) << id;
        // An invalid position ends the test here, because the board below is built from the same
        // text.
        ASSERT_TRUE(Fen(exercise->fen).isValid(true)) << id;
        const ChessBoard board{Fen(exercise->fen)};
        const Victory goal = exercise->victory;
        if (goal != Victory::puzzle) {
          EXPECT_TRUE(board.isWhiteTurn()) << id;
        }
        if (goal == Victory::puzzle) {
          EXPECT_FALSE(exercise->moves.empty()) << id;
        }
        // Both goals are aimed at the black king, so it must be on the board and not yet in check:
        // a check already standing would not be White's doing.
        if (goal == Victory::check1 || goal == Victory::check_mate) {
          EXPECT_TRUE(board.findPiece(Piece::king()).isValid()) << id;
          tarnlock::PieceGrid grid = board.getBoard();
          EXPECT_FALSE(tarnlock::KingCheckStatsUtils::IsAttacked(
              tarnlock::ChessPiecesMoves::findKingCheckState(grid, false, tarnlock::Position())))
              << id << ": Black is in check before the first move";
        }
        // The plain goal needs some castling right and the king on e1. The two one-sided goals
        // below also ask for the right on their own side and the rook in its corner, h1 or a1.
        if (goal == Victory::castle || goal == Victory::king_castle || goal == Victory::queen_castle) {
          EXPECT_TRUE(board.getCastleState().canCastle(true)) << id;
          EXPECT_EQ(board.get(tarnlock::Position::fromString("e1")), Piece::King()) << id;
        }
        if (goal == Victory::king_castle) {
          EXPECT_TRUE(board.getCastleState().canShortCastle(true)) << id;
          EXPECT_EQ(board.get(tarnlock::Position::fromString("h1")), Piece::Rook()) << id;
        }
        if (goal == Victory::queen_castle) {
          EXPECT_TRUE(board.getCastleState().canLongCastle(true)) << id;
          EXPECT_EQ(board.get(tarnlock::Position::fromString("a1")), Piece::Rook()) << id;
        }
        if (goal == Victory::eat_stars) {
          EXPECT_TRUE(holdsStar(board)) << id;
        }
        // White may start in check only where escaping is the goal. The reverse is not asked: an
        // escape_threat exercise passes here without a check.
        EXPECT_FALSE(board.getKingCheckState() == tarnlock::KingCheckState::WHITE_KING_CHECKED &&
                     goal != Victory::escape_threat)
            << id;
      }
    }
  }
}

TEST_F(ShippedLessons, EveryExerciseIsWonByItsSolutionWithItsStars) {
  const auto& solutions = lessontest::shippedSolutions();
  std::size_t played = 0;
  for (const auto& category : document.categories) {
    for (const auto& lesson : category->lessons) {
      // One session serves the whole lesson, and its exercises are loaded, played and ended in
      // document order.
      LessonSession session;
      ASSERT_TRUE(session.open(lesson.get()));
      for (std::size_t i = 0; i < lesson->exercises.size(); ++i) {
        const std::string& id = lesson->exercises[i]->id;
        const auto solution = solutions.find(id);
        ASSERT_NE(solution, solutions.end()) << "no solution for " << id;
        const LessonSession::Reply opening = session.loadExercise(static_cast<int>(i));
        // The reply from loading goes in with the moves, so playMoves starts from what the session
        // answered on opening.
        const lessontest::Played result = lessontest::playMoves(session, opening, solution->second.moves);
        EXPECT_EQ(result.fault, "") << id;
        // A result of 1 is a win, and it is fatal to miss it, since endExercise(1) below reports a
        // win to the session.
        ASSERT_EQ(result.result, 1) << id << " after " << result.movesDone << " moves";
        const LessonSession::End end = session.endExercise(1);
        EXPECT_EQ(end.rank, solution->second.stars) << id << " in " << result.movesDone << " moves";
        // Together with the check above, this holds the solutions table to three stars too: an
        // entry promising 2 fails one of the two checks whatever the rank.
        EXPECT_EQ(end.rank, 3) << id << ": three stars must be within reach";
        ++played;
      }
    }
  }
  // Each exercise played was found in the table, so with unique ids equal sizes leave no solution
  // over. With 40 exercises and 41 solutions this fails.
  EXPECT_EQ(played, solutions.size()) << "a solution names an exercise the document lacks";
}

}  // namespace

#pragma once

// The lessons document: categories of lessons, each lesson a list of short exercises on a position, read
// from the resource "lessons", with the progress questions the lessons screens ask. The rules of an
// exercise (victory tests, the computer's answer, the capture exchange) are pure functions over
// positions of the rules library; the user always plays White.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chessapi/ChessBoard.h"
#include "chessapi/Move.h"
#include "chessapi/Position.h"

class LessonsXml {
 public:
  enum class VictoryType {
    eat_all = 0,
    escape_threat = 1,
    defend = 2,
    check1 = 3,
    check_mate = 4,
    move = 5,
    eat_stars = 6,
    castle = 7,
    king_castle = 8,
    queen_castle = 9,
    puzzle = 10,
  };
  // `random` is accepted in the document and answers nothing, like `none`.
  enum class OpponentType { none = 0, punish = 1, puzzle = 2, random = 3 };

  struct Arrow {
    tarnlock::Position from;
    tarnlock::Position to;
    bool red = false;
  };
  struct ScriptedMove {
    tarnlock::Position from;
    tarnlock::Position to;
  };

  struct Lesson;
  struct Category;

  struct Exercise {
    std::string id;
    std::string fen;
    std::string stars;
    std::string descTitle;
    std::string descContent;
    OpponentType opponent = OpponentType::none;
    VictoryType victory = VictoryType::move;
    std::vector<Arrow> hintsBefore;
    std::vector<Arrow> hintsAfter;
    std::vector<ScriptedMove> moves;
    const Lesson* parentLesson = nullptr;

    int getRank() const;
    // Keeps the higher of the stored rank and `rank`.
    void setRank(int rank) const;
    // The stars of a won attempt that counted `nMovesDone` moves.
    int findRank(int nMovesDone) const;
    const std::string& getPlayerPrefId() const { return id; }
  };

  struct Lesson {
    std::string id;
    std::string title;
    std::string subtitle;
    std::string pieceType;
    std::vector<std::unique_ptr<Exercise>> exercises;
    const Category* parentCategory = nullptr;

    bool isDone() const;
    int findRank() const;
    std::vector<int> getExercisesRanks() const;
    int findLessonIndex() const;
    const Lesson* getNextLesson() const;
    bool getOpenedOnce() const;
    void setOpenedOnce() const;
  };

  struct Category {
    std::string title;
    std::vector<std::unique_ptr<Lesson>> lessons;
    const LessonsXml* parentLessons = nullptr;

    int findCategoryIndex() const;
    const Category* getNextCategory() const;
  };

  // What a load gave: ok, or the reason it stopped (already logged once, naming the source).
  struct Outcome {
    bool ok = true;
    std::string reason;
  };

  LessonsXml() = default;
  LessonsXml(const LessonsXml&) = delete;
  LessonsXml& operator=(const LessonsXml&) = delete;

  // A damaged document keeps the categories read before the fault; nothing is thrown.
  Outcome loadFromResources();
  Outcome loadFromString(const std::string& xml, const std::string& source = "the resource \"lessons\"");
  Outcome loadFromFile(const std::string& filename);

  const Lesson* findLessonById(const std::string& id) const;
  bool hasNotOpenedLesson() const;
  // The home screen's red dot: a fresh document from the resource.
  static bool getNotOpenedLesson();

  // 1 won, 0 play on, -1 lost; `boardAfterMove` is the position after `move`, `iMove` the move's index
  // in the scripted line.
  static int victory(VictoryType type, const tarnlock::ChessBoard& boardAfterMove, const tarnlock::Move& move,
                     const Exercise& exercise, int iMove);
  static std::optional<tarnlock::Move> opponent(OpponentType type, const tarnlock::ChessBoard& boardAfterMove,
                                                const Exercise& exercise, int iMove);

  static int victory_eat_all(const tarnlock::ChessBoard& board);
  static int victory_escape_threat(const tarnlock::ChessBoard& board);
  static int victory_defend(const tarnlock::ChessBoard& board);
  static int victory_check1(const tarnlock::ChessBoard& board);
  static int victory_check_mate(const tarnlock::ChessBoard& board);
  static int victory_eat_stars(const tarnlock::ChessBoard& board);
  static int victory_castle(const tarnlock::ChessBoard& board, const tarnlock::Move& move);
  static int victory_king_castle(const tarnlock::ChessBoard& board, const tarnlock::Move& move);
  static int victory_queen_castle(const tarnlock::ChessBoard& board, const tarnlock::Move& move);
  static int victory_puzzle(const tarnlock::ChessBoard& board, const tarnlock::Move& move,
                            const Exercise& exercise, int iMove);

  static std::optional<tarnlock::Move> opponent_punish(const tarnlock::ChessBoard& board);
  static std::optional<tarnlock::Move> opponent_puzzle(const tarnlock::ChessBoard& board,
                                                       const Exercise& exercise, int iMove);

  // The capture exchange on `dest`, material from White's side: every side that can capture there must.
  static std::pair<int, std::optional<tarnlock::Move>> getThreatScore(const tarnlock::ChessBoard& board,
                                                                      tarnlock::Position dest, bool whiteTurn,
                                                                      int score);

  std::vector<std::unique_ptr<Category>> categories;
};

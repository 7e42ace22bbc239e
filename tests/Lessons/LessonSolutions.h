/*
 * Gives tests a fixed table from exercise id to the moves a user plays and the stars expected for
 * them. The move list has the type that playMoves in LessonDriver.h takes, so an entry can be
 * played on a session whose exercise supplies the replies. In fork_2, for example, b5c7 and c7a8
 * are listed and Black's move between them is not. The keys must match the ids in the lessons
 * document, so renaming an exercise there means changing its key here.
 */
#pragma once

// The intended solution of every shipped exercise: the user's moves (UCI text) and the stars they earn.
// The computer's answers come from the exercise itself.

#include <map>
#include <string>
#include <vector>

namespace lessontest {

struct Solution {
  // In playing order. A promotion carries its piece as a fifth letter, as in a7a8q.
  std::vector<std::string> moves;
  int stars;
};

inline const std::map<std::string, Solution>& shippedSolutions() {
  // Built on the first call and shared from then on, also between source files, since the function
  // is inline. Keys must differ, as a map keeps one entry per id.
  static const std::map<std::string, Solution> solutions = {
      {"pawn_1", {{"e2e4"}, 3}},
      {"pawn_2", {{"e2d3"}, 3}},
      {"pawn_3", {{"e3d4", "d4c5"}, 3}},
      {"pawn_4", {{"f3e4", "e4d5"}, 3}},
      {"knight_1", {{"g1f3"}, 3}},
      {"knight_2", {{"b1c3", "c3d5"}, 3}},
      {"knight_3", {{"g1e2", "e2g3"}, 3}},
      {"bishop_1", {{"c1h6"}, 3}},
      {"bishop_2", {{"c1a3", "a3f8"}, 3}},
      {"bishop_3", {{"c1e3", "e3b6"}, 3}},
      {"rook_1", {{"a1h1"}, 3}},
      {"rook_2", {{"a1a8", "a8h8"}, 3}},
      {"rook_3", {{"a1d1", "d1d4", "d4d8", "d8h8"}, 3}},
      {"queen_1", {{"d1h5"}, 3}},
      {"queen_2", {{"d1a4", "a4a8"}, 3}},
      {"queen_3", {{"d2c3", "c3h8"}, 3}},
      {"king_1", {{"e1d2"}, 3}},
      {"king_2", {{"e1e2", "e2f3"}, 3}},
      {"king_3", {{"e1d2"}, 3}},
      {"check_1", {{"a1a8"}, 3}},
      {"check_2", {{"g4f6"}, 3}},
      {"check_3", {{"f1b5"}, 3}},
      {"check_4", {{"d6d7"}, 3}},
      {"checkmate_1", {{"a1a8"}, 3}},
      {"checkmate_2", {{"h2h8"}, 3}},
      {"checkmate_3", {{"g5f7"}, 3}},
      {"castling_1", {{"e1g1"}, 3}},
      {"castling_2", {{"e1c1"}, 3}},
      {"castling_3", {{"f1e2", "e1g1"}, 3}},
      {"castling_4", {{"e1c1"}, 3}},
      {"en_passant_1", {{"e5d6"}, 3}},
      {"en_passant_2", {{"e5f6"}, 3}},
      {"en_passant_3", {{"a5b6", "b6b7"}, 3}},
      {"promotion_1", {{"a7a8q"}, 3}},
      {"promotion_2", {{"e7e8q"}, 3}},
      {"promotion_3", {{"a7b8q", "b8h8"}, 3}},
      {"mate_queen_1", {{"a2a8"}, 3}},
      {"mate_queen_2", {{"h1h8"}, 3}},
      {"mate_queen_3", {{"b1b7"}, 3}},
      {"mate_rook_1", {{"h1h8"}, 3}},
      {"mate_rook_2", {{"a1a8"}, 3}},
      {"mate_rook_3", {{"b1a1"}, 3}},
      {"mate_bishops_1", {{"e2f3"}, 3}},
      {"mate_bishops_2", {{"d2c3"}, 3}},
      {"mate_bishops_3", {{"f8g7"}, 3}},
      {"fork_1", {{"d4d5", "d5c6"}, 3}},
      {"fork_2", {{"b5c7", "c7a8"}, 3}},
      {"fork_3", {{"b1e4", "e4a8"}, 3}},
      {"pin_1", {{"f1b5"}, 3}},
      {"pin_2", {{"a1e1", "f2f4"}, 3}},
      {"pin_3", {{"f1c4", "b3c4"}, 3}},
      {"skewer_1", {{"a1d1", "d1d8"}, 3}},
      {"skewer_2", {{"d1a4", "a4e8"}, 3}},
      {"skewer_3", {{"a1a4", "a4h4"}, 3}},
      {"discovered_1", {{"d4d5", "d5e6"}, 3}},
      {"discovered_2", {{"e5c6", "c6d8"}, 3}},
      {"discovered_3", {{"d3h7", "d1d7"}, 3}},
  };
  return solutions;
}

}  // namespace lessontest
